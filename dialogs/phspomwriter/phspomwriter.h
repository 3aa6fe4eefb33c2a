#pragma once
// Writing PHS.POM, the management-set text report, from the management-set
// rules of a unit's code-list container: the interventions of every
// management set by age, the overview of the sets by site-series column and
// the species and categories of the overview rows. The reader of the same
// file is NactiPHSPom (phspom.h).
#include <QByteArray>
#include <QString>

namespace forest {
class TCiselVardo;
}

namespace dialogs {

// Writes "PHS.POM" into phsDir (an existing file of that name in any letter
// case is replaced) from the container's management-set code list, forest-type
// rows, overview rows and species-and-category rows. The file is written
// beside and renamed in; when that fails the old file stays, " PHS.POM
// ponechán původní." is shown through platform::Ui() and the answer is false.
bool UlozPhsPom(const forest::TCiselVardo& kontejner, const QString& phsDir);
// The bytes UlozPhsPom writes (lines ending with CR LF).
QByteArray ObsahPhsPom(const forest::TCiselVardo& kontejner);

} // namespace dialogs
