/*
 * Walks the compartments, parts, stands, groups and storeys of the chosen unit and adds the areas,
 * stocks and fellings to the entry of the storey's category, management set, rotation and period.
 * SectiEtaze drives the walk, while TScitani holds the growing list and its look-ups until
 * Vysledek hands the list over. SectiSoubory then finishes that list in a fixed order: totals
 * inside the entries, the sort, summaries built from the finished entries, and last the step from
 * hectares to volume. It must run once for a list, since it adds into the same cells it reads.
 */
#include "programs/sklavo/vypocet.h"

#include "platform/db/keys.h"
#include "platform/text/rounding.h"
#include "programs/tezprocenta/procenta.h"

#include <QSet>

#include <algorithm>
#include <string>

namespace sklavo {

namespace {

// StatusPorostu and Porost both ask here, so the status that ends the search is also the one that
// can leave the stand out.
bool JeZvlastniStatus(int status, bool kravnik)
{
    return kravnik ? status == 10 : (status == 2 || status == 6 || status == 10 || status == 11);
}

// The category after the stand's overlapping categories.
QString KategoriePorostu(const TRadekPorostu& porost, std::span<const QString> prekryvy)
{
    QString kategorie = porost.Kategorie.left(5).toLower().trimmed();
    bool prvni = true;
    for (const QString& radek : prekryvy) {
        const QString k = radek.toLower().trimmed();
        // The first overlap replaces the stand's own category, even when its text is empty; later
        // ones count only through the two rules below.
        if (prvni)
            kategorie = k;
        prvni = false;
        // A category of 2 wins over the others and ends the search: "32a", "21b", "31c" give
        // "21b".
        if (k.startsWith(QLatin1Char('2'))) {
            kategorie = k;
            break;
        }
        // 31c outranks 31a and 31b: "31a", "10", "31c" give "31c", while "32a", "31c" stay "32a".
        if ((kategorie == QLatin1String("31a") || kategorie == QLatin1String("31b")) && k == QLatin1String("31c"))
            kategorie = k;
    }
    return kategorie;
}

int StatusPorostu(const TRadekPorostu& porost, std::span<const QString> statuty, bool kravnik)
{
    int status = porost.ZvlStatus;
    bool prvni = true;
    for (const QString& radek : statuty) {
        bool ok = false;
        // Text that is no number counts as status 0, and as the first row it still replaces the
        // stand's own status.
        int s = radek.trimmed().toInt(&ok);
        if (!ok)
            s = 0;
        if (prvni)
            status = s;
        prvni = false;
        // The first special status wins: "3", "6", "10" give 6, but 10 in the kravnik version,
        // where 6 is not special.
        if (JeZvlastniStatus(s, kravnik)) {
            status = s;
            break;
        }
    }
    return status;
}

// Stocks counted without bark for rows processed at stage 2 or less.
double FaktorKury(bool maStav, int stav, int drKod)
{
    if (!maStav || stav > 2)
        return 1;
    // Code 0 of an unknown abbreviation takes the second factor: a stock of 110 becomes 99.9999.
    return drKod >= 40 && drKod <= 98 ? 0.86956 : 0.90909;
}

int OmezKod(int kod) { return kod > 99 ? 98 : std::max(kod, 0); }

// What an entry's key is made of.
struct TSlozkyKlice {
    QString Kategorie;
    int Hs, Obmyti, ObnDoba;
    bool operator==(const TSlozkyKlice&) const = default;
};

size_t qHash(const TSlozkyKlice& k, size_t seed = 0) { return qHashMulti(seed, k.Kategorie, k.Hs, k.Obmyti, k.ObnDoba); }

// Keeps references to the tables, options and messages, so these must outlive it. Entries are
// remembered by position, because the list may move its entries in memory as it grows.
class TScitani {
public:
    TScitani(const TTabulkyCelku& t, const TVolbyVypoctu& v, QStringList& zpravy) : t_(t), v_(v), zpravy_(zpravy) {}

