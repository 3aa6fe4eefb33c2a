/*
 * Shows one unit's header for editing together with the program's settings, and saves both when
 * the dialog closes. The constructor only builds the widgets; the opener passes settings through
 * NastavVolby and Volby, and showEvent calls Napln to bind the element and load the paths. Four
 * single fields and a one-row grid edit the same element, so they refresh each other as the focus
 * moves. Six check boxes write into the shared model settings at once, while done calls
 * UlozNaZavreni to write pending edits to the element and the calculation switches and the P0110
 * path to the ini files.
 */
#include "programs/melvoj/dialogs/unitheader.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/obecnylesniprvek.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/settings.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"
#include "programs/melvoj/dialogs/gridfocus.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace melvoj {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");
const QString kObecne = QStringLiteral("ObecneParametry");
const QString kBrenk = QStringLiteral("BRENK");

QString AnoNe(bool on) { return on ? QStringLiteral("ANO") : QStringLiteral("NE"); }

// Upper-cased with every blank removed: two locations that differ only so
// are the same.
QString Porovnatelne(const QString& text) { return text.toUpper().remove(QLatin1Char(' ')); }

// T needs a constructor taking a text and a parent. For a QLineEdit that text is the content, so
// the path fields pass an empty one. The parent owns the widget, and place is relative to it.
template <typename T>
T* Prvek(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* w = new T(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(place);
    return w;
}

QLabel* Popisek(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->move(left, top);
    // No layout manages these labels, so each must be sized to its text here.
    l->adjustSize();
    return l;
}

// Places a label at height 6 and its field at 24. The property name serves twice: it selects the
// value the field edits, and it completes the object name, so LHC_KOD gives "StGrmLHC_KOD".
forest::ui::TStringGridMujJednoPole* Pole(QWidget* parent, const char* property, const QString& label, int left,
                                         int height, int width)
{
    Popisek(parent, label, left, 6);
    auto* pole = new forest::ui::TStringGridMujJednoPole(parent);
    pole->setObjectName(QStringLiteral("StGrm") + QString::fromLatin1(property));
    pole->JmenoProperty = QString::fromLatin1(property);
    pole->move(left, 24);
    pole->SetMheight(height);
    pole->SetMwidth(width);
    return pole;
}

// Rows are 18 pixels apart and start below the box title: row 0 lies at 18 and row 4 at 90. The
// box is the parent, and Qt keeps radio buttons with a common parent mutually exclusive, so each
// box forms its own group.
QRadioButton* Volba(QGroupBox* box, const char* name, const QString& text, int row)
{
    return Prvek<QRadioButton>(box, name, text, QRect(8, 18 + 18 * row, 200, 18));
}

// A set that shows one element without holding it: the grid reads its rows
// through GetCount/GetElement, and the element stays the child of its owner
// (the unit), so freeing the set leaves it alone.
class TMnozinaOdkazu final : public forest::TLesniMnozina {
public:
    // The class and the name prefix are set up from the element itself, since nothing is ever
    // added to this set.
    explicit TMnozinaOdkazu(forest::TObecnyLesniPrvek& prvek) : prvek_(&prvek)
    {
        SetTridaPrvku(&prvek.ClassInfo());
        SetPredponaName(QStringLiteral("LHC"));
    }
    // The reference is weak, so the count drops from 1 to 0 once the element is gone, and
    // GetElement then returns null for index 0 as for any other index.
    int GetCount() override { return prvek_.Get() ? 1 : 0; }
    framework::TElement* GetElement(int index) override { return index == 0 ? prvek_.Get() : nullptr; }

private:
    framework::TWeakRef<framework::TElement> prvek_;
};

// The header columns the record grid shows, titled with their property
// names, in the element's own order of properties.
void SloupceHlavicky(forest::ui::TStringGridMuj& grid)
{
    constexpr auto stred = forest::TPoziceTisku::uprostred;
    grid.ZobrazJenSloupce({
        {"LHC_KOD", "LHC_KOD", 45, stred},         {"LHC_KOD_ID", "LHC_KOD_ID", 60, stred},
        {"LHC_NAZ", "LHC_NAZ", 150, stred},        {"LHP_OD", "LHP_OD", 70, stred},
        {"LHP_DO", "LHP_DO", 70, stred},           {"ETAT_TO", "ETAT_TO", 60, stred},
        {"ETAT_TV", "ETAT_TV", 60, stred},         {"ETAT", "ETAT", 60, stred},
        {"ETAT_TVYB", "ETAT_TVYB", 60, stred},     {"LHP_Z_OD", "LHP_Z_OD", 60, stred},
        {"LHP_Z_DO", "LHP_Z_DO", 60, stred},       {"LHP_Z_Zevlo", "LHP_Z_Zevlo", 60, stred},
        {"LHP_Zevlo", "LHP_Zevlo", 90, stred},     {"LHP_Z_LIC", "LHP_Z_LIC", 60, stred},
        {"LHP_LIC", "LHP_LIC", 90, stred},         {"MVYCH_DO40", "MVYCH_DO40", 80, stred},
        {"TEZ_PROC", "TEZ_PROC", 60, stred},       {"NOR_PAS", "NOR_PAS", 60, stred},
        {"LHC_PN_PRO", "LHC_PN_PRO", 80, stred},   {"LHC_IND", "LHC_IND", 60, stred},
        {"LHC_MAX", "LHC_MAX", 60, stred},         {"LHP_NEZDAR", "LHP_NEZDAR", 80, stred},
        {"KU_DATUM", "KU_DATUM", 60, stred},       {"LHO", "LHO", 20, stred},
    });
}

} // namespace

