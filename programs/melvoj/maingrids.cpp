// What the window adds to the row grids' own editing: the empty row added
// on entering an empty grid or on Down at its last row, Ctrl+Del with its
// question, the empty rows removed on leaving, the code-list pickers of a
// double click and the "Barva" toggle of the typed-in mark.
#include "programs/melvoj/f_main.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/alarm.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/propaccess.h"
#include "programs/melvoj/unitsession.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace melvoj {

namespace {

// The window's rules for one row grid.
struct TRowRule {
    // The grid's object name, compared exactly in RuleOf.
    const char* grid;
    TLevel parent;          // the level whose element holds the list
    const char* key;        // the key column of a row
    bool zeroIsEmpty;       // the key counts as empty when 0 (else when blank)
    const char* newKey;     // the member name of a new empty row
    const char* noParent;   // shown when the parent level has no element
    const char* exists;     // shown when the empty row exists already
    const char* question;   // the delete question
};

// The species row has no newKey; AddEmptyRow takes that as the sign to use the presentation row,
// so its other two null texts are never shown. The damage row names the storey as parent, but
// AddEmptyRow replaces it with the current species.
constexpr TRowRule kRules[] = {
    {"stGrmDrevina", TLevel::Storey, "DR_ZKR", false, nullptr, nullptr, nullptr, "Mám opravdu smazat řádek dřeviny?"},
    {"stGrmPoskozeni", TLevel::Storey, "POSKOZ_D", true, "0", "Napřed přidej drevinu",
     "Prázdný řádek poškození existuje. Zobrazuji existujicí řádek poškození.", "Mám opravdu smazat řádek poškození?"},
    {"stGrmZalesneni", TLevel::Storey, "ZAL_DR", false, "   ", "Napřed přidej etáž",
     "Prázdný řádek zalesnění existuje. Zobrazuji existujicí řádek zalesnění.",
     "Mám opravdu smazat řádek dřeviny zalesnění?"},
    {"stGrmKategorie1", TLevel::Stand, "KATEGORIE", false, "   ", "Napřed přidej Porost",
     "Prázdný řádek Kategorie existuje. Zobrazuji existujicí řádek Kategorie.", "Mám opravdu smazat řádek kategorie1?"},
    {"stGrmZvlSt", TLevel::Stand, "ZVL_STATUT", false, "   ", "Napřed přidej Porost",
     "Prázdný řádek zvláštního statutu existuje. Zobrazuji existujicí řádek zvláštního statutu.",
     "Mám opravdu smazat řádek zvláštního statutu?"},
    {"stGrmCISLO_TEL", TLevel::StandGroup, "CISLO_TEL", true, "0", "Napřed přidej Skupinu",
     "Prázdný řádek čísla tel. existuje. Zobrazuji existujicí řádek.", "Mám opravdu smazat řádek čís.tel.?"},
};

const TRowRule* RuleOf(const QString& grid)
{
    for (const TRowRule& rule : kRules)
        if (grid == QLatin1String(rule.grid))
            return &rule;
    // A null result means the window has no rules for the grid, and the callers then leave it to
    // its own behaviour.
    return nullptr;
}

bool IsEmptyRow(const TRowRule& rule, forest::TObecnyLesniPrvek* row)
{
    // The newKey values "   " and "0" both count as empty in their grids, so a row just added and
    // never filled is found again by GridLeft. A "0" in a grid without zeroIsEmpty is an ordinary
    // key.
    QString key = row->GetPropertyAsString(QLatin1String(rule.key));
    key.remove(QLatin1Char(' '));
    return key.isEmpty() || (rule.zeroIsEmpty && key == QLatin1String("0"));
}

// The grid a widget belongs to (the grid itself or its cell editor).
forest::ui::TStringGridMuj* GridOf(QObject* object)
{
    // The search starts at the object itself and climbs through its parents, so an event of the
    // cell editor leads to its grid.
    for (QObject* o = object; o; o = o->parent())
        if (auto* grid = dynamic_cast<forest::ui::TStringGridMuj*>(o))
            return grid;
    return nullptr;
}

} // namespace

