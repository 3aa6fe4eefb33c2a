/*
 * Walks one compartment depth first and, at each step, runs the rules registered for it. Projdi
 * makes each member current in its list, stores it in the shared prvky_ and then calls the step
 * for that member, so a rule finds its element and those above it there. A finding goes through
 * zapis_, which takes the place afresh from the lists' current members by AktualniMisto; members
 * must therefore be made current before their rules run. The order of the codes within a step
 * fixes the order of the rows.
 */
#include "programs/galvet/kontroly/pruchod.h"
#include "programs/galvet/kontroly/ciselniky.h"
#include "programs/galvet/kontroly/dreviny.h"
#include "programs/galvet/kontroly/etaze.h"
#include "programs/galvet/kontroly/gis.h"
#include "programs/galvet/kontroly/kontrolyetazi.h"
#include "programs/galvet/kontroly/oznaceni.h"
#include "programs/galvet/kontroly/plochy.h"

#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

#include <QCoreApplication>

#include <map>
#include <utility>

namespace galvet {

namespace {

// Accepts a null list, so that AktualniMisto can step down without testing the lists apart from
// their members.
template <class T>
T* Aktualni(forest::TLesniMnozina* mnozina)
{
    return mnozina ? mnozina->Aktualni<T>() : nullptr;
}

// The member of `mnozina` that the designation `klic` names, made current;
// nullptr when none becomes current.
template <class T>
T* UdelejAktualnim(forest::TLesniMnozina& mnozina, const QString& klic)
{
    mnozina.SetJmenoAktualnihoPrvku(klic);
    return mnozina.Aktualni<T>();
}

// The member itself made current; nullptr when the list then has none.
template <class T>
T* UdelejAktualnim(forest::TLesniMnozina& mnozina, T& clen)
{
    mnozina.SetAktualniPrvek(&clen);
    return mnozina.Aktualni<T>();
}

// Every rule of the catalogue files by its step and code.
class TRejstrik {
public:
    TRejstrik()
    {
        // The map keeps addresses into the catalogues' arrays, so those must live as long as the
        // program. For one step and code emplace keeps the first rule and ignores a later one.
        for (auto pravidla : {PravidlaOznaceni(), PravidlaCiselniku(), PravidlaEtazi(), PravidlaDrevin(), PravidlaPloch(),
                               PravidlaGIS()})
            for (const TPravidlo& p : pravidla)
                pravidla_.emplace(std::pair(p.Krok, p.Kod), &p);
    }

    const TPravidlo* Najdi(TKrok krok, int kod) const
    {
        const auto it = pravidla_.find(std::pair(krok, kod));
        return it == pravidla_.end() ? nullptr : it->second;
    }

private:
    std::map<std::pair<TKrok, int>, const TPravidlo*> pravidla_;
};

const TRejstrik& Rejstrik()
{
    // Built at the first call and then shared, so it doesn't depend on the order in which static
    // objects of other files are initialised.
    static const TRejstrik rejstrik;
    return rejstrik;
}

// The designation a member is made current by.
QString PodleCisla(qint32 cislo)
{
    return QString::number(cislo);
}

class TPruchod {
public:
    // kontext_ and the lambda in zapis_ refer to members of this very object and to cil, so the
    // object must not be copied or moved and the target must outlive it.
    template <class TCil>
    TPruchod(forest::TOddeleni& oddeleni, TCil& cil, const EnabledChecks& kontroly)
        : oddeleni_(oddeleni), kontroly_(kontroly),
          zapis_([this, &cil](int kod, int uroven, const QString& text) { ZapisChybu(cil, AktualniMisto(&oddeleni_), kod, uroven, text); }),
          kontext_{prvky_, kontroly_, zapis_}
    {
        prvky_.Oddeleni = &oddeleni_;
    }

    void Oddeleni()
    {
        Proved(TKrok::Oddeleni, {72, 103});
        ProjdiJmenem(oddeleni_.DilecMN(), prvky_.Dilec, [](forest::TDilec& d) { return d.DIL; }, 0,
                     [](forest::TDilec&) { return QStringLiteral(" Dilec=nil."); }, [this] { Dilec(); });
    }

private:
    void Proved(TKrok krok, std::initializer_list<int> kody) { ProvedPravidla(krok, kody, kontext_); }

    // Each member of class T of `seznam`, in list order, made current by
    // `udelej` into `aktualni`; one that does not become current gives a
    // code-999 row at `uroven` and is skipped with everything below it.
    template <class T, class Udelej, class Chybi, class Krok>
    void Projdi(forest::TLesniMnozina* seznam, T*& aktualni, Udelej udelej, int uroven, Chybi chybi, Krok krok)
    {
        for (T* clen : forest::Cleny<T>(seznam)) {
            // The reference leads to a field of prvky_, so this assignment is what lets the rules
            // see the member.
            aktualni = udelej(*seznam, *clen);
            // The 999 row is written without asking the enabled set, so no choice of codes turns
            // it off here.
            if (!aktualni)
                zapis_(999, uroven, chybi(*clen));
            else
                krok();
        }
        // Cleared so that rules of later steps don't meet a leftover: when the stand groups are
        // walked, Bezlesi is nullptr again.
        aktualni = nullptr;
    }

