/*
 * Prints one forest stand as pages of the management book: a header, then for each group its
 * description lines, its storeys with species rows and totals, a footer, and records pages when
 * chosen. TiskniPorostHK builds a TStav for the stand, and its Kresli goes from groups to storeys
 * to rows while a shared cursor y_ moves down the sheet. Heights are measured before drawing to
 * decide where a page breaks. Pages outside the chosen range run through the same steps with Text
 * and Cara switched off, so page numbers and breaks stay the same. TKnihaHK keeps what outlives
 * one stand: the drawing surface, the options, the counters and whether the sheet is already in
 * use.
 */
#include "programs/brandul/book/pages.h"

#include "programs/brandul/book/canvastext.h"
#include "programs/brandul/book/labels.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/book/records.h"

#include "forest/model/bookvalues.h"
#include "forest/model/categories.h"
#include "forest/model/standgroup.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/model/lookups.h"
#include "forest/model/protectiontexts.h"
#include "forest/model/settings.h"
#include "platform/print/canvas.h"
#include "programs/brandul/shell/unitwalk.h"

#include <cmath>
#include <optional>

namespace brandul::book {

namespace {

using brandul::Prvky;

using platform::print::TCanvas;

// Colour values here carry red in the lowest byte, as the red 0x0000FF in BarvaHlavicky shows, so
// 0x00FFFF is red plus green.
constexpr platform::print::TColor kBarvaHlavicky = 0x00FFFF; // yellow

// The text unchanged when its trimmed value is a non-zero number, else empty.
QString CisloNeboPrazdne(const QString& text)
{
    bool ok = false;
    const double x = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok && x != 0 ? text : QString();
}

QString DveDesetinna(const QString& text)
{
    // "1,5" becomes "1.50"; a text that is no number, an empty one included, comes back as it was.
    // Where a zero must stay blank, this runs first and CisloNeboPrazdne second: "0.004" becomes
    // "0.00" and then empty.
    bool ok = false;
    const double x = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QString::number(x, 'f', 2) : text;
}

// Halves go away from zero, so 2.5 gives 3, while a plain conversion to int would cut it to 2.
int Zaokrouhli(double x) { return static_cast<int>(std::lround(x)); }

} // namespace

// The drawing state of one stand and the block routines that share it.
class TKnihaHK::TStav {
public:
    // The book, the stand and the page number are held by reference, so the object must not
    // outlive the call that made it, and each change to strana_ is at once a change to the
    // caller's number.
    TStav(TKnihaHK& kniha, forest::TPorost& porost, int& strana)
        : k_(kniha), v_(kniha.volby_), porost_(porost), strana_(strana)
    {
        c_ = kniha.plocha_.canvas;
        vyskaStrany_ = kniha.plocha_.velikost.height() - 22;
        // The row height lh_ is the unit for nearly all vertical distances below, and q_, a
        // quarter of it in whole units, is the usual gap between a text and a cell edge: lh_ 60
        // gives q_ 15. Changing the two factors here therefore rescales the whole page.
        lh_ = CmNaBodyY(kniha.plocha_.velikost.height(), v_.zhustene ? 0.4 : 0.6);
        q_ = lh_ / 4;
        // The condensed heading takes more rows but is still lower, because its rows are smaller:
        // 3.0 times 0.4 is 1.2, against 2.5 times 0.6, which is 1.5.
        vyskaZahlavi_ = Zaokrouhli((v_.zhustene ? 3.0 : 2.5) * lh_);
        tlusta_ = SilaTlusteCary(v_.tlustaCara, v_.zhustene);
        zakladni_ = v_.zhustene ? 6 : 7;
        velke_ = v_.zhustene ? 11 : 12;
        stredni_ = v_.zhustene ? 7 : 9;
    }

    // A y above zero asks for the stand to go on below the one before it on the same sheet. That
    // is granted only when the header and the first group fit there; otherwise the stand starts at
    // the top of a new sheet. Each page ends with Evidence, and each new one starts with Hlavicka,
    // which sets the page number, the columns and the cursor again.
    void Kresli(int& y)
    {
        // A stand with a sheet to itself stops at nine tenths of the page height, while one placed
        // below another may use all of it: 900 against 1000 for a height of 1000. The limit chosen
        // here also holds for the later pages of the same stand.
        bottom_ = y > 0 ? vyskaStrany_ : Zaokrouhli(0.9 * vyskaStrany_);
        strana_ = PosunStrany(strana_, -1); // the header's page set-up gives it back
        // Both the statute row count and the columns must be known before MerHlavicku runs,
        // because the header's height depends on the first and the wrapping of its texts on the
        // second. At this point prava_ is still false; ZacniStranu works the columns out again for
        // the real side of the page.
        radkyStatutu_ = RadkyZvlastnichStatutu(NazvyStatutu());
        y_ = y;
        top_ = Zaokrouhli(lh_ * v_.horniOkraj) + y_;
        Geometrie();
        bool novyList = true;
        const auto skupiny = Prvky<forest::TPorostniSkupina>(porost_.GetPorostniSkupinaMN());
        // The first group must fit with two rows to spare. With lh_ 60 and 800 left below the
        // header the limit is 680, so a group of 700 sends the whole stand to a new sheet, and
        // bottom_ goes back to nine tenths.
        if (y > 0) {
            const int zbytek = MerHlavicku(true);
            const int prvni = skupiny.empty() ? 0 : VyskaSkupiny(*skupiny.front(), true);
            if (zbytek < 1 || prvni > zbytek - 2 * lh_) {
                y_ = 0;
                bottom_ = Zaokrouhli(0.9 * vyskaStrany_);
            } else {
                novyList = false;
            }
            // top_ is taken again since y_ may just have been set to 0.
            top_ = Zaokrouhli(lh_ * v_.horniOkraj) + y_;
        }
        Hlavicka(true, novyList);
        for (forest::TPorostniSkupina* psk : skupiny) {
            if (v_.jenPrvniSkupina && psk != skupiny.front())
                break;
            // The page is changed before a group that does not fit, but only if a storey already
            // stands below the current header. Without the second condition a group taller than a
            // page would leave a page with nothing but a header; such a group starts here and is
            // broken inside Etaz and KontrolaKonceStrany. The heading's height counts only while
            // it is still to be drawn.
            if (VyskaSkupiny(*psk, kreslitZahlavi_) > bottom_ - y_ && etazPodHlavickou_) {
                Paticka(QStringLiteral("Brenkova 08"));
                Evidence();
                top_ = Zaokrouhli(lh_ * v_.horniOkraj);
                Hlavicka(false, true);
            }
            Skupina(*psk);
        }
        Paticka(QStringLiteral("Brenkova 09"));
        Evidence();
        // Leaves the number one step past the last page used. The next stand steps back on entry
        // and its first Hlavicka steps forward again, so it prints exactly this number, even when
        // it shares the sheet.
        strana_ = PosunStrany(strana_, 1);
        y = bottom_ - zbytek_ - lh_;
        if (y < 0)
            y = 0;
    }

private:
    // --- page set-up and drawing helpers
    void Geometrie()
    {
        // The column edges depend on whether this is a right-hand page, so they are worked out
        // again for each page and must not be kept across a call of ZacniStranu.
        s_ = SpocitejSloupceHK(k_.plocha_.velikost, prava_, v_.jazyk, v_.sloupce);
    }

    void ZacniStranu(bool novyList)
    {
        // The side and the columns are set before the early return because a suppressed page is
        // still laid out: its texts are wrapped by these widths, and the line counts decide where
        // the following pages begin.
        const TStrana strana = UrciStranu(v_.rozsah, strana_);
        potlaceno_ = !strana.kreslit;
        prava_ = strana.prava;
        Geometrie();
        if (potlaceno_)
            return;
        // A new sheet is asked for only when the current one has been used, so the first page does
        // not leave a blank sheet in front of it. nakresleno_ grows here only, so suppressed pages
        // and stands that continue on a used sheet do not count.
        if (novyList) {
            if (k_.listZacaty_ && k_.plocha_.novaStranka)
                k_.plocha_.novaStranka();
            ++k_.nakresleno_;
        }
        // A stand that goes on below the one before, or the preview's stand
        // below its top, draws on the sheet too.
        k_.listZacaty_ = true;
    }

    // Sets the font and the brush behind the text together. A new pozadi_ therefore shows only
    // after the next call of Pismo. Suppressed pages set the font too, because Zalom measures with
    // whatever font is current.
    void Pismo(int velikost, bool tucne)
    {
        c_->Font().SetName(v_.font);
        c_->Font().SetSize(velikost);
        c_->Font().SetCharset(238);
        c_->Font().SetStyle(tucne ? platform::print::TFontStyles(platform::print::TFontStyle::fsBold)
                                  : platform::print::TFontStyles());
        if (pozadi_) {
            c_->Brush().Color = *pozadi_;
            c_->Brush().Style = platform::print::TBrushStyle::bsSolid;
        } else {
            c_->Brush().Style = platform::print::TBrushStyle::bsClear;
        }
    }

    // The one test for whether anything may be put on paper; it is false on pages outside the
    // range and without a canvas. Text, Vpravo, NaStred and Cara test it themselves, so callers
    // need it only before they use c_ directly.
    bool Kreslit() const { return !potlaceno_ && c_; }

    void Text(int x, int y, const QString& text)
    {
        if (!Kreslit() || text.isEmpty())
            return;
        c_->TextOut(x, y, text);
        ++k_.pocitadla_.texty;
    }
    // x is the right edge of the text. The test comes first because the width is asked of the
    // canvas before Text would make its own test.
    void Vpravo(int x, int y, const QString& text)
    {
        if (Kreslit() && !text.isEmpty())
            Text(x - c_->TextWidth(text), y, text);
    }
    // With edges 100 and 200 a text 40 wide starts at 130. A text of 140 starts at 80: it is not
    // cut but sticks out by the same amount on both sides.
    void NaStred(int x1, int x2, int y, const QString& text)
    {
        if (Kreslit() && !text.isEmpty())
            Text((x1 + x2 - c_->TextWidth(text)) / 2, y, text);
    }
    // A label at x on its row; a two-line label around the row.
    void Popisek(int x, int radek, const QString& label)
    {
        // The two lines keep the font size and are moved apart around the row: with lh_ 60 the
        // first goes up by 10 and the second down by 17. They are 27 apart, so both stay within
        // one row.
        const QString druhy = DruhyRadek(label);
        if (druhy.isEmpty()) {
            Text(x, radek, label);
            return;
        }
        Text(x, radek - Zaokrouhli(0.17 * lh_), PrvniRadek(label));
        Text(x, radek + Zaokrouhli(0.29 * lh_), druhy);
    }
    // A bold value right-aligned at x behind the label `label` drawn at
    // xPopisku at the base size: a value that would cover the label's end
    // is set smaller (down to the base size less two points), so that both
    // stay readable and the cell's edges stay where they are.
    void VpravoZaPopiskem(int xPopisku, const QString& label, int x, int radek, const QString& text, int velikost)
    {
        if (!Kreslit() || text.isEmpty())
            return;
        Pismo(zakladni_, false);
        // The label is measured in the plain base font, the one it was drawn in, and only then is
        // the font switched to bold for the value.
        const int konecPopisku =
            xPopisku + std::max(c_->TextWidth(PrvniRadek(label)), c_->TextWidth(DruhyRadek(label))) + q_ / 2;
        int v = velikost;
        Pismo(v, true);
        // For base size 7 and a wanted size of 9 the loop tries 9, 8, 7, 6 and stops at 5 at the
        // latest. At that size the value is drawn even if it still touches the label.
        while (v > zakladni_ - 2 && x - c_->TextWidth(text) < konecPopisku)
            Pismo(--v, true);
        Vpravo(x, radek, text);
        // Gives the caller back the bold font in the size it asked for, since the loop may have
        // left a smaller one.
        Pismo(velikost, true);
    }
    void PopisekNaStred(int x1, int x2, int radek, const QString& label)
    {
        const QString druhy = DruhyRadek(label);
        if (druhy.isEmpty()) {
            NaStred(x1, x2, radek, label);
            return;
        }
        NaStred(x1, x2, radek - Zaokrouhli(0.17 * lh_), PrvniRadek(label));
        NaStred(x1, x2, radek + Zaokrouhli(0.29 * lh_), druhy);
    }
    void Cara(int x1, int y1, int x2, int y2, int sirka = 1,
              platform::print::TPenStyle styl = platform::print::TPenStyle::psSolid)
    {
        // Width and style are set for each line, so a thick or dotted line never carries over to
        // the next call.
        if (!Kreslit())
            return;
        c_->Pen().Width = sirka;
        c_->Pen().Style = styl;
        c_->MoveTo(x1, y1);
        c_->LineTo(x2, y2);
        ++k_.pocitadla_.cary;
    }
    // Turns the top of a row into the height at which its text is written: with lh_ 60 that is 12
    // lower, or 6 in the condensed layout. Take it again after each change of y_, because a stored
    // value still points to the old row.
    int RadekTextu(int y) const { return y + (v_.zhustene ? lh_ / 10 : lh_ / 5); }