// The result says whether the window has to be refreshed. False means that nothing was added,
// whether for lack of a rule or session or after one of the messages.
bool TMainForm::AddEmptyRow(forest::ui::TStringGridMuj* grid)
{
    const TRowRule* rule = RuleOf(grid->objectName());
    if (!rule || !session_)
        return false;
    if (!rule->newKey) { // species rows come from the presentation row's action
        // A temporary presentation row is enough: it is given the unit, and setting its
        // "PridejDrevinu" property carries out the adding. The unit must be set first, as the
        // action works on it.
        forest::TLHCPrezCele row;
        row.LHC = session_->LHC();
        framework::SetPropText(&row, QStringLiteral("PridejDrevinu"), QStringLiteral("1"));
        return true;
    }
    // Damage belongs to a species, so its parent is the current species; the other grids take the
    // element of the level in their rule.
    forest::TObecnyLesniPrvek* parent = rule->parent == TLevel::Storey && QLatin1String(rule->grid) ==
                                                                             QLatin1String("stGrmPoskozeni")
                                            ? session_->LHC()->AktualniDrevinaKdyzJe()
                                            : CurrentAt(rule->parent);
    forest::TLesniMnozina* set = grid->ObLesMN();
    if (!parent || !set) {
        dialogs::ShowAlarmMessage(QString::fromUtf8(rule->noParent));
        return false;
    }
    // The call below either adds a row or makes an existing one with that key current, and only
    // the count tells which. From 3 rows, 4 afterwards means a new row, while 3 means the empty
    // row was already there and the message is shown.
    const int before = set->GetCount();
    set->SetNovyNeboAktualniPrvek(QString::fromLatin1(rule->newKey));
    auto* added = dynamic_cast<forest::TObecnyLesniPrvek*>(set->AktualniPrvek());
    if (!added || set->GetCount() == before) {
        dialogs::ShowAlarmMessage(QString::fromUtf8(rule->exists));
        return false;
    }
    framework::SetPropText(added, QLatin1String(rule->key), QString::fromLatin1(rule->newKey));
    // The link holds the parent's row identifier, which ties the new row to its species, storey,
    // stand or stand group.
    added->SetVazba(parent->RId());
    if (auto* afforestation = dynamic_cast<forest::TZalesneni*>(added))
        afforestation->ZAL_DRUH = CurrentAt(TLevel::Storey)->GetPropertyAsString(QStringLiteral("ZAL_DRUH"));
    added->ZajistiVlastnosti();
    return true;
}

void TMainForm::DeleteRow(forest::ui::TStringGridMuj* grid, forest::TObecnyLesniPrvek* row)
{
    if (!row || !session_)
        return;
    // The order matters: the list is taken from the grid and the grid redrawn empty before the row
    // is deleted. The grid is left without its list, so both callers refresh the window
    // afterwards.
    grid->SetObLesMN(nullptr); // the grid keeps no row that goes
    grid->NactiData();
    session_->Delete(row);
}

void TMainForm::GridEntered(forest::ui::TStringGridMuj* grid)
{
    // Only an existing but empty list gets a row. Once the row is there the count is no longer
    // zero, so the focus set below cannot add another.
    if (grid->ObLesMN() && grid->ObLesMN()->PocetPrvku() == 0 && AddEmptyRow(grid)) {
        Refresh();
        grid->setFocus();
    }
}