// The order is part of the contract: UlozNaZavreni pairs these keys by index with its own list of
// check boxes. Key 2, for instance, is BON_R_DleVyhlOcen2008 and is written from the third box. A
// new key needs a box at the same position there.
QStringList KlicePocetnichVoleb()
{
    return {QStringLiteral("DoplnovatKtgZvlOchrZeSamostTabulek"), QStringLiteral("PocitatHSdleJastrelPostaru"),
            QStringLiteral("BON_R_DleVyhlOcen2008"), QStringLiteral("CiselnikZvlStBezOchrPrir")};
}

// The element is kept by reference and must outlive the dialog. No values are loaded here, so the
// settings must be passed to NastavVolby separately.
TFHla2000::TFHla2000(forest::TObecnyLesniPrvek& lhc, const QString& adresarDat, const QString& adresarPHS,
                     const QString& adresarProgramu, QWidget* parent)
    : QDialog(parent), lhc_(lhc), adresarDat_(adresarDat), adresarPHS_(adresarPHS), adresarProgramu_(adresarProgramu)
{
    setObjectName(QStringLiteral("FHla2000"));
    setWindowTitle(QStringLiteral("Hlavička LHC a nastavení"));
    resize(760, 620);

    auto* panelLhc = new QWidget(this);
    panelLhc->setObjectName(QStringLiteral("PanelLHC"));
    panelLhc->setGeometry(0, 0, 760, 210);
    // The name's field keeps free room beside it, into which it grows for a
    // name longer than its design width (a header name holds 40 characters).
    PoleNazev = Pole(panelLhc, "LHC_NAZ", QStringLiteral("Název LHC"), 8, 30, 140);
    PoleKod = Pole(panelLhc, "LHC_KOD", QStringLiteral("Kód LHC"), 320, 19, 60);
    PoleOd = Pole(panelLhc, "LHP_OD", QStringLiteral("Počátek platnosti"), 400, 19, 70);
    PoleDo = Pole(panelLhc, "LHP_DO", QStringLiteral("Konec platnosti"), 500, 19, 70);
    Popisek(panelLhc, QStringLiteral("Adresář  -  taxátor"), 8, 64);
    EdAdrZevlo = Prvek<QLineEdit>(panelLhc, "EdAdrZevlo", {}, QRect(8, 80, 500, 21));
    Popisek(panelLhc, QStringLiteral("Adresář  -  P0110"), 8, 106);
    EdAdrP0110 = Prvek<QLineEdit>(panelLhc, "EdAdrP0110", {}, QRect(8, 122, 500, 21));
    ButNajP0110 = Prvek<QPushButton>(panelLhc, "ButNajP0110", QStringLiteral("Najdi adr. P0110"), QRect(520, 120, 120, 25));
    // In a dialog, Qt makes push buttons auto-default, so Enter pressed in a text field could open
    // the directory search; this turns that off.
    ButNajP0110->setAutoDefault(false);
    stGrmLhc = new forest::ui::TStringGridMuj(panelLhc);
    stGrmLhc->setObjectName(QStringLiteral("stGrmLhc"));
    stGrmLhc->NastavVzhledEditace();
    stGrmLhc->verticalHeader()->setDefaultSectionSize(22);
    stGrmLhc->setGeometry(0, 150, 760, 58);
    // The grid and the four fields show the same element: the grid takes up
    // the fields' edits when the focus comes in, the fields take up the
    // grid's when it leaves (the grid writes its own edits back first).
    SledujFokusGridu(
        this, {stGrmLhc}, [] { return true; }, [](forest::ui::TStringGridMuj* g) { g->NactiData(); },
        [this](forest::ui::TStringGridMuj*) {
            for (forest::ui::TStringGridMujJednoPole* pole : {PoleNazev, PoleKod, PoleOd, PoleDo})
                pole->NactiHodnotu();
        });

    // The two panels stack by fixed coordinates: the header takes 0 to 210 and the settings 212 to
    // 620, the full height of the dialog. A taller header panel means moving this one as well.
    auto* panelNast = new QWidget(this);
    panelNast->setObjectName(QStringLiteral("PanelNast"));
    panelNast->setGeometry(0, 212, 760, 408);
    auto box = [panelNast](const QString& title, QRect place) {
        auto* b = new QGroupBox(title, panelNast);
        b->setGeometry(place);
        return b;
    };
    QGroupBox* ukladat = box(QStringLiteral("Data ukládat na disk"), QRect(8, 0, 180, 118));
    RadButOdd = Volba(ukladat, "RadButOdd", QStringLiteral("po ukončení oddělení"), 0);
    RadButDil = Volba(ukladat, "RadButDil", QStringLiteral("po ukončení dílce"), 1);
    RadButPor = Volba(ukladat, "RadButPor", QStringLiteral("po ukončení porostu"), 2);
    RadButPSK = Volba(ukladat, "RadButPSK", QStringLiteral("po ukončení skupiny"), 3);
    RadButTlac = Volba(ukladat, "RadButTlac", QStringLiteral("Jen tlačitkem ulož"), 4);
    QGroupBox* nacitat = box(QStringLiteral("Načítat oddělění"), QRect(196, 0, 180, 60));
    RadButOddNaraz = Volba(nacitat, "RadButOddNaraz", QStringLiteral("Naráz celé odd."), 0);
    RadButPostup = Volba(nacitat, "RadButPostup", QStringLiteral("Postupně - rychle"), 1);
    RadButPostup->hide(); // the compartment is always read whole
    QGroupBox* plochy = box(QStringLiteral("Načítat plochy najednou do :"), QRect(384, 0, 180, 100));
    RadButNactOdd = Volba(plochy, "RadButNactOdd", QStringLiteral("oddělení"), 0);
    RadButNactDil = Volba(plochy, "RadButNactDil", QStringLiteral("dílce"), 1);
    RadButNactPor = Volba(plochy, "RadButNactPor", QStringLiteral("porostu"), 2);
    RadButNactPsk = Volba(plochy, "RadButNactPsk", QStringLiteral("porostní skupiny"), 3);
    QGroupBox* katastr = box(QStringLiteral("Používat katastr"), QRect(572, 0, 180, 80));
    RadButKU6 = Volba(katastr, "RadButKU6", QStringLiteral("6-ti místný"), 0);
    RadButKU9 = Volba(katastr, "RadButKU9", QStringLiteral("9-ti místný"), 1);
    RadButKUDleDat = Volba(katastr, "RadButKUDleDat", QStringLiteral("podle dat"), 2);

    // The counter is captured by reference and grows with each call, so the order of the calls is
    // the order on the screen. Row 0 lies at 126 and the eleventh box at 126 + 21 * 10 = 336,
    // which still fits the panel's height of 408.
    int row = 0;
    auto check = [panelNast, &row](const char* name, const QString& text) {
        return Prvek<QCheckBox>(panelNast, name, text, QRect(8, 126 + 21 * row++, 740, 20));
    };
    Ch_BezKury = check("Ch_BezKury", QStringLiteral("Zobrazovat bez kůry"));
    Ch_PtatNaUkla = check("Ch_PtatNaUkla", QStringLiteral("Ptát se na ukladaní"));
    Ch_MZD999 = check("Ch_MZD999", QStringLiteral("Při neznámém MZD navrhnout 999"));
    Ch_ZablokovatZmenyVPHS = check("Ch_ZablokovatZmenyVPHS", QStringLiteral("Zablokovat změny v číselnících "));
    Ch_nesklepStOzn = check("Ch_nesklepStOzn", QStringLiteral("Nesklepávat st. označení do nové skupiny"));
    Ch_nesklepOchrPrir = check("Ch_nesklepOchrPrir", QStringLiteral("Nesklepávat ochr. přirody do nové skupiny"));
    Ch_doplnujTextyZKategPor = check("Ch_doplnujTextyZKategPor",
                                     QStringLiteral("Doplńovat text u porostu z poznámky seznamu kategorií porostů"));
    Ch_PocitatHSdleJastrelPostaru =
        check("Ch_PocitatHSdleJastrelPostaru", QStringLiteral("Počítat HSdleJastrel postaru"));
    Ch_CiselnikZvlStBezOchrPrir =
        check("Ch_CiselnikZvlStBezOchrPrir",
              QStringLiteral("Čiselník zvl.st bez ochrany přirody (projeví se až po restartu Zevlu )"));
    Ch_DoplnovatKtgZvlOchrZeSamostTabulek =
        check("Ch_DoplnovatKtgZvlOchrZeSamostTabulek",
              QStringLiteral("Doplňovat ktg. zvl.st a  ochranu přírody ze samostatných tabulek"));
    Ch_BON_R_DleVyhlOcen2008 =
        check("Ch_BON_R_DleVyhlOcen2008",
              QStringLiteral("Počítat BON_R dle vyhl. MF č. 3/2008 Sb. (není-li zaškrtnuto, počítá se dle vyhl. "
                             "295/95Sb = standard 2010) "));

    // The switches of the entity model take effect while the dialog is
    // still open; the editor's own switches are read back by the opener.
    forest::TNastaveniModelu& model = forest::NastaveniModelu();
    // Pairs each box with the bool member of the model settings that it controls, so that one
    // handler serves all six.
    const struct {
        QCheckBox* box;
        bool forest::TNastaveniModelu::*prepinac;
    } okamzite[] = {{Ch_BezKury, &forest::TNastaveniModelu::ZasobyBezKury},
                    {Ch_PocitatHSdleJastrelPostaru, &forest::TNastaveniModelu::PocitatHSdleJastrelPostaru},
                    {Ch_CiselnikZvlStBezOchrPrir, &forest::TNastaveniModelu::CiselnikZvlStBezOchrPrir},
                    {Ch_DoplnovatKtgZvlOchrZeSamostTabulek,
                     &forest::TNastaveniModelu::DoplnovatKtgZvlOchrZeSamostTabulek},
                    {Ch_BON_R_DleVyhlOcen2008, &forest::TNastaveniModelu::BON_R_DleVyhlOcen2008},
                    {Ch_doplnujTextyZKategPor, &forest::TNastaveniModelu::DoplnujTextyZKategPor}};
    // clicked is used because setChecked does not emit it: filling the boxes in NastavVolby leaves
    // the model alone, and only the user changes it. The entry o is captured by value since the
    // array ends with the constructor. Nothing here restores the old values on closing, whatever
    // the dialog's result.
    for (const auto& o : okamzite)
        connect(o.box, &QCheckBox::clicked, this, [&model, o](bool on) { model.*o.prepinac = on; });
    connect(ButNajP0110, &QPushButton::clicked, this, &TFHla2000::NajdiP0110);
}

