// Table 3 "Základní údaje podle dřevin": pages 3a and 3b (stand area by
// age degree) and 3c (site class, stock and area), in the SLHP variant
// (TABULKA3.DB) and the detailed one (TABDETA3.DB); printed pages break
// after the rows per page of Sorvek.ini.
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/tables.h"

#include "platform/db/table.h"

namespace sorvek {

using platform::print::TCanvas;
using platform::print::TFontStyle;

namespace {

// Prints the three pages of Table 3 from one of two work files, chosen by the detailed flag. The
// drawing functions build a TStranky3, which prepares the canvas and grid and keeps the pens and
// page number, then draw a header and walk the records. The first record is skipped as a row
// because it carries the Holina value, and records with no total area are left out.
// PocetRadkuTabulky3 uses the same two rules, which lets page 3c recognise its last rows by their
// count.
QString Soubor(bool detailni) { return detailni ? QStringLiteral("TABDETA3.DB") : QStringLiteral("TABULKA3.DB"); }

double Pole(const platform::db::TTable& t, const QString& jmeno) { return t.FieldByName(jmeno).AsFloat(); }

double Plocha(const platform::db::TTable& t, int stupen)
{
    // Degree 7 reads field VS07; 18 stands for the total and reads Celk.
    return Pole(t, stupen == 18 ? QStringLiteral("Celk") : QStringLiteral("VS%1").arg(stupen, 2, 10, QLatin1Char('0')));
}

// What pages 3a, 3b and 3c share: the grid, the pens, the page numbers.
struct TStranky3 {
    TKreslic k;
    TSestavy& s;
    bool detailni;
    // Pen widths in device units; the constructor replaces these starting values once the grid is
    // known.
    int tenke = 1, siroke = 1;
    int strana = 1;

