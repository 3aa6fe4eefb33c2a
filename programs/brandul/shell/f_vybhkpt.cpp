#include "programs/brandul/shell/f_vybhkpt.h"

#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/transferhelpers.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/menutree.h"
#include "programs/brandul/shell/outputs.h"
#include "script/shell/maintool.h"
#include "unit/core/lesnicelek.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace brandul {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kFontKey = QStringLiteral("FontHospKnihy");
const QString kDefaultFont = QStringLiteral("Arial CE");
const QString kCaption = QStringLiteral("Brandul");

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint at, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, QRect place, bool frame)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFrame(frame);
    edit->setGeometry(place);
    return edit;
}

QCheckBox* AddCheck(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(true);
    check->setGeometry(place);
    return check;
}

TEdice EdiceCelku(const forest::TLesniCelek& celek)
{
    const forest::TLHC* lhc = celek.LHC();
    if (!lhc)
        return {};
    return {lhc->VerzeProVelbor, lhc->VerzeProMirtal, lhc->VerzeProPark1, lhc->VerzeProKravnik1};
}

} // namespace

QString NotAvailableMessage() { return QStringLiteral("Tento příkaz zatím není v programu k dispozici."); }

QString BrandulTitle(const QString& rokVerze, const TEdice& edice, const QString& adresarDat)
{
    QString title = QStringLiteral("Brandul 20") + rokVerze;
    if (edice.velbor)
        title = QStringLiteral("Brandul 2003 Verze pro Velbor");
    if (edice.mirtal)
        title = QStringLiteral("Brandul 2003 Verze pro Mirtal");
    if (edice.park1)
        title = QStringLiteral("Brandul Verze pro Dorlany");
    if (edice.kravnik1)
        title = QStringLiteral("Brandul Verze pro Kravnik");
    return title + QLatin1Char(' ') + adresarDat;
}

TFVybHkPt::TFVybHkPt(const QString& programDirectory, QWidget* parent)
    : QMainWindow(parent), programDirectory_(programDirectory)
{
    // The classes of the unit's elements and the values the pages print.
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
    setObjectName(QStringLiteral("FVybHkPt"));
    setWindowTitle(QStringLiteral("Tisky hospodářských knih a plochových tabulek"));
    resize(640, 200);
    CreateControls();
    CreateMenu();
    // A run that ends without closing the window (the end of a scripted
    // run) still stores the font.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (celek_ && !zavreno_)
            Zavri();
    });
}

TFVybHkPt::~TFVybHkPt() = default;

void TFVybHkPt::CreateControls()
{
    auto* panel = new QWidget(this);
    setCentralWidget(panel);
    edit2_ = AddEdit(panel, "Edit2", QRect(0, 0, 640, 20), false);
    edit2_->setReadOnly(true);
    AddLabel(panel, "Label1", QStringLiteral("Font pro tisk"), QPoint(8, 30));
    edFont_ = AddEdit(panel, "Ed_Font", QRect(90, 28, 200, 20), false);
    edFont_->setText(font_);
    connect(edFont_, &QLineEdit::textChanged, this, [this](const QString& text) { font_ = text; });
    chOdkor_ = AddCheck(panel, "Ch_Odkor", QStringLiteral("Tisknout odkorněná data"), QRect(8, 56, 250, 20));
    connect(chOdkor_, &QCheckBox::clicked, this,
            [this] { forest::NastaveniModelu().ZasobyBezKury = chOdkor_->isChecked(); });
    chUkonTisk_ = AddCheck(panel, "Ch_UkonTisk", QStringLiteral("Ukončovat tisk"), QRect(8, 80, 250, 20));
    AddLabel(panel, "LFileVersion", QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), QPoint(8, 110), true);
    AddLabel(panel, "LPopisVerze", dialogs::PopisVerzeProgramu(), QPoint(8, 126), true);
    edit1_ = AddEdit(panel, "Edit1", QRect(8, 150, 620, 20), true);
    edit1_->hide();
    auto* button1 = new QPushButton(QStringLiteral("ButPok"), panel);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(560, 28, 70, 24);
    connect(button1, &QPushButton::clicked, this, [this] {
        if (!RunMainCommand(*this, QStringLiteral("Button1")))
            platform::Ui().Inform(NotAvailableMessage(), kCaption);
    });
    auto* table = new QObject(this); // the table that Button1 dumps
    table->setObjectName(QStringLiteral("Tb"));
}

