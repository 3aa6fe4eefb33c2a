/*
 * Writes stands into a workbook by copying model rows from the top of the sheet to the first free
 * row and filling their cells. Porost drives the walk: it measures a block first, breaks the page
 * if the block does not fit, then runs the same block again for writing. TZapis lives for one
 * stand and holds the side and the skip state. The free row and the page sum stay in the book, so
 * the next stand goes on where this one ended. Zaver must come last, because it deletes the model
 * rows that the copies read.
 */
#include "programs/brandul/book/parkbook1.h"

#include "forest/model/categories.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/book/pagesides.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/book/parkexcel.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/reports/excelvystup.h"

#include <algorithm>

namespace brandul::book {

using park::TBunkyParku;

namespace {

constexpr double kStandardniVyska = 12.75;
constexpr int kVyplnovyRadek = 36;

} // namespace

// One stand: the current page (side, offsets, skipped), the page sum, and
// the writing or only measuring walk of its blocks.
class TKnihaProPark1::TZapis {
public:
    TZapis(TKnihaProPark1& k, forest::TPorost& porost, int& strana) : k_(k), b_(k.excel_), p_(porost), strana_(strana) {}

    void Porost()
    {
        // The side must be known before anything is measured, since it picks the model rows. The
        // records form leaves both offsets at 0.
        if (!k_.volby_.zaznamy)
            Strana();
        const auto skupiny = Prvky<forest::TPorostniSkupina>(p_.GetPorostniSkupinaMN());
        // The heading and the first group move to a new page together,
        // unless the page holds nothing yet.
        const double hlavicka = Zmer([&] { Hlavicka(); });
        const double prvni = skupiny.empty() ? 0 : Zmer([&] { Skupina(*skupiny.front()); });
        // With a page height of 400.5, a sum of 300, a heading of 60 and a first group of 50 make
        // 410 and start a new page.
        if (k_.suma_ > 0 && k_.suma_ + hlavicka + prvni > k_.volby_.vyskaStranky)
            NovaStrana();
        Hlavicka();
        bool skupinaNaStrane = false;
        for (forest::TPorostniSkupina* skupina : skupiny) {
            const double vyska = Zmer([&] { Skupina(*skupina); });
            // A group taller than a page stays below its heading.
            if (skupinaNaStrane && k_.suma_ + vyska > k_.volby_.vyskaStranky) {
                // The new page can change the side and the skip state, so the heading has to be
                // written after it.
                NovaStrana();
                Hlavicka();
            }
            Skupina(*skupina);
            skupinaNaStrane = true;
        }
        // Closing the page here sets the page sum to 0, so in the records form each stand starts
        // on a fresh page.
        if (k_.volby_.zaznamy)
            NovaStrana();
    }

private:
    bool Zaznamy() const { return k_.volby_.zaznamy; }
    // False while measuring and on a skipped page. Heights are summed all the same, so page breaks
    // do not depend on which pages are drawn.
    bool Kopirovat() const { return !mereni_ && !vynechana_; }
    int C(int sloupec) const { return sloupec + sloupce_; }

    // The page sum that a walk adds, with nothing copied or written.
    template <class F>
    double Zmer(F&& walk)
    {
        // The sum and the row are put back after the walk, which leaves nothing behind but the
        // returned height. Calls must not be nested, because the end of one clears mereni_
        // outright.
        const double suma = k_.suma_;
        const int radek = k_.radek_;
        mereni_ = true;
        b_.zapisovat = false;
        walk();
        mereni_ = false;
        // Writing resumes only on a drawn page; a skipped page must stay unwritten after a
        // measurement too.
        b_.zapisovat = !vynechana_;
        const double pridano = k_.suma_ - suma;
        k_.suma_ = suma;
        k_.radek_ = radek;
        return pridano;
    }

    // The side and the offsets of the plain form's page for the counter.
    void Strana()
    {
        // A right page shifts the cells by 10 columns and reads the second model block, 34 rows
        // lower: heading rows 1 to 9 become 35 to 43.
        const park::TStranaParku s = park::StranaParku(strana_, k_.volby_.jenStrana, k_.volby_.rezim);
        sloupce_ = s.prava ? 10 : 0;
        vzory_ = s.prava ? 34 : 0;
        vynechana_ = s.vynechana;
        b_.zapisovat = !vynechana_ && !mereni_;
    }