    // --- stand header
    QStringList NazvyStatutu()
    {
        // Used twice, for the number of statute rows in Kresli and for the names drawn in Statuty.
        // The filter has to be the same for both, or the space kept in the header would not match
        // the names.
        QStringList nazvy;
        for (auto* radek : Prvky<framework::TElement>(porost_.GetZvlStMN()))
            if (!StatutVynechanyVKnize(Hodnota(*radek, "ZVL_STATUT").toInt()))
                nazvy << Hodnota(*radek, "ZVL_STATUT_nazevZkr");
        return nazvy;
    }

    QString TextPorostu() { return Hodnota(porost_, "POR_TEXT_Vse"); }

    // The lines of a text wrapped at blanks into a width, "@$&" breaking lines.
    QStringList Zalom(const QString& text, int sirka)
    {
        // Words are added to a line as long as it fits in the font now set, so Pismo must be
        // called first with the font used for drawing. With width 100, blanks of 5 and words of
        // 60, 30 and 40, the first two share a line (95) and the third starts a new one. A single
        // word wider than the limit stays whole on its own line; runs of blanks shrink to one, and
        // a part without words gives no line.
        QStringList radky;
        if (!c_)
            return radky;
        for (const QString& odstavec : text.split(QStringLiteral("@$&"))) {
            QString radek;
            for (const QString& slovo : odstavec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString zkus = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
                if (!radek.isEmpty() && c_->TextWidth(zkus) > sirka) {
                    radky << radek;
                    radek = slovo;
                } else {
                    radek = zkus;
                }
            }
            if (!radek.isEmpty())
                radky << radek;
        }
        return radky;
    }

    // The parts of a full header below its identification rows.
    struct TTextyHlavicky {
        QStringList popis;    // the stand text, wrapped
        QStringList majitel;  // the owner's name and text, wrapped (Ch_TextMajit)
        int radkuOchrany = 0; // the nature-protection lines
    };

    // The texts start q_ to the right of the left edge, and the same gap is kept on the right,
    // hence twice q_.
    int SirkaTextuHlavicky() const { return s_.hlavicka.e11 - s_.hlavicka.e3 - 2 * q_; }

    // The header's height from its top.
    int VyskaHlavicky(bool plna, TTextyHlavicky* texty)
    {
        // The first two statute rows and the first line of the stand text are already in the 3.6
        // rows; only what goes beyond them is added. With lh_ 60, three statute rows and a text of
        // three lines, a full header is 216 + 60 + 120 = 396 high. Lines of the owner's text count
        // in full and those of the nature protection as 0.8 of a row.
        int vyska = Zaokrouhli((plna ? 3.6 : 2.0) * lh_) + (radkyStatutu_ - 2) * lh_;
        if (!plna)
            return vyska;
        TTextyHlavicky t;
        // Bold 9 is the font in which TextyPlneHlavicky writes these lines. Measuring in another
        // one would give other line breaks and so a wrong height.
        Pismo(9, true);
        t.popis = Zalom(TextPorostu(), SirkaTextuHlavicky());
        if (t.popis.size() > 1)
            vyska += static_cast<int>(t.popis.size() - 1) * lh_;
        if (v_.textMajitele) {
            t.majitel = Zalom(Hodnota(porost_, "MAJ_NAZ"), SirkaTextuHlavicky());
            vyska += static_cast<int>(t.majitel.size()) * lh_;
        }
        // When the count throws, the header is printed without the nature-protection part instead
        // of the whole print ending here.
        try {
            t.radkuOchrany = forest::PocetRadkuOchrPrir(porost_);
        } catch (...) {
            t.radkuOchrany = 0;
        }
        if (t.radkuOchrany > 0)
            vyska += Zaokrouhli(t.radkuOchrany * lh_ * 0.8);
        // The wrapped lines are handed on so that the drawing uses the very breaks the height was
        // worked out from. MerHlavicku passes null because it needs the height alone.
        if (texty)
            *texty = std::move(t);
        return vyska;
    }

    // The room left below a header drawn here, measured without drawing.
    int MerHlavicku(bool plna)
    {
        // Half a row is kept free below the header, as in Hlavicka; the two must change together,
        // or Kresli would decide by a room that is not there. The result can be zero or negative
        // when the header itself does not fit.
        const int dolni = top_ + VyskaHlavicky(plna, nullptr);
        return bottom_ - (dolni + lh_ / 2);
    }

    void Hlavicka(bool plna, bool novyList)
    {
        // The number moves first because ZacniStranu uses it to find the side of the page and
        // whether it is printed, and the header's height depends on the columns that follow from
        // the side. The height and the cursor are worked out for suppressed pages as well.
        strana_ = PosunStrany(strana_, 1);
        ZacniStranu(novyList);
        TTextyHlavicky texty;
        const int dolni = top_ + VyskaHlavicky(plna, &texty);
        if (Kreslit())
            KresliHlavicku(plna, dolni, texty);
        y_ = dolni + lh_ / 2;
        zbytek_ = bottom_ - y_;
        // A new header always asks for a new table heading, which Etaz draws below its first
        // storey line, and records that no storey stands on this page yet.
        kreslitZahlavi_ = true;
        etazPodHlavickou_ = false;
    }

    // The colour of the designation box: yellow, or by the main category.
    platform::print::TColor BarvaHlavicky()
    {
        if (!v_.barvaDleKategorie)
            return kBarvaHlavicky;
        // Only the first digit of the category counts: "32a" gives green and "21" gives red. An
        // empty category falls through to light grey.
        const QString kategorie = Hodnota(porost_, "HlavniKATEGORIE");
        if (kategorie.startsWith(QLatin1Char('3')))
            return 0x008000; // green
        if (kategorie.startsWith(QLatin1Char('2')))
            return 0x0000FF; // red
        return 0xF0F0F0;     // light grey
    }

    // The stand's area with the measure in place of the area.
    QString Vymera()
    {
        // POR_P depends on a flag in the parts of the stand: with the flag set it gives the
        // measure, without it the area. The flag is cleared right after reading because
        // KresliHlavicku reads POR_P as the area on the next page too. It is set to false whatever
        // it was before.
        const auto radky = forest::PlosnePrvky(porost_);
        for (auto* r : radky)
            r->PouzivatPlochuJakoVymeru = true;
        const QString vymera = DveDesetinna(Hodnota(porost_, "POR_P"));
        for (auto* r : radky)
            r->PouzivatPlochuJakoVymeru = false;
        return vymera;
    }

