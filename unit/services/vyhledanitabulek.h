#pragma once
// Locating the two outside dBase tables that the owner services and the
// parcel area table read, the owners' return table "navrat.DBF" and the GIS
// product's parcel-overlap table "P0333.DBF": the user picks the directory
// starting from the place remembered in vzv.ini [DATABASE], and the choice is
// remembered there.
#include <QString>

#include <functional>

namespace forest {

// The directory chooser: start directory (as stored, "C:\" when none
// serves), caption and file mask; the chosen directory, empty when the user
// cancelled.
using TVyberAdresare = std::function<QString(const QString& start, const QString& titulek, const QString& maska)>;

struct THledanaTabulka {
    QString Titulek;
    QString Maska;
    QString Klic;   // in [DATABASE] of vzv.ini
    QString Soubor; // appended to the chosen directory
    bool NejdrivWzv; // C:\wzv\vzv.ini first, when it exists
};

const THledanaTabulka& TabulkaNavratu();
const THledanaTabulka& TabulkaPrekryvuParcel();

// The settings file of the search: C:\wzv\vzv.ini when the table asks for it
// and it exists, else vzv.ini in `adresarProgramu`.
QString SouborNastaveniHledani(const THledanaTabulka& tabulka, const QString& adresarProgramu);

// The full path of the chosen table (remembered under the table's key), or
// the empty text when the user cancelled (vzv.ini unchanged).
QString VyhledejTabulku(const THledanaTabulka& tabulka, const QString& adresarProgramu, const TVyberAdresare& vyber);

} // namespace forest
