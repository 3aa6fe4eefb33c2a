/*
 * Runs the main window of a tree-measuring notebook, moving data between the widgets and
 * program_.Zapisnik, which holds the working species (Prac) and the stand (Porost). The usual path
 * is to choose a species, enter counts, derive diameter and height, calculate, record, and save
 * the stand. Edits clear the state flags they outdate, and a 200 ms timer turns the state into
 * enabled controls and ticked boxes. While code fills the table, ukazuji_ is raised so that its
 * changes are not taken for typing. The timer starts in VyberDatabazi, once a database is
 * available.
 */
#include "programs/pastov/okna/zapisnikokno.h"
#include "programs/pastov/okna/vstupprumerky.h"

#include "programs/pastov/core/druhy.h"
#include "programs/pastov/core/prumerka.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/texty.h"
#include "programs/pastov/okna/dialogy.h"
#include "programs/pastov/okna/porosty.h"
#include "programs/pastov/okna/prvky.h"
#include "programs/pastov/okna/tabulka.h"
#include "programs/pastov/okna/vyskgraf.h"
#include "programs/pastov/okna/vystupy.h"

#include "dialogs/launch/launch.h"
#include "platform/ini/inifile.h"
#include "platform/office/desktopopen.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace pastov {
namespace {

// The blanks that pad the number to its width are trimmed off, since the result goes into cells
// and edit fields.
QString F(double v, int sirka, int desetin)
{
    return platform::FormatFixedWidth(v, sirka, desetin).trimmed();
}

// Gives four significant digits without trailing zeros: 23.4567 becomes 23.46 and 25.0 becomes 25.
// QString::asprintf writes a decimal point whatever the locale, hence the replacement.
QString G(double v)
{
    return QString::asprintf("%8.4g", v).trimmed().replace(QLatin1Char('.'), platform::DecimalSeparator());
}

QString Jmeno(const QString& zkratka)
{
    return Hodnota(ETabulka::JmCs, zkratka);
}

// Each inner list is one message box and its strings are the lines of it; an empty outer list
// shows nothing.
void Zpravy(const std::vector<QStringList>& zpravy, bool chyba)
{
    for (const QStringList& z : zpravy)
        chyba ? platform::Ui().Error(z.join(QLatin1Char('\n'))) : platform::Ui().Warn(z.join(QLatin1Char('\n')));
}

// A text that is not in the list gives index -1, which leaves the box without a choice. Setting
// the index from code does not emit activated, so the handlers of the boxes do not run.
void Vyber(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(c->findText(text.trimmed()));
}

} // namespace

