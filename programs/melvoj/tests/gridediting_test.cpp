// Typing into the species grid as a scripted run does: the keys of each
// step go to the cell that has the focus, Enter commits and closes the
// cell's editor (also in the last column), and moving to another cell
// commits the one left first.
#include "programs/melvoj/tests/scriptedrun.h"

namespace melvoj {
namespace {

// The ID of the species in the first row of the species grid when the
// editor opens the working copy: the first species of the first storey.
qint32 FirstSpeciesShown(const TWorkingCopy& copy)
{
    auto session = Reopen(copy);
    QStringList messages;
    session->LoadFirst(messages);
    forest::TEtaz* storey = session->LHC() ? session->LHC()->AktualniEtazKdyzJe() : nullptr;
    forest::TDrevinaMN* species = storey ? storey->GetDrevinaMN() : nullptr;
    auto* first = species && species->GetCount() > 0
                      ? dynamic_cast<forest::TObecnyLesniPrvek*>(species->GetElement(0))
                      : nullptr;
    EXPECT_TRUE(first);
    return first ? first->RId() : -1;
}

TEST(GridEditing, EachCellGetsTheKeysTypedWhileItHasTheFocus)
{
    struct TCase {
        const char* name;
        const char* steps;
        std::vector<std::pair<const char*, const char*>> values; // species column -> value of row 1
    };
    const std::vector<TCase> cases = {
        {"two cells in turn",
         "focus stGrmDrevina#ZAST 1\nkey Backspace Backspace Backspace\ntype 45\n"
         "focus stGrmDrevina#VYCETNI_ZAKLADNA 1\nkey Backspace Backspace Backspace\ntype 97\nkey Enter\n",
         {{"ZAST", "45"}, {"VYCETNI_ZAKLADNA", "97"}}},
        {"Enter in each cell before the next",
         "focus stGrmDrevina#ZAST 1\nkey Backspace Backspace Backspace\ntype 45\nkey Enter\n"
         "focus stGrmDrevina#VYCETNI_ZAKLADNA 1\nkey Backspace Backspace Backspace\ntype 97\nkey Enter\n",
         {{"ZAST", "45"}, {"VYCETNI_ZAKLADNA", "97"}}},
        {"the last column first",
         "focus stGrmDrevina#RS_KLON 1\ntype 5\nkey Enter\n"
         "focus stGrmDrevina#ZAST 1\nkey Backspace Backspace Backspace\ntype 45\n"
         "focus stGrmDrevina#VYCETNI_ZAKLADNA 1\nkey Backspace Backspace Backspace\ntype 97\nkey Enter\n",
         {{"RS_KLON", "5"}, {"ZAST", "45"}, {"VYCETNI_ZAKLADNA", "97"}}},
        {"back to a cell typed before",
         "focus stGrmDrevina#VYCETNI_ZAKLADNA 1\nkey Backspace Backspace Backspace\ntype 97\nkey Enter\n"
         "focus stGrmDrevina#ZAST 1\nkey Backspace Backspace Backspace\ntype 45\nkey Enter\n"
         "focus stGrmDrevina#VYCETNI_ZAKLADNA 1\nkey Backspace\ntype 1\nkey Enter\n",
         {{"ZAST", "45"}, {"VYCETNI_ZAKLADNA", "91"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkingCopy copy;
        const qint32 id = FirstSpeciesShown(copy);
        QString shows;
        QStringList expected;
        for (const auto& [column, value] : c.values) {
            shows += QStringLiteral("show stGrmDrevina#%1 1\n").arg(QLatin1String(column));
            expected << QStringLiteral("stGrmDrevina#%1 1=%2").arg(QLatin1String(column), QLatin1String(value));
        }
        expected << QStringLiteral("DIALOG Melvoj | Oddělení uloženo. | OK");
        const QStringList log = RunSteps(copy, QString::fromLatin1(c.steps) + shows + QStringLiteral("click ButUlOdd\n"));
        EXPECT_EQ(log.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        // The saved species row holds what was typed into each cell.
        for (const auto& [column, value] : c.values)
            EXPECT_EQ(Cell(copy.data, "DREVINA.DB", id, column), QLatin1String(value)) << column;
    }
}

} // namespace
} // namespace melvoj
