/*
 * Runs the selection form for printing the KORV book: a query fills the selection grid, and the
 * buttons print or preview the stands its rows name. Priprav has to come first, because the
 * queries and the unit lookups go through predani_. Printing buttons wrap their work in
 * TiskovaAkce, which opens and finishes the job, and the work descends from rows to compartments
 * to single stands in TiskniPorost. There rezimVypisu_ chooses between the book page and the
 * continuous listing. The page number travels down by reference as strana, starting from
 * pocitadlo_, and prvniPorost_ tells the listing whether a stand is the first.
 */
#include "programs/brandul/korv/f_vybkorv.h"

#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/print/printer.h"
#include "platform/print/surfaces.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/shell/formrows.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/selection.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/core/lesnicelek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <cmath>

namespace brandul::korv {

namespace {

const QString kSekce = QStringLiteral("Hosp_Kniha_KORV");
const QString kCaption = QStringLiteral("Brandul");
// Used both for the initial grid texts and as the fallback when PHS.ini lacks a key. Index i
// belongs to key DrevEvid(i+1), so "SM" goes with DrevEvid1.
const char* const kVychoziDruhy[4] = {"SM", "BO", "BK", "DB"};

QSize VelikostObrazovky()
{
    // primaryScreen() returns null when no screen is available; this size then stands in, so the
    // preview frame still gets nonzero lengths.
    QSize s(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        s = screen->size();
    return s;
}

} // namespace

TFVybKORV::TFVybKORV(QWidget* parent) : TVyberovyFormular(parent)
{
    setObjectName(QStringLiteral("FVybKORV"));
    setWindowTitle(QStringLiteral("Výběr tisku hospodářské  knihy  pro KORV"));
    resize(920, 443);
    VytvorOvladace();
}

// Defaulted here rather than in the class body, because deleting what vyber_ owns needs the
// complete TVyber type.
TFVybKORV::~TFVybKORV() = default;

void TFVybKORV::VytvorOvladace()
{
    auto* layout = new QGridLayout(this);
    vyber_ = std::make_unique<TVyber>(this);
    layout->addWidget(vyber_->Grid(), 0, 0, 1, 4);
    int radek = 1;
    auto pole = [&](const char* jmeno, const char* popis, const char* text) {
        return PridejPole(*layout, radek, jmeno, popis, text);
    };
    edit1_ = pole("Edit1", "Číslovat od stránky :", "0");
    edit3_ = pole("Edit3", "Počet řádků", "0");
    edit3_->setToolTip(QStringLiteral("Počet řádků, 0 až do konce"));
    edit4_ = pole("Edit4", "Minimální počet řádků ve skupině :", "6");
    edit4_->setMaxLength(2);
    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->addItems({QStringLiteral("Jen levé stránky"), QStringLiteral("Jen pravé stránky"),
                          QStringLiteral("Oboustranně")});
    comboBox1_->setCurrentIndex(1);
    layout->addWidget(new QLabel(QStringLiteral("Způsob tisku  :"), this), radek, 0);
    layout->addWidget(comboBox1_, radek++, 1);
    // The helper advances the shared row counter through its reference capture, so the order of
    // the calls below is the order on the form.
    auto zaskrtavatko = [&](const char* jmeno, const char* popis, bool vychozi) {
        auto* box = new QCheckBox(QString::fromUtf8(popis), this);
        box->setObjectName(QString::fromLatin1(jmeno));
        box->setChecked(vychozi);
        layout->addWidget(box, radek++, 0, 1, 2);
        return box;
    };
    chBrelin_ = zaskrtavatko("CHBrelin", "Brelínova tiskárna  :", false);
    chPorost_ = zaskrtavatko("ChPorost", "Tisknout místo dílce porost       :", true);
    chIDiliPor_ = zaskrtavatko("ChiDiliPor", "Tisknout i dílec i porost             :", false);
    chPlan_ = zaskrtavatko("Ch_Plan", "Tisknout plán hospodaření u skup.:", false);
    layout->addWidget(new QLabel(QStringLiteral("Dřeviny v evidenci"), this), radek++, 0);
    strGrDrev_ = new QTableWidget(4, 1, this);
    strGrDrev_->setObjectName(QStringLiteral("StrGrDrev"));
    for (int i = 0; i < 4; ++i)
        strGrDrev_->setItem(i, 0, new QTableWidgetItem(QString::fromLatin1(kVychoziDruhy[i])));
    layout->addWidget(strGrDrev_, radek++, 0, 1, 2);
    edinfo_ = pole("Edinfo", "", "");

    // The signals are connected after the fields got their starting texts, so building the form
    // does not run these handlers.
    connect(edit1_, &QLineEdit::textChanged, this, [this] {
        VstupCelehoCisla(edit1_, pocitadlo_, 1, QStringLiteral("Stranu lze zadavat pouze arabskými číslicemi."),
                   QStringLiteral("1"));
    });
    connect(edit4_, &QLineEdit::textChanged, this, [this] {
        VstupCelehoCisla(edit4_, minRadku_, 6, QStringLiteral("Stranu lze zadávat pouze arabskými číslicemi."),
                   QStringLiteral("6"));
    });
    // Connected after setCurrentIndex(1), so that call does not reach rezim_. Until the user
    // changes the box, rezim_ holds the member's own initial value, which must agree with the
    // preselected item.
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this](int index) { rezim_ = index; });

