/*
 * Writes one page for each stand group: the stand's heading, then the group's block, both copied
 * from model rows and filled in. ZapisPorost runs the loop, and after each group DalsiStrana sets
 * where the next page goes. The row, the column and model offsets, the copy switch and the place
 * on the sheet are kept in the book between calls, so stands follow each other without a gap in
 * the pattern. Zaver has to be the last call, since it removes the model rows.
 */
#include "programs/brandul/book/parkbook2.h"

#include "forest/model/categories.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/book/pagesides.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/book/parkexcel.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/reports/excelvystup.h"

#include <array>

namespace brandul::book {

namespace {

// Calling an empty std::function throws, so without a callback the text is dropped.
void Ukaz(const std::function<void(const QString&)>& info, const QString& text)
{
    if (info)
        info(text);
}

} // namespace

TKnihaProPark2::TKnihaProPark2(forest::TExcelVystup& excel, bool zaznamy, int rezim)
    : excel_(excel), zaznamy_(zaznamy), rezim_(rezim), radek_(RadkuVzoru(zaznamy) + 1)
{
}

void TKnihaProPark2::ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info)
{
    // The heading is repeated for each group. A stand without groups writes nothing and uses no
    // page number.
    for (forest::TPorostniSkupina* skupina : Prvky<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN())) {
        Hlavicka(porost, info);
        Skupina(*skupina, info);
        // The number is raised first, because DalsiStrana takes the side of the page to come from
        // it.
        strana = PosunStrany(strana, 1);
        DalsiStrana(strana, info);
    }
}

// On entry cast_ is the place of the page just written, on exit that of the next, running 1 to 4
// and round again. In the plain form places 1 and 2 lie side by side, 3 and 4 below them, and then
// the sheet ends. In the records form the pages go one below another, and the sheet ends after
// places 2 and 4.
void TKnihaProPark2::DalsiStrana(int strana, const std::function<void(const QString&)>& info)
{
    auto konecListu = [&] {
        // The break goes one row below the current position and output resumes one row after it:
        // from row 60, the break is at 61 and the next page starts at 62.
        ++radek_;
        Ukaz(info, QStringLiteral(" CAU pred vlozKonecStr "));
        excel_.vlozVExceluKonecStranky(radek_, 1);
        Ukaz(info, QStringLiteral(" CAU ZA vlozKonecStr "));
        ++radek_;
    };
    if (!zaznamy_) {
        if (cast_ == 1 || cast_ == 3) {
            // The next page beside this one, into the rows already copied.
            kopirovat_ = false;
            // The heading moves the position by 7 rows and the group by 13, so 20 leads back to
            // the top of the page just written. A change to either step must be made here too.
            radek_ -= 20;
            sloupce_ = 15;
        } else {
            kopirovat_ = true;
            sloupce_ = 0;
            if (cast_ == 4)
                konecListu();
        }
    } else {
        kopirovat_ = true;
        sloupce_ = 0;
        if (cast_ == 2 || cast_ == 4)
            konecListu();
        // Only the side is taken from the answer, and the only-page number is passed as 0, so this
        // layout skips no pages.
        const bool prava = park::StranaParku(strana, 0, rezim_).prava;
        sloupce_ = prava ? 10 : 0;
        vzory_ = prava ? 34 : 0;
    }
    cast_ = cast_ % 4 + 1;
}