    void Porost(const TUzel& odd, const TUzel& dil, const TRadekPorostu& por)
    {
        const QString kategorie = KategoriePorostu(por, t_.Prekryvy.Radky(por.Id));
        const int status = StatusPorostu(por, t_.ZvlStatuty.Radky(por.Id), v_.VerzeProKravnik);
        // Without Induktivni the whole stand is left out here, before any entry is made for it.
        if (!v_.Induktivni && (JeZvlastniStatus(status, v_.VerzeProKravnik) || kategorie.startsWith(QLatin1Char('2'))))
            return;
        for (const TRadekSkupiny& psk : t_.Skupiny.Radky(por.Id)) {
            if (psk.Psk == QLatin1String("Neu"))
                continue;
            const std::span<const TRadekEtaze> etaze = t_.Etaze.Radky(psk.Id);
            for (const TRadekEtaze& et : etaze) {
                // The storey's own area counts only when it is filled and the group has several
                // storeys. A lone storey with 2.5 in a group of 4.0 gets 4.0.
                const double plocha = et.MaEtazPP && etaze.size() > 1 ? et.EtazPPHodnota : psk.PskP;
                // The reference holds only until the next call of Zaznam, which may grow the list;
                // Drevina and Navrh add no entries. The entry arises even when the storey has no
                // species rows.
                TZaznamHS& z = Zaznam(kategorie, et);
                const int d = DekadaVeku(et.Vek);
                // Age 0 also maps to decade 1, so its area is kept apart here and Drevina adds
                // nothing for it.
                if (et.Vek == 0)
                    z.PlochaVeku0 += plocha;
                for (const TRadekDreviny& dr : t_.Dreviny.Radky(et.Id)) {
                    if (dr.Zkratka.isEmpty())
                        zpravy_ << QStringLiteral("V etáži ") + odd.Oznaceni + dil.Oznaceni + por.Por + psk.Psk + et.Etaz +
                                       QStringLiteral("    Chybí kód dřeviny !!!  Dřevina se nenačte.");
                    else
                        Drevina(z, et, d, plocha, dr);
                }
                if (et.Vek > 0)
                    for (const TRadekNavrhu& n : t_.Navrhy.Radky(et.Id))
                        Navrh(z, d, n);
            }
        }
    }

    TSeznamHS Vysledek()
    {
        if (!nezname_.isEmpty())
            zpravy_ << QStringLiteral("Zkratky dřevin, které číselník dřevin neobsahuje (do součtů se nezapočtou): %1")
                           .arg(nezname_.join(QStringLiteral(", ")));
        // The list is moved out while both indexes keep their positions, so this has to be the
        // last call on the object.
        return std::move(seznam_);
    }

private:
    // The entry of a storey: found by its category, management set,
    // rotation and period, the key text made once for each of them.
    TZaznamHS& Zaznam(const QString& kategorie, const TRadekEtaze& et)
    {
        const TSlozkyKlice slozky{kategorie, et.Hs, et.Obmyti, et.ObnDoba};
        if (const auto j = podleSlozek_.constFind(slozky); j != podleSlozek_.constEnd())
            return seznam_[size_t(*j)].Zaznam;
        const QString klic = KlicZaznamu(kategorie, et.Hs, et.Obmyti, et.ObnDoba);
        // The text key decides what one entry is. Components that differ but print alike, such as
        // rotation 123 with period 456 and 1234 with 56, share the entry made first.
        const auto i = indexy_.constFind(klic);
        if (i != indexy_.constEnd()) {
            podleSlozek_.insert(slozky, *i);
            return seznam_[size_t(*i)].Zaznam;
        }
        // The size before push_back is the position of the new entry, here and for the text index
        // below.
        podleSlozek_.insert(slozky, int(seznam_.size()));
        TPolozka p;
        p.Klic = klic;
        p.Zaznam.Kategorie = kategorie;
        p.Zaznam.Hs = QString::asprintf("%4d", et.Hs);
        p.Zaznam.Obmyti = et.Obmyti;
        p.Zaznam.ObnDoba = et.ObnDoba;
        indexy_.insert(klic, int(seznam_.size()));
        seznam_.push_back(std::move(p));
        return seznam_.back().Zaznam;
    }

    // The code list's code of an abbreviation; an abbreviation it lacks is
    // reported once and counts as code 0 (no shown sum).
    // The rows of one storey often name the same species: the last answer
    // is kept.
    int Kod(const QString& zkratka)
    {
        // The flag is needed because the kept abbreviation starts empty: an empty one in a
        // proposal would otherwise match it and go unreported.
        if (!maPosledni_ || zkratka != posledniZkratka_) {
            maPosledni_ = true;
            posledniZkratka_ = zkratka;
            posledniKod_ = KodZCiselniku(zkratka);
        }
        return posledniKod_;
    }

    int KodZCiselniku(const QString& zkratka)
    {
        const auto i = t_.KodyDrevin.constFind(zkratka.toUpper());
        if (i != t_.KodyDrevin.constEnd())
            return OmezKod(*i);
        if (!hlaseno_.contains(zkratka)) {
            hlaseno_.insert(zkratka);
            nezname_ << zkratka;
        }
        return 0;
    }

