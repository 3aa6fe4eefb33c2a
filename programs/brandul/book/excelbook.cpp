/*
 * Turns forest stands into filled workbook rows. For each stand a short-lived writer copies blocks
 * of model rows to the first free row, fills their cells and tracks the height of the current
 * page. A stand group runs through the same code twice: first to measure, moving just the row
 * counter and the height sum, then, with both restored and a page break added if needed, as real
 * output. The free row lives in the book and the page number with the caller, so both carry over
 * between stands. The closing step deletes the model rows and must come last.
 */
#include "programs/brandul/book/excelbook.h"

#include "programs/brandul/book/pagesides.h"
#include "programs/brandul/book/propertyvalues.h"

#include "forest/model/categories.h"
#include "forest/model/lookups.h"
#include "forest/model/protectiontexts.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/reports/excelvystup.h"

#include <array>
#include <utility>

namespace brandul::book {

namespace {

// The layout of the page being written: the left page, or the right one.
bool& LevaStrana()
{
    // Static, so it outlives a stand: a side mode outside 0 to 4 leaves the layout as the
    // preceding stand had it.
    static bool leva = false;
    return leva;
}

constexpr double kStandardniVyska = 12.75;

// The model rows of a block: first and last row of the right and the left page.
struct TBlok {
    // Both ends are inclusive. The two sides of a block have the same number of rows (the heading
    // has 2 to 6 and 15 to 19, five each), so an offset from the block's first row means the same
    // line in both layouts.
    int pravyOd, pravyDo, levyOd, levyDo;
};
constexpr TBlok kHlavicka{2, 6, 15, 19};
constexpr TBlok kSkupina{7, 8, 20, 21};
constexpr TBlok kEtaz{9, 12, 22, 25};
constexpr TBlok kRadek{13, 13, 26, 26};

} // namespace

// One stand: the page sum, the layout, and the real or the measuring walk.
class TKnihaDoExcelu::TZapis {
public:
    // The page number is held by reference, so the caller's counter moves with the pages written
    // here.
    TZapis(TKnihaDoExcelu& k, forest::TPorost& porost, int& strana) : k_(k), e_(k.excel_), v_(k.volby_), p_(porost), strana_(strana) {}

    // Writes the whole stand, beginning and ending at a page boundary. In modes 1 to 3 the first
    // page takes the left layout when its number is even; modes 0 and 4 fix the layout.
    void Porost(const std::function<void(const QString&)>& info)
    {
        PripravVzory();
        if (v_.rezim >= 1 && v_.rezim <= 3)
            LevaStrana() = strana_ % 2 == 0;
        else if (v_.rezim == 0)
            LevaStrana() = true;
        else if (v_.rezim == 4)
            LevaStrana() = false;
        suma_ = 0;
        Hlavicka();
        int naStrane = 0;
        for (forest::TPorostniSkupina* skupina : Prvky<forest::TPorostniSkupina>(p_.GetPorostniSkupinaMN())) {
            // Measured first, with nothing copied or written.
            const double suma = suma_;
            // The measuring run moves both the free row and the page sum. They are put back
            // afterwards, so that the real run starts from the same place and adds the same
            // heights once.
            const int radek = k_.radek_;
            kreslit_ = false;
            Skupina(*skupina);
            const double zmereno = suma_;
            suma_ = suma;
            k_.radek_ = radek;
            kreslit_ = true;
            ++naStrane;
            // A group that alone is taller than the page stays under the heading already written;
            // without the second condition it would leave a page with nothing but a heading. With
            // a limit of 400.5, a second group that brings the sum to 420 moves to a new page.
            if (zmereno > v_.vyskaStranky && naStrane > 1) {
                if (v_.rezim >= 1 && v_.rezim <= 3)
                    LevaStrana() = !LevaStrana();
                e_.vlozVExceluKonecStranky(k_.radek_ + 1, 6);
                // The number moves on before the heading is written again, because the heading
                // prints it.
                strana_ = PosunStrany(strana_, 1);
                // Zeroed before the heading, whose rows count towards the new page.
                suma_ = 0;
                Hlavicka();
                // The group that caused the break becomes the first one of the new page.
                naStrane = 1;
            }
            if (info)
                info(Hodnota(*skupina, "CeleOznaceni"));
            Skupina(*skupina);
        }
        // The closing break lets the next stand start with a page sum of zero, and the number left
        // in the counter is the one for its first page.
        e_.vlozVExceluKonecStranky(k_.radek_ + 1, 6);
        strana_ = PosunStrany(strana_, 1);
    }

private:
    // Picks the column for the current layout; the callers pass the left column first and the
    // right one second.
    int S(int levy, int pravy) const { return LevaStrana() ? levy : pravy; }
    void Text(int radek, int levy, int pravy, const QString& text)
    {
        if (kreslit_)
            e_.zapisVExceluText(radek, S(levy, pravy), text);
    }
    void Cislo(int radek, int levy, int pravy, double x)
    {
        if (kreslit_)
            e_.zapisVExceluCislo(radek, S(levy, pravy), false, x);
    }
    // The block's model rows copied at the first free row; its first row.
    int Blok(const TBlok& b)
    {
        const int od = LevaStrana() ? b.levyOd : b.pravyOd;
        const int po = LevaStrana() ? b.levyDo : b.pravyDo;
        const int radek = k_.radek_;
        // Called in the measuring run too, with the drawing switch off, because the page sum has
        // to grow by the same rows in both runs.
        e_.kopirujVExceluRadky(od, po, radek, kreslit_, suma_);
        k_.radek_ += po - od + 1;
        return radek;
    }
    // A long text in one cell, its row made taller.
    void RostouciText(int radek, int levy, int pravy, const QString& text)
    {
        Text(radek, levy, pravy, text);
        // One line for each started hundred characters, and at least one: an empty text gives
        // 12.75, 100 characters already give two lines (25.5) and 250 give three (38.25).
        const double nova = (text.size() / 100 + 1) * kStandardniVyska;
        e_.nastavVExceluVyskuRadku(radek, kreslit_, suma_, nova, kStandardniVyska);
    }

