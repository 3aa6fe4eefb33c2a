/*
 * Turns the stored notebooks of the used stands into spreadsheet files and into page numbers for
 * the printed list. Both jobs start from one sorted query on RelPor, so sheets and pages follow
 * the same order of stands. The export reads a stand's rows from RelZap and RelVys by its KLIC,
 * sorts and averages them in memory, and takes the finished totals from RelSest, which must have
 * been calculated beforehand. The page numbering needs the species count of every used stand
 * first, then runs over the whole list and writes the result into STRANKA of RelSest.
 */
#include "programs/davudere/core/vystupy.h"

#include "programs/davudere/core/tabulky.h"
#include "programs/davudere/core/zapisnik.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <QDir>

#include <algorithm>
#include <map>

namespace davudere {

using platform::db::TTable;
using platform::office::TWorkbook;
using platform::office::TWorksheet;

namespace {

// Compared with the running number of written stands, so a file ends after stand 256, 512 and so
// on; stands without a sheet do not count.
constexpr int kListuSouboru = 256;

QString Pole(const char* jmeno) { return QString::fromLatin1(jmeno); }

struct TPorostExportu {
    int Klic = 0;
    QString LhcKod, LhcNaz, Odd, Dil, Por, Psk, Etaz;
};

// The used stands in the order of the export and of the printed list.
std::vector<TPorostExportu> UzivanePorosty(TTabulkyZapisniku& tabulky)
{
    // Settles an edit still pending on RelPor, because the query below reads the same table
    // through a cursor of its own.
    tabulky.RelPor().CheckBrowseMode();
    platform::db::TQuery q;
    q.SetDatabaseName(QString::fromLatin1(kDBRelData));
    // KLIC as the last sort key decides between stands whose other fields are equal, so that
    // repeated calls give the same order and page numbers keep matching the list.
    q.SQL() << QStringLiteral("select KLIC, LHC_KOD, LHC_NAZ, ODD, DIL, POR, PSK, ETAZ from RelPor")
            << QStringLiteral("where USED = TRUE order by LHC_KOD, ODD, DIL, POR, PSK, ETAZ, KLIC");
    q.Open();
    std::vector<TPorostExportu> porosty;
    for (q.First(); !q.Eof(); q.Next()) {
        auto t = [&q](const char* jmeno) { return q.FieldByName(QString::fromLatin1(jmeno)).AsString(); };
        porosty.push_back({int(q.FieldByName(Pole("KLIC")).AsInteger()), t("LHC_KOD"), t("LHC_NAZ"), t("ODD"), t("DIL"),
                           t("POR"), t("PSK"), t("ETAZ")});
    }
    q.Close();
    return porosty;
}

// The number of the station serves for sorting and for finding its heights, the text is what gets
// printed.
struct TZapExportu {
    int Stanovisko;
    QString StanoviskoText;
    double Svah, Koef, Zaujato;
    QString DrZkr;
    int PorVZap;
};

// Sums and their count; the division waits until the sheet is written. An entry comes into being
// together with its first measurement, so Pocet is at least 1 there.
struct TPrumer {
    double Vyska = 0, Tloustka = 0;
    int Pocet = 0;
};

// Writes one stand's sheet; n is its highest position.
void ZapisList(TWorksheet& list, const TPorostExportu& p, const std::vector<TZapExportu>& zap, int n,
               const std::map<std::pair<int, QString>, TPrumer>& vysky, TTable& sest)
{
    bool cislo = false;
    list.SetText(1, 1, QStringLiteral("Kód LHC"));
    // A unit code that does not read as a number leaves the cell empty; the same holds for ODD
    // below.
    if (const double kod = p.LhcKod.toDouble(&cislo); cislo)
        list.SetNumber(1, 2, kod);
    list.SetText(1, 3, QStringLiteral("Název LHC"));
    list.SetText(1, 4, p.LhcNaz);
    list.SetText(2, 1, QStringLiteral("Odd:"));
    if (const double odd = p.Odd.toDouble(&cislo); cislo)
        list.SetNumber(2, 2, odd);
    list.SetText(2, 3, QStringLiteral("Dílec:"));
    list.SetText(2, 4, p.Dil);
    list.SetText(2, 5, QStringLiteral("Porost:"));
    list.SetText(2, 6, p.Por);
    list.SetText(2, 7, QStringLiteral("Skup.:"));
    list.SetText(2, 8, p.Psk);
    list.SetText(2, 9, QStringLiteral("Etáž:"));
    list.SetText(2, 10, p.Etaz);
    list.SetText(3, 1, QStringLiteral("Opravný koeficient davudereu"));
    // Needs at least one row in zap, which the caller checks. The coefficient of the first row
    // stands for the whole sheet.
    ZapisCislo(list, 3, 3, zap.front().Koef, 5);
    list.SetText(4, 1, QStringLiteral("Zaujaté kmeny"));
    list.SetText(4, n + 4, QStringLiteral("Tloušťky a výšky"));
    list.SetText(5, 1, QStringLiteral("Stanovisko"));
    list.SetText(5, 2, QStringLiteral("Svah[st.]"));
    int r = 5;
    QString predchozi;
    bool prvni = true;
    for (const TZapExportu& z : zap) {
        // One sheet row per station: the row advances when the station text changes, which works
        // because zap arrives sorted by station. The flag prvni starts row 6 even when the first
        // text is empty and so equals predchozi.
        if (prvni || z.StanoviskoText.trimmed() != predchozi) {
            prvni = false;
            predchozi = z.StanoviskoText.trimmed();
            ++r;
            list.SetText(r, 1, predchozi);
            ZapisCislo(list, r, 2, z.Svah, 2);
        }
        // Position c gives the columns. With n = 3 the counts take columns 3 to 5, column 7
        // carries the label of the second block, and the pairs of diameter and height take 8 and
        // 9, 10 and 11, 12 and 13.
        const int c = z.PorVZap;
        list.SetText(5, c + 2, z.DrZkr);
        list.SetText(5, n + 2 * c + 4, z.DrZkr + QStringLiteral(" (h)"));
        list.SetText(5, n + 2 * c + 3, z.DrZkr + QStringLiteral(" (d)"));
        list.SetNumber(r, c + 2, z.Zaujato);
        if (!z.DrZkr.trimmed().isEmpty()) {
            // The key pairs the station with the species code exactly as both tables return it,
            // blanks included. A species not measured at this station leaves its two cells
            // unwritten.
            const auto v = vysky.find({z.Stanovisko, z.DrZkr});
            if (v != vysky.end()) {
                ZapisCislo(list, r, n + 2 * c + 4, v->second.Vyska / v->second.Pocet, 2);
                ZapisCislo(list, r, n + 2 * c + 3, v->second.Tloustka / v->second.Pocet, 2);
            }
        }
    }
    // One empty row separates the stations from the totals: with three stations r ends at 8, and
    // the totals stand in rows 10 and 11.
    const int g = r + 2, z = r + 3;
    list.SetText(g, 1, QStringLiteral("G/ha"));
    list.SetText(z, 1, QStringLiteral("Z/ha"));
    list.SetText(g, n + 4, QStringLiteral("Stř.km."));
    list.SetText(z, n + 4, QStringLiteral("JVT"));
    // The totals are copied as stored, not calculated from the rows above. POR_V_ZAP puts them
    // under the same columns as the counts.
    sest.SetRange({p.Klic}, {p.Klic});
    for (sest.First(); !sest.Eof(); sest.Next()) {
        const int c = int(sest.FieldByName(Pole("POR_V_ZAP")).AsInteger());
        ZapisCislo(list, g, c + 2, sest.FieldByName(Pole("GHA")).AsFloat(), 2);
        ZapisCislo(list, z, c + 2, sest.FieldByName(Pole("ZHA")).AsFloat(), 2);
        ZapisCislo(list, g, n + 2 * c + 4, sest.FieldByName(Pole("VYSKA")).AsFloat(), 2);
        ZapisCislo(list, z, n + 2 * c + 4, sest.FieldByName(Pole("JVT")).AsFloat(), 2);
        ZapisCislo(list, g, n + 2 * c + 3, sest.FieldByName(Pole("TLOUSTKA")).AsFloat(), 2);
    }
    sest.CancelRange();
}

// The used range in "Arial CE" at the size of cell (1,1).
void PismoListu(TWorksheet& list)
{
    // Has to run after the cells are filled, since the last used cell sets the range. The font of
    // the first cell is the base, so only the name changes.
    platform::office::TFontSpec pismo = list.Font(1, 1);
    const platform::office::TCellRef posledni = list.LastUsedCell();
    if (posledni.Row > 0 && posledni.Column > 0) {
        pismo.Name = QStringLiteral("Arial CE");
        list.SetFont({1, 1, posledni.Row, posledni.Column}, pismo);
    }
}

QString SouborExportu(const QString& adresarDat, int cislo)
{
    // Three digits are the minimum width: 1 gives Relas001.xlsx, 1000 gives Relas1000.xlsx.
    return QDir(adresarDat).filePath(QStringLiteral("Relas%1.xlsx").arg(cislo, 3, 10, QLatin1Char('0')));
}

} // namespace

void ZapisCislo(TWorksheet& list, int radek, int sloupec, double hodnota, int desetin)
{
    list.SetNumber(radek, sloupec, hodnota);
    // Zero and negative values are written but keep the cell's present format. Two decimals give
    // "#0.00", none gives "#0".
    if (hodnota > 0) {
        desetin = std::clamp(desetin, 0, 10);
        // The file's own decimal point; the spreadsheet shows the user's.
        const QString format = desetin == 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(desetin, QLatin1Char('0'));
        list.SetNumberFormat({radek, sloupec, radek, sloupec}, format);
    }
}

TVysledekExportu ExportToSpreadsheet(TTabulkyZapisniku& tabulky, const QString& adresarDat,
                                     const std::function<bool(int, const QString&)>& prubeh)
{
    TVysledekExportu vysledek;
    const std::vector<TPorostExportu> porosty = UzivanePorosty(tabulky);
    if (porosty.empty())
        return vysledek;
    TTable& zapT = tabulky.RelZap();
    TTable& vysT = tabulky.RelVys();
    TTable& sest = tabulky.RelSest();

    TWorkbook sesit;
    int cisloSouboru = 1;
    int listu = 0;
    // A file that cannot be written is noted in Chyby and the export goes on with the next one, so
    // the caller has to look at both lists.
    auto uloz = [&] {
        const QString soubor = SouborExportu(adresarDat, cisloSouboru);
        try {
            sesit.Save(soubor);
            vysledek.Soubory << soubor;
        } catch (const platform::office::TOfficeError&) {
            vysledek.Chyby << QStringLiteral("Nelze zapisovat do souboru ") + soubor;
        }
    };
    for (size_t i = 0; i < porosty.size(); ++i) {
        const TPorostExportu& p = porosty[i];
        std::vector<TZapExportu> zap;
        zapT.SetRange({p.Klic}, {p.Klic});
        for (zapT.First(); !zapT.Eof(); zapT.Next())
            zap.push_back({int(zapT.FieldByName(Pole("STANOVISKO")).AsInteger()),
                           zapT.FieldByName(Pole("STANOVISKO")).AsString(), zapT.FieldByName(Pole("SVAH")).AsFloat(),
                           zapT.FieldByName(Pole("OPRAVNY_KOEF")).AsFloat(), zapT.FieldByName(Pole("ZAUJATO")).AsFloat(),
                           zapT.FieldByName(Pole("DR_ZKR")).AsString(),
                           int(zapT.FieldByName(Pole("POR_V_ZAP")).AsInteger())});
        zapT.CancelRange();
        // ZapisList starts a new row on a change of station and so depends on this order.
        std::stable_sort(zap.begin(), zap.end(), [](const TZapExportu& a, const TZapExportu& b) {
            return std::pair(a.Stanovisko, a.PorVZap) < std::pair(b.Stanovisko, b.PorVZap);
        });
        // The highest position, not the number of species: it fixes where the block of diameters
        // and heights begins.
        int n = 0;
        for (const TZapExportu& z : zap)
            n = std::max(n, z.PorVZap);
        bool zapsan = false;
        // A stand without counted trees or positions gets no sheet and no number.
        if (!zap.empty() && n > 0) {
            std::map<std::pair<int, QString>, TPrumer> vysky;
            vysT.SetRange({p.Klic}, {p.Klic});
            for (vysT.First(); !vysT.Eof(); vysT.Next()) {
                TPrumer& v = vysky[{int(vysT.FieldByName(Pole("STANOVISKO")).AsInteger()),
                                    vysT.FieldByName(Pole("DR_ZKR")).AsString()}];
                v.Vyska += vysT.FieldByName(Pole("VYSKA")).AsFloat();
                v.Tloustka += vysT.FieldByName(Pole("TLOUSTKA")).AsFloat();
                ++v.Pocet;
            }
            vysT.CancelRange();
            const QString nazev = p.Odd + p.Dil + p.Por + p.Psk + p.Etaz;
            ++vysledek.Porostu;
            ++listu;
            // The running number goes on across files and keeps the names apart when two stands
            // share the same parts: stand 1 with ODD 12, DIL A and POR 3 becomes "1.12A3".
            const QString jmenoListu = QString::number(vysledek.Porostu) + QLatin1Char('.') + nazev.trimmed();
            TWorksheet* list = nullptr;
            // A new workbook already has its first sheet, which is renamed instead of adding
            // another. For this listu counts within the file, while Porostu counts over the whole
            // export.
            if (listu == 1) {
                sesit.RenameSheet(1, jmenoListu);
                list = &sesit.Sheet(1);
            } else {
                list = &sesit.AddSheet(jmenoListu);
            }
            ZapisList(*list, p, zap, n, vysky, sest);
            PismoListu(*list);
            zapsan = true;
            // Cancelling leaves the loop before uloz, so the workbook in progress is not saved;
            // files saved earlier stay in Soubory.
            if (prubeh && !prubeh(vysledek.Porostu, nazev))
                vysledek.Zruseno = true;
        }
        const bool posledni = i + 1 == porosty.size();
        if (vysledek.Zruseno)
            break;
        // The flag zapsan matters in the middle of the list: a skipped stand after the 256th finds
        // Porostu still at 256 and would otherwise save again.
        if (posledni || (zapsan && vysledek.Porostu % kListuSouboru == 0)) {
            uloz();
            if (!posledni) {
                sesit = TWorkbook();
                ++cisloSouboru;
                listu = 0;
            }
        }
    }
    return vysledek;
}

// Fills pages from the top and moves a stand that does not fit to the next page as a whole. With a
// page height of 1200, species rows of 100 and the other heights 0, five stands of 5 species come
// out on pages 1, 1, 2, 2, 3.
std::vector<int> Stranky(const TRozvrhStranky& r, const std::vector<int>& drevinPorostu)
{
    std::vector<int> stranky;
    int p = 1;
    bool novaStrana = true;
    int s = 0, u = 0;
    for (const int m : drevinPorostu) {
        if (novaStrana) {
            // Here s is still the height of the stand that caused the page break. It already
            // stands on this page, so its height is added before the current stand is measured.
            u = r.HorniOkraj + (p == 1 ? r.Pasy[0] : 0) + r.Pasy[1] + s;
            novaStrana = false;
        }
        s = r.Skupina1Hlavicka + m * r.Pasy[2] + r.Skupina1Paticka;
        // A stand that would reach the page height exactly also moves on. Its height is not added
        // to u here but at the start of the next round.
        if (u + s + r.Pasy[4] + r.DolniOkraj >= r.VyskaStranky) {
            ++p;
            novaStrana = true;
        } else {
            u += s;
        }
        stranky.push_back(p);
    }
    return stranky;
}

std::vector<int> KlicePoradiTisku(TTabulkyZapisniku& tabulky)
{
    std::vector<int> klice;
    for (const TPorostExportu& p : UzivanePorosty(tabulky))
        klice.push_back(p.Klic);
    return klice;
}

void ZapisStranky(TTabulkyZapisniku& tabulky, const TRozvrhStranky& rozvrh)
{
    // The vectors klice, drevin and stranky run in parallel, one entry per stand. All counts are
    // gathered before any page is written, because a page depends on the stands before it.
    const std::vector<int> klice = KlicePoradiTisku(tabulky);
    TTable& sest = tabulky.RelSest();
    std::vector<int> drevin;
    for (const int k : klice) {
        sest.SetRange({k}, {k});
        drevin.push_back(sest.RecordCount());
    }
    const std::vector<int> stranky = Stranky(rozvrh, drevin);
    for (size_t i = 0; i < klice.size(); ++i) {
        sest.SetRange({klice[i]}, {klice[i]});
        for (sest.First(); !sest.Eof(); sest.Next()) {
            // Rows that already have the right page are not written again; an empty field is
            // always filled.
            if (sest.FieldByName(Pole("STRANKA")).AsInteger() == stranky[i] && !sest.FieldByName(Pole("STRANKA")).IsNull())
                continue;
            sest.Edit();
            sest.FieldByName(Pole("STRANKA")).SetAsInteger(stranky[i]);
            sest.Post();
        }
    }
    sest.FlushBuffers();
    sest.CancelRange();
}

} // namespace davudere
