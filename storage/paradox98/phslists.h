#pragma once
// The code lists of a unit's management-set directory (forest managers,
// management sets, soil-improving species, contractually protected areas,
// organisational levels, thinning rules) between its tables and the unit's
// code-list container.
#include <QString>
#include <QStringList>

#include <functional>

namespace forest {
class TCiselVardo;
}

namespace storage {

class TOvr98;

// Fills the container's lists from the tables of the module's
// management-set directory. The managers and management sets are read only
// into empty lists; the soil-improving species, protected areas,
// organisational levels and thinning rules are refilled, so a second call
// gives the same lists. The optional ORGUR3.DB and probir.DB are read when
// they exist, their errors ignored; other errors pass as EDatabaseError.
void NactiCiselnikyPHS_DB98(forest::TCiselVardo& kontejner, TOvr98& ovr);

// Called with the table files a save of the code lists changed, when every
// row is posted and before its write batch commits; false (with a Czech
// message) gives the save up, nothing written.
using TPredPotvrzenim = std::function<bool(const QStringList& tabulky, QString& chyba)>;

// Replaces the rows of TAB_HS, ORGUR1-3, KATASTRY and OLH by the container's
// lists and adds the owners MAJETKY lacks, all in one write batch over the
// management-set directory: a kill or a full disk leaves every table as
// before or every one new. A row that cannot be written is named in `chyba`
// (Czech), the answer is false and no table is changed.
bool UlozCiselnikyPHS_DB98(forest::TCiselVardo& kontejner, TOvr98& ovr, QString& chyba,
                           const TPredPotvrzenim& predPotvrzenim = {});
// The code-list tables of the management-set directory that
// NactiCiselnikyPHS_DB98 needs once OLH.DB is there and that
// UlozCiselnikyPHS_DB98 writes (each must exist): the template set's
// directory holds them.
const QStringList& TabulkyCiselnikuPHS();

// The text without leading and trailing blanks, each run of blanks one
// blank, each blank then the separator.
QString NahradMezery(const QString& text, const QString& oddelovac);
// The text with every `znak` replaced by `nahrada`.
QString NahradZnak(QChar znak, const QString& text, const QString& nahrada);

} // namespace storage
