/*
 * Builds RTF documents from the work tables of a calculation and saves them in the directory that
 * holds those tables. Each report function opens one table through TCteni, writes a heading taken
 * from the table or from its arguments, then walks the rows and adds one or more tab-separated
 * lines for those it prints. Columns exist only as tab stops, so the stops, the heading texts and
 * the number of fields in a row have to agree. UlozSestavyRTF runs the reports one after another
 * and ends with an EVypocet at the first that fails.
 */
#include "programs/sorvek/calculation/rtfreports.h"

#include "programs/sorvek/calculation/worktable.h"

#include "platform/db/table.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace sorvek {

using platform::office::TRtfAlignment;
using platform::office::TRtfDocument;

namespace {

const QString kTab = QStringLiteral("\t");

// A work table read row by row in its order (key order for a keyed table).
class TCteni {
public:
    TCteni(const QString& adresar, const QString& soubor)
    {
        // The reports only read their tables, so the table is opened read-only; the property has
        // to be set before Open.
        t_.SetTableName(QDir(adresar).filePath(soubor));
        t_.SetReadOnly(true);
        t_.Open();
    }
    ~TCteni()
    {
        // A destructor must not let an exception out: during the unwinding of a failed report a
        // second one would end the program. A failure to close is therefore dropped.
        try {
            t_.Close();
        } catch (...) {
        }
    }
    // Gives access to the cursor. The value readers below take their field from the row the cursor
    // stands on, so callers test Eof() before they read.
    platform::db::TTable& t() { return t_; }
    // A value trimmed; the empty text for an empty value.
    QString Text(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).AsString().trimmed(); }
    QString TextNeorezany(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).AsString(); }
    double Realne(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).AsFloat(); }
    qint64 Cele(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).AsInteger(); }
    bool Prazdne(const char* pole) const { return t_.FieldByName(QLatin1String(pole)).IsNull(); }

private:
    platform::db::TTable t_;
};

// The format must take exactly one double. The width pads with spaces on the left: F("%10.2f",
// 3.14159) gives six spaces and "3.14".
QString F(const char* format, double x) { return QString::asprintf(format, x); }
QString D(const char* format, qint64 x) { return QString::asprintf(format, static_cast<long long>(x)); }
QString Cara(int n) { return QString(n, QLatin1Char('_')); }
// An empty first part yields a leading tab, which puts the first value on the first tab stop:
// Radek({QString(), "A", "B"}) gives "\tA\tB". An empty part in the middle keeps its column, so
// values after it do not shift.
QString Radek(std::initializer_list<QString> casti) { return QStringList(casti).join(kTab); }

void VychoziFormat(TRtfDocument& d)
{
    d.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    d.SetTabs({200, 320});
}

// The heading line of a report from the first row: the unit and its validity.
QString Zahlavi(TCteni& c, const char* nazev, const char* platnost)
{
    // Leaves the cursor on the first row; the reports call First() again before their loop. For an
    // empty table no field is read and only the word "Platnost: " is left. The empty middle part
    // skips the stop at 200, so the validity goes to the one at 320.
    c.t().First();
    const bool prazdna = c.t().Eof();
    return Radek({prazdna ? QString() : c.Text(nazev), QString(),
                  QStringLiteral("Platnost: ") + (prazdna ? QString() : c.Text(platnost))});
}

// Leaves the document centred and at size 14; callers set the alignment back to left and the size
// to 10 before they write the body.
void Nadpis(TRtfDocument& d, const QString& text)
{
    d.SetAlignment(TRtfAlignment::Centre);
    d.SetSize(14);
    d.SetBold();
    d.AddLine(text);
}

} // namespace

