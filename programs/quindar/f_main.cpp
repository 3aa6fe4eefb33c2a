#include "programs/quindar/f_main.h"

#include "programs/quindar/lesnimapa.h"
#include "programs/quindar/map/ui/pskselector.h"
#include "programs/quindar/map/ui/selectdir.h"
#include "programs/quindar/map/ui/gordanopanel.h"

#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/transferhelpers.h"
#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "programs/quindar/xml/importxml.h"
#include "programs/quindar/xml/mapa.h"
#include "programs/quindar/xml/spustexport.h"
#include "script/shell/maintool.h"
#include "unit/core/lesnicelek.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QShowEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quindar {

namespace {

// The parent owns the button, so callers need not keep the pointer. The width given here is only a
// minimum, as TlacitkaNaSirkuTextu may enlarge it.
QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const QRect& misto)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setGeometry(misto);
    return b;
}

QLabel* Popisek(QWidget* rodic, const char* jmeno, const QString& text, const QPoint& misto)
{
    auto* l = new QLabel(text, rodic);
    l->setObjectName(QLatin1String(jmeno));
    l->move(misto);
    // No layout manages the labels, so each has to be sized to its text here.
    l->adjustSize();
    return l;
}

QCheckBox* Zaskrtavatko(QWidget* rodic, const char* jmeno, const QString& text, bool zaskrtnuto, const QRect& misto)
{
    auto* c = new QCheckBox(text, rodic);
    c->setObjectName(QLatin1String(jmeno));
    // The state is set before a handler is connected, so building the window triggers none.
    c->setChecked(zaskrtnuto);
    c->setGeometry(misto);
    return c;
}

