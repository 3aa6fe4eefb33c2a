#include "forest/model/editor.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <cmath>
#include <vector>

namespace forest {

namespace {

void Odeber(TObecnyLesniPrvek& vlastnik, TLesniMnozina* clenove, TLesniMnozina* smazane, TObecnyLesniPrvek& clen)
{
    if (vlastnik.BylNoveVytvoren() || !smazane) {
        framework::Free(&clen);
        return;
    }
    clenove->SetElementToRemove(&clen);
    smazane->SetNextElement(&clen);
}

QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace

void SmazDilec(TOddeleni& oddeleni, TDilec& dilec)
{
    Odeber(oddeleni, oddeleni.DilecMN(), oddeleni.SmazanyDilecMN(), dilec);
}

void SmazPoskozeni(TDrevina& drevina, TPoskozeni& poskozeni)
{
    Odeber(drevina, drevina.PoskozeniMN(), drevina.SmazanyPoskozeniMN(), poskozeni);
}

TOddeleni* AktualniOddeleniVzdyN(TLHC& lhc) { return dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekVzdyN()); }

TPorost* PosledniPorost(TLHC& lhc)
{
    auto* odd = dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekKdyzJe());
    if (!odd)
        return nullptr;
    const std::vector<TDilec*> dilce = Cleny<TDilec>(odd->DilecMN());
    for (auto d = dilce.rbegin(); d != dilce.rend(); ++d) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>((*d)->GetPorostMN());
        if (!porosty.empty())
            return porosty.back();
    }
    return nullptr;
}

TPorostniSkupina* PosledniPorostniSkupina(TLHC& lhc)
{
    auto* odd = dynamic_cast<TOddeleni*>(lhc.GetOddeleniMN()->AktualniPrvekKdyzJe());
    if (!odd)
        return nullptr;
    const std::vector<TDilec*> dilce = Cleny<TDilec>(odd->DilecMN());
    for (auto d = dilce.rbegin(); d != dilce.rend(); ++d) {
        const std::vector<TPorost*> porosty = Cleny<TPorost>((*d)->GetPorostMN());
        for (auto p = porosty.rbegin(); p != porosty.rend(); ++p) {
            const std::vector<TPorostniSkupina*> skupiny = Cleny<TPorostniSkupina>((*p)->GetPorostniSkupinaMN());
            if (!skupiny.empty())
                return skupiny.back();
        }
    }
    return nullptr;
}

TPorostniSkupina* SkupinaPodlePSK(TPorost& porost, const QString& psk)
{
    TPorostniSkupina* nalezena = nullptr;
    for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        if (BezMezer(s->GetPropertyAsString(QStringLiteral("PSK"))) == BezMezer(psk))
            nalezena = s;
    return nalezena;
}

void OznacEditovanouSkupinu(TPorostniSkupina& skupina)
{
    skupina.SetBylEditovan(true);
    for (TEtaz* etaz : Cleny<TEtaz>(skupina.GetEtazMN())) {
        etaz->SetBylEditovan(true);
        for (TDrevina* dr : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
            dr->SetBylEditovan(true);
            for (TPoskozeni* p : Cleny<TPoskozeni>(dr->PoskozeniMN()))
                p->SetBylEditovan(true);
        }
        for (TZalesneni* z : Cleny<TZalesneni>(etaz->GetZalesneniMN()))
            z->SetBylEditovan(true);
    }
}

void OznacEditovanyPorost(TPorost& porost)
{
    porost.SetBylEditovan(true);
    for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        OznacEditovanouSkupinu(*s);
    for (TBezlesi* b : Cleny<TBezlesi>(porost.GetBezlesiMN()))
        b->SetBylEditovan(true);
    for (TJinyPozemek* j : Cleny<TJinyPozemek>(porost.GetJinyPozemekMN()))
        j->SetBylEditovan(true);
    for (TOstatni* o : Cleny<TOstatni>(porost.GetOstatniMN()))
        o->SetBylEditovan(true);
}

void OznacEditovanyDilec(TDilec& dilec)
{
    dilec.SetBylEditovan(true);
    for (TPorost* p : Cleny<TPorost>(dilec.GetPorostMN()))
        OznacEditovanyPorost(*p);
}