    void KresliHlavicku(bool plna, int dolni, const TTextyHlavicky& texty)
    {
        // Called only when Kreslit() holds, so it may use c_ directly. Coloured boxes come first,
        // then labels, then values, and the frame last, because a later fill or a text with a
        // solid background would cover the lines.
        const TSloupceHlavicky& h = s_.hlavicka;
        const TJazyk j = v_.jazyk;
        const int y1 = top_ + (v_.zhustene ? lh_ / 10 : lh_ / 5);
        const int y2 = y1 + lh_;
        // The designation box filled with the header colour; its labels on
        // that colour, or every text on white.
        const platform::print::TColor barva = BarvaHlavicky();
        c_->Brush().Color = barva;
        c_->Brush().Style = platform::print::TBrushStyle::bsSolid;
        c_->FillRect(platform::print::Rect(h.e14, top_, h.e15, top_ + lh_));
        c_->FillRect(platform::print::Rect(h.e14, top_ + lh_, h.e15, top_ + radkyStatutu_ * lh_));
        // From here texts get a background of their own: white if chosen, otherwise the box
        // colour. It takes effect with the Pismo call that follows.
        pozadi_ = v_.bilePodFontem ? std::optional<platform::print::TColor>(0xFFFFFF) : barva;
        Pismo(zakladni_, false);
        Popisek(h.e14 + q_, y1, kOddeleni.V(j));
        // The middle of the box, moved right by half of q_. For edges 1000 and 1200 with q_ 15 it
        // is 1107. It splits the box when subcompartment and stand share it.
        const int pulka = h.e14 + (h.e15 - h.e14 + q_) / 2;
        if (v_.sloupce.dilecIPorost) {
            Popisek(h.e14 + q_ / 2, y2, kDilecPul.V(j));
            Popisek(pulka, y2, kPorostPul.V(j));
        } else {
            Popisek(h.e14 + q_, y2, (v_.porostMistoDilce ? kPorost : kDilec).V(j));
        }
        // Outside the coloured box the labels have a clear background again unless white is
        // chosen, so the new Pismo call is needed although the font stays the same.
        pozadi_ = v_.bilePodFontem ? std::optional<platform::print::TColor>(0xFFFFFF) : std::nullopt;
        Pismo(zakladni_, false);
        const bool porostovy = v_.porostMistoDilce || v_.sloupce.dilecIPorost;
        if (v_.vymera) {
            const QString horni = (porostovy ? kVymeraPorostu : kVymeraDilce).V(j);
            const QString dolniPar = (porostovy ? kPlochaPorostu : kPlochaDilce).V(j);
            // Each two-word label uses two half rows, so four lines fit into the height of two
            // rows. The colon is placed by the width of a separate text and at the height of the
            // value, since neither half row lines up with it.
            Text(h.e12 + q_, top_, PrvniRadek(horni));
            Text(h.e12 + q_, top_ + lh_ / 2, DruhyRadek(horni));
            Text(h.e12 + q_ + c_->TextWidth(kMiraVymery.V(j)), y1, QStringLiteral(":"));
            Text(h.e12 + q_, top_ + lh_, PrvniRadek(dolniPar));
            Text(h.e12 + q_, top_ + lh_ + lh_ / 2, DruhyRadek(dolniPar));
            Text(h.e12 + q_ + c_->TextWidth(kMiraPlochy.V(j)), y2, QStringLiteral(":"));
        } else {
            if (!v_.bezPlochyOddeleni)
                Popisek(h.e12 + q_, y1, kPlochaOddeleni.V(j));
            Popisek(h.e12 + q_, y2, kPlocha.V(j));
        }
        if (v_.majitel)
            Popisek(h.e4 + q_, y1, kMajitel.V(j));
        Popisek(h.e4 + q_, y2, kKategorie.V(j));
        Popisek(h.e5 + q_, y1, kLesOblast.V(j));
        Popisek(h.e5 + q_, y2, kZvlStatut.V(j));
        Popisek(h.e6 + q_, y1, kLhc.V(j));
        Popisek(h.e6 + q_, y2, kPasmo.V(j));
        Popisek(h.e7 + q_, y1, kPlatnost.V(j));
        Popisek(h.e7 + q_, y2, kLesniSprava.V(j));
        if (v_.sloupce.usek)
            Popisek(h.e9 + q_, y1, kUsek.V(j));
        Popisek(h.e9 + q_, y2, (v_.olh ? kOlh : v_.polesi ? kPolesi : kRevir).V(j));
        Popisek(h.e8 + q_, y1, kStrana.V(j));
        // Both widths are taken while the plain base font is still set, the font of the labels
        // themselves. The region and the statutes start behind their labels by these widths, so
        // measuring after the next Pismo would shift them.
        const int sirkaLO = c_->TextWidth(kLesOblast.V(j));
        const int sirkaStatutu = c_->TextWidth(PrvniRadek(kZvlStatut.V(j)));
        // Values.
        const int yD = v_.zhustene ? (y1 + 2 * top_) / 3 : y1;
        // Either owner may be missing; the values taken from it are then left empty and the rest
        // of the header is still printed.
        forest::TOddeleni* odd = porost_.OwnerOddeleni();
        forest::TDilec* dil = porost_.OwnerDilec();
        pozadi_ = v_.bilePodFontem ? std::optional<platform::print::TColor>(0xFFFFFF) : std::nullopt;
        Pismo(velke_, true);
        Vpravo(h.e15 - q_, yD, odd ? QString::number(odd->ODD) : QString());
        if (v_.sloupce.dilecIPorost) {
            Vpravo(pulka - q_, yD + lh_, dil ? dil->DIL : QString());
            Vpravo(h.e15 - q_ / 2, yD + lh_, porost_.POR);
        } else {
            Vpravo(h.e15 - q_, yD + lh_, v_.porostMistoDilce ? porost_.POR : (dil ? dil->DIL : QString()));
        }
        Pismo(9, true);
        Vpravo(h.e13 - q_, y2, DveDesetinna(Hodnota(porost_, "POR_P")));
        // The same place on row 1 shows the stand's measure or the compartment's area. The measure
        // wins when both options are set, just as with the labels above.
        if (v_.vymera)
            Vpravo(h.e13 - q_, y1, Vymera());
        else if (!v_.bezPlochyOddeleni && odd)
            Vpravo(h.e13 - q_, y1, QString::number(forest::PorostniPudaOddeleni(*odd), 'f', 2));
        // With the property type switched on, a type of 2 and a code of 15 are printed as "2/15".
        if (v_.majitel)
            Vpravo(h.e5 - q_, y1,
                   v_.druhMajetku ? QString::number(porost_.MAJ_DRUH) + QLatin1Char('/') + QString::number(porost_.MAJ_KOD)
                                  : QString::number(porost_.MAJ_KOD));
        Vpravo(h.e5 - q_, y2, forest::KategorieVcetnePrekryvu(porost_));
        LesniOblast(h.e5 + q_ + sirkaLO + q_, y1);
        Statuty(h.e5 + q_ + sirkaStatutu + q_, h.e6 - q_, y2);
        forest::TLHC* lhc = porost_.OwnerLHC();
        // Without this owner the code and the period stay blank. When the section column is shown,
        // the period is right-aligned to make room for the section's name; otherwise it is centred
        // in the cell.
        if (lhc) {
            Vpravo(h.e7 - q_, y1, Hodnota(*lhc, "LHC_KOD"));
            const QString platnost = Hodnota(*lhc, "LHP_OD") + QLatin1Char('-') + Hodnota(*lhc, "LHP_DO");
            if (v_.sloupce.usek) {
                Vpravo(h.e9, y1, platnost);
                Vpravo(h.e8, y1, Hodnota(porost_, "ORG_UROVEN3_nazev"));
            } else {
                NaStred(h.e7, h.e8, y1, platnost);
            }
        }
        Vpravo(h.e11 - q_, y1, QString::number(strana_));
        Vpravo(h.e7 - q_, y2, Hodnota(porost_, "PAS_OHR"));
        Vpravo(h.e9 - q_, y2, Hodnota(porost_, "ORG_UROVEN1_nazev"));
        Vpravo(h.e11 - q_, y2, Hodnota(porost_, v_.olh ? "OLH_nazev" : "ORG_UROVEN2_nazev"));
        if (plna)
            TextyPlneHlavicky(y1, dolni, texty);
        // Texts below the header must not carry a background. The reset works from the next Pismo
        // on, and only lines are drawn before that.
        pozadi_.reset();
        // Frame.
        for (int x : {h.e4, h.e5, h.e6, h.e7, h.e8, h.e9, h.e11, h.e12, h.e13, h.e14, h.e15})
            Cara(x, top_, x, top_ + 2 * lh_);
        // With the owner shown, the line between the two rows is dotted under the first cell and
        // solid from there on; otherwise it is solid across.
        if (v_.majitel) {
            Cara(h.e3, top_ + lh_, h.e4, top_ + lh_, 1, platform::print::TPenStyle::psDot);
            Cara(h.e4, top_ + lh_, h.e10, top_ + lh_);
        } else {
            Cara(h.e3, top_ + lh_, h.e10, top_ + lh_);
        }
        Cara(h.e3, top_ + radkyStatutu_ * lh_, h.e10, top_ + radkyStatutu_ * lh_);
        Cara(h.e3, top_, h.e10, top_, tlusta_);
        Cara(h.e10, top_, h.e10, dolni, tlusta_);
        Cara(h.e3, dolni, h.e10, dolni, tlusta_);
        Cara(h.e3, top_, h.e3, dolni, tlusta_);
    }

    // The forest region behind its label: its code, then the part of its
    // name after the first "-" one point smaller, on two lines when long.
    void LesniOblast(int x, int y)
    {
        const QString kod = Hodnota(porost_, "LES_OBL");
        Text(x, y, kod);
        const QString nazev = Hodnota(porost_, "LES_OBL_nazev");
        if (nazev.isEmpty() || nazev == kod)
            return;
        // The code's width is measured in the font it was written in, so this must stay before the
        // switch to the smaller one.
        const int xn = x + c_->TextWidth(kod + QLatin1Char(' '));
        const QString cast = nazev.contains(QLatin1Char('-')) ? nazev.section(QLatin1Char('-'), 1).trimmed() : nazev;
        Pismo(zakladni_ - 1, true);
        if (cast.size() < 23) {
            Text(xn, y, cast);
        } else {
            // A name part of 23 or more characters is broken at the last blank among its first 22,
            // and that blank is dropped. Without a blank there it stays on one line, whatever its
            // length. The two lines are placed from top_ by the height of the text, not from the
            // row's y.
            const qsizetype mezera = cast.left(22).lastIndexOf(QLatin1Char(' '));
            const int vyska = c_->TextHeight(cast);
            const double r1 = v_.zhustene ? 0.05 : 0.15;
            const double r2 = v_.zhustene ? 1.05 : 1.1;
            Text(xn, top_ + Zaokrouhli(vyska * r1), mezera > 0 ? cast.left(mezera) : cast);
            if (mezera > 0)
                Text(xn, top_ + Zaokrouhli(vyska * r2), cast.mid(mezera + 1));
        }
        Pismo(9, true);
    }

    // The short names of the special statutes one under another from row 2
    // to the bottom of the statute lines, the font shrunk down to 7 points
    // while they do not fit.
    void Statuty(int x1, int x2, int y)
    {
        const QStringList nazvy = NazvyStatutu();
        if (nazvy.isEmpty())
            return;
        const int dolni = top_ + radkyStatutu_ * lh_;
        int velikost = zakladni_;
        for (; velikost > 7; --velikost) {
            Pismo(velikost, true);
            int sirka = 0;
            for (const QString& n : nazvy)
                sirka = std::max(sirka, c_->TextWidth(n));
            if (sirka <= x2 - x1 && y + static_cast<int>(nazvy.size()) * c_->TextHeight(nazvy.front()) <= dolni)
                break;
        }
        Pismo(velikost, true);
        // The names follow each other by the height of the text and not by lh_, so more of them
        // fit into the statute rows.
        const int vyska = c_->TextHeight(nazvy.front());
        for (int i = 0; i < nazvy.size(); ++i)
            Text(x1, y + i * vyska, nazvy[i]);
        // The header's remaining values are written in bold 9 without setting it again, so it has
        // to be restored here, as LesniOblast does.
        Pismo(9, true);
    }

    // The full header's description, owner's text and nature protection.
    void TextyPlneHlavicky(int y1, int dolni, const TTextyHlavicky& texty)
    {
        const TSloupceHlavicky& h = s_.hlavicka;
        const TJazyk j = v_.jazyk;
        Pismo(zakladni_, false);
        const bool porostovy = v_.porostMistoDilce || v_.sloupce.dilecIPorost;
        Text(h.e3 + q_, y1 + radkyStatutu_ * lh_, (porostovy ? kPopisPorostu : kPopisDilce).V(j));
        Pismo(9, true);
        // The texts start 0.6 of a row below their label: with two statute rows and lh_ 60 that is
        // 156 below y1. Each text line then takes a whole row, as VyskaHlavicky counted.
        int yText = y1 + Zaokrouhli((radkyStatutu_ + 0.6) * lh_);
        for (const QString& radek : texty.popis) {
            Text(h.e3 + q_, yText, radek);
            yText += lh_;
        }
        for (const QString& radek : texty.majitel) {
            Text(h.e3 + q_, yText, radek);
            yText += lh_;
        }
        // With neither text the cursor still moves one row, since the fixed part of the header's
        // height holds the first text line even when it is empty.
        if (texty.popis.isEmpty() && texty.majitel.isEmpty())
            yText += lh_;
        if (texty.radkuOchrany <= 0)
            return;
        // Below the texts: the thick line closing them, then the nature protection.
        const int yOchrany = std::min(yText, dolni - Zaokrouhli(texty.radkuOchrany * lh_ * 0.8));
        // The block starts directly below the texts, or higher if its counted lines would
        // otherwise pass the header's bottom: with lh_ 60 and two lines it starts no lower than 96
        // above dolni.
        Cara(h.e3, yOchrany - lh_ / 10, h.e10, yOchrany - lh_ / 10, tlusta_);
        Pismo(zakladni_, false);
        Text(h.e3 + q_, yOchrany, kOchranaPrirody.V(j));
        // The columns start behind a fixed Czech text, whatever the language of the label, so they
        // stand in the same place in all three languages.
        const int x0 = h.e3 + q_ + c_->TextWidth(QStringLiteral("Ochrana přírody:   ."));
        const int sirka = (h.e10 - x0) / 3;
        const QString sloupce[3] = {forest::TextChkoNp(porost_), forest::TextMaloplosna(porost_),
                                    forest::TextNatura(porost_)};
        for (int i = 0; i < 3; ++i) {
            int y = yOchrany;
            for (const QString& radek : Zalom(sloupce[i], sirka - q_)) {
                Text(x0 + i * sirka, y, radek);
                y += Zaokrouhli(0.8 * lh_);
            }
        }
    }

