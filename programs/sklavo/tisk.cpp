/*
 * Draws the pages of the report and runs the print jobs around them. The three public job
 * functions pass their page loop to Uloha, which guards the printer, its orientation and the error
 * message. The loops start new pages, report progress and call TiskniSoubor or TiskniSeznam, which
 * just draw on the canvas they get. Both place their text through TMrizka, a grid of character
 * cells, and choose Czech or German wording by the report's settings.
 */
#include "programs/sklavo/tisk.h"

#include "platform/print/canvas.h"
#include "platform/print/printer.h"
#include "platform/text/rounding.h"
#include "programs/sklavo/seznam.h"

#include <cstdlib>

namespace sklavo {

using platform::print::TCanvas;
using platform::print::TFontStyle;
using platform::print::TFontStyles;
using platform::print::TPrinter;
using platform::print::TPrinterOrientation;

namespace {

// Positions in character cells of the font measured first, offset by the
// report's a, b.
class TMrizka {
public:
    // The order matters: the font is set first, then its cell is measured, and those sizes stay
    // for the life of the grid. The absolute value is needed because a font height may be
    // negative.
    TMrizka(TCanvas& c, TFontStyles styl, double a, double b) : c_(c), a_(a), b_(b)
    {
        Pismo(10, styl);
        w_ = c_.TextWidth(QStringLiteral("0"));
        h_ = std::abs(c_.Font().Height());
    }

