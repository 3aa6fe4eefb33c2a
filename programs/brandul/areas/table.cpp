/*
 * Lays out the area table of one compartment, or the summary of the whole plan, on a canvas, and
 * passes the same rows on as RTF lines and as records when those outputs are present. A TKresleni
 * object serves a single call. Its Hlavicka must run before any row, because it sets the column
 * edges, row height, font and first row position. A row is then written at y_ and closed by
 * KonecDetailu or KonecSouctu, which draw its grid and move y_ down. The page number belongs to
 * the caller and carries on from call to call.
 */
#include "programs/brandul/areas/table.h"

#include "programs/brandul/areas/rtflines.h"
#include "programs/brandul/areas/sums.h"
#include "programs/brandul/book/canvastext.h"

#include "forest/base/lesnimnozina.h"
#include "forest/model/bookvalues.h"
#include "forest/model/categories.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/print/canvas.h"
#include "programs/brandul/shell/unitwalk.h"

#include <array>
#include <cmath>

namespace brandul::areas {

namespace {

using brandul::Prvky;

using book::CmNaBodyX;
using book::CmNaBodyY;
using platform::print::TCanvas;

// The order is shared with kNadpisy, the column edges and the RTF fields, so a code cannot be
// moved here alone. Uses 1 to 11 (RP to DB) stand under the forest-free heading, 12 to 17 (ZC to
// DJ) under other land.
const char* const kKody[] = {"RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA",
                             "KA", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJ"};

struct TNadpisVyuziti {
    const char* cesky;
    const char* anglicky;
};
// Two-line headings split at "|".
const TNadpisVyuziti kNadpisy[] = {
    {"Rozčleňovací průseky|širší než 4 m", "Rides over 4m |in width"},
    {"Nezpevněné lesní|cesty širší než 4M", "Unsurfaced forest| roads over 4m width"},
    {"Lesní skládky", "Forest depots"},
    {"Lesní školky", "Nurseries"},
    {"Semenišťě", "Seedling nurseries"},
    {"Produktovody a|elektrovody", "Power transmission|lines"},
    {"Okusové plochy", "Browsing areas"},
    {"Semenné sady", "Seed orchards"},
    {"Matečnice", "Ortet´s area"},
    {"Klonové archívy", "Clone archive"},
    {"Další bezlesí", "Other forest-free|areas"},
    {"Zpevněné lesní cesty", "Surfaced forest|roads"},
    {"Drobné vodní plochy", "Small water areas"},
    {"Pozemky nad horní|hranicí lesa", "Lands above|the timber line"},
    {"Lesní pastviny a|políčka pro zvěř", "Pasture lands|"},
    {"Neplodné půdy", "Barren lands"},
    {"Další jiné pozemky", "Other lands"},
};

// Fixed two decimals, used for the drawn and the RTF values; records get the unrounded number.
QString Plocha(double x) { return QString::number(x, 'f', 2); }

// The land-use index (1 to 17) of a code among the first..last codes; 0 when none.
int IndexVyuziti(const QString& kod, int prvni, int posledni)
{
    // Case and outer spaces do not matter: " db " among codes 1 to 11 gives 11, but among 12 to 17
    // it gives 0.
    const QString k = kod.trimmed().toUpper();
    for (int i = prvni; i <= posledni; ++i)
        if (k == QLatin1String(kKody[i - 1]))
            return i;
    return 0;
}

} // namespace

TStranaTabulky StranaTabulky(int rezim, int strana)
{
    // Parity is that of the page about to be drawn, since Hlavicka advances the number first.
    // Modes 1 and 2 switch the second flag on opposite pages and mode 3 switches the first: page 3
    // in mode 3 gives {true, false}. An unlisted mode gives neither.
    const bool licha = strana % 2 != 0;
    switch (rezim) {
    case 1: return {false, !licha};
    case 2: return {true, licha};
    case 3: return {licha, false};
    case 4: return {true, false};
    default: return {false, false};
    }
}

std::vector<int> SloupceTabulky(int W, const TVolbyTabulky& v, bool sirokyOkraj)
{
    auto X = [W](double cm) { return CmNaBodyX(W, cm); };
    // Half of the width that scaling frees becomes the left offset: with sx = 0.9 it is 0.05 *
    // 28.6 = 1.43 cm.
    const double d = (1 - v.sx) / 2 * 28.6;
    // Edge i is the left side of column i and the right side of column i - 1. There are always 28
    // edges, so the indexes stay the same for every choice of columns; an absent column simply has
    // zero width.
    std::vector<int> e(28);
    e[0] = X(d + (sirokyOkraj ? 2.0 : 0.9));
    e[1] = e[0] + X(0.75);
    e[2] = e[1] + X(0.45);
    // Without the stand column, edges 2 and 3 coincide. The next two columns take up its width:
    // 0.45 + 0.82 + 0.83 and 1.0 + 1.1 are both 2.10 cm, so the columns after them do not shift.
    e[3] = v.sloupecPorostu ? e[2] + X(0.45) : e[2];
    e[4] = e[3] + X(v.sloupecPorostu ? 0.82 : 1.0);
    // The owner's name needs 1.55 cm more here, exactly what the last column gives up below, so
    // the table keeps its total width.
    e[5] = e[4] + X(v.sloupecPorostu ? 0.83 : 1.1) + (v.majitelVRadku ? X(1.55) : 0);
    e[6] = e[5] + X(2.5);
    e[7] = e[6] + X(1.5);
    // Land use k lies between edges 6 + k and 7 + k: RP between 7 and 8, DB between 17 and 18, DJ
    // between 23 and 24.
    for (int k = 1; k <= 17; ++k)
        e[7 + k] = e[6 + k] + X(0.807);
    e[25] = e[24] + X(1.4);
    e[26] = e[25] + X(1.85);
    e[27] = v.majitelVRadku ? e[26] : e[26] + X(1.55);
    return e;
}

// The state of one call: the page, its edges and the current row.
class TPlochovaTabulka::TKresleni {
public:
    // Holds references to the table, its options and the caller's page number, so the object must
    // not outlive the call that makes it.
    TKresleni(TPlochovaTabulka& t, int& strana) : t_(t), v_(t.volby_), c_(t.plocha_.canvas), strana_(strana) {}

