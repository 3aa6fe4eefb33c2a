/*
 * Builds Sorvek's window and menu in code and turns each menu command into a call on the session
 * object the window is given by reference. VytvorMenu matches a table of menu entries with a map
 * of handlers by object name, and the handlers fetch the printout context through Sestavy when
 * they run. OtevriLHC has to succeed before the commands have a unit to work on; it fills the
 * header fields and loads the settings. Tabulka11Click runs the calculation in the GUI thread, and
 * the progress window stays alive because the calculation calls back to process events. The two
 * dialogs only hold state, which the main window reads and resets.
 */
#include "programs/sorvek/mainwindow.h"

#include "programs/sorvek/documents/spreadsheet.h"
#include "programs/sorvek/documents/wordforms.h"
#include "programs/sorvek/lists/gridforms.h"
#include "programs/sorvek/lists/preview.h"
#include "programs/sorvek/printouts/buttons.h"
#include "programs/sorvek/printouts/context.h"
#include "programs/sorvek/printouts/dataforms.h"
#include "programs/sorvek/printouts/entries.h"
#include "programs/sorvek/printouts/fellingdialogs.h"
#include "programs/sorvek/printouts/forms.h"
#include "programs/sorvek/printouts/reports.h"

#include "platform/print/report/reportpreview.h"

