#pragma once
// The oldest store of forest management plans: fixed-width records of 160
// characters, one per species row of a storey, in a text file (a record a
// line, optionally with a stand-description companion .tlh) or in a dBase
// table with the columns D1 to D65. TUnivStareLHP reads either form record
// by record and offers the 65 fields of the current record.
#include "platform/db/table.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace storage {

class TUnivStareLHP {
public:
    TUnivStareLHP() = default;
    TUnivStareLHP(const TUnivStareLHP&) = delete;
    TUnivStareLHP& operator=(const TUnivStareLHP&) = delete;

    // The record file; set before opening.
    const QString& JmenoSouboru() const { return jmeno_; }
    void SetJmenoSouboru(const QString& jmeno) { jmeno_ = jmeno; }

    // Opens the record file; the first record becomes current. A file that
    // does not open is reported (Czech, through the interaction interface)
    // and the reader is at its end at once.
    void Otevri();
    void Zavri();
    void NaZacatek();
    void Dalsi();
    bool JeKonec() const;

    // Field n (1 to 65) of the current record as read; empty outside the
    // record or without one.
    QString D(int n) const;
    // Whether a description companion is in use, and line 1 to 9 of the
    // current description record.
    bool MaPopis() const { return popis_.isOpen(); }
    QString RadekPopisu(int radek) const;

    // The companion .tlh of a record file: in the file name (not the
    // folders) up to its first "." followed by the first two characters of
    // the extension and ".tlh".
    static QString JmenoPopisu(const QString& soubor);
    // Splits a part file's name "<unit>.<part>V": true when both are numbers.
    static bool RozlozPriponuLHP160(const QString& soubor, int& lhc, int& dil);

    static constexpr int kDelkaZaznamuPopisu = 801;
    // The 1-based first position and the width of field n in a record.
    static std::pair<int, int> Pozice(int n);

private:
    void DalsiPopis();

    QString jmeno_;
    std::unique_ptr<platform::db::TTable> tabulka_;
    QFile text_;
    QFile popis_;
    QByteArray radek_;
    QByteArray zaznamPopisu_;
    bool konec_ = true;
    int klicPopisu_ = -1;
};

} // namespace storage