    // The heading model rows as the options want them (every later copy carries the change).
    void PripravVzory()
    {
        // With one designation to show, the cells before the other one are emptied. Row 17 belongs
        // to the left heading and row 4 to the right one; columns 1 and 68 stand before the
        // subcompartment, 5 and 70 before the stand.
        if (!v_.dilecIPorost) {
            using TBunky = std::array<std::pair<int, int>, 2>;
            const TBunky bunky = v_.porostMistoDilce ? TBunky{{{17, 1}, {4, 68}}} : TBunky{{{17, 5}, {4, 70}}};
            for (auto [r, c] : bunky)
                e_.zapisVExceluText(r, c, QString());
        }
        if (!v_.majitel) {
            e_.zapisVExceluText(16, 14, QString());
            e_.zapisVExceluText(3, 7, QString());
        }
        // OLH wins over Polesí when both are chosen. The value written in Hlavicka() follows the
        // same order, with Polesí and Revír sharing one property.
        const QString revir = v_.olh ? QStringLiteral("OLH:") : v_.polesi ? QStringLiteral("Polesí:") : QStringLiteral("Revír:");
        e_.zapisVExceluText(4, 51, revir);
        e_.zapisVExceluText(17, 58, revir);
    }

    // Fills one copy of the heading rows. It runs at the start of the stand and again after a page
    // break, and an owner that is null leaves its cells unwritten or empty.
    void Hlavicka()
    {
        const int r = Blok(kHlavicka);
        forest::TOddeleni* odd = p_.OwnerOddeleni();
        forest::TDilec* dil = p_.OwnerDilec();
        Text(r + 1, 6, 72, odd ? QString::number(odd->ODD) : QString());
        if (v_.majitel)
            Text(r + 1, 17, 10,
                 v_.druhMajetku ? QString::number(p_.MAJ_DRUH) + QLatin1Char('/') + QString::number(p_.MAJ_KOD)
                                : QString::number(p_.MAJ_KOD));
        Text(r + 1, 27, 18, Hodnota(p_, "LES_OBL"));
        Text(r + 1, 29, 20, Hodnota(p_, "LES_OBL_nazev"));
        if (forest::TLHC* lhc = p_.OwnerLHC()) {
            Text(r + 1, 41, 34, Hodnota(*lhc, "LHC_KOD"));
            Text(r + 1, 49, 42, Hodnota(*lhc, "LHP_OD") + QLatin1Char('-') + Hodnota(*lhc, "LHP_DO"));
        }
        if (v_.usek)
            Text(r + 1, 60, 53, Hodnota(p_, "ORG_UROVEN3_nazev"));
        Text(r + 1, 67, 60, QString::number(strana_));
        // The area with the switch off, then the acreage with it on.
        const auto radky = forest::PlosnePrvky(p_);
        // The switch sits on the elements that make up the area, not on the stand, so it has to be
        // set on each of them before the stand's sum is read.
        for (auto* x : radky)
            x->PouzivatPlochuJakoVymeru = false;
        Cislo(r + 1, 11, 65, CisloVlastnosti(p_, "POR_P"));
        if (v_.vymera) {
            for (auto* x : radky)
                x->PouzivatPlochuJakoVymeru = true;
            Cislo(r + 2, 11, 65, CisloVlastnosti(p_, "POR_P"));
            // Switched back at once, since the areas of groups and storeys are read from the model
            // later in the same walk.
            for (auto* x : radky)
                x->PouzivatPlochuJakoVymeru = false;
        }
        const QString dilec = dil ? dil->DIL.trimmed() : QString();
        if (v_.dilecIPorost) {
            Text(r + 2, 3, 69, dilec);
            Text(r + 2, 6, 72, p_.POR.trimmed());
        } else if (v_.porostMistoDilce) {
            Text(r + 2, 6, 72, p_.POR.trimmed());
        } else {
            Text(r + 2, 3, 69, dilec);
            if (!LevaStrana())
                Text(r + 2, 6, 72, p_.POR.trimmed());
        }
        Text(r + 2, 18, 11, forest::KategorieVcetnePrekryvu(p_));
        QString statuty;
        for (auto* radek : Prvky<framework::TElement>(p_.GetZvlStMN()))
            statuty += Hodnota(*radek, "ZVL_STATUT_nazev") + QStringLiteral("  ");
        Text(r + 2, 28, 19, statuty);
        Text(r + 2, 44, 37, Hodnota(p_, "PAS_OHR"));
        Text(r + 2, 49, 42, Hodnota(p_, "ORG_UROVEN1_nazev"));
        Text(r + 2, 61, 54, Hodnota(p_, v_.olh ? "OLH_nazev" : "ORG_UROVEN2_nazev"));
        RostouciText(r + 3, 6, 11, Hodnota(p_, "POR_TEXT_Vse"));
    }

