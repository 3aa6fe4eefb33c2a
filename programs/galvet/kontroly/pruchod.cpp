#include "programs/galvet/kontroly/pruchod.h"
#include "programs/galvet/kontroly/oznaceni.h"

#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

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

class TPruchod {
public:
    TPruchod(forest::TOddeleni& oddeleni, platform::db::TTable& tabulka, const EnabledChecks& kontroly)
        : oddeleni_(oddeleni), tabulka_(tabulka), kontroly_(kontroly),
          zapis_([this](int kod, int uroven, const QString& text) {
              ZapisChybu(tabulka_, AktualniMisto(&oddeleni_), kod, uroven, text);
          })
    {
    }

    void Oddeleni()
    {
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
    void Dilec(forest::TDilec& dilec)
    {
        KontrolujOznaceniDilce(oddeleni_, dilec, kontroly_, zapis_);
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
        KontrolujOznaceniPorostu(*oddeleni_.DilecMN()->Aktualni<forest::TDilec>(), porost, kontroly_, zapis_);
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
        forest::TEtazMN* etaze = skupina.GetEtazMN();
        for (forest::TEtaz* clen : forest::Cleny<forest::TEtaz>(etaze))
            if (!UdelejAktualnim<forest::TEtaz>(*etaze, clen->ETAZ))
                Chybi(3, QStringLiteral(" Etáž=nil."));
    }

    void Chybi(int uroven, const QString& text)
    {
        zapis_(999, uroven, text);
    }

    forest::TOddeleni& oddeleni_;
    platform::db::TTable& tabulka_;
    const EnabledChecks kontroly_;
    const TZapis zapis_;
};

} // namespace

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
    TPruchod(oddeleni, tabulka, kontroly).Oddeleni();
}

} // namespace galvet