void TFVybHkPt::CreateMenu()
{
    BuildMainMenu(*menuBar(), [this](const QString& form, const QString& item) {
        if (!form.isEmpty() && SelectionFormRegistered(form))
            OtevriFormular(form);
        else if (!RunMainCommand(*this, item))
            platform::Ui().Inform(NotAvailableMessage(), kCaption);
    });
}

QString TFVybHkPt::VzvIni() const { return platform::ResolveInDir(programDirectory_, QStringLiteral("vzv.ini")); }

bool TFVybHkPt::OtevriData(const QString& dataDirectory, QString& chyba)
{
    forest::NastaveniModelu().ZasobyBezKury = chOdkor_->isChecked();
    const platform::IniFile vzv(VzvIni());
    QString directory = dataDirectory;
    if (directory.isEmpty()) {
        directory = platform::DataPathSetting(vzv.ReadString(kDatabase, QStringLiteral("DATA")));
    }
    if (directory.isEmpty()) {
        chyba = QStringLiteral("Neúspěšné otevření souboru s údaji.");
        return false;
    }
    forest::TNastaveniCelku settings;
    settings.AdresarNastaveni = programDirectory_;
    settings.AdresarCiselniku = platform::ResolveInDir(programDirectory_, QStringLiteral("ciselnik"));
    auto celek = std::make_unique<forest::TLesniCelek>(settings);
    if (!celek->Otevri(directory, chyba))
        return false;
    celek_ = std::move(celek);
    edit2_->setText(celek_->adresarObecnychDatLHP());
    // The title names the unit as soon as it is open: the loading of the
    // code lists below lets the window work (and report) meanwhile.
    setWindowTitle(BrandulTitle(dialogs::HlavniCisloVerze(), EdiceCelku(*celek_), celek_->adresarObecnychDatLHP()));
    font_ = vzv.ReadString(kDatabase, kFontKey, kDefaultFont);
    edFont_->setText(font_);
    // The management-set code lists, missing files reported.
    if (forest::TCiselVardo* sets = forest::CiselVardoPrvku(celek_->LHC()); sets && !celek_->PHSNazev().isEmpty())
        sets->NactiPHS(celek_->PHSNazev(), true);
    return true;
}

TPredaniFormulari TFVybHkPt::PredaniPro(const QString&) const
{
    return {font_, chUkonTisk_->isChecked(), celek_.get()};
}

void TFVybHkPt::OtevriFormular(const QString& formular)
{
    std::unique_ptr<TVyberovyFormular> form = CreateSelectionForm(formular, this);
    if (!form)
        return;
    form->Priprav(PredaniPro(formular));
    form->exec();
    EndOpenPrintJob();
}

void TFVybHkPt::Zavri()
{
    zavreno_ = true;
    try {
        platform::IniFile(VzvIni()).WriteString(kDatabase, kFontKey, font_);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
    }
}

void TFVybHkPt::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (opened_)
        return;
    opened_ = true;
    // The unit is opened once the window is on the screen; without it the
    // program ends.
    QTimer::singleShot(0, this, [this] {
        QString chyba;
        if (!OtevriData({}, chyba)) {
            platform::Ui().Error(chyba, kCaption);
            close();
        }
    });
}

void TFVybHkPt::closeEvent(QCloseEvent* event)
{
    Zavri();
    QMainWindow::closeEvent(event);
}

void InstallMainForm()
{
    script::TOldMainTool::SetMainWindowFactory(
        [](script::TOldMainTool*) -> QWidget* { return new TFVybHkPt(platform::ProgramDir()); });
}

} // namespace brandul
