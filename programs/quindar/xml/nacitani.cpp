#include "programs/quindar/xml/nacitani.h"

#include "forest/model/landrows.h"
#include "forest/model/pripravaxml.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/compartment.h"
#include "unit/core/lesnicelek.h"

#include <cmath>
#include <stdexcept>

namespace quindar {

namespace {

using framework::TElement;

QString Oznaceni(TElement& prvek)
{
    const QString cele = prvek.HasProperty(QStringLiteral("CeleOznaceni"))
                             ? prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                             : QString();
    return cele;
}

// The list an element of that name goes into, the attribute that names its
// entity and the message of a failure.
struct TClen {
    const char* Jmeno;
    const char* Oznaceni;
    const char* Chyba;
};
constexpr TClen kClenove[] = {
    {"DIL", "DIL", "chyba při načítání dilce: "},
    {"POR", "POR", "chyba při načítání porostu: "},
    {"KAT", "KATEGORIE", "chyba při načítání kategorie: "},
    {"PSK", "PSK", "chyba při načítání  por.skupiny: "},
    {"ETZ", "ETAZ", "chyba při načítání Etaze: "},
    {"DRV", "DR_ZKR", "chyba při načítání dreviny: "},
    {"POS", "DR_ZKR", "chyba při načítání poškození: "},
    {"ZAL", "DR_ZAL", "chyba při načítání zalesnení: "},
    {"BZL", "BZL", "chyba při načítání bezlesí: "},
    {"JP", "JP", "chyba při načítání jiného pozemku: "},
    {"OP", "OST", "chyba při načítání ostatního pozemku: "},
};

forest::TLesniMnozina* SeznamClena(forest::TLHC& lhc, const QString& jmeno)
{
    if (jmeno == QLatin1String("DIL"))
        return lhc.AktualniOddeleniVzdy()->DilecMN();
    if (jmeno == QLatin1String("POR"))
        return lhc.AktualniDilecVzdy()->GetPorostMN();
    if (jmeno == QLatin1String("KAT"))
        return lhc.AktualniPorostVzdy()->GetKategorie1MN();
    if (jmeno == QLatin1String("PSK"))
        return lhc.AktualniPorostVzdy()->GetPorostniSkupinaMN();
    if (jmeno == QLatin1String("ETZ"))
        return lhc.AktualniPorostniSkupinaVzdy()->GetEtazMN();
    if (jmeno == QLatin1String("DRV"))
        return lhc.AktualniEtazVzdy()->GetDrevinaMN();
    if (jmeno == QLatin1String("POS"))
        return lhc.AktualniDrevinaVzdy()->PoskozeniMN();
    if (jmeno == QLatin1String("ZAL"))
        return lhc.AktualniEtazVzdy()->GetZalesneniMN();
    if (jmeno == QLatin1String("BZL"))
        return lhc.AktualniPorostVzdy()->GetBezlesiMN();
    if (jmeno == QLatin1String("JP"))
        return lhc.AktualniPorostVzdy()->GetJinyPozemekMN();
    return lhc.AktualniPorostVzdy()->GetOstatniMN();
}

} // namespace

void NactiAtributy(TElement& prvek, framework::TStringListElement& atributy)
{
    const framework::TClassInfo& trida = prvek.ClassInfo();
    for (int i = 0; i < atributy.GetCount(); ++i) {
        const QString jmeno = atributy.GetItemName(i);
        const framework::TPropInfo* vlastnost = trida.FindPropInfo(jmeno + QStringLiteral("_XML"));
        if (!vlastnost)
            vlastnost = trida.FindPropInfo(jmeno);
        if (!vlastnost)
            continue;
        const QString hodnota = atributy.GetValue(i);
        try {
            framework::WritePropInfoText(prvek, *vlastnost, hodnota);
        } catch (...) {
            const QString oznaceni = Oznaceni(prvek);
            platform::Ui().Warn(QStringLiteral("Do vlastnosti \"%1\" prvku %2 nejde načíst hodnota \"%3\".")
                                    .arg(vlastnost->Name,
                                         oznaceni.isEmpty() ? QStringLiteral("jménem \"%1\"").arg(prvek.Name())
                                                            : QStringLiteral("označení \"%1\"").arg(oznaceni),
                                         hodnota));
        }
    }
}

TNacitaniXML::TNacitaniXML(forest::TLesniCelek& celek, QSet<qint32> ulozena, std::function<void(const QString&)> hlaseni)
    : celek_(celek), ulozena_(std::move(ulozena)), hlaseni_(std::move(hlaseni))
{
}

void TNacitaniXML::Hlas(const QString& text)
{
    if (hlaseni_)
        hlaseni_(text);
    else
        platform::Ui().Warn(text);
}

void TNacitaniXML::Prvek(const QString& jmeno, framework::TStringListElement& atributy, int hloubka)
{
    if (preskakovana_ >= 0) {
        if (hloubka > preskakovana_)
            return;
        preskakovana_ = -1;
    }
    if (jmeno == QLatin1String("LHC"))
        NactiLHC(atributy);
    else if (jmeno == QLatin1String("ODD"))
        NactiOddeleni(atributy, hloubka);
    else
        for (const TClen& c : kClenove)
            if (jmeno == QLatin1String(c.Jmeno))
                NactiClen(jmeno, atributy);
}

void TNacitaniXML::NactiLHC(framework::TStringListElement& atributy)
{
    forest::TLHC& lhc = *celek_.LHC();
    NactiAtributy(lhc, atributy);
    lhc.SetRId(1);
    if (storage::TOvr98* ovr = celek_.GetOvr98())
        storage::UlozLHC_DB98(lhc, *ovr);
}

bool TNacitaniXML::UlozDrzene(QString& chyba)
{
    forest::TOddeleni* oddeleni = drzene_;
    drzene_ = nullptr;
    if (!oddeleni)
        return true;
    storage::TOvr98* ovr = celek_.GetOvr98();
    if (!ovr || !storage::UlozOddeleni_DB98(*oddeleni, *ovr, true, chyba))
        return false;
    ulozena_.insert(oddeleni->ODD);
    ulozenaPoradi_ << QString::number(oddeleni->ODD);
    return true;
}

void TNacitaniXML::NactiOddeleni(framework::TStringListElement& atributy, int hloubka)
{
    QString chyba;
    if (!UlozDrzene(chyba))
        throw std::runtime_error(chyba.toStdString());
    const QString text = atributy.GetValueByName(QStringLiteral("ODD")).trimmed();
    const qint32 cislo = text.toInt();
    if (ulozena_.contains(cislo)) {
        // A compartment the set holds is not appended a second time.
        Hlas(QStringLiteral("Oddělení %1 ve zdroji již je, nebylo načteno.").arg(cislo));
        preskakovana_ = hloubka;
        return;
    }
    forest::TOddeleniMN* seznam = celek_.LHC()->GetOddeleniMN();
    seznam->SetNovyPrvekVzdy(text);
    auto* oddeleni = seznam->Aktualni<forest::TOddeleni>();
    if (!oddeleni)
        return;
    NactiAtributy(*oddeleni, atributy);
    drzene_ = oddeleni;
}

void TNacitaniXML::NactiClen(const QString& jmeno, framework::TStringListElement& atributy)
{
    const TClen* clen = nullptr;
    for (const TClen& c : kClenove)
        if (jmeno == QLatin1String(c.Jmeno))
            clen = &c;
    forest::TLHC& lhc = *celek_.LHC();
    if (!drzene_ && jmeno != QLatin1String("DIL"))
        lhc.AktualniOddeleniVzdy();
    forest::TLesniMnozina* seznam = SeznamClena(lhc, jmeno);
    QString oznaceni = atributy.GetValueByName(QLatin1String(clen->Oznaceni));
    if (jmeno == QLatin1String("OP") && atributy.FindItem(QStringLiteral("OST")) == nullptr)
        oznaceni = atributy.GetValueByName(QStringLiteral("OP"));
    seznam->SetNovyPrvekVzdy(oznaceni.trimmed());
    TElement* prvek = seznam->AktualniPrvek();
    if (!prvek)
        return;
    if (!drzene_)
        drzene_ = lhc.GetOddeleni();
    try {
        NactiAtributy(*prvek, atributy);
    } catch (const std::exception&) {
        Hlas(QLatin1String(clen->Chyba) + Oznaceni(*prvek));
        return;
    }
    if (auto* drevina = dynamic_cast<forest::TDrevina*>(prvek)) {
        try {
            forest::DopocitejUdaje(*drevina);
        } catch (const std::exception&) {
            Hlas(QStringLiteral("chyba při dopořítávání údajů dreviny: ") + Oznaceni(*prvek));
        }
    } else if (jmeno == QLatin1String("ZAL")) {
        DopocitejZalesneni(*prvek);
    }
}

void TNacitaniXML::DopocitejZalesneni(TElement& radek)
{
    auto* zalesneni = dynamic_cast<forest::TZalesneni*>(&radek);
    forest::TEtaz* etaz = zalesneni ? zalesneni->OwnerEtaz() : nullptr;
    if (!etaz)
        return;
    const auto kroky = [&] {
        if (zalesneni->ZAL_P < 0.0001) {
            const double plocha = platform::ParseNumber(etaz->GetPropertyAsString(QStringLiteral("ZAL_P_Zevlo")));
            zalesneni->SetPropertyAsString(
                QStringLiteral("ZAL_P"),
                platform::FormatGeneral(std::round(plocha * zalesneni->ZAL_DR_P - 0.00001) / 100));
        }
        zalesneni->ZAL_DRUH = etaz->GetPropertyAsString(QStringLiteral("ZAL_DRUH"));
        forest::DorovnejPlochyZalesneni(*etaz);
    };
    try {
        kroky();
    } catch (const std::exception&) {
        Hlas(QStringLiteral("chyba při dopočítávání zalesnění: ") + Oznaceni(radek));
        kroky();
    }
}

bool TNacitaniXML::UlozPosledni(QString& chyba) { return UlozDrzene(chyba); }

} // namespace quindar