    // The same, each member made current by the designation `klic` gives.
    // Where that finds a namesake of the member (rows of one designation,
    // as a species and its dead-standing part under one code), the member
    // itself becomes current: each row is checked once, with its own rows
    // below it.
    template <class T, class Klic, class Chybi, class Krok>
    void ProjdiJmenem(forest::TLesniMnozina* seznam, T*& aktualni, Klic klic, int uroven, Chybi chybi, Krok krok)
    {
        Projdi(
            seznam, aktualni,
            [&](forest::TLesniMnozina& m, T& clen) {
                T* nalezeny = UdelejAktualnim<T>(m, klic(clen));
                // For example, with two rows designated SM the lookup may give the first both
                // times; as the names match, the second row is then made current itself.
                if (nalezeny && nalezeny != &clen && nalezeny->Name().compare(clen.Name(), Qt::CaseInsensitive) == 0)
                    return UdelejAktualnim(m, clen);
                return nalezeny;
            },
            uroven, chybi, krok);
    }

    // The same, each member itself made current.
    template <class T, class Krok>
    void ProjdiPrimo(forest::TLesniMnozina* seznam, T*& aktualni, const QString& chybi, Krok krok)
    {
        // Level 2 is fixed because the lists walked this way hang directly under a stand.
        Projdi(seznam, aktualni, [](forest::TLesniMnozina& m, T& clen) { return UdelejAktualnim(m, clen); }, 2,
               [&](T&) { return chybi; }, krok);
    }

    template <class T>
    static auto Text(const char* text)
    {
        // The closure keeps only the pointer, so the text must outlive it, as a string literal
        // does.
        return [text](T&) { return QString::fromUtf8(text); };
    }

    void Dilec()
    {
        Proved(TKrok::Dilec, {1, 2, 5, 84});
        ProjdiJmenem(prvky_.Dilec->GetPorostMN(), prvky_.Porost, [](forest::TPorost& p) { return p.POR; }, 1,
                     Text<forest::TPorost>(" Porost=nil."), [this] { Porost(); });
    }

    void Porost()
    {
        forest::TPorost& porost = *prvky_.Porost;
        // The order shows in the output: with 120 ahead of 7, a stand without categories gets the
        // row of 120 first.
        Proved(TKrok::Porost, {3,   4,  6,  84, 8,  120, 7,   18,  19,  11,  20,  21,  22,  30, 32,
                               39, 40, 97, 101, 102, 123, 117, 124, 126, 127, 128, 125, 130, 131});
        ProjdiJmenem(porost.GetOstatniMN(), prvky_.Ostatni, [](forest::TOstatni& o) { return PodleCisla(o.OST); }, 2,
                     Text<forest::TOstatni>(" Ostatni pozemek=nil."),
                     [this] { Proved(TKrok::Ostatni, {72, 70, 71, 68, 117}); });
        ProjdiPrimo(porost.GetJinyPozemekMN(), prvky_.JinyPozemek, QStringLiteral("Jiný pozemek=nil."),
                    [this] { Proved(TKrok::JinyPozemek, {72, 70, 71, 68, 99, 117}); });
        ProjdiPrimo(porost.GetBezlesiMN(), prvky_.Bezlesi, QStringLiteral(" Bezlesi=nil."),
                    [this] { Proved(TKrok::Bezlesi, {72, 70, 71, 68, 117}); });
        ProjdiJmenem(porost.GetKategorie1MN(), prvky_.Kategorie, [](forest::TKategorie1& k) { return k.KATEGORIE; }, 2,
                     Text<forest::TKategorie1>(" Kategorie=nil."), [this] { Proved(TKrok::Kategorie, {7}); });
        ProjdiJmenem(porost.GetPorostniSkupinaMN(), prvky_.Skupina, [](forest::TPorostniSkupina& s) { return s.PSK; },
                     2, Text<forest::TPorostniSkupina>(" PorostniSkupina=nil."), [this] { Skupina(); });
    }

    // Events are processed once for each group, and their handlers run in mid-walk; they must not
    // change or free the compartment being walked.
    void Skupina()
    {
        // The window stays responsive and its interrupt button can be pressed.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        Proved(TKrok::Skupina, {83, 111, 135, 114, 23, 24, 25, 105, 106, 107, 108, 26, 29, 31, 16, 72, 70, 71, 68,
                                117, 96});
        ProjdiJmenem(prvky_.Skupina->GetEtazMN(), prvky_.Etaz, [](forest::TEtaz& e) { return e.ETAZ; }, 3,
                     Text<forest::TEtaz>(" Etáž=nil."), [this] { Etaz(); });
    }