    void NovaStrana()
    {
        if (Zaznamy()) {
            // The rest of the page filled with blank rows.
            double vypln = 0;
            // With copying off, this call only fetches the height of the filler row into vypln.
            k_.excel_.kopirujVExceluRadky(kVyplnovyRadek, kVyplnovyRadek, k_.radek_, false, vypln);
            // A height of 0 must not enter the loop, since the sum would never grow. suma_ stays
            // fixed while n counts the rows: from 380 with rows of 5, four rows are added, as a
            // fifth would reach 405.
            for (int n = 0; vypln > 0 && k_.suma_ + vypln + n * vypln < k_.volby_.vyskaStranky; ++n) {
                // The height lands in x and is dropped; added to suma_ it would be counted twice,
                // once there and once through n.
                double x = 0;
                k_.excel_.kopirujVExceluRadky(kVyplnovyRadek, kVyplnovyRadek, k_.radek_, true, x);
                ++k_.radek_;
            }
            k_.excel_.vlozVExceluKonecStranky(k_.radek_, 1);
            k_.suma_ = 0;
            return;
        }
        k_.excel_.vlozVExceluKonecStranky(k_.radek_, 1);
        // The number has to move before Strana() reads it. It is the caller's variable, so the
        // next stand goes on from the new value.
        strana_ = PosunStrany(strana_, 1);
        k_.suma_ = 0;
        Strana();
    }

    // The model rows copied at the first free row (their heights summed); their first row.
    int Radky(int od, int po)
    {
        const int radek = k_.radek_;
        k_.excel_.kopirujVExceluRadky(od + vzory_, po + vzory_, radek, Kopirovat(), k_.suma_);
        // A skipped page uses up no rows, so the next drawn page follows directly below the last
        // drawn one.
        if (Kopirovat())
            k_.radek_ += po - od + 1;
        return radek;
    }

    void Hlavicka()
    {
        // The plain heading has a ninth row for the stand's comment. In the records form model row
        // 9 already belongs to the group block.
        const int a = Zaznamy() ? Radky(1, 8) : Radky(1, 9);
        forest::TOddeleni* odd = p_.OwnerOddeleni();
        forest::TDilec* dil = p_.OwnerDilec();
        forest::TLHC* lhc = p_.OwnerLHC();
        b_.Oznaceni(a + 2, C(2), odd ? QString::number(odd->ODD) : QString(), 3);
        if (lhc) {
            b_.Popisek(a, C(3), QStringLiteral("LHC:  ") + Hodnota(*lhc, "LHC_KOD"), 5);
            b_.Text(a, C(5), Hodnota(*lhc, "LHC_NAZ"));
            b_.Popisek(a + 1, C(5),
                       QStringLiteral("Platnost LHP:   ") + Hodnota(*lhc, "LHP_OD") + QLatin1Char('-') + Hodnota(*lhc, "LHP_DO"),
                       16);
        }
        // The column is fixed, without C(), so the number stands in column 10 on left and right
        // pages alike.
        if (!Zaznamy())
            b_.Text(a, 10, QString::number(strana_));
        b_.Popisek(a + 2, C(5), QStringLiteral("PLO: ") + Hodnota(p_, "LES_OBL_nazev"), 4);
        if (odd)
            b_.Cislo(a + 2, C(4), PlochaSkupin(*odd));
        if (dil)
            b_.Cislo(a + 3, C(4), PlochaSkupin(*dil));
        b_.Cislo(a + 5, C(4), CisloVlastnosti(p_, "POR_P"));
        const park::TEkosystem* typ = park::EkosystemPorostu(p_);
        b_.Text(a + 5, C(5), typ ? QString::fromUtf8(typ->nazev) : QString());
        b_.Vypln(typ, a + 4, C(1), C(5));
        b_.Vypln(typ, a + 5, C(1), C(5));
        b_.Oznaceni(a + 3, C(2), park::OznaceniDilce(p_), 4);
        b_.Oznaceni(a + 5, C(2), park::OznaceniPorostu(p_), 5);
        b_.Popisek(a + 6, C(3), QStringLiteral("Kategorie: ") + forest::KategorieVcetnePrekryvuSMezerama(p_), 11, 20);
        QStringList statuty;
        for (auto* radek : Prvky<framework::TElement>(p_.GetZvlStMN()))
            statuty << Hodnota(*radek, "ZVL_STATUT_nazev");
        b_.Popisek(a + 6, C(4), QStringLiteral("Zvl.statut: ") + statuty.join(QStringLiteral("     ")), 12);
        b_.Popisek(a + 6, C(8), QStringLiteral("Pásmo ohrožení:  ") + Hodnota(p_, "PAS_OHR"), 16);
        b_.Popisek(a + 7, C(3), QStringLiteral("Zonace:  ") + Hodnota(p_, "ZONACE"), 8);
        b_.Popisek(a + 7, C(4), QStringLiteral("Číslo zóny:  ") + Hodnota(p_, "CISLO_ZONY"), 12);
        b_.Popisek(a + 7, C(6), QStringLiteral("Lesnický úsek:  ") + Hodnota(p_, "ORG_UROVEN3"), 15);
        b_.Text(a + 7, C(8), Hodnota(p_, "ORG_UROVEN3_nazev"));
        if (!Zaznamy())
            b_.Text(a + 8, C(3), QStringLiteral("Komentář:") + Hodnota(p_, "POR_TEXT_Vse"));
        // The statutes one a line, the categories three a line.
        const int pocetKategorii = p_.GetKategorie1MN()->GetCount();
        // The larger need wins: 4 statutes take 4 lines and 5 categories take (5 + 1) / 3 + 1 = 3,
        // so the height is 4 × 12.75 = 51. A stand without statutes still counts one line.
        const double vyska = std::max(std::max<int>(int(statuty.size()), 1) * kStandardniVyska,
                                      ((pocetKategorii + 1) / 3 + 1) * kStandardniVyska);
        k_.excel_.nastavVExceluVyskuRadku(a + 6, Kopirovat(), k_.suma_, vyska, kStandardniVyska);
    }

