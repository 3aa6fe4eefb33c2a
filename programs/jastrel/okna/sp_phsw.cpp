/*
 * Edits the management-set rules of one unit in five grids on the tabs of a window. FormShow opens
 * the unit into celek_ at the first showing, and NavazGridy binds its sets to the grids. ZapisData
 * carries a grid's contents into its set and NactiDataSVlastnostmi shows the set again, so adding,
 * copying, deleting and sorting rows are framed by the two. Without an open unit celek_.Kontejner
 * is null and the handlers that work on the sets do nothing. Closing asks whether to save, and
 * Uloz then writes the unit's rules and description.
 */
#include "programs/jastrel/okna/sp_phsw.h"

#include "programs/jastrel/okna/sp_help.h"
#include "programs/jastrel/phs/importpom.h"
#include "programs/jastrel/phs/kontrola.h"
#include "programs/jastrel/phs/mazanizasahu.h"
#include "programs/jastrel/phs/ulozeni.h"

#include "dialogs/questions/questions.h"
#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/transferhelpers.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/model/unittree.h"
#include "forest/ui/stringgridmuj.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

namespace jastrel {

namespace {

using forest::ui::TStringGridMuj;

// A column to show: Vlastnost is compared with the property name of the grid's own column, Nadpis
// becomes its caption and Sirka its width.
struct TSloupec {
    QString Vlastnost, Nadpis;
    int Sirka;
};

QPushButton* Tlacitko(const char* jmeno, const char* titulek, QWidget* rodic)
{
    auto* b = new QPushButton(QString::fromUtf8(titulek), rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setAutoDefault(false);
    return b;
}

// A page with its group box around a grid and a row of buttons below.
QWidget* Stranka(QTabWidget* stranky, const char* titulek, const char* ramecek, TStringGridMuj* grid,
                 const std::vector<QWidget*>& dole)
{
    auto* stranka = new QWidget(stranky);
    auto* box = new QGroupBox(QString::fromUtf8(ramecek), stranka);
    QFont pismo(QStringLiteral("MS Sans Serif"));
    pismo.setPixelSize(13);
    pismo.setBold(true);
    box->setFont(pismo);
    box->setStyleSheet(QStringLiteral("QGroupBox { color: navy; }"));
    grid->setParent(box);
    auto* vnitrek = new QVBoxLayout(box);
    vnitrek->addWidget(grid);
    auto* tlacitka = new QHBoxLayout;
    for (QWidget* w : dole) {
        // The buttons were made as children of another widget and move to the page here, so they
        // are shown and hidden with its tab.
        w->setParent(stranka);
        tlacitka->addWidget(w);
    }
    tlacitka->addStretch(1);
    auto* l = new QVBoxLayout(stranka);
    l->addWidget(box, 1);
    l->addLayout(tlacitka);
    stranky->addTab(stranka, QString::fromUtf8(titulek));
    return stranka;
}

// Returns a grid without a parent, which the caller must put into a box, as Stranka does, for it
// to be owned and shown.
TStringGridMuj* NovyGrid(const char* jmeno, int vyskaHlavicky)
{
    auto* g = new TStringGridMuj;
    g->setObjectName(QLatin1String(jmeno));
    g->NastavVzhledEditace();
    g->horizontalHeader()->setFixedHeight(vyskaHlavicky);
    return g;
}

// Binds the grid to the set and shows only the listed columns, centred.
void Navaz(TStringGridMuj* grid, forest::TLesniMnozina* sada, const std::vector<TSloupec>& sloupce)
{
    // The order matters: the columns are made for the set bound before them, adjusted in the loop,
    // applied by NastavSloupce and filled with data last.
    grid->SetObLesMN(sada);
    grid->VytvorSloupce();
    forest::TVlastnostiSloupcuMN* popis = grid->SloupceMN();
    for (int i = 0; popis && i < popis->GetCount(); ++i) {
        forest::TVlastnostiSloupcu* s = popis->Sloupec(i);
        // Hidden until a listed name matches. The columns keep the order of popis, not of sloupce,
        // and a name in sloupce that matches nothing has no effect.
        s->Viditelny = false;
        for (const TSloupec& z : sloupce)
            if (s->JmenoProperty == z.Vlastnost) {
                s->Viditelny = true;
                s->Nadpis = z.Nadpis;
                s->Sirka = z.Sirka;
                s->PoziceTisku = forest::TPoziceTisku::uprostred;
            }
    }
    grid->NastavSloupce();
    grid->NactiDataSVlastnostmi();
}

// The names are the prefix with an index from 0: "SlLesTyp" and "lt" give SlLesTyp0 under lt0,
// SlLesTyp1 under lt1 and so on, up to kPocetSloupcuPhs - 1.
std::vector<TSloupec> Sloupce21(const char* predpona, const char* nadpis)
{
    std::vector<TSloupec> s;
    for (int i = 0; i < forest::kPocetSloupcuPhs; ++i)
        s.push_back({QLatin1String(predpona) + QString::number(i), QLatin1String(nadpis) + QString::number(i), 33});
    return s;
}

const std::vector<TSloupec>& SloupceZasahu()
{
    static const std::vector<TSloupec> s{
        {"CISLO_HS", "Číslo@$&HS", 49},           {"NAZEV_HS", "Název@$&hosp.souboru", 280},
        {"JdeDoSestavDTO", "Jde do@$&sestav DTO", 70}, {"HOSP_ZP", "Hosp.@$&způs.", 49},
        {"MZD", "MZD@$&%", 63},                   {"OBMYTI", "Obmýtí", 63},
        {"OBN_DOBA", "Obnovní@$&doba", 63},       {"POC_PROR", "Počátek@$&prořez.", 63},
        {"POC_PROB", "Počátek@$&probír.", 63},    {"POC_MYTKLID", "Počátek@$&mýtního@$&klidu", 63},
        {"ODVOZ_TEZ", "Odvození@$&těžeb", 63}};
    return s;
}

// The species-and-category columns: the combined category column or the
// separate category, status and protection columns.
std::vector<TSloupec> SloupceDrevin(bool dohromady)
{
    // The row number comes first and the species columns last in both layouts; the middle is what
    // differs.
    std::vector<TSloupec> s{{"CisRadku", "Č.řádku", 49}};
    if (dohromady)
        s.push_back({"Ktg_ZvlSt", "Kategorie a zvláštní statut", 210});
    else
        for (const TSloupec& o : std::vector<TSloupec>{{"KtgPhs", "Kategorie", 105}, {"ZvlStPHS", "Zvl.statut", 105},
                                                       {"EVLphs", "EVL", 35},        {"POphs", "PO", 21},
                                                       {"CHKOphs", "CHKO", 35},      {"CHKO_Zphs", "CHKO@$&Z", 42},
                                                       {"NPphs", "NP", 21},          {"NP_Zphs", "NP@$&Z", 21},
                                                       {"NPPphs", "NPR", 35},        {"NPRphs", "NPR", 35},
                                                       {"PPphs", "PP", 21},          {"PRphs", "PR", 21},
                                                       {"SCHUphs", "SCHU", 35}})
            s.push_back(o);
    for (const TSloupec& o : std::vector<TSloupec>{{"ZkrDrev", "Zkratky dřevin", 511},
                                                   {"DrevPodpur", "Dřevin podporující HS", 140},
                                                   {"SpecPodminka", "Speciální podmínka pro určení řádku", 700}})
        s.push_back(o);
    return s;
}

// Runs a grid operation and shows the grid's rows again.
void NaGridu(TStringGridMuj* grid, void (TStringGridMuj::*operace)())
{
    // Before a unit is open the grid has no set, and the buttons do nothing.
    if (!grid->ObLesMN())
        return;
    // What was typed goes into the set first: otherwise the operation would work on old data, and
    // the reload below would put the set's old values over the typed ones.
    grid->ZapisData();
    (grid->*operace)();
    grid->NactiDataSVlastnostmi();
}

} // namespace

// Builds the widgets and connects them; the unit is opened later by FormShow, so the grids have no
// sets here yet. The help window is a child of this one and is deleted with it.
TFSp_PHSW::TFSp_PHSW(QString zdroj, QString adresarNastaveni, QWidget* parent)
    : QWidget(parent), zdroj_(std::move(zdroj)), adresarNastaveni_(std::move(adresarNastaveni)),
      help_(new TFSP_Help(this))
{
    setObjectName(QStringLiteral("FSp_PHSW"));
    setWindowTitle(QStringLiteral("Jastrel 20") + dialogs::HlavniCisloVerze());
    resize(1110, 551);
    pageContPHS = new QTabWidget(this);
    pageContPHS->setObjectName(QStringLiteral("pageContPHS"));
    StGrmHSZasahPhs = NovyGrid("StGrmHSZasahPhs", 45);
    StGrmHospSoubPhs = NovyGrid("StGrmHospSoubPhs", 17);
    StGrmLesTypPhs = NovyGrid("StGrmLesTypPhs", 17);
    QFont pismoLT(QStringLiteral("MS Sans Serif"));
    pismoLT.setPointSize(7);
    pismoLT.setBold(true);
    StGrmLesTypPhs->setFont(pismoLT);
    StGrmSpecPodHSPhs = NovyGrid("StGrmSpecPodHSPhs", 45);
    StGrmDrKtgPhs = NovyGrid("StGrmDrKtgPhs", 45);

    // 1. The management sets by forest types: the forest types above the table.
    ButSetr = Tlacitko("ButSetr", "Setřid rádky", this);
    ButCopRadHS = Tlacitko("ButCopRadHS", "Zkopiruj řádek HS", this);
    ButPridRadHS = Tlacitko("ButPridRadHS", "Přidej řádek HS", this);
    ButUbRadHS = Tlacitko("ButUbRadHS", "Uber řádek HS", this);
    ButPridRadLT = Tlacitko("ButPridRadLT", "Přidej řádek LT", this);
    ButUbRadLT = Tlacitko("ButUbRadLT", "Uber řádek LT", this);
    Button2 = Tlacitko("Button2", "Setřid rádky", this);
    {
        auto* stranka = Stranka(pageContPHS, "Hospodářské soubory podle typů", "HS", StGrmHospSoubPhs,
                                {ButSetr, ButCopRadHS, ButPridRadHS, ButUbRadHS, ButPridRadLT, ButUbRadLT, Button2});
        auto* lt = new QGroupBox(QStringLiteral("Lesní typy"), stranka);
        lt->setFixedHeight(209);
        StGrmLesTypPhs->setParent(lt);
        (new QVBoxLayout(lt))->addWidget(StGrmLesTypPhs);
        // The cast relies on Stranka giving its page a QVBoxLayout; index 0 puts the box above the
        // table.
        static_cast<QVBoxLayout*>(stranka->layout())->insertWidget(0, lt);
    }
    // 2. Species and categories.
    Button4 = Tlacitko("Button4", "Help pro vyplňování řádků při překryvech kategorií a zvl.statutů", this);
    ButSetr1 = Tlacitko("ButSetr1", "Setřid rádky", this);
    ButZkopRadDrKtg = Tlacitko("ButZkopRadDrKtg", "Zkopíruj řádek", this);
    ButPridRadKtgDr = Tlacitko("ButPridRadKtgDr", "Přidej řádek", this);
    ButUbRadKtgDr = Tlacitko("ButUbRadKtgDr", "Uber řádek", this);
    RadioKtgZvl = new QRadioButton(QStringLiteral("Kategorie a zvl.st. dohromady (původní)"), this);
    RadioKtgZvl->setObjectName(QStringLiteral("RadioKtgZvl"));
    // A starting value for the empty window; NavazGridy sets the button by the layout kept in the
    // unit's set. Both radio buttons land on the same page, so checking one clears the other.
    RadioKtgZvl->setChecked(true);
    RadioOchrPrir = new QRadioButton(QStringLiteral("Kategorie , zvl.st. a ochr.přír. zvlášť "), this);
    RadioOchrPrir->setObjectName(QStringLiteral("RadioOchrPrir"));
    Stranka(pageContPHS, "Dřeviny a kategorie pro řádek hosp.souborů", "Dřeviny a kategorie pro řádek hosp.souboru",
            StGrmDrKtgPhs, {Button4, ButSetr1, ButZkopRadDrKtg, ButPridRadKtgDr, ButUbRadKtgDr, RadioKtgZvl, RadioOchrPrir});
    // 3. Interventions.
    ButZkopHSZasah = Tlacitko("ButZkopHSZasah", "Zkopíruj řádek", this);
    ButPridHSZasah = Tlacitko("ButPridHSZasah", "Přidej řádek", this);
    ButUbHSZasah = Tlacitko("ButUbHSZasah", "Uber řádek", this);
    Stranka(pageContPHS, "Pěstební a těžební zásahy v hosp.souborech",
            "Pěstební a těžěbní zásahy v hospodářských souborech", StGrmHSZasahPhs,
            {ButZkopHSZasah, ButPridHSZasah, ButUbHSZasah});
    // 4. Special conditions.
    Button1 = Tlacitko("Button1", "Proveď kontrolu", this);
    ButZkopSpPodm = Tlacitko("ButZkopSpPodm", "Zkopíruj řádek", this);
    ButPridSpPodm = Tlacitko("ButPridSpPodm", "Přidej řádek", this);
    ButUbSpPodm = Tlacitko("ButUbSpPodm", "Uber řádek", this);
    Stranka(pageContPHS, "Speciální podminky pro hs", "Speciální podmínky pro určení hospodářského souboru",
            StGrmSpecPodHSPhs, {Button1, ButZkopSpPodm, ButPridSpPodm, ButUbSpPodm});
    // 5.-7. Further functions, the version, the description.
    {
        auto* dalsi = new QWidget(pageContPHS);
        Button3 = Tlacitko("Button3", "Načti z původního textového PHS.POM", dalsi);
        auto* l = new QVBoxLayout(dalsi);
        l->addWidget(Button3);
        l->addStretch(1);
        pageContPHS->addTab(dalsi, QStringLiteral("Daší funkce"));
        auto* verze = new QWidget(pageContPHS);
        LFileVersion = new QLabel(QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), verze);
        LFileVersion->setObjectName(QStringLiteral("LFileVersion"));
        LPopisVerze = new QLabel(dialogs::PopisVerzeProgramu(), verze);
        LPopisVerze->setObjectName(QStringLiteral("LPopisVerze"));
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(13);
        arial.setBold(true);
        for (QLabel* popisek : {LFileVersion, LPopisVerze})
            popisek->setFont(arial);
        auto* lv = new QVBoxLayout(verze);
        lv->addWidget(LFileVersion);
        lv->addWidget(LPopisVerze);
        lv->addStretch(1);
        pageContPHS->addTab(verze, QStringLiteral("Verze"));
        MemoPopis = new QPlainTextEdit(pageContPHS);
        MemoPopis->setObjectName(QStringLiteral("MemoPopis"));
        // This text stays when the unit has no description, and Uloz then hands it over as the
        // unit's description.
        MemoPopis->setPlainText(QStringLiteral("Popis a poznámky k PHSu\n\nNikam se netisknou, slouží pouze pro orientaci "
                                               "stvořitele phsu a taxátorů "));
        pageContPHS->addTab(MemoPopis, QStringLiteral("Popis PHS"));
    }
    (new QVBoxLayout(this))->addWidget(pageContPHS);

