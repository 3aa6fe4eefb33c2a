#pragma once
// A unit read from a directory of exchange files: one reader and one
// importer per data file (PP.FST, BZL.FST and JP.FST; LHC.FST for the 1999
// and 2000 sets), an index of the byte offset at which each compartment
// starts in each file, and a compartment built by number from the lines of
// all three files.
#include "unit/core/fstimport.h"
#include "unit/core/lesnicelek.h"
#include "storage/fst/fstreader.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace forest {

class TLHC;
class TOddeleni;

class TZdrojFST {
public:
    // Opens the files of `adresar` for the unit `lhc`. False with the Czech
    // message when the directory does not exist. `plava97`: the PLAVA 97
    // set (no LHC.FST); every importer carries the origin mark "IS 97",
    // else "IS 98". The 1999 and 2000 sets first fill the still empty code
    // lists and owners of the unit's code-list container from the
    // directory (fstciselniky.h); an unreadable one is reported.
    // `adresar` "Vyber si sam." lets the user choose the directory first
    // (storage::VyhledejAdresarPlava, with vzv.ini in AdresarNastaveni,
    // the program's directory when empty);
    // AdresarStandardu() is the directory opened.
    bool Pripoj(const QString& adresar, bool plava97, TLHC* lhc, QString& chyba);
    QString AdresarNastaveni;
    const QString& AdresarStandardu() const { return adresar_; }

    // Reads every file once up to ODD and notes where each compartment
    // starts; the compartment list is the union of the three files, sorted.
    // With an auxiliary data directory the index is first read from its
    // model files (fstrejstrikvrd.h), and then no data line is read when all
    // four are there; an index built is written there.
    void VytvorRejstrik();
    // The unit's auxiliary data directory; empty: no cache.
    QString AdresarPomDat;
    // The program's progress window (none when null, not owned): shown
    // while the index is built from the files and while a compartment loads.
    TOknoPrubehu* OknoPrubehu = nullptr;
    // The smallest compartment at which the PP, BZL and JP readers stand,
    // a reader at its end counting as 30000.
    int NejmensiOddeleniFST() const;
    const QList<int>& SeznamOddeleni() const { return seznam_; }
    // Offsets of the first line of each compartment in one file.
    const QMap<int, qint64>& Rejstrik(const QString& soubor) const;

    // Positions the readers at the compartment and builds it as the current
    // compartment of the unit; nullptr when no file has it.
    TOddeleni* NactiOddeleni(int cislo);

    // Runs the unit file's line (1999 and 2000 sets) onto the unit header.
    void NactiHlavicku();

    // Values that did not convert, collected over the loaded compartments.
    QStringList Chyby() const;

private:
    struct TSoubor {
        QString Jmeno;
        std::unique_ptr<storage::TPrenasecZeStandarduData> Ctenar;
        TImportStandardPP_FST Import;
        QMap<int, qint64> Rejstrik;
    };

    TLHC* lhc_ = nullptr;
    QString adresar_;
    std::vector<TSoubor> soubory_; // PP, BZL, JP in that order
    std::unique_ptr<storage::TPrenasecZeStandarduData> lhcCtenar_;
    TImportStandardPP_FST lhcImport_;
    QList<int> seznam_;
};

// The unit object's source over an exchange directory (kinds 3, 4 and 8):
// the header, then the compartments of the index in ascending order.
// `adresarPomDat`: where the compartment index is cached (none when empty).
std::unique_ptr<TZdrojCelku> VytvorZdrojFST(const QString& adresar, bool plava97, const QString& adresarPomDat = {});

} // namespace forest