    // Does not measure again, so headings of 16 points and captions of 8 points still sit on the
    // grid of the 10-point font.
    void Pismo(int velikost, TFontStyles styl = {})
    {
        c_.Font().SetName(QStringLiteral("Arial"));
        c_.Font().SetCharset(platform::print::EASTEUROPE_CHARSET);
        c_.Font().SetSize(velikost);
        c_.Font().SetStyle(styl);
    }
    // Columns and rows count from 1: with offset 0, column 1 is at pixel 0 and column 10 at nine
    // cell widths.
    int X(double sloupec) const { return int(platform::RoundHalfEven((sloupec + a_ - 1) * w_)); }
    int Y(double radek) const { return int(platform::RoundHalfEven((radek + b_ - 1) * h_)); }
    void Text(double sloupec, double radek, const QString& text) { c_.TextOut(X(sloupec), Y(radek), text); }
    // The text ending at the column.
    void TextDoprava(double sloupec, double radek, const QString& text)
    {
        // The width is taken in the current font, so Pismo has to be called before, not after.
        c_.TextOut(X(sloupec) - c_.TextWidth(text), Y(radek), text);
    }
    int Sirka(const QString& text) const { return c_.TextWidth(text); }
    // For text that continues after another one, whose end is known in pixels and not in columns.
    void TextNaX(int x, double radek, const QString& text) { c_.TextOut(x, Y(radek), text); }
    void Cara(double s1, double r1, double s2, double r2)
    {
        c_.MoveTo(X(s1), Y(r1));
        c_.LineTo(X(s2), Y(r2));
    }

private:
    TCanvas& c_;
    double a_, b_;
    int w_ = 0, h_ = 0;
};

constexpr TFontStyles kTucne = TFontStyle::fsBold;
constexpr TFontStyles kKurziva = TFontStyle::fsItalic;

QString T(const TSestava& s, const char* cesky, const char* nemecky)
{
    return QString::fromUtf8(s.Nemecky ? nemecky : cesky);
}

// Leaves the font at 10 points bold; TiskniSoubor writes its title line right after in that font.
void Zahlavi(TMrizka& m, const TSestava& s, const char* cesky, const char* nemecky, double sloupecTitulku,
             double sloupecNazvu, int strana)
{
    m.Pismo(16, kTucne);
    m.Text(sloupecTitulku, 2, T(s, cesky, nemecky));
    m.Pismo(10, kKurziva);
    m.Text(120, 2, T(s, "Strana ", "Seite ") + QString::number(strana));
    m.Pismo(10, kTucne);
    m.Text(sloupecNazvu, 4, s.Celek.Nazev);
    m.Text(80, 4, T(s, "Platnost ", "Giltigkeit ") + s.Celek.RokOd + QLatin1Char('-') + s.Celek.RokDo);
}

} // namespace

// The parity of strana selects the half of the table: odd pages show decades 1 to 9, even ones 10
// to 16, the old stands and the total. The first page of an entry must therefore have an odd
// number. The caller starts the page.
void TiskniSoubor(TCanvas& c, const TZaznamHS& z, const QString& titulek, int strana, const TSestava& s)
{
    TMrizka m(c, {}, 0, 0);
    const bool suda = strana % 2 == 0;
    Zahlavi(m, s, "Těžební ukazatelé", "Nutzungsweiser", 50, 25, strana);
    m.Text(25, 5.5, titulek);
    m.Cara(10, 7, 130, 7);
    m.Pismo(10, kKurziva);
    m.Text(10, 8, T(s, "Věkové stupně", "Alterstufen"));
    m.Pismo(10, kTucne);
    for (int k = 1; k <= 9; ++k) {
        QString popis = QString::asprintf("%5d", suda ? 9 + k : k);
        if (suda && k == 8)
            popis = QString::asprintf("%5d", kPrvniStaraDekada);
        if (suda && k == 9)
            popis = T(s, "Celkem", "Gesamt");
        // Columns end at 46, 56 and so on to 126, inside the rule that ends at 130. The values
        // below use the same formula and so stand under their decades.
        m.TextDoprava(10 * k + 36, 8, popis);
    }
    m.Cara(10, 9.5, 130, 9.5);
    // Slots, headings and base rows belong together by index; a change of order has to be made in
    // all three.
    const int sloty[] = {kJehlicnate, kListnate, kVsechny};
    const char* const nadpisy[3][2] = {{"J e h l i č n a t é", "N a d e l s b a u m a r t e n"},
                                       {"L i s t n a t é", "L a u b b a u m a r t e n"},
                                       {"C e l k e m", "G e s a m t"}};
    const double zaklady[] = {9, 22, 35};
    for (int i = 0; i < 3; ++i) {
        const double B = zaklady[i];
        // Lines within a block are 1.5 rows apart. The closing rule of the first block is at 9 +
        // 13.5 = 22.5, just above the next heading at 22 + 1.5 = 23.5.
        auto radek = [B](double t) { return B + 1.5 * t; };
        m.Pismo(10, kTucne | TFontStyle::fsItalic);
        m.Text(50, radek(1), T(s, nadpisy[i][0], nadpisy[i][1]));
        m.Pismo(10, kKurziva);
        m.Text(10, radek(2), T(s, "Porostní plocha [ha]", "Bestandesfläche [ha]"));
        m.Text(10, radek(3), T(s, "Zásoba [m3]", "Vorrat [m3]"));
        for (const auto& [t, popis] : {std::pair{4.5, T(s, "Těžba mýtní [m3] ", "Verjüng.nutzung [m3] ")},
                                       std::pair{7.0, T(s, "Těžba předmýtní [m3] ", "Vornutzung [m3] ")}}) {
            m.Text(10, radek(t), popis);
            // Both sub-captions start where the caption ends, so they line up one under the other.
            // The width must be measured while the italic font is still set.
            const int x = m.X(10) + m.Sirka(popis);
            m.TextNaX(x, radek(t), T(s, "umístěná", "angef."));
            m.TextNaX(x, radek(t + 1), T(s, "z těž. proc.", "vom Nutz%"));
        }
        m.Cara(10, radek(9), 130, radek(9));
        m.Pismo(10, kTucne);
        const int slot = sloty[i];
        // The first number is the line within the block and must match the captions above: 4.5 and
        // 7 are the placed fellings, one line further those by percentage.
        const std::pair<double, int> hodnoty[] = {{2, kPlocha},     {3, kZasoba},     {4.5, kToUmistena},
                                                  {5.5, kToZProcent}, {7, kTvUmistena}, {8, kTvZProcent}};
        for (int k = 1; k <= 9; ++k) {
            // Has to follow the column headings: on an even page k = 1 to 7 reads decades 10 to
            // 16, k = 8 the row of old stands and k = 9 row 0, the total.
            int r = suda ? 9 + k : k;
            if (suda && k == 8)
                r = kRadekStarych;
            if (suda && k == 9)
                r = 0;
            for (const auto& [t, blok] : hodnoty)
                m.TextDoprava(10 * k + 36, radek(t),
                              QString::asprintf(blok == kPlocha ? "%10.2f" : "%10.0f", z.Hodnota(r, blok, slot)));
        }
    }
    // The mature stands and the etat are printed once per entry, under the total on its second
    // page.
    if (!suda)
        return;
    m.Pismo(10, kKurziva);
    m.Text(10, 51, T(s, "Zásoba mýtních porostů", "Vorrat der umtriebsreifen Beständen"));
    m.Text(10, 52, T(s, "Rozloha mýtních porostů", "Fläche der umtriebsreifen Beständen"));
    m.Text(60, 52, T(s, "Etát odvozený z normální paseky", "Nutzung nach der normal. Schlagfläche"));
    m.Pismo(10, kTucne);
    m.Text(42, 51, QString::asprintf("%7.0f", z.ZasobaMytni) + QStringLiteral(" m3"));
    m.Text(42, 52, QString::asprintf("%7.2f", z.PlochaMytni) + QStringLiteral(" ha"));
    m.Text(94, 52, QString::asprintf("%7.0f", z.NormalniPaseka) + QStringLiteral(" m3"));
}

// Both bounds are inclusive, and posledni may lie past the end of the list: the loop stops at the
// last entry.
void TiskniSeznam(TCanvas& c, const TSeznamHS& seznam, size_t prvni, size_t posledni, int strana, const TSestava& s)
{
    TMrizka m(c, kTucne, 10, 3);
    Zahlavi(m, s, "Přehled hospodářských souborů", "WK - übersicht", 4, 4, strana);
    struct THlavicka {
        double radek;
        const char* cesky;
        double sloupec;
        const char* nemecky;
        double sloupecNemecky;
    };
    // The columns are the right ends of the captions. An empty text is skipped, which is how
    // German goes without the second line "soubor".
    static const THlavicka hlavicky[] = {
        {7, "Kategorie", 11, "Kategorie", 11},       {7, "Hospodářský", 21, "WK", 19},
        {8, "soubor", 19, "", 0},                    {7, "Plocha", 30, "Fläche", 30},
        {8, "ha", 26, "ha", 26},                     {8, "%", 33, "%", 33},
        {7, "Obmýtí", 41, "Umtrieb", 41},            {7, "Obnovní", 48, "Umtriebs-", 49},
        {8, "doba", 47, "zeit", 47},                 {7, "Zásoba", 56, "Vorrat", 56},
        {7, "Těžba obnovní", 76, "Verjüng.nutzung", 77}, {8, "umístěná", 68, "angef.", 68},
        {8, "z těž. %", 75, "vom nutz.%", 77},       {8, "odchylka", 83, "Abweichung", 87},
        {7, "Těžba výchovná", 102, "Vornutzung", 102}, {8, "umístěná", 96, "angef.", 96},
        {8, "z těž. %", 103, "vom nutz.%", 105},     {7, "Mýtní porosty", 119, "Haubare Best.", 119},
        {8, "plocha", 114, "Fläche", 114},           {8, "zásoba", 121, "Vorrat", 121},
        {7, "Normální", 130, "Normale", 130},        {8, "paseka", 130, "Schlagfläche", 132},
    };
    m.Pismo(8);
    for (const THlavicka& h : hlavicky) {
        const char* text = s.Nemecky ? h.nemecky : h.cesky;
        if (*text)
            m.TextDoprava(s.Nemecky ? h.sloupecNemecky : h.sloupec, h.radek, QString::fromUtf8(text));
    }
    m.Pismo(10, kTucne);
    // Right ends of the columns in the order in which RadekSeznamu returns its texts. A list
    // shorter than kSloupcuSeznamu would still compile, and the columns without an end would get
    // 0.
    static constexpr double kKonce[kSloupcuSeznamu] = {10, 19, 26, 33, 41, 46, 56, 68, 75, 83, 96, 103, 114, 121, 130};
    double radek = 10;
    for (size_t i = prvni; i <= posledni && i < seznam.size(); ++i, radek += 1.5) {
        QStringList texty = RadekSeznamu(seznam, i);
        // Cel is the internal mark of the grand total and is replaced by a word in the report's
        // language.
        if (texty[0].trimmed() == QLatin1String("Cel"))
            texty[0] = T(s, "Celkem", "Gesamt");
        for (int k = 0; k < kSloupcuSeznamu; ++k)
            m.TextDoprava(kKonce[k], radek, texty[k]);
    }
}

namespace {

// The frame of every job: busy printer refused, landscape for the job,
// the orientation put back, a failure reported.
bool Uloha(TPrinter& p, const TPriStrane& priStrane, QString& chyba, const std::function<void()>& strany)
{
    // Refused before anything is changed, so the running job keeps its orientation.
    if (p.Printing()) {
        chyba = QStringLiteral("Tiskárna je zaneprázdněna !");
        return false;
    }
    const TPrinterOrientation puvodni = p.Orientation();
    p.SetOrientation(TPrinterOrientation::poLandscape);
    bool ok = true;
    try {
        // Page 0 announces the job before the document begins. The call is inside the try, so an
        // exception thrown by the callback also ends as a failed job.
        if (priStrane)
            priStrane(0);
        p.BeginDoc();
        strany();
        p.EndDoc();
    } catch (const std::exception&) {
        // The failure may come before BeginDoc has opened a document, and then there is nothing to
        // abort.
        if (p.Printing())
            p.Abort();
        chyba = QStringLiteral("Tiskárna je nepřístupná !");
        ok = false;
    }
    // Reached after success and after a caught failure alike, so the landscape setting does not
    // outlast the job.
    p.SetOrientation(puvodni);
    return ok;
}

void DveStrany(TPrinter& p, const TZaznamHS& z, const QString& titulek, int prvni, const TSestava& s,
               const TPriStrane& priStrane)
{
    for (int strana : {prvni, prvni + 1}) {
        // BeginDoc already provides the first page; a NewPage for page 1 would put an empty sheet
        // in front.
        if (strana != 1)
            p.NewPage();
        if (priStrane)
            priStrane(strana);
        TiskniSoubor(p.Canvas(), z, titulek, strana, s);
    }
}

} // namespace

bool TiskniVsechnySoubory(TPrinter& p, const TSeznamHS& seznam, const TSestava& s, const TPriStrane& priStrane,
                          QString& chyba)
{
    return Uloha(p, priStrane, chyba, [&] {
        // Entry 0 takes pages 1 and 2, entry 1 pages 3 and 4, so the first page of an entry is
        // odd, as TiskniSoubor needs.
        for (size_t i = 0; i < seznam.size(); ++i)
            DveStrany(p, seznam[i].Zaznam, TitulekSouboru(seznam[i].Zaznam, s.Nemecky), int(2 * i + 1), s, priStrane);
    });
}

bool TiskniCelySeznam(TPrinter& p, const TSeznamHS& seznam, const TSestava& s, const TPriStrane& priStrane,
                      QString& chyba)
{
    // Nothing to print is a success; the printer is not touched and the callback is not called.
    if (seznam.empty())
        return true;
    return Uloha(p, priStrane, chyba, [&] {
        // With 28 rows a page, 29 entries give a first page from index 0 and a second from 28,
        // whose upper bound of 55 TiskniSeznam cuts at the end of the list.
        for (size_t prvni = 0, strana = 1; prvni < seznam.size(); prvni += kRadkuStranySeznamu, ++strana) {
            if (strana > 1)
                p.NewPage();
            if (priStrane)
                priStrane(int(strana));
            TiskniSeznam(p.Canvas(), seznam, prvni, prvni + kRadkuStranySeznamu - 1, int(strana), s);
        }
    });
}

// The numbering starts at 1 whatever place the entry has in a list, and the caller supplies the
// title.
bool TiskniDetail(TPrinter& p, const TZaznamHS& z, const QString& titulek, const TSestava& s,
                  const TPriStrane& priStrane, QString& chyba)
{
    return Uloha(p, priStrane, chyba, [&] { DveStrany(p, z, titulek, 1, s, priStrane); });
}

} // namespace sklavo
