/*
 * Reads TGENKL.DB back in list order and turns it into the RTF list or the printed report. Both
 * outputs open their query through OtevriSerazene, so they share one order of rows. The RTF list
 * is built line by line with tab stops, and its groups rely on that order; the report takes its
 * layout from the template and its rows from the query. UlozRtf and PouzijSestavu turn exceptions
 * into a message in `chyba`.
 */
#include "programs/hollim/seznam.h"

#include "programs/ctenidat/cteni.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/print/report/report.h"
#include "platform/print/report/reporttemplate.h"
#include "platform/text/dates.h"
#include "platform/text/numbers.h"

#include <QDir>

namespace hollim {

using platform::office::TRtfAlignment;
using platform::office::TRtfDocument;

namespace {

const QString kTabulka = QStringLiteral("TGENKL.DB");

QString Pole(const platform::db::TQuery& q, const char* jmeno) { return q.FieldByName(QLatin1String(jmeno)).AsString(); }

// The heading's values come from the row on which `q` stands, so call it on the first row of a
// group, before moving on.
void NadpisSkupiny(TRtfDocument& d, const platform::db::TQuery& q, const QDate& dne)
{
    d.SetAlignment(TRtfAlignment::Centre);
    d.SetSize(14);
    d.SetBold();
    d.SetUnderline();
    d.AddLine(QStringLiteral("Seznam porostů navržených k uznání ke sklizni osiva lesních dřevin"));
    // The heading's lines in the list's own font, not the title's.
    d.SetRegular();
    d.SetSize(d.DefaultFont().Size);
    d.SetAlignment(TRtfAlignment::Left);
    // Three stops serve the longest lines: the value, the second label and its value.
    d.SetTabs({100, 350, 380});
    d.AddLine(QString());
    d.AddLine(QStringLiteral("Lesní úřad:\t") + Pole(q, "Okr_Nazev"));
    d.AddLine(QStringLiteral("Vlastník lesa:\t") + Pole(q, "MAJ_NAZ"));
    d.AddLine(QStringLiteral("LHC (Název):\t") + Pole(q, "LHC_NAZEV"));
    d.AddLine(QStringLiteral("Nájemce lesa:"));
    d.AddLine(QStringLiteral("Návrh zpracoval:\t") + Pole(q, "LHP_Zevlo") + QStringLiteral("\tDne:\t") +
              platform::DateText(dne));
    d.AddLine(QStringLiteral("Přírodní lesní oblast:\t") + Pole(q, "L_OBL_Naz") + QStringLiteral("\tČíslo:\t") +
              Pole(q, "LES_OBL"));
    d.AddLine(QString());
}

void NadpisSloupcu(TRtfDocument& d)
{
    d.SetSize(8);
    // No stop at 74 here: the first title spans the old and the new designation, and the next one
    // starts at 120.
    d.SetTabs({120, 144, 168, 192, 228, 268, 292, 324, 360, 392});
    d.AddLine(QStringLiteral("Označení porostní skupiny\tFeno\tDře\tVěk\tPlocha\tPlocha\tLVS\tHS\tZásoba\t"
                             "Návrh výše obnovní těž."));
    // These stops put each title above its column of the data rows; "m3" lands at 360 over the
    // felling volume and "% ze zásoby" at 396 over the percentage.
    d.SetTabs({74, 120, 144, 168, 192, 228, 268, 292, 324, 360, 396, 426});
    d.AddLine(QStringLiteral("staré\tnové\ttyp\tvina\t\tskup\tdřev\t\t\t\tm3\t% ze zásoby"));
    d.AddLine(QString());
}

// Gives twelve cells for the eleven stops set in SestavRtf. A cell without a value stays as an
// empty string, otherwise the later ones would slide left.
QString RadekDat(const platform::db::TQuery& q)
{
    const bool model = q.FieldByName(QStringLiteral("MODEL")).AsBoolean();
    const double toProc = q.FieldByName(QStringLiteral("TO_PROC")).AsFloat();
    const auto pevne = [&q](const char* jmeno) {
        return platform::FormatFixedWidth(q.FieldByName(QLatin1String(jmeno)).AsFloat(), 6, 2);
    };
    const QStringList casti = {
        Pole(q, "Stary_Kod"),
        Pole(q, "ODD") + Pole(q, "DIL") + Pole(q, "POR") + Pole(q, "PSK"),
        Pole(q, "Fenotyp"),
        Pole(q, "DR_ZKR"),
        Pole(q, "VEK"),
        pevne("PSK_P"),
        pevne("Plocha"),
        Pole(q, "LVS"),
        Pole(q, "HS"),
        Pole(q, "DR_ZAS_CEL"),
        model ? QString() : Pole(q, "DR_TO"),
        model && toProc > 0 ? Pole(q, "TO_PROC") : QString(),
    };
    return casti.join(QLatin1Char('\t'));
}

} // namespace

void OtevriSerazene(platform::db::TQuery& dotaz, const QString& adresarTabulek)
{
    // Closing and clearing first lets a query that was already used be opened again.
    dotaz.Close();
    dotaz.SetDatabaseName(adresarTabulek);
    dotaz.SQL().clear();
    dotaz.SQL() << QStringLiteral("Select * from TGENKL ")
                << QStringLiteral("order by LHC_KOD, OKRES, LES_OBL, NAJEMCE, ODD, DIL, POR, PSK, ETAZ");
    dotaz.Open();
}

TRtfDocument SestavRtf(const QString& adresarTabulek, const QDate& dne)
{
    TRtfDocument d;
    d.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    platform::db::TQuery q;
    OtevriSerazene(q, adresarTabulek);
    bool prvni = true;
    QString okres;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tento = Pole(q, "Okres");
        // Groups are found by a change of Okres from row to row, which needs the sorted query.
        // `prvni` makes sure of the first heading even when the first Okres is empty and equals
        // the start value.
        if (prvni || tento != okres) {
            if (!prvni) {
                d.AddLine(QString());
                d.AddLine(QString());
            }
            NadpisSkupiny(d, q, dne);
            NadpisSloupcu(d);
            // Set after the headings, which leave their own stops behind; the size 8 of the column
            // heading carries on into the rows.
            d.SetTabs({74, 120, 144, 168, 192, 228, 268, 292, 324, 360, 396});
        }
        prvni = false;
        okres = tento;
        d.AddLine(RadekDat(q));
    }
    q.Close();
    return d;
}

