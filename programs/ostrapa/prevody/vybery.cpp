/*
 * Cuts one compartment down, in place, to what the chosen criteria leave. Priprav comes first: it
 * checks the criteria, keeps a copy in k_ and opens the district table into revir_. The call
 * operator then reads both and passes the same TOddeleni through one filter after another, so
 * every filter works on what the earlier ones left. The two free functions apply a single filter
 * by class. Each selection ends with OdstranPrazdne.
 */
#include "programs/ostrapa/prevody/vybery.h"

#include "forest/codelists/tabulka.h"
#include "forest/model/filtry.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"

#include <QFileInfo>

namespace ostrapa {

namespace {

// Priprav accepts only these names, compared with case: Ed_org_UR3 passes, Ed_ORG_UR3 is refused.
// A criterion added to the call operator has to be added here too.
const char* const kOvladace[] = {"Ed_LES_URAD",   "Ed_ORG_UR1", "Ed_ORG_UR2",    "Ed_org_UR3",   "Ed_KU_KOD",
                                 "Ed_Kategorie",  "Ed_ZVL_STATUT", "Ed_ZVL_STATUTbezprekryvu", "Ed_OLH", "Ed_KAT_PAR_KOD",
                                 "Ed_KU_REVIR",   "CombOchrPrir", "Ed_SpecOchr",  "Ed_Zona",      kVybiratEVL};

bool Pouzit(const QString& hodnota) { return hodnota != QLatin1String("*") && !hodnota.isEmpty(); }

} // namespace

const char* const* OvladaceKriterii(int& pocet)
{
    pocet = int(std::size(kOvladace));
    return kOvladace;
}

QString TKriteria::Hodnota(const char* ovladac) const
{
    // A missing name reads as "*", so callers can ask for any control without checking first.
    const auto h = Hodnoty.find(QLatin1String(ovladac));
    QString text = h == Hodnoty.end() ? QStringLiteral("*") : h->second;
    // The codes are taken without blanks; the texts of categories, statuses
    // and the forest manager as entered.
    static const QStringList kBezMezer{"Ed_LES_URAD", "Ed_ORG_UR1", "Ed_ORG_UR2", "Ed_org_UR3",
                                       "Ed_KU_KOD",   "CombOchrPrir", "Ed_SpecOchr", "Ed_Zona"};
    // For the listed codes "12 34" becomes "1234" and "* " becomes "*", which counts as not used.
    if (kBezMezer.contains(QLatin1String(ovladac)))
        text.remove(QLatin1Char(' '));
    return text;
}

bool TKriteria::Zapnuto(const char* ovladac) const { return Hodnota(ovladac) == QLatin1String("1"); }

TVyberDleKriterii::TVyberDleKriterii() = default;
// Defined here because the header only declares TTabulka, and unique_ptr needs the complete type
// to delete it.
TVyberDleKriterii::~TVyberDleKriterii() = default;

bool TVyberDleKriterii::Priprav(const TKriteria& kriteria, const QString& tabulkaReviru, QString& chyba)
{
    k_ = kriteria;
    // The call operator asks only for names it knows, so a misspelled one would be ignored and the
    // selection come out too wide.
    for (const auto& [jmeno, hodnota] : kriteria.Hodnoty)
        if (std::none_of(std::begin(kOvladace), std::end(kOvladace), [&](const char* o) { return jmeno == QLatin1String(o); })) {
            chyba = QStringLiteral("Kritérium %1 neexistuje.").arg(jmeno);
            return false;
        }
    const QString kat = k_.Hodnota("Ed_KAT_PAR_KOD").trimmed();
    // Starts true so that an unused criterion passes; "12a" or a number beyond 64 bits turns it
    // false.
    bool cislo = true;
    if (Pouzit(kat))
        kat.toLongLong(&cislo);
    if (!cislo) {
        chyba = QStringLiteral("KAT_PAR_KOD \"%1\" není celé číslo; výběr nebyl proveden.").arg(kat);
        return false;
    }
    // The call operator tests the same condition before it hands revir_ on, so the table is open
    // whenever it is needed.
    if (Pouzit(k_.Hodnota("Ed_KU_REVIR"))) {
        if (tabulkaReviru.isEmpty() || !QFileInfo::exists(tabulkaReviru)) {
            chyba = QStringLiteral("Pro výběr dle revíru chybí tabulka katastrů a revírů \"%1\".").arg(tabulkaReviru);
            return false;
        }
        try {
            const QFileInfo soubor(tabulkaReviru);
            revir_ = std::make_unique<forest::TTabulka>(soubor.absolutePath(), soubor.fileName());
            revir_->Table().SetReadOnly(true);
            revir_->Table().Open();
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(tabulkaReviru, QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

bool TVyberDleKriterii::operator()(forest::TOddeleni& odd, QString& chyba)
{
    const auto h = [this](const char* o) { return k_.Hodnota(o); };
    if (Pouzit(h("Ed_KU_REVIR")))
        forest::VyberDleReviru(odd, revir_.get(), h("Ed_KU_REVIR"));
    if (Pouzit(h("Ed_LES_URAD")))
        forest::VyberDleLesUradu(odd, h("Ed_LES_URAD"));
    if (Pouzit(h("Ed_KU_KOD")))
        forest::VyberDleKatastru(odd, h("Ed_KU_KOD"));
    // One level set is enough; the unset ones go along as "*".
    if (h("Ed_ORG_UR1") != QLatin1String("*") || h("Ed_ORG_UR2") != QLatin1String("*") || h("Ed_org_UR3") != QLatin1String("*"))
        forest::VyberDleOrgUrovni(odd, h("Ed_ORG_UR1"), h("Ed_ORG_UR2"), h("Ed_org_UR3"));
    if (h("Ed_OLH") != QLatin1String("*"))
        forest::VyberDleOLH(odd, h("Ed_OLH"));
    if (h("Ed_Kategorie") != QLatin1String("*"))
        forest::VyberDleKategorii(odd, h("Ed_Kategorie"));
    if (h("Ed_ZVL_STATUT") != QLatin1String("*"))
        forest::VyberDleZvlSt(odd, h("Ed_ZVL_STATUT"));
    if (h("Ed_ZVL_STATUTbezprekryvu") != QLatin1String("*"))
        forest::VyberDleJednohoZvlSt(odd, h("Ed_ZVL_STATUTbezprekryvu"));
    if (Pouzit(h("Ed_KAT_PAR_KOD")) && !forest::VyberDlePOT_VLAST(odd, h("Ed_KAT_PAR_KOD").trimmed())) {
        chyba = QStringLiteral("KAT_PAR_KOD \"%1\" není celé číslo.").arg(h("Ed_KAT_PAR_KOD"));
        return false;
    }
    // Ed_SpecOchr and Ed_Zona are read only here, so without CombOchrPrir they have no effect.
    if (Pouzit(h("CombOchrPrir"))) {
        forest::VyberDleOchranyPrirody(odd, h("CombOchrPrir"), h("Ed_SpecOchr"));
        forest::VyberDleZony(odd, h("CombOchrPrir"), h("Ed_Zona"));
    }
    if (k_.Zapnuto(kVybiratEVL))
        forest::VyberObnovyVChranenychUzemich(odd, 0);
    forest::OdstranPrazdne(odd);
    return true;
}

bool VyberDleTridyMZD(forest::TOddeleni& odd, int trida)
{
    forest::VyberDleTridyMZD(odd, trida, 0);
    forest::OdstranPrazdne(odd);
    return true;
}

bool VyberDleDrevin(forest::TOddeleni& odd, int trida)
{
    forest::VyberDleZastoupeniJehlicnanu(odd, trida);
    forest::OdstranPrazdne(odd);
    return true;
}

} // namespace ostrapa