#include "dialogs/launch/launch.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sorvek {
namespace {

// The parent widget owns the box, so callers keep a plain pointer and never delete it. The object
// name is read as Latin-1 and therefore has to stay plain ASCII.
QCheckBox* Box(QWidget* rodic, QLayout* layout, const char* jmeno, const QString& text, bool stav)
{
    auto* b = new QCheckBox(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setChecked(stav);
    layout->addWidget(b);
    return b;
}

// One item of the main menu: its path of submenus, object name and caption.
struct TPolozka {
    // Submenu captions from the menu bar down, separated by '/', in UTF-8. A caption must not
    // contain a '/' itself, because it would be split into another level.
    const char* Cesta;
    // Also the key under which VytvorMenu looks up the handler, so it must be unique in this table
    // and present in that map.
    const char* Jmeno;
    const char* Text;
};

// The commands of the menu's submenus, each carried out by its handler below.
const TPolozka kPolozky[] = {
    {"Databáze", "Tabulka12", "1. Základní údaje podle kategorií lesa"},
    {"Databáze", "Tabulka22", "2. Základní údaje podle kategorií a věkových stupňů"},
    {"Databáze/3. Základní údaje podle dřevin", "SLHP1", "SLHP"},
    {"Databáze/3. Základní údaje podle dřevin", "Detail1", "Podrobné"},
    {"Databáze", "Tabulka42", "4. Základní údaje dle kategorií lesa a obmýtí"},
    {"Databáze", "Tabulka52", "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"},
    {"Databáze", "Tabulka62", "6. Výčet zaujatých katastrálních území"},
    {"Databáze", "Plochovtabulka1", "Plochová tabulka"},
    {"Databáze", "Meldreviny1", "Meliorační dřeviny"},
    {"Databáze/Odchylky těžby obnovní", "Do80let2", "Jen umístěná těžba"},
    {"Databáze/Odchylky těžby obnovní", "Pedpotkemobnovy1", "Včetně neumístěné těžby"},
    {"Databáze", "Zalesnn2", "Zalesnění"},
    {"Databáze", "Genetickklasifikace2", "Fenotypové třídy"},
    {"Databáze", "Minimlnrozsahvchovydo40letvpis3", "Minimální rozsah výchovy do 40 let - výpis"},
    {"Sestava", "Tabulka03", "0. Titulní list"},
    {"Sestava", "Tabulka13", "1. Základní údaje podle kategorií lesa"},
    {"Sestava", "Tabulka23", "2. Základní údaje podle kategorií a věkových stupňů"},
    {"Sestava/3. Základní údaje podle dřevin", "SLHP", "SLHP"},
    {"Sestava/3. Základní údaje podle dřevin", "Podrobn1", "Podrobné"},
    {"Sestava", "Tabulka43", "4. Základní údaje dle kategorií lesa a obmýtí"},
    {"Sestava", "Tabulka53", "5. Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"},
    {"Sestava", "Tabulka63", "6. Výčet zaujatých katastrálních území"},
    {"Sestava", "T1", "Těžební ukazatelé"},
    {"Sestava/Hromadný tisk tabulek 1 - 5 a  těžebních ukazatelů", "DevinySLHP1", "Seznam dřevin SLHP"},
    {"Sestava/Hromadný tisk tabulek 1 - 5 a  těžebních ukazatelů", "Podrobnseznamdevin1", "Podrobný seznam dřevin"},
    {"Sestava/Plochová tabulka - plochy", "levstrana2", "levá strana"},
    {"Sestava/Plochová tabulka - plochy", "pravstrana2", "pravá strana"},
    {"Sestava/Plochová tabulka - plochy", "Sum2", "Sumář"},
    {"Sestava/Plochová tabulka - výměry", "levstrana1", "levá strana"},
    {"Sestava/Plochová tabulka - výměry", "pravstrana1", "pravá strana"},
    {"Sestava/Plochová tabulka - výměry", "Sum1", "Sumář"},
    {"Sestava", "PlochovtabulkaverzeAplochy1", "Plochová tabulka - verze A - plochy"},
    {"Sestava", "PlochovtabulkaverzeAvmry1", "Plochová tabulka - verze A - výměry"},
    {"Sestava", "Meliorandeviny1", "Meliorační dřeviny"},
    {"Sestava/Odchylky těžby obnovní", "Do80let1", "Jen umístěná těžba"},
    {"Sestava/Odchylky těžby obnovní", "Pedpotkemobnovy2", "Včetně neumístěné těžby"},
    {"Sestava", "Zalesnn3", "Zalesnění"},
    {"Sestava", "Holiny1", "     Holiny"},
    {"Sestava", "Vylepen1", "     Vylepšení"},
    {"Sestava", "Ztby1", "     Z těžby"},
    {"Sestava", "Podevinch1", "     Po dřevinách"},
    {"Sestava", "Genetickklasifikace3", "Fenotypové třídy"},
    {"Sestava", "Minimlnrozsahvchovydo40letvpis2", "Minimální rozsah výchovy do 40 let - výpis"},
};

} // namespace

// The dialog stores nothing beyond its check boxes. The caller reads them after exec and decides
// what a cancelled dialog means. The first three boxes start checked, like the matching members of
// TFSorvekMn; CB32eInd gets its value when a unit is opened.
TFNastVyp::TFNastVyp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNastVyp"));
    setWindowTitle(QStringLiteral("Volitelná nastavení výpočtu"));
    auto* l = new QVBoxLayout(this);
    CBOdkor = Box(this, l, "CBOdkor", QStringLiteral("Počítat s odkorněnými zásobami a těžbami"), true);
    CBDoRTF = Box(this, l, "CBDoRTF", QStringLiteral(" Výsledné sestavy ukládat do dokumentů RTF"), true);
    CBDoExceku = Box(this, l, "CBDoExceku", QStringLiteral("Výsledné tabulky ukládat do excelovského souboru XLS"), true);
    CB32eInd = Box(this, l, "CB32eInd", QStringLiteral("U subkategorie 32e počítat induktivní etát"), false);
    connect(Tlacitko(this, l, "BitBtn1", QStringLiteral("OK")), &QPushButton::clicked, this, &QDialog::accept);
    connect(Tlacitko(this, l, "BitBtn2", QStringLiteral("&Návrat")), &QPushButton::clicked, this, &QDialog::reject);
}