    // Rows are added, copied and deleted through NaGridu, except for deleting an intervention,
    // which also touches the management-set table and has UberZasah.
    connect(ButPridRadLT, &QPushButton::clicked, this, [this] { NaGridu(StGrmLesTypPhs, &TStringGridMuj::PridejRadek); });
    connect(ButPridRadHS, &QPushButton::clicked, this, [this] { NaGridu(StGrmHospSoubPhs, &TStringGridMuj::PridejRadek); });
    connect(ButPridRadKtgDr, &QPushButton::clicked, this, [this] { NaGridu(StGrmDrKtgPhs, &TStringGridMuj::PridejRadek); });
    connect(ButPridHSZasah, &QPushButton::clicked, this, [this] { NaGridu(StGrmHSZasahPhs, &TStringGridMuj::PridejRadek); });
    connect(ButPridSpPodm, &QPushButton::clicked, this, [this] { NaGridu(StGrmSpecPodHSPhs, &TStringGridMuj::PridejRadek); });
    connect(ButUbRadLT, &QPushButton::clicked, this, [this] { NaGridu(StGrmLesTypPhs, &TStringGridMuj::SmazAktualniRadek); });
    connect(ButUbRadHS, &QPushButton::clicked, this, [this] { NaGridu(StGrmHospSoubPhs, &TStringGridMuj::SmazAktualniRadek); });
    connect(ButUbRadKtgDr, &QPushButton::clicked, this, [this] { NaGridu(StGrmDrKtgPhs, &TStringGridMuj::SmazAktualniRadek); });
    connect(ButUbSpPodm, &QPushButton::clicked, this, [this] { NaGridu(StGrmSpecPodHSPhs, &TStringGridMuj::SmazAktualniRadek); });
    connect(ButCopRadHS, &QPushButton::clicked, this, [this] { NaGridu(StGrmHospSoubPhs, &TStringGridMuj::KopirujRadek); });
    connect(ButZkopRadDrKtg, &QPushButton::clicked, this, [this] { NaGridu(StGrmDrKtgPhs, &TStringGridMuj::KopirujRadek); });
    connect(ButZkopHSZasah, &QPushButton::clicked, this, [this] { NaGridu(StGrmHSZasahPhs, &TStringGridMuj::KopirujRadek); });
    connect(ButZkopSpPodm, &QPushButton::clicked, this, [this] { NaGridu(StGrmSpecPodHSPhs, &TStringGridMuj::KopirujRadek); });
    connect(ButUbHSZasah, &QPushButton::clicked, this, &TFSp_PHSW::UberZasah);
    // Both buttons stand on the first tab and do the same; the one on the species tab sorts its
    // own table first.
    for (QPushButton* b : {Button2, ButSetr})
        connect(b, &QPushButton::clicked, this, [this] { Setrid(true); });
    connect(ButSetr1, &QPushButton::clicked, this, [this] { Setrid(false); });
    connect(Button1, &QPushButton::clicked, this, &TFSp_PHSW::Kontrola);
    connect(Button3, &QPushButton::clicked, this, &TFSp_PHSW::Import);
    connect(Button4, &QPushButton::clicked, help_, &QWidget::show);
    // clicked comes from the user and not from setChecked, so NavazGridy can set the buttons
    // without coming back here.
    connect(RadioKtgZvl, &QRadioButton::clicked, this, [this] {
        if (celek_.Kontejner && RadioKtgZvl->isChecked())
            celek_.Kontejner->DrKtgPhs()->SetKTGaZvlStDohromady(true);
        NavazGridy();
    });
    connect(RadioOchrPrir, &QRadioButton::clicked, this, [this] {
        if (celek_.Kontejner && RadioOchrPrir->isChecked())
            celek_.Kontejner->DrKtgPhs()->SetKTGaZvlStDohromady(false);
        NavazGridy();
    });
}

TFSp_PHSW::~TFSp_PHSW()
{
    // The grids refer to the sets of the unit, which goes first.
    for (TStringGridMuj* g : {StGrmLesTypPhs, StGrmHospSoubPhs, StGrmDrKtgPhs, StGrmSpecPodHSPhs, StGrmHSZasahPhs})
        g->SetObLesMN(nullptr);
}

void TFSp_PHSW::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // exchange gives the old value: false at the first showing, true later, so a window that is
    // hidden and shown again doesn't open the unit anew and lose the edits.
    if (!std::exchange(ukazano_, true))
        FormShow();
}