void TMainForm::GridLeft(forest::ui::TStringGridMuj* grid)
{
    const TRowRule* rule = RuleOf(grid->objectName());
    forest::TLesniMnozina* set = grid->ObLesMN();
    if (!rule || !set || !session_)
        return;
    // An empty special-status row stays while its picker is open.
    if (QLatin1String(rule->grid) == QLatin1String("stGrmZvlSt") &&
        panel_->findChild<QWidget*>(QStringLiteral("CobZVL_STATUT"))->isVisible())
        return;
    // The empty rows are collected first and deleted afterwards, because deleting inside the loop
    // would shift the positions still to be visited.
    QList<forest::TObecnyLesniPrvek*> empty;
    for (int i = 0; i < set->GetCount(); ++i)
        if (auto* row = dynamic_cast<forest::TObecnyLesniPrvek*>(set->GetElement(i));
            row && row->InheritsFrom(set->TridaPrvku()) && IsEmptyRow(*rule, row))
            empty << row;
    for (forest::TObecnyLesniPrvek* row : empty)
        DeleteRow(grid, row);
    // One refresh serves all the deleted rows and also gives the grid its contents back.
    if (!empty.isEmpty())
        Refresh();
    // This runs on every leaving of the damage grid, also when no empty row was found.
    if (QLatin1String(rule->grid) == QLatin1String("stGrmPoskozeni"))
        DamageGridLeft();
}

// True means the key has been dealt with and the grid must not see it; false leaves it to the
// grid's own handling.
bool TMainForm::GridKey(forest::ui::TStringGridMuj* grid, QKeyEvent* key)
{
    const TRowRule* rule = RuleOf(grid->objectName());
    if (!rule)
        return false;
    if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
        forest::ui::VyvolejOpusteni(grid);
        forest::TObecnyLesniPrvek* row = grid->GetAktualniPrvek();
        const bool species = QLatin1String(rule->grid) == QLatin1String("stGrmDrevina");
        if (species)
            forest::NastaveniRadku().ProvadetDrevinaExit = false;
        dialogs::TDotazAnoNe question;
        question.Titulek = QStringLiteral("Ověření příkazu");
        question.Radek1 = QString::fromUtf8(rule->question);
        // Without a current row the question is not asked at all, but the key is still consumed.
        const bool yes = row && dialogs::Dotazy().AnoNe(question).Potvrzeno;
        if (species)
            forest::NastaveniRadku().ProvadetDrevinaExit = true;
        if (yes) {
            DeleteRow(grid, row);
            Refresh();
        }
        return true;
    }
    // Row numbers start at 0: with 5 rows the last is row 4, and 4 + 1 equals 5. On any other row
    // the grid moves down by itself.
    if (key->key() == Qt::Key_Down && grid->Row() + 1 == grid->RowCount()) {
        forest::ui::VyvolejOpusteni(grid);
        if (AddEmptyRow(grid))
            Refresh();
        // The key is consumed even when no row could be added, since the user has already seen the
        // reason in a message.
        return true;
    }
    return false;
}

void TMainForm::GridDoubleClicked(forest::ui::TStringGridMuj* grid)
{
    struct TPicker {
        const char* grid;
        const char* column;
        const char* combo;
        bool thirdOfSpecies; // width: a third of the species grid, else to the panel's right edge
    };
    static constexpr TPicker kPickers[] = {
        {"stGrmDrevina", "GEN_KLAS", "CobGEN_KLAS", true},
        {"stGrmDrevina", "IMISE", "CobIMISE", true},
        {"stGrmZvlSt", "ZVL_STATUT", "CobZVL_STATUT", false},
        {"stGrmPoskozeni", "POSKOZ_D", "cobPOSKOZ_D", false},
    };
    forest::TVlastnostiSloupcu* column = grid->SloupecGridu(grid->Col());
    // A picker opens only when both the grid and the clicked column match; a double click anywhere
    // else does nothing here.
    for (const TPicker& p : kPickers) {
        if (grid->objectName() != QLatin1String(p.grid) || !column ||
            column->JmenoProperty != QLatin1String(p.column))
            continue;
        auto* picker = panel_->findChild<QComboBox*>(QString::fromLatin1(p.combo));
        // A picker already shown keeps its place and list and only gets the focus.
        if (picker->isHidden()) {
            // The picker starts at the right edge of the clicked column, counting one pixel for
            // each grid line. With the grid at x 10 and columns 40 and 60 wide, a click in the
            // second gives 11 + 41 + 61 = 113.
            int left = grid->x() + 1;
            for (int c = 0; c <= grid->Col(); ++c)
                left += grid->columnWidth(c) + 1;
            // With left at 113 and a panel 400 wide, the width to the edge is 400 - 113 - 5 = 282;
            // a species grid 300 wide gives 100 for the other kind.
            const int width = p.thirdOfSpecies ? panel_->findChild<QWidget*>(QStringLiteral("stGrmDrevina"))->width() / 3
                                               : panel_->width() - left - 5;
            picker->setGeometry(left, grid->y() + grid->horizontalHeader()->height(), width, picker->height());
            picker->show();
            picker->raise();
            picker->showPopup();
        }
        picker->setFocus();
        return;
    }
}