    // --- table heading
    // A head of one to three lines ("|" between them) turned upwards at x:
    // one line at x + d, more from x + X(0.05) a further d each.
    void OtocenaHlava(int x, int y, const QString& label, int d)
    {
        // The text runs upwards, so a further line of the head lies to the right of the one before
        // and not below it; that is why x grows with each line and y stays.
        const QStringList radky = label.split(QLatin1Char('|'));
        if (radky.size() == 1) {
            Text(x + d, y, label);
            return;
        }
        for (int i = 0; i < radky.size(); ++i)
            Text(x + s_.X(0.05) + i * d, y, radky[i]);
    }

    // A sub-head of one to three lines centred between the edges.
    void Podhlava(int x1, int x2, int B, const QString& label)
    {
        // The numbers are rows above the heading's bottom B. With lh_ 60 a head of two lines is
        // written at B - 81 and B - 48. A fourth line would have no place in the list and is left
        // out.
        const QStringList radky = label.split(QLatin1Char('|'));
        std::vector<double> od;
        if (radky.size() == 1)
            od = {1.2};
        else if (radky.size() == 2)
            od = {1.35, 0.8};
        else
            od = v_.zhustene ? std::vector<double>{1.8, 1.15, 0.55} : std::vector<double>{1.5, 1.0, 0.55};
        for (int i = 0; i < radky.size() && i < static_cast<int>(od.size()); ++i)
            NaStred(x1, x2, Zaokrouhli(B - od[i] * lh_), radky[i]);
    }

    QString HlavaRelativniBonity() const
    {
        // Only the condensed Czech heading chooses its text by the model's setting; the other
        // layouts take the fixed label.
        if (v_.jazyk != TJazyk::Cesky)
            return kHlBonR.V(v_.jazyk);
        if (!v_.zhustene)
            return kHlBonR.V(v_.jazyk);
        return forest::NastaveniModelu().BON_R_DleVyhlOcen2008 ? QStringLiteral("Bon.rel.|3/2008Sb")
                                                               : QStringLiteral("Bon.rel.|v.84/96Sb");
    }

    // Draws the heading between y_ and y_ plus its height. The request is cleared and the cursor
    // moved before the test for drawing, so that a suppressed page breaks at the same rows as a
    // printed one.
    void Zahlavi()
    {
        kreslitZahlavi_ = false;
        const int t = y_;
        y_ += vyskaZahlavi_;
        if (!Kreslit())
            return;
        const TSloupceTabulky& s = s_.tabulka;
        const TJazyk j = v_.jazyk;
        const bool cz = j == TJazyk::Cesky;
        const bool de = j == TJazyk::Nemecky;
        const bool en = j == TJazyk::Anglicky;
        const bool park = v_.sloupce.verzeProPark1;
        const bool poHa = v_.sloupce.probirkaPoHa;
        const bool gen = v_.sloupce.genPuvod;
        const bool kvalita = v_.sloupce.kvalitaDreva;
        const int B = t + vyskaZahlavi_;
        const int d = s_.X(0.25);
        const int x05 = s_.X(0.05);
        // Turned heads, reading upwards.
        Pismo(zakladni_, false);
        // Everything up to the call that sets the angle back to 0 is written upwards. Upright
        // texts must stay outside that stretch.
        NastavOtoceniPisma(c_, 90);
        // Turned heads start just above the bottom edge: with lh_ 60 that is 17 above B for Czech
        // and 5 for the other languages, which leaves those more height for their words.
        const int yRot = Zaokrouhli(B - lh_ / (cz ? 3.5 : 12.0));
        if (park) {
            OtocenaHlava(s.hs, yRot, QStringLiteral("Typ vývoje|lesa"), d);
        } else if (en) {
            Text(s.hs, yRot, QStringLiteral("Manage-"));
            Text(s.hs + x05 + Zaokrouhli(0.7 * d), yRot, QStringLiteral("ment set"));
            Text(s.hs + x05 + Zaokrouhli(1.4 * d), yRot, QStringLiteral("of stands"));
        } else {
            OtocenaHlava(s.hs, yRot, kHlHs.V(j), d);
        }
        OtocenaHlava(s.vek, yRot, kHlVek.V(j), d);
        OtocenaHlava(s.zakmeneni, yRot,
                     v_.zhustene && cz   ? QStringLiteral("Zakme-|nění")
                     : v_.zhustene && de ? QStringLiteral("Bestock-|ung")
                                         : kHlZakm.V(j),
                     d);
        OtocenaHlava(s.drevina, yRot, kHlDrevina.V(j), d);
        OtocenaHlava(s.podil, yRot, kHlZast.V(j), d);
        OtocenaHlava(s.tloustka, yRot, kHlTloustka.V(j), d);
        OtocenaHlava(s.vyska, yRot, kHlVyska.V(j), d);
        OtocenaHlava(s.hmotnatost, yRot, kHlHmotnatost.V(j), d);
        OtocenaHlava(s.absBon, yRot, kHlBonA.V(j), d);
        OtocenaHlava(s.relBon, yRot, HlavaRelativniBonity(), d);
        if (park)
            OtocenaHlava(s.rocnikyJehlic, yRot, QStringLiteral("Ročníky|jehlic"), d);
        // The layout with the origin columns needs four separate heads here in Czech; otherwise
        // there is one head for the phenotype column.
        if (gen && cz) {
            Text(s.fenotyp + x05 / 3, yRot, QStringLiteral("Fenot.tř."));
            Text(s.genPuvod + x05 / 3, yRot, QStringLiteral("Gen.původ"));
            Text(s.oblastPuvodu + x05 / 3, yRot, QStringLiteral("Gen.pův."));
            Text(s.oblastPuvodu + x05 + d, yRot, QStringLiteral("oblast"));
            Text(s.klon + x05 / 3, yRot, QStringLiteral("R.s.klon"));
        } else {
            OtocenaHlava(s.fenotyp, yRot, kHlFenotyp.V(j), d);
        }
        // Czech without the per-hectare thinning column matches none of these branches: its head
        // for this column is written upright among the sub-heads further down. The turned damage
        // head here is likewise the reason why the upright one is skipped there.
        if (poHa && cz) {
            Text(s.imise + x05, yRot, QStringLiteral("Imise"));
            Text(s.druhPoskozeni + x05, yRot, kPodDruh.V(j));
        } else if (de) {
            Text(s.imise + d, yRot, QStringLiteral("Imission"));
        } else if (en) {
            Text(s.imise + x05, yRot, QStringLiteral("Degree of"));
            Text(s.imise + x05 + Zaokrouhli(0.9 * d), yRot, QStringLiteral("damage by"));
            Text(s.imise + x05 + Zaokrouhli(1.8 * d), yRot, QStringLiteral("air pollution"));
        }
        if (kvalita)
            OtocenaHlava(s.kvalita, yRot, cz ? QStringLiteral("Kvalita|dřeva")
                                         : de ? QStringLiteral("Qualität|Schlüssel")
                                              : QStringLiteral("Quality|of wood"),
                         d);
        // These turned heads take the place of the upright urgency sub-heads, which are left out
        // under the same option. In the condensed layout they start about three quarters closer to
        // the bottom edge.
        if (v_.nasobnost) {
            // Urgency and multiplicity of thinning and cleaning.
            const int yNas = v_.zhustene ? (yRot + 3 * B) / 4 : yRot;
            const QString hlava = cz ? QStringLiteral("Naléh.|Násob.")
                                  : de ? QStringLiteral("Dring.|Anzahl")
                                       : QStringLiteral("Urgency|Multipl.");
            for (int x : {s.probNalehavost, s.prorNalehavost}) {
                Text(x + Zaokrouhli(1.3 * x05), yNas, PrvniRadek(hlava));
                Text(x + Zaokrouhli(1.3 * x05) + d, yNas, DruhyRadek(hlava));
            }
        }
        NastavOtoceniPisma(c_, 0);
        Pismo(zakladni_, false);
        // Units and group titles.
        const int titul = t + lh_ / 4;
        Text(s.podil + q_, titul, QStringLiteral("%"));
        Text(s.tloustka + q_, titul, QStringLiteral("cm"));
        Text(s.vyska + q_, titul, QStringLiteral("m"));
        Text(s.hmotnatost + q_, titul, cz ? QStringLiteral("m3 b.k.") : QStringLiteral("m3 "));
        // A title of two lines is spread around the title height. A one-line English title is
        // raised by the same amount as the first of two lines.
        auto nadpis = [&](int x1, int x2, const QString& label) {
            const QString druhy = DruhyRadek(label);
            if (!druhy.isEmpty()) {
                NaStred(x1, x2, titul - Zaokrouhli(0.17 * lh_), PrvniRadek(label));
                NaStred(x1, x2, titul + Zaokrouhli(0.29 * lh_), druhy);
            } else {
                NaStred(x1, x2, en ? titul - Zaokrouhli(0.17 * lh_) : titul, label);
            }
        };
        nadpis(s.druhPoskozeni, s.zasobaNaHa, kSkPoskozeni.V(j));
        nadpis(s.zasobaNaHa, s.probNalehavost, kSkZasoba.V(j));
        nadpis(s.probNalehavost, s.obnPlocha, kSkTezbaVych.V(j));
        nadpis(s.obnPlocha, s.prorNalehavost, kSkTezbaObn.V(j));
        nadpis(s.prorNalehavost, s.zalDruh, kSkProrezavky.V(j));
        nadpis(s.zalDruh, s.pravy, v_.obnovaLesa && cz ? QStringLiteral("Obnova lesa") : kSkZalesneni.V(j));
        // Sub-heads.
        if (!(poHa && cz))
            Podhlava(s.druhPoskozeni, s.procPoskozeni, B, kPodDruh.V(j));
        Podhlava(s.procPoskozeni, s.imise, B, QStringLiteral("%"));
        if (cz && !poHa)
            Podhlava(s.imise, s.zasobaNaHa, B, QStringLiteral("Imise"));
        Podhlava(s.zasobaNaHa, s.sousi, B, kPodNaHa.V(j));
        if (!kvalita)
            Podhlava(s.sousi, s.zasobaCelkem, B,
                     cz && v_.sousePlochaDreviny ? QStringLiteral("pl.drev.")
                     : en                        ? QStringLiteral("Dead|trees|per 1ha")
                                                 : kPodSouse.V(j));
        Podhlava(s.zasobaCelkem, s.probNalehavost, B, kPodCelkem.V(j));
        if (!v_.nasobnost) {
            Podhlava(s.probNalehavost, s.probPlocha, B, kPodNalehavost.V(j));
            Podhlava(s.prorNalehavost, s.prorPlocha, B, kPodNalehavost.V(j));
        }
        Podhlava(s.probPlocha, s.probNaHa, B, kPodPlocha.V(j));
        if (poHa && cz)
            Podhlava(s.probNaHa, s.probObjem, B, kPodNaHa.V(j));
        // German spreads the volume head over the per-hectare column as well; the other languages
        // start it at the volume column.
        Podhlava(de ? s.probNaHa : s.probObjem, s.obnPlocha, B, kPodObjem.V(j));
        Podhlava(s.obnPlocha, s.obnObjem, B, kPodPlocha.V(j));
        Podhlava(s.obnObjem, s.prorNalehavost, B, kPodObjem.V(j));
        Podhlava(s.prorPlocha, s.zalDruh, B, kPodPlocha.V(j));
        Podhlava(s.zalDruh, s.zalDrevina, B, kPodDruh.V(j));
        Podhlava(s.zalDrevina, s.zalPodil, B, kPodDrevina.V(j));
        Podhlava(s.zalPodil, s.zalPlocha, B, en ? QStringLiteral("Compo-|sition|in %") : kPodZast.V(j));
        Podhlava(s.zalPlocha, s.pravy, B, kPodPlocha.V(j));
        // Lines.
        c_->Pen().Width = tlusta_;
        c_->Pen().Style = platform::print::TPenStyle::psSolid;
        // The polyline draws the left, bottom and right sides in one go and the line after it
        // closes the top. It bypasses Cara, so the pen and the line counter are handled by hand.
        c_->Polyline({QPoint(s.hs, t), QPoint(s.hs, B), QPoint(s.pravy, B), QPoint(s.pravy, t)});
        ++k_.pocitadla_.cary;
        Cara(s.hs, t, s.pravy, t, tlusta_);
        // The block edges; inside the damage and stock blocks thin lines
        // below their titles.
        std::vector<int> tluste{s.drevina, s.druhPoskozeni, s.zasobaNaHa, s.probNalehavost, s.obnPlocha,
                                s.prorNalehavost, s.zalDruh};
        if (gen)
            tluste.push_back(s.genPuvod);
        if (kvalita)
            tluste.push_back(s.kvalita);
        for (int x : tluste)
            Cara(x, t, x, B, tlusta_);
        Cara(s.hs, B, s.pravy, B, tlusta_);
        std::vector<int> tenke{s.vek, s.zakmeneni, s.podil, s.tloustka, s.vyska, s.hmotnatost, s.absBon, s.relBon};
        if (park)
            tenke.push_back(s.rocnikyJehlic);
        if (gen) {
            tenke.push_back(s.fenotyp);
            tenke.push_back(s.oblastPuvodu);
            tenke.push_back(s.klon);
        } else {
            tenke.push_back(s.fenotyp);
        }
        for (int x : tenke)
            Cara(x, t, x, B);
        Cara(s.druhPoskozeni, t + lh_, s.probNalehavost, t + lh_);
        Cara(s.probNalehavost, t + lh_, s.pravy, t + lh_);
        // These edges start one row below the top, so that each group title stands undivided above
        // its columns. The edges for dead trees and per-hectare thinning follow the same options
        // as their sub-heads.
        std::vector<int> spodni{s.procPoskozeni, s.imise, s.zasobaCelkem, s.probPlocha, s.probObjem, s.obnObjem, s.prorPlocha,
                                s.zalDrevina, s.zalPodil, s.zalPlocha};
        if (!kvalita)
            spodni.push_back(s.sousi);
        if (poHa)
            spodni.push_back(s.probNaHa);
        for (int x : spodni)
            Cara(x, t + lh_, x, B);
    }

