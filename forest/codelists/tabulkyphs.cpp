#include "forest/codelists/tabulkyphs.h"

#include "forest/codelists/ciselnik.h"
#include "forest/codelists/tabulka.h"
#include "platform/fs/paths.h"

#include <QFileInfo>

namespace forest {

namespace {

struct TPripojena {
    TCis Id;
    const char* Soubor;
};
constexpr TPripojena kPripojene[] = {
    {TCis::Tb_PorPO, "PorPO.DB"},       {TCis::Tb_PorPR, "PorPR.DB"},     {TCis::Tb_PorPP, "PorPP.DB"},
    {TCis::Tb_PorNPP, "PorNPP.DB"},     {TCis::Tb_PorNPR, "PorNPR.DB"},   {TCis::Tb_PorEVL, "PorEVL.DB"},
    {TCis::Tb_PorSCHU, "PorSCHU.DB"},   {TCis::Tb_PorNP, "PorNP.DB"},     {TCis::Tb_PorCHKO, "PorCHKO.DB"},
    {TCis::Tb_PorZvl, "PorZvl.DB"},     {TCis::Tb_PorKtg, "PorKtg.DB"},   {TCis::Tb_PorKtg1, "KATEGPOR.DB"},
    {TCis::tb_PLT_LT, "PLT_LT.DB"},     {TCis::tb_Majetky, "MAJETKY.DB"}, {TCis::tb_Katastry, "KATASTRY.DB"},
    {TCis::tb_OLH, "OLH.DB"},           {TCis::Tb_HS, "TAB_HS.DB"},       {TCis::Tb_OrgUr1, "ORGUR1.DB"},
    {TCis::Tb_OrgUr2, "ORGUR2.DB"},     {TCis::Tb_OrgUr3, "ORGUR3.DB"},   {TCis::TB_Mel_Drev, "MEL_DREV.DB"},
};

} // namespace

void PripojTabulkyPHS(tciselnik& ciselnik, const QString& phs, std::vector<framework::TOwned<TTabulka>>& tabulky)
{
    if (phs.isEmpty())
        return;
    for (const TPripojena& p : kPripojene) {
        const QString soubor = platform::ResolveInDir(phs, QLatin1String(p.Soubor));
        if (!QFileInfo::exists(soubor))
            continue;
        tabulky.emplace_back(new TTabulka(phs, QFileInfo(soubor).fileName()));
        ciselnik.PripojTabulku(p.Id, tabulky.back().get());
    }
}

} // namespace forest