QString UlozRtf(const QString& adresarTabulek, const QDate& dne, QString& chyba)
{
    // Covers the query as well as the saving, so a missing table also ends as a message and an
    // empty path.
    try {
        const QString cesta = QDir(adresarTabulek).filePath(QLatin1String(kSouborRtf));
        SestavRtf(adresarTabulek, dne).SaveToFile(cesta);
        return cesta;
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return {};
    }
}

bool PouzijSestavu(const QString& adresarProgramu, const QString& adresarTabulek,
                   const std::function<void(platform::print::TReport&)>& pouzij, QString& chyba)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresarTabulek);
    t.SetTableName(kTabulka);
    // The table is only looked up here, not opened; the rows come from the query below.
    if (adresarTabulek.isEmpty() || !t.Exists()) {
        chyba = QStringLiteral("Není co tisknout !");
        return false;
    }
    try {
        platform::print::TReport sestava;
        platform::print::LoadReportTemplate(sestava, ctenidat::CestaSablony(adresarProgramu, QStringLiteral("hollim.pts")));
        platform::db::TQuery q;
        OtevriSerazene(q, adresarTabulek);
        platform::print::TDataSetSource<platform::db::TQuery> zdroj(q);
        sestava.SetDataSource(&zdroj);
        // The data source must be set before the layout, which takes its rows from it.
        sestava.Prepare();
        // The report, its source and the query are locals, so `pouzij` must be done with the
        // report when it returns and must not keep it. A std::exception thrown inside it also ends
        // as false with its message.
        pouzij(sestava);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace hollim