QString TFHla2000::PhsIni() const { return platform::ResolveInDir(adresarPHS_, QStringLiteral("PHS.INI")); }
QString TFHla2000::VzvIni() const { return platform::ResolveInDir(adresarProgramu_, QStringLiteral("vzv.ini")); }

void TFHla2000::NastavVolby(const TVolbyHlavicky& v)
{
    static const QStringList kPolitiky{QStringLiteral("Dilci"), QStringLiteral("Porostu"), QStringLiteral("PorSkupine"),
                                       QStringLiteral("JenTlacit")};
    // Set first as the fallback. "Oddeleni" is not in the list, so it and any unknown or empty
    // text give -1 and leave this choice standing. The list and dalsi run in parallel: "Porostu"
    // has index 1 and checks RadButPor.
    RadButOdd->setChecked(true);
    const QList<QRadioButton*> dalsi{RadButDil, RadButPor, RadButPSK, RadButTlac};
    const int politika = kPolitiky.indexOf(v.UkladatNaDiskPo);
    if (politika >= 0)
        dalsi[politika]->setChecked(true);
    RadButOddNaraz->setChecked(true);
    const QList<QRadioButton*> plochy{RadButNactOdd, RadButNactDil, RadButNactPor, RadButNactPsk};
    // The level is clamped before it is used as an index, so 7 selects the group level and -1 the
    // compartment.
    plochy[qBound(0, v.UrovenPloch, 3)]->setChecked(true);
    // Compared in upper case without blanks, so "KU6mist" and "ku6 mist" both match. Any other
    // text, an empty one included, means following the data.
    const QString katastr = Porovnatelne(v.Katastr);
    (katastr == QLatin1String("KU6MIST") ? RadButKU6
     : katastr == QLatin1String("KU9MIST") ? RadButKU9
                                           : RadButKUDleDat)
        ->setChecked(true);
    Ch_BezKury->setChecked(v.BezKury);
    Ch_PtatNaUkla->setChecked(v.PtatSeNaUkladani);
    Ch_MZD999->setChecked(v.MZD999);
    Ch_ZablokovatZmenyVPHS->setChecked(v.ZablokovatZmenyVPHS);
    Ch_nesklepStOzn->setChecked(v.nesklepStOzn);
    Ch_nesklepOchrPrir->setChecked(v.nesklepOchrPrir);
    Ch_doplnujTextyZKategPor->setChecked(v.doplnujTextyZKategPor);
    Ch_PocitatHSdleJastrelPostaru->setChecked(v.PocitatHSdleJastrelPostaru);
    Ch_CiselnikZvlStBezOchrPrir->setChecked(v.CiselnikZvlStBezOchrPrir);
    Ch_DoplnovatKtgZvlOchrZeSamostTabulek->setChecked(v.DoplnovatKtgZvlOchrZeSamostTabulek);
    Ch_BON_R_DleVyhlOcen2008->setChecked(v.BON_R_DleVyhlOcen2008);
}