// Opens the unit from zdroj_, or from a directory the user picks, and fills the grids, the
// description and the window title. On failure it shows a message and leaves the window without a
// unit.
void TFSp_PHSW::FormShow()
{
    QString zdroj = zdroj_;
    if (zdroj.isEmpty()) {
        // The choice starts in the directory named in vzv.ini; "C:" is the default, and it goes
        // through MapPath like a path read from the file.
        const QString start = platform::MapPath(platform::IniFile(QDir(adresarNastaveni_).filePath(QStringLiteral("vzv.ini")))
                                                    .ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA_OBECNE"),
                                                                QStringLiteral("C:")));
        zdroj = platform::Ui().ChooseDirectory(QStringLiteral("Obecné hledání"), start);
    }
    QString chyba;
    // An empty path doesn't reach OtevriCelekPHS, so chyba is empty and the general message is
    // used.
    if (zdroj.isEmpty() || !OtevriCelekPHS(QDir(zdroj).absolutePath(), adresarNastaveni_, {}, celek_, chyba)) {
        // Nothing to edit: the window stays empty and saves nothing.
        celek_ = TCelekPHS();
        platform::Ui().Warn(chyba.isEmpty() ? QStringLiteral("V adresáři %1 nejsou data LHP.").arg(zdroj) : chyba);
        return;
    }
    // The lines are joined here and split in Uloz by the same character, so an unchanged
    // description goes back with the same lines.
    if (!celek_.Popis.isEmpty())
        MemoPopis->setPlainText(celek_.Popis.join(QLatin1Char('\n')));
    NavazGridy();
    QString titulek = QStringLiteral("Jastrel 20") + dialogs::HlavniCisloVerze();
    if (const forest::TLHC* lhc = celek_.Celek->LHC()) {
        const std::pair<bool, const char*> edice[] = {{lhc->VerzeProVelbor, "Jastrel 2003 Verze pro Velbor"},
                                                      {lhc->VerzeProMirtal, "Jastrel 2003 Verze pro Mirtal"},
                                                      {lhc->VerzeProPark1, "Jastrel  Verze pro Dorlany"},
                                                      {lhc->VerzeProKravnik1, "Jastrel  Verze pro Kravnik"}};
        // The loop doesn't stop at the first match, so with two flags set the later entry gives
        // the title.
        for (const auto& [zapnuto, text] : edice)
            if (zapnuto)
                titulek = QLatin1String(text);
    }
    setWindowTitle(titulek + QLatin1Char(' ') + celek_.AdresarPHS);
}

