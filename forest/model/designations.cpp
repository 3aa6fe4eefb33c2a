#include "forest/model/designations.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/propertytable.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

namespace forest {
namespace {

template <class V>
V* Vlastnik(TLesniPrvek& prvek)
{
    return static_cast<V*>(prvek.NajdiVlastnikaTridy(&V::StaticClass()));
}

QString CeleOznaceniDilce(TDilec& d)
{
    TOddeleni* odd = Vlastnik<TOddeleni>(d);
    return odd ? odd->Name() + d.DIL : d.DIL;
}
QString KratkeOznaceniDilce(TDilec& d)
{
    TOddeleni* odd = Vlastnik<TOddeleni>(d);
    return odd ? QString::number(odd->ODD) + d.DIL : d.DIL;
}
QString CeleOznaceniPorostu(TPorost& p)
{
    TDilec* dil = Vlastnik<TDilec>(p);
    return QStringLiteral("Porost: ") + (dil ? CeleOznaceniDilce(*dil) : QString()) + p.POR;
}
QString KratkeOznaceniPorostu(TPorost& p)
{
    TDilec* dil = Vlastnik<TDilec>(p);
    return (dil ? KratkeOznaceniDilce(*dil) : QString()) + p.POR;
}
QString CeleOznaceniSkupiny(TPorostniSkupina& s)
{
    TPorost* p = Vlastnik<TPorost>(s);
    return (p ? CeleOznaceniPorostu(*p) : QString()) + QStringLiteral(" Skup: ") + s.PSK;
}
QString KratkeOznaceniSkupiny(TPorostniSkupina& s)
{
    TPorost* p = Vlastnik<TPorost>(s);
    return (p ? KratkeOznaceniPorostu(*p) : QString()) + dialogs::DeleteSpaces(s.PSK);
}
QString CeleOznaceniEtaze(TEtaz& e)
{
    TPorostniSkupina* s = Vlastnik<TPorostniSkupina>(e);
    return (s ? CeleOznaceniSkupiny(*s) : QString()) + QStringLiteral(" Etáž: ") + e.ETAZ;
}
QString CeleOznaceniDreviny(TDrevina& d)
{
    TEtaz* e = Vlastnik<TEtaz>(d);
    return (e ? CeleOznaceniEtaze(*e) : QString()) + QStringLiteral(" Drev: ") + d.GetDR_ZKR();
}

// A row of a stand: the stand's short designation, the label and the key.
template <class T, class K>
void RadekPorostu(const char* stitek, K klic)
{
    InstallReader<T>("CeleOznaceni", [stitek, klic](T& r) {
        TPorost* p = Vlastnik<TPorost>(r);
        return (p ? KratkeOznaceniPorostu(*p) : QString()) + QString::fromUtf8(stitek) + klic(r);
    });
}

QString Cislo(qint32 n) { return QString::number(n); }

} // namespace

QString PSKzEtazi3(TPorostniSkupina& skupina)
{
    const auto etaze = Cleny<TEtaz>(skupina.GetEtazMN());
    const QString triMezery = QStringLiteral("   ");
    QString vysledek;
    QString mez = QStringLiteral("ZZZ");
    for (;;) {
        QString kandidat = triMezery;
        for (TEtaz* e : etaze)
            if (e->ETAZ < mez && e->ETAZ > kandidat)
                kandidat = e->ETAZ;
        if (kandidat == triMezery)
            return vysledek;
        if (!vysledek.isEmpty())
            vysledek += QLatin1Char('/');
        vysledek += kandidat;
        mez = kandidat;
    }
}

QString PSKzEtaziProKont1(TPorostniSkupina& skupina)
{
    QString vysledek;
    bool prvni = true;
    for (TEtaz* e : Cleny<TEtaz>(skupina.GetEtazMN())) {
        QString klic = e->ETAZ;
        if (klic.endsWith(QLatin1Char(' ')))
            klic.chop(1);
        vysledek = prvni ? klic : klic + QLatin1Char('/') + vysledek;
        prvni = false;
    }
    return vysledek;
}

void InstallDesignations()
{
    InstallReader<TDilec>("CeleOznaceni", CeleOznaceniDilce);
    InstallReader<TDilec>("CeleOznaceniKratce", KratkeOznaceniDilce);
    InstallReader<TPorost>("CeleOznaceni", CeleOznaceniPorostu);
    InstallReader<TPorost>("CeleOznaceniKratce", KratkeOznaceniPorostu);
    InstallReader<TPorostniSkupina>("CeleOznaceni", CeleOznaceniSkupiny);
    InstallReader<TPorostniSkupina>("CeleOznaceniKratce", KratkeOznaceniSkupiny);
    InstallReader<TPorostniSkupina>("PSKzEtazi3", PSKzEtazi3);
    InstallReader<TPorostniSkupina>("PSKzEtaziProKont1", PSKzEtaziProKont1);
    InstallReader<TEtaz>("CeleOznaceni", CeleOznaceniEtaze);
    InstallReader<TDrevina>("CeleOznaceni", CeleOznaceniDreviny);
    InstallReader<TZalesneni>("CeleOznaceni", [](TZalesneni& z) {
        TEtaz* e = Vlastnik<TEtaz>(z);
        return (e ? CeleOznaceniEtaze(*e) : QString()) + QStringLiteral(" Zales: ") + z.GetZAL_DR();
    });
    InstallReader<TPoskozeni>("CeleOznaceni", [](TPoskozeni& p) {
        TDrevina* d = Vlastnik<TDrevina>(p);
        return (d ? CeleOznaceniDreviny(*d) : QString()) + QStringLiteral(" Posk: ") + Cislo(p.POSKOZ_D);
    });
    RadekPorostu<TKategorie1>(" Ktg: ", [](TKategorie1& r) { return r.KATEGORIE; });
    RadekPorostu<TZvlSt>(" zvl.st.: ", [](TZvlSt& r) { return r.ZVL_STATUT; });
    RadekPorostu<TOrg_Uroven>(" Org_U: ", [](TOrg_Uroven& r) { return Cislo(r.ORG_UROVEN); });
    RadekPorostu<TBezlesi>(" Bezlesí: ", [](TBezlesi& r) { return Cislo(r.BZL); });
    RadekPorostu<TJinyPozemek>(" JinPoz: ", [](TJinyPozemek& r) { return Cislo(r.JP); });
    RadekPorostu<TOstatni>(" Ostatni: ", [](TOstatni& r) { return Cislo(r.OST); });
}

} // namespace forest