    // --- groups, storeys and rows
    static int RadkyEtaze(forest::TEtaz& etaz)
    {
        // A species takes one row for each damage, and at least one. Afforestation entries run
        // beside the species, so the larger count wins: species with 0 and 3 damages make 4 rows,
        // which 2 afforestation entries do not change but 6 raise to 6. Radky lays its rows out by
        // the same rule.
        int radky = 0;
        for (auto* dr : Prvky<forest::TDrevina>(etaz.GetDrevinaMN())) {
            const int poskozeni = static_cast<int>(Prvky<framework::TElement>(dr->PoskozeniMN()).size());
            radky += poskozeni > 0 ? poskozeni : 1;
        }
        const int zalesneni = static_cast<int>(Prvky<framework::TElement>(etaz.GetZalesneniMN()).size());
        return radky > zalesneni ? radky : zalesneni;
    }

    // The text split at the first marker: before it, the insertion, the
    // marker and the rest; the whole text and the insertion when the marker
    // is missing or nothing follows it.
    static QString VlozPredZnacku(const QString& text, const QString& znacka, const QString& vlozka)
    {
        // A marker that ends the text counts as missing: in "abc NMD:" it reaches the last
        // character, so the insertion goes behind it.
        const qsizetype i = text.indexOf(znacka);
        if (i < 0 || i + znacka.size() >= text.size())
            return text + vlozka;
        return text.left(i) + vlozka + text.mid(i);
    }

    // The group's description: the number of its parts in words (and with
    // Ch_StOzn its old designation) before "NMD:", else before "DTO:".
    QString TextSkupiny(forest::TPorostniSkupina& psk)
    {
        const QString text = Hodnota(psk, "PSK_TEXT");
        // The insertion has a blank on either side, which keeps it apart from the text around it
        // and gives Zalom places to break.
        QString vlozka = QLatin1Char(' ') + Hodnota(psk, "PocetCastiSlovne");
        if (v_.stareOznaceni)
            vlozka += QStringLiteral(" Pův.ozn:") + psk.StareOzn.trimmed();
        vlozka += QLatin1Char(' ');
        if (text.contains(QLatin1String("NMD:")))
            return VlozPredZnacku(text, QStringLiteral("NMD:"), vlozka);
        return VlozPredZnacku(text, QStringLiteral("DTO:"), vlozka);
    }

    static int RadkuOchranySkupiny(forest::TPorostniSkupina& psk)
    {
        // A failing count is taken as no lines, so the group is measured and drawn alike without
        // its nature-protection part.
        try {
            return forest::PocetRadkuOchrPrir(psk);
        } catch (...) {
            return 0;
        }
    }

    // An estimate for the decision in Kresli, not a measurement: the description is taken as one
    // more row per 80 characters, and only when the heading is counted too. Each storey gets its
    // rows plus four, for its own line, its total and some spare. With lh_ 60, a heading of 150, a
    // text of 170 characters and one storey of three rows the result is 120 + 210 + 420 = 750.
    // Rows beyond the estimate are caught later by KontrolaKonceStrany.
    int VyskaSkupiny(forest::TPorostniSkupina& psk, bool sZahlavim)
    {
        int vyska = 2 * lh_;
        if (sZahlavim)
            vyska += vyskaZahlavi_ + static_cast<int>(TextSkupiny(psk).size() / 80) * lh_ - lh_;
        if (const int ochrana = RadkuOchranySkupiny(psk); ochrana > 0)
            vyska += lh_ + Zaokrouhli(ochrana * lh_ * 0.8);
        if (v_.listVlastnictvi)
            vyska += lh_;
        // Room for the extra line that RadekEdice fills in these editions when a group has several
        // storeys.
        if ((v_.verzeProMirtal || v_.verzeProKravnik1) && Prvky<forest::TEtaz>(psk.GetEtazMN()).size() > 1)
            vyska += lh_;
        for (auto* etaz : Prvky<forest::TEtaz>(psk.GetEtazMN()))
            vyska += (RadkyEtaze(*etaz) + 4) * lh_;
        return vyska;
    }

    // The three nature-protection texts of a row in three equal columns
    // from behind their label to the right edge.
    void OchranaPrirody(int x, int pravy, int y, const QString (&texty)[3])
    {
        Pismo(zakladni_, false);
        Text(x + q_, y, kOchranaPrirody.V(v_.jazyk));
        // Measured while the base font of the label is still set; the texts are then wrapped and
        // written in the bold medium font. The cursor is not moved here, as Skupina moves it by
        // the counted lines.
        const int x0 = x + q_ + (c_ ? c_->TextWidth(QStringLiteral("Ochrana přírody:   .")) : 0);
        const int sirka = (pravy - x0) / 3;
        Pismo(stredni_, true);
        for (int i = 0; i < 3; ++i) {
            int yi = y;
            for (const QString& radek : Zalom(texty[i], sirka - q_)) {
                Text(x0 + i * sirka, yi, radek);
                yi += Zaokrouhli(0.8 * lh_);
            }
        }
    }

    // Draws one group from y_ down: its identification row, the description, optional protection
    // and ownership lines, the frame around them, then the storeys and their total. y_ always
    // stands at the top of the next free row, and each part has to move it by what it has used.
    void Skupina(forest::TPorostniSkupina& psk)
    {
        const std::vector<int>& g = s_.skupina;
        const TJazyk j = v_.jazyk;
        const bool cz = j == TJazyk::Cesky;
        const int horni = y_;
        const int radek = RadekTextu(y_);
        // The fill goes first so that the label and the group's number lie on top of it.
        if (Kreslit()) {
            c_->Brush().Color = BarvaHlavicky();
            c_->Brush().Style = platform::print::TBrushStyle::bsSolid;
            c_->FillRect(platform::print::Rect(g[0], y_, g[1], y_ + lh_));
        }
        Pismo(zakladni_, false);
        Popisek(g[0] + q_, radek, kPorSkupina.V(j));
        Popisek(g[1] + q_, radek, kPlochaSkupiny.V(j));
        Popisek(g[2] + q_, radek, kLesTyp.V(j));
        if (cz)
            Popisek(g[3] + q_, radek, QStringLiteral("LVS:"));
        Popisek(g[4] + q_, radek, kOrp.V(j));
        const int stredTer = (g[5] + g[6]) / 2;
        if (v_.terTyp) {
            Popisek(g[5] + q_, radek, kTerTyp.V(j));
            Popisek(stredTer + q_, radek, kTerSkupina.V(j));
        } else {
            Popisek(g[5] + q_, radek, kKodKu.V(j));
            Popisek(g[6] + q_, radek, kNazevKu.V(j));
        }
        Pismo(velke_, true);
        Vpravo(g[1] - q_, v_.zhustene ? (2 * y_ + radek) / 3 : radek, Hodnota(psk, "PSK"));
        Pismo(9, true);
        Vpravo(g[2] - q_, radek, DveDesetinna(Hodnota(psk, "Plocha")));
        VpravoZaPopiskem(g[2] + q_, kLesTyp.V(j), g[3] - q_, radek, Hodnota(psk, "LT"), 9);
        Vpravo(g[4] - q_, radek, CisloNeboPrazdne(Hodnota(psk, "LVS")));
        Pismo(stredni_, true);
        // A name missing from the code lists draws nothing, nor one equal to its code.
        auto nazev = [](const QString& text, const QString& kod) {
            return forest::JeOznacenaChyba(text) || text == kod ? QString() : text;
        };
        if (const QString urad = nazev(Hodnota(psk, "LES_URAD_Nazev"), Hodnota(psk, "LES_URAD")); !urad.isEmpty())
            Vpravo(g[5] - q_, radek, urad);
        if (v_.terTyp) {
            Vpravo(stredTer - q_, radek, Hodnota(psk, "TER_TYP"));
            Vpravo(g[6] - q_, radek, Hodnota(psk, "Terenni_skupina"));
        } else {
            const QString kod = Hodnota(psk, "KU_KOD");
            Vpravo(g[6] - q_, radek, kod);
            Vpravo(g[7] - q_, radek, nazev(Hodnota(psk, "NazevKatastru"), kod));
        }
        y_ += lh_;
        Pismo(zakladni_, false);
        Text(g[0] + q_, RadekTextu(y_), kPopisSkupiny.V(j));
        Pismo(stredni_, true);
        // Wrapped in the bold medium font set just before, the one used for drawing.
        const QStringList radky = Zalom(TextSkupiny(psk), g[7] - g[1] - 2 * q_);
        for (const QString& r : radky) {
            Text(g[1] + q_, RadekTextu(y_), r);
            y_ += lh_;
        }
        // The label stands on this row, so it keeps its height even when the description gives no
        // lines.
        if (radky.isEmpty())
            y_ += lh_;
        if (const int ochrana = RadkuOchranySkupiny(psk); ochrana > 0) {
            Cara(g[0], y_ + lh_ / 10, g[7], y_ + lh_ / 10);
            const QString texty[3] = {forest::TextChkoNp(psk), forest::TextMaloplosna(psk), forest::TextNatura(psk)};
            OchranaPrirody(g[0], g[7], RadekTextu(y_), texty);
            y_ += Zaokrouhli(ochrana * lh_ * 0.8) + lh_ / 5;
        }
        if (v_.listVlastnictvi) {
            Pismo(zakladni_, false);
            const QString label = QStringLiteral("Č. listu vlastnictví:  ");
            Text(g[0] + q_, RadekTextu(y_), label);
            Pismo(stredni_, true);
            Text(g[0] + q_ + (c_ ? c_->TextWidth(label) : 0) + q_, RadekTextu(y_), Hodnota(psk, "CISLO_TEL_Lom"));
            y_ += lh_;
        }
        // The frame comes after the texts because its lower edge is known only now that y_ has
        // passed the description and the optional lines. The inner vertical lines stop after the
        // first row, since the lines below run across the whole width.
        Cara(g[0], horni + lh_, g[7], horni + lh_);
        for (size_t i = 1; i + 1 < g.size(); ++i)
            Cara(g[i], horni, g[i], horni + lh_);
        Cara(g[0], horni, g[7], horni, tlusta_);
        Cara(g[0], horni, g[0], y_, tlusta_);
        Cara(g[7], horni, g[7], y_, tlusta_);
        Cara(g[0], y_, g[7], y_, tlusta_);
        const auto etaze = Prvky<forest::TEtaz>(psk.GetEtazMN());
        // RadekEdice draws as part of this condition, so the order of the two tests matters: with
        // a single storey it must not run here, because Etaz then puts the same texts into the
        // storey's own line.
        if (etaze.size() > 1 && RadekEdice(psk, RadekTextu(y_))) {
            // The edition's line of a group with several storeys, between thick edges.
            Cara(s_.tabulka.hs, y_, s_.tabulka.hs, y_ + lh_, tlusta_);
            Cara(s_.etaz.back(), y_, s_.etaz.back(), y_ + lh_, tlusta_);
            y_ += lh_;
        }
        // The first storey stays below the group's lines even when it will not fit, so that these
        // lines are not left alone at the end of a page. Later storeys may move to a new page.
        bool prvniNaStrane = true;
        for (forest::TEtaz* etaz : etaze) {
            Etaz(*etaz, psk, etaze.size() > 1, prvniNaStrane);
            prvniNaStrane = false;
        }
        // With a single storey no separate group total is drawn; Etaz gives that storey's total
        // the group label instead.
        if (etaze.size() > 1)
            Soucet(psk, kSkupinaCelkem.V(j), "HektarovaZasobaCelkem", "SouseCelkem", "ZasobaCelkem");
        // Leaves a free row before the next group or the footer.
        y_ += lh_;
    }

