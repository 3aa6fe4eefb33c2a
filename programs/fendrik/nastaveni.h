#pragma once
// Fendrik's directories: vzv.ini of the program directory gives the data
// directory ([Database] Data, without its "PATH=") and the code-list
// directory ([Database] TCiselnik, replaced by the program directory's
// "Ciselnik" when that exists); the results go to "Tabulky" of the data
// directory.
#include <QString>

namespace fendrik {

struct TAdresare {
    QString Program;
    QString Data;
    QString Tabulky;
    QString Ciselnik;      // RustTab.DB lies here
    QString CiselnikCelku; // the unit object's code lists
};

// The directory of the unit object's code lists among `adresar`'s
// "CISELNIK", "Ciselnik" or "ciselnik" (the last when none exists).
QString AdresarCiselnikuV(const QString& adresar);

// Reads vzv.ini of `adresarProgramu`; `zdroj` (when not empty) replaces its
// data directory. False with the Czech message in `chyba` when the key Data
// is empty and no source is given, the code-list directory is not known or
// the data directory does not exist.
bool NactiNastaveni(const QString& adresarProgramu, const QString& zdroj, TAdresare& adresare, QString& chyba);

} // namespace fendrik
