// The special statuses and categories of a stand as flat properties, their
// export form and their order.
#include "forest/model/statuses.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

namespace forest {
namespace {

std::vector<TZvlSt*> Statusy(TPorost& p) { return Cleny<TZvlSt>(p.GetZvlStMN()); }

QString Statut(TPorost& p, size_t i)
{
    const std::vector<TZvlSt*> radky = Statusy(p);
    return i < radky.size() ? radky[i]->ZVL_STATUT : QString();
}

void NastavStatut(TZvlSt* radek, const QString& statut)
{
    radek->SetPropertyAsString(QStringLiteral("ZVL_STATUT"), statut);
}

TZvlSt* NovyRadek(TPorost& p, const QString& statut)
{
    TZvlStMN* mnozina = p.GetZvlStMN();
    mnozina->SetNovyPrvekVzdy(statut);
    auto* radek = dynamic_cast<TZvlSt*>(mnozina->AktualniPrvek());
    if (radek)
        NastavStatut(radek, statut);
    return radek;
}

// Row i (from 0) := value. The rows before it are made with "0"; a blank
// value adds no new row.
void ZapisStatut(TPorost& p, size_t i, const QString& statut)
{
    if (i > 0 && Statusy(p).size() < i)
        ZapisStatut(p, i - 1, QStringLiteral("0"));
    std::vector<TZvlSt*> radky = Statusy(p);
    if (radky.size() == i) {
        if (statut.trimmed().isEmpty())
            return;
        NovyRadek(p, statut);
        return;
    }
    NastavStatut(radky[i], statut);
}

TLHC* JednotkaRadku(TZvlSt& z)
{
    TPorost* porost = z.OwnerPorost();
    return porost ? porost->OwnerLHC() : nullptr;
}

QString StatutP(TZvlSt& z)
{
    TLHC* lhc = JednotkaRadku(z);
    if (z.ZVL_STATUT == QLatin1String("29") && !(lhc && lhc->ExportProGMB))
        return QStringLiteral("53");
    return z.ZVL_STATUT;
}

// Empty when an earlier row of the stand gives the same export code.
QString StatutXml(TZvlSt& z)
{
    const QString kod = StatutP(z);
    if (TPorost* porost = z.OwnerPorost())
        for (TZvlSt* radek : Statusy(*porost)) {
            if (radek == &z)
                break;
            if (StatutP(*radek) == kod)
                return {};
        }
    return kod;
}

void ZapisStatutyXml(TPorost& p, const QString& text)
{
    p.GetZvlStMN()->Vyprazdni();
    if (text.trimmed().isEmpty())
        return;
    for (const QString& cast : text.split(QLatin1Char('$')))
        NovyRadek(p, cast);
}

// Codes 2, 6, 10 and 11 sort before all others.
qint32 PoradiStatutu(TZvlSt& z)
{
    const qint32 cislo = dialogs::DigitsToInt(z.ZVL_STATUT);
    return cislo == 2 || cislo == 6 || cislo == 10 || cislo == 11 ? cislo - 50 : cislo;
}

void SetridDleCislaZvlSt(TZvlStMN& mnozina)
{
    const std::vector<TZvlSt*> radky = Cleny<TZvlSt>(&mnozina);
    if (radky.size() < 2)
        return;
    for (size_t i = 0; i + 1 < radky.size(); ++i)
        if (PoradiStatutu(*radky[i]) > PoradiStatutu(*radky[i + 1])) {
            mnozina.SetridPodleCiselneProperty(QStringLiteral("CisloZvlStInduktDopredu"), true);
            break;
        }
    if (mnozina.GetCount() > 0)
        mnozina.SetAktualniPrvek(mnozina.GetElement(0));
}

bool ObsahujeHodnotu(TLesniMnozina* mnozina, const char* vlastnost, const QString& kod)
{
    const QString hledany = kod.trimmed();
    for (int i = 0; mnozina && i < mnozina->GetCount(); ++i)
        if (framework::TElement* e = mnozina->GetElement(i))
            if (e->GetPropertyAsString(QString::fromLatin1(vlastnost)).trimmed().compare(hledany, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString Ano(bool ano) { return ano ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

void InstallStatuses()
{
    InstallWriter<TZvlSt, QString>("ZVL_STATUT", [](TZvlSt& e, const QString& statut) {
        e.ZVL_STATUT = statut;
        PrejmenujDleOznaceni(&e, statut);
    });
    InstallReader<TZvlSt>("ZVL_STATUT_P", StatutP);
    InstallReader<TZvlSt>("ZVL_STATUT_XML", StatutXml);
    InstallReader<TZvlSt>("CisloZvlStInduktDopredu", PoradiStatutu);
    InstallReader<TKategorie1>("KAT_SPEC", [](TKategorie1& k) {
        TPorost* porost = k.OwnerPorost();
        return porost ? porost->KAT_SPEC : 0;
    });

    const char* jmena[] = {"ZVL_STATUT", "ZVL_STATUT2", "ZVL_STATUT3"};
    for (size_t i = 0; i < 3; ++i) {
        InstallReader<TPorost>(jmena[i], [i](TPorost& p) { return Statut(p, i); });
        InstallWriter<TPorost, QString>(jmena[i], [i](TPorost& p, const QString& t) { ZapisStatut(p, i, t); });
    }
    InstallReader<TPorost>("ZVL_STATUTLom", [](TPorost& p) {
        return p.GetZvlStMN()->SpojHodnotyProperty(QStringLiteral("ZVL_STATUT"), QStringLiteral("/"));
    });
    InstallReader<TPorost>("ZVL_STATUT_XML", [](TPorost& p) {
        return p.GetZvlStMN()->SpojHodnotyProperty(QStringLiteral("ZVL_STATUT_XML"), QStringLiteral("$"));
    });
    InstallWriter<TPorost, QString>("ZVL_STATUT_XML", ZapisStatutyXml);
    InstallWriter<TPorost, QString>("ZVL_ST_Pridej", [](TPorost& p, const QString& text) {
        const QString statut = dialogs::DeleteSpaces(text);
        if (statut.isEmpty())
            return;
        TZvlStMN* mnozina = p.GetZvlStMN();
        mnozina->SetNovyPrvek(statut);
        if (auto* radek = dynamic_cast<TZvlSt*>(mnozina->AktualniPrvek()))
            NastavStatut(radek, statut);
    });

    RegistrujOperaci<TZvlStMN>("SetridDleCislaZvlSt", [](TZvlStMN& m) {
        SetridDleCislaZvlSt(m);
        return QString();
    });
    RegistrujOperaci<TZvlStMN>("SmazNeZadaneRucne", [](TZvlStMN& m) {
        const std::vector<TZvlSt*> radky = Cleny<TZvlSt>(&m);
        for (auto it = radky.rbegin(); it != radky.rend(); ++it)
            if (!JeModra(BarvaVlastnosti(*it, QStringLiteral("ZVL_STATUT"))))
                delete *it;
        return QString();
    });
    RegistrujOperaci<TZvlStMN>("ObsahujeZvlSt", [](TZvlStMN& m, const QStringList& a) {
        return Ano(ObsahujeHodnotu(&m, "ZVL_STATUT", a.value(0)));
    });
    RegistrujOperaci<TKategorie1MN>("ObsahujeKategorii", [](TKategorie1MN& m, const QStringList& a) {
        return Ano(ObsahujeHodnotu(&m, "KATEGORIE", a.value(0)));
    });
    RegistrujOperaci<TLesniPrvek>("ObsahujeZvlSt", [](TLesniPrvek& e, const QStringList& a) {
        return Ano(ObsahujeHodnotu(e.GetZvlStMN(), "ZVL_STATUT", a.value(0)));
    });
}

} // namespace forest
