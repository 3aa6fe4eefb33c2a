/*
 * Shows three editable grids over the land-row sets of one stand and keeps them in step with those
 * sets. Focus changes, cell selection, keys and double-clicks all arrive as events; the handlers
 * write the grid's edits into the rows, add, free or delete rows in the set, and then rebuild the
 * grids through Obnov. Such work itself moves the focus and the current cell, so the handlers
 * switch `obsluha_` off while they run and on again at the end. The position of a grid in `gridy_`
 * selects its entry in kDruhy, its picker and its set. Closing the dialog passes through the same
 * leave handling as moving out of a grid.
 */
#include "programs/melvoj/dialogs/landrows.h"

#include "dialogs/utils/alarm.h"
#include "programs/melvoj/dialogs/gridfocus.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/obecnylesniprvek.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace melvoj {

namespace {

// Per grid: its name, panel, designation, nature-protection and kind
// columns, the kind's validity property, the picker and its code list, and
// the messages.
struct TDruhRadku {
    const char* Grid;
    const char* Panel;
    const char* Oznaceni;
    const char* Ochrana;
    const char* Druh;
    const char* Platnost;
    const char* Vyber;
    const char* Soubor;
    const char* Existuje;
    const char* Dotaz;
};
// The order is binding: the constructor builds the grids and pickers from it, and Index, Sada and
// Sloupce rely on 0 being BZL, 1 JP and 2 OST.
constexpr TDruhRadku kDruhy[] = {
    {"stGrmBezlesi", "PBezlesi", "BZL", "OCHR_PRIR_BZL", "BZL_DRUH", "BZL_DRUHVPoradku", "CobBZL_DRUH", "CIS_BEZL.DB",
     "Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi.", "Mám opravdu smazat řádek bezlesí ?"},
    {"stGrmJinyPozemek", "PJinePoz", "JP", "OCHR_PRIR_JP", "JP_DRUH", "JP_DRUHVPoradku", "CobJP_DRUH", "CIS_JINE.DB",
     "Jiný pozemek \"0\" existuje. Zobrazuji existujicí jiný pozemek.", "Mám opravdu smazat řádek jiného pozemku ?"},
    {"stGrmOstatni", "POstatni", "OST", "OCHR_PRIR_OST", "OP_DRUH", "OP_DRUHVPoradku", "CobOP_DRUH", "CIS_OST.DB",
     "Ostatní pozemek \"0\" existuje. Zobrazuji existujicí ostatní pozemek.",
     "Mám opravdu smazat řádek ostatního pozemku ?"},
};

// `dorlany` adds one column, the management regime, to the first two kinds; the third has the same
// columns in both editions. The lists name the properties that SloupecProperty is later asked for,
// so the designation, kind and protection columns have to stay in them.
void Sloupce(forest::ui::TStringGridMuj& grid, int druh, bool dorlany)
{
    grid.VytvorSloupce();
    if (druh == 0) {
        if (dorlany)
            grid.ZobrazJenSloupce({{"BZL", "Bezlesí", 37}, {"BZL_P_st", "Plocha", 45}, {"BZL_V_st", "Výměra", 45},
                                   {"BZL_VYUZ", "Způsob využití", 150}, {"BZL_MNG_REZIM", "Mng.r.", 35},
                                   {"BZL_DRUH", "Dr.b.", 30}, {"MAJ_KOD_BZL", "Majitel", 55}, {"MAJ_DRUH_BZL", "Dr.m.", 30},
                                   {"KU_KOD_BZL", "Katastr.území", 70}, {"LES_URAD_BZL", "L.úř.", 40},
                                   {"KVAL_P_BZL", "Kv.", 17}, {"POT_VLAST_BZL", "Pot.Vl.", 32},
                                   {"SKUPPARC_BZL", "Sk.parc.", 45}, {"INV_CIS_BZL", "Inv.čís.", 45},
                                   {"CISLO_TEL_BZL", "Čísl.tel.", 45}, {"LT_BZL", "LT", 35}, {"PLT_BZL", "PLT", 35},
                                   {"SLT_BZL", "SLT", 35}, {"OCHR_PRIR_BZL", "Ochrana přírody", 145}, {"LVS_BZL", "LVS", 35}});
        else
            grid.ZobrazJenSloupce({{"BZL", "Bezlesí", 37}, {"BZL_P_st", "Plocha", 45}, {"BZL_V_st", "Výměra", 45},
                                   {"BZL_VYUZ", "Způsob využití", 150}, {"BZL_DRUH", "Dr.b.", 30},
                                   {"MAJ_KOD_BZL", "Majitel", 55}, {"MAJ_DRUH_BZL", "Dr.m.", 30},
                                   {"KU_KOD_BZL", "Katastr.území", 70}, {"LES_URAD_BZL", "L.úř.", 40},
                                   {"KVAL_P_BZL", "Kv.", 17}, {"POT_VLAST_BZL", "Pot.Vl.", 32},
                                   {"SKUPPARC_BZL", "Sk.parc.", 45}, {"INV_CIS_BZL", "Inv.čís.", 45},
                                   {"CISLO_TEL_BZL", "Čísl.tel.", 45}, {"LT_BZL", "LT", 35}, {"PLT_BZL", "PLT", 35},
                                   {"SLT_BZL", "SLT", 35}, {"OCHR_PRIR_BZL", "Ochrana přírody", 145}, {"LVS_BZL", "LVS", 35}});
    } else if (druh == 1) {
        if (dorlany)
            grid.ZobrazJenSloupce({{"JP", "Jiné", 37}, {"JP_P_st", "Plocha", 40}, {"JP_V_st", "Výměra", 40},
                                   {"JP_VYUZ", "Způsob využití", 150}, {"JP_MNG_REZIM", "Mng.r.", 35},
                                   {"JP_DRUH", "Dr.j.", 26}, {"MAJ_KOD_JP", "Majitel", 48}, {"MAJ_DRUH_JP", "Dr.m.", 27},
                                   {"LES_URAD_JP", "L.úř.", 34}, {"KU_KOD_JP", "Katastr.území", 68},
                                   {"KVAL_P_JP", "Kv.", 17}, {"DRUH_POZ_JP", "Dr.poz.", 34},
                                   {"POT_VLAST_JP", "Pot.Vl.", 32}, {"SKUPPARC_JP", "Sk.parc.", 38},
                                   {"INV_CIS_JP", "Inv.čís.", 45}, {"CISLO_TEL_JP", "Čísl.tel.", 45},
                                   {"OCHR_PRIR_JP", "Ochrana přírody", 145}, {"LVS_JP", "LVS", 35}});
        else
            grid.ZobrazJenSloupce({{"JP", "Jiné", 37}, {"JP_P_st", "Plocha", 40}, {"JP_V_st", "Výměra", 40},
                                   {"JP_VYUZ", "Způsob využití", 150}, {"JP_DRUH", "Dr.j.", 26},
                                   {"MAJ_KOD_JP", "Majitel", 48}, {"MAJ_DRUH_JP", "Dr.m.", 27},
                                   {"LES_URAD_JP", "L.úř.", 34}, {"KU_KOD_JP", "Katastr.území", 68},
                                   {"KVAL_P_JP", "Kv.", 17}, {"DRUH_POZ_JP", "Dr.poz.", 34},
                                   {"POT_VLAST_JP", "Pot.Vl.", 32}, {"SKUPPARC_JP", "Sk.parc.", 38},
                                   {"INV_CIS_JP", "Inv.čís.", 45}, {"CISLO_TEL_JP", "Čísl.tel.", 45},
                                   {"OCHR_PRIR_JP", "Ochrana přírody", 145}, {"LVS_JP", "LVS", 35}});
    } else {
        grid.ZobrazJenSloupce({{"OST", "Ostat.", 37}, {"OST_P_st", "Plocha", 40}, {"OST_V_st", "Výměra", 40},
                               {"OST_VYUZ", "Způsob využití", 150}, {"OP_DRUH", "Dr.o.", 26},
                               {"MAJ_KOD_OST", "Majitel", 48}, {"MAJ_DRUH_OST", "Dr.m.", 27},
                               {"LES_URAD_OST", "L.úř.", 34}, {"KU_KOD_OST", "Katastr.území", 68},
                               {"KVAL_P_OST", "Kv.", 17}, {"DRUH_POZ_OST", "Dr.poz.", 34},
                               {"POT_VLAST_OST", "Pot.Vl.", 32}, {"SKUPPARC_OST", "Sk.parc.", 38},
                               {"CISLO_TEL_OST", "Čísl.tel.", 45}, {"OCHR_PRIR_OST", "Ochrana přírody", 145}});
    }
}

} // namespace