    void Zacni()
    {
        bezPosuvu_ = false;
        yp_ = 0;
        // The lower limit for rows is 95 % of the page height in print, 950 for a height of 1000,
        // and the full screen height otherwise.
        bottom_ = t_.plocha_.naTiskarnu ? static_cast<int>(std::lround(0.95 * t_.plocha_.H)) : t_.plocha_.vyskaObrazovky;
    }

    void Hlavicka(const QString& majitel, const QString& cislo)
    {
        // The number is advanced before the page flags are read, so they belong to the new page.
        ++strana_;
        const TStranaTabulky s = StranaTabulky(v_.rezim, strana_);
        bezPosuvu_ = s.bezPosuvu;
        // Recomputed for each page, as the wide margin may change from one page to the next.
        e_ = SloupceTabulky(t_.plocha_.W, v_, s.sirokyOkraj);
        // The top is 1.8 cm plus half of the height freed by scaling, 1.0 cm for sy = 0.9, moved
        // down by the offset of the current screen page.
        T_ = Y((1 - v_.sy) / 2 * 20 + 1.8) + yp_;
        h_ = Y(0.5);
        B_ = T_ + Y(3.5);
        const bool cz = v_.jazyk == 0;
        const bool en = v_.jazyk == 2;
        // Languages other than 0 and 2 get the ruled heading without any text.
        const bool texty = cz || en;
        if (texty) {
            Pismo(12, true);
            Text(e_[0], T_ - 2 * h_,
                 sumar_ ? (cz ? QStringLiteral(" Sumář ") : QStringLiteral(" Summary "))
                        : (cz ? QStringLiteral("A. Přehledné sestavení ploch a výměr dle základních jednotek rozdělení lesa")
                              : QStringLiteral("A. Register of stand area")));
            if (v_.radekMajitele) {
                Pismo(7, true);
                Text(e_[0], T_ - h_, (cz ? QStringLiteral("Majitel:  ") : QStringLiteral("Property:  ")) + majitel);
                // The summary passes an empty number and so shows the owner alone.
                if (!cislo.isEmpty())
                    Vpravo(e_[27], T_ - h_, (cz ? QStringLiteral("Číslo:  ") : QStringLiteral("No:  ")) + cislo);
            }
            Pismo(9, false, 90);
            // Turned headings are anchored above the lowest row of the heading, which is kept for
            // the land-use codes.
            const int yt = B_ - h_ - Y(0.2);
            Svisle(e_[0], e_[1], yt, cz ? QStringLiteral("Oddělení") : QStringLiteral("Compartment"));
            Svisle(e_[1], e_[2], yt, cz ? QStringLiteral("Dílec") : QStringLiteral("Subcompartment"));
            if (v_.sloupecPorostu)
                Svisle(e_[2], e_[3], yt, cz ? QStringLiteral("Porost") : QStringLiteral("Stand"));
            Dvojradek(e_[3], e_[4], yt, X(0.11), cz ? QStringLiteral("Bezlesí a|jiné pozemky")
                                                   : QStringLiteral("Forest-free|and other areas"));
            // Columns 4 and 26 depend on the same option: with the owner in the row, column 4
            // holds the owner and the column for land outside PUPFL is gone.
            if (!v_.majitelVRadku)
                Dvojradek(e_[4], e_[5], yt, X(0.11), cz ? QStringLiteral("Pozemky |mimo PUPFL ")
                                                       : QStringLiteral("Land out of PDFF |for forest function)"));
            Pismo(7, false, 90);
            for (int k = 1; k <= 17; ++k)
                Dvojradek(e_[6 + k], e_[7 + k], B_ - h_ - Y(0.1), X(0.15),
                          QString::fromUtf8(cz ? kNadpisy[k - 1].cesky : kNadpisy[k - 1].anglicky));
            Pismo(9, false);
            const int yh = T_ + Y(1.4);
            // Centres a heading between two edges, each part split at "|" one row height below the
            // previous one.
            auto sloupec = [&](int a, int b, int y, const char* cs, const char* eng) {
                const QStringList radky = QString::fromUtf8(cz ? cs : eng).split(QLatin1Char('|'));
                for (int i = 0; i < radky.size(); ++i)
                    NaStred(e_[a], e_[b], y + i * h_, radky[i]);
            };
            if (v_.majitelVRadku)
                sloupec(4, 5, yh, "Majitel| ", "Property| ");
            sloupec(5, 6, yh, "Katastrální|území", "Cadastral|area");
            sloupec(6, 7, yh, "Porostní|půda|( ha )", "Wooded|land|( ha )");
            sloupec(7, 18, T_ + Y(0.1), "Bezlesí ( ha )", "Wooded land (ha)");
            sloupec(18, 24, T_ + Y(0.1), "Jiné pozemky ( ha )", "Other land (ha)");
            sloupec(24, 25, yh, "PUPFL|celkem|( ha )", "PDFF|Total|( ha )");
            sloupec(25, 26, yh, "Kategorie|s překryvem", "Category|with overlay");
            // Four lines instead of three, so it starts one row higher and ends level with its
            // neighbours.
            if (!v_.majitelVRadku)
                sloupec(26, 27, yh - h_, "Pozemky|mimo|PUPFL|( ha )", "Lands|out of|PDFF|( ha )");
            // The codes are Czech abbreviations; the English heading leaves their row blank.
            if (cz)
                for (int k = 1; k <= 17; ++k)
                    NaStred(e_[6 + k], e_[7 + k], B_ - h_ + Y(0.1), QString::fromLatin1(kKody[k - 1]));
        }
        Cara(e_[0], T_, e_[27], T_, 5);
        // Thick lines separate the main groups of columns, thin ones the columns within a group.
        for (int i : {0, 6, 7, 18, 24, 25, 26, 27})
            Cara(e_[i], T_, e_[i], B_, 5);
        for (int i : {1, 2, 4, 5})
            Cara(e_[i], T_, e_[i], B_, 1);
        // Without the stand column this edge lies on edge 2, which is already drawn.
        if (v_.sloupecPorostu)
            Cara(e_[3], T_, e_[3], B_, 1);
        // The inner land-use lines start one row lower, so they do not cut through the two group
        // headings. Edge 18 divides those groups and is already drawn at full height.
        for (int i = 8; i <= 23; ++i)
            if (i != 18)
                Cara(e_[i], T_ + h_, e_[i], B_, 1);
        Cara(e_[7], B_ - h_, e_[24], B_ - h_, 1);
        Cara(e_[7], T_ + h_, e_[24], T_ + h_, 3);
        Cara(e_[0], B_, e_[27], B_, 3);
        // Rows set no font of their own, so the upright 9 point font has to be restored here after
        // the turned and bold headings.
        Pismo(9, false);
        y_ = B_;
        // The RTF output repeats its heading for every page started here.
        if (t_.plocha_.rtf)
            PridejHlavickuRtf(*t_.plocha_.rtf);
    }

