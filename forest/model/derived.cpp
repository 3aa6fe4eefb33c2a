// Derived values of storeys, species, damage rows and stands for the
// management book, the checks and the exchange formats, and the operations
// that tidy a storey's row lists.
#include "forest/model/derived.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/model/lookups.h"
#include "forest/model/names.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/settings.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "platform/text/rounding.h"

#include <algorithm>
#include <vector>

namespace forest {

namespace {

template <class T>
std::vector<T*> Radky(TLesniMnozina* mnozina)
{
    std::vector<T*> radky;
    for (int i = 0; mnozina && i < mnozina->Count(); ++i)
        if (auto* r = dynamic_cast<T*>(mnozina->Element(i)))
            radky.push_back(r);
    return radky;
}

// The data editor's form also names the thinning and felling volumes.
QString PlanovanyZasah(TEtaz& e)
{
    const bool editor = NastaveniModelu().VDatovemEditoru;
    QString text;
    if (e.PRO_P > 0.001)
        text += QStringLiteral("prořezávka,");
    if (e.TV_P > 0.001)
        text += editor ? QStringLiteral("probírka ") + Text(e, "Etaz_TV") + QStringLiteral(" m3,")
                       : QStringLiteral("probírka,");
    const QString zpusob = Text(e, "TO_ZPUSOB");
    if (zpusob != QLatin1String("0") && !zpusob.isEmpty())
        text += Text(e, "TO_ZPUSOB_JenomNazev") + (editor ? QLatin1Char(' ') + Text(e, "Etaz_TO") + QStringLiteral(" m3,")
                                                          : QStringLiteral(","));
    const QString druh = Text(e, "ZAL_DRUH");
    if (druh != QLatin1String("0") && !druh.isEmpty() && druh != QLatin1String("-"))
        text += QStringLiteral("zalesnění ") + Text(e, "ZAL_DRUH_JenomNazev") + QLatin1Char(',');
    text.chop(text.isEmpty() ? 0 : 1);
    return text;
}

QString ZalesneniDoPece(TEtaz& e)
{
    QString text;
    for (TZalesneni* z : Radky<TZalesneni>(e.GetZalesneniMN()))
        text += z->GetZAL_DR() + QLatin1Char(' ') + QString::number(z->ZAL_DR_P) + QStringLiteral("%, ");
    text.chop(text.isEmpty() ? 0 : 2);
    return text;
}

bool MusiBytMZD(TEtaz& e)
{
    if (e.VEK >= 81 || e.TO_P > 0.004)
        return true;
    if (e.POC_OBNOVY >= 1 && e.VEK >= e.POC_OBNOVY)
        return true;
    TLHC* lhc = e.OwnerLHC();
    if (Cislo(e, "PROC_HS") > 0 && lhc && lhc->VypMzdDleKestriny1)
        return true;
    const QString druh = Text(e, "ZAL_DRUH");
    return e.VEK == 0 && e.GetDrevinaMN()->PocetPrvku() == 0
           && (druh == QLatin1String("1") || druh == QLatin1String("4"));
}

bool MusiBytDTO(TEtaz& e)
{
    if (e.TO_P > 1.001)
        return true;
    if (e.VEK <= 79 && (Cislo(e, "Etaz_TO") >= 1 || e.TO_P > 0.001))
        return true;
    const int duvod = dialogs::DigitsToInt(Text(e, "TO_DUVOD"));
    return duvod >= 1 && duvod <= 6;
}

QString GenetickaKlasifikace(TDrevina& e)
{
    const QString ulozena = e.StoredGEN_KLAS;
    const QString velka = ulozena.toUpper();
    if (velka == QLatin1String("A") || velka == QLatin1String("B") || velka == QLatin1String("D"))
        return velka;
    if (ulozena == QLatin1String("S"))
        return ulozena;
    static const QStringList k30 = {"OL", "OLZ", "OLS", "BR", "BRX", "BRP", "TP", "TPC", "TPS", "TPX", "OS"};
    static const QStringList k40 = {"DG", "JDO", "VJ"};
    const QString zkratka = dialogs::DeleteSpaces(e.GetDR_ZKR());
    const qint32 mez = k30.contains(zkratka) ? 30 : k40.contains(zkratka) ? 40 : 60;
    TEtaz* etaz = e.OwnerEtaz();
    return etaz && etaz->VEK > mez ? QStringLiteral("C") : QString();
}

QString HlavniKategorie(TPorost& e)
{
    const std::vector<TKategorie1*> radky = Radky<TKategorie1>(e.GetKategorie1MN());
    if (radky.empty())
        return {};
    const QString prvni = radky.front()->KATEGORIE;
    TLHC* lhc = e.OwnerLHC();
    const bool jde = prvni.compare(QLatin1String("31a"), Qt::CaseInsensitive) == 0
                     || prvni.compare(QLatin1String("31b"), Qt::CaseInsensitive) == 0;
    if (lhc && lhc->VerzeProKravnik1 && jde)
        for (TKategorie1* k : radky)
            if (k->KATEGORIE.compare(QLatin1String("31c"), Qt::CaseInsensitive) == 0)
                return QStringLiteral("31c");
    return prvni;
}

QString CisloHlavniKategorie(TPorost& e)
{
    const QString kategorie = HlavniKategorie(e).trimmed().toUpper();
    if (kategorie.size() != 2 && kategorie.size() != 3)
        return {};
    return QString::number(tciselnik::KategorieNaCislo(kategorie));
}

template <class T>
void Dopln(TLesniMnozina& mnozina, qint32 T::*podil)
{
    const std::vector<T*> radky = Radky<T>(&mnozina);
    if (radky.empty())
        return;
    T* darce = radky.front();
    for (T* r : radky)
        if (r->*podil >= darce->*podil)
            darce = r;
    for (T* r : radky)
        if (r->*podil == 0 && darce->*podil > 1) {
            --(darce->*podil);
            ++(r->*podil);
        }
}

} // namespace

void SetridZalesneni(TEtaz& etaz) { etaz.GetZalesneniMN()->SetridPodleCiselneProperty(QStringLiteral("ZAL_DR_P"), false); }

void SetridDreviny(TEtaz& etaz)
{
    TDrevinaMN* dreviny = etaz.GetDrevinaMN();
    dreviny->SetridPodleCiselneProperty(QStringLiteral("ZAST"), false);
    const std::vector<TDrevina*> radky = Radky<TDrevina>(dreviny);
    for (bool TDrevina::*priznak : {&TDrevina::JedinaProTO_P, &TDrevina::JedinaProTV_P}) {
        bool nekde = false;
        for (TDrevina* d : radky)
            nekde = nekde || d->*priznak;
        if (!nekde)
            continue;
        for (TDrevina* d : radky)
            d->*priznak = false;
        radky.front()->*priznak = true;
    }
}

void DoplnNuloveZastoupeni(TDrevinaMN& dreviny) { Dopln<TDrevina>(dreviny, &TDrevina::ZAST); }
void DoplnNuloveZastoupeni(TZalesneniMN& zalesneni) { Dopln<TZalesneni>(zalesneni, &TZalesneni::ZAL_DR_P); }

void SmazDuplicity(TPoskozeniMN& poskozeni)
{
    QList<qint32> videne;
    for (TPoskozeni* p : Radky<TPoskozeni>(&poskozeni)) {
        if (videne.contains(p->POSKOZ_D))
            poskozeni.FreeElement(p);
        else
            videne << p->POSKOZ_D;
    }
}

void InstallDerived()
{
    InstallReader<TEtaz>("PlanovanyZasah", PlanovanyZasah);
    InstallReader<TEtaz>("ZalesneniDoPece", ZalesneniDoPece);
    InstallReader<TEtaz>("MusiBytMZD", MusiBytMZD);
    InstallReader<TEtaz>("MusiBytDTO", MusiBytDTO);
    InstallReader<TEtaz>("JeIndex_vxyz", [](TEtaz& e) {
        return std::any_of(e.ETAZ.cbegin(), e.ETAZ.cend(), [](QChar c) {
            return c == QLatin1Char('v') || c == QLatin1Char('x') || c == QLatin1Char('y') || c == QLatin1Char('z');
        });
    });
    InstallReader<TPoskozeni>("POSKOZ_Slovne", [](TPoskozeni& e) {
        return NazevZCiselniku(e, QStringLiteral("POSKOZ_D_nazev")) + QStringLiteral(" -") +
               QString::number(e.POSKOZ_R) + QLatin1Char('%');
    });
    InstallReader<TPoskozeni>("POSKOZ_ciselne", [](TPoskozeni& e) {
        return QString::number(e.POSKOZ_D) + QLatin1Char('-') + QString::number(e.POSKOZ_R) + QLatin1Char('%');
    });
    InstallReader<TDrevina>("GEN_KLAS", GenetickaKlasifikace);
    InstallWriter<TDrevina, QString>("GEN_KLAS", [](TDrevina& e, const QString& klas) { e.StoredGEN_KLAS = klas; });
    InstallReader<TDrevina>("OBJ_SOUS", [](TDrevina& e) {
        return qint32(platform::RoundHalfEven(Cislo(e, "DR_ZAS_CEL") * e.PROC_SOUS / 100.0));
    });
    InstallWriter<TDrevina, qint32>("OBJ_SOUS", [](TDrevina& e, qint32 objem) {
        const qint32 zasoba = Cislo(e, "DR_ZAS_CEL");
        e.PROC_SOUS = zasoba == 0 ? 0 : qint32(platform::RoundHalfEven(double(objem) / zasoba * 100.0));
    });
    InstallReader<TPorost>("HlavniKATEGORIE", HlavniKategorie);
    InstallReader<TPorost>("HlavniZVL_STATUT", [](TPorost& e) {
        const std::vector<TZvlSt*> radky = Radky<TZvlSt>(e.GetZvlStMN());
        return radky.empty() ? QString() : radky.front()->ZVL_STATUT;
    });
    InstallReader<TPorost>("CisHlKATEG", CisloHlavniKategorie);

    RegistrujOperaci<TEtaz>("SetridZalesneni", [](TEtaz& e) { SetridZalesneni(e); });
    RegistrujOperaci<TEtaz>("SetridDreviny", [](TEtaz& e) { SetridDreviny(e); });
    RegistrujOperaci<TDrevinaMN>("DoplnNuloveZastoupeni",
                                 [](TDrevinaMN& e) { DoplnNuloveZastoupeni(e); });
    RegistrujOperaci<TZalesneniMN>("DoplnNuloveZastoupeni",
                                   [](TZalesneniMN& e) { DoplnNuloveZastoupeni(e); });
    RegistrujOperaci<TPoskozeniMN>("SmazDuplicity", [](TPoskozeniMN& e) { SmazDuplicity(e); });
}

} // namespace forest
