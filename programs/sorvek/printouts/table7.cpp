// Table 7, the felling indicators, on one landscape page (texts only).
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;

// Fills seven slots from the work table, derives one average stock from them and draws a page of
// fixed texts and figures. KresliTabulku7 has CtiSlotyEtatu refill the caller's slots, passes them
// to PrumernaZasobaMytnich and uses the result S in the table body, the limits and the closing
// lines. A slot's index is its record's position, so the record order decides which printed row a
// value reaches. Slots 0 to 5 are printed rows; slot 2 also feeds the limits and averages, while
// slot 6 is only the fallback for S.
void CtiSlotyEtatu(TSestavy& s, TSlotyEtatu& sloty)
{
    sloty = {};
    platform::db::TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKAE.DB"));
    int i = 0;
    const auto pole = [&](const char* jmeno) { return t.FieldByName(QLatin1String(jmeno)).AsFloat(); };
    for (; !t.Eof(); t.Next()) {
        TSlotEtatu& z = sloty[i];
        z.PLocha = pole("PLocha");
        z.PrumObm = pole("PrumObm");
        z.PrumObnD = pole("PrumObnD");
        z.PloMytV = pole("PloMytV");
        z.ZasMytV = pole("ZasMytV");
        z.TVzProcVEt = pole("TVzProcVEt");
        z.TVUmis = pole("TVUmis");
        z.TOzProc = pole("TOzProc");
        z.TOUmis = pole("TOUmis");
        z.NPasHaV = pole("NPasHaV");
        // The index stays at 6 once reached: with nine records, the seventh, eighth and ninth are
        // written to slot 6 in turn and the ninth remains.
        if (i < 6)
            ++i;
    }
}

double PrumernaZasobaMytnich(const TSlotyEtatu& sloty)
{
    double S = 0;
    if (sloty[2].PloMytV > 0)
        S = sloty[2].ZasMytV / sloty[2].PloMytV;
    if (S == 0 && sloty[6].PloMytV > 0)
        S = sloty[6].ZasMytV / sloty[6].PloMytV;
    return S;
}