// The reverse of NastavVolby, with the same spellings, so a set of options passed through both
// comes back in its standard form. The first choice of each group is not tested but taken when no
// other is checked: without a checked button the result is "Oddeleni", level 0 and "DleDat".
TVolbyHlavicky TFHla2000::Volby() const
{
    TVolbyHlavicky v;
    v.UkladatNaDiskPo = RadButTlac->isChecked()  ? QStringLiteral("JenTlacit")
                        : RadButPSK->isChecked() ? QStringLiteral("PorSkupine")
                        : RadButPor->isChecked() ? QStringLiteral("Porostu")
                        : RadButDil->isChecked() ? QStringLiteral("Dilci")
                                                 : QStringLiteral("Oddeleni");
    v.UrovenPloch = RadButNactPsk->isChecked() ? 3 : RadButNactPor->isChecked() ? 2 : RadButNactDil->isChecked() ? 1 : 0;
    v.Katastr = RadButKU6->isChecked()   ? QStringLiteral("KU6mist")
                : RadButKU9->isChecked() ? QStringLiteral("KU9mist")
                                         : QStringLiteral("DleDat");
    v.BezKury = Ch_BezKury->isChecked();
    v.PtatSeNaUkladani = Ch_PtatNaUkla->isChecked();
    v.MZD999 = Ch_MZD999->isChecked();
    v.ZablokovatZmenyVPHS = Ch_ZablokovatZmenyVPHS->isChecked();
    v.nesklepStOzn = Ch_nesklepStOzn->isChecked();
    v.nesklepOchrPrir = Ch_nesklepOchrPrir->isChecked();
    v.doplnujTextyZKategPor = Ch_doplnujTextyZKategPor->isChecked();
    v.PocitatHSdleJastrelPostaru = Ch_PocitatHSdleJastrelPostaru->isChecked();
    v.CiselnikZvlStBezOchrPrir = Ch_CiselnikZvlStBezOchrPrir->isChecked();
    v.DoplnovatKtgZvlOchrZeSamostTabulek = Ch_DoplnovatKtgZvlOchrZeSamostTabulek->isChecked();
    v.BON_R_DleVyhlOcen2008 = Ch_BON_R_DleVyhlOcen2008->isChecked();
    return v;
}