// Creates the position fields, then a panel with a grid and a hidden picker for each entry of
// kDruhy. The focus is followed only once `gridy_` is complete, because SledujFokusGridu takes its
// own copy of the list; Obnov then loads the data.
TFBzl2000::TFBzl2000(TOkoli okoli, QWidget* parent) : QDialog(parent), okoli_(std::move(okoli))
{
    setObjectName(QStringLiteral("FBzl2000"));
    setWindowTitle(QStringLiteral("Bezlesí, jiné pozemky, ostatní "));
    resize(1000, 560);
    auto* layout = new QVBoxLayout(this);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(34);
    layout->addWidget(panel1);
    const struct {
        const char* vlastnost;
        const char* text;
        int levy;
        int sirka;
    } kPozice[] = {{"ODD", "Oddělení", 6, 35}, {"DIL", "Dílec", 58, 19}, {"POR", "Porost", 94, 20}};
    for (const auto& p : kPozice) {
        auto* pole = new forest::ui::TStringGridMujJednoPole(panel1);
        pole->setObjectName(QStringLiteral("StGrm") + QString::fromLatin1(p.vlastnost));
        pole->JmenoProperty = QString::fromLatin1(p.vlastnost);
        pole->setGeometry(p.levy, 12, p.sirka, 19);
        pole->SetPouzeCteni(true);
        auto* label = new QLabel(QString::fromUtf8(p.text), panel1);
        label->move(p.levy, 0); // at the left edge of its field
        pozice_.push_back(pole);
    }
    const QString ciselnik = platform::ResolveInDir(okoli_.ProgramDir, QStringLiteral("ciselnik"));
    for (const TDruhRadku& d : kDruhy) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(d.Panel));
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(0, 0, 0, 0);
        auto* grid = new forest::ui::TStringGridMuj(panel);
        grid->setObjectName(QString::fromLatin1(d.Grid));
        grid->NastavVzhledEditace();
        // The filter sits on both objects because an item view receives its keys itself but its
        // mouse events through the viewport.
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        inner->addWidget(grid);
        layout->addWidget(panel, 1);
        // The picker is a sibling of the grid, not its child, so focus in the picker counts as
        // outside the grid.
        auto* vyber = new forest::ui::TComboBoxCiselnikProGrid(panel);
        vyber->setObjectName(QString::fromLatin1(d.Vyber));
        vyber->Grid = grid;
        vyber->JmenoHlProperty = QString::fromLatin1(d.Druh);
        vyber->NastavZpPrevodu(forest::ui::TComboBoxMuj::dleJinehoSloupce);
        vyber->hide();
        platform::db::TTable t;
        t.SetDatabaseName(ciselnik);
        t.SetTableName(QString::fromLatin1(d.Soubor));
        t.SetReadOnly(true);
        try {
            vyber->NactiZTabulkyIJinySloupec(t, QStringLiteral("POPIS"), QStringLiteral("KOD"));
        } catch (const std::exception&) {
            // A code list that will not open leaves the picker empty.
        }
        // The signal also carries the previous row and column; the lambda takes just the first two
        // arguments.
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this, grid](int row, int column) { VybranaBunka(grid, row, column); });
        gridy_.push_back(grid);
        vybery_.push_back(vyber);
    }
    stGrmBezlesi = gridy_[0];
    stGrmJinyPozemek = gridy_[1];
    stGrmOstatni = gridy_[2];
    // The flag is read through `this` at each focus change, so a handler that clears it silences
    // the calls from then on.
    SledujFokusGridu(
        this, gridy_, [this] { return obsluha_; }, [this](forest::ui::TStringGridMuj* g) { VstupDoGridu(g); },
        [this](forest::ui::TStringGridMuj* g) { OpusteniGridu(g); });
    Obnov();
}