    // The storey line's edges S0 to S6 and, in the national-park layout
    // with the rotation option, P1 to P3 (0 without).
    struct THranyEtaze {
        int s[7] = {};
        int p[3] = {};
    };
    THranyEtaze HranyEtaze() const
    {
        const std::vector<int>& e = s_.etaz;
        THranyEtaze h;
        // Ten edges mean that three extra cells lie among the usual ones: places 5, 7 and 9 go to
        // p and the rest to s. With any other length the first seven are copied, and edges that
        // are missing stay 0.
        if (e.size() == 10) {
            const int poradi[] = {0, 1, 2, 3, 4, 6, 8};
            for (int i = 0; i < 7; ++i)
                h.s[i] = e[poradi[i]];
            h.p[0] = e[5], h.p[1] = e[7], h.p[2] = e[9];
        } else {
            for (int i = 0; i < 7 && i < int(e.size()); ++i)
                h.s[i] = e[i];
        }
        return h;
    }

    // The line of the editions for Mirtal (botanical locality, face,
    // development segment) and Kravnik (management type); false for
    // another edition.
    bool RadekEdice(forest::TPorostniSkupina& psk, int radek)
    {
        // Writes into the row given and does not move y_; the caller does that when the line is a
        // row of its own. Everything ends left of the storey line's edge s[3], so the same texts
        // also fit into the line of a single storey. If both editions are switched on, the
        // management type wins.
        const TSloupceTabulky& t = s_.tabulka;
        const int s3 = HranyEtaze().s[3];
        if (v_.verzeProKravnik1) {
            Pismo(zakladni_, false);
            Popisek(t.hs + q_, radek, QStringLiteral("Typ managementu:"));
            Pismo(9, true);
            Vpravo(s3 - q_, radek, Hodnota(psk, "TypManag_Nazev"));
            return true;
        }
        if (!v_.verzeProMirtal)
            return false;
        const std::pair<int, const char*> popisky[] = {{t.hs, "Botan.lok.:"}, {t.vyska, "Face:"}, {t.absBon, "Segm. vývoje:"}};
        const int konce[] = {t.vyska, t.absBon, s3};
        const char* hodnoty[] = {"BotanLok", "Face", "SegmVyv"};
        for (int i = 0; i < 3; ++i) {
            Pismo(zakladni_, false);
            Popisek(popisky[i].first + q_, radek, QString::fromUtf8(popisky[i].second));
            Pismo(9, true);
            Vpravo(konce[i] - q_, radek, Hodnota(psk, hodnoty[i]));
        }
        return true;
    }

    // Draws the storey's line, the table heading if one is due, its rows and its total. The
    // heading thus comes below the first storey line of a page, not above it.
    void Etaz(forest::TEtaz& etaz, forest::TPorostniSkupina& psk, bool viceEtazi, bool prvniNaStrane)
    {
        // A storey whose rows and total do not fit moves to a new page as a whole: with y_ 700,
        // lh_ 60 and three rows it would reach 940, which is past a bottom_ of 900. This must come
        // before the row's text height is taken, because the break changes y_.
        if (y_ + (RadkyEtaze(etaz) + 1) * lh_ > bottom_ && !prvniNaStrane)
            NovaStrankaVSkupine();
        const std::vector<int>& e = s_.etaz;
        const THranyEtaze h = HranyEtaze();
        const TSloupceTabulky& t = s_.tabulka;
        const TJazyk j = v_.jazyk;
        const bool obmyti = v_.sloupce.obmenaObnova;
        // The national-park layout moves the Czech labels and their values.
        const bool park = v_.sloupce.verzeProPark1 && j == TJazyk::Cesky;
        const int stredSousi = (t.sousi + t.zasobaCelkem) / 2;
        const int radek = RadekTextu(y_);
        Pismo(zakladni_, false);
        if (viceEtazi) {
            Text(h.s[0] + q_, radek, kEtaz.V(j));
            Popisek(h.s[1] + q_, radek, kParcPlochaEtaze.V(j));
            Popisek(h.s[2] + q_, radek, kSkutPlochaEtaze.V(j));
        } else {
            RadekEdice(psk, radek);
            // RadekEdice may leave the bold font set, while the labels below need the plain base
            // font.
            Pismo(zakladni_, false);
        }
        if (v_.potencialniVlastnik)
            Popisek(h.s[3] + q_, radek, kKodMajetku.V(j));
        // Where the percentage, the rotation and the MZD share go (0: not printed).
        int xProcenta = 0, xObmyti = 0, xVrstvy = 0, xVlastnika = h.s[4];
        // Each value ends just before the next label starts, so the x stored for a value is the
        // edge where the following cell begins: the tree layer ends at p[0] because the percentage
        // label starts there. The p edges are used only in this layout with the rotation option,
        // which is when HranyEtaze is meant to fill them.
        if (park) {
            xVlastnika = stredSousi;
            Popisek(stredSousi + q_, radek, obmyti ? QStringLiteral("Str.vrst.:") : QStringLiteral("Stromová vrstva:"));
            if (obmyti) {
                Popisek(h.p[0] + q_, radek, QStringLiteral("Model.těž.%:"));
                Popisek(h.p[1] + q_, radek, QStringLiteral("Obmýtí / Obn.doba:"));
                Popisek(h.p[2] + q_, radek, QStringLiteral("% mel. a zpevň.dřev:"));
                xVrstvy = h.p[0], xProcenta = h.p[1], xObmyti = h.p[2];
            } else {
                Popisek(t.probNaHa + q_, radek, QStringLiteral("Model.těž.procento:"));
                Popisek(t.prorPlocha + q_, radek, QStringLiteral("Podíl mel. a zpevň. dřevin:"));
                xVrstvy = t.probNaHa, xProcenta = t.prorPlocha;
            }
        } else {
            Popisek(h.s[4] + q_, radek, obmyti && j == TJazyk::Cesky ? QStringLiteral("Model.těž.%:") : kModelTezba.V(j));
            if (obmyti)
                Popisek(h.s[5] + q_, radek, kObmytiObnDoba.V(j));
            Popisek(h.s[6] + q_, radek,
                    obmyti && j == TJazyk::Cesky ? QStringLiteral("% mel. a zpevň.dřevin:") : kMelDreviny.V(j));
            xProcenta = obmyti ? h.s[5] : h.s[6];
            xObmyti = obmyti ? h.s[6] : 0;
        }
        Pismo(9, true);
        if (viceEtazi) {
            Vpravo(h.s[1] - q_, radek, Hodnota(etaz, "ETAZ"));
            Vpravo(h.s[2] - q_, radek, DveDesetinna(Hodnota(etaz, "ETAZ_PP")));
            Vpravo(h.s[3] - q_, radek, DveDesetinna(Hodnota(etaz, "ETAZ_PS")));
        }
        if (v_.potencialniVlastnik)
            Vpravo(xVlastnika - q_, radek, Hodnota(psk, "POT_VLAST"));
        if (xVrstvy)
            Vpravo(xVrstvy - q_, radek, Hodnota(etaz, "STR_VRS"));
        // The model percentage is printed only when it is above zero and the flag in ODVOZ_TEZ is
        // "D"; otherwise the cell stays blank behind its label.
        const QString proc = Hodnota(etaz, "PROC_HS");
        if (proc.toDouble() > 0 && Hodnota(etaz, "ODVOZ_TEZ") == QLatin1String("D"))
            Vpravo(xProcenta - q_, radek, proc + QLatin1Char('%'));
        if (obmyti && xObmyti)
            Vpravo(xObmyti - q_, radek, Hodnota(etaz, "OBMYTI") + QLatin1Char('/') + Hodnota(etaz, "OBN_DOBA"));
        const QString mzd = Hodnota(etaz, "MZDs");
        // A value made of blanks alone would print a lone "%", so it is tested on a copy with the
        // blanks removed; the printed text keeps them.
        if (!QString(mzd).remove(QLatin1Char(' ')).isEmpty())
            Vpravo(t.pravy - q_, radek, mzd + QLatin1Char('%'));
        Cara(e[0], y_, e.back(), y_, tlusta_);
        y_ += lh_;
        // Due only after a new header. Zahlavi clears the request, so further storeys on the page
        // follow without a heading.
        if (kreslitZahlavi_)
            Zahlavi();
        etazPodHlavickou_ = true;
        Radky(etaz);
        Soucet(etaz, viceEtazi ? kEtazCelkem.V(j) : kSkupinaCelkem.V(j), "Etaz_ZAS_HA", "Etaz_OBJ_SOUS",
               "Etaz_ZAS_CELK");
    }

