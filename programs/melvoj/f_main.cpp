#include "programs/melvoj/f_main.h"

#include "dialogs/utils/exeversion.h"
#include "framework/version/fileversion.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/print/font.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/mainlayout.h"
#include "script/shell/maintool.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace melvoj {

namespace {

constexpr int kLabelHeight = 11;
constexpr QSize kDesignedSize{721, 519};
constexpr QSize kWideSize{670, 565};
constexpr QSize kDesignedPanel{702, 455};
constexpr QSize kWidePanel{637, 485};

QFont Face(const char* windowsFace, int points, bool bold = false)
{
    QFont font(platform::print::SubstituteFontFamily(QString::fromLatin1(windowsFace)));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// value x 82 / 100 rounded to the nearest integer, halves to the even
// neighbour; in whole numbers so that 75 x 0.82 is exactly a half.
int ScaleWide(int value)
{
    const int scaled = value * 82;
    const int whole = scaled / 100;
    const int rest = scaled % 100;
    return whole + ((rest > 50 || (rest == 50 && whole % 2 != 0)) ? 1 : 0);
}

struct TColumn {
    const char* title;
    int width;
    bool hidden = false;
};

// The columns the window shows in each grid, in the element class's order.
const QHash<QString, QList<TColumn>>& GridColumns()
{
    static const QHash<QString, QList<TColumn>> columns{
        {QStringLiteral("stGrmKategorie1"), {{"Překryv", 35}}},
        {QStringLiteral("stGrmZvlSt"), {{"Zvl.Stat.", 25}}},
        {QStringLiteral("stGrmCISLO_TEL"), {{"Čís.tel.", 25}}},
        {QStringLiteral("stGrmDrevina"),
         {{"Dřev.", 30},   {"Zast.", 23}, {"D", 17},       {"H", 17},     {"Bon", 20},      {"Vtab", 28},
          {"Vs/ha", 28},   {" Vs ", 40},  {" N ", 32},     {"G", 19},     {"Gn.", 17},      {"P", 10},
          {"Exh.", 19},    {"%S", 23},    {"Kv.", 17},     {"jehlnevi", 12, true}, {"%", 23}, {"TV/Ha", 28},
          {"TV", 32},      {"TO", 40},    {"Pošk.", 35},   {"GP", 16},    {"GPO", 40},      {"RS", 19}}},
        {QStringLiteral("stGrmZalesneni"), {{"Dř.zal.", 30}, {"% zal.", 23}, {"pl.", 37}}},
        {QStringLiteral("stGrmPoskozeni"), {{"Posk.", 30}, {"%", 23}}},
    };
    return columns;
}

// The small grids of the stand and the stand group show no title row.
bool HasTitleRow(const QString& grid)
{
    return grid == QLatin1String("stGrmDrevina") || grid == QLatin1String("stGrmZalesneni") ||
           grid == QLatin1String("stGrmPoskozeni");
}

} // namespace

QString UnitNotOpenMessage()
{
    return QStringLiteral("Data lesního celku zatím nelze v tomto programu otevřít.");
}

QString MainFormTitle(int majorVersion, const TEditions& editions, const QString& dataDirectory)
{
    QString title = QStringLiteral("Zevlo 20%1").arg(majorVersion, 2, 10, QLatin1Char('0'));
    if (editions.velbor)
        title = QStringLiteral("Zevlo 2003 Verze pro Velbor");
    if (editions.mirtal)
        title = QStringLiteral("Zevlo 2003 Verze pro Mirtal");
    if (editions.dorlany)
        title = QStringLiteral("Zevlo  Verze pro Dorlany");
    if (editions.kravnik)
        title = QStringLiteral("Zevlo  Verze pro Kravnik");
    return title + QLatin1Char(' ') + dataDirectory;
}

TProportionalResize KeepProportions(QSize current, QSize proposed, double ratio)
{
    if (proposed.height() == current.height() || current.width() <= 0 || current.height() <= 0)
        return {proposed, 1, 1};
    const double widthGrowth = double(proposed.width()) / current.width();
    const double heightGrowth = double(proposed.height()) / current.height();
    if (widthGrowth > heightGrowth) {
        const int height = proposed.height();
        return {QSize(qRound(height / ratio), height), height, current.height()};
    }
    const int height = qRound(proposed.width() * ratio);
    return {QSize(proposed.width(), height), height, current.height()};
}

TMainForm::TMainForm(const QString& programDirectory, script::TOldMainTool* tool, QWidget* parent)
    : QWidget(parent), programDirectory_(programDirectory), tool_(tool)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zevlo 2009"));
    setFont(Face("MS Sans Serif", 8));
    move(122, 63);
    resize(kDesignedSize);

