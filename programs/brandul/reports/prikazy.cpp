/*
 * Fans one call out to the registration functions of the five report modules, so that a program or
 * a test needs only this single entry point.
 */
#include "programs/brandul/reports/prikazy.h"

#include "programs/brandul/reports/mzd.h"
#include "programs/brandul/reports/nahledy.h"
#include "programs/brandul/reports/otviraci.h"
#include "programs/brandul/reports/plochtab.h"
#include "programs/brandul/reports/vypocty.h"

namespace brandul::reports {

void RegisterReportCommands()
{
    RegisterComputationCommands();
    RegisterPreviewCommands();
    RegisterOpenerCommands();
    RegisterMzdCommands();
    RegisterParcelCommands();
}

} // namespace brandul::reports