// Every button as wide as its text needs: a button that grows pushes the
// later buttons of its row to the right, and the window grows to hold them
// (a text wider than its button is cut on both sides).
void TlacitkaNaSirkuTextu(QWidget& okno)
{
    // Buttons count as one row only when their y is exactly equal. Taking direct children alone
    // leaves out the buttons inside the map panel.
    QMap<int, QList<QPushButton*>> rady;
    for (QPushButton* b : okno.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        rady[b->y()] << b;
    int pravyOkraj = 0;
    for (QList<QPushButton*>& rada : rady) {
        // findChildren gives no order by position, but the shift below must run from left to
        // right.
        std::sort(rada.begin(), rada.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        int posun = 0;
        for (QPushButton* b : rada) {
            const int sirka = std::max(b->width(), b->sizeHint().width());
            const int narust = sirka - b->width();
            b->setGeometry(b->x() + posun, b->y(), sirka, b->height());
            // The growth is added after the button is placed, so it moves only the later ones. If
            // a button at 8 grows from 60 to 75, it stays at 8 and the one at 76 moves to 91.
            posun += narust;
            pravyOkraj = std::max(pravyOkraj, b->geometry().right());
        }
    }
    // right() is the last pixel inside the button, so a width of right + 9 leaves 8 free pixels. A
    // button at 582 with width 282 ends at 863, and 871 is still below 872, so the starting width
    // is kept.
    if (pravyOkraj + 8 >= okno.width())
        okno.resize(pravyOkraj + 9, okno.height());
}

} // namespace

// The constructor calls this before Vytvor, so the classes are registered before the map panel is
// created. The forest map classes are registered at each call, the two groups below at the first
// one only.
void RegisterQuindarMapClasses()
{
    map::RegisterForestMapClasses();
    // The map's windows and panel classes (once for the process).
    static const bool okna = [] {
        map::RegisterMapUiClasses();
        map::RegisterMapPanelClasses();
        return true;
    }();
    (void)okna;
}

// mapa_ gets an object without a map at once, so an export has something to pass on even when
// NactiMapu was never reached or gave up.
TMainForm::TMainForm(const QString& programDirectory, QWidget* parent)
    : QWidget(parent), programDir_(programDirectory), mapa_(std::make_unique<TBezMapy>())
{
    RegisterQuindarMapClasses();
    setObjectName(QStringLiteral("MainForm"));
    resize(872, 227);
    Vytvor();
}

TMainForm::~TMainForm() = default;

void TMainForm::Vytvor()
{
    Popisek(this, "Label1", QStringLiteral("Typ PLAVA"), {8, 150});
    Popisek(this, "Label2", QStringLiteral("Snižování etatu o induktivní těžbu se provádí vždy"), {8, 205});
    Popisek(this, "Label3", QStringLiteral("Datum vydání číselníku KÚ"), {160, 150});
    Popisek(this, "LPopisVerze", dialogs::PopisVerzeProgramu(), {700, 190});
    Popisek(this, "LFileVersion", QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), {700, 205});
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelProHel"));
    panel->setGeometry(500, 150, 361, 33);
    // The layout without margins lets the map panel fill its holder.
    auto* vypln = new QVBoxLayout(panel);
    vypln->setContentsMargins(0, 0, 0, 0);
    gordano_ = new map::TGordanoPanel(panel);
    gordano_->setObjectName(QStringLiteral("Gordano"));
    gordano_->resize(685, 491);
    gordano_->Busy = true;
    gordano_->NoReviewOnResize = true;
    vypln->addWidget(gordano_);
    connect(Tlacitko(this, "ButSvet", QStringLiteral("Svět"), {8, 8, 60, 25}), &QPushButton::clicked, this,
            [this] { ButSvetClick(); });
    connect(Tlacitko(this, "ButExpNumer", QStringLiteral("XML Export numerika"), {76, 8, 200, 25}), &QPushButton::clicked,
            this, [this] { ButExpNumerClick(); });
    connect(Tlacitko(this, "btXMLExport", QStringLiteral("XML Export včetně mapy pro státní správu."), {284, 8, 290, 25}),
            &QPushButton::clicked, this, [this] { btXMLExportClick(); });
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setReadOnly(true);
    edit1_->setGeometry(8, 110, 856, 24);
    connect(Tlacitko(this, "Button1", QStringLiteral("XML import numerika"), {582, 8, 200, 25}), &QPushButton::clicked,
            this, [this] { Button1Click(); });
    combTypIS_ = new QComboBox(this);
    combTypIS_->setObjectName(QStringLiteral("CombTypIS"));
    for (int rok = 2001; rok <= 2010; ++rok)
        combTypIS_->addItem(QString::number(rok));
    // On a list that is not editable this selects the item with the same text, so the default has
    // to be one of the items above. SpustExport passes the chosen text on unchanged.
    combTypIS_->setCurrentText(QStringLiteral("2010"));
    combTypIS_->setGeometry(8, 166, 100, 24);
    chOdkor_ = Zaskrtavatko(this, "Ch_Odkor", QStringLiteral("V XML odkorněno"), true, {8, 72, 200, 20});
    // clicked, unlike toggled, is not emitted by setChecked, so the starting state does not reach
    // the handler. FormShow therefore calls this one and the one for category 32e itself.
    connect(chOdkor_, &QCheckBox::clicked, this, [this] { Ch_OdkorClick(); });
    connect(Tlacitko(this, "ButXMLExpiOst", QStringLiteral("XML Export včetně mapy a ost. pozemků"), {284, 40, 290, 25}),
            &QPushButton::clicked, this, [this] { ButXMLExpiOstClick(); });
    ch32eDedEt_ = Zaskrtavatko(this, "Ch_32eDedEt", QStringLiteral("Kateg. 32e zahrnout do induktivního etátu"), false,
                               {216, 72, 280, 20});
    connect(ch32eDedEt_, &QCheckBox::clicked, this, [this] { Ch_32eDedEtClick(); });
    // This box has no handler; SpustExport reads it directly.
    chMzdPod80let_ = Zaskrtavatko(this, "Ch_mzdPod80let", QStringLiteral("Exportovat mzd pod 80 let, je-li těžební procento"),
                                  true, {504, 72, 360, 20});
    chLHO_ = Zaskrtavatko(this, "Ch_LHO", QStringLiteral("Lesní hospodářské osnovy"), true, {8, 90, 200, 20});
    connect(chLHO_, &QCheckBox::clicked, this, [this] { Ch_LHOExit(); });
    combKU_DATUM_ = new QComboBox(this);
    combKU_DATUM_->setObjectName(QStringLiteral("CombKU_DATUM"));
    // The item texts are handed to the export as they stand, including the leading space of the
    // first one.
    combKU_DATUM_->addItems({QStringLiteral(" 1.1.2001"), QStringLiteral("30.6.2004"), QStringLiteral("30.6.2005"),
                             QStringLiteral("30.6.2006"), QStringLiteral("30.6.2007"), QStringLiteral("30.6.2008"),
                             QStringLiteral("30.6.2009"), QStringLiteral("Dle Zevlu")});
    combKU_DATUM_->setCurrentText(QStringLiteral("30.6.2009"));
    combKU_DATUM_->setGeometry(160, 166, 120, 24);
    connect(Tlacitko(this, "Button3", QStringLiteral("XML Export včetně mapy a ost. pozemků  pro GMB"), {582, 40, 282, 25}),
            &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Tlacitko(this, "Button4", QStringLiteral("XML Export numerika pro GMB"), {76, 40, 200, 25}),
            &QPushButton::clicked, this, [this] { Button4Click(); });
    chSmazZvlSt_ = Zaskrtavatko(this, "Ch_SmazZvlSt", QStringLiteral("Neexportovat zrušene statuty ochany přirody"), true,
                                {216, 90, 320, 20});
    connect(chSmazZvlSt_, &QCheckBox::clicked, this, [this] { Ch_SmazZvlStClick(); });
    chLHO_->installEventFilter(this);
    chSmazZvlSt_->installEventFilter(this);
    // Has to come after the last button is created, as it measures the buttons that exist now.
    TlacitkaNaSirkuTextu(*this);
}