    // Each pass over a damage fills one table row: the species' values stand in its first row, the
    // damages go down one by one, and afforestation entries are taken in their own order beside
    // them. With species of 0 and 2 damages and 5 afforestation entries there are 3 shared rows
    // and then 2 with afforestation alone.
    void Radky(forest::TEtaz& etaz)
    {
        const TSloupceTabulky& s = s_.tabulka;
        const int d = s_.X(0.05);
        const auto dreviny = Prvky<forest::TDrevina>(etaz.GetDrevinaMN());
        const auto zalesneni = Prvky<framework::TElement>(etaz.GetZalesneniMN());
        size_t dalsiZalesneni = 0;
        // Checked before the text height is taken, since a page break moves y_. The storey's own
        // values go into its first row only.
        KontrolaKonceStrany();
        Pismo(9, true);
        const int radekEtaze = RadekTextu(y_);
        Vpravo(s.vek - d, radekEtaze, Hodnota(etaz, "HS"));
        Vpravo(s.zakmeneni - d, radekEtaze, Hodnota(etaz, "VEK"));
        if (!dreviny.empty())
            Vpravo(s.drevina - d, radekEtaze, Hodnota(etaz, "ZAKM"));
        auto zalesneniNaRadek = [&](int radek) {
            // Takes the next entry on each call, so it must be called exactly once per row and
            // before CaryRadku moves y_. When the entries are used up it does nothing.
            if (dalsiZalesneni >= zalesneni.size())
                return;
            framework::TElement& z = *zalesneni[dalsiZalesneni++];
            NaStred(s.zalDruh, s.zalDrevina, radek, Hodnota(z, "ZAL_DRUH"));
            if (v_.jazyk == TJazyk::Nemecky)
                NemeckyNazev(s.zalDrevina, s.zalPodil, radek, y_, Hodnota(z, "ZAL_DR_zkratka_nebo_nazev_nemecky"));
            else
                NaStred(s.zalDrevina, s.zalPodil, radek, Hodnota(z, "ZAL_DR"));
            Vpravo(s.zalPlocha - q_, radek, Hodnota(z, "ZAL_DR_P"));
            if (v_.plochaZalesneni)
                Vpravo(s.pravy - q_, radek, DveDesetinna(Hodnota(z, "ZAL_P")));
        };
        for (forest::TDrevina* dr : dreviny) {
            const int radek = RadekTextu(y_);
            Pismo(9, true);
            DrevinaRadku(*dr, radek);
            const auto poskozeni = Prvky<framework::TElement>(dr->PoskozeniMN());
            // The second condition gives a species without damage its one row.
            for (size_t i = 0; i < poskozeni.size() || i == 0; ++i) {
                const int r = RadekTextu(y_);
                if (i < poskozeni.size()) {
                    NaStred(s.druhPoskozeni, s.procPoskozeni, r, Hodnota(*poskozeni[i], "POSKOZ_D"));
                    NaStred(s.procPoskozeni, s.imise, r, CisloNeboPrazdne(Hodnota(*poskozeni[i], "POSKOZ_R")));
                }
                zalesneniNaRadek(r);
                CaryRadku();
            }
        }
        while (dalsiZalesneni < zalesneni.size()) {
            Pismo(9, true);
            zalesneniNaRadek(RadekTextu(y_));
            CaryRadku();
        }
        // An empty storey still gets one ruled row, which holds the values written at the top.
        if (dreviny.empty() && zalesneni.empty())
            CaryRadku();
    }

    // A text centred into a cell of the row at y, wrapped at blanks from
    // y + a fifteenth of a line down to a tenth of a line above the row's
    // bottom; the font shrinks by a point while the lines do not fit, not
    // below 7 points. Lines that would start below the cell are left out.
    void DoBunky(int x1, int x2, int y, const QString& text)
    {
        if (!Kreslit() || text.isEmpty())
            return;
        // With lh_ 60 the lines have the 50 units between y + 4 and y + 54, so two lines of 20
        // fit. Changing only the size keeps the font's name, style and background, and the old
        // size is put back at the end for the next values of the row. A font of 7 or less is
        // accepted at once.
        const int horni = y + lh_ / 15;
        const int dolni = y + lh_ - lh_ / 10;
        const int puvodni = c_->Font().Size();
        QStringList radky;
        for (int velikost = puvodni;; --velikost) {
            c_->Font().SetSize(velikost);
            radky = Zalom(text, x2 - x1 - 1);
            if (velikost <= 7 || radky.size() * c_->TextHeight(QStringLiteral("I")) <= dolni - horni)
                break;
        }
        int yr = horni;
        for (const QString& r : radky) {
            if (yr > dolni)
                break;
            NaStred(x1, x2, yr, r);
            yr += c_->TextHeight(r);
        }
        c_->Font().SetSize(puvodni);
    }
    // A German name: centred when shorter than 5 characters, else wrapped
    // into the cell at the base size.
    void NemeckyNazev(int x1, int x2, int radek, int y, const QString& nazev)
    {
        // Two heights are needed here: radek is where the row's text is written and serves short
        // names, while y is the top of the cell, from which DoBunky fills it downwards.
        if (nazev.size() < 5) {
            NaStred(x1, x2, radek, nazev);
            return;
        }
        Pismo(zakladni_, true);
        DoBunky(x1, x2, y, nazev);
        Pismo(9, true);
    }

    // A species row's values (its first damage and afforestation aside).
    void DrevinaRadku(forest::TDrevina& dr, int radek)
    {
        // Fills one row from left to right without moving y_. A right-aligned value is given the
        // edge where the next column starts, so the edge named in a call is often that of the
        // column after it.
        const TSloupceTabulky& s = s_.tabulka;
        const TVolbySloupcu& o = v_.sloupce;
        const int d = s_.X(0.05);
        if (v_.jazyk == TJazyk::Nemecky)
            NemeckyNazev(s.drevina, s.podil, radek, y_, Hodnota(dr, "Zkratka_nebo_Nazev_nemecky"));
        else
            NaStred(s.drevina, s.podil, radek, Hodnota(dr, "DR_ZKR"));
        Vpravo(s.tloustka - q_, radek, Hodnota(dr, "ZAST"));
        NaStred(s.tloustka, s.vyska, radek, CisloNeboPrazdne(Hodnota(dr, "TLOUSTKA")));
        NaStred(s.vyska, s.hmotnatost, radek, CisloNeboPrazdne(Hodnota(dr, "VYSKA")));
        // Rounding comes before the test for zero, so a volume of 0.004 leaves the cell blank
        // instead of printing "0.00".
        Vpravo(s.absBon - d, radek, CisloNeboPrazdne(DveDesetinna(Hodnota(dr, "HMOT"))));
        NaStred(s.absBon, s.relBon, radek, Hodnota(dr, "BON_A"));
        NaStred(s.relBon, s.rocnikyJehlic, radek, Hodnota(dr, "BON_R_XML"));
        if (o.verzeProPark1)
            NaStred(s.rocnikyJehlic, s.fenotyp, radek, Hodnota(dr, "ROCNIKY_JEHLIC"));
        if (o.genPuvod) {
            NaStred(s.fenotyp, s.genPuvod, radek, Hodnota(dr, "GEN_KLAS"));
            NaStred(s.genPuvod, s.oblastPuvodu, radek, CisloNeboPrazdne(Hodnota(dr, "GEN_PUVOD")));
            DoBunky(s.oblastPuvodu, s.klon, y_, Hodnota(dr, "GEN_PUVOD_OBLAST_ZKR"));
            DoBunky(s.klon, s.druhPoskozeni, y_, CisloNeboPrazdne(Hodnota(dr, "RS_KLON")));
        } else {
            NaStred(s.fenotyp, s.druhPoskozeni, radek, Hodnota(dr, "GEN_KLAS"));
        }
        // Both a zero and a missing value are empty at this point; with nulaVImisich set, both are
        // printed as "0".
        const QString imise = CisloNeboPrazdne(Hodnota(dr, "IMISE"));
        NaStred(s.imise, o.kvalitaDreva ? s.kvalita : s.zasobaNaHa, radek,
                imise.isEmpty() && v_.nulaVImisich ? QStringLiteral("0") : imise);
        if (o.kvalitaDreva)
            NaStred(s.kvalita, s.zasobaNaHa, radek, Hodnota(dr, "DR_KVAL"));
        Vpravo(s.sousi - q_, radek, CisloNeboPrazdne(Hodnota(dr, "DR_ZAS_HA")));
        // One column serves three contents, of which the first that applies is shown: the
        // percentage of dead trees in the edition, the species' area if chosen, or the volume of
        // dead trees. With wood quality switched on none of them is printed.
        if (!o.kvalitaDreva) {
            const QString souse = v_.verzeProMirtal      ? Hodnota(dr, "PROC_SOUS")
                                  : v_.sousePlochaDreviny ? DveDesetinna(Hodnota(dr, "PLOCHA_DREVINY"))
                                                          : CisloNeboPrazdne(Hodnota(dr, "OBJ_SOUS"));
            Vpravo(s.zasobaCelkem - q_, radek, souse);
        }
        Vpravo(s.probNalehavost - q_, radek, CisloNeboPrazdne(Hodnota(dr, "DR_ZAS_CEL")));
        Vpravo(s.obnPlocha - d, radek, CisloNeboPrazdne(Hodnota(dr, "DR_TV")));
        if (o.probirkaPoHa)
            Vpravo(s.probObjem - q_, radek, CisloNeboPrazdne(Hodnota(dr, "N_ObjemHaTV")));
        Vpravo(s.prorNalehavost - d, radek, CisloNeboPrazdne(Hodnota(dr, "DR_TO")));
    }

    // Closes a row: it draws the edges and moves y_ to the next one. Call it after the row's texts
    // have been written, because RadekTextu(y_) gives the next row from then on. The dotted line
    // starts at the species column, so the storey's values on the left stand in one undivided
    // cell.
    void CaryRadku()
    {
        KontrolaKonceStrany();
        const TSloupceTabulky& s = s_.tabulka;
        const int dolni = y_ + lh_;
        for (int x : {s.hs, s.druhPoskozeni, s.zasobaNaHa, s.probNalehavost, s.obnPlocha, s.prorNalehavost, s.zalDruh,
                      s.pravy})
            Cara(x, y_, x, dolni, tlusta_);
        for (int x : {s.vek, s.zakmeneni, s.drevina, s.podil, s.tloustka, s.vyska, s.hmotnatost, s.absBon, s.relBon,
                      s.fenotyp, s.procPoskozeni, s.imise, s.sousi, s.zasobaCelkem, s.probPlocha, s.probObjem,
                      s.obnObjem, s.prorPlocha, s.zalDrevina, s.zalPodil, s.zalPlocha})
            Cara(x, y_, x, dolni);
        Cara(s.drevina, dolni, s.pravy, dolni, 1, platform::print::TPenStyle::psDot);
        y_ = dolni;
    }

    // Draws the total of a storey or of a group; the three names say which properties of the
    // element to read. The page check comes before the text height is taken, and the thick line
    // after CaryRadku, when y_ is already the bottom of this row.
    void Soucet(framework::TElement& prvek, const QString& label, const char* naHa, const char* souse,
                const char* celkem)
    {
        KontrolaKonceStrany();
        const TSloupceTabulky& s = s_.tabulka;
        const int radek = RadekTextu(y_);
        Pismo(zakladni_, false);
        PopisekNaStred(s.hs, s.drevina, radek, label);
        Pismo(9, true);
        Vpravo(s.sousi - q_, radek, CisloNeboPrazdne(Hodnota(prvek, naHa)));
        Vpravo(s.zasobaCelkem - q_, radek, CisloNeboPrazdne(v_.verzeProMirtal ? QString::number(SouseMirtal(prvek)) : Hodnota(prvek, souse)));
        Vpravo(s.probNalehavost - q_, radek, CisloNeboPrazdne(Hodnota(prvek, celkem)));
        // Interventions and afforestation belong to storeys only; a group's total stops at the
        // stock.
        if (auto* etaz = dynamic_cast<forest::TEtaz*>(&prvek))
            ZasahyEtaze(*etaz, radek);
        CaryRadku();
        Cara(s.hs, y_, s.pravy, y_, tlusta_);
    }

