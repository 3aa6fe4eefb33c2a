/*
 * Clears one set number from the management-set table and then restores the first column. The two
 * functions are separate passes over the same rows: VymazHSZTabulky goes first, as it may empty
 * the first cells that DoplnPrvniSloupecHS fills.
 */
#include "programs/jastrel/phs/mazanizasahu.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/pravidlaphs.h"
#include "platform/ui/interaction.h"

#include <algorithm>

namespace jastrel {

namespace {

// Passes each row with its position in the set, counted from 1, which the warning shows.
template <class F>
void ProRadky(forest::THospSoubPhsMN& tabulka, F f)
{
    for (int i = 0; i < tabulka.GetCount(); ++i)
        if (auto* r = dynamic_cast<forest::THospSoubPhs*>(tabulka.GetElement(i)))
            f(*r, i + 1);
}

} // namespace

void VymazHSZTabulky(forest::THospSoubPhsMN& tabulka, qint32 cislo)
{
    ProRadky(tabulka, [cislo](forest::THospSoubPhs& r, int) {
        for (QString& bunka : r.SlHospSoub)
            if (dialogs::DigitsToInt(bunka) == cislo)
                bunka.clear();
    });
}

void DoplnPrvniSloupecHS(forest::THospSoubPhsMN& tabulka)
{
    ProRadky(tabulka, [](forest::THospSoubPhs& r, int cislo) {
        if (!r.SlHospSoub[0].isEmpty())
            return;
        // Cells "", "", "23", "" give "23" in the first cell; the third keeps its own.
        const auto dalsi = std::find_if(r.SlHospSoub.begin() + 1, r.SlHospSoub.end(),
                                        [](const QString& s) { return !s.isEmpty(); });
        if (dalsi == r.SlHospSoub.end())
            platform::Ui().Warn(QStringLiteral("V tabulce HS na řádku %1 není  vyplněn žádný HS.").arg(cislo));
        else
            r.SlHospSoub[0] = *dalsi;
    });
}

} // namespace jastrel