void TMainForm::ToggleTypedMark()
{
    const QString last = forest::ui::PosledniOpusteneOkynko();
    if (last.isEmpty())
        return;
    // The name of the last left place has two forms: "grid#property" for a grid cell and the bare
    // field name for a single field. "stGrmPoskozeni#POSKOZ_D" is split at position 14 into the
    // grid and the property.
    const qsizetype hash = last.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        auto* grid = panel_->findChild<forest::ui::TStringGridMuj*>(last.left(hash));
        forest::TObecnyLesniPrvek* row = grid ? grid->GetAktualniPrvek() : nullptr;
        if (!row)
            return;
        const QString property = last.mid(hash + 1);
        // A blue mark turns yellow and any other colour turns aqua, so a property without a mark
        // becomes blue at the first toggle.
        forest::NastavBarvuVlastnosti(row, property, forest::JeModra(forest::BarvaVlastnosti(row, property))
                                                         ? forest::clYellow
                                                         : forest::clAqua);
        row->SetBylEditovan(true);
        // The grid is loaded again so that the new colour shows at once.
        grid->NactiDataSVlastnostmi();
        return;
    }
    auto* field = panel_->findChild<forest::ui::TStringGridMujJednoPole*>(last);
    forest::TObecnyLesniPrvek* element = field ? field->Prvek() : nullptr;
    if (!element)
        return;
    // The same toggle as for a grid cell, but the property name comes from the field itself.
    forest::NastavBarvuVlastnosti(element, field->JmenoProperty,
                                  forest::JeModra(forest::BarvaVlastnosti(element, field->JmenoProperty))
                                      ? forest::clYellow
                                      : forest::clAqua);
    element->SetBylEditovan(true);
    field->NactiHodnotu();
}

bool TMainForm::GridEvent(QObject* watched, QEvent* event)
{
    forest::ui::TStringGridMuj* grid = GridOf(watched);
    // Grids in other windows, such as dialogs, are left alone, and so is every grid while no unit
    // is open.
    if (!grid || grid->window() != this || !session_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only the grid's own focus counts as entering, not that of its cell editor. The call is
        // queued because it can add a row and refresh the window, which should not happen inside
        // the focus event.
        if (watched == grid)
            QMetaObject::invokeMethod(this, [this, grid] { GridEntered(grid); }, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        // Left when the focus went outside the grid and its cell editor.
        QMetaObject::invokeMethod(
            this,
            [this, grid] {
                // By the time this queued call runs the focus has settled, so a move from a cell
                // to its editor is not taken for leaving. No focus widget at all, as when another
                // application is in front, counts as left.
                QWidget* now = QApplication::focusWidget();
                if (!now || (now != grid && !grid->isAncestorOf(now)))
                    GridLeft(grid);
            },
            Qt::QueuedConnection);
        return false;
    case QEvent::KeyPress:
        // This is the only case that can hold an event back; in all the others the grid still
        // processes it.
        return GridKey(grid, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonDblClick:
        // Queued, so the grid finishes its own double-click handling before the picker takes the
        // focus.
        QMetaObject::invokeMethod(this, [this, grid] { GridDoubleClicked(grid); }, Qt::QueuedConnection);
        return false;
    default:
        return false;
    }
}

} // namespace melvoj