// Has to run while `gridy_` and the child widgets still exist: the connected lambdas call back
// into this object, and the widgets are destroyed only after this body.
TFBzl2000::~TFBzl2000()
{
    PustGridy(this, gridy_);
}

// A grid outside the list gives 3, one past the end of kDruhy and `vybery_`, so callers may pass
// only the dialog's own grids.
int TFBzl2000::Index(forest::ui::TStringGridMuj* grid) const
{
    return int(std::find(gridy_.begin(), gridy_.end(), grid) - gridy_.begin());
}

// Null when there is no stand or the element is not a TPorost; callers have to allow for that. The
// set is fetched from the stand on each call, not remembered.
forest::TLesniMnozina* TFBzl2000::Sada(forest::ui::TStringGridMuj* grid) const
{
    auto* porost = dynamic_cast<forest::TPorost*>(okoli_.Porost);
    if (!porost)
        return nullptr;
    switch (Index(grid)) {
    case 0: return static_cast<forest::TLesniMnozina*>(porost->GetBezlesiMN());
    case 1: return static_cast<forest::TLesniMnozina*>(porost->GetJinyPozemekMN());
    default: return static_cast<forest::TLesniMnozina*>(porost->GetOstatniMN());
    }
}

void TFBzl2000::Obnov()
{
    // The former value is put back at the end instead of true, so a handler that calls Obnov with
    // the handling switched off still has it off afterwards.
    const bool obsluha = obsluha_;
    obsluha_ = false;
    // Same order as the fields built in the constructor: ODD, DIL, POR.
    forest::TObecnyLesniPrvek* pozice[] = {okoli_.Oddeleni, okoli_.Dilec, okoli_.Porost};
    for (std::size_t i = 0; i < pozice_.size(); ++i) {
        pozice_[i]->SetPrvek(pozice[i]);
        pozice_[i]->NactiHodnotu();
    }
    for (forest::ui::TStringGridMuj* grid : gridy_) {
        // Without a stand the set is null and the grid is bound to nothing. Columns are rebuilt
        // after the binding and before the data is loaded into them.
        grid->SetObLesMN(Sada(grid));
        Sloupce(*grid, Index(grid), okoli_.Dorlany);
        grid->NactiDataSVlastnostmi();
        grid->SetPouzeCteni(false);
    }
    obsluha_ = obsluha;
}