    struct TTlacitko {
        const char* jmeno;
        const char* popis;
        std::function<void()> akce;
    };
    // Each action sets its mode flags before it starts, because TiskniPorost and ZobrazDleRadku
    // read them from the form, not from arguments. A new button that prints or previews must set
    // rezimVypisu_ too, or it inherits the mode of the last button pressed.
    const TTlacitko tlacitka[] = {
        {"ButOdd", "Oddělení", [this] { SeznamOddeleni(); }},
        {"ButDl", "Dílce",
         [this] {
             Vyber({QStringLiteral("select O.odd,D.dil from oddeleni O,dilec D "), QStringLiteral("where O.ID=D.vazba"),
                    QStringLiteral("order by O.odd,D.dil ")});
         }},
        {"ButPor", "Porosty",
         [this] {
             Vyber({QStringLiteral("select O.odd,D.dil,P.por from oddeleni O,dilec D,porost P "),
                    QStringLiteral("where (O.ID=D.vazba)and(D.ID=P.vazba)"),
                    QStringLiteral("order by O.odd,D.dil,P.Por ")});
         }},
        {"Button1", "Výběr tabulky",
         [this] { vyber_->VyberTabulku(predani_.celek ? predani_.celek->adresarObecnychDatLHP() : QString()); }},
        {"ButRadTisk", "Tisk dle řádku KORV",
         [this] {
             rezimVypisu_ = false;
             TiskovaAkce([this] { TiskniDleRadku(); });
         }},
        {"Button3", "Od řádku dle KORV",
         [this] {
             rezimVypisu_ = false;
             TiskOdRadku(false);
         }},
        {"ButCelTab", "Celou tabulku",
         [this] {
             rezimVypisu_ = false;
             TiskOdRadku(true);
         }},
        {"ButVse", "Všechna data",
         [this] {
             rezimVypisu_ = false;
             TiskovaAkce([this] { TiskniVsechnaData(); });
         }},
        {"Button2", "Zobr. porostu dle řádku do KORV",
         [this] {
             rezimVypisu_ = false;
             ZobrazDleRadku();
         }},
        {"ButZapi", "Od řádku výpis",
         [this] {
             rezimVypisu_ = true;
             prvniPorost_ = true;
             TiskOdRadku(false);
         }},
        {"ButRadTiskVypis", "Tisk dle řádku výpis",
         [this] {
             // TiskniPorost hands prekryv_ on to the listing, so clearing it makes this run go
             // without an overlay set earlier.
             prekryv_ = nullptr;
             rezimVypisu_ = true;
             prvniPorost_ = true;
             TiskovaAkce([this] { TiskniDleRadku(); });
         }},
        {"ButZobrVyp", "Zobr. por. dle ř. do výpisu",
         [this] {
             prekryv_ = nullptr;
             prvniPorost_ = true;
             rezimVypisu_ = true;
             ZobrazDleRadku();
         }},
        {"Button4", "Výpis dle P0444", [this] { VypisDleP0444(); }},
        {"ButPrazdStr", "Prázdná stránka", [this] { PrazdnaStranka(); }},
    };
    // Buttons fill column 2 from row 1 to row 8 and then go on at the top of the next column, so
    // the ninth entry, "Button2", starts column 3.
    int sloupec = 2;
    radek = 1;
    for (const TTlacitko& t : tlacitka) {
        connect(PridejTlacitko(*layout, t.jmeno, t.popis, radek++, sloupec), &QPushButton::clicked, this, t.akce);
        if (radek > 8)
            radek = 1, ++sloupec;
    }
}

