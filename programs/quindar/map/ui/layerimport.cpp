/*
 * Lets the user build a list of layer lines from files on disk and hands it on as the dialog
 * element's output. The form keeps the list in lines_, and the grid is a view of it: buttons and
 * menu items change lines_ through Edit, which redraws the grid, while typing in a cell goes back
 * through TakeCell. The drive, folder and filter boxes all lead to SetDirectory, which refills the
 * file list. DoIt ties this together: it loads the input, runs the form modally, and replaces the
 * input or passes it through.
 */
#include "programs/quindar/map/ui/layerimport.h"

#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/interaction.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quindar::map {

VARDO_DESCRIBE(TLayerImportDialog) { c.String("InitialDir", &Self::InitialDir); }

namespace {
// The description is read as UTF-8, because one of them has Czech letters. The mask may hold
// several patterns parted by semicolons, which SetDirectory splits.
struct TFilter {
    const char* description;
    const char* mask;
};
const TFilter kFilters[] = {{"Brenk objekty", "tn.are;tn.pnt;tn.lin;tn.ttx"},
                            {"Rastry", "*.ras;*.rak;*.tif;*.bmp;*.cit"},
                            {"Vardo objekty", "*.VRD"},
                            {"ArcView Shape Files", "*.SHP"},
                            {"Microstation DGN", "*.DGN"},
                            {"Tabulka *.DBF", "*.DBF"},
                            {"Tabulka *.DB", "*.DB"},
                            {"ARC ASC", "*.ASC"},
                            {"Všechny soubory", "*.*"}};

// The colour as the map keeps it (0x00BBGGRR).
int ToMapColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// Red sits in the lowest byte: red 255, green 128, blue 0 is kept as 0x0080FF, and the masks and
// shifts here take it apart again. Alpha is not kept.
QColor FromMapColor(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
} // namespace

TF_layimpForm::TF_layimpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_layimpForm"));
    setWindowTitle(QStringLiteral("F_layimpForm"));
    // The form frees itself when closed, unless the caller turns this off as DoIt does.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(504, 429);
    // Kept as a function member, so the way of asking for a colour can be replaced. A cancelled
    // dialog gives an invalid colour, which becomes an empty optional.
    chooseColor_ = [this](int start) -> std::optional<int> {
        const QColor c = QColorDialog::getColor(FromMapColor(start), this);
        return c.isValid() ? std::optional<int>(ToMapColor(c)) : std::nullopt;
    };
    grid_ = new QTableWidget(kLayerRows, 1, this);
    grid_->setObjectName(QStringLiteral("OutLayers"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, 300);
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // This signal also fires when the program fills the grid, so TakeCell has to tell the two
    // cases apart by showing_.
    connect(grid_, &QTableWidget::cellChanged, this, &TF_layimpForm::TakeCell);
    // Keeps the current row of lines_ equal to the grid's, because Edit passes lines_ alone,
    // without a row number.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { lines_.SetCurrent(row); });
    BuildMenu();
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport, not the grid.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu_->popup(grid_->viewport()->mapToGlobal(p)); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildSource());
    layout->addWidget(BuildButtons());
    layout->addWidget(grid_, 1);
    // These two calls come last: ShowLines needs the grid, and SetDirectory needs the lists,
    // filter and size label that BuildSource makes.
    ShowLines();
    SetDirectory(QDir::currentPath());
}

