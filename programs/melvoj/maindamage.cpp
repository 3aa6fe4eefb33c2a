// The damage rows of one species row: a small grid laid over the species
// grid, at the species' line and over the damage column and the column
// before it. Selecting a cell of the damage column opens it; while the
// display switch is on every refresh shows it again at the current species.
#include "programs/melvoj/f_main.h"

#include "forest/model/standgroup.h"
#include "forest/model/sets.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "forest/ui/stringgridmuj.h"
#include "programs/melvoj/unitsession.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace melvoj {

namespace {

const QString kDamageColumn = QStringLiteral("Poskozeni_Ciselne_Prelamane");

bool HasSpeciesCode(forest::TDrevina* species)
{
    return species && !species->GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed().isEmpty();
}

} // namespace

forest::ui::TStringGridMuj* TMainForm::Grid(const char* name) const
{
    return panel_->findChild<forest::ui::TStringGridMuj*>(QString::fromLatin1(name));
}

void TMainForm::ConnectDamageGrid()
{
    forest::ui::TStringGridMuj* species = Grid("stGrmDrevina");
    connect(species, &QTableWidget::currentCellChanged, this, [this, species](int row, int column, int, int before) {
        if (row < 0 || column != species->SloupecProperty(kDamageColumn))
            return;
        // The damage cell itself is never selected: the line's species
        // becomes current and the damage rows open over it.
        QMetaObject::invokeMethod(
            this,
            [this, species, row, before] {
                const QSignalBlocker quiet(species);
                species->setCurrentCell(row, before >= 0 && before != species->SloupecProperty(kDamageColumn) ? before : 0);
                DamageCellSelected(row + 1);
            },
            Qt::QueuedConnection);
    });
}

void TMainForm::PlaceDamageGrid(int speciesLine)
{
    forest::ui::TStringGridMuj* species = Grid("stGrmDrevina");
    forest::ui::TStringGridMuj* damage = Grid("stGrmPoskozeni");
    const int k = species->SloupecProperty(kDamageColumn);
    if (k < 1)
        return;
    const int frame = species->frameWidth();
    // Over the column before the damage column and the damage column.
    const int left = species->x() + frame + species->columnViewportPosition(k - 1);
    const int width = species->columnWidth(k - 1) + species->columnWidth(k);
    // The damage titles sit right above the species line, as it is scrolled.
    const int lineTop = species->horizontalHeader()->height() + species->rowViewportPosition(speciesLine - 1);
    const int titles = damage->horizontalHeader()->height();
    int top = species->y() + frame + lineTop - titles;
    const int rows = std::max(damage->RowCount() - 1, 1);
    const int height = (damage->verticalHeader()->defaultSectionSize() + 1) * rows + titles + 5;
    const int bottom = species->y() + species->height();
    if (top + height > bottom)
        top = bottom - height;
    damage->setGeometry(left, top, width, height);
}

void TMainForm::DamageCellSelected(int speciesLine)
{
    forest::ui::TStringGridMuj* species = Grid("stGrmDrevina");
    forest::ui::TStringGridMuj* damage = Grid("stGrmPoskozeni");
    auto* row = dynamic_cast<forest::TDrevina*>(species->PrvekRadku(speciesLine));
    if (!row || !session_)
        return;
    if (forest::TLesniMnozina* set = species->ObLesMN())
        set->SetAktualniPrvek(row);
    if (damage->isVisible()) {
        damage->setFocus();
        return;
    }
    if (!HasSpeciesCode(row))
        return; // a row without a species never has damage rows
    damage->SetObLesMN(row->PoskozeniMN());
    damage->NactiDataSVlastnostmi();
    PlaceDamageGrid(speciesLine);
    forest::NastaveniRadku().ZobrazovatPoskozeni = true;
    Refresh();
    damage->show();
    damage->raise();
    damage->setFocus();
}

void TMainForm::RefreshDamageOverlay()
{
    forest::ui::TStringGridMuj* damage = Grid("stGrmPoskozeni");
    forest::ui::TStringGridMuj* species = Grid("stGrmDrevina");
    forest::TLHC* lhc = session_ ? session_->LHC() : nullptr;
    forest::TDrevina* current = lhc ? lhc->AktualniDrevinaKdyzJe() : nullptr;
    const bool wanted = forest::NastaveniRadku().ZobrazovatPoskozeni ||
                        panel_->findChild<QWidget*>(QStringLiteral("cobPOSKOZ_D"))->isVisible();
    if (!wanted || !current) {
        damage->hide();
        return;
    }
    if (!HasSpeciesCode(current))
        return; // the grid stays as it was
    if (damage->ObLesMN() != current->PoskozeniMN())
        damage->SetObLesMN(current->PoskozeniMN());
    // A species without damage rows gets its first, empty row when the
    // user enters the grid, not from a refresh: a row nobody typed would
    // count as a change and be written by the next save.
    damage->NactiDataSVlastnostmi();
    damage->SetPouzeCteni(false);
    PlaceDamageGrid(std::max(species->RadekAktualnihoPrvku(), 1));
    damage->show();
    damage->raise();
}

void TMainForm::DamageGridLeft()
{
    forest::ui::TStringGridMuj* damage = Grid("stGrmPoskozeni");
    damage->hide();
    damage->SetObLesMN(nullptr);
    damage->NactiData();
    Grid("stGrmDrevina")->NactiDataSVlastnostmi();
}

} // namespace melvoj