// One instance serves every calculation, so the caller resets the counter, the flag and the gauge
// before each run. The window does no work itself: the calculation writes Pocitadlo and the timer
// carries it to the gauge.
TFHlaska1::TFHlaska1(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FHlaska1"));
    auto* l = new QVBoxLayout(this);
    auto* nadpis = new QLabel(QStringLiteral("Načítání dat prostřednictvím VARDO modelu"), this);
    nadpis->setObjectName(QStringLiteral("Label1"));
    l->addWidget(nadpis);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    l->addWidget(Gauge1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    l->addWidget(Edit1);
    LSKurou = new QLabel(QStringLiteral("Zásoby a těžby se počítají s kůrou !"), this);
    LSKurou->setObjectName(QStringLiteral("LSKurou"));
    l->addWidget(LSKurou);
    // Only raises the flag. The calculation is stopped by Tabulka11Click's event callback, which
    // looks at the flag after it has let this click through.
    connect(Tlacitko(this, l, "BitBtn1", QStringLiteral("Zruš")), &QPushButton::clicked, this, [this] { PrerusitVypocet = true; });
    // The timer fires only while events are being processed, and the gauge may lag the counter by
    // one interval. It is started and stopped by the caller.
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { Gauge1->setValue(Pocitadlo); });
}

// Builds the window without a unit: the header fields stay empty until OtevriLHC fills them. The
// session is held by reference and has to outlive the window, whose destructor still calls it.
TFSorvekMn::TFSorvekMn(TRelace& relace) : relace_(relace)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("LHP - Sorvek"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* f = new QFormLayout(panel);
    // Adds one read-only header row and returns its field. The label is UTF-8 text, while the
    // object name is ASCII.
    const auto pole = [&](const char* jmeno, const char* popis) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(true);
        f->addRow(QString::fromUtf8(popis), e);
        return e;
    };
    ECestaData = pole("ECestaData", "Adresář s daty:");
    ELHCNaz = pole("ELHCNaz", "Název:");
    ELHCKod = pole("ELHCKod", "Kód:");
    ELHPOD = pole("ELHPOD", "Platnost:");
    Osnova = new QCheckBox(QStringLiteral("Osnova"), panel);
    Osnova->setObjectName(QStringLiteral("Osnova"));
    f->addRow(Osnova);
    // Uses clicked, not toggled, so that the setChecked in OtevriLHC does not come back here and
    // write the property just read.
    connect(Osnova, &QCheckBox::clicked, this, [this] { OsnovaClick(); });
    setCentralWidget(panel);
    // The dialogs are children of the window and are deleted with it, so the plain pointers need
    // no cleanup.
    nastaveni_ = new TFNastVyp(this);
    hlaska_ = new TFHlaska1(this);
    word_ = new TFWordOle(this);
    VytvorMenu();
}

// ZPS can still be read here, since Qt deletes child objects only in the base class destructors,
// after this body.
TFSorvekMn::~TFSorvekMn()
{
    // The program ends with its main window: the work files go when asked.
    if (ZPS->isChecked())
        relace_.ZrusPracovniSoubory();
}