// The event is passed on to the base class in either case, so the boxes still handle their own
// loss of focus. With no unit open Ch_LHOExit does nothing.
bool TMainForm::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Leaving the outline and status boxes writes them as a click does.
    if (udalost->type() == QEvent::FocusOut) {
        if (objekt == chLHO_)
            Ch_LHOExit();
        else if (objekt == chSmazZvlSt_)
            Ch_SmazZvlStClick();
    }
    return QWidget::eventFilter(objekt, udalost);
}

// When the program itself hides the window and shows it again, FormShow runs again: the open unit
// is kept, but the map is asked for once more.
void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window shown again after it was minimised is no new show.
    if (event->spontaneous())
        return;
    // The questions of the first show come once the window is up and the
    // message loop runs (a scripted run has queued its first step by then).
    PoKrokuSmycky([this] { FormShow(); });
}

// The second call is queued only when the first one runs, so `prace` comes after everything posted
// in the meantime. Both calls are bound to the window, and Qt drops them if it is destroyed first.
void TMainForm::PoKrokuSmycky(const std::function<void()>& prace)
{
    QMetaObject::invokeMethod(
        this, [this, prace] { QMetaObject::invokeMethod(this, prace, Qt::QueuedConnection); }, Qt::QueuedConnection);
}

// Long work calls this from inside its own loop, so the line is repainted at once. processEvents
// also delivers waiting events, which means that other handlers can run before this returns.
void TMainForm::Radka(const QString& text)
{
    edit1_->setText(text);
    edit1_->repaint();
    QCoreApplication::processEvents();
}

