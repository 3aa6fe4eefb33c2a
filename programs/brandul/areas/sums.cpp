/*
 * Adds up the areas of forest compartments for the whole plan, by land use and by cadastral area.
 * PripoctiOddeleni is the entry for one compartment: it walks the element tree for the cadastre
 * sums and takes the other totals from the forest model. Sorting, selecting an office and looking
 * up names work on the cadastres collected so far, so they belong after the last compartment is
 * added. An office total is a snapshot and does not follow later additions.
 */
#include "programs/brandul/areas/sums.h"

#include "forest/base/lesnimnozina.h"
#include "forest/model/bookvalues.h"
#include "forest/model/landrows.h"
#include "forest/model/lookups.h"
#include "forest/model/sets.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <cmath>
#include <limits>

namespace brandul::areas {

namespace {

// Upper limit for sortable keys; SeradKatastry passes over a key equal to it or larger.
constexpr qint64 kBezKlice = 999'999'999'999'999LL;

// Puts the office above the cadastral code: office 12 and code 600123 give 12000600123. The order
// by office holds as long as codes stay below 1000000000.
qint64 Klic(const TKatastr& k) { return k.Okres * 1'000'000'000LL + k.OznKatastr; }

QString Obecne(double x) { return QString::number(x, 'g', 15); }

} // namespace

// The fallback to 11 keeps pot_ - 11 within 0 to 3, which the unchecked index in PlochaPot_Vlast()
// relies on.
void TKatastr::SetAktualniPot_Vlast(int kategorie) { pot_ = kategorie >= 11 && kategorie <= 14 ? kategorie : 11; }

double TKatastr::PlochaPot_Vlast(int kategorie) const
{
    // Unlike the setter, a category outside 11 to 14 reads as 0 here, not as category 11.
    return kategorie >= 11 && kategorie <= 14 ? potVlast_[static_cast<size_t>(kategorie - 11)] : 0;
}

bool ViceNezDveDesetinna(double plocha)
{
    // The tolerance absorbs binary rounding: 12.34 comes back practically unchanged and gives
    // false, while 12.345 ends about 0.005 away from the nearest hundredth and gives true.
    const double r = std::nearbyint(plocha * 100) / 100;
    return std::fabs(plocha - r) > 0.0001;
}

TKatastr& TSumarLHC::NajdiNeboPridejKatastr(qint64 kod, qint64 okres)
{
    // Only the code is compared. The office is stored when the entry is created, so a later row
    // with the same code and another office is added to the existing entry.
    for (const auto& k : katastry_)
        if (k->OznKatastr == kod) {
            aktualni_ = k.get();
            return *k;
        }
    auto novy = std::make_unique<TKatastr>();
    novy->OznKatastr = kod;
    novy->Okres = okres;
    // The raw pointer stays valid after the move and when the vector grows, because the unique_ptr
    // moves and the object does not.
    aktualni_ = novy.get();
    katastry_.push_back(std::move(novy));
    return *aktualni_;
}

void TSumarLHC::SetAktualniKatastr(qint64 kod)
{
    // Cleared first, so an unknown code does not leave the previous cadastre selected.
    aktualni_ = nullptr;
    for (const auto& k : katastry_)
        if (k->OznKatastr == kod)
            aktualni_ = k.get();
}

void TSumarLHC::SetAktualniOkres(qint64 okres)
{
    // A new object replaces the old total on each call, so a pointer taken earlier from
    // KatastrZaOkres() is no longer valid.
    zaOkres_ = std::make_unique<TKatastr>();
    zaOkres_->Okres = okres;
    for (const auto& k : katastry_) {
        if (okres != -1 && k->Okres != okres)
            continue;
        zaOkres_->porostniPuda += k->porostniPuda;
        zaOkres_->Bezlesi += k->Bezlesi;
        zaOkres_->jinePozemky += k->jinePozemky;
        zaOkres_->OstatniPozemky += k->OstatniPozemky;
        for (int kat = 11; kat <= 14; ++kat) {
            // Selects the category in the total so that the next line can add through the
            // reference; the source is read by category and keeps its own selection.
            zaOkres_->SetAktualniPot_Vlast(kat);
            zaOkres_->PlochaPot_Vlast() += k->PlochaPot_Vlast(kat);
        }
    }
}

void TSumarLHC::PripoctiDoKatastru(forest::TLesniSlozenyPrvek& prvek)
{
    // Handles one element: the four kinds of land row are added and end the descent, and any other
    // composite element is searched further by recursion. A stand also sets the owner as
    // code-name, so the last stand visited decides MajitelLHC.
    auto zpracuj = [this](framework::TElement* e) {
        if (auto* por = dynamic_cast<forest::TPorost*>(e))
            MajitelLHC = QString::number(por->MAJ_KOD) + QLatin1Char('-') + forest::Text(*por, "MAJ_NAZ");
        const bool psk = dynamic_cast<forest::TPorostniSkupina*>(e) != nullptr;
        const bool bezlesi = dynamic_cast<forest::TBezlesi*>(e) != nullptr;
        const bool jiny = dynamic_cast<forest::TJinyPozemek*>(e) != nullptr;
        const bool ostatni = dynamic_cast<forest::TOstatni*>(e) != nullptr;
        if (psk || bezlesi || jiny || ostatni) {
            const double a = forest::Realne(*e, "Plocha");
            if (ViceNezDveDesetinna(a)) {
                const QString ozn = forest::Text(*e, "CeleOznaceni");
                platform::Ui().Warn(ostatni ? ozn + QStringLiteral(" plocha=") + Obecne(a) + QStringLiteral("==") +
                                                  Obecne(std::nearbyint(a * 100) / 100)
                                            : ozn);
            }
            TKatastr& k = NajdiNeboPridejKatastr(forest::Cislo(*e, "KU_KOD"), forest::Cislo(*e, "LES_URAD"));
            // These parcels count only in their own sum; they get no potential-owner category.
            if (ostatni) {
                k.OstatniPozemky += a;
                return;
            }
            (psk ? k.porostniPuda : bezlesi ? k.Bezlesi : k.jinePozemky) += a;
            // The category has to be selected before the next line, which adds to whichever one is
            // current.
            k.SetAktualniPot_Vlast(forest::Cislo(*e, "POT_VLAST"));
            k.PlochaPot_Vlast() += a;
            return;
        }
        if (auto* slozeny = dynamic_cast<forest::TLesniSlozenyPrvek*>(e))
            PripoctiDoKatastru(*slozeny);
    };
    for (int i = 0; i < prvek.GetCount(); ++i) {
        framework::TElement* dite = prvek.GetElement(i);
        // A set is opened here and its members handled one by one; other children are handled
        // directly.
        if (auto* mnozina = dynamic_cast<forest::TLesniMnozina*>(dite)) {
            for (int j = 0; j < mnozina->GetCount(); ++j)
                zpracuj(mnozina->GetElement(j));
        } else {
            zpracuj(dite);
        }
    }
}

void TSumarLHC::PripoctiOddeleni(forest::TOddeleni& oddeleni)
{
    try {
        PripoctiDoKatastru(oddeleni);
        PorostniPuda += forest::PorostniPudaOddeleni(oddeleni);
        PlochaPUPFL += forest::Realne(oddeleni, "PlochaPUPFL");
        Plochaostatni += forest::PlochaOstatnichPozemku(oddeleni);
        // All seventeen areas are computed before the first is added, so a failure in the
        // computation leaves the land-use sums as they were.
        const std::array<double, 17> plochy = PlochyVyuziti(oddeleni, nahlasenaVyuziti_);
        for (int i = 1; i <= 17; ++i) {
            SetPoradiAktualnihoVyuziti(i);
            PlochaVyuziti() += plochy[size_t(i - 1)];
        }
    } catch (...) {
        platform::Ui().Error(QStringLiteral("Chyba v oddělění %1").arg(oddeleni.ODD));
    }
}

std::array<double, 17> PlochyVyuziti(forest::TLesniSlozenyPrvek& prvek, QSet<QString>& nahlasena)
{
    QStringList chybne;
    const std::array<double, 17> plochy = forest::PlochyDleVyuziti(prvek, chybne);
    prvek.PoradiAktualnihoKatastruZeSkupin = 17;
    // With the setting off, nothing is shown and nothing is marked as reported.
    if (forest::NastaveniModelu().HlasitChybneVyuziti)
        for (const QString& hlaseni : chybne)
            if (!nahlasena.contains(hlaseni)) {
                nahlasena.insert(hlaseni);
                platform::Ui().Inform(hlaseni);
            }
    return plochy;
}

void SeradKatastry(TSumarLHC& sumar)
{
    auto& zbyvajici = sumar.katastry_;
    std::vector<std::unique_ptr<TKatastr>> serazene;
    // Selection sort: each pass moves the smallest key to the result, and the strict comparison
    // keeps equal keys in the order met. It ends when no key below kBezKlice is left; such entries
    // stay ahead of the sorted ones.
    for (;;) {
        auto nejmensi = zbyvajici.end();
        for (auto it = zbyvajici.begin(); it != zbyvajici.end(); ++it)
            if (Klic(**it) < kBezKlice && (nejmensi == zbyvajici.end() || Klic(**it) < Klic(**nejmensi)))
                nejmensi = it;
        if (nejmensi == zbyvajici.end())
            break;
        // The pointer is moved out before its emptied slot is erased; the cadastres themselves
        // stay in place, so the current selection survives the sort.
        serazene.push_back(std::move(*nejmensi));
        zbyvajici.erase(nejmensi);
    }
    for (auto& k : serazene)
        zbyvajici.push_back(std::move(k));
}

namespace {

constexpr qint64 kSestimistne = 10'000'000;

QString ZCiselniku(forest::TObecnyLesniPrvek& ciselnik, forest::TCis tabulka, qint64 kod)
{
    // The code is looked up as text. A missing code 600123 gives "*zz1*600123", so the gap shows
    // in the output.
    const QString klic = QString::number(kod);
    return forest::ZCiselniku(ciselnik, tabulka, "Kod", klic, "POPIS").value_or(QStringLiteral("*zz1*") + klic);
}

} // namespace

QString NazevKatastru(const TKatastr& katastr, forest::TObecnyLesniPrvek& ciselnik)
{
    return ZCiselniku(ciselnik, katastr.OznKatastr <= kSestimistne ? forest::TCis::tb_KU6a : forest::TCis::tb_Katastry,
                      katastr.OznKatastr);
}

QString NazevOkresu(const TKatastr& katastr, forest::TObecnyLesniPrvek& ciselnik)
{
    // The cadastral code, not the office, decides the list: with a code of 600123, office 42 is
    // looked up as 200042; with a code above the limit it is looked up as 42.
    return katastr.OznKatastr <= kSestimistne ? ZCiselniku(ciselnik, forest::TCis::tb_ORP, katastr.Okres + 200000)
                                              : ZCiselniku(ciselnik, forest::TCis::tb_LDU, katastr.Okres);
}

} // namespace brandul::areas