    void Etaz()
    {
        forest::TEtaz& etaz = *prvky_.Etaz;
        Proved(TKrok::Etaz, {10, 9,  27, 12, 13, 62, 63, 64, 14, 15,  17,  41,  42,  43, 44, 45, 46,
                             100, 133, 47, 49, 136, 138, 50, 51, 52, 53, 54, 56, 57, 59, 60, 58, 55,
                             129, 67, 82, 104, 85, 122, 137, 86, 87, 89, 91, 90, 93, 92, 112, 118});
        // Species are looked up by the designation in its AlignedUpper3 form; the row for a miss
        // quotes the stored text and the name instead, which point to the entry as it stands in
        // the data.
        ProjdiJmenem(
            etaz.GetDrevinaMN(), prvky_.Drevina, [](forest::TDrevina& d) { return AlignedUpper3(d.GetDR_ZKR()); }, 4,
            [](forest::TDrevina& d) { return QStringLiteral(" Dřevina=nil.\"%1\"%2\"").arg(d.StoredDR_ZKR, d.GetName()); },
            [this] { Drevina(); });
        ProjdiJmenem(etaz.GetZalesneniMN(), prvky_.Zalesneni,
                     [](forest::TZalesneni& z) { return AlignedUpper3(z.GetZAL_DR()); }, 4,
                     Text<forest::TZalesneni>(" Zalesneni=nil."), [this] { Proved(TKrok::Zalesneni, {28, 38, 48}); });
    }

    void Drevina()
    {
        Proved(TKrok::Drevina, {33, 34, 35, 36, 110, 109, 113, 121});
        // Called whatever codes are enabled, with the whole context instead of a single code.
        KontrolujZasobyDreviny(kontext_);
        ProjdiJmenem(prvky_.Drevina->PoskozeniMN(), prvky_.Poskozeni,
                     [](forest::TPoskozeni& p) { return PodleCisla(p.POSKOZ_D); }, 4,
                     Text<forest::TPoskozeni>(" Poskozeni=nil."), [this] { Proved(TKrok::Poskozeni, {37, 88}); });
    }

    forest::TOddeleni& oddeleni_;
    // An own copy, so the set stays the same through the walk even if an event handler changes the
    // caller's.
    const EnabledChecks kontroly_;
    const TZapis zapis_;
    TAktualni prvky_;
    // Declared last because it binds to the three members above it, and members are initialised in
    // order of declaration.
    const TKontext kontext_;
};

} // namespace

void ProvedPravidla(TKrok krok, std::initializer_list<int> kody, const TKontext& kontext)
{
    // A rule with TestujeSamo runs even when its own code is off, because another code it writes
    // may be on. A code without a rule at this step is passed over.
    for (const int kod : kody)
        if (const TPravidlo* p = Rejstrik().Najdi(krok, kod); p && (p->TestujeSamo || kontext.Povoleno(kod)))
            p->Proved(kontext);
}

TMistoChyby AktualniMisto(forest::TOddeleni* oddeleni)
{
    TMistoChyby misto;
    if (!oddeleni)
        return misto;
    // From here on the first level without a current member ends the chain, and the fields below
    // it keep their defaults.
    misto.Odd = QString::number(oddeleni->ODD);
    auto* dilec = Aktualni<forest::TDilec>(oddeleni->DilecMN());
    if (!dilec)
        return misto;
    misto.Dil = dilec->DIL;
    auto* porost = Aktualni<forest::TPorost>(dilec->GetPorostMN());
    if (!porost)
        return misto;
    misto.Por = porost->POR;
    auto* skupina = Aktualni<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN());
    if (!skupina)
        return misto;
    misto.Skup = skupina->PSK;
    if (auto* etaz = Aktualni<forest::TEtaz>(skupina->GetEtazMN()))
        misto.Etaz = etaz->ETAZ;
    return misto;
}

void KontrolujOddeleni(forest::TOddeleni& oddeleni, platform::db::TTable& tabulka, EnabledChecks kontroly)
{
    // Named so that it lives until the walk returns; an unnamed temporary would be destroyed at
    // the end of its own statement.
    const TCteckaGIS ctecka;
    TPruchod(oddeleni, tabulka, kontroly).Oddeleni();
}

void KontrolujOddeleni(forest::TOddeleni& oddeleni, platform::db::TDBaseAppender& zapis, EnabledChecks kontroly)
{
    const TCteckaGIS ctecka;
    TPruchod(oddeleni, zapis, kontroly).Oddeleni();
}

} // namespace galvet
