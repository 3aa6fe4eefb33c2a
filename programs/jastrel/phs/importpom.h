#pragma once
// "Načti z původního textového PHS.POM": the forest-type rows, the rows of
// the management-set table and the species-and-category rows read back from
// PHS.POM of the management-set directory, the intervention set from
// TAB_HS. Only the sets in memory change.
#include <QByteArray>
#include <QString>

namespace forest {
class TCiselVardo;
}

namespace jastrel {

// Reads the file whole first: a file that cannot be read, that ends
// before its tables do, or whose first species-and-category line has no
// row number leaves every set as it was (false, with a message). A first
// cell of more than 200 characters stops the import there: the sets keep
// what was read up to it and TAB_HS is not read.
bool NactiPhsPomDoEditoru(forest::TCiselVardo& kontejner, const QString& adresarPHS);
// The same over the bytes of a PHS.POM.
bool NactiPhsPom(forest::TCiselVardo& kontejner, const QByteArray& obsah, const QString& adresarPHS);

} // namespace jastrel
