#pragma once
// The editor's settings in vzv.ini [DATABASE] and the last position of a
// data directory in the management-set directory's PHS.INI.
#include <QString>

namespace melvoj {

// When leaving a part of the compartment writes it.
enum class TSavePolicy { Oddeleni, Dilci, Porostu, PorSkupine, JenTlacit, None };

// "ANO" after upper-casing with every blank removed.
bool IsAno(const QString& value);
QString AnoNe(bool on);

struct TEditorSettings {
    QString UkladatNaDiskPo = QStringLiteral("Oddeleni");
    QString NacitatPlochyNajednouDo = QStringLiteral("oddeleni");
    QString NacitatOddeleni = QStringLiteral("NarazCele"); // the editor always reads whole compartments
    bool PtatSeNaUkladani = true;
    bool ZablokovatZmenyVPHS = false;
    bool nesklepStOzn = false;
    bool nesklepOchrPrir = false;
    bool UkladatMZD999 = false;
    bool DoplnujTextyZKategPor = false;

    TSavePolicy Policy() const;
    // 1 "dilec", 2 "porost", 3 "skupina", 0 anything else.
    int AreaLevel() const;

    // Missing keys (or a missing file) give the defaults.
    static TEditorSettings Read(const QString& vzvIni);
    void Write(const QString& vzvIni) const;
};

// The last position of a data directory: section = the data directory.
struct TLastPosition {
    QString Oddeleni = QStringLiteral("0");
    QString Dilec;
    QString Porost;
    QString Skupina;
    // The cadastre numbering of the header ("DleDat", "KU6mist" or
    // "KU9mist"), kept in [ObecneParametry]; not written when empty.
    QString Katastr6mist9Mist;

    static TLastPosition Read(const QString& phsIni, const QString& section);
    void Write(const QString& phsIni, const QString& section) const;
};

} // namespace melvoj
