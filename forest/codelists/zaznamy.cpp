#include "forest/codelists/zaznamy.h"

#include "forest/base/souboryvrd.h"
#include "forest/codelists/mnozina.h"

#include "platform/fs/paths.h"

namespace forest {

VARDO_DESCRIBE(TKodPopis)
{
    c.String("Kod", &Self::Kod);
    c.String("Popis", &Self::Popis);
}

VARDO_DESCRIBE(TKodPopisMN) {}
TKodPopisMN::TKodPopisMN() { NastavMnozinu<TKodPopis>(*this, "KodPop"); }

VARDO_DESCRIBE(TOrgUr) { c.Integer("LHC_KOD", &Self::GetLHC_KODOwnEnt).NotStored(); }

VARDO_DESCRIBE(TOrgUrMN) {}
TOrgUrMN::TOrgUrMN() { NastavMnozinu<TOrgUr>(*this, "OrgUr"); }

VARDO_DESCRIBE(TCisSCHU)
{
    c.Integer("SCHU_KOD", &Self::SCHU_KOD);
    c.String("SCHU_NAZEV", &Self::SCHU_NAZEV);
    c.String("SCHU_SML", &Self::SCHU_SML);
    c.String("SCHU_POPIS", &Self::SCHU_POPIS);
    c.Integer("LHC_KOD", &Self::GetLHC_KODOwnEnt).NotStored();
}

VARDO_DESCRIBE(TCisSCHUMN) {}
TCisSCHUMN::TCisSCHUMN() { NastavMnozinu<TCisSCHU>(*this, "SCHU"); }

VARDO_DESCRIBE(TOLH)
{
    c.Integer("LHC_KOD", &Self::GetLHC_KODOwnEnt).NotStored();
    c.String("KOD", &Self::KOD);
    c.String("JMENO", &Self::JMENO);
    c.String("OKR_URAD", &Self::OKR_URAD);
    c.String("CIS_LIC", &Self::CIS_LIC);
}

VARDO_DESCRIBE(TOLHMN) {}
TOLHMN::TOLHMN() { NastavMnozinu<TOLH>(*this, "CiOLH"); }

VARDO_DESCRIBE(TTypRozhodnuti)
{
    c.String("Typ_Dokum", &Self::Typ_Dokum);
    c.String("Kod", &Self::Kod);
    c.String("Popis", &Self::Popis);
    c.String("JedinecnyTyp", &Self::GetJedinecnyTyp).NotStored();
}

QString TTypRozhodnuti::GetJedinecnyTyp() const { return QString(Typ_Dokum + Kod).remove(QLatin1Char(' ')); }

VARDO_DESCRIBE(TTypRozhodnutiMN) {}
TTypRozhodnutiMN::TTypRozhodnutiMN() { NastavMnozinu<TTypRozhodnuti>(*this, "TypRozh"); }

VARDO_DESCRIBE(TTransforDleMajitele)
{
    c.Integer("ODD", &Self::ODD);
    c.String("DIL", &Self::DIL);
    c.String("POR", &Self::POR);
    c.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    c.Integer("MAJ_KOD", &Self::MAJ_KOD);
    c.String("Zmena_nazev", &Self::GetZmena_nazev, &Self::SetZmena_nazev);
    c.String("celeOzn", &Self::GetceleOzn).NotStored();
    c.String("OddDilPor", &Self::GetOddDilPor).NotStored();
}

QString TTransforDleMajitele::GetZmena_nazev() const { return TypZmenyNaText(TypZmeny); }

void TTransforDleMajitele::SetZmena_nazev(const QString& text) { TypZmeny = TextNaTypZmeny(text); }

QString TTransforDleMajitele::GetceleOzn() const
{
    return QStringLiteral("MAJDR:") + QString::number(MAJ_DRUH) + QStringLiteral("MAJKOD:") + QString::number(MAJ_KOD) +
           QStringLiteral(" por:\"") + QString::number(ODD) + DIL + POR + QLatin1Char('"');
}

QString TTransforDleMajitele::GetOddDilPor() const { return QString::number(ODD + 10000) + DIL + POR; }

VARDO_DESCRIBE(TTransforDleMajiteleMN) {}
TTransforDleMajiteleMN::TTransforDleMajiteleMN() { NastavMnozinu<TTransforDleMajitele>(*this, "Transf"); }

VARDO_DESCRIBE(TVybText) { c.String("VybTxt", &Self::VybTxt); }

VARDO_DESCRIBE(TVybTextMN) {}
TVybTextMN::TVybTextMN() { NastavMnozinu<TVybText>(*this, "VybTxt"); }

// Selectable texts.

namespace {
const char* const kSouboryTextu[3] = {"VybPozn.Vrd", "VybNMD.Vrd", "VybDTO.Vrd"};
}

VARDO_DESCRIBE(TPoznNmdDto) {}

TPoznNmdDto::TPoznNmdDto()
{
    for (auto& sada : sady_) {
        auto* nova = new TVybTextMN;
        SetNextElement(nova);
        sada = nova;
    }
}

void TPoznNmdDto::NactiTexty(const QString& adresar)
{
    for (auto& sada : sady_)
        if (TVybTextMN* stara = sada.Get())
            FreeElement(stara);
    const bool jsouTexty = platform::ExistsInDir(adresar, QString::fromLatin1(kSouboryTextu[0]));
    for (int i = 0; i < 3; ++i) {
        TVybTextMN* sada = nullptr;
        if (jsouTexty) {
            framework::TElement* koren =
                NactiSouborVrd(platform::ResolveInDir(adresar, QString::fromLatin1(kSouboryTextu[i])), false);
            sada = dynamic_cast<TVybTextMN*>(koren);
            if (!sada)
                framework::Free(koren);
        }
        if (!sada)
            sada = new TVybTextMN;
        SetNextElement(sada);
        sady_[i] = sada;
    }
}

void TPoznNmdDto::UlozTexty(const QString& adresar)
{
    for (int i = 0; i < 3; ++i)
        if (TVybTextMN* sada = sady_[i].Get())
            UlozSouborVrd(sada, platform::ResolveInDir(adresar, QString::fromLatin1(kSouboryTextu[i])), 1);
}

} // namespace forest