    TStranky3(TCanvas& platno, TSestavy& sestavy, TTiskovaMrizka& m, bool det)
        : k(platno, m), s(sestavy), detailni(det)
    {
        platno.Brush().Style = platform::print::TBrushStyle::bsSolid;
        platno.Brush().Color = platform::print::clWhite;
        // With a clip set, just the clipped area is painted white; without one nothing is filled.
        if (platno.HasClip())
            platno.FillRect(platno.ClipRect());
        k.ZakladniPismo();
        // The detailed variant packs its lines to 80 percent. The change is made on the caller's
        // grid and is not undone here, so a second TStranky3 on the same grid would shrink it to
        // 0.64 unless the grid is set up anew.
        if (detailni)
            m.JednotkaY *= 0.8;
        m.NastavOkraje(1.0, 0.75);
        tenke = Zaokrouhli(m.Dpi / 125.0);
        siroke = m.PoziceX(0.4) - m.PoziceX(0);
    }
    void CisloStrany()
    {
        k.Pismo(10);
        k.Text(65.5, 2, QStringLiteral("List %1").arg(strana));
        // Leaves the bold 10 point font selected, as Drevina does, so what is drawn next can count
        // on it.
        k.Pismo(10, TFontStyle::fsBold);
    }
    void Nazev(const QString& tabulka, const QString& nazev)
    {
        k.Pismo(12, TFontStyle::fsBold);
        k.Text(0.5, 0, s.T("Tabulka: ", "Tabelle: ") + tabulka);
        k.Text(20.5, 0, s.VypLHC_NAZ);
        k.Text(0.5, 2, nazev);
        k.Sirka(tenke);
        k.Pismo(10);
        k.Text(65.5, 0, s.Platnost());
    }
    void Kod(int j, int cdr)
    {
        k.Cara(11, 2.0 * j + 8.5, 11, 2.0 * j + 10.5);
        k.Text(11.5, 2.0 * j + 9, QStringLiteral("%1").arg(cdr, 2));
    }
    void Drevina(int j, const QString& text)
    {
        detailni ? k.Pismo(8) : k.Pismo(10, TFontStyle::fsBold);
        k.Text(0.5, 2.0 * j + 9, text);
        k.Pismo(10, TFontStyle::fsBold);
    }
    void Svisla(double x, int j, int sirka)
    {
        k.Sirka(sirka);
        k.Cara(x, 2.0 * j + 8.5, x, 2.0 * j + 10.5);
        // Back to the thin pen, so that a wide edge does not thicken the lines drawn after it.
        k.Sirka(tenke);
    }
    // The line under the last row of a page; on 3c (to column 64) also
    // the wide one under the stock columns.
    void SpodniCara(int j, double do_)
    {
        const double y = 2.0 * j + 10.5;
        k.Sirka(2);
        k.Cara(0, y, do_, y);
        // The width tells the pages apart: 3a and 3b pass 77 or 78, 3c passes 64. Whole numbers of
        // this size are exact in a double, so the comparison holds.
        if (do_ == 64) {
            k.Sirka(siroke);
            k.Cara(14, y, 36, y);
        }
        k.Sirka(tenke);
    }
};

void Hlavicka3ab(TStranky3& st, int pulka)
{
    TKreslic& k = st.k;
    const TSestavy& s = st.s;
    st.Nazev(QStringLiteral("3") + QLatin1Char(pulka == 0 ? 'a' : 'b'),
             s.T("Porostní plocha podle dřevin a věkových stupňů", "Bestandesfläche nach den Holzarten und Altesstufen"));
    k.Cara(0, 4.5, 14.5, 10.5);
    k.Pismo(10, TFontStyle::fsBold);
    k.Text(0.5, 9, s.T("Dřevina", "Holzart"));
    k.Text(5.5, 4.8, s.T("Věkový", "Altes-"));
    k.Text(6.5, 6, s.T("stupeň", "stufe"));
    for (int i = 1; i <= 9; ++i) {
        // pulka 0 covers degrees 1 to 9 and pulka 1 covers 10 to 18, where 18 is the total column.
        const int d = i + 9 * pulka;
        if (d == 18) {
            if (s.Nemecky()) {
                k.Velikost(8);
                k.Text(7.0 * i + 7, 6, QStringLiteral("Zusammen"));
                k.Velikost(10);
            } else {
                k.Text(7.0 * i + 7.5, 6, QStringLiteral("Celkem"));
            }
        } else {
            k.Text(7.0 * i + 8.5, 6, QStringLiteral("%1").arg(d, 4));
        }
    }
    for (int i = 0; i <= 9; ++i) {
        // The total column is one unit wider than the rest. On page 3b the last line moves from 77
        // to 78, which is the same right edge that prava gives.
        const int w = i + 9 * pulka >= 18 ? 1 : 0;
        k.Cara(7.0 * i + 14 + w, 4.5, 7.0 * i + 14 + w, 8.5);
    }
    const double prava = 77 + pulka;
    k.Text(45.5, 9, QStringLiteral("ha"));
    k.Cara(14, 8.5, 14, 10.5);
    k.Cara(14, 8.5, prava, 8.5);
    k.Sirka(2);
    k.Lomena({{0, 10.5}, {0, 4.5}, {prava, 4.5}, {prava, 10.5}});
    k.Sirka(st.tenke);
}

void Radek3ab(TStranky3& st, const platform::db::TTable& t, int j, int pulka)
{
    TKreslic& k = st.k;
    const double prava = 77 + pulka;
    k.Pismo(8);
    k.Cara(0, 2.0 * j + 8.5, prava, 2.0 * j + 8.5);
    if (!st.detailni)
        st.Kod(j, int(t.FieldByName(QStringLiteral("CDr")).AsInteger()));
    st.Drevina(j, t.FieldByName(QStringLiteral("Drevina")).AsString());
    k.Cara(14, 2.0 * j + 8.5, 14, 2.0 * j + 10.5);
    for (int i = 1; i <= 9; ++i) {
        const int d = i + 9 * pulka;
        const int w = d >= 18 ? 1 : 0;
        const double x = Plocha(t, d);
        // An area of zero leaves the cell empty, while its dividing line is still drawn.
        if (x > 0)
            k.Cislo(7.0 * i + 13.5 + w, 2.0 * j + 9, x, 9, 2);
        k.Cara(7.0 * i + 14 + w, 2.0 * j + 8.5, 7.0 * i + 14 + w, 2.0 * j + 10.5);
    }
    st.Svisla(0, j, 2);
    st.Svisla(prava, j, 2);
}

void Hlavicka3c(TStranky3& st)
{
    TKreslic& k = st.k;
    const TSestavy& s = st.s;
    st.Nazev(QStringLiteral("3c"), s.T("Základní údaje podle dřevin", "Bestandesfläche nach den Holzarten"));
    k.Pismo(10, TFontStyle::fsBold);
    k.Sirka(2);
    k.Lomena({{0, 10.5}, {0, 4.5}, {64, 4.5}, {64, 10.5}});
    k.Sirka(st.siroke);
    // This line and the one at 56 start at 6.5, below the first heading line, because the stock
    // and area headings each span two columns.
    k.Cara(36, 6.5, 36, 10.5);
    k.Lomena({{14, 10.5}, {14, 4.5}, {36, 4.5}});
    k.Sirka(st.tenke);
    k.Cara(14, 6.5, 64, 6.5);
    k.Cara(14, 8.5, 64, 8.5);
    for (const double x : {14.0, 24.0, 44.0})
        k.Cara(x, 4.5, x, 10.5);
    k.Cara(56, 6.5, 56, 10.5);
    k.Pismo(8);
    const std::pair<double, const char*> cisla[] = {{18.5, "1"}, {29.5, "2"}, {39.5, "3"}, {49.5, "4"}, {59.5, "5"}};
    for (const auto& [x, c] : cisla)
        k.Text(x, 9, QLatin1String(c));
    k.Pismo(10, TFontStyle::fsBold);
    k.Text(2.5, 7, s.T("Dřevina", "Holzart"));
    k.Text(15.5, 5, s.T("bonita", "Bonität"));
    k.Text(32.5, 5, s.T("zásoba", "Vorrat"));
    k.Text(52.5, 5, s.T("plocha", "Fläche"));
    if (s.Nemecky())
        k.Text(24.5, 7, QStringLiteral("m3 rindenlos"));
    else
        k.Text(26.5, 7, QStringLiteral("m3 b.k."));
    k.Text(39.5, 7, QStringLiteral("%"));
    k.Text(48.5, 7, QStringLiteral("ha"));
    k.Text(59.5, 7, QStringLiteral("%"));
}

// j is the row on the current page and sets the position; i counts printed records across pages
// and is compared with pocet.
void Radek3c(TStranky3& st, const platform::db::TTable& t, int j, int i, int pocet, double holina)
{
    TKreslic& k = st.k;
    const double y = 2.0 * j + 9;
    const int cdr = int(t.FieldByName(QStringLiteral("CDr")).AsInteger());
    k.Pismo(8);
    k.Cara(0, 2.0 * j + 8.5, 64, 2.0 * j + 8.5);
    st.Svisla(0, j, 2);
    st.Svisla(64, j, 2);
    st.Svisla(14, j, st.siroke);
    st.Svisla(36, j, st.siroke);
    st.Svisla(14, j, st.tenke);
    // The row with code 99 has no inner dividers, which leaves room for the Holina text and value
    // written across the cells.
    if (cdr != 99)
        for (const double x : {24.0, 44.0, 56.0})
            st.Svisla(x, j, st.tenke);
    if (!st.detailni)
        st.Kod(j, cdr);
    const double celk = Pole(t, QStringLiteral("Celk"));
    // The last counted record gets no name or values here, and the one before it gets no site
    // class. With pocet = 12, records 1 to 10 can show a site class, record 11 shows the rest, and
    // record 12 is left to the code 99 branch.
    if (celk > 0 && i < pocet) {
        st.Drevina(j, t.FieldByName(QStringLiteral("Drevina")).AsString());
        const double bonita = Pole(t, QStringLiteral("Bonita"));
        if (i < pocet - 1 && bonita > 0)
            k.Cislo(21.5, y, bonita, 6, 2);
        const double zasoba = Pole(t, QStringLiteral("Zasoba"));
        if (zasoba > 0) {
            k.Cislo(33.5, y, zasoba, 10, 0);
            k.Cislo(42.5, y, Pole(t, QStringLiteral("ZasProc")), 7, 2);
        }
        k.Cislo(53.5, y, celk, 10, 2);
        k.Cislo(62.5, y, Pole(t, QStringLiteral("PloProc")), 7, 2);
    }
    if (cdr == 99) {
        st.detailni ? k.Pismo(8) : k.Pismo(10, TFontStyle::fsBold);
        k.Text(0.5, y, st.s.T("Holina[ha]", "Blösse[ha]"));
        k.Pismo(10, TFontStyle::fsBold);
        k.Text(20.5, y, TKreslic::Format(holina, 9, 2));
    }
}

} // namespace

// Counts the rows that KresliTabulku3c will print. Its skipping of the first record and its test
// on Celk must match the loop there, or the special last rows would be taken for ordinary ones.
int PocetRadkuTabulky3(TSestavy& s, bool detailni)
{
    platform::db::TTable t;
    OtevriPracovni(s, t, Soubor(detailni));
    int n = 0;
    // Passes over the record that holds Holina; an empty file yields 0.
    if (!t.Eof())
        t.Next();
    for (; !t.Eof(); t.Next())
        if (Pole(t, QStringLiteral("Celk")) > 0)
            ++n;
    return n;
}

// An empty novaStranka means no page breaks: the rows then run on in one piece.
void KresliTabulku3(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, bool detailni, int pulka,
                    const std::function<void()>& novaStranka)
{
    TStranky3 st(platno, s, m, detailni);
    Hlavicka3ab(st, pulka);
    st.CisloStrany();
    platform::db::TTable t;
    OtevriPracovni(s, t, Soubor(detailni));
    if (!t.Eof())
        t.Next();
    int j = 0;
    for (; !t.Eof(); t.Next()) {
        if (Pole(t, QStringLiteral("Celk")) <= 0)
            continue;
        // Tested before a row is drawn, not after, so a page that is filled exactly by the last
        // record is not followed by an empty one.
        if (novaStranka && j == s.PocetRadkuNaStranceA3) {
            st.SpodniCara(j, 77 + pulka);
            novaStranka();
            Hlavicka3ab(st, pulka);
            // Raised before CisloStrany so that the new page shows its own number.
            ++st.strana;
            st.CisloStrany();
            j = 0;
        }
        Radek3ab(st, t, ++j, pulka);
    }
    st.SpodniCara(j, 77 + pulka);
}

void KresliTabulku3c(TCanvas& platno, TSestavy& s, TTiskovaMrizka& m, bool detailni, const std::function<void()>& novaStranka)
{
    TStranky3 st(platno, s, m, detailni);
    Hlavicka3c(st);
    const int pocet = PocetRadkuTabulky3(s, detailni);
    platform::db::TTable t;
    OtevriPracovni(s, t, Soubor(detailni));
    // Has to be read before moving on, as the first record is not visited again.
    const double holina = t.Eof() ? 0 : Pole(t, QStringLiteral("Holina"));
    if (!t.Eof())
        t.Next();
    int i = 0, j = 0;
    for (; !t.Eof(); t.Next()) {
        if (Pole(t, QStringLiteral("Celk")) <= 0)
            continue;
        ++i;
        if (novaStranka && j == s.PocetRadkuNaStranceA3) {
            st.SpodniCara(j, 64);
            // The first page gets its number once a second page proves necessary, so a table that
            // fits on one page carries none.
            if (st.strana == 1)
                st.CisloStrany();
            novaStranka();
            Hlavicka3c(st);
            ++st.strana;
            st.CisloStrany();
            j = 0;
        }
        Radek3c(st, t, ++j, i, pocet, holina);
    }
    st.SpodniCara(j, 64);
}

} // namespace sorvek
