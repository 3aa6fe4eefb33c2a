#pragma once
// The conversions of Ostrapa by name: what each reads and writes and its
// closing text, one table for the window's buttons and the headless command.
#include "programs/ostrapa/prevody/exporty.h"
#include "programs/ostrapa/prevody/ramec.h"

#include <QList>
#include <QString>

#include <optional>

namespace ostrapa {

// An import of an exchange set.
struct TImport {
    bool DoplnitCil = false; // the 2000 set is added to the target
    const char* TextUlozeni = "Ulozeno oddeleni ";
};

struct TDruhPrevodu {
    int Argumentu;  // the least number of arguments of the headless command
    bool Vice;      // more may follow (files)
    QList<int> DruhyZdroje;
    int GeneraceCile;
    const char* Konec; // the closing status text; empty: the last progress text stays
    std::optional<TDruhExportu> Export = std::nullopt; // an export of ZDROJ
    std::optional<TImport> Import = std::nullopt;
    bool Vyber = false; // a selection: compartments left empty are not stored
    const char* Server = nullptr; // the server target: "LHP" or "GMB"
};

// The conversion of that name; nullptr when there is none.
const TDruhPrevodu* NajdiPrevod(const QString& nazev);

// A transfer set up as the conversion runs it; the caller adds the
// directories and the program's settings.
TPrevod PripravPrevod(const TDruhPrevodu& druh);

// The step of the imports: the table stocks of every species recomputed.
bool PrepoctiZasobyOddeleni(forest::TOddeleni& odd, QString& chyba);

} // namespace ostrapa