    // Runs once to measure and once to write, so it must take the same blocks both times and keep
    // no state besides the free row and the page sum.
    void Skupina(forest::TPorostniSkupina& skupina)
    {
        const int r = Blok(kSkupina);
        Text(r, 6, 11, Hodnota(skupina, "PSK"));
        Cislo(r, 17, 24, CisloVlastnosti(skupina, "Plocha"));
        Text(r, 25, 30, Hodnota(skupina, "LT"));
        Text(r, 31, 36, Hodnota(skupina, "LES_URAD_Nazev"));
        Text(r, 43, 48, Hodnota(skupina, "KU_KOD"));
        Text(r, 55, 60, Hodnota(skupina, "NazevKatastru"));
        RostouciText(r + 1, 7, 14, Hodnota(skupina, "PSK_TEXT"));
        const auto etaze = Prvky<forest::TEtaz>(skupina.GetEtazMN());
        for (forest::TEtaz* etaz : etaze)
            Etaz(skupina, *etaz, etaze.size() >= 2);
        // The total of a single storey is already labelled as the group total by Soucet(); a
        // separate total line is added from two storeys up.
        if (etaze.size() >= 2) {
            const int t = Blok(kRadek);
            Text(t, 4, 9, QStringLiteral("Por.sk.celkem:"));
            Text(t, 35, 40, NenulovaCela(Hodnota(skupina, "HektarovaZasobaCelkem")));
            // This column holds dead trees only when neither the wood quality nor the reduced area
            // has taken it over in the species lines.
            if (!v_.kvalitaDreva && !v_.sousePlochaDreviny)
                Text(t, 37, 42, NenulovaCela(Hodnota(skupina, "SouseCelkem")));
            Text(t, 40, 45, NenulovaCela(Hodnota(skupina, "ZasobaCelkem")));
        }
    }