// Returns true with celek_ open, or false with celek_ null again, after a message to the user.
bool TMainForm::OtevriCelek()
{
    const QString vzv = platform::ResolveInDir(programDir_, QStringLiteral("vzv.ini"));
    const QString start = platform::IniFile(vzv).ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE"),
                                                            QStringLiteral("C:"));
    const QString adresar = platform::Ui().ChooseDirectory(QStringLiteral("Obecné hledání"), platform::MapPath(start));
    // An empty set (a copy of the template set, no header row yet) opens
    // too: it is what an import fills.
    forest::TNastaveniCelku nastaveni;
    nastaveni.BezHlavicky = true;
    // The object exists before the directory is known to be good, because opening it already
    // reports progress through the callback set next.
    celek_ = std::make_unique<forest::TLesniCelek>(nastaveni);
    celek_->RadkaPrubehu = [this](const QString& text) { Radka(text); };
    QString chyba;
    // A cancelled choice gives an empty directory; Otevri is then not called, `chyba` stays empty
    // and only the general message appears.
    if (adresar.isEmpty() || !celek_->Otevri(adresar, chyba)) {
        // The detailed reason is shown only when the kind of data was recognised; for a directory
        // of something else the general message is enough.
        if (!chyba.isEmpty() && celek_->DruhZdrojeDat() != forest::kZdrojNerozpoznan)
            platform::Ui().Error(chyba);
        platform::Ui().Error(QStringLiteral("V adresáři \"%1\" nejsou data LHP").arg(adresar));
        celek_.reset();
        return false;
    }
    // The outline flag shown without writing it back.
    const QSignalBlocker bez(chLHO_);
    // Only "A" ticks the box; any other value, an empty one too, clears it. Ch_LHOExit writes "A"
    // or "N" back.
    chLHO_->setChecked(celek_->LHC()->GetPropertyAsString(QStringLiteral("LHO")) == QLatin1String("A"));
    return true;
}