void TKnihaProPark2::Hlavicka(forest::TPorost& p, const std::function<void(const QString&)>& info)
{
    const int a = radek_;
    // The copy adds its height here and the value is then dropped; this layout places pages by row
    // counts, not by heights.
    double vyska = 0;
    if (kopirovat_)
        excel_.kopirujVExceluRadky(1 + vzory_, 7 + vzory_, a, true, vyska);
    // The position moves even when nothing is copied, since a right-hand page fills the same rows
    // as its left neighbour.
    radek_ += 7;
    Ukaz(info, Hodnota(p, "CeleOznaceni"));
    park::TBunkyParku b(excel_);
    auto C = [this](int sloupec) { return sloupec + sloupce_; };
    forest::TOddeleni* odd = p.OwnerOddeleni();
    forest::TDilec* dil = p.OwnerDilec();
    if (forest::TLHC* lhc = p.OwnerLHC()) {
        b.Text(a, C(2), Hodnota(*lhc, "LHC_KOD"));
        b.Text(a, C(5), Hodnota(*lhc, "LHP_OD") + QLatin1Char('-') + Hodnota(*lhc, "LHP_DO"));
    }
    b.Text(a, C(10), Hodnota(p, "ORG_UROVEN2"));
    b.Text(a, C(12), Hodnota(p, "ORG_UROVEN3"));
    b.Text(a, C(13), Hodnota(p, "ORG_UROVEN3_nazev"));
    if (odd) {
        b.Text(a + 1, C(3), QString::number(odd->ODD));
        b.Cislo(a + 1, C(5), PlochaSkupin(*odd));
    }
    b.Text(a + 1, C(8), QStringLiteral("PLO: ") + Hodnota(p, "LES_OBL_nazev"));
    const auto skupiny = Prvky<forest::TPorostniSkupina>(p.GetPorostniSkupinaMN());
    // Both values come from the stand's first group, on the pages of its other groups as well.
    if (!skupiny.empty()) {
        b.Text(a + 1, C(12), Hodnota(*skupiny.front(), "OCHR_PRIR_dorlany"));
        b.Text(a + 3, C(6), Hodnota(*skupiny.front(), "NazevKatastru"));
    }
    b.Oznaceni(a + 2, C(3), park::OznaceniDilce(p), 4);
    if (dil)
        b.Cislo(a + 2, C(5), PlochaSkupin(*dil));
    b.Text(a + 2, C(8), forest::KategorieVcetnePrekryvuSMezerama(p));
    // The statutes are read as one text from the collection itself, not joined from its rows.
    if (auto* statuty = p.GetZvlStMN())
        b.Text(a + 2, C(10), Hodnota(*statuty, "ZvlStVcetnePrekryvu"));
    b.Text(a + 2, C(12), Hodnota(p, "CISLO_ZONY"));
    b.Text(a + 2, C(14), Hodnota(p, "PAS_OHR"));
    b.Text(a + 3, C(3), QString::number(p.MAJ_KOD));
    b.Text(a + 3, C(14), Hodnota(p, "ZONACE"));
    const park::TEkosystem* typ = park::EkosystemPorostu(p);
    b.Vypln(typ, a + 4, C(1), C(6));
    b.Vypln(typ, a + 5, C(1), C(5));
    b.Text(a + 4, C(6), typ ? QString::fromUtf8(typ->nazev) : QString());
    b.Oznaceni(a + 5, C(3), park::OznaceniPorostu(p), 5);
    b.Cislo(a + 5, C(5), CisloVlastnosti(p, "POR_P"));
    b.Text(a + 6, C(4), Hodnota(p, "POR_TEXT_Vse"));
}