// Binds the five grids to the sets afresh, columns included. It is called after steps that may
// change the sets as a whole: opening, the check, the import and the switch of layout.
void TFSp_PHSW::NavazGridy()
{
    forest::TCiselVardo* k = celek_.Kontejner;
    if (!k)
        return;
    Navaz(StGrmHSZasahPhs, k->CisHs(), SloupceZasahu());
    Navaz(StGrmLesTypPhs, k->LesTypPhs(), Sloupce21("SlLesTyp", "lt"));
    Navaz(StGrmSpecPodHSPhs, k->SpecPodHSPhs(),
          {{"UrciHS", "Zpusob určení HS", 210}, {"PodminHS", "Podmínka pro přepsání HS", 511}, {"MinZastoupHS", "Min % HS", 140}});
    // The set holds the layout; button and columns both follow it, so they can't disagree.
    const bool dohromady = k->DrKtgPhs()->GetKTGaZvlStDohromady();
    (dohromady ? RadioKtgZvl : RadioOchrPrir)->setChecked(true);
    Navaz(StGrmDrKtgPhs, k->DrKtgPhs(), SloupceDrevin(dohromady));
    std::vector<TSloupec> hs{{"CisRad1", "Čis.řád.", 54}};
    for (const TSloupec& s : Sloupce21("SlHospSoub", "hs"))
        hs.push_back(s);
    Navaz(StGrmHospSoubPhs, k->HospSoubPhs(), hs);
}