// Menus are created the first time their path is named, so the order of the statements below is
// the order of the menus on the bar and of the items in each menu. The handlers are stored in
// connections that outlive this call, hence they capture the local helpers by value and not by
// reference.
void TFSorvekMn::VytvorMenu()
{
    QMenuBar* lista = menuBar();
    std::map<QString, QMenu*> menu;
    const auto podmenu = [&](const QString& cesta) {
        // The reference stays valid while the parent is looked up below, because std::map does not
        // move its elements on insertion. Another container might.
        QMenu*& m = menu[cesta];
        if (!m) {
            // "Sestava/Plochová tabulka - plochy" is cut at its last '/': the part before it finds
            // the menu "Sestava", the rest becomes the caption. The parent must already be in the
            // map, otherwise the lookup yields a null pointer that is then dereferenced.
            const qsizetype lomitko = cesta.lastIndexOf(QLatin1Char('/'));
            m = lomitko < 0 ? lista->addMenu(cesta) : menu[cesta.left(lomitko)]->addMenu(cesta.mid(lomitko + 1));
        }
        return m;
    };
    // Appends an item to the menu of the path, creating that menu if needed, and returns the
    // action so that the caller can connect it.
    const auto polozka = [&](const QString& cesta, const char* jmeno, const QString& text) {
        QAction* a = podmenu(cesta)->addAction(text);
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    connect(polozka(QStringLiteral("Výpočet"), "Tabulka11", QStringLiteral("Výpočet pro všechny sestavy")), &QAction::triggered,
            this, [this] { Tabulka11Click(); });
    connect(polozka(QStringLiteral("Výpočet"), "Volitelnnastaven1", QStringLiteral("Volitelná nastavení")), &QAction::triggered,
            this, [this] { Volitelnnastaven1Click(); });
    // The commands by the item's name; the tables' entries work on the
    // printout context of the open unit.
    const auto sestavy = [this](std::function<void(TSestavy&)> akce) {
        // Sestavy() is called when the command is triggered, not while the menu is built, so the
        // action sees the context as it is at that moment.
        return [this, akce] { akce(Sestavy()); };
    };
    // The grid forms of the lists, each over its table computed for the open unit.
    const auto seznam = [this](TMrizkaSeznamu m) {
        // The grid forms have no area variant to choose and pass a fixed true. A false result
        // comes with a text, which is shown through the context's message handler.
        return [this, m] {
            TSestavy& s = Sestavy();
            QString chyba;
            if (!ZobrazSeznam(m, ParametrySestav(s, true), s.LhcNazev, chyba))
                s.Hlas(chyba);
        };
    };
    // The printed lists and area reports in their previews; `vymery` is the
    // area reports' variant.
    const auto nahled = [this](const char* sestava, bool vymery) {
        // Shared by the printed lists, the area reports and version A. The report is named by a
        // key string such as "plochy-l", and a failure ends in a message rather than an exception
        // of its own.
        TSestavy& s = Sestavy();
        QString chyba;
        if (!NahledSestavy(QLatin1String(sestava), ParametrySestav(s, vymery), this, chyba))
            s.Hlas(chyba);
    };
    // The key is kept as a bare pointer inside the handler, so only string literals, which live as
    // long as the program, may be passed.
    const auto seznamTisk = [nahled](const char* sestava) { return [nahled, sestava] { nahled(sestava, true); }; };
    // An entry of the submenus "- plochy" and "- výměry" sets the variant
    // that opening its submenu sets, so it holds however the entry is reached.
    const auto plochy = [this, nahled](const char* sestava, bool vymery) {
        return [this, nahled, sestava, vymery] {
            // The member is set before the preview so that it and the shown report agree:
            // "levstrana2" stores false and "levstrana1" stores true, though both open "plochy-l".
            plochovaTabulkaVymery_ = vymery;
            nahled(sestava, plochovaTabulkaVymery_);
        };
    };
    // Version A carries its variant and leaves the submenus' one alone.
    const auto verzeA = [nahled](bool vymery) { return [nahled, vymery] { nahled("verze-a", vymery); }; };
    // Handlers by object name. Each name in kPolozky needs an entry here, even one that does
    // nothing, because the loop below fetches them with at(), which throws std::out_of_range for a
    // missing key while the window is being constructed.
    const std::map<QString, std::function<void()>> obsluhy = {
        {QStringLiteral("Meliorandeviny1"), seznamTisk("meldr")},
        {QStringLiteral("Do80let1"), seznamTisk("duvto")},
        {QStringLiteral("Pedpotkemobnovy2"), seznamTisk("duvto-n")},
        {QStringLiteral("Zalesnn3"), seznamTisk("zalesneni")},
        {QStringLiteral("Holiny1"), seznamTisk("holiny")},
        {QStringLiteral("Vylepen1"), seznamTisk("vylepseni")},
        {QStringLiteral("Ztby1"), seznamTisk("ztezby")},
        {QStringLiteral("Podevinch1"), seznamTisk("podrevinach")},
        {QStringLiteral("Genetickklasifikace3"), seznamTisk("genkl")},
        {QStringLiteral("Minimlnrozsahvchovydo40letvpis2"), seznamTisk("vychova")},
        {QStringLiteral("levstrana2"), plochy("plochy-l", false)},
        {QStringLiteral("pravstrana2"), plochy("plochy-p", false)},
        {QStringLiteral("Sum2"), plochy("plochy-s", false)},
        {QStringLiteral("levstrana1"), plochy("plochy-l", true)},
        {QStringLiteral("pravstrana1"), plochy("plochy-p", true)},
        {QStringLiteral("Sum1"), plochy("plochy-s", true)},
        {QStringLiteral("PlochovtabulkaverzeAplochy1"), verzeA(false)},
        {QStringLiteral("PlochovtabulkaverzeAvmry1"), verzeA(true)},
        // "Plochová tabulka" of "Databáze" has no action.
        {QStringLiteral("Plochovtabulka1"), [] {}},
        {QStringLiteral("Meldreviny1"), seznam(TMrizkaSeznamu::MelDr)},
        {QStringLiteral("Do80let2"), seznam(TMrizkaSeznamu::DuvTO)},
        {QStringLiteral("Pedpotkemobnovy1"), seznam(TMrizkaSeznamu::DuvTO_N)},
        {QStringLiteral("Zalesnn2"), seznam(TMrizkaSeznamu::Zalesneni)},
        {QStringLiteral("Genetickklasifikace2"), seznam(TMrizkaSeznamu::GenKl)},
        {QStringLiteral("Minimlnrozsahvchovydo40letvpis3"), seznam(TMrizkaSeznamu::Vychova)},
        {QStringLiteral("Tabulka12"), sestavy([this](TSestavy& s) { ZobrazDataTabulky1(s, this); })},
        {QStringLiteral("Tabulka22"), sestavy([this](TSestavy& s) { ZobrazDataTabulky2(s, this); })},
        {QStringLiteral("SLHP1"), sestavy([this](TSestavy& s) { ZobrazDataTabulky3(s, this, false); })},
        {QStringLiteral("Detail1"), sestavy([this](TSestavy& s) { ZobrazDataTabulky3(s, this, true); })},
        {QStringLiteral("Tabulka42"), sestavy([this](TSestavy& s) { ZobrazDataTabulky4(s, this); })},
        {QStringLiteral("Tabulka52"), sestavy([this](TSestavy& s) { ZobrazDataTabulky5(s, this); })},
        {QStringLiteral("Tabulka62"), sestavy([this](TSestavy& s) { ZobrazDataTabulky6(s, this); })},
        {QStringLiteral("Tabulka03"), sestavy([this](TSestavy& s) {
             // The outer lambda receives the context and Tiskni runs the inner one under its
             // exception handler. The report is handed to the preview as a generic parameter, so
             // the lambda works for whatever report type the printout passes.
             Tiskni(s, [this](TSestavy& x) { TitulniList(x, [this](auto& r) { platform::print::ShowReportPreview(r, this); }); });
         })},
        {QStringLiteral("Tabulka63"), sestavy([this](TSestavy& s) {
             Tiskni(s, [this](TSestavy& x) { ZobrazTabulku6(x, [this](auto& r) { platform::print::ShowReportPreview(r, this); }); });
         })},
        {QStringLiteral("Tabulka13"), sestavy([this](TSestavy& s) { ZobrazTabulku1(s, this); })},
        {QStringLiteral("Tabulka23"), sestavy([this](TSestavy& s) { ZobrazTabulku2(s, this); })},
        {QStringLiteral("SLHP"), sestavy([this](TSestavy& s) { ZobrazTabulku3(s, this, false); })},
        {QStringLiteral("Podrobn1"), sestavy([this](TSestavy& s) { ZobrazTabulku3(s, this, true); })},
        {QStringLiteral("Tabulka43"), sestavy([this](TSestavy& s) { ZobrazTabulku4(s, this); })},
        {QStringLiteral("Tabulka53"), sestavy([this](TSestavy& s) { ZobrazTabulku5(s, this); })},
        {QStringLiteral("T1"), sestavy([this](TSestavy& s) { ZobrazTabulku7(s, this); })},
        {QStringLiteral("DevinySLHP1"), sestavy([](TSestavy& s) { Tiskni(s, [](TSestavy& x) { HromadnyTisk(x, false); }); })},
        {QStringLiteral("Podrobnseznamdevin1"), sestavy([](TSestavy& s) { Tiskni(s, [](TSestavy& x) { HromadnyTisk(x, true); }); })},
    };
    for (const TPolozka& p : kPolozky) {
        const QString cesta = QString::fromUtf8(p.Cesta);
        // A nested path needs its top menu first: for "Databáze/3. Základní údaje podle dřevin"
        // this ensures "Databáze" exists before the submenu is attached to it. Only the first
        // level is prepared, which suffices for paths with one '/'; a deeper one would need its
        // middle levels created too.
        if (cesta.contains(QLatin1Char('/')))
            podmenu(cesta.left(cesta.indexOf(QLatin1Char('/'))));
        // The handler is copied into the connection, so the map may go away when this method
        // returns.
        connect(polozka(cesta, p.Jmeno, QString::fromUtf8(p.Text)), &QAction::triggered, this, obsluhy.at(QLatin1String(p.Jmeno)));
    }
    // Opening the submenus of the area table chooses its variant.
    connect(podmenu(QStringLiteral("Sestava/Plochová tabulka - plochy")), &QMenu::aboutToShow, this,
            [this] { plochovaTabulkaVymery_ = false; });
    // The paths here must match kPolozky letter by letter. A different spelling would not fail but
    // add a new, empty submenu and connect to that.
    connect(podmenu(QStringLiteral("Sestava/Plochová tabulka - výměry")), &QMenu::aboutToShow, this,
            [this] { plochovaTabulkaVymery_ = true; });
    // Added after the loop and so placed last in "Databáze". Ticking it does nothing at once; the
    // destructor reads the state.
    ZPS = polozka(QStringLiteral("Databáze"), "ZPS", QStringLiteral("Zrušit pracovní soubory"));
    ZPS->setCheckable(true);
    connect(polozka(QStringLiteral("Výstupy"), "Nastaven91", QStringLiteral("Nastavení")), &QAction::triggered, this,
            [this] { word_->exec(); });
    // The document layer is there whenever the templates are.
    connect(polozka(QStringLiteral("Výstupy"), "Dokumentword1", QStringLiteral("Dokumenty Word")), &QAction::triggered,
            this, [this] { Tiskni(Sestavy(), [this](TSestavy& s) { DokumentyWord(s, *word_); }); });
    connect(polozka(QStringLiteral("Nápověda"), "Obsah1", QStringLiteral("Obsah")), &QAction::triggered, this,
            [] { platform::Ui().Inform(QStringLiteral("Nápověda není k dispozici."), QStringLiteral("Sorvek")); });
    connect(polozka(QStringLiteral("Nápověda"), "Verze1", QStringLiteral("Verze")), &QAction::triggered, this,
            [] { dialogs::SpustZitmar(); });
    // The felling-percentage program; a failed start stays silent.
    connect(polozka(QStringLiteral("Další aplikace"), "Tebnprocenta1", QStringLiteral("Těžební procenta")), &QAction::triggered,
            this, [this] { dialogs::SpustProgram(dialogs::NajdiProgramSady(QStringLiteral("sklavo"), relace_.Program()), {}); });
    // Sits directly on the menu bar without a submenu, so one click closes the window.
    QAction* konec = lista->addAction(QStringLiteral("Konec"));
    konec->setObjectName(QStringLiteral("Konec1"));
    connect(konec, &QAction::triggered, this, &QWidget::close);
}

// Returns the session's own context, not a copy. The message handler and the print notice are set
// anew on each call, so commands should get the context here rather than from the session, or
// messages may have nowhere to go.
TSestavy& TFSorvekMn::Sestavy()
{
    TSestavy& s = relace_.Sestavy();
    s.Zprava = [](const QString& z) { platform::Ui().Inform(z, QStringLiteral("Sorvek")); };
    NastavOznameniTisku(s, this);
    return s;
}

// Stops exceptions from leaving a menu handler, since Qt does not support throwing through its
// event loop. A table whose calculation did not finish arrives here as the std::runtime_error of
// OverDokonceniVypoctu. Only types derived from std::exception are caught.
void TFSorvekMn::Tiskni(TSestavy& s, const std::function<void(TSestavy&)>& tisk)
{
    try {
        tisk(s);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()), QStringLiteral("Sorvek"));
    }
}

