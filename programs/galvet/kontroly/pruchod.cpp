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
    static const TRejstrik rejstrik;
    return rejstrik;
}

class TPruchod {
public:
    TPruchod(forest::TOddeleni& oddeleni, platform::db::TTable& tabulka, const EnabledChecks& kontroly)
        : oddeleni_(oddeleni), tabulka_(tabulka), kontroly_(kontroly),
          zapis_([this](int kod, int uroven, const QString& text) {
              ZapisChybu(tabulka_, AktualniMisto(&oddeleni_), kod, uroven, text);
          }),
          kontext_{prvky_, kontroly_, zapis_}
    {
        prvky_.Oddeleni = &oddeleni_;
    }

    void Oddeleni()
    {
        Proved(TKrok::Oddeleni, {72, 103});
        forest::TDilecMN* dilce = oddeleni_.DilecMN();
        if (!dilce)
            return;
        for (forest::TDilec* clen : forest::Cleny<forest::TDilec>(dilce)) {
            if (!UdelejAktualnim<forest::TDilec>(*dilce, clen->DIL))
                Chybi(0, QStringLiteral(" Dilec=nil."));
            else
                Dilec(*dilce->Aktualni<forest::TDilec>());
        }
    }

private:
    void Proved(TKrok krok, std::initializer_list<int> kody) { ProvedPravidla(krok, kody, kontext_); }

    void Dilec(forest::TDilec& dilec)
    {
        prvky_ = {&oddeleni_, &dilec};
        Proved(TKrok::Dilec, {1, 2, 5, 84});
        forest::TPorostMN* porosty = dilec.GetPorostMN();
        for (forest::TPorost* clen : forest::Cleny<forest::TPorost>(porosty)) {
            if (!UdelejAktualnim<forest::TPorost>(*porosty, clen->POR))
                Chybi(1, QStringLiteral(" Porost=nil."));
            else
                Porost(*porosty->Aktualni<forest::TPorost>());
        }
    }

    void Porost(forest::TPorost& porost)
    {
        prvky_ = {&oddeleni_, prvky_.Dilec, &porost};
        Proved(TKrok::Porost, {3,   4,  6,  84, 8,  120, 7,   18,  19,  11,  20,  21,  22,  30, 32,
                               39, 40, 97, 101, 102, 123, 117, 124, 126, 127, 128, 125, 130, 131});
        forest::TOstatniMN* ostatni = porost.GetOstatniMN();
        for (forest::TOstatni* clen : forest::Cleny<forest::TOstatni>(ostatni)) {
            prvky_.Ostatni = UdelejAktualnim<forest::TOstatni>(*ostatni, QString::number(clen->OST));
            if (!prvky_.Ostatni)
                Chybi(2, QStringLiteral(" Ostatni pozemek=nil."));
            else
                Proved(TKrok::Ostatni, {72, 70, 71, 68, 117});
        }
        prvky_.Ostatni = nullptr;
        forest::TJinyPozemekMN* jine = porost.GetJinyPozemekMN();
        for (forest::TJinyPozemek* clen : forest::Cleny<forest::TJinyPozemek>(jine)) {
            prvky_.JinyPozemek = UdelejAktualnim(*jine, *clen);
            if (!prvky_.JinyPozemek)
                Chybi(2, QStringLiteral("Jiný pozemek=nil."));
            else
                Proved(TKrok::JinyPozemek, {72, 70, 71, 68, 99, 117});
        }
        prvky_.JinyPozemek = nullptr;
        forest::TBezlesiMN* bezlesi = porost.GetBezlesiMN();
        for (forest::TBezlesi* clen : forest::Cleny<forest::TBezlesi>(bezlesi)) {
            prvky_.Bezlesi = UdelejAktualnim(*bezlesi, *clen);
            if (!prvky_.Bezlesi)
                Chybi(2, QStringLiteral(" Bezlesi=nil."));
            else
                Proved(TKrok::Bezlesi, {72, 70, 71, 68, 117});
        }
        prvky_.Bezlesi = nullptr;
        forest::TKategorie1MN* kategorie = porost.GetKategorie1MN();
        for (forest::TKategorie1* clen : forest::Cleny<forest::TKategorie1>(kategorie)) {
            prvky_.Kategorie = UdelejAktualnim<forest::TKategorie1>(*kategorie, clen->KATEGORIE);
            if (!prvky_.Kategorie)
                Chybi(2, QStringLiteral(" Kategorie=nil."));
            else
                Proved(TKrok::Kategorie, {7});
        }
        prvky_.Kategorie = nullptr;
        forest::TPorostniSkupinaMN* skupiny = porost.GetPorostniSkupinaMN();
        for (forest::TPorostniSkupina* clen : forest::Cleny<forest::TPorostniSkupina>(skupiny)) {
            if (!UdelejAktualnim<forest::TPorostniSkupina>(*skupiny, clen->PSK))
                Chybi(2, QStringLiteral(" PorostniSkupina=nil."));
            else
                Skupina(*skupiny->Aktualni<forest::TPorostniSkupina>());
        }
    }