// Sorts both tables by their row numbers, CisRad1 and CisRadku; the parameter just decides which
// goes first.
void TFSp_PHSW::Setrid(bool tabulkaHSNejdriv)
{
    struct TRazeni {
        TStringGridMuj* Grid;
        const char* Vlastnost;
    };
    const TRazeni hs{StGrmHospSoubPhs, "CisRad1"}, dr{StGrmDrKtgPhs, "CisRadku"};
    for (const TRazeni& r : tabulkaHSNejdriv ? std::vector<TRazeni>{hs, dr} : std::vector<TRazeni>{dr, hs})
        if (forest::TLesniMnozina* sada = r.Grid->ObLesMN()) {
            // Edited row numbers must be in the set before the sort, and the rows are read again
            // after it.
            r.Grid->ZapisData();
            sada->SetridPodleCiselneProperty(QLatin1String(r.Vlastnost), true);
            r.Grid->NactiDataSVlastnostmi();
        }
}

// Deletes the current intervention and takes its number out of the management-set table too, so
// that table doesn't keep a number without an intervention.
void TFSp_PHSW::UberZasah()
{
    forest::TCiselVardo* k = celek_.Kontejner;
    // Without a unit k is null and the grid isn't asked; dynamic_cast gives null if the row's
    // member is missing or of another type.
    auto* zasah = k ? dynamic_cast<forest::TCisHs*>(StGrmHSZasahPhs->PrvekRadku(StGrmHSZasahPhs->Row())) : nullptr;
    if (!zasah || StGrmHSZasahPhs->Row() == 0)
        return; // no current member: nothing to delete
    StGrmHSZasahPhs->ZapisData();
    StGrmHospSoubPhs->ZapisData();
    // CISLO_HS is read from zasah, so this has to come before the row is deleted at the end, after
    // which zasah must not be used.
    VymazHSZTabulky(*k->HospSoubPhs(), zasah->CISLO_HS);
    DoplnPrvniSloupecHS(*k->HospSoubPhs());
    StGrmHospSoubPhs->NactiDataSVlastnostmi();
    NaGridu(StGrmHSZasahPhs, &TStringGridMuj::SmazAktualniRadek);
}

