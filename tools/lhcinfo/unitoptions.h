#pragma once
// The unit-service outputs of lhcinfo, printed after its summary:
//   --pocty     the unit-wide counts, name<TAB>count
//   --phsini    the management book's print settings of PHS.ini,
//               name<TAB>value in declaration order, then Jazyk
//   --majitele  the owner list: per owner
//               Majitel<TAB>MAJ_DRUH_C<TAB>MAJ_KOD_C<TAB>MAJ_NAZ_C<TAB>OLH_C<TAB>n,
//               then its n owner-stand records as
//               MajPoPorostech<TAB>MAJ_DRUH<TAB>MAJ_KOD<TAB>ODD<TAB>DIL<TAB>POR<TAB>PSK
#include "platform/cli/arguments.h"

#include <QTextStream>

namespace forest {
class TLesniCelek;
}

namespace lhcinfo {

// The options, for lhcinfo's command line.
inline constexpr platform::cli::TOption kVolbaPocty{"--pocty"};
inline constexpr platform::cli::TOption kVolbaPhsIni{"--phsini"};
inline constexpr platform::cli::TOption kVolbaMajitele{"--majitele"};

// Prints what the options ask for; the unit's messages go to `err`.
void VypisSluzbyCelku(const platform::cli::TCommandLine& prikaz, forest::TLesniCelek& celek, QTextStream& out,
                      QTextStream& err);

} // namespace lhcinfo