TRtfDocument SestavaMelDr(const QString& adresar)
{
    TRtfDocument d;
    VychoziFormat(d);
    TCteni c(adresar, QStringLiteral("TBMelDr1.DB"));
    c.t().First();
    const bool prazdna = c.t().Eof();
    // Reads a heading value from the first row, or gives an empty text when there is none, so an
    // empty table still produces a report with its headings.
    const auto prvni = [&](const char* pole) { return prazdna ? QString() : c.Text(pole); };
    d.AddLine(Radek({prvni("LHC_NAZ"), QStringLiteral("Platnost: ") + prvni("Platnost"),
                     QStringLiteral("Lesní úřad: ") + prvni("Okr_nazev")}));
    d.SetAlignment(TRtfAlignment::Centre);
    d.SetSize(14);
    d.SetBold();
    d.SetUnderline();
    d.AddLine(QStringLiteral("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    d.SetSize(14);
    d.SetBold();
    d.SetUnderline(false);
    d.AddLine(QStringLiteral("mel. a zpev. dřevin dle přílohy č.3 vyhlášky č.83/1996 Sb."));
    d.SetAlignment(TRtfAlignment::Left);
    d.SetTabs({30, 200, 320});
    // The stops change between the two heading lines: the first line names groups of columns and
    // needs three wide stops, the second names the single columns and shares its nine stops with
    // the rows below.
    d.SetSize(10);
    d.AddLine(QStringLiteral("\tOznačení\tSkutečná\tMeliorační a zpevňující dřev."));
    d.SetTabs({10, 32, 54, 76, 190, 255, 290, 330, 390});
    d.AddLine(QStringLiteral("\tOdd\tDil\tPor\tSkup\tEtáž\tplocha etáže\tHS\tLT\t% dle vyhl.\t% dle LHP"));
    d.AddLine(QString());
    for (c.t().First(); !c.t().Eof(); c.t().Next()) {
        // Every row takes two lines of different size, so the size is set again at the start of
        // each turn; without it the second row onwards would stay at the 8 of the reason line.
        d.SetSize(10);
        // Both percentages are rounded to whole numbers before printing, so 24.5 appears as 25.
        d.AddLine(Radek({QString(), c.Text("Odd"), c.Text("Dil"), c.Text("Por"), c.Text("Skup"), c.Text("Etaz"),
                         F("%10.2f", c.Realne("ETAZ_PS")), c.Text("HS"), c.Text("LT"),
                         D("%8d", qRound64(c.Realne("MZDDleHS"))), D("%8d", qRound64(c.Realne("MZD")))}));
        d.SetSize(8);
        d.AddLine(QStringLiteral("Důvod nedodržení:\t") + c.TextNeorezany("Poznamka"));
        d.AddLine(QString());
    }
    return d;
}

TRtfDocument SestavaDuvTO(const QString& adresar, bool sNeumistenou)
{
    TRtfDocument d;
    d.SetDefaultFont(QStringLiteral("Arial"), 238, 10);
    // The two tables are read by the same field names; the flag picks the table and adds the note
    // under the heading, nothing else differs.
    TCteni c(adresar, sNeumistenou ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"));
    QString paragraf;
    bool prvni = true;
    for (c.t().First(); !c.t().Eof(); c.t().Next()) {
        // A new heading block starts whenever the paragraph differs from that of the previous row.
        // This relies on the table's order keeping the rows of a paragraph together: rows ordered
        // A, A, B give two blocks, but A, B, A would give three. The separate flag makes the first
        // row open a block even if its paragraph is empty, and an empty table gives no heading at
        // all.
        if (prvni || c.Text("Paragraf") != paragraf) {
            if (!prvni)
                d.AddLine(QString());
            paragraf = c.Text("Paragraf");
            d.SetTabs({200, 320});
            d.AddLine(Radek({c.Text("LHC_NAZ"), QStringLiteral("Platnost: ") + c.Text("Platnost"),
                             QStringLiteral("Lesní úřad: ") + c.Text("Okr_nazev")}));
            d.SetAlignment(TRtfAlignment::Centre);
            d.SetSize(14);
            d.SetBold();
            d.SetUnderline();
            d.AddLine(QStringLiteral("Mýtní těžby vyžadující povolení orgánu státní správy lesů "));
            d.AddLine(QStringLiteral("podle ") + paragraf + QStringLiteral(" lesního zákona"));
            if (sNeumistenou) {
                d.SetSize(10);
                d.SetRegular();
                d.AppendText(QStringLiteral("  (včetně neumístěných těžeb)"));
            }
            // Undoes the heading's look before the column names, because a block can open in the
            // middle of the report and ordinary rows follow it.
            d.SetSize(10);
            d.SetRegular();
            d.SetAlignment(TRtfAlignment::Left);
            d.SetTabs({10, 32, 54, 76, 160, 190, 260, 310, 360});
            d.AddLine(QStringLiteral("\tOdd\tDil\tPor\tSkup\tEtáž\tHS\tvěk\tdůvod\tpl.těž.mýt"));
            d.SetSize(8);
            d.AddLine(Cara(100));
            d.SetSize(10);
            d.AddLine(QString());
            prvni = false;
        }
        d.SetSize(10);
        d.AddLine(Radek({QString(), c.Text("Odd"), c.Text("Dil"), c.Text("Por"), c.Text("Skup"), c.Text("Etaz"), c.Text("HS"),
                         c.Text("VEK"), c.Text("DuvTO"), F("%10.2f", c.Realne("PlochTO"))}));
        d.SetSize(8);
        d.AddLine(QStringLiteral("Důvod:\t") + c.TextNeorezany("Poznamka"));
        d.AddLine(QString());
    }
    return d;
}

TRtfDocument SestavaZalesneni(const QString& adresar, int druh)
{
    // Indexed directly by `druh`, which must therefore be 0 to 3. A new kind needs a title here
    // and a case in the row filter below.
    static const char* const kNadpisy[] = {"Plánované zalesnění", "Zalesnění holin", "Plánované vylepšení",
                                           "Zalesnění z umístěné těžby"};
    // Only kinds 1 and 2 show the old designation. The others put an empty text in its place, so
    // the columns to the right keep their stops in all four lists.
    const bool stareOzn = druh == 1 || druh == 2;
    TRtfDocument d;
    VychoziFormat(d);
    TCteni c(adresar, QStringLiteral("TBHolina.DB"));
    d.AddLine(Zahlavi(c, "LHC_NAZ", "Platnost"));
    Nadpis(d, QString::fromUtf8(kNadpisy[druh]));
    d.SetAlignment(TRtfAlignment::Left);
    d.SetSize(10);
    d.AddLine(QString());
    std::vector<double> tabulatory = {8, 30, 48, 70, 100, 170, 250, 350, 385, 420};
    d.SetTabs(tabulatory);
    d.AddLine(Radek({QStringLiteral("\tOdd"), QStringLiteral("Dil"), QStringLiteral("Por"), QStringLiteral("Skup"),
                     stareOzn ? QStringLiteral("Staré ozn.") : QString(), QStringLiteral("Druh zalesnění"),
                     QStringLiteral("Plocha zalesnění"), QStringLiteral("Dřevina"), QStringLiteral("v %"), QStringLiteral("ha")}));
    d.SetSize(8);
    d.AddLine(Cara(100));
    d.AddLine(QString());
    // Moves the sixth stop, that of the afforestation kind, from 170 to 200 for the rows; the
    // column heading above was written with 170 and keeps it.
    tabulatory[5] = 200;
    d.SetTabs(tabulatory);
    // Selects rows by their Zp_zal code. Kinds 1, 2 and 3 take {1, 4}, {2} and {3, 5}, so no row
    // is printed in two of these lists; kind 0 takes every row, including codes outside 1 to 5.
    const auto prochazi = [druh](qint64 zp) {
        switch (druh) {
        case 1: return zp == 1 || zp == 4;
        case 2: return zp == 2;
        case 3: return zp == 3 || zp == 5;
        default: return true;
        }
    };
    double celkem = 0;
    for (c.t().First(); !c.t().Eof(); c.t().Next()) {
        if (!prochazi(c.Cele("Zp_zal")))
            continue;
        QString konec;
        // The table mixes two sorts of rows. One with PlochZal carries an area, which is printed
        // and added to the total; one without it carries a species with its percentage and area,
        // shifted one column right by the empty first part. Species areas stay out of the total:
        // an area row of 2.00 with species rows of 1.20 and 0.80 totals 2.00, not 4.00.
        if (!c.Prazdne("PlochZal")) {
            konec = F("%10.2f", c.Realne("PlochZal"));
            celkem += c.Realne("PlochZal");
        } else {
            konec = Radek({QString(), c.Text("Drev"), D("%3d", c.Cele("Procento")), F("%6.2f", c.Realne("PlochDrev"))});
        }
        d.AddLine(Radek({QString(), c.Text("Odd"), c.Text("Dil"), c.Text("Por"), c.Text("Skup"),
                         stareOzn ? c.Text("StareOzn") : QString(), c.Text("Zp_zal"), konec}));
    }
    d.SetSize(8);
    d.AddLine(Cara(100));
    // Seven tabs in all bring the total under the afforestation area, the seventh column of the
    // rows.
    d.AddLine(QStringLiteral("\t\t\t\t\tCelkem\t\t") + F("%10.2f", celkem));
    return d;
}

TRtfDocument SestavaZalDrev(const QString& adresar)
{
    TRtfDocument d;
    VychoziFormat(d);
    TCteni c(adresar, QStringLiteral("TBZalDre.DB"));
    d.AddLine(Zahlavi(c, "LHC_NAZ", "Platnost"));
    Nadpis(d, QStringLiteral("Zalesnění po dřevinách"));
    d.SetAlignment(TRtfAlignment::Left);
    d.SetSize(10);
    d.AddLine(QString());
    d.SetTabs({10, 90, 180, 270, 360, 440});
    d.AddLine(QStringLiteral("\tDřevina\tHolina [ha]\tVylepšení [ha]\tZ těžby [ha]\tCelkem [ha]\t%"));
    d.SetSize(8);
    d.AddLine(Cara(104));
    d.AddLine(QString());
    struct TDrevina {
        bool BezKodu;
        qint64 Kod;
        QString Drev;
        double Hol, Vyl, Tez, Cel, Proc;
        bool Jehl;
    };
    // The rows are gathered in memory first because they are printed by species code, not in the
    // order of the table.
    std::vector<TDrevina> radky;
    for (c.t().First(); !c.t().Eof(); c.t().Next())
        radky.push_back({c.Prazdne("Kod"), c.Cele("Kod"), c.Text("DREV"), c.Realne("PlochHol"), c.Realne("PlochVyl"),
                         c.Realne("PlochTez"), c.Realne("PlochCel"), c.Realne("ProcPloCel"),
                         c.t().FieldByName(QStringLiteral("Jehl")).AsBoolean()});
    // Ordered by the species code, a species without one first.
    std::stable_sort(radky.begin(), radky.end(), [](const TDrevina& a, const TDrevina& b) {
        // When just one of the two has no code, it goes first; otherwise the codes decide. Codes
        // 30, none, 10 come out as none, 10, 30, and rows with equal codes keep the table's order
        // because the sort is stable.
        return a.BezKodu != b.BezKodu ? a.BezKodu : a.Kod < b.Kod;
    });
    double hol = 0, vyl = 0, tez = 0, cel = 0, proc = 0, jehl = 0, list = 0;
    for (const TDrevina& r : radky) {
        d.AddLine(Radek({QString(), r.Drev, F("%10.2f", r.Hol), F("%10.2f", r.Vyl), F("%10.2f", r.Tez), F("%10.2f", r.Cel),
                         F("%5.1f", r.Proc)}));
        hol += r.Hol;
        vyl += r.Vyl;
        tez += r.Tez;
        cel += r.Cel;
        // The percentage total adds up the stored percentages and is not computed anew from the
        // areas, so rounding in the table can carry into it.
        proc += r.Proc;
        (r.Jehl ? jehl : list) += r.Cel;
    }
    d.SetSize(8);
    d.AddLine(Cara(104));
    d.AddLine(QString());
    d.AddLine(Radek({QString(), QStringLiteral("Celkem"), F("%10.2f", hol), F("%10.2f", vyl), F("%10.2f", tez),
                     F("%10.2f", cel), F("%5.1f", proc)}));
    d.AddLine(QString());
    // Share of the grand total in percent: 30 of 40 gives 75.0. With no area at all it gives 0 and
    // avoids a division by zero.
    const auto podil = [cel](double x) { return F("%5.1f", cel > 0 ? x / cel * 100 : 0); };
    // Four tabs put the label under the felling column, so the area falls under the total column
    // and the share under the percentages. The broadleaved line below is laid out alike.
    d.AddLine(QStringLiteral("\t\t\t\tJehličnaté\t") + F("%10.2f", jehl) + kTab + podil(jehl));
    d.AddLine(QString());
    d.AddLine(QStringLiteral("\t\t\t\tListnaté\t") + F("%10.2f", list) + kTab + podil(list));
    return d;
}

TRtfDocument SestavaGenKl(const QString& adresar)
{
    TRtfDocument d;
    TCteni c(adresar, QStringLiteral("TBGenKl.DB"));
    VychoziFormat(d);
    d.AddLine(Zahlavi(c, "LHC_NAZ", "Platnost"));
    Nadpis(d, QStringLiteral("Fenotypově hodnotné porosty"));
    d.SetAlignment(TRtfAlignment::Left);
    d.SetSize(10);
    d.AddLine(QString());
    // Eighteen stops for eighteen columns. Adding or removing a column means changing this list,
    // the heading text and the row in the same place.
    d.SetTabs({5, 29, 75, 103, 121, 139, 157, 205, 277, 305, 343, 369, 401, 435, 453, 483, 513, 549});
    d.SetSize(8);
    d.AddLine(QStringLiteral("\tL.úřad\tMajetek\tlesObl\tOdd\tDil\tPor\tSkup\tSt.označení\tDřev\tFenot.tř\tVěk\tPl.Skup\t"
                             "Pl.dřev.\tLVS\tLT\tHS\tZásoba\tOT"));
    d.AddLine(Cara(127));
    d.AddLine(QString());
    // The group's designation loses its inner spaces as well, not just the outer ones that Text()
    // trims.
    for (c.t().First(); !c.t().Eof(); c.t().Next())
        d.AddLine(Radek({QString(), c.Text("Okres"), c.Text("Majetek"), c.Text("LesObl"), c.Text("Odd"), c.Text("Dil"),
                         c.Text("Por"), c.Text("Skup").remove(QLatin1Char(' ')), c.Text("StareOzn"), c.Text("Drev"),
                         c.Text("GenKl"), c.Text("Vek"), F("%6.2f", c.Realne("Plocha")), F("%6.2f", c.Realne("PlDrev")),
                         c.Text("LVS"), c.Text("LT"), c.Text("HospSoub"), D("%6d", c.Cele("ZasobaDrev")),
                         D("%4d", c.Cele("ObnTez"))}));
    return d;
}

TRtfDocument SestavaVychova(const QString& adresar, const QString& nazevLHC, const QString& platnostLHC)
{
    TRtfDocument d;
    VychoziFormat(d);
    TCteni c(adresar, QStringLiteral("TABVYCHO.DB"));
    // The heading comes from the arguments and not from the table, so it is complete even when the
    // table has no rows.
    d.AddLine(Radek({nazevLHC, QString(), QStringLiteral("Platnost: ") + platnostLHC}));
    Nadpis(d, QStringLiteral("Minimální plošný rozsah výchovy do 40 let"));
    d.SetAlignment(TRtfAlignment::Left);
    d.SetSize(10);
    d.AddLine(QString());
    d.SetTabs({10, 50, 80, 110, 160, 210, 260, 310, 360, 410});
    d.SetSize(8);
    d.AddLine(QStringLiteral("\tOddělení\tDílec\tPorost\tPorostní\tEtáž\tPlocha\tPlocha\tPlocha\tNaléhavost\tPočet"));
    d.AddLine(QStringLiteral("\t\t\t\tskupina\t\tpor.skup.\tprobírky\tprořezávky\t\tzásahů"));
    d.AddLine(Cara(100));
    d.AddLine(QString());
    // An area below 0.005 prints as an empty column.
    const auto plocha = [](double x) { return x < 0.005 ? QString() : F("%6.2f", x); };
    double sPloPor = 0, sProbir = 0, sProrez = 0, cPloPor = 0, cProbir = 0, cProrez = 0;
    c.t().First();
    // Rows are grouped by POddel while the printed column shows Oddel; the table must hold the
    // rows of one group next to each other.
    QString skupina = c.t().Eof() ? QString() : c.Text("POddel");
    while (!c.t().Eof()) {
        const double ploPor = c.Realne("PloPor"), probir = c.Realne("Probir"), prorez = c.Realne("Prorez");
        d.AddLine(Radek({QString(), c.Text("Oddel"), c.Text("Dilec"), c.Text("Porost"), c.Text("PorSk"), c.Text("Etaz"),
                         plocha(ploPor), plocha(probir), plocha(prorez), c.Text("Naleh"), c.Text("PocZas")}));
        // The unrounded values go into both sets of sums, so an area too small to be printed in
        // its row still counts.
        sPloPor += ploPor;
        sProbir += probir;
        sProrez += prorez;
        cPloPor += ploPor;
        cProbir += probir;
        cProrez += prorez;
        c.t().Next();
        const bool konec = c.t().Eof();
        // The subtotal is written after the cursor has moved on, when the next row belongs to
        // another group or there is none. With rows A 1.50, A 2.00, B 3.00 it prints 3.50 for A
        // and 3.00 for B, and the final total is 6.50. The end is tested first, so that no field
        // is read past the last row.
        if (konec || c.Text("POddel") != skupina) {
            d.SetSize(8);
            d.AddLine(QString(196, QLatin1Char('.')));
            d.SetSize(10);
            d.AddLine(Radek({QStringLiteral("\tCelkem za oddělení:"), skupina, QString(), F("%6.2f", sPloPor),
                             F("%6.2f", sProbir), F("%6.2f", sProrez)}));
            d.SetSize(8);
            d.AddLine(Cara(84));
            if (!konec) {
                d.AddLine(QString());
                skupina = c.Text("POddel");
            }
            // Only the group's sums restart; the overall ones run on to the last line.
            sPloPor = sProbir = sProrez = 0;
        }
    }
    d.SetSize(8);
    d.AddLine(Cara(98));
    d.AddLine(QStringLiteral("\tCelkem :\t\t\t\t\t") +
              Radek({F("%6.2f", cPloPor), F("%6.2f", cProbir), F("%6.2f", cProrez)}));
    return d;
}

QStringList UlozSestavyRTF(const QString& adresar, const QString& nazevLHC, const QString& platnostLHC)
{
    // Pairs a file name with a deferred build. The lambdas hold references to this function's
    // arguments, so they must not outlive the call.
    struct TSestava {
        const char* Soubor;
        std::function<TRtfDocument()> Sestav;
    };
    const TSestava sestavy[] = {
        {"SMelDr.rtf", [&] { return SestavaMelDr(adresar); }},
        {"SDuvTO.rtf", [&] { return SestavaDuvTO(adresar, false); }},
        {"SDuvTO_N.rtf", [&] { return SestavaDuvTO(adresar, true); }},
        {"SZales.rtf", [&] { return SestavaZalesneni(adresar, 0); }},
        {"SHolina.rtf", [&] { return SestavaZalesneni(adresar, 1); }},
        {"SVyleps.rtf", [&] { return SestavaZalesneni(adresar, 2); }},
        {"SZTezby.rtf", [&] { return SestavaZalesneni(adresar, 3); }},
        {"SZalDr.rtf", [&] { return SestavaZalDrev(adresar); }},
        {"SGenKl.rtf", [&] { return SestavaGenKl(adresar); }},
        {"SVychova.rtf", [&] { return SestavaVychova(adresar, nazevLHC, platnostLHC); }}};
    QStringList zapsane;
    for (const TSestava& s : sestavy) {
        const QString soubor = QLatin1String(s.Soubor);
        // Building and saving are both inside the try, so an unreadable table is reported with the
        // report's name just like an unwritable file. Files saved before the failure stay on disk,
        // but the list of their names is lost with the exception.
        try {
            s.Sestav().SaveToFile(QDir(adresar).filePath(soubor));
        } catch (const std::exception& e) {
            throw EVypocet(QStringLiteral("Sestavu %1 nelze zapsat do %2: %3")
                               .arg(soubor, QDir::toNativeSeparators(adresar), QString::fromUtf8(e.what())));
        }
        zapsane << soubor;
    }
    return zapsane;
}

} // namespace sorvek