// Runs at every showing of the dialog, so each step must bear repetition: the set is created once,
// while the values are read anew.
void TFHla2000::Napln()
{
    lhc_.ZajistiVlastnosti();
    EdAdrZevlo->setText(adresarDat_);
    // The path in PHS.INI has priority. The one in vzv.ini is used only when the former is empty,
    // and the root of C: when neither has one.
    QString p0110 = platform::IniFile(PhsIni()).ReadString(kDatabase, kBrenk);
    if (p0110.isEmpty())
        p0110 = platform::IniFile(VzvIni()).ReadString(kDatabase, kBrenk, QStringLiteral("C:\\"));
    EdAdrP0110->setText(p0110);
    // The element is assigned before the value is read, because a field knows only the name of its
    // property until then.
    for (forest::ui::TStringGridMujJednoPole* pole : {PoleNazev, PoleKod, PoleOd, PoleDo}) {
        pole->SetPrvek(&lhc_);
        pole->SetPouzeCteni(false);
        pole->NactiHodnotu();
    }
    if (!mnozinaLhc_)
        mnozinaLhc_.reset(new TMnozinaOdkazu(lhc_));
    // The columns are built only when the grid does not yet show this set; on later showings they
    // stay and just the data below is reloaded.
    if (stGrmLhc->ObLesMN() != mnozinaLhc_.get()) {
        stGrmLhc->SetObLesMN(mnozinaLhc_.get());
        stGrmLhc->VytvorSloupce();
        SloupceHlavicky(*stGrmLhc);
    }
    stGrmLhc->NactiDataSVlastnostmi();
    stGrmLhc->SetPouzeCteni(false);
}