bool TFBzl2000::PridejRadek(forest::ui::TStringGridMuj* grid)
{
    forest::TLesniMnozina* sada = Sada(grid);
    if (!sada) {
        dialogs::ShowAlarmMessage(QStringLiteral("Napřed přidej porost."));
        return false;
    }
    const TDruhRadku& d = kDruhy[Index(grid)];
    // The count tells a new row from a found one: if a row "0" is already there,
    // SetNovyNeboAktualniPrvek leaves the count as it was, for example 3 before and 3 after, and
    // the method reports it instead of touching that row.
    const int pred = sada->GetCount();
    sada->SetNovyNeboAktualniPrvek(QStringLiteral("0"));
    auto* radek = dynamic_cast<forest::TObecnyLesniPrvek*>(sada->AktualniPrvek());
    if (!radek || sada->GetCount() == pred) {
        dialogs::ShowAlarmMessage(QString::fromUtf8(d.Existuje));
        return false;
    }
    framework::SetPropText(radek, QString::fromLatin1(d.Oznaceni), QStringLiteral("0"));
    // The stand is certainly present here, since Sada returned a set only after finding one. The
    // link to it is set before the row is marked as new.
    radek->SetVazba(okoli_.Porost->RId());
    radek->OznacJakoNovy();
    return true;
}

