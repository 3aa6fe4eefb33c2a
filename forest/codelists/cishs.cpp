#include "forest/codelists/cishs.h"

#include "forest/codelists/mnozina.h"
#include "forest/codelists/pravidlaphs.h"

#include "dialogs/utils/texthelpers.h"

namespace forest {

VARDO_DESCRIBE(TCisHs)
{
    c.Integer("LHC_KOD", &Self::GetLHC_KODOwnEnt).NotStored();
    c.Integer("CISLO_HS", &Self::CISLO_HS);
    c.String("NAZEV_HS", &Self::NAZEV_HS);
    c.Integer("HOSP_ZP", &Self::HOSP_ZP);
    c.Integer("OBMYTI", &Self::OBMYTI);
    c.Integer("OBN_DOBA", &Self::OBN_DOBA);
    c.Integer("POC_OBNOVY", &Self::GetPOC_OBNOVY).NotStored();
    c.String("JdeDoSestavDTO", &Self::GetJdeDoSestavDTO, &Self::SetJdeDoSestavDTO);
    c.Integer("MZD", &Self::MZD);
    c.Integer("POC_PROR", &Self::POC_PROR);
    c.Integer("POC_PROB", &Self::POC_PROB);
    c.Integer("POC_MYTKLID", &Self::POC_MYTKLID);
    c.String("ODVOZ_TEZ", &Self::ODVOZ_TEZ);
}

qint32 TCisHs::GetPOC_OBNOVY() const { return (OBMYTI - OBN_DOBA / 2) / 10 * 10 + 1; }

void TCisHs::SetJdeDoSestavDTO(const QString& hodnota)
{
    const QString v = QString(hodnota).remove(QLatin1Char(' ')).toUpper();
    JdeDoSestavDTO_ = v.startsWith(QLatin1Char('N')) ? QStringLiteral("N") : QStringLiteral("A");
}

QString TCisHs::ZasahProVek(qint32 vek) const
{
    const qint32 t = TridaTezbyZTabulky(vek, OBMYTI, OBN_DOBA);
    if (t >= 1)
        return QStringLiteral("t") + QString::number(t);
    if (POC_MYTKLID >= 1 && vek >= POC_MYTKLID)
        return QStringLiteral("o");
    if (POC_PROB >= 1 && vek >= POC_PROB)
        return QStringLiteral("v10");
    if (POC_PROR >= 1 && vek >= POC_PROR)
        return QStringLiteral("p1");
    return QStringLiteral("o");
}

VARDO_DESCRIBE(TCisHsMN) { c.String("HScoNejdouDoSestavDTO", &Self::GetHScoNejdouDoSestavDTO).NotStored(); }
TCisHsMN::TCisHsMN() { NastavMnozinu<TCisHs>(*this, "CiHS"); }

QString TCisHsMN::GetHScoNejdouDoSestavDTO()
{
    QStringList cisla;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* hs = dynamic_cast<TCisHs*>(GetElement(i)); hs && hs->GetJdeDoSestavDTO() == QLatin1String("N"))
            cisla << QString::number(hs->CISLO_HS);
    return cisla.join(QLatin1Char(','));
}

VARDO_DESCRIBE(TMZDHospSoub)
{
    c.Integer("LHC_KOD", &Self::GetLHC_KODOwnEnt).NotStored();
    c.Integer("CISLO_HS", &Self::CISLO_HS);
    c.Integer("MZD", &Self::MZD);
    c.String("DR_ZKR", &Self::DR_ZKR);
    c.String("LT_SLT", &Self::LT_SLT);
    c.String("CISLOHS_LTSLT", &Self::GetCISLOHS_LTSLT);
}

QString TMZDHospSoub::GetCISLOHS_LTSLT() const
{
    return dialogs::PadLeft(QString::number(CISLO_HS), 5, QLatin1Char('0')) + dialogs::PadRight(LT_SLT, 3, QLatin1Char(' '));
}

VARDO_DESCRIBE(TMZDHospSoubMN) {}
TMZDHospSoubMN::TMZDHospSoubMN() { NastavMnozinu<TMZDHospSoub>(*this, "MzdHS"); }

void TMZDHospSoubMN::RozlozNaKombinace()
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* radek = dynamic_cast<TMZDHospSoub*>(GetElement(i));
        if (!radek)
            continue;
        const QStringList druhy = radek->DR_ZKR.split(QLatin1Char('$'));
        const QStringList typy = radek->LT_SLT.split(QLatin1Char('$'));
        for (const QString& druh : druhy)
            for (const QString& typ : typy) {
                auto* novy = new TMZDHospSoub;
                novy->CISLO_HS = radek->CISLO_HS;
                novy->MZD = radek->MZD;
                novy->DR_ZKR = druh;
                novy->LT_SLT = typ;
                novy->SetName(radek->Name() + QLatin1Char('_') + druh + QLatin1Char('_') + typ);
                SetNextElement(novy);
            }
        FreeElement(radek);
    }
}

} // namespace forest