    void Skupina(forest::TPorostniSkupina& skupina)
    {
        forest::TEtaz* etaz = park::EtazSegmentu(skupina);
        int a = 0;
        if (Zaznamy()) {
            a = Radky(9, 17);
        } else {
            // The group's row, then the cells of its grid rows.
            a = Radky(10, 10);
            // Only columns 1 to 80 of seven rows are copied here, not whole rows through Radky, so
            // the model offset and the step of the free row are applied by hand.
            k_.excel_.kopirujVExceluOblast(11 + vzory_, 1, 17 + vzory_, 80, k_.radek_, 1, Kopirovat(), k_.suma_);
            if (Kopirovat())
                k_.radek_ += 7;
        }
        const QString segment = park::Segment(etaz ? etaz->ETAZ : QString(), park::TSegmenty::Prvni);
        b_.Oznaceni(a, C(2), park::OznaceniSkupiny(skupina), 10);
        b_.Cislo(a, C(4), CisloVlastnosti(skupina, "Plocha"));
        b_.Popisek(a, C(5), (Zaznamy() ? QStringLiteral("Segment typu porostu:  ") : QStringLiteral("Segment typu porostu:   ")) + segment,
                   22);
        b_.Text(a + 2, C(3), Hodnota(skupina, "LT"));
        if (etaz)
            b_.Text(a + 2, C(4), Hodnota(*etaz, "HS"));
        if (!Zaznamy())
            b_.Text(a + 2, C(5), Hodnota(skupina, "MNG_REZIM"));
        b_.Popisek(a + 3, C(3), QStringLiteral("Katastr.úz.:  ") + Hodnota(skupina, "NazevKatastru"), 14);
        const QString komentar = QStringLiteral("Komentář:") + Hodnota(skupina, "PSK_TEXT");
        if (Zaznamy())
            b_.Text(a + 4, 3, komentar);
        else
            b_.Text(a + 1, C(1), komentar);
        // Without a storey its three rows are still copied, unfilled, so the group block keeps its
        // shape.
        if (!etaz)
            return Etaz(skupina, nullptr);
        // Layers 1 to 4 are ticked in columns 6 to 9, before the side offset.
        for (int vrstva = 1; vrstva <= 4; ++vrstva)
            if (park::MaVrstvu(*etaz, vrstva))
                b_.Text(a + 3, C(5 + vrstva), QStringLiteral("X"));
        b_.Cislo(a + 4, C(7), CisloVlastnosti(*etaz, "ETAZ_PS"));
        if (Zaznamy())
            b_.Text(a + 5, 9, Hodnota(*etaz, "VEK"));
        else
            b_.Text(a + 4, C(9), Hodnota(*etaz, "VEK"));
        const auto dreviny = Prvky<forest::TDrevina>(etaz->GetDrevinaMN());
        for (size_t i = 0; i < dreviny.size(); ++i) {
            int radek = 0, sloupec = 0;
            if (Zaznamy()) {
                // Model rows 15 to 17 are the species rows already placed at a + 6 to a + 8.
                // Copied again they land at a + 9, where the row formula below puts the seventh
                // species, so no other rows may be copied in between. Index 7 then goes to row a +
                // 9, column 5.
                if (i >= 6 && i % 6 == 0) {
                    // Three more species rows, a dotted line above them.
                    const int nove = Radky(15, 17);
                    if (Kopirovat())
                        k_.excel_.podtrhniVExceluTeckovane(nove - 1, 3, 3, 7);
                }
                radek = a + 6 + int(i / 6) * 3;
                sloupec = 4 + int(i % 6);
            } else {
                // The plain form has columns for six species; later ones are left out.
                if (i >= 6)
                    break;
                radek = a + 5;
                sloupec = C(4 + int(i));
            }
            b_.Text(radek, sloupec, Hodnota(*dreviny[i], "DR_ZKR"));
            b_.Text(radek + 1, sloupec, Hodnota(*dreviny[i], "ZAST"));
            b_.Text(radek + 2, sloupec, Hodnota(*dreviny[i], "GEN_KLAS"));
        }
        Etaz(skupina, etaz);
    }