// An empty grid gets its first row; without a stand, PridejRadek only shows its message. A grid
// entered with the protection column current opens the protection dialog for that row.
void TFBzl2000::VstupDoGridu(forest::ui::TStringGridMuj* grid)
{
    forest::TLesniMnozina* sada = Sada(grid);
    // The message box or the protection dialog takes the focus and gives it back, which would
    // otherwise count as leaving and entering the grid again.
    obsluha_ = false;
    if (!sada || sada->PocetPrvku() == 0) {
        PridejRadek(grid);
        Obnov();
    } else if (grid->currentColumn() == grid->SloupecProperty(QString::fromLatin1(kDruhy[Index(grid)].Ochrana))) {
        if (auto* radek = grid->PrvekRadku(grid->Row()); radek && okoli_.OchranaPrirody)
            okoli_.OchranaPrirody(*radek);
        Obnov();
    }
    obsluha_ = true;
}

void TFBzl2000::VybranaBunka(forest::ui::TStringGridMuj* grid, int row, int column)
{
    // Row -1 means no current cell, as when a grid is cleared. The flag also keeps out the
    // selection changes that a reload in Obnov causes.
    if (!obsluha_ || row < 0 || column != grid->SloupecProperty(QString::fromLatin1(kDruhy[Index(grid)].Ochrana)))
        return;
    // The signal counts rows from 0, PrvekRadku from 1: the top row arrives as 0 and is looked up
    // as 1.
    forest::TObecnyLesniPrvek* radek = grid->PrvekRadku(row + 1);
    if (!radek || !okoli_.OchranaPrirody)
        return;
    obsluha_ = false;
    // The callback receives the row alone, so the set's current element is brought in line with it
    // first.
    if (forest::TLesniMnozina* sada = Sada(grid))
        sada->SetAktualniPrvek(radek);
    okoli_.OchranaPrirody(*radek);
    Obnov();
    obsluha_ = true;
}

void TFBzl2000::OpusteniGridu(forest::ui::TStringGridMuj* grid)
{
    forest::TLesniMnozina* sada = Sada(grid);
    obsluha_ = false;
    // Comes before the search below, so that a designation just typed over the "0" is already in
    // the row and the row is kept.
    grid->ZapisData();
    const TDruhRadku& d = kDruhy[Index(grid)];
    // Entering the grid again does not reopen the protection dialog.
    if (grid->currentColumn() == grid->SloupecProperty(QString::fromLatin1(d.Ochrana)))
        grid->setCurrentCell(grid->currentRow(), 1);
    bool uvolneno = false;
    // Going from the end keeps the indexes still to be visited valid when a freed row shortens the
    // set. Without a set the loop starts at -1 and does nothing. Spaces do not matter: " 0 " is
    // freed, "10" is not.
    for (int i = sada ? sada->GetCount() - 1 : -1; i >= 0; --i) {
        auto* radek = dynamic_cast<forest::TObecnyLesniPrvek*>(sada->GetElement(i));
        if (radek && radek->GetPropertyAsString(QString::fromLatin1(d.Oznaceni)).trimmed() == QLatin1String("0")) {
            framework::Free(radek); // a row still designated 0 leaves nothing for the save
            uvolneno = true;
        }
    }
    // The grid still shows the freed rows, so it has to be loaded again before it is used.
    if (uvolneno)
        Obnov();
    obsluha_ = true;
}