// Returns an empty path when there is no unit or the unit has no PHS name. Loading and saving both
// test for that and then leave the settings alone.
QString TFVybKORV::PhsIni() const
{
    const QString phs = predani_.celek ? predani_.celek->PHSNazev() : QString();
    return phs.isEmpty() ? QString() : platform::ResolveInDir(phs, QStringLiteral("PHS.ini"));
}

void TFVybKORV::NactiNastaveniKORV()
{
    const QString soubor = PhsIni();
    if (soubor.isEmpty())
        return;
    const platform::IniFile ini(soubor);
    for (int i = 0; i < 4; ++i)
        strGrDrev_->item(i, 0)->setText(ini.ReadString(kSekce, QStringLiteral("DrevEvid%1").arg(i + 1),
                                                       QString::fromLatin1(kVychoziDruhy[i])));
}

void TFVybKORV::UlozNastaveniKORV()
{
    const QString soubor = PhsIni();
    if (soubor.isEmpty())
        return;
    QList<platform::IniFile::Value> hodnoty;
    for (int i = 0; i < 4; ++i)
        hodnoty.append({kSekce, QStringLiteral("DrevEvid%1").arg(i + 1), strGrDrev_->item(i, 0)->text()});
    // A failed write is shown to the user and goes no further, so the exception does not escape
    // from PriZavreni while the form is closing.
    try {
        platform::IniFile(soubor).WriteStrings(hodnoty);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
    }
}

void TFVybKORV::Priprav(const TPredaniFormulari& predani)
{
    // Must precede the next two steps: PhsIni and Vyber both read predani_.celek.
    predani_ = predani;
    NactiNastaveniKORV();
    // Opens the form with the stand query by pressing the real button. The button is found by its
    // object name and the pointer is not tested, so the name here has to match the one in the
    // button table.
    findChild<QPushButton*>(QStringLiteral("ButPor"))->click();
}

void TFVybKORV::PriZavreni() { UlozNastaveniKORV(); }

bool TFVybKORV::NastavRadek(int radek, QString& chyba)
{
    if (vyber_->NastavRadek(radek))
        return true;
    chyba = QStringLiteral("Výběr nemá řádek %1.").arg(radek);
    return false;
}

bool TFVybKORV::NastavZvlastni(const QString& jmeno, const QString& hodnota, QString& chyba)
{
    if (jmeno != strGrDrev_->objectName())
        return false;
    const QStringList kody = hodnota.split(QLatin1Char(','));
    // The result true means that the name belongs to this form, even when the value is bad; the
    // failure is told through chyba. "SM,BO,BK" has three codes, so the message is set and the
    // grid stays as it was.
    if (kody.size() != 4) {
        chyba = QStringLiteral("StrGrDrev čeká čtyři kódy dřevin oddělené čárkou.");
        return true;
    }
    for (int i = 0; i < 4; ++i)
        strGrDrev_->item(i, 0)->setText(kody[i]);
    return true;
}

void TFVybKORV::Vyber(const QStringList& sql)
{
    if (predani_.celek)
        vyber_->Otevri(predani_.celek->adresarObecnychDatLHP(), sql);
}

void TFVybKORV::SeznamOddeleni() { Vyber({QStringLiteral("select odd from oddeleni"), QStringLiteral("order by odd ")}); }

bool TFVybKORV::NajdiOddeleniVSeznamu(const QString& cislo)
{
    // Rows count from 1 and the loop ends when NastavRadek refuses a row. Numbers are compared as
    // integers, so "07" finds "7". On success the selection stays on the row found, ready for a
    // print by row.
    for (int r = 1; vyber_->NastavRadek(r); ++r)
        if (vyber_->Pole("ODD").value_or(QString()).toInt() == cislo.trimmed().toInt())
            return true;
    return false;
}