    void NovaStranka(const QString& majitel, const QString& cislo)
    {
        if (t_.plocha_.naTiskarnu) {
            // This is still the flag of the page being left; Hlavicka replaces it below. When it
            // is set, no page feed is made and the number still advances.
            if (!bezPosuvu_) {
                if (t_.plocha_.novaStranka)
                    t_.plocha_.novaStranka();
                bottom_ = static_cast<int>(std::lround(0.95 * t_.plocha_.H));
            }
        } else {
            // Screen pages are stacked on one surface, 1.1 screen heights apart: with a height of
            // 800 the second page starts at 880 and its limit is 1680.
            yp_ += static_cast<int>(std::lround(1.1 * t_.plocha_.vyskaObrazovky));
            bottom_ = t_.plocha_.vyskaObrazovky + yp_;
        }
        Hlavicka(majitel, cislo);
    }

    void Oddeleni(forest::TOddeleni& odd)
    {
        const QString cisloOdd = QString::number(odd.ODD);
        Zacni();
        auto dilce = Prvky<forest::TDilec>(odd.DilecMN());
        // The first stand found gives the owner for all page headings of the compartment, also
        // where later stands have another owner. Without any stand both texts are empty.
        forest::TPorost* prvni = nullptr;
        for (forest::TDilec* dil : dilce)
            for (forest::TPorost* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
                if (!prvni)
                    prvni = por;
        auto majitel = [&] { return prvni ? forest::Text(*prvni, "MAJ_NAZ") : QString(); };
        auto cisloMaj = [&] { return prvni ? QString::number(prvni->MAJ_KOD) : QString(); };
        Hlavicka(majitel(), cisloMaj());
        bool prvniPorost = true;
        for (forest::TDilec* dil : dilce)
            for (forest::TPorost* por : Prvky<forest::TPorost>(dil->GetPorostMN())) {
                Porost(cisloOdd, *dil, *por, prvniPorost, majitel(), cisloMaj());
                prvniPorost = false;
            }
        // The compartment total.
        Soucet(cisloOdd, QString(), QString(), forest::Realne(odd, "PlochaPUPFL"), forest::PlochaOstatnichPozemku(odd),
               odd, nullptr);
    }

    void Sumar(const TSumarLHC& s)
    {
        // Must be set before Hlavicka, which chooses the title by it.
        sumar_ = true;
        Zacni();
        Hlavicka(s.MajitelLHC, QString());
        ZvyrazniRadek();
        Popisek(QStringLiteral("Celkem za celek : "), QStringLiteral("Total per forest management plan area:"));
        Vpravo(e_[7], yt(), Plocha(s.PorostniPuda));
        Vpravo(e_[25], yt(), Plocha(s.PlochaPUPFL));
        if (!v_.majitelVRadku && s.Plochaostatni > 0.001)
            Vpravo(e_[27], yt(), Plocha(s.Plochaostatni));
        // The same layout as a compartment total: label in field 3, stand land in 4, use k in 4 +
        // k, PUPFL in 22 and land outside it in 24.
        TRadekRtf radek(25);
        radek.Pole(3, QStringLiteral("Celkem za celé LHC: ")).Pole(4, Plocha(s.PorostniPuda));
        for (int k = 1; k <= 17; ++k)
            if (s.PlochaVyuziti(k) > 0.0001) {
                Vyuziti(k, s.PlochaVyuziti(k));
                radek.Pole(4 + k, Plocha(s.PlochaVyuziti(k)));
            }
        radek.Pole(22, Plocha(s.PlochaPUPFL));
        if (s.Plochaostatni > 0.001)
            radek.Pole(24, Plocha(s.Plochaostatni));
        Rtf(TFormatRtf::Sumar, radek);
        TZaznamTabulky z;
        z.Pole("por", QStringLiteral("LHC:")).Pole("por_pud", s.PorostniPuda);
        // Zero areas are recorded too, although the drawing and the RTF line leave them out.
        for (int k = 1; k <= 17; ++k)
            z.Pole(kKody[k - 1], s.PlochaVyuziti(k));
        z.Pole("PUPFL", s.PlochaPUPFL);
        if (!v_.majitelVRadku)
            z.Pole("OST_PUD", s.Plochaostatni);
        Zaznam(z);
        KonecSouctu();
        // The summary ends by opening another headed page, so the page number grows by two in this
        // call.
        NovaStranka(s.MajitelLHC, QString());
    }

private:
    int X(double cm) const { return CmNaBodyX(t_.plocha_.W, cm); }
    int Y(double cm) const { return CmNaBodyY(t_.plocha_.H, cm); }
    int yt() const { return y_ + Y(0.1); }

    void Pismo(int velikost, bool tucne, double otoceni = 0)
    {
        if (!c_)
            return;
        c_->Font().SetName(v_.font);
        c_->Font().SetSize(velikost);
        c_->Font().SetCharset(238);
        c_->Font().SetStyle(tucne ? platform::print::TFontStyles(platform::print::TFontStyle::fsBold)
                                 : platform::print::TFontStyles());
        // A clear brush lets text stand on the yellow band of a total row without a background of
        // its own.
        c_->Brush().Style = platform::print::TBrushStyle::bsClear;
        // Called for every font change, so the default of 0 also ends an earlier rotation.
        book::NastavOtoceniPisma(c_, otoceni);
    }
    void Text(int x, int y, const QString& t)
    {
        // Empty text is neither drawn nor counted. Other text is counted even without a canvas, so
        // the count does not depend on whether anything is drawn; the other text helpers do the
        // same.
        if (t.isEmpty())
            return;
        if (c_)
            c_->TextOut(x, y, t);
        ++t_.texty_;
    }
    void Vpravo(int x, int y, const QString& t)
    {
        if (t.isEmpty())
            return;
        if (c_)
            book::VypisTextVpravoSMezerou(*c_, x, y, t);
        ++t_.texty_;
    }
    void NaStred(int a, int b, int y, const QString& t)
    {
        if (t.isEmpty())
            return;
        if (c_)
            book::VypisTextNaStred(*c_, a, b, y, t);
        ++t_.texty_;
    }
    void Svisle(int a, int b, int y, const QString& t)
    {
        if (t.isEmpty())
            return;
        if (c_)
            book::VypisSvislyTextNaStred(*c_, a, b, y, t);
        ++t_.texty_;
    }
    // A turned heading of one or two lines ("|") between two edges.
    void Dvojradek(int a, int b, int y, int okraj, const QString& text)
    {
        const QString druhy = text.section(QLatin1Char('|'), 1, 1);
        if (!text.contains(QLatin1Char('|'))) {
            Svisle(a, b, y, text);
            return;
        }
        // The two lines overlap in their ranges, and their centres end up pul apart. With edges
        // 100 and 140 and a margin of 5, pul is 15: the first is centred in 100 to 125, the second
        // in 115 to 140. A larger margin brings them closer.
        const int pul = (b - a - 2 * okraj) / 2;
        Svisle(a, b - pul, y, text.section(QLatin1Char('|'), 0, 0));
        // The second part may be empty, as in "Pasture lands|"; Svisle then skips it and the first
        // line keeps its off-centre place.
        Svisle(a + pul, b, y, druhy);
    }
    void Cara(int x1, int y1, int x2, int y2, int sirka,
              platform::print::TPenStyle styl = platform::print::TPenStyle::psSolid)
    {
        if (c_) {
            c_->Pen().Width = sirka;
            c_->Pen().Style = styl;
            c_->MoveTo(x1, y1);
            c_->LineTo(x2, y2);
        }
        ++t_.cary_;
    }
    void Vyuziti(int k, double plocha) { Vpravo(e_[7 + k], yt(), Plocha(plocha)); }

    // One RTF line of `pocet` tab-separated fields.
    struct TRadekRtf {
        std::vector<QString> pole;
        // Fields that are not set stay empty but keep their tab, so later values remain in their
        // columns: 27 fields give 26 tabs. The index passed to Pole is not checked and must be
        // below the count.
        explicit TRadekRtf(int pocet) : pole(static_cast<size_t>(pocet)) {}
        TRadekRtf& Pole(int i, const QString& text)
        {
            pole[static_cast<size_t>(i)] = text;
            return *this;
        }
        QString Text() const
        {
            QStringList l(pole.begin(), pole.end());
            return l.join(QLatin1Char('\t'));
        }
    };
    void Rtf(TFormatRtf format, const TRadekRtf& radek)
    {
        if (t_.plocha_.rtf)
            PridejRadekRtf(*t_.plocha_.rtf, format, radek.Text());
    }

    // Records are made only for a work table.
    bool ZapisujeZaznamy() const { return bool(t_.plocha_.zaznam); }
    void Zaznam(const TZaznamTabulky& z)
    {
        if (t_.plocha_.zaznam)
            t_.plocha_.zaznam(z);
    }

    void SvisleRadku(bool detail)
    {
        for (int i : {0, 6, 7, 18, 24, 25, 26, 27})
            Cara(e_[i], y_, e_[i], y_ + h_, 5);
        for (int i : {1, 2})
            Cara(e_[i], y_, e_[i], y_ + h_, 1);
        if (v_.sloupecPorostu)
            Cara(e_[3], y_, e_[3], y_ + h_, 1);
        for (int i = 8; i <= 23; ++i)
            if (i != 18)
                Cara(e_[i], y_, e_[i], y_ + h_, 1);
        // Total rows leave out edges 4 and 5.
        if (detail)
            for (int i : {4, 5})
                Cara(e_[i], y_, e_[i], y_ + h_, 1);
    }
    void KonecDetailu()
    {
        // The lines use the current y_, so the step to the next row comes last; texts written
        // after it would land in the row below.
        SvisleRadku(true);
        Cara(e_[0], y_ + h_, e_[27], y_ + h_, 1, platform::print::TPenStyle::psDot);
        y_ += h_;
    }
    void ZvyrazniRadek()
    {
        if (!c_)
            return;
        c_->Brush().Color = 0x00FFFF; // yellow
        c_->Brush().Style = platform::print::TBrushStyle::bsSolid;
        // Has to come before the row's texts, which it would otherwise cover. The band starts 0.03
        // cm below the row's top, to leave the line above visible.
        c_->FillRect(platform::print::Rect(e_[0], y_ + Y(0.03), e_[27], y_ + h_));
        c_->Brush().Color = 0xFFFFFF;
        // Back to a clear brush for the texts that follow.
        c_->Brush().Style = platform::print::TBrushStyle::bsClear;
    }
    void KonecSouctu()
    {
        SvisleRadku(false);
        Cara(e_[0], y_ + h_, e_[27], y_ + h_, 5);
        y_ += h_;
    }
    void Popisek(const QString& cesky, const QString& anglicky)
    {
        if (v_.jazyk == 0 || v_.jazyk == 2)
            NaStred(e_[1], e_[6], yt(), v_.jazyk == 0 ? cesky : anglicky);
    }

    void Porost(const QString& odd, forest::TDilec& dil, forest::TPorost& por, bool prvni, const QString& majitel,
                const QString& cisloMaj)
    {
        // Prepares the stand's rows by cadastre; the row count is read only afterwards.
        por.SpoctiKatastryZeSkupin();
        const int n = por.PocetRadkuPole;
        const auto bezlesi = Prvky<forest::TBezlesi>(por.GetBezlesiMN());
        const auto jine = Prvky<forest::TJinyPozemek>(por.GetJinyPozemekMN());
        const auto ostatni = Prvky<forest::TOstatni>(por.GetOstatniMN());
        // Rows the stand needs without its total. Other parcels count only when their column
        // exists, in step with the loop that draws them.
        const int potreba = n + static_cast<int>(bezlesi.size() + jine.size() + (v_.majitelVRadku ? 0 : ostatni.size()));
        // Keeps a stand together with its total, for which the last h_ is reserved. With bottom_
        // 950, y_ 800 and a row height of 20, six rows leave 10 and stay, while seven give -10 and
        // start a new page.
        if (!prvni && bottom_ - y_ - potreba * h_ - h_ <= 0)
            NovaStranka(majitel, cisloMaj);
        const QString kategorie = forest::KategorieVcetnePrekryvu(por);
        for (int k = 1; k <= n; ++k) {
            // Selects the cadastre row that the name, code and area functions below read from the
            // stand, so it has to precede them.
            por.PoradiAktualnihoKatastruZeSkupin = k;
            // Compartment, subcompartment and stand are shown only in the first row; the rows
            // after it differ by cadastre.
            if (k == 1) {
                Vpravo(e_[1], yt(), odd);
                NaStred(e_[1], e_[2], yt(), dil.DIL);
                if (v_.sloupecPorostu)
                    NaStred(e_[2], e_[3], yt(), por.POR);
                if (v_.majitelVRadku)
                    NaStred(e_[4], e_[5], yt(), forest::Text(por, "MAJ_NAZ"));
            }
            NaStred(e_[5], e_[6], yt(), forest::NazevAktualnihoKatastru(por));
            const double plocha = forest::PlochaAktualnihoKatastru(por);
            Vpravo(e_[7], yt(), Plocha(plocha));
            // This row consists of stand land only, so the same area also stands in the PUPFL
            // column.
            Vpravo(e_[25], yt(), Plocha(plocha));
            NaStred(e_[25], e_[26], yt(), kategorie);
            TRadekRtf r(26);
            if (k == 1)
                r.Pole(0, odd).Pole(1, dil.DIL).Pole(2, por.POR);
            Rtf(TFormatRtf::Detail, r.Pole(5, forest::KodAktualnihoKatastru(por)).Pole(6, Plocha(plocha)).Pole(24, Plocha(plocha)).Pole(25, kategorie));
            TZaznamTabulky z;
            if (k == 1)
                z.Pole("ODD", odd.toInt()).Pole("por", dil.DIL + QLatin1Char(' ') + por.POR);
            z.Pole("KU", forest::NazevAktualnihoKatastru(por)).Pole("por_pud", plocha).Pole("PUPFL", plocha);
            if (v_.majitelVRadku)
                z.Pole("MAJIT", QString::number(por.MAJ_KOD));
            Zaznam(z.Pole("KTG", kategorie));
            KonecDetailu();
        }
        // Draws a forest-free or other-land parcel. The code range limits which uses are accepted,
        // and hranice is the right edge used when the code is not among them.
        auto radekPozemku = [&](framework::TElement& r, const char* cislo, int prvniKod, int posledniKod,
                                int hranice) {
            // A stand that is longer than a page is broken here, once the row's top has passed the
            // limit.
            if (y_ > bottom_)
                NovaStranka(majitel, cisloMaj);
            NaStred(e_[25], e_[26], yt(), kategorie);
            NaStred(e_[3], e_[4], yt(), forest::Text(r, cislo));
            if (v_.majitelVRadku)
                NaStred(e_[4], e_[5], yt(), forest::Text(por, "MAJ_NAZ"));
            NaStred(e_[5], e_[6], yt(), forest::Text(r, "NazevKatastru"));
            const double plocha = forest::Realne(r, "Plocha");
            const int k = IndexVyuziti(forest::Text(r, "VYUZITI"), prvniKod, posledniKod);
            if (k > 0)
                Vyuziti(k, plocha);
            else
                Vpravo(e_[hranice], yt(), Plocha(plocha));
            Vpravo(e_[25], yt(), Plocha(plocha));
            TRadekRtf radek(27);
            radek.Pole(3, forest::Text(r, cislo)).Pole(5, forest::Text(r, "KU_KOD_xml"));
            if (k > 0)
                radek.Pole(6 + k, Plocha(plocha));
            Rtf(TFormatRtf::Detail, radek.Pole(24, Plocha(plocha)).Pole(25, kategorie));
            TZaznamTabulky z;
            z.Pole("bzl,jp", forest::Text(r, cislo)).Pole("KU", forest::Text(r, "NazevKatastru"));
            z.Pole(forest::Text(r, "VYUZITI").trimmed().toUpper().toLatin1().constData(), plocha);
            z.Pole("PUPFL", plocha).Pole("KTG", kategorie);
            if (v_.majitelVRadku)
                z.Pole("MAJIT", forest::Text(r, "MAJ_KOD"));
            Zaznam(z);
            KonecDetailu();
        };
        for (forest::TBezlesi* r : bezlesi)
            radekPozemku(*r, "BZL", 1, 11, 18);
        for (forest::TJinyPozemek* r : jine)
            radekPozemku(*r, "JP", 12, 17, 24);
        // With the owner in the row these parcels have no column, and they are left out of the RTF
        // lines and records as well.
        if (!v_.majitelVRadku)
            for (forest::TOstatni* r : ostatni) {
                if (y_ > bottom_)
                    NovaStranka(majitel, cisloMaj);
                NaStred(e_[4], e_[5], yt(), forest::Text(*r, "OST"));
                // The area goes to the last column only; it is not part of PUPFL.
                Vpravo(e_[27], yt(), Plocha(forest::Realne(*r, "Plocha")));
                NaStred(e_[5], e_[6], yt(), forest::Text(*r, "NazevKatastru"));
                Rtf(TFormatRtf::Detail, TRadekRtf(27)
                                            .Pole(4, forest::Text(*r, "OST"))
                                            .Pole(5, forest::Text(*r, "KU_KOD_xml"))
                                            .Pole(26, Plocha(forest::Realne(*r, "Plocha"))));
                Zaznam(TZaznamTabulky()
                           .Pole("OST", forest::Text(*r, "OST"))
                           .Pole("KU", forest::Text(*r, "NazevKatastru"))
                           .Pole("OST_PUD", forest::Realne(*r, "Plocha"))
                           .Pole("KTG", kategorie));
                KonecDetailu();
            }
        Soucet(odd, dil.DIL, por.POR, forest::Realne(por, "PlochaPUPFL"), forest::PlochaOstatnichPozemku(por), por,
               &kategorie);
    }

    // A stand's (with its categories) or the compartment's total row.
    void Soucet(const QString& odd, const QString& dil, const QString& por, double pupfl, double mimoPupfl,
                forest::TLesniSlozenyPrvek& prvek, const QString* kategorie)
    {
        // Comes first, since the fill would hide texts already written.
        ZvyrazniRadek();
        Vpravo(e_[1], yt(), odd);
        double porostniPuda = 0;
        // The pointer also tells the kind of row: set for a stand, null for a compartment.
        if (kategorie) {
            NaStred(e_[1], e_[2], yt(), dil);
            if (v_.sloupecPorostu)
                NaStred(e_[2], e_[3], yt(), por);
            NaStred(e_[25], e_[26], yt(), *kategorie);
            porostniPuda = forest::Realne(prvek, "POR_P");
        } else {
            Popisek(QStringLiteral("Celkem za oddělení : "), QStringLiteral("Compartment total:"));
            // The cast relies on the caller passing null categories only together with a
            // TOddeleni, as Oddeleni does.
            porostniPuda = forest::PorostniPudaOddeleni(static_cast<forest::TOddeleni&>(prvek));
        }
        Vpravo(e_[7], yt(), Plocha(porostniPuda));
        Vpravo(e_[25], yt(), Plocha(pupfl));
        if (!v_.majitelVRadku && mimoPupfl > 0.001)
            Vpravo(e_[27], yt(), Plocha(mimoPupfl));
        // The seventeen land-use areas, drawn and (zeros included) recorded.
        const std::array<double, 17> vyuziti = PlochyVyuziti(prvek, t_.nahlasenaVyuziti_);
        // The stand's total keeps the heading's fields; the compartment's
        // puts its label in field 3 and the values after it.
        const int posun = kategorie ? 6 : 4;
        // The count fits the last field used, posun + 20: field 26 of 27 for a stand, field 24 of
        // 25 for a compartment.
        TRadekRtf radek(kategorie ? 27 : 25);
        radek.Pole(0, odd);
        if (kategorie)
            radek.Pole(1, dil).Pole(2, por).Pole(25, *kategorie);
        else
            radek.Pole(3, QStringLiteral("Celkem za oddělení : "));
        radek.Pole(posun, Plocha(porostniPuda));
        for (int k = 1; k <= 17; ++k) {
            const double plocha = vyuziti[size_t(k - 1)];
            // Zero areas leave the column blank instead of showing 0.00.
            if (plocha > 0.0001) {
                Vyuziti(k, plocha);
                radek.Pole(posun + k, Plocha(plocha));
            }
        }
        // PUPFL follows the seventeen uses: field 24 for a stand, 22 for a compartment.
        radek.Pole(posun + 18, Plocha(pupfl));
        if (mimoPupfl > 0.001)
            radek.Pole(posun + 20, Plocha(mimoPupfl));
        Rtf(TFormatRtf::Soucet, radek);
        // Spares building the record when nobody receives it.
        if (ZapisujeZaznamy()) {
            TZaznamTabulky z;
            z.Pole("ODD", odd.toInt())
                .Pole("por", kategorie ? dil + QLatin1Char(' ') + por : QStringLiteral("celkem"))
                .Pole("por_pud", porostniPuda);
            for (int k = 1; k <= 17; ++k)
                z.Pole(kKody[k - 1], vyuziti[size_t(k - 1)]);
            z.Pole("PUPFL", pupfl).Pole("KTG", kategorie ? *kategorie : QString());
            if (v_.majitelVRadku && kategorie)
                z.Pole("MAJIT", forest::Text(prvek, "MAJ_KOD"));
            else if (!v_.majitelVRadku)
                z.Pole("OST_PUD", mimoPupfl);
            Zaznam(z);
        }
        // Only a stand's total is followed by the separator, a line of a single field without
        // tabs.
        if (kategorie)
            Rtf(TFormatRtf::Oddelovac, TRadekRtf(1).Pole(0, OddelovacRtf()));
        KonecSouctu();
    }

    // Counters of drawn lines and texts and the set of reported uses live in the table, so they
    // carry over between calls while this object is made anew.
    TPlochovaTabulka& t_;
    const TVolbyTabulky& v_;
    TCanvas* c_; // none: the rows are laid out for the work table only
    int& strana_;
    // Empty until the first Hlavicka; indexing it earlier would read outside the vector.
    std::vector<int> e_;
    // Top and bottom of the heading, row height, top of the current row, offset of the current
    // screen page and the lower limit for rows, all in canvas units.
    int T_ = 0, B_ = 0, h_ = 0, y_ = 0, yp_ = 0, bottom_ = 0;
    bool bezPosuvu_ = false;
    bool sumar_ = false;
};

TPlochovaTabulka::TPlochovaTabulka(TPlochaTabulky plocha, TVolbyTabulky volby)
    : plocha_(std::move(plocha)), volby_(std::move(volby))
{
}

void TPlochovaTabulka::KresliOddeleni(forest::TOddeleni& oddeleni, int& strana)
{
    // A fresh state for each call; only the page number and what the table itself holds continue.
    TKresleni k(*this, strana);
    k.Oddeleni(oddeleni);
}

void TPlochovaTabulka::KresliSumar(const TSumarLHC& sumar, int& strana)
{
    TKresleni k(*this, strana);
    k.Sumar(sumar);
}

} // namespace brandul::areas