    void Etaz(forest::TPorostniSkupina& skupina, forest::TEtaz* etaz)
    {
        const int a = Radky(18, 20);
        if (!etaz)
            return;
        const double pro = CisloVlastnosti(*etaz, "PRO_P"), tv = CisloVlastnosti(*etaz, "TV_P"),
                     to = CisloVlastnosti(*etaz, "TO_P");
        if (Zaznamy()) {
            // The records form shows the three areas as one sum, written even when it is 0; each
            // is also written by itself below.
            b_.Cislo(a, 5, to + tv + pro);
            if (const double zal = CisloVlastnosti(*etaz, "ZAL_P"); zal > 0.0001)
                b_.Cislo(a, 7, zal);
        } else {
            // Blanks are removed before the code is read, so "2 9" counts as 29. A code that is
            // not a number gives 0, and the cell gets a space.
            const int kod = QString(etaz->ETAZ).remove(QLatin1Char(' ')).toInt();
            b_.Text(a, C(5), kod == 29 || kod == 39 ? Hodnota(skupina, "Plocha") : QStringLiteral(" "));
            b_.Text(a, C(7), Hodnota(*etaz, "ZAL_DRUH_Dorlany"));
        }
        b_.Popisek(a, C(8), QStringLiteral("Min. pod. MZD:  ") + Hodnota(*etaz, "MZD_xml") + QLatin1Char('%'), 16);
        // The order decides the column: PRO_P goes to 3, TV_P to 4 and TO_P to 5, before the side
        // offset. An area of 0.0001 or less leaves its cell untouched.
        const double zasahy[] = {pro, tv, to};
        for (int i = 0; i < 3; ++i)
            if (zasahy[i] > 0.0001)
                b_.Cislo(a + 2, C(3 + i), zasahy[i]);
        const auto zalesneni = Prvky<framework::TElement>(etaz->GetZalesneniMN());
        // Three afforestation entries fit, in columns 7 to 9; further ones are left out.
        for (size_t i = 0; i < zalesneni.size() && i < 3; ++i) {
            b_.Text(a + 1, C(7 + int(i)), Hodnota(*zalesneni[i], "ZAL_DR"));
            b_.Cislo(a + 2, C(7 + int(i)), CisloVlastnosti(*zalesneni[i], "ZAL_P"));
        }
    }

    TKnihaProPark1& k_;
    TBunkyParku b_;
    forest::TPorost& p_;
    int& strana_;
    // Added to cell columns by C().
    int sloupce_ = 0;
    // Added to the model row numbers when rows are copied, never to output rows.
    int vzory_ = 0;
    bool vynechana_ = false;
    // True only while Zmer runs its walk.
    bool mereni_ = false;
};

// Output starts right below the model rows: at row 39 with records, at 69 without.
TKnihaProPark1::TKnihaProPark1(forest::TExcelVystup& excel, TVolby volby)
    : excel_(excel), volby_(volby), radek_(RadkuVzoru(volby.zaznamy) + 1)
{
}

// The progress callback is not used in this layout.
void TKnihaProPark1::ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>&)
{
    TZapis(*this, porost, strana).Porost();
}

void TKnihaProPark1::Zaver() { excel_.smazVExceluRadky(1, RadkuVzoru(volby_.zaznamy), radek_); }

} // namespace brandul::book