QWidget* TF_layimpForm::BuildSource()
{
    auto* box = new QGroupBox(QStringLiteral("Zdroj"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    drive_ = new QComboBox(box);
    drive_->setObjectName(QStringLiteral("InDrive"));
    drive_->setToolTip(QStringLiteral("Výběr zařízení"));
    for (const QFileInfo& d : QDir::drives())
        drive_->addItem(d.absoluteFilePath());
    // textActivated fires only on a choice by the user, so filling the box does not change the
    // folder.
    connect(drive_, &QComboBox::textActivated, this, &TF_layimpForm::SetDrive);
    dirs_ = new QListWidget(box);
    dirs_->setObjectName(QStringLiteral("InDir"));
    dirs_->setToolTip(QStringLiteral("Výběr adresáře"));
    // The list holds bare names, so each is joined to the current folder. For "..", /data/maps
    // gives /data/maps/.., which SetDirectory reduces to /data.
    connect(dirs_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { SetDirectory(QDir(directory_).absoluteFilePath(item->text())); });
    files_ = new QListWidget(box);
    files_->setObjectName(QStringLiteral("InFile"));
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files_->setToolTip(QStringLiteral("Dvojitým kliknutím myši  přidáte vrstvu do předpisu vpravo"));
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { AddFile(item->text()); });
    connect(files_, &QListWidget::itemSelectionChanged, this, &TF_layimpForm::FileClicked);
    filter_ = new QComboBox(box);
    filter_->setObjectName(QStringLiteral("InFilter"));
    filter_->setToolTip(QStringLiteral("Výběr typu vrstvy"));
    for (const TFilter& f : kFilters)
        filter_->addItem(QString::fromUtf8(f.description), QString::fromLatin1(f.mask));
    // Connected after the box is filled: the first addItem changes the current index, and
    // SetDirectory would then run before size_ exists. A new filter simply lists the same folder
    // again.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this] { SetDirectory(directory_); });
    size_ = new QLabel(box);
    size_->setObjectName(QStringLiteral("lbSize"));
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : std::initializer_list<QWidget*>{drive_, dirs_, files_, filter_, size_})
        layout->addWidget(w);
    return box;
}

