#pragma once
// Davudere's outputs without the print: the spreadsheet export of every
// used stand (one sheet a stand, 256 sheets a file RelasNNN.xlsx in the
// data directory) and the page numbers of the printed list of all stands.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::office {
class TWorksheet;
}

namespace davudere {

class TTabulkyZapisniku;

// The number cell writer: the number, and when it is above 0 the format
// "#0" with as many decimals as asked (0..10).
void ZapisCislo(platform::office::TWorksheet& list, int radek, int sloupec, double hodnota, int desetin);

struct TVysledekExportu {
    QStringList Soubory;  // the files written, in order
    QStringList Chyby;    // "Nelze zapisovat do souboru …"
    int Porostu = 0;      // stands written
    bool Zruseno = false;
};

// ExportToSpreadsheet. `prubeh` is told each stand written (its number and
// name) and answers false to cancel after it.
TVysledekExportu ExportToSpreadsheet(TTabulkyZapisniku& tabulky, const QString& adresarDat,
                                     const std::function<bool(int cislo, const QString& nazev)>& prubeh = {});

// The heights a template gives for page numbering.
struct TRozvrhStranky {
    int VyskaStranky = 1200;
    int HorniOkraj = 0;
    int DolniOkraj = 0;
    int Pasy[5] = {0, 0, 0, 0, 0};  // title, page header, detail, -, page footer
    bool MaSkupinu1 = false;
    int Skupina1Hlavicka = 0;
    int Skupina1Paticka = 0;
};
// The page of each stand from the stands' species counts, in list order.
std::vector<int> Stranky(const TRozvrhStranky& rozvrh, const std::vector<int>& drevinPorostu);

// STRANKA of every RelSest row of the used stands (ordered by LHC_KOD, ODD,
// DIL, POR, PSK, ETAZ, KLIC) by the heights of a template.
void ZapisStranky(TTabulkyZapisniku& tabulky, const TRozvrhStranky& rozvrh);

// The used stands' keys in the order of the printed list.
std::vector<int> KlicePoradiTisku(TTabulkyZapisniku& tabulky);

} // namespace davudere
