/*
 * Keeps one pointer to the caliper inputs for the whole program. It starts at a built-in object
 * that shows a warning and answers false, so callers need no null check.
 */
#include "programs/pastov/core/prumerka.h"

#include "platform/ui/interaction.h"

namespace pastov {
namespace {

class TNedostupna final : public TVstupPrumerky {
public:
    bool CtiSoubor(const QString&, TStavZapisniku&) override { return Zprava(); }
    bool CtiHromadne(const QString&) override { return Zprava(); }
    bool CtiSeriovyPort() override { return Zprava(); }
    void UkazPrevodnik() override { Zprava(); }

private:
    static bool Zprava()
    {
        platform::Ui().Warn(PrumerkaNedostupna());
        return false;
    }
};

TNedostupna g_nedostupna;
TVstupPrumerky* g_vstup = &g_nedostupna;

} // namespace

TVstupPrumerky& VstupPrumerky()
{
    return *g_vstup;
}

void NastavVstupPrumerky(TVstupPrumerky* vstup)
{
    // The installed object must stay alive until another one, or nullptr, replaces it here.
    g_vstup = vstup ? vstup : &g_nedostupna;
}

QString PrumerkaNedostupna()
{
    return QStringLiteral("Vstup z registrační průměrky zatím není k dispozici.");
}

} // namespace pastov