    CreateToolRow();
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setGeometry(QRect(QPoint(0, 26), kDesignedPanel));
    CreatePanelButtons();

    const QString ini = platform::ResolveInDir(programDirectory_, QStringLiteral("vzv.ini"));
    wideScreen_ = platform::IniFile(ini).ReadString(QStringLiteral("Monitor"), QStringLiteral("Sirokouhly"),
                                                    QStringLiteral("NE")) == QLatin1String("ANO");
    ratio_ = double(height()) / width();
    if (wideScreen_) {
        resizeGuard_ = false;
        resize(kWideSize);
        panel_->resize(kWidePanel);
        resizeGuard_ = true;
        ApplyWideScreenButtons();
    }

    CreateDataControls();
    CreateGridColumns();
    PlaceLevelButtons();
    if (wideScreen_)
        ApplyWideScreenControls();
    CreateMenus();
    ConnectCommands();
    ApplyEditions({});

    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    setWindowTitle(MainFormTitle(version.MajorVersion(), {}, {}));
}

QPushButton* TMainForm::AddButton(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void TMainForm::CreateToolRow()
{
    struct TToolButton {
        const char* name;
        const char* caption;
        int left, width;
    };
    static constexpr TToolButton kButtons[] = {
        {"ButUlOdd", "Ulož oddělení", 0, 73}, {"ButAkce", "Akce", 75, 41},    {"ButZaloh", "Zálohuj", 117, 41},
        {"ButPror", "Pror", 166, 33},         {"ButTV", "TV", 207, 33},       {"ButTO", "TO", 248, 33},
        {"ButZales", "Zales", 289, 33},       {"ButNacPlochy", "Načtení ploch", 330, 73},
        {"Button9", "POK", 413, 28},          {"Button8", "Barva", 444, 38},  {"ButVardo", "Vardo-les", 486, 41},
        {"ButSvet", "Svět", 531, 33},
    };
    for (const TToolButton& b : kButtons)
        AddButton(this, b.name, QString::fromUtf8(b.caption), QRect(b.left, 0, b.width, 25));

    auto* fileVersion = new QLabel(QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), this);
    fileVersion->setObjectName(QStringLiteral("LFileVersion"));
    fileVersion->move(571, 0);
    fileVersion->adjustSize();
    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    auto* description = new QLabel(version.FileDescription(), this);
    description->setObjectName(QStringLiteral("LPopisVerze"));
    description->move(571, 12);
    description->adjustSize();
}

void TMainForm::CreatePanelButtons()
{
    AddButton(panel_, "ButHlavLHC", QStringLiteral("Hlavička LHC"), QRect(628, 0, 69, 16));
    AddButton(panel_, "ButBezl", QStringLiteral("Bezlesí,jiné,ost"), QRect(628, 16, 69, 16));
    AddButton(panel_, "ButCisPHS", QStringLiteral("Číselníky PHS"), QRect(628, 32, 69, 16));
    AddButton(panel_, "ButCoJeNov", QStringLiteral("Co je nového"), QRect(628, 48, 69, 16));
    for (const char* name : {"ButPrOdd", "ButPrDil", "ButPrPor", "ButPrPSK", "ButPrEtaz"})
        AddButton(panel_, name, QStringLiteral("Pr"), QRect(0, 0, 22, 20));
    for (const char* name : {"ButKopPor", "ButKopPSK"})
        AddButton(panel_, name, QStringLiteral("Kop"), QRect(0, 0, 22, 20));
    AddButton(panel_, "ButNMD_DTO", QStringLiteral("NMD,DTO"), QRect(0, 0, 44, 20));
    for (QPushButton* button : panel_->findChildren<QPushButton*>())
        button->setFont(Face("Small Fonts", 7));
}

QLabel* TMainForm::AddLabel(const QString& controlName, const QString& caption, int top)
{
    auto* label = new QLabel(caption, panel_);
    label->setFont(Face(wideScreen_ ? "MS Sans Serif" : "Small Fonts", 7));
    label->adjustSize();
    label->setGeometry(0, top, label->width(), kLabelHeight);
    labels_.insert(controlName, label);
    return label;
}

void TMainForm::CenterLabel(const QString& controlName, const QWidget* over)
{
    if (QLabel* label = labels_.value(controlName)) {
        const int centre = over->x() + over->width() / 2;
        label->move(centre - label->width() / 2, label->y());
    }
}