// The order matters: the class scale is set before the table is drawn from it, Postav creates the
// widgets before they are filled, and the windows handed to TTabulka by reference exist before it
// does.
TZapisnik::TZapisnik(const QString& adresarProgramu)
{
    program_.Adresar = adresarProgramu;
    vstupPrumerky_ = std::make_unique<TVstupPrumerkyPastov>(program_, this);
    NastavAdresarProgramu(adresarProgramu);
    // PastovTimer.log is written only where it was found at start.
    logCasovace_ = QFile::exists(QDir(adresarProgramu).filePath(QStringLiteral("PastovTimer.log")));
    ZalozStopu();
    Stopa(QStringLiteral("Create - Ini - Tl. stupne "));
    // These defaults stay in force when the INI file cannot be opened.
    int sirka = 4;
    double prvni = 10;
    try {
        platform::IniFile ini(program_.Ini());
        sirka = int(ini.ReadInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Sirka"), 4));
        prvni = double(ini.ReadInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Pocatek"), 10));
        // A width outside 1 to 4 falls back to 4, so 0 or 7 read from the file becomes 4.
        if (sirka < 1 || sirka > 4)
            sirka = 4;
        // Both values are written back, so the file holds the keys and the corrected width even
        // after a first start.
        ini.WriteInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Sirka"), sirka);
        ini.WriteInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Pocatek"), std::lrint(prvni));
    } catch (...) {
        // A program directory that cannot be written: the defaults.
    }
    Stopa(QStringLiteral("Create - Ini - free "));
    program_.Zapisnik.NastavTlStupne(sirka, prvni);
    Postav();
    sestava_ = new TFPastovSest(program_, this);
    // The tuning window opens the report dialog with exec, and that show is what fills its
    // listing; printing goes round it.
    ladeni_ = new TLadeni(program_, [this] { sestava_->exec(); }, this);
    vyberNoveDrev_ = new TVyberNoveDrev(program_, this);
    sesit_ = new TFFormOne(program_, this);
    vybPor_ = new TFVybPor(program_, this);
    stav_ = new TFStav(this);
    popisPor_ = new TFPopisPor(program_, this);
    vyskGraf_ = new TFVyskGraf(this);
    seznPor_ = new TFSeznPor(this);
    tabulka_ = new TTabulka(program_, *sestava_, *sesit_, *popisPor_, this);
    TlStupneDoTabulky();
    NulujTab();
    Stopa(QStringLiteral("Create - Ini - PracPlo "));
    NactiPolohu(*this, program_, "ZapisnikLeva", "ZapisnikHorni");
    Stopa(QStringLiteral("Create - Ini - PracPlo - free"));
    // The interval is only set here; the timer does not run yet.
    casovac_.setInterval(200);
    connect(&casovac_, &QTimer::timeout, this, &TZapisnik::Casovac);
}

// Defaulted in this file, where the type owned by vstupPrumerky_ is complete, as its unique_ptr
// needs for deletion.
TZapisnik::~TZapisnik() = default;

// Creates menus, then widgets, then layouts. The handlers capture this and read members such as
// tabulka_ or sestava_ when triggered, so they can be connected before those windows exist, but
// none may fire before the constructor has finished.
void TZapisnik::Postav()
{
    setObjectName(QStringLiteral("Zapisnik"));
    setWindowTitle(QStringLiteral("Pastov - průměrkovací zápisník"));
    auto* stred = new QWidget(this);
    setCentralWidget(stred);

    // The slot may be a method or a lambda, and one that takes a bool receives the checked state,
    // as the comment switch below does. The menu owns the action returned.
    auto akce = [this](QMenu* menu, const char* jmeno, const QString& text, auto&& slot) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* data = menuBar()->addMenu(QStringLiteral("&Data"));
    data->setObjectName(QStringLiteral("Data1"));
    novaDrevina_ = akce(data, "Novadrevina1", QStringLiteral("&Nová dřevina"), &TZapisnik::NovaDrevina);
    zrusitDrevinu_ = akce(data, "Zrusitdrevinu1", QStringLiteral("&Zrušit dřevinu"), &TZapisnik::ZrusDrevinu);
    zrusVse_ = akce(data, "ZrusVse", QStringLiteral("Zrušit &všechny dřeviny"), &TZapisnik::ZrusVse);
    data->addSeparator();
    otevreni_ = akce(data, "Otevreni1", QStringLiteral("Čtení dat ze &souboru     "), &TZapisnik::CteniSouboru);
    QMenu* prumerka = data->addMenu(QStringLiteral("Vstup z registrační &průměrky"));
    akce(prumerka, "Mantaxtenzesriovhoportu1", QStringLiteral("Mantax - čtení ze sériového portu"),
         [] { VstupPrumerky().CtiSeriovyPort(); });
    // Shared by two menu commands. The display is refreshed only when a file was chosen and
    // CtiSoubor reports success.
    const auto vstupZPrumerky = [this] {
        const QString soubor = platform::Ui().ChooseFile(
            QStringLiteral("Výběr souboru"), program_.Adresar,
            QStringLiteral("Registrační průměrka (*.TXT);;Registrační průměrka (*.DAT);;Všechny soubory (*)"));
        if (!soubor.isEmpty() && VstupPrumerky().CtiSoubor(soubor, program_.Zapisnik))
            ZobrazPorost();
    };
    haglov_ = akce(prumerka, "Haglov1", QStringLiteral("&Datový soubor z průměrky"), vstupZPrumerky);
    // two commands kept out of sight: the VADUZ road of the same input, and
    // a caliper file's every stand straight into the database
    akce(prumerka, "Vaduz1", QStringLiteral("&Vaduz"), vstupZPrumerky)->setVisible(false);
    akce(prumerka, "VstupMantaxHromadne", QStringLiteral("Mantax - hromadné načítání do databáze"), [this] {
        const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Výběr souboru"), program_.Adresar,
                                                         QStringLiteral("Registrační průměrka (*.TXT);;Všechny soubory (*)"));
        if (!soubor.isEmpty())
            VstupPrumerky().CtiHromadne(soubor);
    })->setVisible(false);
    data->addSeparator();
    akce(data, "Konec1", QStringLiteral("&Konec"), &QWidget::close);
    // The timer does not look after these two commands, so their state is worked out each time the
    // menu opens.
    connect(data, &QMenu::aboutToShow, this, [this] {
        zrusitDrevinu_->setEnabled(!program_.Zapisnik.Dreviny.isEmpty());
        zrusVse_->setEnabled(!program_.Zapisnik.Dreviny.isEmpty());
    });
    QMenu* databaze = menuBar()->addMenu(QStringLiteral("Data&báze"));
    akce(databaze, "Vbrzdatabze2", QStringLiteral("Výběr nebo výmaz porostu z databáze"), &TZapisnik::Nacteni);
    ulozeni_ = akce(databaze, "Zznamdodatabze1", QStringLiteral("Uložení porostu do databáze"), &TZapisnik::Ulozeni);
    akce(databaze, "Nastavenadrese1", QStringLiteral("Nastavení adresáře"), [this] { program_.Db.VyberSlozkuDat(); });
    // Depends on the species records of the stand, not on the list of names in Zapisnik.Dreviny
    // that the Data menu looks at.
    connect(databaze, &QMenu::aboutToShow, this,
            [this] { ulozeni_->setEnabled(!program_.Zapisnik.Porost.Dreviny.empty()); });
    QMenu* zpracovani = menuBar()->addMenu(QStringLiteral("&Zpracování"));
    souhrn_ = akce(zpracovani, "Vypocet1", QStringLiteral("&Souhrn"), [this] { tabulka_->Zobraz(); });
    QMenu* tisky = menuBar()->addMenu(QStringLiteral("Tisky"));
    // One stand is printed by its database key, and only once its summary has been calculated.
    akce(tisky, "Jedenporost1", QStringLiteral("Tento porost"), [this] {
        if (!program_.Zapisnik.Porost.Souhrn)
            platform::Ui().Inform(QStringLiteral("Nejdřív je potřeba vypočítat souhrn !"));
        else
            sestava_->TiskPorostu(program_.Zapisnik.Drzeni.KlicZazn);
    });
    akce(tisky, "Celdatabase1", QStringLiteral("Celá databáze"), [this] { sestava_->TiskDatabaze(); });
    sKoment_ = akce(tisky, "SKoment", QStringLiteral("S komentářem"),
                    [this](bool c) { program_.Zapisnik.TiskSKomentarem = c; });
    sKoment_->setCheckable(true);
    // setChecked emits toggled but not triggered, so this tick does not reach TiskSKomentarem by
    // itself; VyberDatabazi copies it there.
    sKoment_->setChecked(true);
    QMenu* informace = menuBar()->addMenu(QStringLiteral("Informace"));
    akce(informace, "Oprogramu1", QStringLiteral("O &programu"), [] { dialogs::SpustZitmar(); });
    akce(informace, "Navod1", QStringLiteral("Návod"), [this] {
        platform::office::OpenWithDesktop(QDir(program_.Adresar).filePath(QStringLiteral("Pastov.html")));
    });

    zapForm_ = new QTableWidget(stred);
    zapForm_->setObjectName(QStringLiteral("ZapForm"));
    zapForm_->setColumnCount(4);
    zapForm_->setHorizontalHeaderLabels(
        {QStringLiteral(" Tl. stupeň "), QStringLiteral(" Četnost"), QStringLiteral(" Objem jedn."), QStringLiteral(" Objem")});
    zapForm_->verticalHeader()->hide();
    connect(zapForm_, &QTableWidget::cellChanged, this, &TZapisnik::ZmenaBunky);
    celkForm_ = new QTableWidget(1, 4, stred);
    celkForm_->setObjectName(QStringLiteral("CelkForm"));
    celkForm_->horizontalHeader()->hide();
    celkForm_->verticalHeader()->hide();
    celkForm_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    celkForm_->setMaximumHeight(32);

    vyberDrevin_ = new QComboBox(stred);
    vyberDrevin_->setObjectName(QStringLiteral("VyberDrevin"));
    // activated comes only from a choice by the user, so refilling the list in ObnovSeznamDrevin
    // does not switch species.
    connect(vyberDrevin_, &QComboBox::activated, this, &TZapisnik::VyberDreviny);
    jmenoDrev_ = Edit(stred, "JmenoDrev", true);
    pocDle_ = new QComboBox(stred);
    pocDle_->setObjectName(QStringLiteral("PocDle"));
    // Another curve species outdates a finished calculation, the recording of it and the stand's
    // summary. If nothing was calculated, there is nothing to withdraw.
    connect(pocDle_, &QComboBox::activated, this, [this] {
        TStavZapisniku& z = program_.Zapisnik;
        z.Prac.KodPocDle = TextNaKod(pocDle_->currentText());
        if (z.P.Vypocteno) {
            z.P.Vypocteno = z.P.Zaznamenano = false;
            z.Porost.Souhrn = false;
        }
    });
    tabZasDle_ = new QComboBox(stred);
    tabZasDle_->setObjectName(QStringLiteral("TabZasDle"));
    // Unlike the curve species, this choice leaves the calculated and recorded flags as they are.
    connect(tabZasDle_, &QComboBox::activated, this,
            [this] { program_.Zapisnik.Prac.KodTabZasDle = TextNaKod(tabZasDle_->currentText()); });
    zaznam_ = Tlacitko(stred, "Zaznam", QStringLiteral("Záznam"));
    connect(zaznam_, &QPushButton::clicked, this, &TZapisnik::Zaznam);
    zeZaznamu_ = Tlacitko(stred, "BZeZaznamu", QStringLiteral("Ze záznamu"));
    connect(zeZaznamu_, &QPushButton::clicked, this, &TZapisnik::ZeZaznamu);
    cbZaznamenano_ = new QCheckBox(QStringLiteral("Zaznamenáno"), stred);
    cbZaznamenano_->setObjectName(QStringLiteral("cbZaznamenano"));

    strKm_ = Tlacitko(stred, "StrKm", QStringLiteral("Tloušťka"),
                      QStringLiteral("Odvození tloušťky středního kmene podle kruhové základny. Musí být vyplněn "
                                     "průměrkovací zápisník."));
    connect(strKm_, &QPushButton::clicked, this, &TZapisnik::Tloustka);
    eTloustka_ = Edit(stred, "ETloustka");
    // textEdited follows each keystroke but not setText, so typing withdraws the flags at once
    // while values shown by the program do not. The number itself is read when editing ends.
    connect(eTloustka_, &QLineEdit::textEdited, this, [this] {
        TStavZapisniku& z = program_.Zapisnik;
        z.P.Vypocteno = z.P.Zaznamenano = false;
        z.Drzeni.Ulozeno = false;
    });
    // editingFinished also comes when the field loses focus unchanged; the modified mark filters
    // that out.
    connect(eTloustka_, &QLineEdit::editingFinished, this, [this] {
        if (!eTloustka_->isModified())
            return;
        // Cleared before the error box below, because the box takes the focus and could raise
        // editingFinished again for the same text.
        eTloustka_->setModified(false);
        const QString t = eTloustka_->text().trimmed();
        // The fallback -1 makes unreadable text look negative, so letters and a typed -3 end in
        // the same error. Empty text is allowed and is entered as 0.
        const double v = TextNaCislo(t, -1);
        if (!t.isEmpty() && v < 0) {
            platform::Ui().Error(QStringLiteral("'%1' není platné číslo.").arg(t));
            return;
        }
        program_.Zapisnik.ZadejTloustku(t.isEmpty() ? 0 : v);
    });
    bVyskGraf_ = Tlacitko(stred, "BVyskGraf", QStringLiteral("Výška"));
    connect(bVyskGraf_, &QPushButton::clicked, this, &TZapisnik::Vyska);
    eVyska_ = Edit(stred, "EVyska");
    // Here text that is not a number counts as height 0, without a message.
    connect(eVyska_, &QLineEdit::editingFinished, this, [this] {
        if (!eVyska_->isModified())
            return;
        eVyska_->setModified(false);
        program_.Zapisnik.ZadejVysku(TextNaCislo(eVyska_->text(), 0));
    });
    ePastov_ = Edit(stred, "EPastov", true);
    vypZas_ = Tlacitko(stred, "VypZas", QStringLiteral("Výpočet "),
                       QStringLiteral("Výpočet zásoby. Musí být vyplněn průměrkovací zápisník, tloušťka a výška."));
    connect(vypZas_, &QPushButton::clicked, this, &TZapisnik::Vypocet);
    cbVypocteno_ = new QCheckBox(QStringLiteral("Vypočteno"), stred);
    cbVypocteno_->setObjectName(QStringLiteral("CBVypocteno"));

    sirka_ = new QComboBox(stred);
    sirka_->setObjectName(QStringLiteral("SirkaTlStupne"));
    sirka_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")});
    // A new width moves the class midpoints, so the table has to be redrawn from the state.
    connect(sirka_, &QComboBox::activated, this, [this] {
        bool ok = false;
        const int s = sirka_->currentText().toInt(&ok);
        program_.Zapisnik.ZmenSirku(ok ? s : 4);
        TlStupneDoTabulky();
    });
    prvni_ = new QComboBox(stred);
    prvni_->setObjectName(QStringLiteral("PrvniTlStupen"));
    prvni_->addItems({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")});
    // Keeps the present width and moves only the midpoint of the first class.
    connect(prvni_, &QComboBox::activated, this, [this] {
        bool ok = false;
        const int p = prvni_->currentText().toInt(&ok);
        program_.Zapisnik.NastavTlStupne(program_.Zapisnik.SirkaTlSt(), ok ? p : 10);
        TlStupneDoTabulky();
    });

    auto* oznaceni = new QGroupBox(QStringLiteral("Označení porostu (skupiny, etáže)"), stred);
    auto* ol = new QHBoxLayout(oznaceni);
    // The six fields are collected in this order in oznaceni_, which ZobrazOznaceni hands over as
    // a whole to be filled.
    for (const char* jmeno : {"ELHC_KOD", "EODD", "EDilec", "EPor", "EPSK", "EEtaz"}) {
        QLineEdit* e = Edit(oznaceni, jmeno, true);
        oznaceni_.push_back(e);
        ol->addWidget(e);
    }
    bPopisPor_ = Tlacitko(oznaceni, "BPopisPor", QStringLiteral("Popis porostu"));
    connect(bPopisPor_, &QPushButton::clicked, this, &TZapisnik::PopisPorostu);
    ol->addWidget(bPopisPor_);
    cbUlozeno_ = new QCheckBox(QStringLiteral("Uloženo v databázi"), oznaceni);
    cbUlozeno_->setObjectName(QStringLiteral("cbUlozeno"));
    ol->addWidget(cbUlozeno_);
    auto* konec = Tlacitko(oznaceni, "BitBtn1", QStringLiteral("&Konec"));
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    ol->addWidget(konec);
    // These boxes are indicators set by the timer; letting mouse events through keeps a click from
    // toggling them without greying them out.
    for (QCheckBox* c : {cbZaznamenano_, cbVypocteno_, cbUlozeno_})
        c->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* ladButt = Tlacitko(stred, "LadButt", QStringLiteral("Ladění"));
    ladButt->hide();
    // The tuning window is refreshed before each opening.
    connect(ladButt, &QPushButton::clicked, this, [this] {
        ladeni_->Obnov();
        ladeni_->exec();
    });
    auto* ladOle = Tlacitko(stred, "LadOle", QStringLiteral("Test"));
    ladOle->hide();
    // Fills in a sample stand designation. The notebook is emptied first, and if species remain
    // because the user declined the question, nothing is overwritten.
    connect(ladOle, &QPushButton::clicked, this, [this] {
        TStavZapisniku& z = program_.Zapisnik;
        if (!z.Dreviny.isEmpty()) {
            ZrusVse();
            if (!z.Dreviny.isEmpty())
                return;
        }
        z.Porost.Lhc = 105;
        z.Porost.Odd = 25;
        z.Porost.NazevLhc = QStringLiteral("nazev");
        z.Porost.Oznaceni.clear();
        z.Porost.Datum.clear();
        z.Porost.Komentar.clear();
        z.Porost.Vek = 78;
        z.Porost.Plocha = 13.8;
        z.Porost.Etaz = QStringLiteral("12");
        z.Porost.Psk = QStringLiteral("12/5a");
        z.Porost.Por = QStringLiteral("a");
        z.Porost.Dil = QStringLiteral("A");
        ZobrazOznaceni();
    });

    auto* druh = new QGridLayout;
    druh->addWidget(new QLabel(QStringLiteral("Dřevina"), stred), 0, 0);
    druh->addWidget(vyberDrevin_, 0, 1);
    druh->addWidget(jmenoDrev_, 0, 2);
    druh->addWidget(new QLabel(QStringLiteral("Pastov podle:"), stred), 1, 0);
    druh->addWidget(pocDle_, 1, 1);
    druh->addWidget(new QLabel(QStringLiteral("Tabulková zásoba podle:"), stred), 2, 0);
    druh->addWidget(tabZasDle_, 2, 1);
    druh->addWidget(zaznam_, 3, 0);
    druh->addWidget(zeZaznamu_, 3, 1);
    druh->addWidget(cbZaznamenano_, 3, 2);
    auto* kmen = new QGroupBox(QStringLiteral("Střední kmen"), stred);
    // The widgets were created as children of the central widget; adding them to this layout moves
    // them into the group box.
    auto* kl = new QGridLayout(kmen);
    kl->addWidget(strKm_, 0, 0);
    kl->addWidget(eTloustka_, 0, 1);
    kl->addWidget(bVyskGraf_, 1, 0);
    kl->addWidget(eVyska_, 1, 1);
    kl->addWidget(new QLabel(QStringLiteral("Číslo Pastov"), kmen), 2, 0);
    kl->addWidget(ePastov_, 2, 1);
    kl->addWidget(vypZas_, 3, 0);
    kl->addWidget(cbVypocteno_, 3, 1);
    auto* tridy = new QGridLayout;
    tridy->addWidget(new QLabel(QStringLiteral("Tloušťkový interval"), stred), 0, 0);
    tridy->addWidget(sirka_, 0, 1);
    tridy->addWidget(new QLabel(QStringLiteral("Střed prvního tloušť. intervalu"), stred), 1, 0);
    tridy->addWidget(prvni_, 1, 1);
    auto* vpravo = new QVBoxLayout;
    vpravo->addLayout(druh);
    vpravo->addWidget(kmen);
    vpravo->addLayout(tridy);
    vpravo->addWidget(ladButt);
    vpravo->addWidget(ladOle);
    vpravo->addStretch();
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(zapForm_);
    vlevo->addWidget(celkForm_);
    auto* horni = new QHBoxLayout;
    horni->addLayout(vlevo, 3);
    horni->addLayout(vpravo, 2);
    auto* l = new QVBoxLayout(stred);
    l->addLayout(horni);
    l->addWidget(oznaceni);
    resize(820, 620);
}

// Returns false when no database is available. The species boxes are filled even then, but the
// timer stays off, and neniDb_ makes activation do nothing and lets the window close without a
// question.
bool TZapisnik::VyberDatabazi()
{
    Stopa(QStringLiteral("Show - Get VyberData"));
    neniDb_ = !program_.Db.VyberData();
    if (neniDb_)
        Stopa(QStringLiteral("Show - NeniDB"));
    Stopa(QStringLiteral("Show - Ret VyberData"));
    // The curve and table species, each once, in the order of the species
    // dialog.
    QStringList poc, tab;
    const QStringList zkratky = DrevZkratky();
    // A species without an entry in one of the tables adds nothing to that list.
    for (const QString& z : zkratky) {
        const QString p = Hodnota(ETabulka::Pastov, z);
        const QString t = Hodnota(ETabulka::Tab, z);
        if (!p.isEmpty() && !poc.contains(p))
            poc << p;
        if (!t.isEmpty() && !tab.contains(t))
            tab << t;
    }
    pocDle_->addItems(poc);
    tabZasDle_->addItems(tab);
    // Filling an empty box selects its first item, so the choice is removed until a species
    // supplies one.
    pocDle_->setCurrentIndex(-1);
    tabZasDle_->setCurrentIndex(-1);
    // Has to come before the first Casovac, which sets the tick from this flag and would otherwise
    // overwrite the user's setting with the flag's old value.
    program_.Zapisnik.TiskSKomentarem = sKoment_->isChecked();
    if (neniDb_)
        return false;
    Stopa(QStringLiteral("Show - Timer1.Enabled:=true"));
    casovac_.start();
    // Called once directly, so that the controls are right without waiting for the first tick.
    Casovac();
    Stopa(QStringLiteral("Show - end"));
    return true;
}

// Redraws the rows for the class scale held in the state and keeps the texts of the remaining
// rows. When the number of classes falls, the surplus rows go together with their texts.
void TZapisnik::TlStupneDoTabulky()
{
    const TStavZapisniku& z = program_.Zapisnik;
    Stopa(QStringLiteral("TlStupneDoTabulky - Get NastavTlStupne "));
    Stopa(QStringLiteral("TlStupneDoTabulky - Ret NastavTlStupne "));
    Stopa(QStringLiteral("TlStupneDoTabulky - PocTlStForm=") + QString::number(z.PocTlStForm()));
    ukazuji_ = true;
    zapForm_->clearSelection();
    zapForm_->setRowCount(z.PocTlStForm());
    for (int k = 1; k <= z.PocTlStForm(); ++k) {
        // Midpoint of class k: with width 4 and first midpoint 10, class 3 gives 2 * 4 + 10 = 18.
        auto* tl = new QTableWidgetItem(F((k - 1) * z.SirkaTlSt() + z.PrvniTlSt(), 6, 0));
        tl->setFlags(Qt::ItemIsEnabled);
        zapForm_->setItem(k - 1, 0, tl);
        for (int s = 1; s < 4; ++s) {
            // The old text is copied into the new item first, because setItem deletes the item it
            // replaces.
            auto* i = new QTableWidgetItem(zapForm_->item(k - 1, s) ? zapForm_->item(k - 1, s)->text() : QString());
            // Only the count column can be edited; the volumes are results.
            i->setFlags(s == 1 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
            zapForm_->setItem(k - 1, s, i);
        }
    }
    sirka_->setCurrentIndex(sirka_->findText(QString::number(z.SirkaTlSt())));
    // The midpoint is a double in the state and is rounded to match the whole numbers in the list;
    // a value not offered there leaves the box blank.
    prvni_->setCurrentIndex(prvni_->findText(QString::number(std::lrint(z.PrvniTlSt()))));
    celkForm_->setItem(0, 0, new QTableWidgetItem(QStringLiteral(" Celkem")));
    ukazuji_ = false;
    Stopa(QStringLiteral("TlStupneDoTabulky - ret"));
}

// Clears the display only; the counts and values in the state stay. Clearing the edit fields does
// not emit textEdited, so the flags stay too.
void TZapisnik::NulujTab()
{
    ukazuji_ = true;
    for (int r = 0; r < zapForm_->rowCount(); ++r)
        for (int s = 1; s < 4; ++s)
            if (QTableWidgetItem* i = zapForm_->item(r, s))
                i->setText(QString());
    for (int s = 1; s < 4; ++s)
        celkForm_->setItem(0, s, new QTableWidgetItem(QString()));
    eTloustka_->clear();
    eVyska_->clear();
    ePastov_->clear();
    ukazuji_ = false;
}

// Shows the working species and marks it as recorded and unchanged. Callers that need Vypocteno or
// Ulozeno to survive save them before the call and put them back after it. The table must already
// have its items, since they are used here without a test for null.
void TZapisnik::ZPracNaDispl()
{
    TStavZapisniku& z = program_.Zapisnik;
    const TManual225& p = z.Prac;
    ukazuji_ = true;
    Vyber(pocDle_, p.KodPocDle);
    Vyber(tabZasDle_, p.KodTabZasDle);
    jmenoDrev_->setText(Jmeno(vyberDrevin_->currentText()));
    eTloustka_->setText(p.StredniTloustka > 0 ? G(p.StredniTloustka) : QString());
    eVyska_->setText(p.StredniVyska > 0 ? G(p.StredniVyska) : QString());
    // The curve number is kept in hundredths, so 245 is shown as 2.45; anything below 1 means no
    // curve and stays blank.
    ePastov_->setText(p.CisloKrivky >= 1 ? F(p.CisloKrivky / 100.0, 8, 2) : QString());
    for (QLineEdit* e : {eTloustka_, eVyska_, ePastov_})
        e->setModified(false);
    int prvniSeStromy = -1;
    for (int r = 0; r < zapForm_->rowCount(); ++r) {
        const std::size_t k = std::size_t(r) + 1;
        // Element 0 of Stupne holds the totals, so row 0 shows element 1. Rows beyond the vector
        // are blank: with 15 elements the last filled row is 13.
        const TTloustkovyStupen s = k < p.Stupne.size() ? p.Stupne[k] : TTloustkovyStupen{};
        zapForm_->item(r, 1)->setText(s.Cetnost > 0 ? QString::number(std::lrint(s.Cetnost)) : QString());
        zapForm_->item(r, 2)->setText(s.ObjemJedn > 0 ? F(s.ObjemJedn, 8, 2) : QString());
        zapForm_->item(r, 3)->setText(s.Objem > 0 ? F(s.Objem, 8, 2) : QString());
        if (s.Cetnost > 0 && prvniSeStromy < 0)
            prvniSeStromy = r;
    }
    // The sums must be brought up to date before the totals row below reads element 0.
    z.SectiCetnosti();
    // Scrolls to the first class with trees, or to the top when there are none.
    if (zapForm_->rowCount() > 0)
        zapForm_->scrollToItem(zapForm_->item(std::max(prvniSeStromy, 0), 0), QAbstractItemView::PositionAtTop);
    const TTloustkovyStupen& c = p.Stupne.empty() ? TTloustkovyStupen{} : p.Stupne[0];
    celkForm_->setItem(0, 1, new QTableWidgetItem(c.Cetnost > 0 ? QString::number(std::lrint(c.Cetnost)) : QString()));
    // Volume per tree is the total volume over the count: 60 over 40 trees gives 1.50. Without
    // trees the cell stays empty, which also avoids dividing by zero.
    celkForm_->setItem(0, 2, new QTableWidgetItem(c.Cetnost > 0 && c.Objem > 0 ? F(c.Objem / c.Cetnost, 8, 2) : QString()));
    celkForm_->setItem(0, 3, new QTableWidgetItem(c.Objem > 0 ? F(c.Objem, 8, 2) : QString()));
    ZobrazOznaceni();
    // Done last, so that no step above can leave a change flag raised.
    z.P.ZmenaTl = z.P.ZmenaVysky = z.P.ZmenaCetn = false;
    z.P.Zaznamenano = true;
    ukazuji_ = false;
}

void TZapisnik::ZobrazOznaceni()
{
    UkazOznaceni(program_.Zapisnik.Porost, oznaceni_);
}

// Rebuilds the list and selects the working species by its text; if it is not listed, the box
// shows no choice.
void TZapisnik::ObnovSeznamDrevin()
{
    ukazuji_ = true;
    vyberDrevin_->clear();
    vyberDrevin_->addItems(program_.Zapisnik.Dreviny);
    vyberDrevin_->setCurrentIndex(vyberDrevin_->findText(KodNaText(program_.Zapisnik.Prac.KodDreviny)));
    ukazuji_ = false;
}

// Redraws everything after the stand was replaced. The rows are laid out before ZPracNaDispl
// writes into them, and an emptied notebook ends with a blank table and just the designation.
void TZapisnik::ZobrazPorost()
{
    TStavZapisniku& z = program_.Zapisnik;
    const bool ulozeno = z.Drzeni.Ulozeno;
    z.ZobrazPorost();
    TlStupneDoTabulky();
    ObnovSeznamDrevin();
    if (z.Dreviny.isEmpty()) {
        NulujTab();
        ZobrazOznaceni();
        return;
    }
    ZPracNaDispl();
    // Ulozeno ends up set if it was set before the redraw or by it, so showing a stand does not
    // make it look unsaved.
    z.Drzeni.Ulozeno = ulozeno || z.Drzeni.Ulozeno;
}

// Writes nothing unless the log was found at start. An index divisible by ten starts the file
// anew: 20 truncates it and 21 to 29 append, so it then holds at most ten rounds.
void TZapisnik::ZapisCasovac(const QStringList& radky)
{
    if (!logCasovace_)
        return;
    QFile f(QDir(program_.Adresar).filePath(QStringLiteral("PastovTimer.log")));
    if (f.open(QIODevice::WriteOnly | (indexCasovace_ % 10 == 0 ? QIODevice::Truncate : QIODevice::Append)))
        f.write(radky.join(QStringLiteral("\r\n")).toLocal8Bit() + "\r\n");
}

// Brings the controls in line with the state. Whether the two fields are filled is noted first,
// since Povoleni is asked right after and takes its answer from the state, not from the widgets.
void TZapisnik::Casovac()
{
    // Goes back to 0 at the largest int, because overflow of a signed number is undefined.
    indexCasovace_ = indexCasovace_ == std::numeric_limits<int>::max() ? 0 : indexCasovace_ + 1;
    TStavZapisniku& z = program_.Zapisnik;
    z.P.VyplnenaVyska = !eVyska_->text().trimmed().isEmpty();
    z.P.VyplnenaTl = !eTloustka_->text().trimmed().isEmpty();
    const TPovoleni p = z.Povoleni();
    vypZas_->setEnabled(p.VypZas);
    // One permission governs the diameter button and both edit fields.
    for (QWidget* w : std::initializer_list<QWidget*>{strKm_, eTloustka_, eVyska_})
        w->setEnabled(p.StrKm);
    bVyskGraf_->setEnabled(p.BVyskGraf);
    vyberDrevin_->setEnabled(p.VyberDrevin);
    for (QWidget* w : std::initializer_list<QWidget*>{pocDle_, tabZasDle_, zapForm_, bPopisPor_})
        w->setEnabled(p.ZapForm);
    novaDrevina_->setEnabled(p.NovaDrevina);
    zaznam_->setEnabled(p.Zaznam);
    zeZaznamu_->setEnabled(p.BZeZaznamu);
    souhrn_->setEnabled(p.Souhrn);
    otevreni_->setEnabled(p.CteniDat);
    haglov_->setEnabled(p.CteniDat);
    sirka_->setEnabled(p.TlStupne);
    prvni_->setEnabled(p.TlStupne);
    cbVypocteno_->setChecked(p.CBVypocteno);
    cbZaznamenano_->setChecked(p.CbZaznamenano);
    cbUlozeno_->setChecked(p.CbUlozeno);
    sKoment_->setChecked(z.TiskSKomentarem);
    // As long as PoStartu holds, the key of the database record is put back to 0 in every round.
    if (z.P.PoStartu)
        z.Drzeni.KlicZazn = 0;
    ZapisCasovac({QStringLiteral("IndexTimer:=") + QString::number(indexCasovace_), QStringLiteral("VyplnenaTl:="),
                  QStringLiteral("VypZas.Enabled:="), QStringLiteral("StrKm.Enabled:="), QStringLiteral("BVyskGraf.Enabled:="),
                  QStringLiteral("VyberDrevin.Enabled:="), QStringLiteral("PocDle.Enabled:="), QStringLiteral("TabZasDle.Enabled:="),
                  QStringLiteral("ZapForm.Enabled:="), QStringLiteral("NovaDrevina1.Enabled:="), QStringLiteral("Zaznam.Enabled:="),
                  QStringLiteral("BZeZaznamu.Enabled:="), QStringLiteral("FVybpor.SBVyber.Enabled:="),
                  QStringLiteral("PrvniTlStupen.Enabled:="), QStringLiteral("if PoStartu then KlicZazn:=0"),
                  QStringLiteral("SKoment.Checked:=TiskSKomentarem")});
}

// Allowed right after the start, once the current species is recorded, or when none is chosen, so
// that unrecorded measurements are not replaced by a new species.
void TZapisnik::NovaDrevina()
{
    TStavZapisniku& z = program_.Zapisnik;
    if (!(z.P.PoStartu || z.P.Zaznamenano || !z.P.VybranaDrevina))
        return;
    if (vyberNoveDrev_->exec() != QDialog::Accepted)
        return;
    if (!z.NovaDrevina(vyberNoveDrev_->Vybrana()))
        return;
    ObnovSeznamDrevin();
    jmenoDrev_->setText(Jmeno(vyberNoveDrev_->Vybrana()));
    // The codes are read back from the boxes after the selection, so the state holds just what is
    // offered there; a species not in the list becomes the code of an empty text.
    Vyber(pocDle_, z.Prac.KodPocDle);
    z.Prac.KodPocDle = TextNaKod(pocDle_->currentText());
    Vyber(tabZasDle_, z.Prac.KodTabZasDle);
    z.Prac.KodTabZasDle = TextNaKod(tabZasDle_->currentText());
    NulujTab();
    // Enables the table at once, because a disabled widget cannot take the focus given below.
    Casovac();
    zapForm_->setFocus();
    zapForm_->setCurrentCell(0, 1);
}

// Takes typed counts only: changes made while ukazuji_ is raised and changes in the result columns
// are passed over. An empty cell counts as 0, and text that is not a whole number leaves the state
// as it was.
void TZapisnik::ZmenaBunky(int radek, int sloupec)
{
    if (ukazuji_ || sloupec != 1)
        return;
    const QString text = zapForm_->item(radek, 1)->text().trimmed();
    bool ok = text.isEmpty();
    const int n = ok ? 0 : text.toInt(&ok);
    if (!ok) {
        platform::Ui().Error(QStringLiteral("'%1' není platné celé číslo.").arg(text));
        return;
    }
    TStavZapisniku& z = program_.Zapisnik;
    // Table rows start at 0 and classes at 1, so the first row sets class 1. The total is then
    // read from element 0.
    z.NastavCetnost(radek + 1, n);
    celkForm_->setItem(0, 1, new QTableWidgetItem(QString::number(std::lrint(z.Prac.Stupne[0].Cetnost))));
}

// Derives the mean diameter from the counts and leads the user on to the next step: the height if
// it is missing, otherwise the calculation.
void TZapisnik::Tloustka()
{
    TStavZapisniku& z = program_.Zapisnik;
    const QString pred = eTloustka_->text().trimmed();
    if (!z.OdvodTloustku())
        return;
    eTloustka_->setText(G(z.Prac.StredniTloustka));
    eTloustka_->setModified(false);
    // Compares the texts as shown, not the numbers: if the field said 25 and 25.001 is derived, it
    // still says 25 and the finished calculation stays valid.
    if (eTloustka_->text().trimmed() != pred) {
        z.P.Vypocteno = z.P.Zaznamenano = false;
        z.Drzeni.Ulozeno = false;
        if (!eVyska_->text().trimmed().isEmpty()) {
            // Enabled by hand, since the timer may be up to 200 ms away and a disabled button
            // would refuse the focus.
            vypZas_->setEnabled(true);
            vypZas_->setFocus();
        } else {
            eVyska_->setEnabled(true);
            eVyska_->setFocus();
        }
    }
}

// The dialog runs its own event loop, in which the timer would go on ticking, so it is stopped
// meanwhile.
void TZapisnik::Vyska()
{
    casovac_.stop();
    TStavZapisniku& z = program_.Zapisnik;
    // The dialog works on a copy, so a cancelled graph leaves the working species untouched.
    TManual225 zaznam = z.Prac;
    // The measured heights are taken from the stand's record of the same species; without such a
    // record the working ones are used.
    for (const TManual225& d : z.Porost.Dreviny)
        if (KodNaText(d.KodDreviny) == KodNaText(z.Prac.KodDreviny))
            zaznam.Vysky = d.Vysky;
    if (vyskGraf_->Ukaz(zaznam, z.Prac.StredniTloustka)) {
        z.Prac.StredniTloustka = zaznam.StredniTloustka;
        // A height of 0 or less is not taken over, and the field keeps its text.
        if (zaznam.StredniVyska > 0) {
            eVyska_->setText(G(zaznam.StredniVyska));
            z.ZadejVysku(zaznam.StredniVyska);
        }
    }
    casovac_.start();
}

// Reads the fields directly instead of relying on the last timer round, then calculates and shows
// the results by class and in total.
void TZapisnik::Vypocet()
{
    TStavZapisniku& z = program_.Zapisnik;
    z.P.VyplnenaTl = !eTloustka_->text().trimmed().isEmpty();
    z.P.VyplnenaVyska = !eVyska_->text().trimmed().isEmpty();
    z.Prac.KodPocDle = TextNaKod(pocDle_->currentText());
    z.Prac.StredniVyska = TextNaCislo(eVyska_->text(), 0);
    // Unreadable text keeps the diameter already in the state, whereas an unreadable height
    // becomes 0. The value used is the displayed one: 25.3456 shown as 25.35 is calculated as
    // 25.35.
    z.Prac.StredniTloustka = TextNaCislo(eTloustka_->text(), z.Prac.StredniTloustka);
    try {
        Zpravy(z.Vypocitej(program_.Adresar), false);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
        return;
    }
    // The calculation can also end without an exception and without a result; the flag decides,
    // and the old results stay on display.
    if (!z.P.Vypocteno)
        return;
    ukazuji_ = true;
    ePastov_->setText(F(z.Prac.CisloKrivky / 100.0, 4, 2));
    for (int r = 0; r < zapForm_->rowCount(); ++r) {
        // Indexed without a range test, so a successful calculation must leave one element for
        // each row besides the totals in element 0.
        const TTloustkovyStupen& s = z.Prac.Stupne[std::size_t(r) + 1];
        zapForm_->item(r, 2)->setText(F(s.ObjemJedn, 8, 2));
        zapForm_->item(r, 3)->setText(s.Objem > 0 ? F(s.Objem, 8, 2) : QString());
    }
    const TTloustkovyStupen& c = z.Prac.Stupne[0];
    celkForm_->setItem(0, 2, new QTableWidgetItem(c.Cetnost > 0 ? F(c.ObjemJedn, 8, 2) : QString()));
    celkForm_->setItem(0, 3, new QTableWidgetItem(F(c.Objem, 8, 2)));
    ukazuji_ = false;
    zaznam_->setEnabled(true);
    zaznam_->setFocus();
}

// After recording, the focus moves to the species box so that the next species can be chosen;
// without a chosen species nothing is recorded.
void TZapisnik::Zaznam()
{
    if (vyberDrevin_->currentText().trimmed().isEmpty())
        return;
    program_.Zapisnik.Zaznamenej();
    vyberDrevin_->setEnabled(true);
    vyberDrevin_->setFocus();
}

// Discards the changes made since the last recording. Cancel is the default answer, and the
// display is redrawn only if the state could go back.
void TZapisnik::ZeZaznamu()
{
    if (platform::Ui().Ask(QStringLiteral("Návrat k původním údajům.\nMají se provedené změny zrušit ?"),
                           platform::Buttons::OkCancel, platform::Answer::Cancel)
        != platform::Answer::Ok)
        return;
    if (program_.Zapisnik.ZeZaznamu()) {
        // Read after the state has gone back and before the redraw, so the flag that came with the
        // record is the one kept.
        const bool ulozeno = program_.Zapisnik.Drzeni.Ulozeno;
        ZPracNaDispl();
        program_.Zapisnik.Drzeni.Ulozeno = ulozeno;
    }
}

void TZapisnik::VyberDreviny()
{
    casovac_.stop();
    TStavZapisniku& z = program_.Zapisnik;
    const QString pred = KodNaText(z.Prac.KodDreviny);
    z.VyberDrevinu(vyberDrevin_->currentText());
    // The species is compared before and after the call; if it stayed the same, the fields keep
    // what was typed.
    if (KodNaText(z.Prac.KodDreviny) != pred) {
        // A redraw is not a change of data, so both flags are carried over it.
        const bool vypocteno = z.P.Vypocteno;
        const bool ulozeno = z.Drzeni.Ulozeno;
        ZPracNaDispl();
        z.P.Vypocteno = vypocteno;
        z.Drzeni.Ulozeno = ulozeno;
    }
    casovac_.start();
}

// After the removal the display shows whichever species the state now works with, or is blanked
// when none is left.
void TZapisnik::ZrusDrevinu()
{
    TStavZapisniku& z = program_.Zapisnik;
    if (z.Dreviny.isEmpty() || platform::Ui().Ask(QStringLiteral("Chcete opravdu zrušit dřevinu ?")) != platform::Answer::Yes)
        return;
    z.ZrusDrevinu();
    ObnovSeznamDrevin();
    if (z.Dreviny.isEmpty()) {
        NulujTab();
        pocDle_->setCurrentIndex(-1);
        tabZasDle_->setCurrentIndex(-1);
        jmenoDrev_->clear();
        return;
    }
    const bool vypocteno = z.P.Vypocteno;
    const bool ulozeno = z.Drzeni.Ulozeno;
    ZPracNaDispl();
    z.P.Vypocteno = vypocteno;
    z.Drzeni.Ulozeno = ulozeno;
}

// Also called by the test button and on activation, so the question is asked there too, and
// declining it leaves all species in place.
void TZapisnik::ZrusVse()
{
    if (platform::Ui().Ask(QStringLiteral("Chcete opravdu zrušit všechny dřeviny ?")) != platform::Answer::Yes)
        return;
    program_.Zapisnik.ZrusVse();
    ZobrazOznaceni();
    ObnovSeznamDrevin();
    NulujTab();
    pocDle_->setCurrentIndex(-1);
    tabZasDle_->setCurrentIndex(-1);
    jmenoDrev_->clear();
}

void TZapisnik::CteniSouboru()
{
    const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Výběr souboru"), program_.Adresar,
                                                     QStringLiteral("Soubory dat Pastov (*.Pastov);;Všechny soubory (*)"));
    if (soubor.isEmpty())
        return;
    if (!QFileInfo::exists(soubor)) {
        platform::Ui().Error(QStringLiteral("Soubor\n%1\nnebyl nalezen !").arg(soubor));
        return;
    }
    // Messages from the reading are shown as errors, yet the stand is displayed in either case.
    Zpravy(program_.Zapisnik.NactiSoubor(soubor), true);
    ZobrazPorost();
    // Set after the redraw, which may keep an earlier Ulozeno: data from a file is not yet in the
    // database.
    program_.Zapisnik.Drzeni.Ulozeno = false;
}

void TZapisnik::Ulozeni()
{
    casovac_.stop();
    UlozPorostZapisniku(program_.Db, program_.Zapisnik.Porost, program_.Zapisnik.Drzeni);
    casovac_.start();
}

void TZapisnik::Nacteni()
{
    casovac_.stop();
    TStavZapisniku& z = program_.Zapisnik;
    // The key is read only after a stand was picked, because the right side of && is evaluated
    // last; if the picking or the loading fails, the display stays.
    if (vybPor_->Vyber() && NactiPorostZapisniku(program_.Db, z.Drzeni.KlicZazn, z.Porost, z.Drzeni))
        ZobrazPorost();
    casovac_.start();
}

void TZapisnik::PopisPorostu()
{
    if (popisPor_->Uprav())
        ZobrazOznaceni();
}

// DalsiPorost and ZmenaOznaceni are requests waiting in the state, carried out when this window
// becomes active again. Without a database they are left alone.
void TZapisnik::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || neniDb_)
        return;
    TPriznaky& p = program_.Zapisnik.P;
    if (p.DalsiPorost) {
        // Lowered before ZrusVse, whose question box takes the activation away; on return this
        // handler runs again and would otherwise ask a second time.
        p.DalsiPorost = false;
        ZrusVse();
    }
    if (p.ZmenaOznaceni) {
        p.ZmenaOznaceni = false;
        ZobrazOznaceni();
    }
}

// Without a database the window closes at once and stores nothing. Otherwise unsaved data needs a
// Yes, and then the window position, database folder and class scale are kept for the next start.
void TZapisnik::closeEvent(QCloseEvent* e)
{
    if (neniDb_) {
        e->accept();
        return;
    }
    if (!program_.Zapisnik.Drzeni.Ulozeno
        && platform::Ui().Ask(QStringLiteral("Data nejsou uložena!\nChcete přesto ukončit program?")) != platform::Answer::Yes) {
        e->ignore();
        return;
    }
    // With the timer stopped, events still waiting are handled before the position is stored.
    casovac_.stop();
    QApplication::processEvents();
    UlozPolohu(*this, program_, "ZapisnikLeva", "ZapisnikHorni");
    // A failed write is reported but does not keep the window open.
    try {
        platform::IniFile ini(program_.Ini());
        ini.WriteString(QStringLiteral("DataBase"), QStringLiteral("Path"), program_.Db.Slozka());
        ini.WriteInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Sirka"), program_.Zapisnik.SirkaTlSt());
        ini.WriteInteger(QStringLiteral("Tloustkove_stupne"), QStringLiteral("Pocatek"), std::lrint(program_.Zapisnik.PrvniTlSt()));
    } catch (const std::exception& chyba) {
        platform::Ui().Error(QString::fromUtf8(chyba.what()));
    }
    e->accept();
}

} // namespace pastov