    void Skupina(forest::TPorostniSkupina& skupina)
    {
        // The window stays responsive and its interrupt button can be pressed.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        prvky_.Skupina = &skupina;
        prvky_.Etaz = nullptr;
        Proved(TKrok::Skupina, {83, 111, 135, 114, 23, 24, 25, 105, 106, 107, 108, 26, 29, 31, 16, 72, 70, 71, 68,
                                117, 96});
        forest::TEtazMN* etaze = skupina.GetEtazMN();
        for (forest::TEtaz* clen : forest::Cleny<forest::TEtaz>(etaze)) {
            if (!UdelejAktualnim<forest::TEtaz>(*etaze, clen->ETAZ))
                Chybi(3, QStringLiteral(" Etáž=nil."));
            else
                Etaz(*etaze->Aktualni<forest::TEtaz>());
        }
        prvky_.Skupina = nullptr;
    }

    void Etaz(forest::TEtaz& etaz)
    {
        prvky_.Etaz = &etaz;
        Proved(TKrok::Etaz, {10, 9,  27, 12, 13, 62, 63, 64, 14, 15,  17,  41,  42,  43, 44, 45, 46,
                             100, 133, 47, 49, 136, 138, 50, 51, 52, 53, 54, 56, 57, 59, 60, 58, 55,
                             129, 67, 82, 104, 85, 122, 137, 86, 87, 89, 91, 90, 93, 92, 112, 118});
        forest::TDrevinaMN* dreviny = etaz.GetDrevinaMN();
        for (forest::TDrevina* clen : forest::Cleny<forest::TDrevina>(dreviny)) {
            prvky_.Drevina = UdelejAktualnim<forest::TDrevina>(*dreviny, AlignedUpper3(clen->GetDR_ZKR()));
            if (!prvky_.Drevina)
                Chybi(4, QStringLiteral(" Dřevina=nil.\"%1\"%2\"").arg(clen->StoredDR_ZKR, clen->GetName()));
            else
                Drevina(*prvky_.Drevina);
        }
        prvky_.Drevina = nullptr;
        forest::TZalesneniMN* zalesneni = etaz.GetZalesneniMN();
        for (forest::TZalesneni* clen : forest::Cleny<forest::TZalesneni>(zalesneni)) {
            prvky_.Zalesneni = UdelejAktualnim<forest::TZalesneni>(*zalesneni, AlignedUpper3(clen->GetZAL_DR()));
            if (!prvky_.Zalesneni)
                Chybi(4, QStringLiteral(" Zalesneni=nil."));
            else
                Proved(TKrok::Zalesneni, {28, 38, 48});
        }
        prvky_.Zalesneni = nullptr;
    }

    void Drevina(forest::TDrevina& drevina)
    {
        Proved(TKrok::Drevina, {33, 34, 35, 36, 110, 109, 113, 121});
        KontrolujZasobyDreviny(kontext_);
        forest::TPoskozeniMN* poskozeni = drevina.PoskozeniMN();
        for (forest::TPoskozeni* clen : forest::Cleny<forest::TPoskozeni>(poskozeni)) {
            prvky_.Poskozeni = UdelejAktualnim<forest::TPoskozeni>(*poskozeni, QString::number(clen->POSKOZ_D));
            if (!prvky_.Poskozeni)
                Chybi(4, QStringLiteral(" Poskozeni=nil."));
            else
                Proved(TKrok::Poskozeni, {37, 88});
        }
        prvky_.Poskozeni = nullptr;
    }

    void Chybi(int uroven, const QString& text)
    {
        zapis_(999, uroven, text);
    }

    forest::TOddeleni& oddeleni_;
    platform::db::TTable& tabulka_;
    const EnabledChecks kontroly_;
    const TZapis zapis_;
    TAktualni prvky_;
    const TKontext kontext_;
};

} // namespace

void ProvedPravidla(TKrok krok, std::initializer_list<int> kody, const TKontext& kontext)
{
    for (const int kod : kody)
        if (const TPravidlo* p = Rejstrik().Najdi(krok, kod); p && (p->TestujeSamo || kontext.Povoleno(kod)))
            p->Proved(kontext);
}

TMistoChyby AktualniMisto(forest::TOddeleni* oddeleni)
{
    TMistoChyby misto;
    if (!oddeleni)
        return misto;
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
    const TCteckaGIS ctecka;
    TPruchod(oddeleni, tabulka, kontroly).Oddeleni();
}

} // namespace galvet