    // Writes a storey as its four heading rows, the species and damage lines, a blank line and a
    // total line. The last heading row doubles as the first species line.
    void Etaz(forest::TPorostniSkupina& skupina, forest::TEtaz& etaz, bool viceEtazi)
    {
        const int r = Blok(kEtaz);
        if (!viceEtazi) {
            Text(r, 4, 9, QString());
            Text(r, 10, 15, QString());
            Text(r, 21, 26, QString());
        } else {
            Text(r, 6, 11, Hodnota(etaz, "ETAZ"));
            Cislo(r, 16, 21, CisloVlastnosti(etaz, "ETAZ_PP"));
            Cislo(r, 26, 30, CisloVlastnosti(etaz, "ETAZ_PS"));
        }
        Text(r, 39, 44, Hodnota(skupina, "POT_VLAST"));
        if (CisloVlastnosti(etaz, "PROC_HS") > 0 && Hodnota(etaz, "ODVOZ_TEZ") == QLatin1String("D"))
            Text(r, 47, 52, Hodnota(etaz, "PROC_HS") + QLatin1Char('%'));
        Text(r, 55, 60, Hodnota(etaz, "OBMYTI") + QLatin1Char('/') + Hodnota(etaz, "OBN_DOBA"));
        // The test strips the blanks from a copy, so that the text written keeps its own spacing.
        if (const QString mzd = Hodnota(etaz, "MZDs"); !QString(mzd).remove(QLatin1Char(' ')).isEmpty())
            Text(r, 66, 71, mzd + QLatin1Char('%'));
        const auto dreviny = Prvky<forest::TDrevina>(etaz.GetDrevinaMN());
        Text(r + 3, 4, 9, Hodnota(etaz, "HS"));
        Text(r + 3, 6, 11, Hodnota(etaz, "VEK"));
        if (!dreviny.empty())
            Text(r + 3, 8, 13, Hodnota(etaz, "ZAKM"));
        // Species and their damages, from the last heading row on.
        std::vector<int> radky;
        // Collects the rows in use, so that afforestation can be set beside them. A species with
        // two damages followed by one without takes r + 3, r + 4 and r + 5, because the first
        // damage shares the line of its species.
        for (forest::TDrevina* dr : dreviny) {
            const int rd = radky.empty() ? r + 3 : Blok(kRadek);
            radky.push_back(rd);
            Drevina(*dr, rd);
            bool prvni = true;
            for (auto* poskozeni : Prvky<framework::TElement>(dr->PoskozeniMN())) {
                const int rp = prvni ? rd : Blok(kRadek);
                if (!prvni)
                    radky.push_back(rp);
                prvni = false;
                Text(rp, 29, 34, Hodnota(*poskozeni, "POSKOZ_D"));
                Text(rp, 31, 36, Hodnota(*poskozeni, "POSKOZ_R"));
            }
        }
        // Afforestation beside the species lines, the rest on lines of their own.
        const auto zalesneni = Prvky<framework::TElement>(etaz.GetZalesneniMN());
        // With three rows in use and five afforestation entries, the first three go beside them
        // and two get new rows. Without species the first entry still uses r + 3, the heading row
        // that is already there.
        for (size_t i = 0; i < zalesneni.size(); ++i) {
            int rz = 0;
            if (i < radky.size())
                rz = radky[i];
            else if (radky.empty() && i == 0)
                rz = r + 3;
            else
                rz = Blok(kRadek);
            framework::TElement& z = *zalesneni[i];
            if (i == 0)
                Text(rz, 60, 65, Hodnota(z, "ZAL_DRUH"));
            Text(rz, 62, 67, Hodnota(z, "ZAL_DR"));
            Text(rz, 64, 69, Hodnota(z, "ZAL_DR_P"));
            Cislo(rz, 66, 71, CisloVlastnosti(z, "ZAL_P"));
        }
        Blok(kRadek); // a blank line
        // The argument takes the total's row before Soucet() runs, which puts it directly below
        // the blank line.
        Soucet(etaz, viceEtazi, Blok(kRadek));
    }

    void Drevina(forest::TDrevina& dr, int r)
    {
        Text(r, 10, 15, Hodnota(dr, "DR_ZKR"));
        Text(r, 12, 17, Hodnota(dr, "ZAST"));
        Text(r, 14, 19, Hodnota(dr, "TLOUSTKA"));
        Text(r, 16, 21, Hodnota(dr, "VYSKA"));
        if (const double hmot = CisloVlastnosti(dr, "HMOT"); hmot != 0)
            Cislo(r, 18, 23, hmot);
        Text(r, 21, 26, Hodnota(dr, "BON_A"));
        Text(r, 23, 28, Hodnota(dr, v_.relBonDleStandardu ? "BON_R" : "BON_RVyhl"));
        Text(r, 27, 32, Hodnota(dr, "GEN_KLAS"));
        const QString imise = NenulovaCela(Hodnota(dr, "IMISE"));
        // An empty result becomes a written 0 only when the option asks for it.
        Text(r, 33, 38, imise.isEmpty() && v_.nulaVImisich ? QStringLiteral("0") : imise);
        Text(r, 35, 40, NenulovaCela(Hodnota(dr, "DR_ZAS_HA")));
        // Three options compete for one column: the wood quality comes first, then the reduced
        // area, and the volume of dead trees is the default.
        if (v_.kvalitaDreva) {
            Text(r, 37, 42, Hodnota(dr, "DR_KVAL"));
        } else if (v_.sousePlochaDreviny) {
            if (const double plocha = CisloVlastnosti(dr, "RedukovanaPlocha"); plocha != 0)
                Cislo(r, 37, 42, plocha);
        } else {
            Text(r, 37, 42, NenulovaCela(Hodnota(dr, "OBJ_SOUS")));
        }
        Text(r, 40, 45, NenulovaCela(Hodnota(dr, "DR_ZAS_CEL")));
        Text(r, 48, 53, NenulovaCela(Hodnota(dr, "DR_TV")));
        Text(r, 53, 58, NenulovaCela(Hodnota(dr, "DR_TO")));
    }