// Builds the column through one local helper. Most buttons pass a small change of the lines to
// Edit; the colour button asks for a value first, and OK and Storno close the dialog.
QWidget* TF_layimpForm::BuildButtons()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    auto add = [&](const char* name, const QString& caption, const QString& hint, std::function<void()> action) {
        // The name's prefix picks the widget class: SB_ gives a tool button, other names a push
        // button. The cast for the OK button below relies on its name not having that prefix.
        QAbstractButton* b = QString::fromLatin1(name).startsWith(u"SB_") ? static_cast<QAbstractButton*>(new QToolButton(column))
                                                                          : new QPushButton(column);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setToolTip(hint);
        // An empty function means the button is shown without an action, as with the first one.
        if (action)
            connect(b, &QAbstractButton::clicked, this, std::move(action));
        layout->addWidget(b);
        return b;
    };
    add("BitBtn7", QStringLiteral("Expert"),
        QStringLiteral("Velmi interaktivní průvodce vkládáním vrstev pro středně pokročilé začátečníky"), {});
    add("SB_Up", QStringLiteral("▲"), QStringLiteral("Přesun vrstvy (řádku) nahoru"),
        [this] { Edit([](TLayerLines& l) { l.MoveUp(); }); });
    add("SB_Down", QStringLiteral("▼"), QStringLiteral("Přesun vrstvy (řádku) dolů"),
        [this] { Edit([](TLayerLines& l) { l.MoveDown(); }); });
    add("BitBtn3", QStringLiteral("+"), QStringLiteral("Pokyn k prohledávání podadresářů"),
        [this] { Edit([](TLayerLines& l) { l.TogglePlus(); }); });
    add("BitBtn4", QStringLiteral("*"), QStringLiteral("Zkrácení cesty a nahrazení jména souboru divokou značkou"),
        [this] { Edit([](TLayerLines& l) { l.Wildcard(); }); });
    add("BitBtn5", QStringLiteral("!"), QStringLiteral("Výčtová vlastnost ... seznam hodnot pro kladný výběr"),
        [this] { Edit([](TLayerLines& l) { l.ToggleSelection(u'!'); }); });
    add("BitBtn6", QStringLiteral("-"), QStringLiteral("Výčtová vlastnost ... seznam hodnot pro záporný výběr"),
        [this] { Edit([](TLayerLines& l) { l.ToggleSelection(u'-'); }); });
    add("BitBtn8", QStringLiteral("@COLOR"), QStringLiteral("Nastavení barvy pro vrstvu"), [this] { ChooseColor(); });
    add("BitBtn9", QStringLiteral("@USECOLOR"), QStringLiteral("Zapnutí/vypnutí použití barvy pro vrstvu"),
        [this] { Edit([](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USECOLOR")); }); });
    add("BitBtn10", QStringLiteral("@SYMBOL"), QStringLiteral("Nastavení symbolu (značky) pro vrstvu"),
        [this] { Edit([](TLayerLines& l) { l.SetSymbol(); }); });
    add("BitBtn11", QStringLiteral("@USESYMBOL"), QStringLiteral("Zapnutí/vypnutí použití symbolu (značky) pro vrstvu"),
        [this] { Edit([](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USESYMBOL")); }); });
    add("BitBtn12", QStringLiteral("@CONDITION"), QStringLiteral("Vložení podmínkového výrazu"),
        [this] { Edit([](TLayerLines& l) { l.SetKey(QStringLiteral("@CONDITION")); }); });
    auto* ok = static_cast<QPushButton*>(add("BitBtn1", QStringLiteral("OK"), {}, [this] { accept(); }));
    // Makes Enter press OK when no other button takes it.
    ok->setDefault(true);
    add("BitBtn2", QStringLiteral("Storno"), {}, [this] { reject(); });
    layout->addStretch();
    return column;
}

// Offers many of the same edits as the buttons, and adds inserting a row, deleting a row and
// shortening the path.
void TF_layimpForm::BuildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("LayMenu"));
    auto item = [this](const QString& text, std::function<void(TLayerLines&)> action) {
        // The action is captured by value, because the connection outlives this call and its
        // parameters.
        connect(menu_->addAction(text), &QAction::triggered, this, [this, action] { Edit(action); });
    };
    item(QStringLiteral("Vložit řádek"), [](TLayerLines& l) { l.InsertRow(); });
    item(QStringLiteral("Smazat řádek"), [](TLayerLines& l) { l.DeleteRow(); });
    item(QStringLiteral("Zkrátit cestu"), [](TLayerLines& l) { l.ShortenPath(); });
    menu_->addSeparator();
    item(QStringLiteral("+ (přidat/ubrat)"), [](TLayerLines& l) { l.TogglePlus(); });
    item(QStringLiteral("*"), [](TLayerLines& l) { l.Wildcard(); });
    item(QStringLiteral("!"), [](TLayerLines& l) { l.ToggleSelection(u'!'); });
    item(QStringLiteral("- (přidat/ubrat)"), [](TLayerLines& l) { l.ToggleSelection(u'-'); });
    menu_->addSeparator();
    item(QStringLiteral("@"), [](TLayerLines& l) { l.SetKey(QStringLiteral("@")); });
    item(QStringLiteral("@DRUH="), [](TLayerLines& l) { l.SetKey(QStringLiteral("!DRUH")); });
    // Connected directly, since the colour must be asked for before there is an edit to make.
    connect(menu_->addAction(QStringLiteral("@COLOR=")), &QAction::triggered, this, [this] { ChooseColor(); });
    item(QStringLiteral("@USECOLOR"), [](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USECOLOR")); });
    item(QStringLiteral("@SYMBOL="), [](TLayerLines& l) { l.SetSymbol(); });
    item(QStringLiteral("@USESYMBOL"), [](TLayerLines& l) { l.ToggleBoolean(QStringLiteral("@USESYMBOL")); });
    item(QStringLiteral("@CONDITION="), [](TLayerLines& l) { l.SetKey(QStringLiteral("@CONDITION")); });
}

// Replaces the whole list, including the current row, and not just the texts.
void TF_layimpForm::SetLines(const QStringList& lines)
{
    lines_ = TLayerLines(lines);
    ShowLines();
}

// Every change by button or menu goes through here, so the grid cannot fall behind lines_. Code
// that changes lines_ elsewhere must call ShowLines itself.
void TF_layimpForm::Edit(const std::function<void(TLayerLines&)>& action)
{
    action(lines_);
    ShowLines();
}

void TF_layimpForm::ShowLines()
{
    // Setting cell texts fires cellChanged. Without this flag TakeCell would write rows back into
    // lines_ while the grid is only partly filled.
    showing_ = true;
    const QStringList& rows = lines_.Rows();
    grid_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Existing items are reused, and new ones are made only for cells that have none. The grid
        // owns them.
        if (QTableWidgetItem* item = grid_->item(r, 0))
            item->setText(rows[r]);
        else
            grid_->setItem(r, 0, new QTableWidgetItem(rows[r]));
    }
    grid_->setCurrentCell(lines_.Current(), 0);
    showing_ = false;
}

// Takes over a text the user typed. It does not call ShowLines, as the cell already shows the new
// text.
void TF_layimpForm::TakeCell(int row, int column)
{
    if (showing_ || column != 0)
        return;
    QStringList rows = lines_.Rows();
    rows[row] = grid_->item(row, 0)->text();
    // Read before SetRows and put back after it, so the edited row stays current whatever SetRows
    // does.
    const int current = lines_.Current();
    lines_.SetRows(rows);
    lines_.SetCurrent(current);
}

void TF_layimpForm::ChooseColor()
{
    const std::optional<int> chosen = chooseColor_(lines_.ColorToEdit());
    Edit([&](TLayerLines& l) { l.SetColor(chosen.value_or(0)); });
}

// SetDirectory ignores a missing folder silently, so the check is made here, where the user can be
// told. After the message the lists show the root folder.
void TF_layimpForm::SetDrive(const QString& drive)
{
    if (QDir(drive).exists()) {
        SetDirectory(drive);
        return;
    }
    platform::Ui().Error(QStringLiteral("Chyba při změně adresáře: ") +
                         QStringLiteral("složka %1 neexistuje").arg(drive));
    SetDirectory(QDir::rootPath());
}

void TF_layimpForm::SetDirectory(const QString& directory)
{
    QDir dir(directory);
    if (!dir.exists())
        return;
    // Stored with the lists below as one step: AddFile and FileClicked join the bare names in
    // files_ to this path, so the two must describe the same folder.
    directory_ = dir.absolutePath();
    dirs_->clear();
    // NoDot hides "." but keeps "..", which is the way up to the parent folder.
    dirs_->addItems(dir.entryList(QDir::Dirs | QDir::NoDot, QDir::Name | QDir::IgnoreCase));
    files_->clear();
    // "tn.are;tn.pnt;tn.lin;tn.ttx" becomes four masks. QDir matches names without regard to case
    // unless told otherwise, so "*.SHP" also lists roads.shp.
    const QStringList masks = filter_->currentData().toString().split(u';');
    files_->addItems(dir.entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // The refilled list has no selection, so an old size must not stay on show.
    size_->clear();
}

void TF_layimpForm::AddFile(const QString& fileName)
{
    Edit([&](TLayerLines& l) { l.AddFile(QDir(directory_).absoluteFilePath(fileName)); });
}

// Several files can be selected, but the size in bytes is that of the first one in the selection.
// With none selected the label is empty.
void TF_layimpForm::FileClicked()
{
    const QList<QListWidgetItem*> chosen = files_->selectedItems();
    size_->setText(chosen.isEmpty() ? QString()
                                    : QString::number(QFileInfo(QDir(directory_).absoluteFilePath(
                                                                    chosen.front()->text()))
                                                          .size()));
}

void TLayerImportDialog::DoIt()
{
    inherited::DoIt();
    auto* form = new TF_layimpForm;
    // The lines are read after exec returns, so closing must not delete the form; it is deleted by
    // hand below.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!InitialDir.isEmpty() && QDir(InitialDir).exists())
        form->SetDirectory(InitialDir);
    // Null when the input is missing or of another class; the form then keeps the lines it started
    // with.
    auto* input = dynamic_cast<framework::TStringListElement*>(Input());
    if (input)
        form->SetLines(input->Values());
    const bool ok = form->exec() == QDialog::Accepted;
    // Copied out before the form that holds them is deleted.
    const TLayerLines lines = form->Lines();
    delete form;
    // OK with no lines at all is treated like Storno.
    if (ok && !lines.Rows().isEmpty()) {
        // The input is replaced; it goes only when nothing else holds it.
        TElement* old = Input();
        SetInput(nullptr);
        if (old && old->HasNoOwner())
            framework::Free(old);
        SetOutput(lines.ToItems());
        return;
    }
    // Here the input itself becomes the output. A string list is split into names and values
    // first, and an element of another class passes as it is.
    if (input)
        input->SplitNameValues();
    SetOutput(Input());
}

void RegisterLayerImportClasses() { framework::RegisterElementClass(TLayerImportDialog::StaticClass()); }

} // namespace quindar::map
