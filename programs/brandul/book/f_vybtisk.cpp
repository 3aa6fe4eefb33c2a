/*
 * Lets the user choose compartments, subcompartments or stands in a table and sends them to the
 * printer, to a preview or to a workbook. The form reads its settings from the PHS.ini of the
 * opened unit, and each output takes a fresh snapshot of the controls. One page counter is shared
 * by the prints and the workbooks; it is mirrored in the first edit field, so the numbering
 * continues from one action to the next. Priprav() must hand over the unit before any output that
 * reads its data. Printing brackets a book object between ZacniTisk() and DokonciTisk(), while
 * workbooks go through DoSesitu().
 */
#include "programs/brandul/book/f_vybtisk.h"

#include "forest/model/obsahphsini.h"
#include "forest/model/settings.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/print/printer.h"
#include "platform/print/surfaces.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/previewforms.h"
#include "programs/brandul/shell/formrows.h"
#include "programs/brandul/shell/selection.h"
#include "programs/brandul/shell/unitwalk.h"
#include "programs/brandul/book/excelbook.h"
#include "programs/brandul/book/parkbook1.h"
#include "programs/brandul/book/pagesides.h"
#include "programs/brandul/book/parkbook2.h"
#include "unit/reports/excelvystup.h"
#include "storage/paradox98/ovr98.h"
#include "unit/core/lesnicelek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include <cmath>
#include <optional>

namespace brandul::book {

namespace {

const QString kSekce = QStringLiteral("Hosp_Kniha");
const QString kCaption = QStringLiteral("Brandul");

// The side-mode keys, by mode.
const char* const kKliceRezimu[] = {"Jednostr_jako_leve", "Jen_leve_stranky", "Jen_prave_stranky", "Oboustranne",
                                    "Jednostr_jako_prave"};

struct TZaskrtavatko {
    const char* jmeno;
    const char* popis;
    const char* klic; // nullptr: not stored
    bool vychozi;
};

// The name is both the object name and the key under which Volby() and VolbyExcelu() look the box
// up, so a name changed here must change there too. A box without a key starts from its default
// whenever the form is created. The order gives the layout, three to a row.
constexpr TZaskrtavatko kZaskrtavatka[] = {
    {"ChRelBon", "Relativní bonita dle standardu  : ", "Rel_Bon_Dle_Schwappacha", false},
    {"ChPorost1", "Tisknout místo dílce porost       :", "Misto_Dilce_Porost", false},
    {"ChNasobnost", "Tisknout násobnost                   :", "Tisk_Nasobnost", false},
    {"ChiDiliPor", "Tisknout i dílec i porost             :", "I_Dilec_I_Porost", false},
    {"ChMajitel", "Tisknout  majitele                      :", "Tisk_Majitele", false},
    {"ChPlDrZal", "Tisknout plochu  k drev. zalesnění :", "Tisk_Plocha_dreviny_k_zalesneni", false},
    {"CH_NasobZasah", "Tisknout násobné plochy zásahů", "Tisk_Nasobnost_Zasahu", false},
    {"Ch0VImisich", "Tisknout 0 v imisích : ", "Tisk_0_v_Imisich", false},
    {"Ch_VEvidDilPor", "Netisknout v evidenci dilec,porost", "Tisk_VEvidenciGMB_DilecPorost", true},
    {"Ch_obmObn", "Tisknout obmytí, obnovní dobu", "Tisk_Obmyti_Obnovni_Dobu", true},
    {"CH_KvalDr", "Tisk kvality dreviny misto souší ", "Tisk_Kvality_Dreviny_Misto_Sousi", false},
    {"Ch_PozDleKat1", "Barva pozadí dle kategorie ", "barvaPozDleKategorie", false},
    {"Ch_EvidOploc", "Evidence oplocenek pro GMB", nullptr, false},
    {"Ch_mistoZalesneniObnovaLesa1", "Místo zalesnění obnova lesa", nullptr, false},
    {"Ch_StOzn", "Tisk staré ozn. do poznámky  skup.", "StareOznDoPozn", false},
    {"Ch_TiskLV", "Tisk LV (CISLO_TEL)", "tisknoutLV", false},
    {"ChDruh_Maj", "Tisknout druh majetku:", "Tisk_Druh_maj", false},
    {"Ch_olh", "Tisknout  OLH              :", "Tisk_OLH", false},
    {"Ch_Zhustene", "Tisknout  zhuštěně      :", "Zhusteny_Tisk", false},
    {"Ch_Vymeru", " Tisknout  výměru      :", "Tisk_Vymera", false},
    {"Ch_Usek", "Tisknout úsek :", "Tisk_Useku", false},
    {"Ch_terTyp", "Tisknout ter.typ. :", "Tisk_Ter_Typu", false},
    {"Ch_misto_Rev_polesi", "Místo revíru polesí", nullptr, false},
    {"Ch_mistoSousiRedPlDreviny", "Místo souší plocha dreviny ", nullptr, false},
    {"Ch_plODD", "Netisknout plochu oddělení", "netiskODDPl", false},
    {"Ch_TextMajit", "Jméno a text majitele", "textMajitele", false},
    {"Ch_BilePodFontem", "Bílý podklad pod fontem", "BilePodFontem", true},
    {"Ch_ProbirkuPoHA", "Tisknout probírku po hektaru", "ProbirkuPoHA", false},
    {"Ch_genPuvod", "Tisk genet.původ, oblast a r.s.-klon", "GenPuvod", false},
    {"Ch_tisknoutPOT_VLAST", "Tisk potencionálního vlastníka", "tisknoutPOT_VLAST", true},
};

struct TTlacitko {
    const char* jmeno;
    const char* popis;
};

// The names must match those bound to actions in VytvorOvladace(), and the order gives the layout,
// five to a row.
constexpr TTlacitko kTlacitka[] = {
    {"ButOdd", "Oddělení"},
    {"ButDl", "Dílce"},
    {"ButPor", "Porosty"},
    {"Button1", "Výběr tabulky"},
    {"ButRadTisk", "Tisk dle řádku"},
    {"Button3", "Od řádku"},
    {"Button7", "Od řádku, více porostů na stránce"},
    {"ButCelTab", "Celou tabulku"},
    {"ButVse", "Všechna data"},
    {"ButDleTabCislov", "Tisk dle tabulky, čísla stránek jako v celé knize"},
    {"Button2", "Zobrazení porostu dle řádku"},
    {"ButPrazdStr", "Prázdná stránka"},
    {"Button5", "Porost dle radku do XLS"},
    {"Button8", "Od řádku do XLS"},
    {"ButXLSDOR", "XLS pro Dorlanyu"},
    {"ButXLSDOR2", "XLS pro Dorlanyu 2"},
    {"Button4", "pokus"},
};

QString Ano(bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

} // namespace

TFVybTisk::TFVybTisk(QWidget* parent) : TVyberovyFormular(parent)
{
    setObjectName(QStringLiteral("FVybTisk"));
    setWindowTitle(QStringLiteral("Výběr tisku hospodářské  knihy  pro  GMB"));
    VytvorOvladace();
}

TFVybTisk::~TFVybTisk() = default;

// Registers the box by name for the option lookups and, if it has a key, in the list that loading
// and saving walk through. The default is kept there as well, for settings files that lack the
// key.
QCheckBox* TFVybTisk::Zaskrtavatko(const char* jmeno, const char* popis, const char* klic, bool vychozi)
{
    auto* box = new QCheckBox(QString::fromUtf8(popis), this);
    box->setObjectName(QString::fromLatin1(jmeno));
    box->setChecked(vychozi);
    if (klic)
        ulozene_.push_back({box, QString::fromLatin1(klic), vychozi});
    volby_.insert(box->objectName(), box);
    return box;
}

// Builds the controls and binds their actions. It runs once, from the constructor, before a unit
// is known, so nothing here reads the settings file.
void TFVybTisk::VytvorOvladace()
{
    auto* layout = new QGridLayout(this);
    int radek = 0;
    auto pole = [&](const char* jmeno, const char* popis, const char* text) {
        return PridejPole(*layout, radek, jmeno, popis, text);
    };
    edit1_ = pole("Edit1", "Číslovat od stránky :", "1");
    edit2_ = pole("Edit2", "Tisknout jen stránku :", "0");
    edOd_ = pole("EdTiskOdStr", "Tisk od stránky :", "0");
    edDo_ = pole("EdTiskDoStr", "Tisk do stránky :", "0");
    eTlSilCar_ = pole("ETlSilCar", "Tloušťka silné čáry :", "0");
    edOdsaz_ = pole("EdOdsazOdZhora", "Horní okraj v řádcích", "2.0833");
    pole("EdVyskaStrankyVmm", "Výška stránky pro excel", "400.5");
    edit3_ = pole("Edit3", "Počet řádků", "1");
    edit3_->setToolTip(QStringLiteral("Počet řádků, 0 až do konce"));
    editInfo_ = pole("EditInfo", "Info", "");
    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->addItems({QStringLiteral("Jednostr-jako leve"), QStringLiteral("Jen levé stránky"),
                          QStringLiteral("Jen pravé stránky"), QStringLiteral("Oboustranně"),
                          QStringLiteral("Jednostr-jako prave")});
    layout->addWidget(new QLabel(QStringLiteral("Způsob tisku  :"), this), radek, 0);
    layout->addWidget(comboBox1_, radek++, 1);
    // Connected after the items are added, so the selection that the filling itself causes does
    // not arrive here. Index -1, an empty choice, is kept as 99, the value for no mode.
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) { rezim_ = index < 0 ? 99 : index; });
    // Connected after the initial texts are set; from here on a text change from the user or from
    // code updates the bound number.
    connect(edit1_, &QLineEdit::textChanged, this, [this] { VstupStranky(edit1_, pocitadlo_, 1); });
    connect(edit2_, &QLineEdit::textChanged, this, [this] { VstupStranky(edit2_, jenStrana_, 0); });
    connect(edOd_, &QLineEdit::textChanged, this, [this] { VstupStranky(edOd_, odStranky_, 0); });
    connect(edDo_, &QLineEdit::textChanged, this, [this] { VstupStranky(edDo_, doStranky_, 0); });

