// The organisational levels of a stand, its forest manager and its owner
// seen from a stand group, and the organisational unit of a compartment.
#include "forest/model/owners.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/lookups.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

namespace forest {

namespace {

TOrg_Uroven* Uroven(TPorost& e, int i)
{
    TOrg_UrovenMN* urovne = e.GetOrg_UrovenMN();
    return i < urovne->Count() ? dynamic_cast<TOrg_Uroven*>(urovne->Element(i)) : nullptr;
}

QString CtiUroven(TPorost& e, int i)
{
    TOrg_Uroven* u = Uroven(e, i);
    return u ? QString::number(u->ORG_UROVEN) : QString();
}

// A new row named by the text (always a new one), its number the digits of the text.
void PridejUroven(TOrg_UrovenMN* urovne, const QString& text)
{
    urovne->SetNovyPrvekVzdy(text);
    if (auto* u = dynamic_cast<TOrg_Uroven*>(urovne->AktualniPrvek()))
        u->ORG_UROVEN = dialogs::DigitsToInt(text);
}

// Level i (from 0): the missing rows before it are made with the name "0".
void ZapisUroven(TPorost& e, int i, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    TOrg_UrovenMN* urovne = e.GetOrg_UrovenMN();
    while (urovne->Count() < i)
        PridejUroven(urovne, QStringLiteral("0"));
    if (TOrg_Uroven* u = Uroven(e, i))
        u->ORG_UROVEN = dialogs::DigitsToInt(text);
    else
        PridejUroven(urovne, text);
}

QString NazevUrovne(TPorost& e, int i)
{
    const QString cislo = CtiUroven(e, i);
    if (TCiselVardo* kontejner = CiselVardoPrvku(&e)) {
        if (TOracleCiselniky* ora = kontejner->OraGMB())
            return i == 2 ? QStringLiteral("ORG_UROVEN3 neumím") : ora->NazevOrgUrovne(cislo, QString::number(i + 1));
        if (NeprazdnaSada(kontejner->OrgUr1MN())) {
            TOrgUrMN* sady[] = {kontejner->OrgUr1MN(), kontejner->OrgUr2MN(), kontejner->OrgUr3MN()};
            if (i < 2 || NeprazdnaSada(kontejner->OrgUr2MN()))
                return sady[i] ? sady[i]->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("KOD"), cislo,
                                                                          QStringLiteral("POPIS"))
                               : QString();
        }
    }
    const TCis tabulky[] = {TCis::Tb_OrgUr1, TCis::Tb_OrgUr2, TCis::Tb_OrgUr3};
    return ZCiselnikuNeboPrazdne(e, tabulky[i], "Kod", cislo, "POPIS");
}

// The manager's name in the container's set of managers; std::nullopt when
// the set has no member.
std::optional<QString> OlhZKontejneru(TPorost& e, const QString& olh)
{
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    TOLHMN* olhMn = kontejner ? NeprazdnaSada(kontejner->GetOLHMN()) : nullptr;
    if (!olhMn)
        return std::nullopt;
    return olhMn->PropertaPrvkuPodleHodnotyProperty(QStringLiteral("KOD"), olh, QStringLiteral("JMENO"));
}

QString OlhNazev(TPorost& e)
{
    const QString olh = Text(e, "OLH_98");
    TCiselVardo* kontejner = CiselVardoPrvku(&e);
    if (TOracleCiselniky* ora = kontejner ? kontejner->OraGMB() : nullptr)
        return ora->JmenoOLH(olh);
    if (std::optional<QString> jmeno = OlhZKontejneru(e, olh))
        return *jmeno;
    // A container without managers leaves the name to the unit's manager table.
    return ZCiselnikuNeboPrazdne(e, TCis::tb_OLH, "Kod", olh, "POPIS");
}

// The manager's name by the rule of the old data sets; with no managers in
// the container the unit's manager table names every code.
QString Olh99(TPorost& e)
{
    const QString olh = Text(e, "OLH_98");
    if (e.DruhZdrojeDat() != 6)
        if (std::optional<QString> jmeno = OlhZKontejneru(e, olh))
            return *jmeno;
    return ZCiselnikuNeboPrazdne(e, TCis::tb_OLH, "Kod", olh, "POPIS");
}

qint32 IdZOrgur(TOddeleni& odd)
{
    TDilecMN* dilce = odd.DilecMN();
    auto* dilec = dilce->Count() > 0 ? dynamic_cast<TDilec*>(dilce->Element(0)) : nullptr;
    TPorostMN* porosty = dilec ? dilec->GetPorostMN() : nullptr;
    auto* porost = porosty && porosty->Count() > 0 ? dynamic_cast<TPorost*>(porosty->Element(0)) : nullptr;
    if (!porost)
        return 0;
    TLHC* lhc = odd.OwnerLHC();
    if (lhc && lhc->PUVOD_DAT == QLatin1String("LHP 160")) {
        TOrg_Uroven* prvni = Uroven(*porost, 0);
        return prvni ? prvni->ORG_UROVEN : 0;
    }
    qint32 id = 0;
    const qint32 rady[] = {1000000, 1000, 1};
    for (int i = 0; i < 3; ++i)
        if (TOrg_Uroven* u = Uroven(*porost, i))
            id += u->ORG_UROVEN * rady[i];
    return id;
}

} // namespace