// Works on the container, so what stands in the five grids is written there first. The check is
// given the container itself, and NavazGridy then shows the state it leaves.
void TFSp_PHSW::Kontrola()
{
    if (!celek_.Kontejner)
        return;
    for (TStringGridMuj* g : {StGrmLesTypPhs, StGrmHospSoubPhs, StGrmDrKtgPhs, StGrmSpecPodHSPhs, StGrmHSZasahPhs})
        g->ZapisData();
    KontrolaPHS(*celek_.Kontejner, CiselnikyZAdresare(celek_.AdresarCiselniku));
    NavazGridy();
}

// Fills the container from the directory of the management sets and binds the grids again, since
// their contents come from the sets.
void TFSp_PHSW::Import()
{
    if (!celek_.Kontejner)
        return;
    NactiPhsPomDoEditoru(*celek_.Kontejner, celek_.AdresarPHS);
    NavazGridy();
}

void TFSp_PHSW::closeEvent(QCloseEvent* event)
{
    // Without a unit there is nothing to save, so the question is left out.
    if (celek_.Kontejner) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na uložení.");
        dotaz.Radek1 = QStringLiteral("Má se uložit nastavení Jastrel ?");
        dotaz.VychoziAno = true;
        if (dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            Uloz();
    }
    event->accept();
}

// Needs an open unit, as it dereferences celek_.Kontejner; closeEvent checks that before the call.
void TFSp_PHSW::Uloz()
{
    // The order is part of the agreement with UlozPHS: its step 1 writes out the first grid here
    // and step 5 the last, by krok - 1. Step 3, for example, is StGrmDrKtgPhs. Another order would
    // write out the wrong grid at a step.
    TStringGridMuj* const gridy[] = {StGrmLesTypPhs, StGrmHospSoubPhs, StGrmDrKtgPhs, StGrmSpecPodHSPhs, StGrmHSZasahPhs};
    UlozPHS({*celek_.Kontejner, celek_.AdresarPHS, MemoPopis->toPlainText().split(QLatin1Char('\n')),
             CiselnikyZAdresare(celek_.AdresarCiselniku), [&](int krok) { gridy[krok - 1]->ZapisData(); }});
}

} // namespace jastrel