void OznacEditovaneOddeleni(TOddeleni& oddeleni)
{
    oddeleni.SetBylEditovan(true);
    for (TDilec* d : Cleny<TDilec>(oddeleni.DilecMN()))
        OznacEditovanyDilec(*d);
}

qint32 PrumernaVyskaProPlanPece(TEtaz& etaz)
{
    qint64 soucet = 0;
    for (TDrevina* dr : Cleny<TDrevina>(etaz.GetDrevinaMN()))
        soucet += qint64(dr->GetPropertyAsString(QStringLiteral("VYSKA")).toInt()) *
                  dr->GetPropertyAsString(QStringLiteral("ZAST")).toInt();
    return qint32(std::lround(double(soucet) / 100));
}

QString NalehavostProPlanPece(TEtaz& etaz)
{
    int kod = -1;
    if (etaz.VEK == 0 && Cleny<TDrevina>(etaz.GetDrevinaMN()).empty())
        kod = 1;
    if (etaz.PRO_P > 0.001 && kod != 1)
        kod = dialogs::DigitsToInt(etaz.PRO_NAL);
    if (etaz.TV_P > 0.001 && kod != 1)
        kod = dialogs::DigitsToInt(etaz.TV_NAL);
    const QString zpusob = etaz.GetPropertyAsString(QStringLiteral("TO_ZPUSOB")).trimmed();
    if (zpusob != QLatin1String("0") && !zpusob.isEmpty() && kod != 1)
        kod = dialogs::DigitsToInt(etaz.GetPropertyAsString(QStringLiteral("TO_NAL")));
    switch (kod) {
    case 0:
    case 3:
        return QStringLiteral("3");
    case 2:
    case 4:
        return QStringLiteral("2");
    case 1:
    case 5:
        return QStringLiteral("1");
    default:
        return {};
    }
}

bool VlozNovyPorostPred(TPorostMN& porosty, TPorost& pred)
{
    TPorost* novy = nullptr;
    for (TPorost* p : Cleny<TPorost>(&porosty))
        if (p->GetPropertyAsString(QStringLiteral("POR")).trimmed() == QLatin1String("-"))
            novy = p;
    const int kam = porosty.IndexOfElement(&pred);
    if (!novy || novy == &pred || kam < 0)
        return false;
    porosty.SetElementToRemove(novy);
    porosty.InsertElement(porosty.IndexOfElement(&pred), novy);
    // From the inserted stand on, each takes the letter of the one behind it.
    const std::vector<TPorost*> poradi = Cleny<TPorost>(&porosty);
    size_t od = 0;
    while (od < poradi.size() && poradi[od] != novy)
        ++od;
    QString predana;
    for (size_t i = od + 1; i < poradi.size(); ++i) {
        predana = poradi[i]->GetPropertyAsString(QStringLiteral("POR"));
        poradi[i]->SetPropertyAsString(QStringLiteral("POR"), QStringLiteral("+"));
        poradi[i - 1]->SetPropertyAsString(QStringLiteral("POR"), predana);
    }
    const QString posledni = BezMezer(predana);
    QChar dalsi = posledni.isEmpty() ? QLatin1Char('a') : QChar(posledni[0].unicode() + 1);
    if (!posledni.isEmpty() && (posledni[0] == QLatin1Char('h') || posledni[0] == QLatin1Char('k'))) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na označování porostu.");
        dotaz.Radek1 = QStringLiteral("Označení posledního porostu vychází na \"%1\".").arg(dalsi);
        dotaz.Radek2 = QStringLiteral("Mám toto písmeno přeskočit?");
        dotaz.VychoziAno = true;
        if (dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            dalsi = QChar(dalsi.unicode() + 1);
    }
    poradi.back()->SetPropertyAsString(QStringLiteral("POR"), QString(dalsi));
    porosty.SetAktualniPrvek(novy);
    for (size_t i = od; i < poradi.size(); ++i)
        poradi[i]->SetBylEditovan(true);
    return true;
}

} // namespace forest