void TMainForm::CreateDataControls()
{
    const auto controls = MainFormControls();
    const QFont fieldFont = Face("Arial CE", 10, true);
    QWidget* previous = findChild<QPushButton*>(QStringLiteral("ButNMD_DTO"));
    QComboBox* pendingCombo = nullptr; // a combo waiting for the field it is paired with
    bool pendingIsCodeList = false;
    int pendingWidth = 0;

    for (const TControlSpec& spec : controls) {
        const QString name = QString::fromLatin1(spec.name);
        QWidget* widget = nullptr;
        switch (spec.kind) {
        case TControlKind::NavCombo:
        case TControlKind::CodeCombo:
        case TControlKind::GridCombo: {
            auto* combo = new QComboBox(panel_);
            combo->setObjectName(name);
            widget = combo;
            if (spec.kind == TControlKind::GridCombo) {
                combo->resize(combo->width(), 19);
                combo->hide();
            } else {
                if (spec.widest > 0)
                    combo->setProperty("MaxWidth", spec.widest);
                pendingCombo = combo;
                pendingIsCodeList = spec.kind == TControlKind::CodeCombo;
                pendingWidth = spec.width;
            }
            break;
        }
        case TControlKind::Field: {
            auto* field = new QLineEdit(panel_);
            field->setObjectName(name);
            field->setFont(fieldFont);
            if (spec.limit > 0)
                field->setMaxLength(spec.limit);
            field->setReadOnly(true); // nothing is bound until a unit is open
            const int top = spec.labelTop + kLabelHeight;
            field->setGeometry(spec.left, top, spec.width, spec.height);
            widget = field;
            if (spec.label)
                AddLabel(name, QString::fromUtf8(spec.label), spec.labelTop);
            QWidget* centreOn = field;
            if (pendingCombo) {
                const int comboWidth = pendingIsCodeList ? spec.width + 15 : pendingWidth;
                pendingCombo->setGeometry(spec.left, top - 1, comboWidth, 21);
                field->raise();
                if (pendingIsCodeList)
                    centreOn = pendingCombo;
                pendingCombo = nullptr;
            }
            CenterLabel(name, centreOn);
            break;
        }
        case TControlKind::Grid: {
            auto* grid = new QTableWidget(panel_);
            grid->setObjectName(name);
            grid->verticalHeader()->hide();
            grid->verticalHeader()->setDefaultSectionSize(name == QLatin1String("stGrmKategorie1") ? 20 : 18);
            grid->horizontalHeader()->setFont(Face("Small Fonts", 7));
            grid->horizontalHeader()->setFixedHeight(12);
            grid->setFrameShape(QFrame::Box);
            grid->setGeometry(spec.left, spec.labelTop + kLabelHeight, spec.width, spec.height);
            if (spec.label) {
                AddLabel(name, QString::fromUtf8(spec.label), spec.labelTop);
                CenterLabel(name, grid);
            }
            widget = grid;
            break;
        }
        }
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }

    // The storey grids lie 2 pixels below the partial-area field.
    const auto* partial = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1ETAZ_PP"));
    const int gridTop = partial->geometry().bottom() + 1 + 2;
    const int gridHeight = wideScreen_ ? 163 : 133;
    const int panelWidth = panel_->width();
    panel_->findChild<QTableWidget*>(QStringLiteral("stGrmDrevina"))
        ->setGeometry(0, gridTop, panelWidth - 98, gridHeight);
    panel_->findChild<QTableWidget*>(QStringLiteral("stGrmZalesneni"))
        ->setGeometry(panelWidth - 100, gridTop, 99, gridHeight);
    auto* damage = panel_->findChild<QTableWidget*>(QStringLiteral("stGrmPoskozeni"));
    damage->setGeometry(panelWidth - 105, gridTop, 104, 133);
    damage->hide();

    labels_.value(QStringLiteral("StGrm1PSK"))->setObjectName(QStringLiteral("LPSK"));
    labels_.value(QStringLiteral("StGrm1ETAZ"))->setObjectName(QStringLiteral("LEtaz"));
    labels_.value(QStringLiteral("StGrm1HS"))->setObjectName(QStringLiteral("LHS"));
}

void TMainForm::CreateGridColumns()
{
    const auto& all = GridColumns();
    for (auto it = all.begin(); it != all.end(); ++it) {
        auto* grid = panel_->findChild<QTableWidget*>(it.key());
        grid->setColumnCount(int(it.value().size()));
        for (int c = 0; c < it.value().size(); ++c) {
            const TColumn& column = it.value()[c];
            grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(column.title)));
            grid->setColumnWidth(c, column.width);
            grid->setColumnHidden(c, column.hidden);
        }
        if (!HasTitleRow(it.key()))
            grid->horizontalHeader()->hide();
    }
}

