/*
 * Draws a table of land areas with one row per cadastral area, a subtotal whenever Okres changes
 * and a grand total at the end. The two functions at the bottom create a TKresleniKatastru for one
 * of two column layouts and call Kresli, which does everything else. Hlavicka computes the column
 * edges and row height that Radek and Soucet then use, each of them moving y_ down by one row. In
 * the layout by kinds of land the values also go to an optional record callback, and rows to an
 * optional RTF text.
 */
#include "programs/brandul/areas/cadastres.h"

#include "programs/brandul/areas/rtflines.h"
#include "programs/brandul/areas/sums.h"
#include "programs/brandul/book/canvastext.h"

#include "platform/office/rtf.h"
#include "platform/print/canvas.h"

#include <cmath>
#include <vector>

namespace brandul::areas {

namespace {

using platform::print::TPenStyle;

// QString::number ignores the locale, so the decimal separator is a point in every language.
QString Cislo(double x) { return QString::number(x, 'f', 2); }

// The drawing of one table by cadastral area: the page, its edges, the
// current row and the office whose cadastres are being drawn.
class TKresleniKatastru {
public:
    // Keeps references only, so both arguments must outlive the object, and plocha.canvas must not
    // be null because it is dereferenced here.
    TKresleniKatastru(TSumarLHC& sumar, const TPlochaKatastru& plocha, bool kategorie, int jazyk)
        : s_(sumar), p_(plocha), c_(*plocha.canvas), kategorie_(kategorie), jazyk_(jazyk)
    {
    }

    // For cadastres of offices A, A, B this draws row, row, Soucet(A), row, Soucet(B), Soucet(-1).
    // The value -1 means both "no office yet" and "grand total", so no real Okres may use it.
    void Kresli()
    {
        // Rows of one office must stand next to each other, because a subtotal is drawn each time
        // Okres changes from one row to the next.
        SeradKatastry(s_);
        yp_ = 0;
        dole_ = p_.naTiskarnu ? static_cast<int>(std::lround(0.95 * p_.H)) : p_.vyskaObrazovky;
        Hlavicka();
        qint64 okres = -1;
        for (const auto& katastr : s_.Katastry()) {
            s_.SetAktualniKatastr(katastr->OznKatastr);
            if (katastr->Okres != okres && okres != -1)
                Soucet(okres);
            okres = katastr->Okres;
            // Room is kept for three rows: this one and the subtotal and grand total that may
            // follow it, neither of which checks the page itself. With dole_ at 950 and h_ at 20,
            // a row starting at 890 still fits and one at 891 goes to the next page.
            if (y_ + 3 * h_ > dole_) {
                // Rows end in a thin dotted line, so the table gets a solid bottom edge before the
                // page is left.
                Cara(x_[0], y_, Pravy(), y_, 5);
                // Must come before the header, which places itself by the yp_ set here.
                NovaStranka();
                Hlavicka();
            }
            Radek(*katastr);
        }
        // The last office has no following row to trigger its subtotal, so it is drawn here.
        Soucet(okres);
        Soucet(-1);
        NovaStranka();
    }

private:
    int X(double cm) const { return book::CmNaBodyX(p_.W, cm); }
    int Y(double cm) const { return book::CmNaBodyY(p_.H, cm); }
    int Pravy() const { return x_.back(); }
    // For any other jazyk the table by kinds of land has its lines and numbers but no title,
    // column headings or total labels.
    bool Texty() const { return kategorie_ || jazyk_ == 0 || jazyk_ == 2; }
    bool Anglicky() const { return !kategorie_ && jazyk_ == 2; }

    void Pismo(int velikost, bool tucne)
    {
        c_.Font().SetName(p_.font);
        c_.Font().SetSize(velikost);
        c_.Font().SetCharset(238);
        c_.Font().SetStyle(tucne ? platform::print::TFontStyles(platform::print::TFontStyle::fsBold)
                                 : platform::print::TFontStyles());
        c_.Brush().Style = platform::print::TBrushStyle::bsClear;
    }
    void Cara(int x1, int y1, int x2, int y2, int sirka, TPenStyle styl = TPenStyle::psSolid)
    {
        c_.Pen().Width = sirka;
        c_.Pen().Style = styl;
        c_.MoveTo(x1, y1);
        c_.LineTo(x2, y2);
    }
    // Draws at each edge in x_, so it follows whichever column layout Hlavicka has set up.
    void Svisle(int od, int po)
    {
        for (int x : x_)
            Cara(x, od, x, po, 5);
    }

