#pragma once
// The unit's code lists and owners read from the exchange code-list files
// (Cis_051.FST ... Cis_055.FST) and the owner file (Maj.FST) of a PLAVA
// directory.
#include <QString>
#include <QStringList>

namespace forest {

class TCiselVardo;
class TLesniMnozina;
class TmajetkyMN;

// One new member of `mnozina` per data line of a code-list file, named by
// its line number; every column whose name is a published property of the
// member (letters' case ignored) sets that property from the line. A file
// that is not there adds nothing; an unreadable header is answered in
// `chyba` and adds nothing. Answers the number of members added.
int NactiCiselnikFST(const QString& soubor, TLesniMnozina& mnozina, QString& chyba);

// The same over an exchange data file into the owners, the property being
// the column name + "_C" (MAJ_KOD gives MAJ_KOD_C).
int NactiMajetkyFST(const QString& soubor, TmajetkyMN& majetky, QString& chyba);

// Fills each still empty collection of the container from its file in the
// directory (names without case): the management sets from Cis_051.FST,
// organisational levels 1 and 2 from Cis_052.FST and Cis_053.FST, the
// cadastral areas from Cis_055.FST, the owners from Maj.FST. The forest
// managers come from Cis_054.FST; in a 2000 set (`plava2000`) that file
// holds the soil-improving species, which go to their own list, and the
// managers lie in Cis_056.FST. Unreadable files are answered in `chyby`.
void NactiCiselnikyPlava(const QString& adresar, bool plava2000, TCiselVardo& kontejner, QStringList& chyby);

} // namespace forest