void KresliTabulku7(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, TSlotyEtatu& sloty)
{
    // Only the Czech label in row 29 depends on this; another or absent value drops the
    // subcategory from it and changes no figure.
    const bool induktivni = platform::IniFile(s.SorvekIni()).ReadString(QStringLiteral("Vypoctene LHC"),
                                                                      QStringLiteral("Etat_32e")) ==
                            QLatin1String("induktivni");
    CtiSlotyEtatu(s, sloty);
    const double S = PrumernaZasobaMytnich(sloty);

    TKreslic k(platno, m);
    platno.Font().SetSize(10);
    platno.Font().SetCharset(platform::print::EASTEUROPE_CHARSET);
    platno.Font().SetStyle({});
    platno.Font().SetOrientation(0);
    platno.Brush().Style = platform::print::TBrushStyle::bsClear;
    m.NastavJednotky(platno);
    k.Pismo(10);
    k.Text(90, 0, s.Platnost());
    k.Pismo(12, TFontStyle::fsBold);
    k.Text(0, 0, s.T("Tabulka: 7", "Tabelle: 7"));
    k.Text(0, 2, s.T("Údaje potřebné pro stanovení etátu celkové těžby",
                     "Brauchbare Angaben für die Hiebsatzbestimmung der gesamten Nutzung"));
    k.Text(20, 0, s.VypLHC_NAZ);

    k.Pismo(10, TFontStyle::fsBold | TFontStyle::fsItalic);
    struct TPopis {
        double radek;
        const char *cz, *de;
    };
    // Rows 13, 15 and 29 continue the label above them. Rows 12, 14, 16, 26, 28 and 30 must agree
    // with `radky` below, and 18 and 20 with the limits.
    const TPopis popisy[] = {
        {12, "Les hospodářský", "Wirtschaftswald"},
        {13, " mimo §8 odst.12", " ausser §8 abs.12"},
        {14, "Les zvl. určení", "Wald mit der Wohlfahrtwir-"},
        {15, " mimo §8 odst.12", " kungen ausser §8 abs.12"},
        {16, "Celkem", "Gesamt"},
        {18, "Dolní mez", "Niedergrenze"},
        {20, "Horní mez", "Ordergrenze"},
        {26, "Les Ochranný", "Schutzwald"},
        {28, "NPR, PR a 1.zóny", "Wald mit der Wohlfahrktwir-"},
        {29, induktivni ? " NP a CHKO (§8 odst.12), subkateg. 32e" : " NP a CHKO (§8 odst.12)", " kungen - nur §8 odst.12"},
        {30, "Celkem", "Gesamt"},
    };
    for (const TPopis& p : popisy)
        k.Text(0, p.radek, s.T(p.cz, p.de));
    struct THlavicka {
        const char *cz, *de;
        bool vpravo;
        double x, y;
    };
    // With `vpravo` set, x is the right edge of the text, otherwise its left edge.
    const THlavicka hlavicky[] = {
        {"Plocha", "Fläche", true, 29, 8},          {"Těžba předm.", "Vornutzung", true, 45, 8},
        {"umíst.", "angeführte", true, 39, 9},      {"dle %", "nach %", true, 49, 9},
        {"Těžba mýtní", "Endnutzung", false, 57, 8}, {"umíst.", "angeführte", true, 59, 9},
        {"dle %", "nach %", true, 69, 9},           {"Těžba dle", "Nutzung", true, 82, 8},
        {"norm.pas.", "nach normal.", true, 82, 9}, {"", "Schlagfläche", true, 82, 10},
        {"plocha", "Fläche", true, 92, 9},          {"zásoba", "Vorrat", true, 102, 9},
        {"Mýtní porosty", "Bestände im Abtriebsalter", true, 103, 8},
    };
    for (const THlavicka& h : hlavicky)
        h.vpravo ? k.TextVpravo(h.x, h.y, s.T(h.cz, h.de)) : k.Text(h.x, h.y, s.T(h.cz, h.de));

    k.Pismo(10, TFontStyle::fsBold);
    // Element i is the grid row of slot i.
    const double radky[6] = {12, 14, 16, 26, 28, 30};
    for (int i = 0; i <= 5; ++i) {
        const TSlotEtatu& z = sloty[i];
        const double y = radky[i];
        k.Cislo(29, y, z.PLocha, 9, 2);
        k.Cislo(39, y, z.TVUmis, 9, 0);
        k.Cislo(49, y, z.TVzProcVEt, 9, 0);
        k.Cislo(59, y, z.TOUmis, 9, 0);
        // The last three rows, from row 26 down, get only the first four columns.
        if (i <= 2) {
            k.Cislo(69, y, z.TOzProc, 9, 0);
            // Normal felling area times the common average stock: 0.2 x 265 = 53.
            k.Cislo(82, y, z.NPasHaV * S, 9, 0);
            k.Cislo(92, y, z.PloMytV, 9, 2);
            k.Cislo(102, y, z.ZasMytV, 9, 0);
        }
    }
    const TSlotEtatu& c = sloty[2];
    const struct {
        // Each entry pairs a column and its total with the factors for rows 18 and 20. Column 59
        // gets no limits.
        double x, hodnota, dolni, horni;
    } meze[] = {{39, c.TVUmis, 1.0, 1.2}, {49, c.TVzProcVEt, 1.0, 1.2}, {69, c.TOzProc, 0.9, 1.1}, {82, c.NPasHaV * S, 0.8, 1.2}};
    // The factors apply to the unrounded total: 79.5 x 1.2 = 95.4 prints 95, while the printed 80
    // would give 96.
    for (const auto& z : meze) {
        k.Cislo(z.x, 18, z.dolni * z.hodnota, 9, 0);
        k.Cislo(z.x, 20, z.horni * z.hodnota, 9, 0);
    }
    k.Cislo(83, 32, c.PrumObm, 9, 2);
    k.Cislo(83, 33, c.PrumObnD, 9, 2);
    k.Cislo(83, 35, S, 9, 0);
    k.Cislo(83, 36, c.NPasHaV, 9, 2);
    k.Pismo(10, TFontStyle::fsBold | TFontStyle::fsItalic);
    k.Text(35, 32, s.T("Průměrné obmýtí", "Durchschnittl. Umtriebsalter"));
    k.Text(35, 33, s.T("Průměrná obnovní doba", "Durchschnittl. Verjüngzeit"));
    k.Text(35, 35, s.T("Průměrná zásoba mýtních porostů", "Durchschnittl. Vorrat der umtriebsreifen Beständen"));
    k.Text(35, 36, s.T("Plocha z normální paseky", "Entstandene Fläche von der normal. Schlagfläche"));
}

} // namespace sorvek