    // Printed pages each start at the top again, so yp_ stays 0. On the screen the pages lie below
    // each other with a gap of a tenth: with a height of 1000 the second page starts at 1100 and
    // ends at 2100.
    void NovaStranka()
    {
        if (p_.naTiskarnu) {
            if (p_.novaStranka)
                p_.novaStranka();
            dole_ = static_cast<int>(std::lround(0.95 * p_.H));
        } else {
            yp_ += static_cast<int>(std::lround(1.1 * p_.vyskaObrazovky));
            dole_ = p_.vyskaObrazovky + yp_;
        }
    }

    // Sets x_, T_, B_, h_ and y_, so it has to run before the first row and again after each page
    // break that rows follow.
    void Hlavicka()
    {
        // Edges in centimetres before conversion are 2, 6 and 10, then 12, 14 up to 22 for six
        // value columns, or 12.6, 15.2 up to 23 for five. That makes eight columns or seven, and
        // the heading arrays below must have as many members.
        x_ = {X(2)};
        x_.push_back(x_.back() + X(4));
        x_.push_back(x_.back() + X(4));
        for (int i = 0; i < (kategorie_ ? 5 : 6); ++i)
            x_.push_back(x_.back() + X(kategorie_ ? 2.6 : 2));
        T_ = Y(1.8) + yp_;
        B_ = T_ + Y(1);
        h_ = Y(0.5);
        const int yl = T_ + Y(0.1);
        struct TNadpis {
            const char* radek1;
            const char* radek2;
            const char* radek3;
        };
        if (Texty()) {
            Pismo(12, true);
            // Two row heights above the table, that is 0.8 cm below the top of the page.
            c_.TextOut(x_[0], T_ - 2 * h_,
                       kategorie_  ? QStringLiteral("  Plochy dle pověřených obcí, katastrů a kategorií parcel")
                       : Anglicky() ? QStringLiteral("Lands according to  forest offices, cadastral areas and kinds of lands")
                                    : QStringLiteral("Plochy dle obcí s rozšířenou půs., katastrů a druhů pozemků"));
            static constexpr TNadpis kCesky[] = {{"ORP", "", ""},           {"Katastr", "", ""},
                                                 {"Porostní", "půda", ""},  {"Bezlesí", "", ""},
                                                 {"Lesní", "pozemky", ""},  {"Jiné", "pozemky", ""},
                                                 {"Celkem", "PUPFL", ""},   {"Ostatní", "pozemky", ""}};
            static constexpr TNadpis kAnglicky[] = {{"Competent state forest authority", "", ""},
                                                    {"Cadastral area", "", ""},
                                                    {"Wooded", "land", ""},
                                                    {"Forest-free lands", "", ""},
                                                    {"Forest lands", "(wooded +", "forest-free ones)"},
                                                    {"Other lands", "(out of PDFF)", ""},
                                                    {"Total", "PDFF", ""},
                                                    {"Others ", "(except of PDFF)", ""}};
            static constexpr TNadpis kKategorie[] = {{" ORP ", "", ""},
                                                     {"Katastr", "", ""},
                                                     {"Nepochybný", "vlastník", ""},
                                                     {"Potenciální", "majetek církve", ""},
                                                     {"Ideální", "spoluvlastnictví", ""},
                                                     {"Nedokončené", "restituční řízení", ""},
                                                     {"Celkem", "PUPFL", ""}};
            Pismo(Anglicky() ? 7 : 9, false);
            const TNadpis* nadpisy = kategorie_ ? kKategorie : Anglicky() ? kAnglicky : kCesky;
            for (size_t i = 0; i + 1 < x_.size(); ++i) {
                const TNadpis& n = nadpisy[i];
                // A heading with a third line is set tighter so that it fits: with h_ at 20 its
                // lines start at 0, 12 and 24, while two lines start at 0 and 20. The division is
                // in integers and comes first, so h_ / 5 is rounded down.
                const bool triRadky = n.radek3[0] != '\0';
                book::VypisTextNaStred(c_, x_[i], x_[i + 1], yl, QString::fromUtf8(n.radek1));
                book::VypisTextNaStred(c_, x_[i], x_[i + 1], triRadky ? yl + (h_ / 5) * 3 : yl + h_,
                                       QString::fromUtf8(n.radek2));
                if (triRadky)
                    book::VypisTextNaStred(c_, x_[i], x_[i + 1], yl + (h_ / 5) * 6, QString::fromUtf8(n.radek3));
            }
            Pismo(9, false);
        }
        Cara(x_[0], T_, Pravy(), T_, 5);
        Cara(x_[0], B_, Pravy(), B_, 5);
        Svisle(T_, B_);
        // Runs with every header, so the RTF text repeats its headings wherever the drawn table
        // starts a new page.
        if (p_.rtf && !kategorie_) {
            p_.rtf->SetTabs({80, 160, 240, 280, 320, 360, 400, 440, 480});
            p_.rtf->ParagraphFormat().LeftIndent = 0;
            PridejRadekRtf(*p_.rtf, TFormatRtf::Nadpis,
                           QStringLiteral(" ORP    \tKatastr\tPorostní\tBezlesí\tLesní\tJiné\tCelkem\tOstatní"));
            PridejRadekRtf(*p_.rtf, TFormatRtf::Nadpis, QStringLiteral("\t\tpůda\t\tpozemky\tpozemky\tPUPFL\tpozemky"));
            PridejRadekRtf(*p_.rtf, TFormatRtf::Nadpis, QStringLiteral("   "));
        }
        y_ = B_;
    }

