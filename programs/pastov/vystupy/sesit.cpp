/*
 * Builds the result workbook of one stand in memory and proposes a path for it; saving is left to
 * the caller. The first sheet puts the species side by side against one shared column of
 * diameters, the second copies the summary texts and grid. Both track the last row and column they
 * use, because the font is set over that range at the end.
 */
#include "programs/pastov/vystupy/sesit.h"

#include "programs/pastov/core/texty.h"

#include <QDir>

#include <algorithm>

namespace pastov {
namespace {

using platform::office::TWorksheet;

// A number with `desetin` decimals shown when it is above 0.
void ZapisCislo(TWorksheet& list, int radek, int sloupec, int desetin, double hodnota)
{
    list.SetNumber(radek, sloupec, hodnota);
    // Zero and negative values keep the cell's default format. Two decimals give "#0.00", none
    // gives "#0".
    if (hodnota > 0) {
        desetin = std::clamp(desetin, 0, 10);
        list.SetNumberFormat({radek, sloupec, radek, sloupec},
                             QStringLiteral("#0") + (desetin > 0 ? QStringLiteral(".") + QString(desetin, QLatin1Char('0')) : QString()));
    }
}

void ZapisCislo2(TWorksheet& list, int radek, int sloupec, double hodnota)
{
    ZapisCislo(list, radek, sloupec, 2, hodnota);
}

// The used cells in "Arial CE" at the size of the first cell.
void NastavPismo(TWorksheet& list, int radku, int sloupcu)
{
    // Starting from the font of the first cell keeps its size and other properties; only the name
    // changes.
    platform::office::TFontSpec pismo = list.Font(1, 1);
    pismo.Name = QStringLiteral("Arial CE");
    if (radku > 0 && sloupcu > 0)
        list.SetFont({1, 1, radku, sloupcu}, pismo);
}

} // namespace

// Porost must be set, as it is dereferenced at once.
platform::office::TWorkbook VyplnSesit(const TObsahSesitu& o)
{
    const TManualy225& p = *o.Porost;
    platform::office::TWorkbook sesit;
    sesit.RenameSheet(1, QStringLiteral("Prumerkovaci zapisnik"));
    sesit.AddSheet(QStringLiteral("Souhrn"));
    TWorksheet& zapisnik = sesit.Sheet(1);
    zapisnik.SetText(1, 1, QStringLiteral("Porost"));
    zapisnik.SetText(1, 2, p.Oznaceni);
    int posledniRadek = 1;
    for (std::size_t i = 0; i < p.Dreviny.size(); ++i) {
        const TManual225& d = p.Dreviny[i];
        // Column 1 is kept for the diameters, so species 0 takes columns 2 to 4 and species 1
        // columns 5 to 7.
        const int c = 3 * int(i) + 2;
        zapisnik.SetText(3, c, KodNaText(d.KodDreviny));
        zapisnik.SetText(4, c, QStringLiteral("tloušťka"));
        zapisnik.SetText(4, c + 1, QStringLiteral("výška"));
        zapisnik.SetText(4, c + 2, QStringLiteral("Pastov"));
        ZapisCislo2(zapisnik, 5, c, d.StredniTloustka);
        ZapisCislo2(zapisnik, 5, c + 1, d.StredniVyska);
        // The curve number is shown in hundredths: 2534 becomes 25.34.
        ZapisCislo2(zapisnik, 5, c + 2, d.CisloKrivky / 100.0);
        zapisnik.SetText(7, c, QStringLiteral("četnost"));
        zapisnik.SetText(7, c + 1, QStringLiteral("obj.jedn."));
        zapisnik.SetText(7, c + 2, QStringLiteral("objem"));
        // A species of another layout has as many classes as it holds.
        const int tridy = std::min(o.PocTlStForm, int(d.Stupne.size()) - 1);
        for (int j = 0; j <= tridy; ++j) {
            const TTloustkovyStupen& s = d.Stupne[std::size_t(j)];
            zapisnik.SetNumber(8 + j, c, s.Cetnost);
            // The total row has its unit volume computed, 10.5 / 21 = 0.5, or 0 without trees; the
            // class rows use the stored one.
            const double jedn = j == 0 ? (s.Cetnost != 0 ? s.Objem / s.Cetnost : 0) : s.ObjemJedn;
            ZapisCislo2(zapisnik, 8 + j, c + 1, jedn);
            ZapisCislo2(zapisnik, 8 + j, c + 2, s.Objem);
        }
        posledniRadek = std::max(posledniRadek, 8 + tridy);
        if (i == 0) {
            zapisnik.SetText(5, 1, QStringLiteral("stř.kmen"));
            zapisnik.SetText(7, 1, QStringLiteral("tloušťka"));
            zapisnik.SetText(8, 1, QStringLiteral("celkem"));
            // With the default layout row 9 gets 10 and row 29 gets 90.
            for (int j = 1; j <= o.PocTlStForm; ++j)
                zapisnik.SetNumber(8 + j, 1, (j - 1) * o.SirkaTlSt + o.PrvniTlSt);
            posledniRadek = std::max(posledniRadek, 8 + o.PocTlStForm);
        }
    }
    // At least two columns, since the designation stands in B1 even without species.
    NastavPismo(zapisnik, posledniRadek, std::max(2, 3 * int(p.Dreviny.size()) + 1));

    TWorksheet& souhrn = sesit.Sheet(2);
    souhrn.SetText(1, 1, QStringLiteral("Porost"));
    souhrn.SetText(2, 1, QStringLiteral("Plocha (ha)"));
    souhrn.SetText(3, 1, QStringLiteral("Zakmenění"));
    souhrn.SetText(1, 2, p.Oznaceni);
    souhrn.SetText(2, 2, o.Plocha);
    souhrn.SetText(3, 2, o.Zakmeneni);
    int sloupcu = 2;
    for (std::size_t k = 0; k < o.Mrizka.size(); ++k)
        for (int l = 0; l < o.Mrizka[k].size(); ++l) {
            // Empty cells are not written and do not widen the range given the font.
            if (o.Mrizka[k][l].isEmpty())
                continue;
            souhrn.SetText(int(k) + 4, l + 1, o.Mrizka[k][l]);
            sloupcu = std::max(sloupcu, l + 1);
        }
    NastavPismo(souhrn, 3 + int(o.Mrizka.size()), sloupcu);
    return sesit;
}

QString NavrhSesitu(const QString& adresarSesitu, const QString& adresarProgramu, const QString& kodPorostu)
{
    // The copy is needed because remove() changes the string in place; a "/" left in the key would
    // read as a directory separator.
    const QString adresar = adresarSesitu.isEmpty() ? adresarProgramu : adresarSesitu;
    return QDir(adresar).filePath(QString(kodPorostu).remove(QLatin1Char('/')) + QStringLiteral(".xlsx"));
}

} // namespace pastov