// Runs in a fixed order: the code list, the directory, the unit, then the header and settings that
// depend on it. The first failure shows an error and returns false before any field is changed.
bool TFSorvekMn::OtevriLHC(const QString& zadano)
{
    QString chyba;
    // Checked before the directory is asked for, so the user is not made to choose one in vain.
    if (!relace_.NajdiCiselnik(chyba)) {
        platform::Ui().Error(chyba, QStringLiteral("Sorvek"));
        return false;
    }
    const QString data =
        zadano.isEmpty() ? platform::Ui().ChooseDirectory(QStringLiteral("Obecné hledání"), relace_.DataObecne()) : zadano;
    // A cancelled choice leaves `data` empty and still goes through Otevri; its error text is then
    // replaced by the one saying that no database was chosen.
    if (!relace_.Otevri(data, chyba)) {
        platform::Ui().Error(data.isEmpty() ? QStringLiteral("Nebyla vybrána žádná databáze.") : chyba, QStringLiteral("Sorvek"));
        return false;
    }
    // The program goes on with the validity years it corrected.
    if (!relace_.HlaseniPlatnosti().isEmpty())
        platform::Ui().Inform(relace_.HlaseniPlatnosti(), QStringLiteral("Sorvek"));
    const forest::TLHC& lhc = *relace_.Celek().LHC();
    ECestaData->setText(relace_.Data());
    ELHCNaz->setText(lhc.LHC_NAZ);
    ELHCKod->setText(QString::number(lhc.LHC_KOD));
    ELHPOD->setText(relace_.Sestavy().LhcOd);
    // Checked only for exactly "A"; any other value, an empty one included, shows as unchecked.
    Osnova->setChecked(relace_.Celek().LHC()->GetPropertyAsString(QStringLiteral("LHO")) == QLatin1String("A"));
    // Default options are enough here, because only the 32e setting and the table directory are
    // taken from the result.
    const TNastaveniVypoctu n = relace_.Nastaveni({});
    nastaveni_->CB32eInd->setChecked(n.Induktivni32e);
    // The Word settings as Sorvek.ini holds them.
    word_->SorvekIni = QDir(n.AdresarTabulek).filePath(QStringLiteral("Sorvek.ini"));
    // The settings are loaded into a local object and handed back with Nastav; without that call
    // the dialog would keep its former ones.
    TNastaveniWordu w = word_->Nastaveni();
    w.Nacti(word_->SorvekIni);
    word_->Nastav(w);
    return true;
}