TVolbyKORV TFVybKORV::Volby() const
{
    TVolbyKORV v;
    // Cleared first so that the list ends with exactly the four grid entries, in grid order,
    // whatever it held by default. An emptied cell still contributes an empty string.
    v.druhy.clear();
    for (int i = 0; i < 4; ++i)
        v.druhy << QString(strGrDrev_->item(i, 0)->text()).remove(QLatin1Char(' '));
    v.minRadku = minRadku_;
    v.planUSkupin = chPlan_->isChecked();
    v.sirokyOkraj = chBrelin_->isChecked();
    v.porostMistoDilce = chPorost_->isChecked();
    v.iDilecIPorost = chIDiliPor_->isChecked();
    return v;
}

TRamecStranyKORV TFVybKORV::RamecTiskarny()
{
    platform::print::TPrinter& printer = platform::print::Printer();
    TRamecStranyKORV r;
    r.canvas = &printer.Canvas();
    r.naTiskarnu = true;
    // The lengths are taken crosswise: sirka comes from the page height and vyska from 1.15 times
    // the page width. A page of 2000 by 3000 gives sirka 3000 and vyska 2300, while stranka keeps
    // the page as it is.
    r.sirka = printer.PageHeight();
    r.vyska = static_cast<int>(std::lround(1.15 * printer.PageWidth()));
    r.stranka = QSize(printer.PageWidth(), printer.PageHeight());
    r.novaStranka = [] { platform::print::Printer().NewPage(); };
    r.volby = Volby();
    return r;
}

// The canvas may be null, which the measuring pass in ZobrazDleRadku uses. naTiskarnu and
// novaStranka are left at their defaults, and the scale follows the screen: 1024 by 768 gives 1536
// by 1152.
TRamecStranyKORV TFVybKORV::RamecNahledu(platform::print::TCanvas* canvas)
{
    const QSize obrazovka = VelikostObrazovky();
    TRamecStranyKORV r;
    r.canvas = canvas;
    r.sirka = static_cast<int>(std::lround(1.5 * obrazovka.width()));
    r.vyska = static_cast<int>(std::lround(1.5 * obrazovka.height()));
    r.volby = Volby();
    return r;
}

void TFVybKORV::TiskovaAkce(const std::function<void()>& akce)
{
    platform::print::ExecutePrinterSetup(platform::print::Printer(), this); // printing goes on whatever the answer
    // When the job does not start, the action is not run and nothing is finished. An early return
    // inside the action leaves just the action, so FinishPrintAction still follows.
    if (!BeginPrintJob(platform::print::TPrinterOrientation::poPortrait))
        return;
    akce();
    FinishPrintAction(predani_.ukoncovatTisk);
}

void TFVybKORV::TiskniPorost(const TPorostKORV& p, int& strana)
{
    // The frame is built anew for each stand, so it takes the current canvas, page size and form
    // options.
    TRamecStranyKORV r = RamecTiskarny();
    if (!rezimVypisu_) {
        TiskniPorostKORV(p, strana, jenStrana_, static_cast<TRezimKORV>(rezim_), r);
        prvniPorost_ = false;
        return;
    }
    TVstupVypisu vstup;
    vstup.prvniPorost = prvniPorost_;
    vstup.prekryv = prekryv_;
    vstup.info = [this](const QString& text) {
        edinfo_->setText(text);
        // Repainted at once, because a long print run does not return to the event loop between
        // stands.
        edinfo_->repaint();
    };
    // After the job is restarted the frame needs the canvas of the new one. r is captured by
    // reference so that the listing, which works on the same r, goes on drawing there.
    vstup.novaUloha = [&r] {
        EndOpenPrintJob();
        BeginPrintJob(platform::print::TPrinterOrientation::poPortrait);
        r.canvas = &platform::print::Printer().Canvas();
    };
    // The flags change on a true result alone; after a false one the next stand is still passed as
    // the first.
    if (TiskniVypisPorostu(p, strana, r, vstup)) {
        vytistenoOdRozdeleni_ = true;
        prvniPorost_ = false;
    }
}