    // The dead trees of a total in the edition for Mirtal: a storey's the
    // rounded sum of its species' shares of dead trees, a group's the sum of
    // its storeys'.
    static long SouseMirtal(framework::TElement& prvek)
    {
        // Each storey is rounded before the group is added up, so that the group's number equals
        // the sum of the storey totals printed above it: two storeys of 1.4 give 1 + 1 = 2, not 3.
        // Any other element gives 0.
        if (auto* etaz = dynamic_cast<forest::TEtaz*>(&prvek)) {
            double suma = 0;
            for (auto* dr : Prvky<forest::TDrevina>(etaz->GetDrevinaMN()))
                suma += forest::Realne(*dr, "PROC_SOUS");
            return std::lround(suma);
        }
        long suma = 0;
        if (auto* psk = dynamic_cast<forest::TPorostniSkupina*>(&prvek))
            for (auto* etaz : Prvky<forest::TEtaz>(psk->GetEtazMN()))
                suma += SouseMirtal(*etaz);
        return suma;
    }

    // The storey total's share, interventions and afforestation.
    void ZasahyEtaze(forest::TEtaz& etaz, int radek)
    {
        const TSloupceTabulky& s = s_.tabulka;
        auto realne = [&](const char* jmeno) { return forest::Realne(etaz, jmeno); };
        auto plocha = [&](const char* jmeno, const char* pocet) {
            // With nasobnostZasahu set, the area is multiplied by the number of interventions, and
            // a number below one counts as one: 1.20 with 2 gives "2.40", with 0 it stays "1.20".
            // The separate option nasobnost only prints the number behind the urgency.
            double p = realne(jmeno);
            if (v_.nasobnostZasahu)
                p *= std::max(1.0, realne(pocet));
            return QString::number(p, 'f', 2);
        };
        auto nalehavost = [&](const char* nal, const char* pocet) {
            return v_.nasobnost ? Hodnota(etaz, nal) + QLatin1Char(' ') + Hodnota(etaz, pocet) : Hodnota(etaz, nal);
        };
        Vpravo(s.tloustka - q_, radek, CisloNeboPrazdne(Hodnota(etaz, "ZastoupeniDrevin")));
        // An intervention whose area is 0.001 or less is treated as absent, and its urgency and
        // volume are left out along with the area.
        if (realne("PRO_P") > 0.001) {
            NaStred(s.prorNalehavost, s.prorPlocha, radek, nalehavost("PRO_NAL", "PRO_POC"));
            Vpravo(s.zalDruh - q_, radek, plocha("PRO_P", "PRO_POC"));
        }
        if (realne("TV_P") > 0.001) {
            NaStred(s.probNalehavost, s.probPlocha, radek, nalehavost("TV_NAL", "TV_POC"));
            Vpravo(s.probNaHa - q_, radek, plocha("TV_P", "TV_POC"));
            if (v_.sloupce.probirkaPoHa)
                Vpravo(s.probObjem - q_, radek, CisloNeboPrazdne(Hodnota(etaz, "EtazN_ObjemHaTV")));
            Vpravo(s.obnPlocha - q_, radek, CisloNeboPrazdne(Hodnota(etaz, "Etaz_TV")));
        }
        if (realne("TO_P") > 0.001) {
            Vpravo(s.obnObjem - q_, radek, DveDesetinna(Hodnota(etaz, "TO_P")));
            Vpravo(s.prorNalehavost - q_, radek, CisloNeboPrazdne(Hodnota(etaz, "Etaz_TO")));
        }
        // The list may be missing or empty. The kind is taken from its first entry and stands for
        // the whole storey, while the percentage and the area come from the list itself.
        if (auto* zalesneni = etaz.GetZalesneniMN(); zalesneni && zalesneni->GetCount() > 0) {
            NaStred(s.zalDruh, s.zalDrevina, radek, Hodnota(*zalesneni->GetElement(0), "ZAL_DRUH"));
            Vpravo(s.zalPlocha - q_, radek, CisloNeboPrazdne(Hodnota(*zalesneni, "ProcentoZalesneni")));
            Vpravo(s.pravy - q_, radek, DveDesetinna(Hodnota(*zalesneni, "PlochaZalesneni")));
        }
    }

    // Before a row: past the bottom the page continues on the next one.
    void KontrolaKonceStrany()
    {
        // A row may still start exactly at bottom_ and then reaches one row beyond it, so bottom_
        // limits where rows start, not where they end.
        if (y_ <= bottom_)
            return;
        NovaStrankaVSkupine();
        // Called directly because rows go on here without a storey line, at which Etaz would
        // otherwise draw the heading.
        Zahlavi();
    }

    // A page closed inside a group (no footer): the records page, a new
    // page and the continuation header.
    void NovaStrankaVSkupine()
    {
        // The records page belongs to the page just ended, so it comes before the new header. top_
        // has to go back to the top margin, because the stand may have started lower on its first
        // sheet.
        Evidence();
        top_ = Zaokrouhli(lh_ * v_.horniOkraj);
        Hlavicka(false, true);
        // Hlavicka has just cleared this; it is set again because the storeys of the group go on
        // below the new header, so that the next group may move to a new page.
        etazPodHlavickou_ = true;
    }

    void Paticka(const QString& text)
    {
        // Closes the table at the present row, so it has to run before Evidence, which switches to
        // another page and perhaps to other columns.
        if (!Kreslit())
            return;
        Cara(s_.tabulka.hs, y_, s_.tabulka.pravy, y_, tlusta_);
        Pismo(3, false);
        Vpravo(s_.tabulka.pravy, y_ + 1, text);
    }

    // The records page that follows every stand page as chosen; it takes a
    // page number of its own.
    void Evidence()
    {
        if (!v_.evidenceGMB && !v_.evidenceObce)
            return;
        // The number moves on even when the page is then not drawn, which keeps the numbering
        // equal whatever range is printed. Afterwards the columns and the suppression belong to
        // the records page, so a new Hlavicka is needed before more of the stand is drawn.
        strana_ = PosunStrany(strana_, 1);
        ZacniStranu(true);
        if (!Kreslit())
            return;
        TStrankaEvidence strana;
        strana.canvas = c_;
        strana.sloupce = &s_;
        strana.prava = prava_;
        strana.T = Zaokrouhli(lh_ * v_.horniOkraj);
        strana.B = bottom_;
        strana.L = lh_;
        strana.font = v_.font;
        strana.zhustene = v_.zhustene;
        strana.radkyStatutu = radkyStatutu_;
        strana.pocitadla = &k_.pocitadla_;
        // When both kinds of records are chosen, only the GMB page is drawn.
        if (!v_.evidenceGMB) {
            KresliEvidenciObce(strana);
            return;
        }
        TOznaceniEvidence o;
        o.bezOznaceni = v_.evidenceBezOznaceni;
        o.dilecIPorost = v_.sloupce.dilecIPorost;
        o.porostMistoDilce = v_.porostMistoDilce;
        o.oploceni = v_.sloupce.evidOploceni;
        // The designation is filled only when wanted. A missing compartment then gives 0 and a
        // missing subcompartment an empty text.
        if (!o.bezOznaceni) {
            forest::TOddeleni* odd = porost_.OwnerOddeleni();
            forest::TDilec* dil = porost_.OwnerDilec();
            o.odd = odd ? odd->ODD : 0;
            o.dil = dil ? dil->DIL : QString();
            o.por = porost_.POR;
        }
        KresliEvidenciGMB(strana, o);
    }

    TKnihaHK& k_;
    const TVolbyTiskuHK& v_;
    forest::TPorost& porost_;
    // The caller's page number, changed by Hlavicka, Evidence and Kresli.
    int& strana_;
    TCanvas* c_ = nullptr;
    TSloupceHK s_;
    int vyskaStrany_ = 0;
    int lh_ = 0, q_ = 0, vyskaZahlavi_ = 0, tlusta_ = 3;
    int zakladni_ = 7, velke_ = 12, stredni_ = 9;
    // y_ is the top of the next free row, top_ the top of the current header, bottom_ the limit
    // for starting a row, and zbytek_ the room that was left just below the last header.
    int y_ = 0, top_ = 0, bottom_ = 0, zbytek_ = 0;
    // The number of rows from the header's top to the bottom of the statutes, set once for each
    // stand; it stretches the header and its designation box.
    int radkyStatutu_ = 2;
    std::optional<platform::print::TColor> pozadi_; // the brush under the header's texts
    // Both describe the current page and are set by ZacniStranu alone.
    bool potlaceno_ = false, prava_ = false;
    // The first is true from a new header until its table heading has been drawn; the second is
    // true once a storey stands below the header, and only then may Kresli change the page before
    // a group.
    bool kreslitZahlavi_ = false, etazPodHlavickou_ = false;
};

// The last value is read from plocha_ and not from the parameter, which has been moved from by
// then. This relies on plocha_ being declared before listZacaty_ in the class, as members are
// initialised in that order.
TKnihaHK::TKnihaHK(TPlochaHK plocha, TVolbyTiskuHK volby)
    : plocha_(std::move(plocha)), volby_(std::move(volby)), listZacaty_(plocha_.listZacaty)
{
}

TKnihaHK::~TKnihaHK() = default;

// Returns false without drawing when the page number is already past the chosen range, so the
// caller can stop there. Otherwise the state object lives for this one stand and only the members
// of TKnihaHK carry over to the next.
bool TKnihaHK::TiskniPorostHK(forest::TPorost& porost, int& strana, int& y)
{
    if (ZaKoncemRozsahu(volby_.rozsah, strana))
        return false;
    TStav stav(*this, porost, strana);
    stav.Kresli(y);
    return true;
}

// Draws on the canvas directly, without a TStav, because no stand or column layout is involved.
// The title is centred both ways in the sheet, at twice the size of the large header values: 24
// points, or 22 in the condensed layout.
void TKnihaHK::TiskniTitulniStranu(int strana)
{
    if (!TitulniStranaNejdrive(volby_.rozsah, strana, plocha_.naTiskarnu) || !plocha_.canvas)
        return;
    if (listZacaty_ && plocha_.novaStranka)
        plocha_.novaStranka();
    TCanvas& c = *plocha_.canvas;
    c.Font().SetName(volby_.font);
    c.Font().SetSize(2 * (volby_.zhustene ? 11 : 12));
    c.Font().SetCharset(238);
    c.Font().SetStyle(platform::print::TFontStyle::fsBold);
    c.Brush().Style = platform::print::TBrushStyle::bsClear;
    const QString text = TextTitulniStrany(volby_.jazyk == TJazyk::Anglicky);
    const int w = plocha_.velikost.width();
    const int h = plocha_.velikost.height();
    c.TextOut((w - c.TextWidth(text)) / 2, (h - c.TextHeight(text)) / 2, text);
    ++pocitadla_.texty;
    // Marks the sheet as used, so the first stand page asks for a new one and is not drawn over
    // the title.
    listZacaty_ = true;
}

} // namespace brandul::book