void TMainForm::PlaceLevelButtons()
{
    auto combo = [this](const char* name) { return panel_->findChild<QComboBox*>(QString::fromLatin1(name)); };
    auto button = [this](const char* name) { return panel_->findChild<QPushButton*>(QString::fromLatin1(name)); };
    auto below = [](const QWidget* w) { return w->y() + w->height() + 2; };

    button("ButPrOdd")->move(combo("CobODD")->x(), below(combo("CobODD")));
    button("ButPrDil")->move(combo("CobMunDIL")->x(), below(combo("CobMunDIL")));
    QPushButton* prPor = button("ButPrPor");
    prPor->move(combo("CobMunPOR")->x() - prPor->width() / 2, below(combo("CobMunPOR")));
    button("ButKopPor")->move(prPor->x() + prPor->width() + prPor->width() / 8, prPor->y());

    QComboBox* groups = combo("CobMunPSK");
    QLabel* groupLabel = labels_.value(QStringLiteral("StGrm1PSK"));
    groupLabel->move(groups->x() + 6, groupLabel->y());
    QPushButton* prPsk = button("ButPrPSK");
    prPsk->move(groups->x(), below(groups));
    QPushButton* kopPsk = button("ButKopPSK");
    kopPsk->move(groups->x() + prPsk->width() + 7, prPsk->y());

    const auto* groupField = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1PSK"));
    auto* noGroup = new QLabel(QStringLiteral("Porost neobsahuje žádnou skupinu. "), panel_);
    noGroup->setObjectName(QStringLiteral("LZadnaSkupina"));
    noGroup->setFont(Face("MS Sans Serif", 8, true));
    noGroup->adjustSize();
    noGroup->move(groupField->pos());
    auto* barkless = new QLabel(QStringLiteral("Odkorněno"), panel_);
    barkless->setObjectName(QStringLiteral("L_Odkor"));
    barkless->setFont(Face("MS Sans Serif", 10, true));
    barkless->setAutoFillBackground(true);
    barkless->setStyleSheet(QStringLiteral("background-color: red;"));
    barkless->adjustSize();
    barkless->move(kopPsk->x() + kopPsk->width() + 2, kopPsk->y());
    barkless->hide();

    QPushButton* nmd = button("ButNMD_DTO");
    nmd->resize(nmd->width(), qRound(kopPsk->height() * 1.3));
    const auto* groupText = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1PSK_TEXT"));
    nmd->move(panel_->width() - nmd->width() - 2, groupText->y() - nmd->height() - 1);

    const auto* storey = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1ETAZ"));
    QLabel* storeyLabel = labels_.value(QStringLiteral("StGrm1ETAZ"));
    storeyLabel->move(storey->x() + 6, storeyLabel->y());
    button("ButPrEtaz")->move(combo("CobMunETAZ")->x(), below(combo("CobMunETAZ")));
}

void TMainForm::ApplyWideScreenButtons()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QFont font = button->font();
        font.setFamily(platform::print::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
        font.setPointSize(ScaleWide(font.pointSize()));
        button->setFont(font);
        button->setGeometry(ScaleWide(button->x()), button->y(), ScaleWide(button->width()),
                            button->height());
    }
}

void TMainForm::ApplyWideScreenControls()
{
    for (QLineEdit* field : panel_->findChildren<QLineEdit*>())
        if (field->height() < 22)
            field->resize(field->width(), 22);
    for (QTableWidget* grid : panel_->findChildren<QTableWidget*>()) {
        grid->verticalHeader()->setDefaultSectionSize(22);
        grid->horizontalHeader()->setFont(Face("MS Sans Serif", 7));
    }
}

void TMainForm::CreateMenus()
{
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    for (const char* item : {"Výpočet zastoupení, zakmenění", "Výpočet bonit",
                             "Určení kategorie porostu , zvl.statutu a ochr. přírody", "Určení hospodářského souboru",
                             "Návrh hospodářských opatření", "Uprav ID v ODDELENI.DB", "Vlož porost do dílce"})
        popupMenu1_->addAction(QString::fromUtf8(item));
    popupCisPHS_ = new QMenu(this);
    popupCisPHS_->setObjectName(QStringLiteral("PopupCisPHS"));
    for (const char* item : {"Číselníky hosp.souborů", "MZD dle LT a HS", "Seznam kategorií porostů",
                             "Číselník majetků", "Číselník OLH", "Číselník katastrů", "Číselník správ a revírů",
                             "Meze bezlesí, jiných a ost. ", "Probírky", "PLT dle  LT", "Smluv.chr.území",
                             "Ktg, zvlst a ochr. prir."})
        popupCisPHS_->addAction(QString::fromUtf8(item));
    for (QMenu* menu : {popupMenu1_, popupCisPHS_})
        connect(menu, &QMenu::triggered, this, [this] { ShowNotYetAvailable(); });
}