    layout->addWidget(new QLabel(QStringLiteral("Hospodářská  evidence            : "), this), radek, 0);
    auto radio = [&](const char* jmeno, const char* popis, int sloupec) {
        auto* rb = new QRadioButton(QString::fromUtf8(popis), this);
        rb->setObjectName(QString::fromLatin1(jmeno));
        layout->addWidget(rb, radek, sloupec);
        return rb;
    };
    rbGmb_ = radio("RBLheDleGMB", "GMB", 1);
    rbObce_ = radio("RBLheDleObce", "Obce", 2);
    rbNic_ = radio("RBlheNic", "nic", 3);
    rbDor_ = radio("RBLheDor", "Dorlanya", 4);
    // Radio buttons with one parent exclude each other, so checking one is enough to clear the
    // others.
    rbNic_->setChecked(true);
    ++radek;
    int sloupec = 0;
    for (const TZaskrtavatko& z : kZaskrtavatka) {
        layout->addWidget(Zaskrtavatko(z.jmeno, z.popis, z.klic, z.vychozi), radek, sloupec);
        if (++sloupec == 3)
            sloupec = 0, ++radek;
    }
    ++radek;
    // Passed without a key, because its value lives in another section of the settings file and is
    // loaded and saved separately.
    QCheckBox* bonR = Zaskrtavatko("Ch_BON_R_DleVyhlOcen2008",
                                   "Počítat BON_R dle vyhl. MF č. 3/2008 Sb. (není-li zaškrtnuto, počítá se dle vyhl. "
                                   "295/95Sb = standard 2010) ",
                                   nullptr, true);
    layout->addWidget(bonR, radek++, 0, 1, 3);
    // The signal clicked does not fire on setChecked(), so loading the settings has to set the
    // model's switch itself.
    connect(bonR, &QCheckBox::clicked, this,
            [bonR] { forest::NastaveniModelu().BON_R_DleVyhlOcen2008 = bonR->isChecked(); });

