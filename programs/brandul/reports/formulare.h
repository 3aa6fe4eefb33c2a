#pragma once
// The report forms of the program: one template "<unit>.pts" a form beside
// the program, loaded at its first use and kept for the run with the
// captions, band settings and positions the commands give it. The labels
// that commands fill at run time are named in the template's comment lines
// ";label,NAME,N,design text" and print as the parameter {PN}; a line
// ";duplex" asks the printer for duplex printing (";duplex,hlasit" also
// tells before printing whether the printer prints on both sides).
#include "platform/print/report/report.h"

#include <QHash>
#include <QString>

#include <memory>

namespace platform::db {
class TTable;
}

namespace brandul::reports {

class TFormularSestavy {
public:
    // Loads `jmeno` (a unit name such as "QRVelTez") from `adresar`; throws
    // platform::print::TPrintError naming the file when it is missing or
    // is no template.
    TFormularSestavy(const QString& adresar, const QString& jmeno);

    platform::print::TReport& Sestava() { return *sestava_; }
    const QString& Jmeno() const { return jmeno_; }
    // A run-time label; throws TPrintError when the form has none of that name.
    void NastavPopisek(const QString& popisek, const QString& text);
    QString Popisek(const QString& popisek) const;
    // Every item of every band moved to the right by `mm`.
    void PosunVse(double mm);
    bool Posunut() const { return posunut_; }
    bool Duplex() const { return duplex_; }
    bool HlasitDuplex() const { return hlasitDuplex_; }
    void OznacPosunuti() { posunut_ = true; }

private:
    int Parametr(const QString& popisek) const;
    QString jmeno_;
    std::unique_ptr<platform::print::TReport> sestava_;
    QHash<QString, int> popisky_;
    bool posunut_ = false;
    bool duplex_ = false;
    bool hlasitDuplex_ = false;
};

// The form of that name, created at its first use in the run from the
// installation's directory.
TFormularSestavy& Formular(const QString& jmeno);
// Forgets the loaded forms (tests, another installation directory).
void ZapomenFormulare();

// Shows the form over the open table: a preview window, or in a batch run
// the pages as the next print job. The printer's first output bin is used.
void ZobrazSestavu(TFormularSestavy& formular, platform::db::TTable& tabulka);
void ZobrazSestavu(TFormularSestavy& formular, platform::print::TRecordSource& zdroj);

} // namespace brandul::reports