void TMainForm::ConnectCommands()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (name == QLatin1String("ButAkce")) {
            connect(button, &QPushButton::clicked, this, [this, button] {
                popupMenu1_->popup(mapToGlobal(QPoint(button->x(), button->y() + button->height())));
            });
        } else if (name == QLatin1String("ButCisPHS")) {
            connect(button, &QPushButton::clicked, this, [this, button] {
                popupCisPHS_->popup(panel_->mapToGlobal(QPoint(button->x() - 100, button->y() + button->height())));
            });
        } else if (name == QLatin1String("ButSvet")) {
            // The explorer on the world needs no unit.
            connect(button, &QPushButton::clicked, this, [this] {
                if (tool_ && script::World())
                    tool_->PostMsg(script::shellmsg::Explore, nullptr, script::World());
            });
        } else {
            connect(button, &QPushButton::clicked, this, [this] { ShowNotYetAvailable(); });
        }
    }
}

void TMainForm::ApplyEditions(const TEditions& editions, const QString& dataDirectory)
{
    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    setWindowTitle(MainFormTitle(version.MajorVersion(), editions, dataDirectory));

    auto show = [this](const char* name, bool visible) {
        const QString control = QString::fromLatin1(name);
        if (QWidget* widget = panel_->findChild<QWidget*>(control))
            widget->setVisible(visible);
        if (QLabel* label = labels_.value(control))
            label->setVisible(visible);
    };
    for (const char* name : EditionOnlyControls())
        show(name, false);
    show("stGrm1Cil_HS", editions.velbor);
    for (const char* name : {"StGrm1TypManag", "CobTypManag"})
        show(name, editions.kravnik);
    for (const char* name : {"stGrm1Face", "stGrm1BotanLok", "stGrm1SegmVyv"})
        show(name, editions.mirtal);
    for (const char* name : {"StGrm1MNG_REZIM", "stGrm1KodPrirStan", "stGrm1Biotop", "stGrm1RSO", "stGrm1Revize",
                             "stGrm1Prioritni", "stGrm1Rok_Sum", "stGrm1StupPriroz", "StGrm1STR_VRS",
                             "StGrm1ZONACE", "StGrm1CISLO_ZONY"})
        show(name, editions.dorlany);
    show("stGrmCISLO_TEL", !editions.dorlany);
    labels_.value(QStringLiteral("StGrm1HS"))->setText(editions.dorlany ? QStringLiteral("TVL") : QStringLiteral("HS"));

    // No stand group is current until a unit is open.
    panel_->findChild<QLabel*>(QStringLiteral("LZadnaSkupina"))->show();
    for (const char* name : {"StGrm1PSK", "StGrm1PSK_P", "StGrm1LT", "CobMunPSK"})
        panel_->findChild<QWidget*>(QString::fromLatin1(name))->hide();
}

void TMainForm::ScaleBy(int m, int d)
{
    if (m == d || d == 0)
        return;
    auto scaled = [m, d](int value) { return qRound(double(value) * m / d); };
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->isWindow())
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        QFont font = child->font();
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(std::max(1.0, font.pointSizeF() * m / d));
            child->setFont(font);
        }
    }
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // The unit's data would be opened here; until the unit object exists
    // the user is told so once, after the window is on the screen.
    QTimer::singleShot(0, this, [] { platform::Ui().Warn(UnitNotOpenMessage(), QStringLiteral("Melvoj")); });
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!resizeGuard_ || !event->oldSize().isValid() || event->oldSize() == event->size())
        return;
    const TProportionalResize fit = KeepProportions(event->oldSize(), event->size(), ratio_);
    if (fit.m == fit.d && fit.size == event->size())
        return;
    resizeGuard_ = false;
    ScaleBy(fit.m, fit.d);
    resize(fit.size);
    resizeGuard_ = true;
}

void TMainForm::ShowNotYetAvailable() { platform::Ui().Inform(UnitNotOpenMessage(), QStringLiteral("Melvoj")); }

void InstallMainForm()
{
    script::TOldMainTool::SetMainWindowFactory(
        [](script::TOldMainTool* tool) -> QWidget* { return new TMainForm(platform::ProgramDir(), tool); });
}

} // namespace melvoj