    vyber_ = std::make_unique<TVyber>(this);
    layout->addWidget(vyber_->Grid(), radek++, 0, 1, 5);
    sloupec = 0;
    QHash<QString, QPushButton*> tlacitka;
    for (const TTlacitko& t : kTlacitka) {
        QPushButton* b = PridejTlacitko(*layout, t.jmeno, t.popis, radek, sloupec);
        tlacitka.insert(b->objectName(), b);
        if (++sloupec == 5)
            sloupec = 0, ++radek;
    }
    // A print whose page numbers run out stops there and says so.
    auto na = [&](const char* jmeno, std::function<void()> akce) {
        // The action is captured by value, since this helper and the button map end with the
        // function while the connection lives on. The exception is caught inside the slot because
        // it must not travel through the event loop.
        connect(tlacitka.value(QString::fromLatin1(jmeno)), &QPushButton::clicked, this, [akce] {
            try {
                akce();
            } catch (const ECislaStranDosla& e) {
                ReportUnfinishedPrint(QString::fromUtf8(e.what()));
            }
        });
    };
    // The selected columns decide what a row means later: with odd alone a row stands for the
    // whole compartment, with dil for a subcompartment, with por for one stand.
    na("ButOdd", [this] { Vyber({QStringLiteral("select odd from oddeleni"), QStringLiteral("order by odd ")}); });
    na("ButDl", [this] {
        Vyber({QStringLiteral("select O.odd,D.dil from oddeleni O,dilec D "), QStringLiteral("where O.ID=D.vazba"),
               QStringLiteral("order by O.odd,D.dil ")});
    });
    na("ButPor", [this] {
        Vyber({QStringLiteral("select O.odd,D.dil,P.por from oddeleni O,dilec D,porost P "),
               QStringLiteral("where (O.ID=D.vazba)and(D.ID=P.vazba)"), QStringLiteral("order by O.odd,D.dil,P.por ")});
    });
    na("Button1", [this] { vyber_->VyberTabulku(predani_.celek ? predani_.celek->adresarObecnychDatLHP() : QString()); });
    // The two flags are continuous printing, which lets stands share a page, and saving the
    // settings before the print.
    na("ButRadTisk", [this] { TiskniRadky(TRozsahRadku::Aktualni, false, true); });
    na("Button3", [this] { TiskniRadky(TRozsahRadku::OdAktualniho, false, true); });
    na("Button7", [this] { TiskniRadky(TRozsahRadku::OdAktualniho, true, false); });
    na("ButCelTab", [this] { TiskniRadky(TRozsahRadku::Vse, false, false); });
    na("ButVse", [this] {
        // A page list may still be set if an exception ended the print that built it, so this
        // print drops it first.
        seznam_ = nullptr;
        if (!ZacniTisk())
            return;
        auto kniha = KnihaNaTiskarnu();
        VsechnaData(*kniha);
        Zapocti(*kniha);
        DokonciTisk();
    });
    na("ButDleTabCislov", [this] { TiskDleTabulky(); });
    na("Button2", [this] { Nahled(); });
    na("ButPrazdStr", [this] { PrazdnaStranka(); });
    na("Button5", [this] { DoExcelu(TRozsahRadku::Aktualni); });
    na("Button8", [this] { DoExcelu(TRozsahRadku::OdAktualniho); });
    na("ButXLSDOR", [this] { ProPark(false); });
    na("ButXLSDOR2", [this] { ProPark(true); });
    na("Button4", [this] {
        // The characters 20 to 255 into a test file.
        QByteArray znaky;
        for (int c = 20; c <= 255; ++c)
            znaky.append(static_cast<char>(c));
        const QString soubor = platform::MapPath(QStringLiteral("C:\\zevlo98\\POK.txt"));
        try {
            platform::WriteFileAtomically(soubor, znaky);
        } catch (const platform::FileError&) {
            platform::Ui().Error(QStringLiteral("Nepodařilo se uložení do souboru %1").arg(soubor), kCaption);
        }
    });
}

