/*
 * Writes the ticked outputs as .docx documents by filling numbered cells of templates.
 * ZapisDoWordu runs through the outputs in order: 0 to 7 go to the functions here, which read the
 * work tables from disk and fill a TDokument, and the later ones to the list writer through
 * ZapisSeznam. The row and column numbers belong to the templates, so a template and its function
 * have to change together. TabulkaVystupu links an output's number with its description, template
 * and file name. On request SpojDokumenty finally reads the saved documents back and joins them. A
 * recorder set by NahravejWord receives the steps taken by TDokument.
 */
#include "programs/sorvek/documents/word.h"

#include "programs/sorvek/lists/word.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/grid.h"
#include "programs/sorvek/printouts/tables.h"

#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/office/docx.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <stdexcept>

namespace sorvek {

using platform::db::TTable;
using platform::office::TDocxDocument;

namespace {

const QString kNastaveni = QStringLiteral("Word nastaveni");
const QString kSeznam = QStringLiteral("Word seznam");

// A failed output, named.
class EWord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number as text without the padding that fills it up to the width `sirka`; `desetin` is the
// number of decimals.
QString F(double x, int sirka, int desetin) { return TKreslic::Format(x, sirka, desetin).trimmed(); }
double Cislo(const TTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsFloat(); }
QString Text(const TTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsString(); }

// The area and the three stocks of a record of tables 4 and 5 into four
// cells of a row from column `c`.
template <typename TDok>
void Zasoby(TDok& d, const TTable& t, int radek, int c)
{
    // The target is table 3 of the template in both documents that use this.
    d.Bunka(3, radek, c, F(Cislo(t, "Por_Plo"), 10, 2));
    d.Bunka(3, radek, c + 1, F(Cislo(t, "Zas_Jehl"), 10, 0));
    d.Bunka(3, radek, c + 2, F(Cislo(t, "Zas_List"), 10, 0));
    d.Bunka(3, radek, c + 3, F(Cislo(t, "Zas_Cel"), 10, 0));
}

// The recorder in use, or null when nothing is recorded. It is a single unguarded pointer for the
// whole process, not owned here.
TZaznamWordu* nahravani = nullptr;

// The meaning of the three numbers depends on the step: table, row and column for a cell, but the
// number of rows in place of the column for an insertion, and a flag or slot in `t` for appending
// and saving.
void Nahraj(TZaznamWordu::TDruh druh, const QString& text = {}, int t = 0, int r = 0, int c = 0)
{
    if (nahravani)
        nahravani->Kroky.push_back({druh, text, t, r, c});
}

// One output: its template loaded, the cells filled, saved once under the
// output's name when complete.
class TDokument {
public:
    TDokument(const TSestavy& s, int vystup) : s_(s), v_(TabulkaVystupu()[size_t(vystup)])
    {
        const QString jmeno = QLatin1String(v_.Sablona);
        // The program's directory has precedence over the executable's, so a template placed there
        // replaces the one beside the executable.
        QString soubor = platform::ResolveInDir(s.AdresarProgramu, jmeno);
        if (!QFileInfo(soubor).isFile())
            soubor = platform::ResolveInDir(QCoreApplication::applicationDirPath(), jmeno);
        // Checked before loading, so the user gets the template's name in the message instead of
        // the loader's own error.
        if (!QFileInfo(soubor).isFile())
            throw EWord(QStringLiteral("Chybí šablona %1.").arg(jmeno).toStdString());
        // Recorded before the load, so the step is in the record even when loading throws.
        Nahraj(TZaznamWordu::TDruh::Sablona, soubor);
        d_ = TDocxDocument::Load(soubor);
    }
    void Bunka(int t, int r, int c, const QString& text)
    {
        Nahraj(TZaznamWordu::TDruh::Bunka, text, t, r, c);
        d_.SetCellText(t, r, c, text);
    }
    void VlozRadky(int t, int r, int pocet)
    {
        // An insertion moves the rows below it, so cells addressed afterwards must use the new
        // numbering.
        Nahraj(TZaznamWordu::TDruh::Radky, {}, t, r, pocet);
        d_.InsertRows(t, r, pocet);
    }
    void Hlavicka(int t, int r, int cNazev, int cObdobi)
    {
        Bunka(t, r, cNazev, s_.VypLHC_NAZ);
        Bunka(t, r, cObdobi, s_.Platnost());
    }
    // This document's body at the end of `cil`, after a page break unless first.
    void PripojDo(TDocxDocument& cil, bool prvni)
    {
        // The step's first number is 1 for the first page and 0 for the later ones.
        Nahraj(TZaznamWordu::TDruh::Pripoj, {}, prvni ? 1 : 0);
        cil.AppendContent(d_, prvni, platform::office::TDocxBreak::Page);
    }
    void Uloz() { UlozDokument(d_, QDir(s_.AdresarTabulek).filePath(QLatin1String(v_.Dokument)), 1); }
    // `slot` 1 the filled template, 2 the document collecting the pages.
    static void UlozDokument(TDocxDocument& d, const QString& soubor, int slot)
    {
        Nahraj(TZaznamWordu::TDruh::Uloz, soubor, slot);
        d.Save(soubor);
    }

private:
    // Held by reference: the report state must outlive the document. The output's entry is static
    // and lasts as long as the program.
    const TSestavy& s_;
    const TVystupWordu& v_;
    TDocxDocument d_;
};

void ZapisTabulku0(TSestavy& s)
{
    TDokument d(s, 0);
    d.Bunka(1, 1, 2, s.VypLHC_NAZ);
    // The same output serves a forest management plan and an outline; the flag decides the title.
    d.Bunka(2, 1, 1, s.JeOsnova ? QStringLiteral("LESNÍ HOSPODÁŘSKÁ OSNOVA") : QStringLiteral("LESNÍ HOSPODÁŘSKÝ PLÁN"));
    d.Bunka(3, 1, 2, s.Platnost());
    d.Bunka(3, 2, 2, s.VypLES_URAD + s.VypLES_URAD1 + s.VypLES_URAD2);
    d.Bunka(3, 3, 2, s.VypLES_OBL + s.VypLES_OBL1);
    TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA1.DB"));
    // Walks from the record at which the table was opened to the total "Cel". The figures below
    // are read from the record the loop stops on.
    while (!t.Eof() && Text(t, "Kateg").trimmed() != QLatin1String("Cel"))
        t.Next();
    // Without the total row there is nothing to fill in. The exception leaves before Uloz, so no
    // half-filled title page is written.
    if (t.Eof())
        throw EWord("V tabulce TABULKA1.DB chybí řádek Cel.");
    const char* vlastnici[] = {"Stat", "Obec", "Prav_os", "Fyz_os"};
    // The four kinds of ownership go to rows 2 to 5. Format is called directly here, so any
    // padding of the number stays, unlike with F.
    for (int i = 0; i < 4; ++i)
        d.Bunka(4, i + 2, 3, TKreslic::Format(Cislo(t, vlastnici[i]), 10, 2));
    // The unit may not be loaded or may have no plan record; the three maxima are then written as
    // 0.
    const forest::TLHC* lhc = s.Celek ? s.Celek->LHC() : nullptr;
    const double etat[3] = {lhc ? double(lhc->ETAT) : 0, lhc ? double(lhc->ETAT_TO) : 0, lhc ? double(lhc->ETAT_TV) : 0};
    d.Bunka(5, 5, 1, F(Cislo(t, "LesniP"), 10, 2));
    d.Bunka(5, 5, 2, F(Cislo(t, "Plocha"), 10, 2));
    d.Bunka(5, 5, 3, F(Cislo(t, "Zasoba"), 10, 0));
    for (int i = 0; i < 3; ++i)
        d.Bunka(5, 5, 4 + i, F(etat[i], 10, 0));
    d.Bunka(5, 5, 7, F(Cislo(t, "Plo_Sku_Pro_40N") + Cislo(t, "Plo_Sku_Pror_N"), 10, 2));
    d.Bunka(5, 5, 8, F(Cislo(t, "Plo_Pror"), 10, 2));
    d.Bunka(5, 5, 9, F(Cislo(t, "Zal_hol") + Cislo(t, "Zal_tez"), 10, 2));
    d.Uloz();
}

void ZapisTabulku1(TSestavy& s)
{
    TDokument d(s, 1);
    d.Bunka(1, 1, 2, s.VypLHC_NAZ);
    d.Bunka(2, 1, 2, s.Platnost());
    const char* pole[10] = {"Plocha", "Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
                            "Plo_Prob", "Plo_Pro_40_N", "Plo_Pror", "Zal_hol", "Zal_tez"};
    TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA1.DB"));
    // Sums for the columns h = 1 to 10; index 0 is not used.
    double soucty[11] = {};
    int r = 0;
    // `k` counts records and `r` rows of the template, which run apart because a subtotal takes a
    // row of its own. Records k = 1 to 4 are on rows 6 to 9 with the subtotal on 10, k = 5 to 15
    // on rows 11 to 21 with the subtotal on 22, and k = 16 on row 23.
    for (int k = 1; k <= 16; ++k) {
        // The first and the last row have their figures one cell further left than the rest:
        // column 1 goes to cell 3 there and to cell 4 elsewhere.
        const int o = k == 1 || k == 16 ? 2 : 3;
        // Moving on before reading means that the table's first record is passed over and k = 1
        // reads the second.
        if (!t.Eof())
            t.Next();
        ++r;
        // Past the last record the row stays as in the template.
        for (int h = 1; h <= 10 && !t.Eof(); ++h) {
            const double v = Cislo(t, pole[h - 1]);
            // Stock and the three fellings, columns 2 to 5, are whole numbers; the areas have two
            // decimals.
            const int desetin = h >= 2 && h <= 5 ? 0 : 2;
            soucty[h] += v;
            // A zero leaves the template's cell as it is; the sum above has already taken the
            // value.
            if (v > 0)
                d.Bunka(3, r + 5, o + h, F(v, 9, desetin));
        }
        if (k == 4 || k == 15)
            for (int h = 1; h <= 10; ++h)
                if (soucty[h] > 0)
                    d.Bunka(3, r + 6, o + h, F(soucty[h], 9, h >= 2 && h <= 5 ? 0 : 2));
        // Cleared after the subtotal is written, so that the first one covers k = 2 to 4 and the
        // second k = 5 to 15. Clearing after k = 1 keeps that category out of the first.
        if (k == 1 || k == 4)
            std::fill(std::begin(soucty), std::end(soucty), 0.0);
        if (k == 4 || k == 15)
            ++r;
    }
    const forest::TLHC* lhc = s.Celek ? s.Celek->LHC() : nullptr;
    d.Bunka(3, 24, 2, F(lhc ? lhc->ETAT : 0, 9, 0));
    d.Bunka(3, 24, 3, F(lhc ? lhc->ETAT_TO : 0, 9, 0));
    d.Bunka(3, 24, 4, F(lhc ? lhc->ETAT_TV : 0, 9, 0));
    d.Uloz();
}

// The whole number in `text`, or `jinak` when it is empty or not a number: "7 " gives 7, "Cel"
// gives the fallback.
int CeleNebo(const QString& text, int jinak)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

// Makes two passes over the table: the first finds the categories that have an area, the second
// fills a fresh copy of the template for each of them. The copies are collected in one document,
// which alone is saved.
void ZapisTabulku2(TSestavy& s)
{
    // The categories with stand area, in the order of their codes.
    std::map<QString, double> plochy;
    {
        TTable t;
        OtevriPracovni(s, t, QStringLiteral("TABULKA2.DB"));
        // The "Cel" rows are left out, since they would count the area a second time.
        for (; !t.Eof(); t.Next())
            if (Text(t, "Vek_st").trimmed() != QLatin1String("Cel"))
                plochy[Text(t, "Kateg")] += Cislo(t, "Plo_Por_Jehl") + Cislo(t, "Plo_Por_List");
    }
    const char* stranky[] = {"", "Les hospodářský", "Les ochranný", "Les zvláštního určení", "Celkem"};
    TDocxDocument vysledek;
    bool prvni = true;
    for (const auto& [kat, plocha] : plochy) {
        if (plocha <= 0)
            continue;
        TDokument d(s, 2);
        // A category code that is not a number, such as a total's, becomes 4, and so does a number
        // outside 1 to 4 on the next line; the empty text at index 0 is therefore not reached.
        const int p = CeleNebo(kat, 4);
        d.Bunka(2, 2, 2, QString::fromUtf8(stranky[p >= 1 && p <= 4 ? p : 4]));
        d.Bunka(1, 1, 2, s.VypLHC_NAZ);
        d.Bunka(1, 1, 3, s.Platnost());
        TTable t;
        OtevriPracovni(s, t, QStringLiteral("TABULKA2.DB"));
        for (; !t.Eof(); t.Next()) {
            // Compared untrimmed, because the map's keys were taken from the field untrimmed as
            // well.
            if (Text(t, "Kateg") != kat)
                continue;
            // Bare land has one figure of its own, on the row below the three blocks, and would
            // otherwise be taken for the total by the conversion that follows.
            if (Text(t, "Vek_st").trimmed() == QLatin1String("Hol")) {
                d.Bunka(3, 34, 4, F(Cislo(t, "Plo_Por_Jehl"), 9, 2));
                continue;
            }
            // "Cel" is not a number and becomes 18, the place after the 17 age degrees.
            const int st = CeleNebo(Text(t, "Vek_st"), 18);
            if (st < 1)
                continue;
            // The degrees stand in three blocks of six, eleven rows apart. Degree 7 gives column 1
            // + 4 = 5 and offset 11; the total, 18, gives column 10 and offset 22. The remainder 0
            // stands for the sixth place, which is why it is replaced by 6.
            const int c = (st % 6 == 0 ? 6 : st % 6) + 4, b = 11 * ((st - 1) / 6);
            // The rows of one degree within its block. The last two are addressed one cell further
            // left than the others.
            const struct {
                int radek, sloupec;
                const char* pole;
                int desetin;
            } bunky[] = {{2, c, "Zas_Jehl", 0},     {3, c, "TO_Jehl", 0},      {4, c, "TV_Jehl", 0},
                         {5, c, "Plo_Por_Jehl", 2}, {6, c, "Zas_List", 0},     {7, c, "TO_List", 0},
                         {8, c, "TV_List", 0},      {9, c, "Plo_Por_List", 2}, {10, c - 1, "Plo_Tez", 2},
                         {11, c - 1, "Zakm", 2}};
            for (const auto& x : bunky)
                d.Bunka(3, b + x.radek, x.sloupec, F(Cislo(t, x.pole), 9, x.desetin));
        }
        // The first page is appended without a break, so the document does not begin with an empty
        // page; the flag falls only when a page was really appended.
        d.PripojDo(vysledek, prvni);
        prvni = false;
    }
    // Runs even when no category had an area; the document saved is then the empty one.
    TDokument::UlozDokument(vysledek, QDir(s.AdresarTabulek).filePath(QLatin1String(TabulkaVystupu()[2].Dokument)), 2);
}

// Spreads one record over three tables of the template: degrees 1 to 9 in table 3, 10 to 17 and
// the total in table 6, stock and site class in table 9. `u` is the current row in tables 3 and 6,
// while table 9 is filled one row lower.
void ZapisTabulku3(TSestavy& s)
{
    TDokument d(s, 3);
    for (const int t : {1, 4, 7})
        d.Hlavicka(t, 1, 2, 3);
    TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA3.DB"));
    // The bare land is read from the first record, before the loop moves on; an empty table has
    // none.
    if (!t.Eof())
        d.Bunka(9, 5, 3, F(Cislo(t, "Holina"), 9, 2));
    int u = 3;
    for (; !t.Eof(); t.Next()) {
        // A record without area takes no row, and `u` stays for the next one.
        const double celk = Cislo(t, "Celk");
        if (celk <= 0)
            continue;
        // The total and the normal-area rows by their codes, whatever the
        // language of their names: they take the template's own rows.
        const int cdr = int(t.FieldByName(QStringLiteral("CDr")).AsInteger());
        const bool normalni = cdr == 99, celkem = cdr == 25 || cdr == 100;
        const QString nazev = Text(t, "Drevina");
        // A species needs new rows, made in all three tables before its cells are written. Without
        // them its figures would land in the rows meant for the normal area and the total.
        if (!normalni && !celkem) {
            d.VlozRadky(3, u, 1);
            d.VlozRadky(6, u, 1);
            d.VlozRadky(9, u + 1, 1);
        }
        d.Bunka(3, u, 1, nazev);
        d.Bunka(6, u, 1, nazev);
        // The normal area has no line in table 9, so its name, code and figures are left out
        // there.
        if (!normalni)
            d.Bunka(9, u + 1, 1, nazev);
        for (const int tab : {3, 6})
            d.Bunka(tab, u, 2, QString::number(cdr));
        if (!normalni)
            d.Bunka(9, u + 1, 2, QString::number(cdr));
        for (int j = 1; j <= 18; ++j) {
            // The field name is built with two digits, VS01 to VS17. The temporary holding its
            // characters lives until the end of this statement, long enough for the call.
            const double x = j == 18 ? celk : Cislo(t, QStringLiteral("VS%1").arg(j, 2, 10, QLatin1Char('0')).toLatin1().constData());
            // Both tables use columns 3 to 11: j = 9 goes to column 11 of table 3, j = 10 to
            // column 3 of table 6 and j = 18, the total, to its column 11.
            if (x > 0)
                j <= 9 ? d.Bunka(3, u, j + 2, F(x, 9, 2)) : d.Bunka(6, u, j - 7, F(x, 9, 2));
        }
        if (!normalni) {
            if (Cislo(t, "Bonita") > 0)
                d.Bunka(9, u + 1, 3, F(Cislo(t, "Bonita"), 6, 2));
            // The share of the stock is written only together with the stock; a species without
            // stock leaves both cells as they are in the template.
            if (Cislo(t, "Zasoba") > 0) {
                d.Bunka(9, u + 1, 4, F(Cislo(t, "Zasoba"), 10, 0));
                d.Bunka(9, u + 1, 5, F(Cislo(t, "ZasProc"), 7, 2));
            }
            d.Bunka(9, u + 1, 6, F(celk, 10, 2));
            d.Bunka(9, u + 1, 7, F(Cislo(t, "PloProc"), 7, 2));
        }
        ++u;
    }
    d.Uloz();
}

void ZapisTabulku4(TSestavy& s)
{
    TDokument d(s, 4);
    d.Hlavicka(1, 1, 2, 3);
    TTable t;
    // With five records two rows are inserted before any cell is filled; with three or fewer the
    // template keeps its size.
    OtevriPracovni(s, t, QStringLiteral("TABULKA4.DB"));
    // The template's three rows from row 5 take the records.
    if (const int n = t.RecordCount(); n > 3)
        d.VlozRadky(3, 5, n - 3);
    // A single space cannot equal a trimmed text, so the first category met counts as new.
    QString posledni = QStringLiteral(" "), kategorie;
    for (int i = 1; !t.Eof(); t.Next(), ++i) {
        const int radek = i + 4;
        d.Bunka(3, radek, 1, Text(t, "Kategorie"));
        const QString kt = Text(t, "Kategorie").trimmed();
        // The category's name is written where the code changes, so the records must come grouped
        // by category; a return to an earlier code would name it again.
        if (kt != posledni && !kt.isEmpty()) {
            posledni = kt;
            if (kt == QLatin1String("1"))
                kategorie = QStringLiteral("Les hospodářský");
            else if (kt == QLatin1String("2"))
                kategorie = QStringLiteral("Les ochranný");
            else if (kt == QLatin1String("3"))
                kategorie = QStringLiteral("Les zvl. určení");
            d.Bunka(3, radek, 2, kategorie);
        }
        // On a category's total the rotation cell keeps what the template has there.
        if (Text(t, "Obmyti").trimmed() != QLatin1String("Cel"))
            d.Bunka(3, radek, 3, Text(t, "Obmyti"));
        Zasoby(d, t, radek, 4);
    }
    d.Uloz();
}

void ZapisTabulku5(TSestavy& s)
{
    TDokument d(s, 5);
    d.Hlavicka(1, 1, 2, 3);
    TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA5.DB"));
    // `f` gives the template row as f + 4 and advances only with a record written. The twelve
    // records used among the first 16 take f = 2 to 13, rows 6 to 17; then it jumps to 20, and
    // records 17 to 20 fall on rows 24 to 27.
    int f = 2;
    for (int p = 1; !t.Eof(); t.Next(), ++p) {
        // Every fourth record of the first 16 has no row in this document. Skipping it leaves `f`
        // unchanged, so the rows stay without gaps.
        if (p == 4 || p == 8 || p == 12 || p == 16)
            continue;
        // The first cell differs because rows of the template differ in their number of cells: 4
        // for rows 6 to 14, 3 for the following ones and 2 for record 20.
        const int g = p == 20 ? 2 : f < 11 ? 4 : 3;
        Zasoby(d, t, f + 4, g);
        f = f == 13 ? 20 : f + 1;
    }
    d.Uloz();
}

void ZapisTabulku6(TSestavy& s)
{
    TDokument d(s, 6);
    d.Bunka(1, 3, 1, s.VypLHC_NAZ);
    d.Bunka(1, 3, 3, s.Platnost());
    TTable t;
    OtevriPracovni(s, t, QStringLiteral("TABULKA6.DB"));
    const char* pole[6] = {"Porostni_v", "Bezlesi_v", "Jine_poz_v", "Porostni", "Bezlesi", "Jine_poz"};
    double soucty[6] = {};
    // The template has two rows for records, from row 8. With n = 5 three are inserted, the
    // records take rows 8 to 12 and the sums row 13.
    const int n = t.RecordCount();
    if (n > 2)
        d.VlozRadky(1, 8, n - 2);
    for (int i = 1; !t.Eof(); t.Next(), ++i) {
        d.Bunka(1, i + 7, 1, Text(t, "Nazev"));
        d.Bunka(1, i + 7, 2, Text(t, "Kod"));
        for (int c = 0; c < 6; ++c) {
            // Added up unrounded, so the total may differ in the last digit from the sum of the
            // rounded figures shown.
            soucty[c] += Cislo(t, pole[c]);
            d.Bunka(1, i + 7, c + 3, F(Cislo(t, pole[c]), 10, 2));
        }
    }
    // With no record or just one the template still has its two rows, and the sums stay on row 10.
    const int celkem = std::max(n, 2) + 8;
    for (int c = 0; c < 6; ++c)
        d.Bunka(1, celkem, c + 3, F(soucty[c], 10, 2));
    d.Uloz();
}

void ZapisTabulku7(TSestavy& s)
{
    TDokument d(s, 7);
    d.Hlavicka(1, 1, 2, 3);
    TSlotyEtatu z;
    CtiSlotyEtatu(s, z);
    // The average stock of mature stands, used to turn the normal clearing from an area into a
    // volume and printed at the bottom.
    const double m = PrumernaZasobaMytnich(z);
    // The gap after row 6 leaves room for the two limit rows that the third slot writes on rows 7
    // and 8.
    const int radky[6] = {4, 5, 6, 10, 11, 12};
    for (int i = 0; i < 6; ++i) {
        const TSlotEtatu& x = z[size_t(i)];
        const int R = radky[i];
        d.Bunka(3, R, 2, F(x.PLocha, 9, 2));
        // Writes a value and, for the third slot only, its lower and upper limit on the two rows
        // below: 1000 with factors 0.9 and 1.1 gives 900 and 1100. The factors passed for the
        // other slots have no effect.
        const auto meze = [&](int c, double v, double dolni, double horni) {
            d.Bunka(3, R, c, F(v, 9, 0));
            if (i == 2) {
                d.Bunka(3, R + 1, c, F(v * dolni, 9, 0));
                d.Bunka(3, R + 2, c, F(v * horni, 9, 0));
            }
        };
        meze(3, x.TVUmis, 1.0, 1.2);
        meze(4, x.TVzProcVEt, 1.0, 1.2);
        d.Bunka(3, R, 5, F(x.TOUmis, 9, 0));
        // The calculated fellings and the mature stands are filled for the first three slots only.
        if (i <= 2) {
            meze(6, x.TOzProc, 0.9, 1.1);
            meze(7, x.NPasHaV * m, 0.8, 1.2);
            d.Bunka(3, R, 8, F(x.PloMytV, 9, 2));
            d.Bunka(3, R, 9, F(x.ZasMytV, 9, 0));
        }
    }
    // The single figures under the table come from the third slot, the same one that has the
    // limits.
    d.Bunka(3, 14, 4, F(z[2].PrumObm, 9, 2));
    d.Bunka(3, 15, 4, F(z[2].PrumObnD, 9, 2));
    d.Bunka(3, 17, 4, F(m, 9, 0));
    d.Bunka(3, 18, 4, F(z[2].NPasHaV, 9, 2));
    d.Uloz();
}

// A list report (items 8 to 17) through its writer: the templates in the
// program's directory, else beside the executable; the unit of the
// thinning list's heading as table 1's check loaded it. An older
// phenotype table is reported and skipped; any other failure ends the run.
// Writes a list's document; false when the list was skipped (said by its message).
bool ZapisSeznam(TSestavy& s, int polozka, const TUdalostiWordu& u)
{
    TWordSeznamu w;
    const QString sablona = QLatin1String(TabulkaVystupu()[size_t(polozka)].Sablona);
    // One directory is chosen for the list by looking for this output's template, in the same
    // order of preference as in TDokument.
    w.AdresarSablon = QFileInfo(platform::ResolveInDir(s.AdresarProgramu, sablona)).isFile() ? s.AdresarProgramu
                                                                                            : QCoreApplication::applicationDirPath();
    w.AdresarTabulek = s.AdresarTabulek;
    w.NazevLHC = s.VypLHC_NAZ;
    w.Od = s.VypLHC_OD;
    w.Do = s.VypLHC_DO;
    // The caller's callbacks go on to the writer, so it can check for an interruption and report
    // progress while a list is being written.
    w.Preruseno = u.Prerusit;
    w.Postup = u.Postup;
    QString chyba;
    bool preskocit = false;
    if (ZapisSeznamDoWordu(polozka, w, chyba, &preskocit))
        return true;
    // Looked at only after a failed write: `chyba` then holds either the notice shown for a
    // skipped list or the reason of the exception.
    if (preskocit) {
        s.Hlas(chyba);
        return false;
    }
    throw EWord(chyba.toStdString());
}

} // namespace

// The caller keeps the record alive until it passes nullptr; the steps are added to whatever it
// already holds.
void NahravejWord(TZaznamWordu* zaznam) { nahravani = zaznam; }

const std::array<TVystupWordu, kPocetVystupu>& TabulkaVystupu()
{
    // An entry's index is the output's number in the ticks, the messages and the choice of writer,
    // so entries must not be reordered. The descriptions also serve as keys in the ini file: after
    // a change of wording a tick saved earlier is no longer recognised. Several lists share one
    // template and differ in the document's name.
    static const std::array<TVystupWordu, kPocetVystupu> t = {{
        {"Tabulka 0    Titulní list", "ftab0.docx", "Tabulka0.docx"},
        {"Tabulka 1    Základní údaje podle kategorií lesa", "ftab1.docx", "Tabulka1.docx"},
        {"Tabulka 2    Základní údaje podle dřevin ", "ftab2.docx", "Tabulka2.docx"},
        {"Tabulka 3    Základní údaje podle kategorií a věkových stupňů", "ftab3.docx", "Tabulka3.docx"},
        {"Tabulka 4    Základní údaje dle kategorie lesa a obmýtí", "ftab4.docx", "Tabulka4.docx"},
        {"Tabulka 5    Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", "ftab5.docx", "Tabulka5.docx"},
        {"Tabulka 6    Výčet zaujatých katastrálních území", "ftab6.docx", "Tabulka6.docx"},
        {"Tabulka 7    Těžební ukazatelé", "ftab7.docx", "Tabulka7.docx"},
        {"Sestava 8    Meliorační dřeviny", "fMelDr.docx", "SMelDr.docx"},
        {"Sestava 9    Odchylky těžby obnovní - jen umístěná těžba", "fDuvTO.docx", "SDuvTO.docx"},
        {"Sestava 10  Odchylky těžby obnovní - včetně neumístěné těžby", "fDuvTO.docx", "SDuvTO_N.docx"},
        {"Sestava 11  Plánované zalesnění", "fZales.docx", "SZales.docx"},
        {"Sestava 12  Zalesnění holin", "fZales.docx", "SHolina.docx"},
        {"Sestava 13  Vylepšení", "fZales.docx", "SVyleps.docx"},
        {"Sestava 14  Zalesnění z těžby", "fZales.docx", "SZTezby.docx"},
        {"Sestava 15  Zalesnění po dřevinách", "fZalDr.docx", "SZalDr.docx"},
        {"Sestava 16  Fenotypové třídy", "fGenKl.docx", "SGenKl.docx"},
        {"Sestava 17  Minimální rozsah výchovy do 40 let", "fVychova.docx", "SVychova.docx"},
    }};
    return t;
}

void TNastaveniWordu::Nacti(const QString& sorvekIni)
{
    const platform::IniFile ini(sorvekIni);
    // Any value other than the one compared, in exactly this spelling, means separate documents;
    // the next option works the same way.
    JedenDokument = ini.ReadString(kNastaveni, QStringLiteral("Ukladani dokumentu")).trimmed() == QLatin1String("VseVJednom");
    Viditelne = ini.ReadString(kNastaveni, QStringLiteral("Generovani dokumentu")).trimmed() == QLatin1String("Viditelne");
    const QStringList klice = ini.ReadSection(kSeznam);
    // With no saved list the ticks stay as they were before the call. Once there is a key, all
    // ticks are set anew from the list.
    if (klice.isEmpty())
        return;
    for (int i = 0; i < kPocetVystupu; ++i) {
        const QString popis = QString::fromUtf8(TabulkaVystupu()[size_t(i)].Popis).trimmed();
        // The key alone decides, not the value stored with it. Both sides are trimmed, since some
        // descriptions end in a space.
        Zaskrtnute[size_t(i)] = std::any_of(klice.begin(), klice.end(), [&](const QString& k) {
            return k.trimmed().compare(popis, Qt::CaseInsensitive) == 0;
        });
    }
}

void TNastaveniWordu::Uloz(const QString& sorvekIni) const
{
    platform::IniFile ini(sorvekIni);
    ini.WriteString(kNastaveni, QStringLiteral("Ukladani dokumentu"), JedenDokument ? QStringLiteral("VseVJednom") : QStringLiteral("Separaty"));
    ini.WriteString(kNastaveni, QStringLiteral("Generovani dokumentu"), Viditelne ? QStringLiteral("Viditelne") : QStringLiteral("Skryte"));
    // The section is erased first, because only ticked outputs are written and a leftover key
    // would bring an old tick back on the next load.
    ini.EraseSection(kSeznam);
    for (int i = 0; i < kPocetVystupu; ++i)
        if (Zaskrtnute[size_t(i)])
            ini.WriteString(kSeznam, QString::fromUtf8(TabulkaVystupu()[size_t(i)].Popis), QString::number(i));
}

QString LabWVersion() { return QStringLiteral("Dokumenty .docx (Vardo)"); }
QString VerzeBunek() { return QStringLiteral("9.0"); }

// Returns true when nothing is ticked and also after an interruption, false only when table 1 is
// not calculated. A failed output throws, and the documents saved before it remain.
bool ZapisDoWordu(TSestavy& s, const TNastaveniWordu& n, const TUdalostiWordu& u)
{
    if (std::none_of(n.Zaskrtnute.begin(), n.Zaskrtnute.end(), [](bool b) { return b; }))
        return true;
    if (!s.JeVypoctenaTabulka1()) {
        s.HlaseniNespocteno();
        return false;
    }
    // Loaded only when missing and when a loader is given; without a unit the tables write their
    // maxima as 0.
    if (!s.Celek && s.PripojCelek)
        s.PripojCelek();
    using TZapis = void (*)(TSestavy&);
    // In the order of the outputs' numbers: the index is used directly, so the eight entries must
    // match outputs 0 to 7.
    const TZapis zapisy[8] = {ZapisTabulku0, ZapisTabulku1, ZapisTabulku2, ZapisTabulku3,
                              ZapisTabulku4, ZapisTabulku5, ZapisTabulku6, ZapisTabulku7};
    // The callback may be unset. It is asked before each output and once more before joining, so
    // an interruption leaves the finished documents in place.
    const auto preruseno = [&u] { return u.Prerusit && u.Prerusit(); };
    for (int i = 0; i < kPocetVystupu && !preruseno(); ++i) {
        if (!n.Zaskrtnute[size_t(i)])
            continue;
        if (u.Postup)
            u.Postup((i <= 7 ? QStringLiteral("Zapisuji tabulku %1.") : QStringLiteral("Zapisuji sestavu %1.")).arg(i));
        try {
            bool zapsano = true;
            if (i > 7)
                zapsano = ZapisSeznam(s, i, u);
            else
                zapisy[i](s);
            // A skipped list is not announced, as it has no new document.
            if (zapsano && u.Zapsano)
                u.Zapsano(QDir(s.AdresarTabulek).filePath(QLatin1String(TabulkaVystupu()[size_t(i)].Dokument)));
        } catch (const std::exception& e) {
            // The failure is passed on with the output's number and file name added, since the
            // inner message may not say which document it concerns.
            throw EWord(QStringLiteral("Výstup %1 (%2) nelze zapsat: %3")
                            .arg(i)
                            .arg(QLatin1String(TabulkaVystupu()[size_t(i)].Dokument), QString::fromUtf8(e.what()))
                            .toStdString());
        }
    }
    if (n.JedenDokument && !preruseno()) {
        if (u.Postup)
            u.Postup(QStringLiteral("Spojuji tabulky do jednoho dokumentu."));
        SpojDokumenty(s, n);
        if (u.Zapsano)
            u.Zapsano(QDir(s.AdresarTabulek).filePath(QStringLiteral("Tabulky.docx")));
    }
    return true;
}

// Joins the documents of the ticked outputs, in the order of their numbers, from the files on
// disk. It therefore has to run after they are saved.
void SpojDokumenty(TSestavy& s, const TNastaveniWordu& n)
{
    TDocxDocument spojeny;
    bool prvni = true;
    for (int i = 0; i < kPocetVystupu; ++i) {
        if (!n.Zaskrtnute[size_t(i)])
            continue;
        const QString soubor = QDir(s.AdresarTabulek).filePath(QLatin1String(TabulkaVystupu()[size_t(i)].Dokument));
        // An output without a file, such as a list that was skipped, is left out and does not stop
        // the joining.
        if (!QFileInfo(soubor).isFile())
            continue;
        // A new section rather than a page break: in a Word document page size and orientation
        // belong to the section, so parts with different layouts can stand one after another.
        spojeny.AppendContent(TDocxDocument::Load(soubor), prvni, platform::office::TDocxBreak::SectionNextPage);
        prvni = false;
    }
    spojeny.Save(QDir(s.AdresarTabulek).filePath(QStringLiteral("Tabulky.docx")));
}

} // namespace sorvek