void InstallOwners()
{
    const char* urovne[] = {"ORG_UROVEN1", "ORG_UROVEN2", "ORG_UROVEN3"};
    const char* nazvy[] = {"ORG_UROVEN1_nazev", "ORG_UROVEN2_nazev", "ORG_UROVEN3_nazev"};
    for (int i = 0; i < 3; ++i) {
        InstallReader<TPorost>(urovne[i], [i](TPorost& e) { return CtiUroven(e, i); });
        InstallWriter<TPorost, QString>(urovne[i], [i](TPorost& e, const QString& text) { ZapisUroven(e, i, text); });
        InstallReader<TPorost>(nazvy[i], [i](TPorost& e) { return NazevUrovne(e, i); });
    }
    InstallReader<TPorost>("ORG_UROVEN", [](TPorost& e) {
        return e.GetOrg_UrovenMN()->SpojHodnotyProperty(QStringLiteral("ORG_UROVEN"), QStringLiteral("$"));
    });
    InstallWriter<TPorost, QString>("ORG_UROVEN", [](TPorost& e, const QString& text) {
        TOrg_UrovenMN* urovne = e.GetOrg_UrovenMN();
        urovne->Vyprazdni();
        if (text.trimmed().isEmpty())
            return;
        for (const QString& cast : text.split(QLatin1Char('$')))
            PridejUroven(urovne, cast);
    });
    InstallReader<TPorost>("OLH_nazev", OlhNazev);
    InstallReader<TPorost>("OLH_99", Olh99);
    // Without code lists the licence written last, so that it survives a model file.
    InstallReader<TPorost>("OLH_LIC", [](TPorost& e) {
        return ZCiselniku(e, TCis::tb_OLH, "Kod", Text(e, "OLH_98"), "OLH_LIC").value_or(e.StoredOLH_LIC);
    });
    InstallWriter<TPorost, QString>("OLH_LIC", [](TPorost& e, const QString& lic) { e.StoredOLH_LIC = lic; });
    InstallReader<TPorostniSkupina>("MAJ_KOD", [](TPorostniSkupina& e) {
        TPorost* porost = e.OwnerPorost();
        return porost ? porost->MAJ_KOD : 0;
    });
    InstallReader<TPorostniSkupina>("MAJ_DRUH", [](TPorostniSkupina& e) {
        TPorost* porost = e.OwnerPorost();
        return porost ? porost->MAJ_DRUH : 0;
    });
    RegistrujOperaci<TOddeleni>("Id_z_Orgur",
                                [](TOddeleni& e, const QStringList&) { return QString::number(IdZOrgur(e)); });
}

} // namespace forest