// Takes over a page number from its field; the replacement text is 1 for the numbering start and 0
// for the page limits. It is also called directly where the field may not have changed and so
// sends no signal.
void TFVybTisk::VstupStranky(QLineEdit* edit, int& hodnota, int prazdna)
{
    VstupCelehoCisla(edit, hodnota, prazdna, QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi."),
                     edit == edit1_ ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TFVybTisk::PhsIni() const
{
    const QString phs = predani_.celek ? predani_.celek->PHSNazev() : QString();
    return phs.isEmpty() ? QString() : platform::ResolveInDir(phs, QStringLiteral("PHS.ini"));
}

// Keeps one settings object and replaces it when the unit, and with it the path, changes. The form
// owns the object, so the pointer holds only until the next such change. Null means that there is
// no unit or no PHS name; loading and saving then do nothing.
platform::IniFile* TFVybTisk::NastaveniPhs()
{
    const QString soubor = PhsIni();
    if (soubor.isEmpty())
        return nullptr;
    if (!nastaveniPhs_ || nastaveniPhs_->FileName() != soubor)
        nastaveniPhs_ = std::make_unique<platform::IniFile>(soubor);
    return nastaveniPhs_.get();
}

void TFVybTisk::NactiNastaveni()
{
    const platform::IniFile* nastaveni = NastaveniPhs();
    if (!nastaveni)
        return;
    const platform::IniFile& ini = *nastaveni;
    auto text = [&](const char* klic, const QString& vychozi) {
        return ini.ReadString(kSekce, QString::fromLatin1(klic), vychozi);
    };
    // A missing key gives the default of the control table.
    for (const TUlozene& u : ulozene_)
        u.box->setChecked(forest::PriznakZIni(ini.ReadString(kSekce, u.klic, Ano(u.vychozi))));
    // If both flags are set, GMB wins. The Dorlanya choice has no key of its own, so it comes back
    // as no records.
    const bool gmb = forest::PriznakZIni(text("Evidence_GMB", Ano(false)));
    const bool obce = forest::PriznakZIni(text("Evidence_Obce", Ano(false)));
    (gmb ? rbGmb_ : obce ? rbObce_ : rbNic_)->setChecked(true);
    eTlSilCar_->setText(text("TloustkaSilneCary", QStringLiteral("0")));
    edOdsaz_->setText(text("odsazeniRadkuOdHornihoOkraje", QStringLiteral("2.0833")));
    edit2_->setText(text("Tisknout_jen_stranu", QStringLiteral("0")));
    // 99 stands for no mode. With several keys set, each one after the first brings a warning and
    // the last one counts: modes 1 and 3 together warn once and give 3.
    int rezim = 99;
    for (int i = 0; i < 5; ++i) {
        if (!forest::PriznakZIni(text(kKliceRezimu[i], QStringLiteral("NE"))))
            continue;
        if (rezim != 99)
            platform::Ui().Warn(
                QStringLiteral("Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\","
                               "\"Oboustranne\",\"Jednostr_jako_prave\"  může mít ANO jen jeden."),
                kCaption);
        rezim = i;
    }
    comboBox1_->setCurrentIndex(rezim == 99 ? -1 : rezim);
    // Set directly as well, because the combo box sends no signal when its index stays the same.
    rezim_ = rezim;
    edit1_->setText(text("Cislovat_od_strany", QStringLiteral("0")));
    // The field sends no signal if the loaded text equals the one it already shows, so the counter
    // is taken over explicitly.
    VstupStranky(edit1_, pocitadlo_, 1);
    QCheckBox* bonR = volby_.value(QStringLiteral("Ch_BON_R_DleVyhlOcen2008"));
    bonR->setChecked(forest::PriznakZIni(
        ini.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("BON_R_DleVyhlOcen2008"), Ano(true))));
    forest::NastaveniModelu().BON_R_DleVyhlOcen2008 = bonR->isChecked();
}

// Runs when the form closes and before the prints that ask for it.
void TFVybTisk::ZapisNastaveni()
{
    platform::IniFile* nastaveni = NastaveniPhs();
    if (!nastaveni)
        return;
    // Every setting with one write of the file, however large it is.
    QList<platform::IniFile::Value> hodnoty;
    auto zapis = [&](const QString& klic, const QString& hodnota) { hodnoty.append({kSekce, klic, hodnota}); };
    // The running counter is stored, not the number a print began with, so the next session
    // continues the numbering.
    zapis(QStringLiteral("Cislovat_od_strany"), QString::number(pocitadlo_));
    zapis(QStringLiteral("Tisknout_jen_stranu"), QString::number(jenStrana_));
    zapis(QStringLiteral("TloustkaSilneCary"), eTlSilCar_->text());
    for (const TUlozene& u : ulozene_)
        zapis(u.klic, Ano(u.box->isChecked()));
    zapis(QStringLiteral("Evidence_GMB"), Ano(rbGmb_->isChecked()));
    zapis(QStringLiteral("Evidence_Obce"), Ano(rbObce_->isChecked()));
    zapis(QStringLiteral("odsazeniRadkuOdHornihoOkraje"), edOdsaz_->text());
    // Just the first five modes have a key. With mode 5 or 6 chosen all five are written as NE,
    // and the next load finds no mode.
    for (int i = 0; i < 5; ++i)
        zapis(QString::fromLatin1(kKliceRezimu[i]), i == rezim_ ? QStringLiteral("ANO") : QStringLiteral("NE"));
    hodnoty.append({QStringLiteral("ObecneParametry"), QStringLiteral("BON_R_DleVyhlOcen2008"),
                    Ano(volby_.value(QStringLiteral("Ch_BON_R_DleVyhlOcen2008"))->isChecked())});
    try {
        nastaveni->WriteStrings(hodnoty);
    } catch (const std::exception& e) {
        // A failed write is reported and not passed on, so a print that saves first still goes
        // ahead.
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
    }
}

// The unit is stored first, because the path of the settings file comes from it.
void TFVybTisk::Priprav(const TPredaniFormulari& predani)
{
    predani_ = predani;
    NactiNastaveni();
    forest::TLHC* lhc = predani_.celek ? predani_.celek->LHC() : nullptr;
    const bool park = lhc && lhc->VerzeProPark1;
    findChild<QWidget*>(QStringLiteral("ButXLSDOR"))->setVisible(park);
    rbDor_->setVisible(park);
    // The count check keeps a repeated call from adding the two items again. They become modes 5
    // and 6.
    if (park && comboBox1_->count() == 5)
        comboBox1_->addItems({QStringLiteral("vnitřní 1,4,5,8"), QStringLiteral("vnější  2,3,6,7")});
    // Opens the form with the table of stands, through the same path as a press of the button.
    findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
}

void TFVybTisk::PriZavreni() { ZapisNastaveni(); }

// The message is filled only on failure; a row that exists leaves it as it was.
bool TFVybTisk::NastavRadek(int radek, QString& chyba)
{
    if (vyber_->NastavRadek(radek))
        return true;
    chyba = QStringLiteral("Výběr nemá řádek %1.").arg(radek);
    return false;
}

void TFVybTisk::Vyber(const QStringList& sql)
{
    if (predani_.celek)
        vyber_->Otevri(predani_.celek->adresarObecnychDatLHP(), sql);
}

// Takes the controls as they stand now. Later changes do not reach a book already built, but the
// page list is passed as a pointer and has to outlive the book.
TVolbyTiskuHK TFVybTisk::Volby() const
{
    auto on = [this](const char* jmeno) { return volby_.value(QString::fromLatin1(jmeno))->isChecked(); };
    TVolbyTiskuHK v;
    // Modes 5 and 6 and the empty 99 have no printer counterpart here and fall back to mode 0. The
    // workbook options receive the raw number instead.
    v.rozsah.rezim = rezim_ >= 0 && rezim_ <= 4 ? static_cast<TRezimTisku>(rezim_) : TRezimTisku::JednostrJakoLeve;
    v.rozsah.jenStrana = jenStrana_;
    v.rozsah.odStranky = odStranky_;
    v.rozsah.doStranky = doStranky_;
    v.rozsah.seznam = seznam_;
    forest::TObsahPhsIni* obsah = predani_.celek ? predani_.celek->GetObsahPhsIni() : nullptr;
    // A language outside 0 to 2, or no settings content, gives Cesky.
    v.jazyk = static_cast<TJazyk>(obsah && obsah->Jazyk >= 0 && obsah->Jazyk <= 2 ? obsah->Jazyk : 0);
    v.font = predani_.font;
    // Blanks are dropped first; a text that is still not a whole number gives 0.
    v.tlustaCara = QString(eTlSilCar_->text()).remove(QLatin1Char(' ')).toInt();
    v.horniOkraj = CisloTeckouNeboCarkou(edOdsaz_->text());
    v.zhustene = on("Ch_Zhustene");
    v.evidenceGMB = rbGmb_->isChecked();
    v.evidenceObce = rbObce_->isChecked();
    v.evidenceBezOznaceni = on("Ch_VEvidDilPor");
    v.porostMistoDilce = on("ChPorost1");
    v.majitel = on("ChMajitel");
    v.druhMajetku = on("ChDruh_Maj");
    v.olh = on("Ch_olh");
    v.polesi = on("Ch_misto_Rev_polesi");
    v.plochaZalesneni = on("ChPlDrZal");
    v.barvaDleKategorie = on("Ch_PozDleKat1");
    v.bilePodFontem = on("Ch_BilePodFontem");
    v.vymera = on("Ch_Vymeru");
    v.bezPlochyOddeleni = on("Ch_plODD");
    v.textMajitele = on("Ch_TextMajit");
    v.nasobnost = on("ChNasobnost");
    v.sousePlochaDreviny = on("Ch_mistoSousiRedPlDreviny");
    v.obnovaLesa = on("Ch_mistoZalesneniObnovaLesa1");
    v.nasobnostZasahu = on("CH_NasobZasah");
    v.terTyp = on("Ch_terTyp");
    v.stareOznaceni = on("Ch_StOzn");
    v.listVlastnictvi = on("Ch_TiskLV");
    v.potencialniVlastnik = on("Ch_tisknoutPOT_VLAST");
    v.sloupce.genPuvod = on("Ch_genPuvod");
    v.sloupce.probirkaPoHa = on("Ch_ProbirkuPoHA");
    v.sloupce.kvalitaDreva = on("CH_KvalDr");
    v.sloupce.obmenaObnova = on("Ch_obmObn");
    v.sloupce.usek = on("Ch_Usek");
    v.sloupce.evidOploceni = on("Ch_EvidOploc");
    v.sloupce.dilecIPorost = on("ChiDiliPor");
    forest::TLHC* lhc = predani_.celek ? predani_.celek->LHC() : nullptr;
    v.sloupce.verzeProPark1 = lhc && lhc->VerzeProPark1;
    v.verzeProMirtal = lhc && lhc->VerzeProMirtal;
    v.verzeProKravnik1 = lhc && lhc->VerzeProKravnik1;
    v.nulaVImisich = on("Ch0VImisich");
    return v;
}

// The setup dialog comes only when no print job is running, so an action started during an open
// job joins it without asking. False means that the user cancelled or the job did not begin, and
// the caller must not print.
bool TFVybTisk::ZacniTisk()
{
    platform::print::TPrinter& printer = platform::print::Printer();
    if (!printer.Printing() && !platform::print::ExecutePrinterSetup(printer, this))
        return false;
    return BeginPrintJob(platform::print::TPrinterOrientation::poLandscape);
}

void TFVybTisk::DokonciTisk() { FinishPrintAction(predani_.ukoncovatTisk); }

// Needs a job begun by ZacniTisk(), since the canvas and the page size come from the printer. The
// options and the title page are taken care of here, so the callers go straight to the stands.
std::unique_ptr<TKnihaHK> TFVybTisk::KnihaNaTiskarnu()
{
    platform::print::TPrinter& printer = platform::print::Printer();
    TPlochaHK plocha;
    plocha.listZacaty = printer.PageTouched();
    plocha.canvas = &printer.Canvas();
    // The surface is 15 per cent wider than the printer's page: a page width of 4000 gives 4600.
    // The column edges are derived from this surface size.
    plocha.velikost = QSize(static_cast<int>(std::lround(1.15 * printer.PageWidth())), printer.PageHeight());
    plocha.naTiskarnu = true;
    plocha.novaStranka = [] { platform::print::Printer().NewPage(); };
    auto kniha = std::make_unique<TKnihaHK>(plocha, Volby());
    kniha->TiskniTitulniStranu(pocitadlo_);
    return kniha;
}

// Adds a finished book's counts to the totals of the form, so it has to run while the book still
// exists.
void TFVybTisk::Zapocti(const TKnihaHK& kniha)
{
    nakresleno_.texty += kniha.Pocitadla().texty;
    nakresleno_.cary += kniha.Pocitadla().cary;
    nakreslenoStran_ += kniha.NakreslenychStran();
}

// Requires a unit; the pointer is dereferenced without a test.
forest::TOddeleni* TFVybTisk::NactiOddeleni(const QString& cislo)
{
    return NactiAktualniOddeleni(*predani_.celek, cislo);
}

// Prints the stands of a compartment in model order. False comes from a stand that the book
// refused to go on after, and tells VsechnaData() to end its walk.
bool TFVybTisk::TiskniOddeleni(TKnihaHK& kniha, forest::TOddeleni& odd, int& y, bool souvisle)
{
    for (auto* dil : Prvky<forest::TDilec>(odd.DilecMN()))
        for (auto* por : Prvky<forest::TPorost>(dil->GetPorostMN())) {
            editInfo_->setText(por->GetPropertyAsString(QStringLiteral("CeleOznaceni")));
            const int pred = pocitadlo_;
            // Without continuous printing each stand starts again at the top; otherwise y carries
            // the position reached by the stand before it.
            if (!souvisle)
                y = 0;
            if (!kniha.TiskniPorostHK(*por, pocitadlo_, y))
                return false;
            if (seznam_ && seznam_->JenVytvoritSeznam) {
                // The pages of a selected stand, in whole odd-even pairs.
                bool vybran = false;
                // The search moves the table's current row, so the row is remembered here and set
                // back after the loop.
                const int aktualni = vyber_->Radek();
                for (int r = 1; r <= vyber_->Pocet() && !vybran; ++r) {
                    vyber_->NastavRadek(r);
                    // All three columns must match. A column missing from the table counts as an
                    // empty text.
                    vybran = vyber_->Pole("ODD").value_or(QString()) == QString::number(odd.ODD) &&
                             vyber_->Pole("DIL").value_or(QString()) == dil->DIL &&
                             vyber_->Pole("POR").value_or(QString()) == por->POR;
                }
                vyber_->NastavRadek(aktualni);
                if (vybran) {
                    // The counter already points past the stand, so its last page is pocitadlo_ -
                    // 1. Pages 6 to 8 (counter from 6 to 9) are widened to 5 to 8, and a single
                    // page 7 becomes 7 and 8, which keeps both sides of a sheet together.
                    const int s = pred % 2 == 0 ? pred - 1 : pred;
                    const int e = (pocitadlo_ - 1) % 2 != 0 ? pocitadlo_ : pocitadlo_ - 1;
                    for (int n = s; n <= e; ++n)
                        seznam_->Pridej(n);
                }
            }
        }
    return true;
}

// Returns 0 when the row was handled, 1 when the table has no ODD column, and 2, 3 or 4 when the
// compartment, subcompartment or stand is not found. Only 1 stops the caller, as the same column
// would be missing in the remaining rows; after the others it moves on to the next row.
int TFVybTisk::TiskniRadek(TKnihaHK& kniha, int& y, bool souvisle)
{
    // The numbering is taken from the field, where the row before has left its next page number.
    VstupStranky(edit1_, pocitadlo_, 1);
    const auto odd = vyber_->Pole("ODD");
    if (!odd) {
        platform::Ui().Error(QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD "), kCaption);
        return 1;
    }
    forest::TOddeleni* oddeleni = NactiOddeleni(*odd);
    if (!oddeleni) {
        platform::Ui().Warn(QStringLiteral("Oddělení %1 není v databázi.").arg(*odd), kCaption);
        return 2;
    }
    const auto dil = vyber_->Pole("DIL");
    const auto por = vyber_->Pole("POR");
    // A missing column widens the row's meaning: without DIL the whole compartment is printed,
    // without POR all stands of the subcompartment.
    if (!dil) {
        TiskniOddeleni(kniha, *oddeleni, y, souvisle);
    } else {
        forest::TDilec* dilec = oddeleni->DilecJmenem(*dil);
        if (!dilec) {
            platform::Ui().Warn(QStringLiteral("Dílec %1%2 není v databázi.").arg(*odd, *dil), kCaption);
            return 3;
        }
        std::vector<forest::TPorost*> porosty;
        if (!por) {
            porosty = Prvky<forest::TPorost>(dilec->GetPorostMN());
        } else if (forest::TPorost* p = dilec->PorostJmenem(*por)) {
            porosty.push_back(p);
        } else {
            platform::Ui().Warn(QStringLiteral("Porost  %1%2%3 není v databázi.").arg(*odd, *dil, *por), kCaption);
            return 4;
        }
        for (forest::TPorost* p : porosty) {
            editInfo_->setText(p->GetPropertyAsString(QStringLiteral("CeleOznaceni")));
            if (!souvisle)
                y = 0;
            kniha.TiskniPorostHK(*p, pocitadlo_, y);
        }
    }
    editInfo_->setText(QStringLiteral("cau 3"));
    edit1_->setText(QString::number(pocitadlo_));
    return 0;
}

// Zero is a valid count and means up to the end of the table. On a text that is no number the user
// is told and the caller has to give up.
bool TFVybTisk::PocetRadku(int& pocet) const
{
    bool ok = false;
    pocet = edit3_->text().trimmed().toInt(&ok);
    if (!ok)
        platform::Ui().Error(QStringLiteral("\"%1\" není platné celé číslo.").arg(edit3_->text()), kCaption);
    return ok;
}

// Common path of the row prints. The row count and the table are checked before the printer is
// touched, so a wrong entry does not open a job.
void TFVybTisk::TiskniRadky(TRozsahRadku rozsah, bool souvisle, bool zapsat)
{
    seznam_ = nullptr;
    if (zapsat)
        ZapisNastaveni();
    int pocet = 1;
    if (rozsah == TRozsahRadku::OdAktualniho && !PocetRadku(pocet))
        return;
    if (vyber_->Pocet() == 0 || !ZacniTisk())
        return;
    auto kniha = KnihaNaTiskarnu();
    // Declared outside the loop, because continuous printing carries the position on the page from
    // row to row.
    int y = 0;
    const bool odAktualniho = rozsah != TRozsahRadku::Vse;
    // Rows count from 1, and a table without a current row starts there.
    int radek = odAktualniho && vyber_->Radek() > 0 ? vyber_->Radek() : 1;
    const bool doKonce = rozsah == TRozsahRadku::Vse || pocet == 0;
    // From row 4 of 10 a count of 3 prints rows 4, 5 and 6, while a count of 0 prints rows 4 to
    // 10. The end of the table limits a count that is too large.
    for (int n = 0; radek <= vyber_->Pocet() && (doKonce || n < pocet); ++n, ++radek) {
        vyber_->NastavRadek(radek);
        if (TiskniRadek(*kniha, y, souvisle) == 1)
            break;
    }
    Zapocti(*kniha);
    DokonciTisk();
}

// Walks the compartments of the unit one by one, each starting at the top of a page. It serves the
// full print as well as both passes of TiskDleTabulky().
void TFVybTisk::VsechnaData(TKnihaHK& kniha)
{
    if (!predani_.celek)
        return;
    for (const QString& cislo : CislaOddeleni(*predani_.celek)) {
        forest::TOddeleni* odd = NactiOddeleni(cislo);
        // A compartment that cannot be loaded is passed over without ending the walk.
        if (!odd)
            continue;
        const int pred = pocitadlo_;
        int y = 0;
        const bool dal = TiskniOddeleni(kniha, *odd, y, false);
        // A compartment that leaves the counter unchanged (no stands) or a
        // stand after the to-page ends the walk.
        if (!dal || pocitadlo_ == pred)
            break;
    }
    edit1_->setText(QString::number(pocitadlo_));
}

// Goes through the whole book twice. The first pass gathers the page numbers of the stands in the
// table, the second prints by that list, and so the pages carry the numbers they have in the
// complete book.
void TFVybTisk::TiskDleTabulky()
{
    // Remembered because the first pass moves the counter to the end of the book, and the second
    // pass has to count from the same start for the list to fit.
    const int zacatek = pocitadlo_;
    if (!ZacniTisk())
        return;
    seznamVlastni_ = std::make_unique<TSeznamStranek>();
    seznamVlastni_->JenVytvoritSeznam = true;
    seznam_ = seznamVlastni_.get();
    {
        // The inner block ends the first book before its print job is closed.
        auto kniha = KnihaNaTiskarnu();
        VsechnaData(*kniha);
        Zapocti(*kniha);
    }
    EndOpenPrintJob();
    // Setting the text also resets the counter, through the field's change signal.
    edit1_->setText(QString::number(zacatek));
    // From here the list no longer collects pages but serves the book as the choice of pages to
    // print.
    seznam_->JenVytvoritSeznam = false;
    seznam_->NaposledTistenaStrana = -1;
    if (ZacniTisk()) {
        auto kniha = KnihaNaTiskarnu();
        VsechnaData(*kniha);
        Zapocti(*kniha);
        DokonciTisk();
    }
    // The list object stays with the form; clearing the pointer keeps later prints from being
    // limited by it.
    seznam_ = nullptr;
}

void TFVybTisk::Nahled()
{
    seznam_ = nullptr;
    // All three columns are tested first, because the values are then read from the optionals
    // without another check.
    for (const char* sloupec : {"ODD", "DIL", "POR"})
        if (!vyber_->Pole(sloupec)) {
            platform::Ui().Error(QStringLiteral("V tabulce \"Výběr\" chybí políčko \"%1\"").arg(QString::fromLatin1(sloupec)),
                                 kCaption);
            return;
        }
    const QString odd = *vyber_->Pole("ODD");
    const QString dil = *vyber_->Pole("DIL");
    const QString por = *vyber_->Pole("POR");
    forest::TOddeleni* oddeleni = NactiOddeleni(odd);
    forest::TDilec* dilec = oddeleni ? oddeleni->DilecJmenem(dil) : nullptr;
    forest::TPorost* porost = dilec ? dilec->PorostJmenem(por) : nullptr;
    if (!porost) {
        platform::Ui().Warn(QStringLiteral("Porost  %1%2%3 není v databázi.").arg(odd, dil, por), kCaption);
        return;
    }
    // Used when there is no primary screen; it gives a picture of 1536 by 1152 pixels, one and a
    // half times the screen size in each direction.
    QSize obrazovka(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        obrazovka = screen->size();
    const QSize velikost(static_cast<int>(std::lround(1.5 * obrazovka.width())),
                         static_cast<int>(std::lround(1.5 * obrazovka.height())));
    // Each page the stand takes (its records page too) on a picture of its
    // own, the pictures shown one below another.
    platform::print::TImageCanvas obraz(velikost.width(), velikost.height());
    std::vector<QImage> stranky;
    TPlochaHK plocha;
    plocha.canvas = &obraz.Canvas();
    plocha.velikost = velikost;
    plocha.novaStranka = [&] {
        // A deep copy, taken before the canvas is set up again for the next page.
        stranky.push_back(obraz.Image().copy());
        obraz.SetSize(velikost.width(), velikost.height());
    };
    TVolbyTiskuHK volby = Volby();
    volby.jenPrvniSkupina = true;
    TKnihaHK kniha(plocha, volby);
    // A local copy of the counter, so a preview does not use up page numbers.
    int strana = pocitadlo_;
    int y = 10;
    kniha.TiskniPorostHK(*porost, strana, y);
    // The callback stores a page when the next one begins, so the last page has to be added here.
    stranky.push_back(obraz.Image().copy());
    ShowPreview(PagesOneBelowAnother(stranky), windowTitle());
}

// Finds the stands of the current row for the workbooks. An empty result with stop unset means
// that this row is skipped; stop is set only when the ODD column is missing, which ends the whole
// run.
std::vector<forest::TPorost*> TFVybTisk::PorostyRadku(bool& stop)
{
    stop = false;
    const auto odd = vyber_->Pole("ODD");
    if (!odd) {
        platform::Ui().Error(QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD "), kCaption);
        stop = true;
        return {};
    }
    forest::TOddeleni* oddeleni = NactiOddeleni(*odd);
    if (!oddeleni) {
        platform::Ui().Warn(QStringLiteral("Oddělení %1 není v databázi.").arg(*odd), kCaption);
        return {};
    }
    const auto dil = vyber_->Pole("DIL");
    const auto por = vyber_->Pole("POR");
    std::vector<forest::TPorost*> porosty;
    for (auto* dilec : Prvky<forest::TDilec>(oddeleni->DilecMN())) {
        // The model's names are trimmed before the comparison. A missing DIL column lets every
        // subcompartment pass, and a missing POR column every stand.
        if (dil && dilec->DIL.trimmed() != *dil)
            continue;
        for (auto* porost : Prvky<forest::TPorost>(dilec->GetPorostMN()))
            if (!por || porost->POR.trimmed() == *por)
                porosty.push_back(porost);
    }
    // A compartment without stands brings no message when the table has no DIL column, since the
    // row did not name anything narrower.
    if (porosty.empty() && dil)
        platform::Ui().Warn(por ? QStringLiteral("Porost  %1%2%3 není v databázi.").arg(*odd, *dil, *por)
                                : QStringLiteral("Dílec %1%2 není v databázi.").arg(*odd, *dil),
                            kCaption);
    return porosty;
}

TVolbyExcelu TFVybTisk::VolbyExcelu() const
{
    TVolbyExcelu v;
    auto on = [this](const char* jmeno) { return volby_.value(QString::fromLatin1(jmeno))->isChecked(); };
    v.majitel = on("ChMajitel");
    v.druhMajetku = on("ChDruh_Maj");
    v.dilecIPorost = on("ChiDiliPor");
    v.porostMistoDilce = on("ChPorost1");
    v.nasobnost = on("ChNasobnost");
    v.nasobnostZasahu = on("CH_NasobZasah");
    v.vymera = on("Ch_Vymeru");
    v.relBonDleStandardu = on("ChRelBon");
    v.nulaVImisich = on("Ch0VImisich");
    v.kvalitaDreva = on("CH_KvalDr");
    v.sousePlochaDreviny = on("Ch_mistoSousiRedPlDreviny");
    v.usek = on("Ch_Usek");
    v.olh = on("Ch_olh");
    v.polesi = on("Ch_misto_Rev_polesi");
    // Passed on as it is, including modes 5 and 6 and the empty 99.
    v.rezim = rezim_;
    v.vyskaStranky = CisloTeckouNeboCarkou(findChild<QLineEdit*>(QStringLiteral("EdVyskaStrankyVmm"))->text());
    return v;
}

void TFVybTisk::DoExcelu(TRozsahRadku rozsah)
{
    // The options are read inside the callback, which DoSesitu() calls once the workbook is open.
    DoSesitu(rozsah, QStringLiteral("vzorPok1"),
             [this](forest::TExcelVystup& excel) { return std::make_unique<TKnihaDoExcelu>(excel, VolbyExcelu()); });
}

void TFVybTisk::ProPark(bool druhe)
{
    seznam_ = nullptr;
    // The record choice and the page height are read here and captured by value; the record choice
    // also decides which template is opened.
    const bool zaznamy = rbDor_->isChecked();
    const double vyska = CisloTeckouNeboCarkou(findChild<QLineEdit*>(QStringLiteral("EdVyskaStrankyVmm"))->text());
    if (!druhe) {
        DoSesitu(TRozsahRadku::OdAktualniho, TKnihaProPark1::Sablona(zaznamy), [=, this](forest::TExcelVystup& excel) {
            return std::make_unique<TKnihaProPark1>(excel, TKnihaProPark1::TVolby{zaznamy, vyska, jenStrana_, rezim_});
        });
        return;
    }
    DoSesitu(
        TRozsahRadku::OdAktualniho, TKnihaProPark2::Sablona(zaznamy),
        [=, this](forest::TExcelVystup& excel) { return std::make_unique<TKnihaProPark2>(excel, zaznamy, rezim_); },
        [this](TKnihaVSesitu& kniha) {
            // This callback takes the place of the standard closing step, so it has to call
            // Zaver() itself.
            editInfo_->setText(QStringLiteral("cau pred Smazanim"));
            kniha.Zaver();
            editInfo_->setText(QStringLiteral("za Smazanim"));
        });
}

// Common frame of the workbook outputs: opens the template, lets the factory build the book, feeds
// it the stands of the chosen rows, closes it and saves. The closing step is the given callback
// or, without one, the book's own Zaver().
void TFVybTisk::DoSesitu(TRozsahRadku rozsah, const QString& jmenoSablony, const TVytvorKnihu& vytvor,
                         const std::function<void(TKnihaVSesitu&)>& zaver)
{
    int pocet = 1;
    if (rozsah == TRozsahRadku::OdAktualniho && !PocetRadku(pocet))
        return;
    if (!predani_.celek)
        return;
    const QString adresar = platform::ResolveInDir(predani_.celek->adresarObecnychDatLHP(), QStringLiteral("XLS"));
    QDir().mkpath(adresar);
    const QString sablony = QDir(platform::ProgramDir()).filePath(QStringLiteral("sablonyKnih"));
    const QString sablona = forest::NajdiSablonu(sablony, jmenoSablony);
    if (sablona.isEmpty()) {
        platform::Ui().Error(QStringLiteral("Chybí šablona %1.xltx v adresáři %2").arg(jmenoSablony, sablony), kCaption);
        return;
    }
    forest::TExcelVystup excel;
    excel.otevriVExcelu(sablona, true);
    const QString zzz = QDir(adresar).filePath(QStringLiteral("zzz.xlsx"));
    auto uloz = [&] {
        try {
            excel.ulozVExcelu(zzz);
            return true;
        } catch (const forest::EChybaSestavy&) {
            platform::Ui().Error(QStringLiteral("Nepodařilo se uložení do souboru ** ") + zzz, kCaption);
            return false;
        }
    };
    // Saved once before any stand is written, so that an output file which cannot be written is
    // reported before the long run rather than after it. The run goes on either way and the save
    // is tried again at the end.
    uloz();
    // Declared after the workbook, which it refers to, and therefore destroyed before it.
    const std::unique_ptr<TKnihaVSesitu> kniha = vytvor(excel);
    try {
        int radek = vyber_->Radek() > 0 ? vyber_->Radek() : 1;
        for (int n = 0; radek <= vyber_->Pocet() && (pocet == 0 || n < pocet); ++n, ++radek) {
            vyber_->NastavRadek(radek);
            bool stop = false;
            // With stop set the list is empty, so nothing is written before the check below leaves
            // the loop.
            for (forest::TPorost* porost : PorostyRadku(stop))
                kniha->ZapisPorost(*porost, pocitadlo_, [this](const QString& text) { editInfo_->setText(text); });
            if (stop)
                break;
        }
        if (zaver)
            zaver(*kniha);
        else
            kniha->Zaver();
    } catch (const forest::EChybaSestavy& e) {
        platform::Ui().Error(e.Zprava(), kCaption);
        // Leaves without the final save; the file on disk is then still the one from the save made
        // before the run.
        return;
    }
    edit1_->setText(QString::number(pocitadlo_));
    // The file is offered to the user only after a successful save.
    if (uloz())
        OfferWrittenFiles({zzz});
}

// Does not end the job, so a print started next joins it behind the empty page.
void TFVybTisk::PrazdnaStranka()
{
    if (ZacniTisk())
        platform::print::Printer().NewPage();
}

// Has to run before the form is requested by this name. The factory makes a new form on each call
// and hands its ownership to the caller.
void RegisterBookForm()
{
    RegisterSelectionForm(QStringLiteral("FVybTisk"),
                          [](QWidget* parent) { return std::make_unique<TFVybTisk>(parent); });
}

} // namespace brandul::book
