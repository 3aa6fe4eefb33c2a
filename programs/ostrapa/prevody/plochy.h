#pragma once
// The GIS area tables carried into every compartment of a transfer: the
// stand-group and land-row areas of P0110.DBF, the felling areas and shares
// of P0135.DBF. Which columns fill which properties is read from
// P0110NAC.INI, resp. P0135NAC.INI in the program's directory; the table is
// read once and its rows handed to each compartment by its number.
#include "forest/ui/tabulkadoodd.h"

#include <QString>

#include <map>

namespace forest {
class TOddeleni;
}

namespace ostrapa {

enum class TDruhPloch { P0110, P0135 };

class TPlochyGis {
public:
    // Reads the settings and the table; false with the Czech message when
    // the settings or the table do not serve (nothing is read then).
    bool Priprav(TDruhPloch druh, const QString& adresarProgramu, const QString& tabulka, QString& chyba);
    // Fills the compartment from its rows; a compartment the table lacks is
    // reported and goes on without rows. False when the table does not
    // match the settings.
    bool operator()(forest::TOddeleni& odd, QString& chyba);

private:
    const char* Nazev() const { return druh_ == TDruhPloch::P0110 ? "P0110" : "P0135"; }
    TDruhPloch druh_ = TDruhPloch::P0110;
    QString ini_, tabulka_;
    forest::ui::TTabulkuDoOdd prenos_;
    std::map<int, forest::ui::TRadkyTabulky> radky_; // by compartment number
    forest::ui::TRadkyTabulky bezRadku_;             // the table's columns, no rows
};

// The rows of a GIS area table by compartment number (column ODDELENI);
// false with the Czech message when it cannot be read. `sloupce` gets the
// table's columns.
bool NactiTabulkuPloch(const QString& tabulka, std::map<int, forest::ui::TRadkyTabulky>& radky, QString& chyba,
                       QStringList* sloupce = nullptr);

// The stand-group areas of a compartment of old LHP 160 records from the
// rows of P0110: per subcompartment the rows whose POROST is its letter
// (DILEC when none has), summed per stand group by SKUPINA.
void DoplnPlochyZP0110(forest::TOddeleni& odd, const forest::ui::TRadkyTabulky& radky);

} // namespace ostrapa