void TMainForm::FormShow()
{
    // The two settings are carried over from the boxes before a unit is opened, so the model has
    // the bark setting while the data are read.
    Ch_32eDedEtClick();
    Ch_OdkorClick();
    if (!celek_ && !OtevriCelek()) {
        // The close is queued, so this function returns before the window goes.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    forest::TLHC& lhc = *celek_->LHC();
    QString titulek = QStringLiteral("Quindar 20") + dialogs::HlavniCisloVerze();
    // The tests are independent and each overwrites the title, so with several flags set the last
    // one wins.
    if (lhc.VerzeProVelbor)
        titulek = QStringLiteral("Quindar 2003 Verze pro Velbor");
    if (lhc.VerzeProMirtal)
        titulek = QStringLiteral("Quindar 2003 Verze pro Mirtal");
    if (lhc.VerzeProPark1)
        titulek = QStringLiteral("Quindar Verze pro Dorlany");
    if (lhc.VerzeProKravnik1)
        titulek = QStringLiteral("Quindar Verze pro Kravnik");
    setWindowTitle(titulek + QLatin1Char(' ') + celek_->adresarObecnychDatLHP());
    // The map's question comes on a later turn of the message loop, as the
    // first question does.
    PoKrokuSmycky([this] { NactiMapu(); });
}

// Each early return leaves mapa_ as it was, so exports go on without a newly read map. Only the
// last line replaces it.
void TMainForm::NactiMapu()
{
    // The panel drives the map through the map's main tool; a world made
    // by another main tool has no map to read.
    if (!gordano_->CanInit()) {
        platform::Ui().Inform(QStringLiteral("Mapa nebude exportována."));
        return;
    }
    try {
        gordano_->Init();
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
        platform::Ui().Inform(QStringLiteral("Mapa nebude exportována."));
        return;
    }
    gordano_->SetUseProtocol(false);
    gordano_->DiscardFinder();
    const QString vzv = platform::ResolveInDir(programDir_, QStringLiteral("vzv.ini"));
    const QString start = platform::IniFile(vzv).ReadString(QStringLiteral("DATABASE"), QStringLiteral("BRENKExport"),
                                                            QStringLiteral("C:"));
    QString bloky = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej data brenku."), platform::MapPath(start));
    // Cancelling does not end the function: a name standing for no choice goes on as the
    // directory, and ReadHierarchy decides whether there is a map.
    if (bloky.isEmpty())
        bloky = QStringLiteral("NicSeNavybralo");
    gordano_->SetLHCDir(bloky);
    // The panel gets the current place in the unit as texts, one level at a time, and a level that
    // has no current item is left unset.
    if (celek_) {
        forest::TLHC& lhc = *celek_->LHC();
        gordano_->SetLHC(QString::number(lhc.LHC_KOD));
        if (forest::TOddeleni* odd = lhc.AktualniOddeleniVzdy())
            gordano_->SetODDELENI(QString::number(odd->ODD));
        if (forest::TDilec* dil = lhc.AktualniDilecVzdy())
            gordano_->SetDILEC(dil->DIL);
        if (forest::TPorost* por = lhc.AktualniPorostVzdy())
            gordano_->SetPOROST(por->POR);
        if (forest::TPorostniSkupina* psk = lhc.AktualniPorostniSkupinaVzdy())
            gordano_->SetSKUPINA(psk->GetPropertyAsString(QStringLiteral("PSK")).remove(QLatin1Char(' ')));
    }
    if (!map::ReadHierarchy(*gordano_)) {
        platform::Ui().Inform(QStringLiteral("Mapa nebude exportována."));
        return;
    }
    // The directory is remembered only after the hierarchy was read, so a cancelled or wrong
    // choice does not become the next starting point.
    platform::IniFile(vzv).WriteString(QStringLiteral("DATABASE"), QStringLiteral("BRENKExport"), bloky);
    gordano_->RunScript(QDir(programDir_).filePath(QStringLiteral("Model_Uprava.Kem")));
    // The map object works on the panel. As a member it is destroyed before the window's child
    // widgets, so the panel outlives it.
    mapa_ = std::make_unique<TMapaLesa>(*gordano_);
}

// True means go on. With the box ticked nothing is asked; otherwise any answer but Yes stops the
// export.
bool TMainForm::DotazNaKuru()
{
    if (chOdkor_->isChecked())
        return true;
    return platform::Ui().Ask(QStringLiteral("Není zaškrtnuto \"V XML Odkorněno\", do xml budou tedy exportovány \n"
                                             "zásoby a objemy těžeb s kůrou, což není obvyklé.\n"
                                             "Pokračovat v exportování s kůrou ?"),
                              platform::Buttons::YesNo, platform::Answer::Yes,
                              QStringLiteral("Dotaz zda exportovat.")) == platform::Answer::Yes;
}

// The three variants differ only in these arguments; the one with the map alone is never made for
// GMB.
void TMainForm::btXMLExportClick() { SpustExport(TVarianta::Mapa, false); }
void TMainForm::ExportNumeriky(bool proGMB) { SpustExport(TVarianta::Numerika, proGMB); }
void TMainForm::ExportSOstatnimi(bool proGMB) { SpustExport(TVarianta::Ostatni, proGMB); }

void TMainForm::SpustExport(TVarianta varianta, bool proGMB)
{
    if (!celek_)
        return;
    // Set at each export, so that the choice of an earlier one does not remain in the model.
    celek_->LHC()->ExportProGMB = proGMB;
    // A cancelled or failed export leaves no earlier result on the status line.
    const auto neproveden = [this] { edit1_->setText(QStringLiteral("Export nebyl proveden.")); };
    if (!DotazNaKuru())
        return neproveden();
    // The last export directory is offered, with the unit's own data directory as the fallback.
    const QString adresar = platform::ChooseRememberedDirectory(
        ZapamatovanaSlozka(QStringLiteral("Export")), QStringLiteral("Vyhledej adresar kam bude vyexportován PLAVAXML."),
        celek_->adresarObecnychDatLHP());
    if (adresar.isEmpty())
        return neproveden();
    TVolbyVarianty volby;
    volby.Varianta = varianta;
    volby.ProGMB = proGMB;
    volby.TypPlava = combTypIS_->currentText();
    volby.KU_DATUM = combKU_DATUM_->currentText();
    volby.Odkorneno = chOdkor_->isChecked();
    volby.MzdPod80 = chMzdPod80let_->isChecked();
    volby.SmazZruseneZvlSt = smazZruseneZvlSt_;
    // A borrowed pointer: the window keeps the map, which therefore has to stay in place until the
    // export returns.
    volby.Mapa = mapa_.get();
    volby.AdresarProgramu = programDir_;
    volby.RadkaPrubehu = [this](const QString& text) { Radka(text); };
    volby.Hlaseni = [](const QString& text) { platform::Ui().Warn(text); };
    // The qualification is needed, because the member function of the same name would hide the
    // free one.
    const TVysledekExportu vysledek = quindar::SpustExport(*celek_, adresar, volby);
    // Only code 1 counts as a failure. With any other code the message goes to the status line and
    // the file is reported as done.
    if (vysledek.Kod == 1) {
        neproveden();
        platform::Ui().Error(vysledek.Zprava);
        return;
    }
    edit1_->setText(vysledek.Zprava);
    platform::ReportJobDone({vysledek.SouborXml}, {}, vysledek.Zprava);
}

// Import and export use different keys of the same ini file, so each remembers its own folder.
platform::TRememberedFolder TMainForm::ZapamatovanaSlozka(const QString& klic) const
{
    return {platform::ResolveInDir(programDir_, QStringLiteral("Quindar.ini")), klic};
}

void TMainForm::ImportXML()
{
    if (!celek_)
        return;
    QString soubor = platform::ChooseRememberedFile(ZapamatovanaSlozka(QStringLiteral("Import")),
                                                    QStringLiteral(" Najdi XML soubor ze kterého budeš načítat."),
                                                    celek_->adresarObecnychDatLHP(), QStringLiteral("XML (*.xml)"));
    // A cancelled choice becomes a name that should match no file, so it ends in the same message
    // as a missing file.
    if (soubor.isEmpty())
        soubor = QStringLiteral("NicSeNavybralo");
    // isFile() is also false for a directory, so the import starts only with an existing file.
    if (!QFileInfo(soubor).isFile()) {
        platform::Ui().Error(QStringLiteral("Soubor \"%1\" neexistuje!").arg(soubor));
        return;
    }
    // Warnings are shown while the import runs; its final message comes back in the result.
    const TVysledekImportu vysledek =
        ImportujXML(*celek_, soubor, programDir_, [](const QString& text) { platform::Ui().Warn(text); });
    if (!vysledek.Hotovo) {
        platform::Ui().Error(vysledek.Zprava);
        return;
    }
    edit1_->setText(vysledek.Zprava);
}

void TMainForm::ButSvetClick()
{
    // Without a world, or with a main tool of another class, `tool` is null and the click does
    // nothing.
    framework::TWorld* svet = script::World();
    if (auto* tool = svet ? dynamic_cast<framework::TTool*>(svet->GetMainTool()) : nullptr)
        tool->PostMsg(script::shellmsg::Explore, nullptr, svet);
}

// Ticked means volumes without bark. The value goes to the model's settings, not to the unit, so
// FormShow can call this before one is open.
void TMainForm::Ch_OdkorClick() { forest::NastaveniModelu().ZasobyBezKury = chOdkor_->isChecked(); }

// The model has no switch of its own for category 32e yet: the choice is
// kept with the window.
void TMainForm::Ch_32eDedEtClick() { kat32e_ = ch32eDedEt_->isChecked(); }

// SpustExport reads this member, not the box, so a change counts only once this handler has run.
void TMainForm::Ch_SmazZvlStClick() { smazZruseneZvlSt_ = chSmazZvlSt_->isChecked(); }

// Runs on a click and again when the box loses focus, so the same value may be saved twice. The
// property is set in memory first and then saved to the source; a failed save is reported and the
// new value stays in the model.
void TMainForm::Ch_LHOExit()
{
    if (!celek_)
        return;
    celek_->LHC()->SetPropertyAsString(QStringLiteral("LHO"), chLHO_->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    QString chyba;
    if (!celek_->UlozLHCDleZdroje(chyba))
        platform::Ui().Error(chyba);
}

} // namespace quindar
