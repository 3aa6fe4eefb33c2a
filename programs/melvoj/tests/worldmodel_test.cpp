// "Vardo-les" and "Svět" on the open unit: the explorer of "Vardo-les"
// starts at the unit (its header below it), the one of "Svět" at the world,
// whose object model holds the unit as its first element.
#include "programs/melvoj/tests/scriptedrun.h"

namespace melvoj {
namespace {

TEST(WorldModel, VardoLesExploresTheUnitSvetTheWorld)
{
    TWorkingCopy copy;
    const QStringList log = RunSteps(copy, QStringLiteral("click ButVardo\n"
                                                          "show StatusBar\n"
                                                          "focus TreeView\n"
                                                          "key Right Down\n"
                                                          "show StatusBar\n"
                                                          "close ExplorerForm\n"
                                                          "click ButSvet\n"
                                                          "show StatusBar\n"
                                                          "focus TreeView\n"
                                                          "key Right Down Down Down Down\n"
                                                          "show StatusBar\n"
                                                          "key Right Down\n"
                                                          "show StatusBar\n"
                                                          "close ExplorerForm\n"));
    EXPECT_EQ(log.join(u'\n').toStdString(), "StatusBar=TLesniCelek (TLesniCelek) R+\n"
                                             "StatusBar=TLHCMoje (TLHCMoje) R+\n"
                                             "StatusBar=TWCSWorld (TWCSWorld) R+\n"
                                             "StatusBar=Object model (TObjectModel) R+\n"
                                             "StatusBar=TLesniCelek (TLesniCelek) R+");
}

} // namespace
} // namespace melvoj