void TFVybKORV::TiskniPorosty(forest::TOddeleni& odd, forest::TDilec* jenDilec, int& strana)
{
    // A null jenDilec stands for all subcompartments of the compartment.
    const auto dilce = jenDilec ? std::vector<forest::TDilec*>{jenDilec} : Prvky<forest::TDilec>(odd.DilecMN());
    for (forest::TDilec* dil : dilce)
        for (forest::TPorost* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
            TiskniPorost({&odd, dil, por}, strana);
}

// Prints what the current row names, as narrowly as its columns allow: ODD alone prints the whole
// compartment, ODD and DIL one subcompartment, all three one stand. Returns 0 when done, 1 without
// ODD, and 2, 3 or 4 when the compartment, subcompartment or stand is not found. TiskOdRadku stops
// on 1 and passes over the others.
int TFVybKORV::TiskniDleRadku()
{
    const auto odd = vyber_->Pole("ODD");
    if (!odd) {
        platform::Ui().Error(QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD "), kCaption);
        return 1;
    }
    // "@" and "`" mark a missing value, which differs from a value that is present but empty: an
    // empty name is still looked up.
    const QString d = vyber_->Pole("DIL").value_or(QStringLiteral("@"));
    const QString p = vyber_->Pole("POR").value_or(QStringLiteral("`"));
    forest::TOddeleni* oddeleni = predani_.celek ? NactiAktualniOddeleni(*predani_.celek, *odd) : nullptr;
    if (!oddeleni) {
        platform::Ui().Warn(QStringLiteral("Oddělení %1 není v databázi.").arg(*odd), kCaption);
        return 2;
    }
    forest::TDilec* dilec = d == QLatin1String("@") ? nullptr : oddeleni->DilecJmenem(d);
    if (d != QLatin1String("@") && !dilec) {
        platform::Ui().Warn(QStringLiteral("Dílec %1%2 není v databázi.").arg(*odd, d), kCaption);
        return 3;
    }
    // A stand is looked up just within a subcompartment, so POR without DIL has no effect and the
    // whole compartment is printed.
    forest::TPorost* porost = dilec && p != QLatin1String("`") ? dilec->PorostJmenem(p) : nullptr;
    if (dilec && p != QLatin1String("`") && !porost) {
        platform::Ui().Warn(QStringLiteral("Porost  %1%2%3 není v databázi.").arg(*odd, d, p), kCaption);
        return 4;
    }
    int strana = pocitadlo_;
    if (porost)
        TiskniPorost({oddeleni, dilec, porost}, strana);
    else
        TiskniPorosty(*oddeleni, dilec, strana);
    // Setting the text can fire the edit1_ handler, which works on pocitadlo_. The assignment
    // below comes last, so the next row continues from strana in any case.
    edit1_->setText(QString::number(strana));
    edit1_->repaint();
    pocitadlo_ = strana;
    return 0;
}

void TFVybKORV::TiskniVsechnaData()
{
    if (!predani_.celek)
        return;
    // One counter runs through all compartments, and those that fail to load are skipped. It is
    // not written back, so pocitadlo_ keeps its starting page.
    int strana = pocitadlo_;
    for (const QString& cislo : CislaOddeleni(*predani_.celek))
        if (forest::TOddeleni* odd = NactiAktualniOddeleni(*predani_.celek, cislo))
            TiskniPorosty(*odd, nullptr, strana);
}

void TFVybKORV::TiskOdRadku(bool odPrvniho)
{
    int pocet = 0;
    // The row count is checked before the job opens, so a bad or empty entry starts no printing.
    // Printing the whole table ignores the field and leaves pocet at 0, meaning no limit.
    if (!odPrvniho) {
        bool ok = false;
        pocet = edit3_->text().trimmed().toInt(&ok);
        if (!ok) {
            platform::Ui().Error(QStringLiteral("\"%1\" není platné celé číslo.").arg(edit3_->text()), kCaption);
            return;
        }
    }
    TiskovaAkce([this, odPrvniho, pocet] {
        // Without a current row the run starts at 1. From row 5 of 20 with pocet 3 it takes rows
        // 5, 6 and 7; a row whose unit is not found uses up one of the three.
        int radek = !odPrvniho && vyber_->Radek() > 0 ? vyber_->Radek() : 1;
        for (int n = 0; radek <= vyber_->Pocet() && (pocet == 0 || n < pocet); ++n, ++radek) {
            vyber_->NastavRadek(radek);
            // A missing ODD column would fail in the same way on every row, so the run ends here
            // instead of repeating the message.
            if (TiskniDleRadku() == 1)
                return;
        }
    });
}

int TFVybKORV::ZobrazDleRadku()
{
    // A preview shows a single stand, so all three columns are required, unlike in TiskniDleRadku.
    // This check also makes the dereferences below valid.
    for (const char* sloupec : {"ODD", "DIL", "POR"})
        if (!vyber_->Pole(sloupec)) {
            platform::Ui().Error(
                QStringLiteral("V tabulce \"Výběr\" chybí políčko \"%1\"").arg(QString::fromLatin1(sloupec)), kCaption);
            return 1;
        }
    const QString odd = *vyber_->Pole("ODD");
    const QString d = *vyber_->Pole("DIL");
    const QString p = *vyber_->Pole("POR");
    forest::TOddeleni* oddeleni = predani_.celek ? NactiAktualniOddeleni(*predani_.celek, odd) : nullptr;
    if (!oddeleni) {
        platform::Ui().Warn(QStringLiteral("Oddělní %1 není v databázi.").arg(odd), kCaption);
        return 2;
    }
    forest::TDilec* dilec = oddeleni->DilecJmenem(d);
    if (!dilec) {
        platform::Ui().Warn(QStringLiteral("Dílec %1%2 není v databázi.").arg(odd, d), kCaption);
        return 3;
    }
    forest::TPorost* porost = dilec->PorostJmenem(p);
    if (!porost) {
        platform::Ui().Warn(QStringLiteral("Porost  %1%2%3 není v databázi.").arg(odd, d, p), kCaption);
        return 4;
    }
    const TPorostKORV stand{oddeleni, dilec, porost};
    int strana = pocitadlo_;
    int vyska = 1500;
    if (rezimVypisu_) {
        // The picture grows to hold every line of the stand: a dry run
        // without a canvas measures them.
        const TStavVypisu stav = StavVypisu();
        // The measuring frame has the same scale and options as the drawing frame, so the lines
        // come out at the same heights.
        TRamecStranyKORV mereni = RamecNahledu(nullptr);
        TVstupVypisu vstup;
        vstup.prvniPorost = true;
        TiskniVypisPorostu(stand, strana, mereni, vstup);
        // Must be read before the saved state is put back. With y at 2100 and the 0.3 cm margin
        // worth 20, the picture becomes 2120 high; a short listing keeps 1500.
        vyska = std::max(vyska, StavVypisu().y + mereni.CmY(0.3));
        // The listing keeps its position in shared state that the dry run has moved. Restoring it
        // and the page number lets the real drawing start where it would have without measuring.
        StavVypisu() = stav;
        strana = pocitadlo_;
    }
    platform::print::TImageCanvas obraz(1500, vyska);
    TRamecStranyKORV r = RamecNahledu(&obraz.Canvas());
    if (rezimVypisu_) {
        TVstupVypisu vstup;
        vstup.prvniPorost = prvniPorost_;
        vstup.info = [this](const QString& text) { edinfo_->setText(text); };
        if (TiskniVypisPorostu(stand, strana, r, vstup))
            prvniPorost_ = false;
    } else {
        // strana is a local copy and is not stored back, so a preview does not move the page
        // number of the next print.
        TiskniPorostKORV(stand, strana, jenStrana_, static_cast<TRezimKORV>(rezim_), r);
    }
    ShowPreview(obraz.Image(), QStringLiteral("FCanvOR"));
    return 0;
}

void TFVybKORV::PrazdnaStranka()
{
    platform::print::ExecutePrinterSetup(platform::print::Printer(), this);
    // Advances the page just when the job has started. This path bypasses TiskovaAkce and does not
    // call FinishPrintAction itself.
    if (BeginPrintJob(platform::print::TPrinterOrientation::poPortrait))
        platform::print::Printer().NewPage();
}

void RegisterKorvForm()
{
    // Stores a factory rather than a form: each call of the lambda builds a separate TFVybKORV and
    // hands its ownership to the caller.
    RegisterSelectionForm(QStringLiteral("FVybKORV"),
                          [](QWidget* parent) { return std::make_unique<TFVybKORV>(parent); });
}

} // namespace brandul::korv