// Called by eventFilter for two cases only: Ctrl+Del, and Down on the last row. Both write the
// pending edits first, so that the reload in Obnov does not overwrite them.
void TFBzl2000::Klavesa(forest::ui::TStringGridMuj* grid, int key, bool ctrl)
{
    obsluha_ = false;
    if (key == Qt::Key_Delete && ctrl) {
        grid->ZapisData();
        forest::TObecnyLesniPrvek* radek = grid->PrvekRadku(grid->Row());
        // The preset answer is No, so a hasty Enter deletes nothing.
        if (radek && platform::Ui().Ask(QString::fromUtf8(kDruhy[Index(grid)].Dotaz), platform::Buttons::YesNo,
                                        platform::Answer::No, QStringLiteral("Ověření příkazu"))
                         == platform::Answer::Yes) {
            // The grid lets go of its set before the row disappears, so it holds no pointer to a
            // deleted row; Obnov binds it again.
            grid->SetObLesMN(nullptr);
            // A row created since the last save is simply freed. A stored one goes to the window's
            // callback, which has to remember it for the next save; with no callback given it is
            // freed as well.
            if (radek->BylNoveVytvoren() || !okoli_.Smazat)
                framework::Free(radek);
            else
                okoli_.Smazat(radek);
            Obnov();
        }
    } else if (key == Qt::Key_Down) {
        grid->ZapisData();
        // When no row was added, PridejRadek has already said why and the grid needs no reload.
        if (PridejRadek(grid))
            Obnov();
    }
    obsluha_ = true;
}

void TFBzl2000::OtevriVyber(forest::ui::TStringGridMuj* grid)
{
    const TDruhRadku& d = kDruhy[Index(grid)];
    const int sloupec = grid->SloupecProperty(QString::fromLatin1(d.Druh));
    if (grid->currentColumn() != sloupec)
        return;
    // Showing the picker and moving the focus to it would otherwise run OpusteniGridu, which could
    // free the very row being edited.
    obsluha_ = false;
    // Anything but the text "True" counts as invalid, an empty answer included. The grid is
    // reloaded so that the cell shows the emptied kind.
    if (forest::TObecnyLesniPrvek* radek = grid->PrvekRadku(grid->Row());
        radek && radek->GetPropertyAsString(QString::fromLatin1(d.Platnost)) != QLatin1String("True")) {
        framework::SetPropText(radek, QString::fromLatin1(d.Druh), QString());
        grid->NactiDataSVlastnostmi();
    }
    forest::ui::TComboBoxCiselnikProGrid* vyber = vybery_[std::size_t(Index(grid))];
    if (vyber->isHidden()) {
        // The picker opens at the left edge of the column after the kind, leaving the kind cell
        // visible. The grid's x() is added because the picker is placed in the panel's
        // coordinates.
        const int levy = grid->x() + grid->columnViewportPosition(sloupec + 1);
        vyber->move(levy, grid->y() + grid->horizontalHeader()->height());
        // Reaches to 5 pixels before the panel's right edge but is at least 60 wide: in a panel of
        // 900, a left edge of 400 gives 495, and one of 870 gives 25, raised to 60.
        vyber->resize(std::max(60, grid->parentWidget()->width() - levy - 5), 19);
        vyber->show();
        vyber->showPopup();
    }
    vyber->setFocus();
    obsluha_ = true;
}

bool TFBzl2000::eventFilter(QObject* watched, QEvent* event)
{
    for (forest::ui::TStringGridMuj* grid : gridy_) {
        if (watched != grid && watched != grid->viewport())
            continue;
        if (event->type() == QEvent::MouseButtonDblClick) {
            OtevriVyber(grid);
            // True in the kind column keeps the double-click from also opening the cell editor; in
            // other columns the grid handles it as usual.
            return grid->currentColumn() == grid->SloupecProperty(QString::fromLatin1(kDruhy[Index(grid)].Druh));
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
            // Row() counts from 1, so with 4 rows Down is taken over at row 4 only, and from row 3
            // it moves on normally.
            if ((key->key() == Qt::Key_Delete && ctrl) || (key->key() == Qt::Key_Down && grid->Row() >= grid->rowCount())) {
                Klavesa(grid, key->key(), ctrl);
                return true;
            }
        }
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and closing the window all end here, so the edits are written and the "0"
// rows freed whatever the result; rejecting does not undo them.
void TFBzl2000::done(int result)
{
    for (forest::ui::TStringGridMuj* grid : gridy_)
        OpusteniGridu(grid);
    QDialog::done(result);
}

} // namespace melvoj