    // The value columns of a row: (8,2) and (6,2) alike are two decimals.
    void Hodnoty(const TKatastr& k, int yt)
    {
        if (kategorie_) {
            double soucet = 0;
            // Values are aligned to the right edge of their column: categories 11 to 14 land on
            // x_[3] to x_[6], and their sum on x_[7].
            for (int kat = 11; kat <= 14; ++kat) {
                book::VypisTextVpravoSMezerou(c_, x_[kat - 8], yt, Cislo(k.PlochaPot_Vlast(kat)));
                soucet += k.PlochaPot_Vlast(kat);
            }
            // The sum is taken from unrounded values, so it may differ from the sum of the printed
            // ones: four areas of 0.004 each print as 0.00, their total as 0.02.
            book::VypisTextVpravoSMezerou(c_, x_[7], yt, Cislo(soucet));
            return;
        }
        const TZaznamPoKatastrech z = Zaznam(k, {}, {});
        // The order must match the headings in Hlavicka and the fields of the RTF row in Radek.
        const double hodnoty[] = {z.POR_PUD, z.Bezlesi, z.les_Poz, z.Jin_Poz, z.PUPFL, z.Ostat};
        for (int i = 0; i < 6; ++i)
            book::VypisTextVpravoSMezerou(c_, x_[3 + i], yt, Cislo(hodnoty[i]));
    }

    // Two fields are derived. With porostniPuda 10, Bezlesi 2, jinePozemky 1 and OstatniPozemky 5,
    // les_Poz is 12 and PUPFL is 13; the 5 goes to Ostat and into neither sum.
    static TZaznamPoKatastrech Zaznam(const TKatastr& k, const QString& urad, const QString& katastr)
    {
        TZaznamPoKatastrech z;
        z.Les_URAD = urad;
        z.KATASTR = katastr;
        z.POR_PUD = k.porostniPuda;
        z.Bezlesi = k.Bezlesi;
        z.les_Poz = k.porostniPuda + k.Bezlesi;
        z.Jin_Poz = k.jinePozemky;
        z.PUPFL = z.les_Poz + k.jinePozemky;
        z.Ostat = k.OstatniPozemky;
        return z;
    }