void TKnihaProPark2::Skupina(forest::TPorostniSkupina& skupina, const std::function<void(const QString&)>& info)
{
    const QString oznaceni = Hodnota(skupina, "CeleOznaceni");
    Ukaz(info, QStringLiteral("pred ") + oznaceni);
    double vyska = 0;
    if (kopirovat_)
        excel_.kopirujVExceluRadky(8 + vzory_, 21 + vzory_, radek_, true, vyska);
    // One less than the block's first row, so the offsets below count from 1: with the position at
    // 47, a is 46 and the first row is a + 1 = 47.
    const int a = radek_ - 1;
    // The step is one row shorter than the 14 rows copied, so a block placed directly below starts
    // on the last of them. At a sheet end konecListu first steps past that row.
    radek_ += 13;
    park::TBunkyParku b(excel_);
    auto C = [this](int sloupec) { return sloupec + sloupce_; };
    b.Oznaceni(a + 1, C(2), park::OznaceniSkupiny(skupina), 10);
    b.Cislo(a + 1, C(5), CisloVlastnosti(skupina, "Plocha"));
    forest::TEtaz* etaz = park::EtazSegmentu(skupina);
    b.Text(a + 1, C(7), park::Segment(etaz ? etaz->ETAZ : QString(), park::TSegmenty::Druhe));
    const std::pair<int, const char*> biotop[] = {
        {5, "TYP_STANOVISTE"}, {7, "Biotop"}, {9, "BIOTOP_REVIZE"}, {11, "BIOTOP_REVIZE_ROK"}, {14, "BIOTOP_PRIORITNI"}};
    for (const auto& [sloupec, vlastnost] : biotop)
        b.Text(a + 3, C(sloupec), Hodnota(skupina, vlastnost));
    b.Text(a + 4, C(5), Hodnota(skupina, "LT"));
    b.Text(a + 4, C(10), Hodnota(skupina, "MNG_REZIM"));
    b.Text(a + 5, C(1), Hodnota(skupina, "PSK_TEXT"));
    b.Text(a + 5, C(5), Hodnota(skupina, "RSO"));
    b.Text(a + 5, C(8), Hodnota(skupina, "STUPEN_PRIROZENOSTI"));
    // Without a storey the block still takes its rows, and only the cells filled from the storey
    // are left as the model has them.
    if (etaz) {
        forest::TEtaz& e = *etaz;
        b.Text(a + 4, C(7), Hodnota(e, "HS"));
        b.Text(a + 5, C(10), Hodnota(e, "VEK"));
        b.Cislo(a + 6, C(8), CisloVlastnosti(e, "ETAZ_PS"));
        b.Text(a + 6, C(10), Hodnota(e, "ZAKM"));
        for (int vrstva = 1; vrstva <= 4; ++vrstva)
            if (park::MaVrstvu(e, vrstva))
                b.Text(a + 6, C(10 + vrstva), QStringLiteral("X"));
        const auto dreviny = Prvky<forest::TDrevina>(e.GetDrevinaMN());
        // One species a row, from a + 8 to a + 13, which is the last row the block counts as its
        // own; a seventh species is left out.
        for (size_t i = 0; i < dreviny.size() && i < 6; ++i) {
            const int r = a + 8 + int(i);
            b.Text(r, C(4), Hodnota(*dreviny[i], "DR_ZKR"));
            b.Text(r, C(5), Hodnota(*dreviny[i], "ZAST"));
            b.Text(r, C(6), Hodnota(*dreviny[i], "GEN_KLAS"));
            b.Cislo(r, C(7), CisloVlastnosti(*dreviny[i], "HMOT"));
            b.Text(r, C(8), Hodnota(*dreviny[i], "DR_ZAS_HA"));
        }
        if (CisloVlastnosti(e, "PRO_P") > 0.001) {
            b.Text(a + 9, C(10), Hodnota(e, "PRO_NAL"));
            b.Cislo(a + 9, C(11), CisloVlastnosti(e, "PRO_P"));
        }
        // Thinning and final felling: urgency, area and volume.
        const std::array<const char*, 3> zasahy[] = {{"TV_NAL", "TV_P", "Etaz_TV"}, {"TO_NAL", "TO_P", "Etaz_TO"}};
        for (int i = 0; i < 2; ++i) {
            const auto& [nal, plocha, objem] = zasahy[i];
            // Either value is enough: a volume above 0 shows the line even when the area is 0.
            if (CisloVlastnosti(e, plocha) > 0.001 || CisloVlastnosti(e, objem) > 0) {
                b.Text(a + 10 + i, C(10), Hodnota(e, nal));
                b.Cislo(a + 10 + i, C(11), CisloVlastnosti(e, plocha));
                b.Text(a + 10 + i, C(12), Hodnota(e, objem));
            }
        }
        const auto zalesneni = Prvky<framework::TElement>(e.GetZalesneniMN());
        for (size_t i = 0; i < zalesneni.size(); ++i) {
            b.Text(a + 12, C(11 + int(i)), Hodnota(*zalesneni[i], "ZAL_DR"));
            b.Cislo(a + 13, C(11 + int(i)), CisloVlastnosti(*zalesneni[i], "ZAL_P"));
        }
        b.Text(a + 13, C(9), Hodnota(e, "MZD_xml") + QLatin1Char('%'));
        const QString druh = Hodnota(e, "ZAL_DRUH_Dorlany");
        // The kind decides the row that gets the ZAL_P area in column 14: H and HP share the row
        // of PRO_P, V takes that of TV_P and P that of TO_P. Any other kind, an empty one
        // included, gives 0 and nothing is written.
        const int radek = druh == QLatin1String("H") || druh == QLatin1String("HP") ? a + 9
                          : druh == QLatin1String("V")                               ? a + 10
                          : druh == QLatin1String("P")                               ? a + 11
                                                                                     : 0;
        if (radek > 0)
            b.Cislo(radek, C(14), CisloVlastnosti(e, "ZAL_P"));
    }
    Ukaz(info, QStringLiteral("za ") + oznaceni);
}

void TKnihaProPark2::Zaver()
{
    // After a left-hand page DalsiStrana has already gone back 20 rows, so radek_ is the top row
    // of that page and the area beside it can be cleared from there. This must come before the
    // model rows are deleted, which moves the output up.
    if (!zaznamy_ && (cast_ == 2 || cast_ == 4))
        // The right half beside the last page holds no page.
        excel_.smazVExceluOblast(radek_, 15, radek_ + 20, 29);
    excel_.smazVExceluRadky(1, RadkuVzoru(zaznamy_), radek_);
}

} // namespace brandul::book
