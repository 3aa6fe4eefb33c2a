/*
 * Lays out the printed list of errors and feeds it from the error table. SeznamChyb opens the
 * table, builds the layout, connects the two and hands the finished report to a callback, which
 * decides whether it is previewed or saved. The layout refers to the table's columns by name only,
 * so it can be built without any data.
 */
#include "programs/galvet/sestava/seznamchyb.h"

#include "programs/galvet/kontroly/chyby.h"

#include "platform/db/table.h"
#include "platform/print/report/report.h"

namespace galvet {

namespace {

// For a Label `text` is what gets printed, for a Field it is the name of the column to print. The
// height follows from the font size: size 10 gives 4.5, which fits the detail band of 5.
platform::print::TReportItem Polozka(platform::print::TReportItemKind druh, const char* text, double vlevo, double sirka,
                              platform::print::TReportAlignment zarovnani, double velikost, bool tucne = false)
{
    platform::print::TReportItem p;
    p.Kind = druh;
    p.Text = QString::fromUtf8(text);
    p.Rect = QRectF(vlevo, 0, sirka, velikost * 0.45);
    p.Alignment = zarovnani;
    platform::print::TReportFont pismo;
    pismo.Name = QStringLiteral("Arial");
    pismo.Size = velikost;
    if (tucne)
        pismo.Style = platform::print::TFontStyle::fsBold;
    p.Font = pismo;
    return p;
}

} // namespace

void SestavSeznamChyb(platform::print::TReport& report)
{
    using K = platform::print::TReportItemKind;
    using A = platform::print::TReportAlignment;
    report.Title = QStringLiteral("Seznam chyb");
    report.TitleBand.Height = 10;
    report.TitleBand.Add(Polozka(K::Label, "Seznam chyb ", 8.5, 112.4, A::Centre, 12, true));
    report.ColumnHeader.Height = 7;
    const struct {
        const char* Text;
        double Vlevo;
    } zahlavi[] = {{"Odd.", 9.3},         {"Díl.", 21.2},        {"Por.", 29.6},       {"Por.skupina", 46.6},
                   {"Etáž", 76.2},        {"Číslo chyby", 86.8}, {"Poznámka :", 108}};
    // Each heading box is 30 wide and reaches over its neighbours (9.3 + 30 passes 21.2); the
    // short texts, set to the left, keep clear of each other.
    for (const auto& z : zahlavi)
        report.ColumnHeader.Add(Polozka(K::Label, z.Text, z.Vlevo, 30, A::Left, 10));
    report.Detail.Height = 5;
    // Works together with the word wrap of the note below: a long note breaks into lines and the
    // band grows to hold them.
    report.Detail.Stretch = true;
    report.Detail.Add(Polozka(K::Field, "Odd", 6.4, 10.8, A::Right, 10));
    report.Detail.Add(Polozka(K::Field, "Dil", 21.2, 5.3, A::Centre, 10));
    report.Detail.Add(Polozka(K::Field, "Por", 29.6, 5.6, A::Centre, 10));
    report.Detail.Add(Polozka(K::Field, "Skup", 40.2, 34.1, A::Centre, 10));
    report.Detail.Add(Polozka(K::Field, "Etaz", 76.2, 8.7, A::Centre, 10));
    report.Detail.Add(Polozka(K::Field, "CisKont", 91, 10.8, A::Right, 10));
    platform::print::TReportItem poznamka = Polozka(K::Field, "Poznamka", 108, 84.4, A::Left, 8);
    poznamka.WordWrap = true;
    report.Detail.Add(poznamka);
}

// The report keeps a pointer to a source that reads the local table, so `pouzij` must not hold on
// to the report after it returns. If opening the table throws, the exception reaches the caller
// and `pouzij` is not called.
void SeznamChyb(const QString& adresar, const std::function<void(platform::print::TReport&)>& pouzij)
{
    platform::db::TTable tabulka;
    OtevriTabulkuChyb(tabulka, adresar);
    platform::print::TReport report;
    SestavSeznamChyb(report);
    platform::print::TDataSetSource<platform::db::TTable> zdroj(tabulka);
    report.SetDataSource(&zdroj);
    pouzij(report);
}

void TiskniSeznamChybDoPdf(const QString& adresar, const QString& pdf)
{
    SeznamChyb(adresar, [&pdf](platform::print::TReport& report) { report.SaveToPdf(pdf); });
}

} // namespace galvet