    // Fills the total line in row t. The cells of an intervention are written only when its area
    // exceeds 0.001, so a storey without a planned intervention leaves them untouched.
    void Soucet(forest::TEtaz& etaz, bool viceEtazi, int t)
    {
        Text(t, 4, 9, viceEtazi ? QStringLiteral("Etáž celkem:") : QStringLiteral("Por.sk.celkem:"));
        Text(t, 12, 17, NenulovaCela(Hodnota(etaz, "ZastoupeniDrevin")));
        Text(t, 35, 40, NenulovaCela(Hodnota(etaz, "Etaz_ZAS_HA")));
        Text(t, 37, 42, NenulovaCela(Hodnota(etaz, "Etaz_OBJ_SOUS")));
        Text(t, 40, 45, NenulovaCela(Hodnota(etaz, "Etaz_ZAS_CELK")));
        auto nalehavost = [&](const char* nal, const char* pocet) {
            return v_.nasobnost ? Hodnota(etaz, nal) + QLatin1Char(' ') + Hodnota(etaz, pocet) : Hodnota(etaz, nal);
        };
        // An area of 1.5 with a count of 2 is written as 3.0 when repeated interventions are to be
        // multiplied, otherwise as 1.5. A zero product writes nothing.
        auto zasah = [&](int levy, int pravy, const char* p, const char* pocet) {
            const double x = CisloVlastnosti(etaz, p) * (v_.nasobnostZasahu ? CisloVlastnosti(etaz, pocet) : 1.0);
            if (x != 0)
                Cislo(t, levy, pravy, x);
        };
        if (CisloVlastnosti(etaz, "TV_P") > 0.001) {
            Text(t, 43, 48, nalehavost("TV_NAL", "TV_POC"));
            zasah(45, 50, "TV_P", "TV_POC");
            Text(t, 48, 53, NenulovaCela(Hodnota(etaz, "Etaz_TV")));
        }
        if (CisloVlastnosti(etaz, "TO_P") > 0.001)
            if (const double x = CisloVlastnosti(etaz, "TO_P"); x != 0)
                Cislo(t, 50, 55, x);
        if (CisloVlastnosti(etaz, "Etaz_TO") > 0)
            Text(t, 53, 58, Hodnota(etaz, "Etaz_TO"));
        if (CisloVlastnosti(etaz, "PRO_P") > 0.001) {
            Text(t, 55, 60, nalehavost("PRO_NAL", "PRO_POC"));
            zasah(57, 62, "PRO_P", "PRO_POC");
        }
        if (auto* zal = etaz.GetZalesneniMN(); zal && zal->GetCount() > 0) {
            Text(t, 60, 65, Hodnota(*zal->GetElement(0), "ZAL_DRUH"));
            Text(t, 64, 69, Hodnota(*zal, "ProcentoZalesneni"));
            if (const double x = CisloVlastnosti(*zal, "PlochaZalesneni"); x != 0)
                Cislo(t, 66, 71, x);
        }
    }

    TKnihaDoExcelu& k_;
    forest::TExcelVystup& e_;
    const TVolbyExcelu& v_;
    forest::TPorost& p_;
    int& strana_;
    // Height of the rows on the current page, in the unit of vyskaStranky.
    double suma_ = 0;
    // Off during the measuring run; Text() and Cislo() then write nothing.
    bool kreslit_ = true;
};

TKnihaDoExcelu::TKnihaDoExcelu(forest::TExcelVystup& excel, TVolbyExcelu volby) : excel_(excel), volby_(volby) {}

// The writer lives for this one stand; the free row in the book is what links it to the next.
void TKnihaDoExcelu::ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info)
{
    TZapis(*this, porost, strana).Porost(info);
}

void TKnihaDoExcelu::Zaver()
{
    // After this the model rows are gone, so no further stand can be written to the same sheet.
    // The free row is passed along because the deletion shifts the output upwards.
    excel_.smazVExceluRadky(1, kPrvniRadekExcelu, radek_);
}

} // namespace brandul::book