    void Drevina(TZaznamHS& z, const TRadekEtaze& et, int d, double plochaEtaze, const TRadekDreviny& dr)
    {
        if (dr.Zkratka == QLatin1String("???"))
            return;
        // Storeys without a positive age skip the look-up, so their unknown abbreviations are not
        // reported.
        const int drKod = et.Vek > 0 ? Kod(dr.Zkratka) : 0;
        const int skupina = SkupinaDreviny(drKod);
        const double zasoba = dr.Zasoba * FaktorKury(dr.MaStavZprac, dr.StavZprac, drKod);
        const double plocha = plochaEtaze / 100 * dr.Zast;
        const double to = tezprocenta::ProcentoObnovniTezby(et.Obmyti, et.ObnDoba, d) * zasoba / 100;
        // Thinning is computed only where regeneration felling gives nothing, so one species row
        // does not count in both.
        const double tv = to != 0 ? 0 : ProcentoProbirkySkupiny(skupina, et.Vek, et.Zakm, dr.Bonita) * zasoba / 100;
        if (et.Vek <= 0)
            return;
        auto& radek = z.Sumy[size_t(d)];
        radek[kPlocha][size_t(skupina)] += plocha;
        // Each stock is rounded before it is added, so the sums are whole numbers; the two felling
        // volumes are taken from the unrounded stock. Group 0 is stored too, but SectiZaznam keeps
        // it out of the species totals.
        radek[kZasoba][size_t(skupina)] += double(platform::RoundHalfEven(zasoba));
        radek[kToZProcent][size_t(skupina)] += to;
        radek[kTvZProcent][size_t(skupina)] += tv;
    }

    void Navrh(TZaznamHS& z, int d, const TRadekNavrhu& n)
    {
        // Other kinds are dropped before the look-up, so their abbreviations are not reported
        // either.
        if (n.Druh != 10 && n.Druh != 11)
            return;
        const int kod = Kod(n.Zkratka);
        const int skupina = SkupinaDreviny(kod);
        const double objem = double(platform::RoundHalfEven(n.Objem * FaktorKury(n.MaStavZprac, n.StavZprac, kod)));
        z.Sumy[size_t(d)][n.Druh == 10 ? kToUmistena : kTvUmistena][size_t(skupina)] += objem;
    }