void TFHla2000::showEvent(QShowEvent* event)
{
    // Filled before the base handler runs, so the values are in place when the dialog appears.
    Napln();
    QDialog::showEvent(event);
}

// Offers a directory search that starts where the present path points, and changes only the text
// field. The files are written later, by UlozNaZavreni.
void TFHla2000::NajdiP0110()
{
    const QString text = EdAdrP0110->text();
    // Cuts the file name off: "C:\data\P0110.dbf" has its last backslash at index 7, which leaves
    // "C:\data". Without a backslash the index is -1, and QString::left would return the whole
    // text for it; the limit of 0 gives an empty start instead, which the next test replaces.
    QString start = text.left(std::max<qsizetype>(0, text.lastIndexOf(QLatin1Char('\\'))));
    if (start.isEmpty() || !QFileInfo(platform::MapPath(start)).isDir())
        start = QStringLiteral("C:\\");
    const QString adresar = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej P0110.DBF ."), start);
    // An empty answer means that nothing was chosen, and the old path stays. Choosing "D:\brenk"
    // gives "D:\brenk\P0110.dbf".
    if (!adresar.isEmpty())
        EdAdrP0110->setText(adresar + QStringLiteral("\\P0110.dbf"));
}

// Called from done whatever the result code, so rejecting the dialog saves as well. The fields are
// written first and the grid second, and only then the ini files, whose errors cannot hold back
// the edits of the element.
void TFHla2000::UlozNaZavreni()
{
    // A pending edit reaches the element (writing does nothing without one).
    for (forest::ui::TStringGridMujJednoPole* pole : {PoleNazev, PoleKod, PoleOd, PoleDo})
        pole->ZapisHodnotu();
    // The grid holds an edit only while it has the focus; otherwise its
    // cells may be older than the fields' edits and must not be written.
    QWidget* fokus = focusWidget();
    if (fokus && (fokus == stGrmLhc || stGrmLhc->isAncestorOf(fokus)))
        stGrmLhc->Opusteni();
    try {
        platform::IniFile phs(PhsIni());
        // Must follow the order of KlicePocetnichVoleb, since the loop joins the two lists by
        // index.
        const QList<QCheckBox*> boxy{Ch_DoplnovatKtgZvlOchrZeSamostTabulek, Ch_PocitatHSdleJastrelPostaru,
                                     Ch_BON_R_DleVyhlOcen2008, Ch_CiselnikZvlStBezOchrPrir};
        const QStringList klice = KlicePocetnichVoleb();
        for (int i = 0; i < klice.size(); ++i)
            phs.WriteString(kObecne, klice[i], AnoNe(boxy[i]->isChecked()));
        const QString p0110 = EdAdrP0110->text();
        // A path that differs only in case or blanks is not rewritten. When PHS.INI had no path
        // and Napln took it from vzv.ini, the two sides differ here, so closing the dialog copies
        // the path into PHS.INI even without an edit.
        if (Porovnatelne(phs.ReadString(kDatabase, kBrenk)) != Porovnatelne(p0110)) {
            phs.WriteString(kDatabase, kBrenk, p0110);
            platform::IniFile(VzvIni()).WriteString(kDatabase, kBrenk, p0110);
        }
    } catch (const std::exception& e) {
        // The message does not stop the closing: done goes on to the base method afterwards.
        platform::Ui().Error(QStringLiteral("Nastavení se nepodařilo uložit: %1").arg(QString::fromUtf8(e.what())));
    }
}

// Runs while the grid and the set it shows both still exist. The members, mnozinaLhc_ among them,
// are destroyed right after this body, and the child widgets only later, in the base destructor.
TFHla2000::~TFHla2000() { PustGridy(this, {stGrmLhc}); }

void TFHla2000::done(int result)
{
    // Saving comes first because the base method hides the dialog and announces its result;
    // whoever reacts to that already finds the element and the files up to date.
    UlozNaZavreni();
    QDialog::done(result);
}

} // namespace melvoj