    void Radek(const TKatastr& k)
    {
        Cara(x_[0], y_ + h_, Pravy(), y_ + h_, 1, TPenStyle::psDot);
        Svisle(y_, y_ + h_);
        Pismo(9, false);
        const int yt = y_ + Y(0.1);
        // Both name callbacks are optional; without one its column stays blank and the record gets
        // an empty string.
        const QString okres = p_.nazevOkresu ? p_.nazevOkresu(k) : QString();
        const QString katastr = p_.nazevKatastru ? p_.nazevKatastru(k) : QString();
        book::VypisTextNaStred(c_, x_[0], x_[1], yt, okres);
        book::VypisTextNaStred(c_, x_[1], x_[2], yt, katastr);
        Hodnoty(k, yt);
        if (!kategorie_) {
            const TZaznamPoKatastrech z = Zaznam(k, okres, katastr);
            if (p_.zaznam)
                p_.zaznam(z);
            if (p_.rtf) {
                PridejRadekRtf(*p_.rtf, TFormatRtf::Detail,
                               QStringList{okres, katastr, Cislo(z.POR_PUD), Cislo(z.Bezlesi), Cislo(z.les_Poz),
                                           Cislo(z.Jin_Poz), Cislo(z.PUPFL), Cislo(z.Ostat)}
                                   .join(QLatin1Char('\t')));
            }
        }
        y_ += h_;
    }

    // Draws the subtotal of one office, or the grand total for -1, as a highlighted row at y_.
    void Soucet(qint64 okres)
    {
        // KatastrZaOkres takes no argument and returns the sums for the office selected here, so
        // the selection has to come first. Its result is dereferenced without a test and must not
        // be null.
        s_.SetAktualniOkres(okres);
        const TKatastr& k = *s_.KatastrZaOkres();
        c_.Brush().Color = 0x00FFFF; // yellow
        c_.Brush().Style = platform::print::TBrushStyle::bsSolid;
        // Filled before the lines and text, which it would otherwise cover. The brush is then set
        // back to clear for the drawing that follows.
        c_.FillRect(platform::print::Rect(x_[0], y_ + Y(0.03), Pravy(), y_ + h_));
        c_.Brush().Color = 0xFFFFFF;
        c_.Brush().Style = platform::print::TBrushStyle::bsClear;
        Cara(x_[0], y_, Pravy(), y_, 5);
        Svisle(y_, y_ + h_);
        Pismo(9, false);
        const int yt = y_ + Y(0.1);
        const bool celkem = okres == -1;
        QString popisek;
        if (kategorie_)
            popisek = celkem ? QStringLiteral("Celkem :") : QStringLiteral("Celkem za o.r.p. :");
        else if (jazyk_ == 0)
            popisek = celkem ? QStringLiteral("Celkem:") : QStringLiteral(" Celkem  za  ORP:");
        else if (jazyk_ == 2)
            popisek = celkem ? QStringLiteral("Totally:") : QStringLiteral("Totally in one state forest authority:");
        // The label is centred over the first two columns together, as a total has no cadastre of
        // its own to name.
        book::VypisTextNaStred(c_, x_[0], x_[2], yt, popisek);
        Hodnoty(k, yt);
        // The record has separate fields for office and cadastre, so the subtotal's label is split
        // between them, while the grand total leaves the cadastre empty.
        if (!kategorie_ && p_.zaznam)
            p_.zaznam(celkem ? Zaznam(k, QStringLiteral("Celkem :"), QString())
                             : Zaznam(k, QStringLiteral("Celkem "), QStringLiteral("za les.úrad")));
        y_ += h_;
        Cara(x_[0], y_, Pravy(), y_, 5);
    }

    TSumarLHC& s_;
    const TPlochaKatastru& p_;
    platform::print::TCanvas& c_;
    bool kategorie_;
    int jazyk_;
    // Column edges in canvas units from left to right; one more than there are columns.
    std::vector<int> x_;
    // yp_ is the top of the current page and dole_ the lowest usable position on it, T_ and B_
    // bound the header, h_ is the height of a row and y_ the top of the next one.
    int yp_ = 0, dole_ = 0, T_ = 0, B_ = 0, h_ = 0, y_ = 0;
};

} // namespace

void KresliTabulkuPoKatastrech(TSumarLHC& sumar, const TPlochaKatastru& plocha, int jazyk)
{
    TKresleniKatastru(sumar, plocha, false, jazyk).Kresli();
}

void KresliTabulkuKategoriiParcel(TSumarLHC& sumar, const TPlochaKatastru& plocha)
{
    // The language passed here has no effect, since this layout has one set of texts. It also
    // sends nothing to the record callback or the RTF text.
    TKresleniKatastru(sumar, plocha, true, 0).Kresli();
}

} // namespace brandul::areas