    const TTabulkyCelku& t_;
    const TVolbyVypoctu& v_;
    QStringList& zpravy_;
    TSeznamHS seznam_;
    QHash<QString, int> indexy_;
    QHash<TSlozkyKlice, int> podleSlozek_;
    // The set answers quickly whether an abbreviation was reported; nezname_ keeps the order of
    // first appearance for the message.
    QSet<QString> hlaseno_;
    bool maPosledni_ = false;
    QString posledniZkratka_;
    int posledniKod_ = 0;
    QStringList nezname_;
};

// The source is already totalled, so its sum rows and sum slots are added along with the rest;
// running SectiZaznam on the result would count them twice.
void Pricti(TZaznamHS& cil, const TZaznamHS& z)
{
    cil.PlochaVeku0 += z.PlochaVeku0;
    cil.ZasobaMytni += z.ZasobaMytni;
    cil.PlochaMytni += z.PlochaMytni;
    cil.NormalniPaseka += z.NormalniPaseka;
    for (int r = 0; r < kRadku; ++r)
        for (int b = 0; b < kBloku; ++b)
            for (int s = 0; s < kSlotu; ++s)
                cil.Sumy[size_t(r)][size_t(b)][size_t(s)] += z.Sumy[size_t(r)][size_t(b)][size_t(s)];
}

void SectiZaznam(TZaznamHS& z, int letPlanu)
{
    z.PocatekObn = PocatekObnovy(z.Obmyti, z.ObnDoba);
    for (int r = 1; r <= kPosledniDekada; ++r) {
        auto& radek = z.Sumy[size_t(r)];
        for (int b = 0; b < kBloku; ++b) {
            // Starts at 1, so slot 0, the species without a group, stays out of conifers,
            // broadleaves and all.
            for (int s = 1; s < kSkupinDrevin; ++s) {
                radek[size_t(b)][kVsechny] += radek[size_t(b)][size_t(s)];
                radek[size_t(b)][JeJehlicnata(s) ? kJehlicnate : kListnate] += radek[size_t(b)][size_t(s)];
            }
            // Runs after the slot totals of this decade, because it carries them into rows 0 and
            // 31 as well.
            for (int s = 0; s < kSlotu; ++s) {
                z.Sumy[0][size_t(b)][size_t(s)] += radek[size_t(b)][size_t(s)];
                if (r >= kPrvniStaraDekada)
                    z.Sumy[kRadekStarych][size_t(b)][size_t(s)] += radek[size_t(b)][size_t(s)];
            }
        }
        // Decade r ends at age 10 × r. With rotation 110 and period 30 regeneration starts at 91,
        // so decades from 10 (ages 91 to 100) count.
        if (10 * r > z.PocatekObn) {
            z.ZasobaMytni += radek[kZasoba][kVsechny];
            z.PlochaMytni += radek[kPlocha][kVsechny];
        }
    }
    // Needs row 0 complete. 220 ha at rotation 110 over 10 years give 20 ha; a rotation below 1
    // gives 0 instead of a division by zero.
    z.NormalniPaseka = z.Obmyti < 1 ? 0 : (z.Hodnota(0, kPlocha) + z.PlochaVeku0) / z.Obmyti * letPlanu;
}

std::string KlicRazeni(const QString& klic)
{
    std::string k;
    platform::db::detail::TCollation::For(platform::CodePage::Windows1250, false).AppendText(klic, k);
    return k;
}

double ZasobaNaHektar(const TZaznamHS& z) { return z.PlochaMytni > 0 ? z.ZasobaMytni / z.PlochaMytni : 0; }

} // namespace

TSeznamHS SectiEtaze(const TTabulkyCelku& t, const TVolbyVypoctu& v, const TPrubehVypoctu& prubeh, QStringList& zpravy)
{
    TScitani scitani(t, v, zpravy);
    // An empty callback means no cancelling. A break leaves one loop only, so each level asks
    // again and the callback has to go on answering true.
    auto zruseno = [&prubeh] { return prubeh.Zruseno && prubeh.Zruseno(); };
    const std::span<const TUzel> oddeleni = t.Oddeleni.Radky(v.Lhc);
    int hotovo = 0;
    for (const TUzel& odd : oddeleni) {
        for (const TUzel& dil : t.Dilce.Radky(odd.Id)) {
            for (const TRadekPorostu& por : t.Porosty.Radky(dil.Id)) {
                if (zruseno())
                    break;
                scitani.Porost(odd, dil, por);
            }
            if (zruseno())
                break;
        }
        // A compartment cut short by cancelling is still reported and counted.
        if (prubeh.PriOddeleni)
            prubeh.PriOddeleni(++hotovo, int(oddeleni.size()));
        if (zruseno())
            break;
    }
    return scitani.Vysledek();
}

void SectiSoubory(TSeznamHS& seznam, const QString& rokOd, const QString& rokDo)
{
    int letPlanu = rokDo.toInt() - rokOd.toInt() + 1;
    // Both end years count, so 2011 to 2020 is 10 years; an end before the start falls back to 10.
    if (letPlanu < 1)
        letPlanu = 10;
    for (TPolozka& p : seznam)
        SectiZaznam(p.Zaznam, letPlanu);
    std::vector<std::pair<std::string, TPolozka>> razene;
    razene.reserve(seznam.size());
    for (TPolozka& p : seznam)
        razene.emplace_back(KlicRazeni(p.Klic), std::move(p));
    std::stable_sort(razene.begin(), razene.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    seznam.clear();
    for (auto& [klic, p] : razene)
        seznam.push_back(std::move(p));

    // Marks where the summaries begin. Summing stops here, or "Cel" would take in "1", "2" and "3"
    // again.
    const size_t jednotlivych = seznam.size();
    for (const char* souhrn : {"1", "2", "3", "Cel"}) {
        const QString kategorie = QLatin1String(souhrn);
        const bool vse = kategorie == QLatin1String("Cel");
        TPolozka s;
        s.Klic = kategorie;
        s.Zaznam.Kategorie = kategorie;
        s.Zaznam.Hs.clear();
        bool nalezen = false;
        for (size_t i = 0; i < jednotlivych; ++i)
            if (vse || seznam[i].Klic.trimmed().startsWith(kategorie)) {
                // An entry of category 31a goes into "3" and into "Cel". A summary without entries
                // is not added.
                Pricti(s.Zaznam, seznam[i].Zaznam);
                nalezen = true;
            }
        if (nalezen)
            seznam.push_back(std::move(s));
    }

    auto souhrnu = [&seznam, jednotlivych](const QString& klic) -> const TZaznamHS* {
        for (size_t i = jednotlivych; i < seznam.size(); ++i)
            if (seznam[i].Klic == klic)
                return &seznam[i].Zaznam;
        return nullptr;
    };
    // Turns area into volume: 20 ha at 300 m3 per ha give 6000. An entry without stock of its own
    // past the regeneration start borrows the ratio of its category's summary, then of "Cel";
    // failing both, the result is 0. Summaries use their own ratio, so their etat need not equal
    // the sum of their entries.
    for (TPolozka& p : seznam) {
        double pomer = ZasobaNaHektar(p.Zaznam);
        for (const QString& klic : {p.Zaznam.Kategorie.left(1), QStringLiteral("Cel")})
            if (pomer == 0)
                if (const TZaznamHS* s = souhrnu(klic); s && s->PlochaMytni > 0)
                    pomer = ZasobaNaHektar(*s);
        p.Zaznam.NormalniPaseka *= pomer;
    }
}

} // namespace sklavo