// Writes the box's state to the held unit as "A" or "N", the counterpart of the "A" test in
// OtevriLHC.
void TFSorvekMn::OsnovaClick()
{
    relace_.Celek().LHC()->SetPropertyAsString(QStringLiteral("LHO"), Osnova->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
}

// The three members hold the last accepted choice. OK copies the boxes to the members; afterwards
// the boxes are set from the members, which changes nothing after OK and takes back the edits of
// these three after a cancel.
void TFSorvekMn::Volitelnnastaven1Click()
{
    if (nastaveni_->exec() == QDialog::Accepted) {
        odkorneneZasoby_ = nastaveni_->CBOdkor->isChecked();
        ukladatDoXLS_ = nastaveni_->CBDoExceku->isChecked();
        ukladatDoRTF_ = nastaveni_->CBDoRTF->isChecked();
    }
    nastaveni_->CBOdkor->setChecked(odkorneneZasoby_);
    nastaveni_->CBDoExceku->setChecked(ukladatDoXLS_);
    nastaveni_->CBDoRTF->setChecked(ukladatDoRTF_);
}

// Collects the options, shows the progress window, runs the calculation to its end in this call
// and reports the result. Open table windows are closed first, so that they do not hold tables the
// run writes.
void TFSorvekMn::Tabulka11Click()
{
    // The run processes events, so the menu stays usable and this command can be triggered again
    // from inside itself. The check keeps a second run from starting within the first.
    if (TVypocet::VypocetBezi())
        return;
    ZavriTabulky(this);
    ZavriDataTabulek(this);
    // The calculation recreates the list tables their grid forms hold.
    ZavriFormulareSeznamu();
    TVolby volby;
    // The sense is reversed: the box asks for volumes without bark, the option says with bark. A
    // checked box gives SKurou false, and the bark notice below stays hidden.
    volby.SKurou = !odkorneneZasoby_;
    volby.DoExcelu = ukladatDoXLS_;
    volby.DoRTF = ukladatDoRTF_;
    volby.Induktivni32e = nastaveni_->CB32eInd->isChecked() ? 1 : 0;
    const TNastaveniVypoctu n = relace_.Nastaveni(volby);
    TFHlaska1& h = *hlaska_;
    // The window is reused, so a flag left from a cancelled run would stop the new one at its
    // first event callback.
    h.PrerusitVypocet = false;
    h.Pocitadlo = 0;
    h.Gauge1->setValue(0);
    h.LSKurou->setVisible(volby.SKurou);
    // Uses show, not exec: exec would wait for the dialog to close and the calculation below would
    // not start.
    h.show();
    h.Timer1->start();
    TUdalostiVypoctu u;
    u.Zprava = [](const QString& z) { platform::Ui().Inform(z, QStringLiteral("Sorvek")); };
    u.Faze = [&h](const QString& text) { h.Edit1->setText(text); };
    QStringList zapsane;
    // Collects full paths for the closing report. The callbacks capture locals by reference, which
    // holds because the calculation ends before this method returns.
    u.Zapsano = [&](const QString& soubor, int) { zapsane << QDir(n.AdresarTabulek).filePath(soubor); };
    // Stores the count only; the timer moves the gauge. The maximum is at least 1 because a
    // QProgressBar with both limits at 0 shows a busy indicator: a total of 0 thus gives the range
    // 0 to 1.
    u.Postup = [&h](int hotovo, int vse) {
        h.Pocitadlo = hotovo;
        h.Gauge1->setMaximum(std::max(vse, 1));
    };
    TSesitTabulek sesit;
    // The callbacks must exist before the calculation object built from them, so the cancel path
    // goes through this pointer, filled in once the object is there. The null test covers a
    // callback made during construction.
    TVypocet* bezici = nullptr;
    u.ZpracujUdalosti = [&] {
        // Delivers pending clicks and timer ticks first, then tests the flag, so a click on "Zruš"
        // takes effect in the same pass.
        QApplication::processEvents();
        if (h.PrerusitVypocet && bezici)
            bezici->Prerusit();
    };
    TVypocet v(n, u, nullptr, &sesit);
    bezici = &v;
    QString chyba;
    const bool hotovo = v.VypocetVsechSestav(relace_.Celek(), chyba);
    // Every way out: the timer stopped and the progress window closed.
    h.Timer1->stop();
    // Brings the gauge up to the last count, which the timer may not have shown yet.
    h.Gauge1->setValue(h.Pocitadlo);
    h.Edit1->clear();
    h.hide();
    // A run can end unfinished without a text, and then no box appears.
    if (!hotovo && !chyba.isEmpty())
        platform::Ui().Error(chyba, QStringLiteral("Sorvek"));
    if (hotovo) {
        // A file reported more than once is listed once.
        zapsane.removeDuplicates();
        platform::ReportJobDone(zapsane, QStringLiteral("Sorvek"));
    }
}

} // namespace sorvek
