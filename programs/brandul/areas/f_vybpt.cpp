/*
 * Builds the area-table selection form and runs each of its buttons. A run reads the options,
 * walks either the rows of the selection or all compartments of the unit, and hands each loaded
 * compartment to a table or to a sum. The same drawing callbacks serve the preview, the printer,
 * the RTF document and the record collection; what differs is the surface they are given.
 * Spreadsheet runs collect records first, write them to a work table and then produce a workbook.
 * Priprav has to come first, since the unit, font and language used by the runs are set there.
 */
#include "programs/brandul/areas/f_vybpt.h"

#include "programs/brandul/areas/f_richedit.h"
#include "programs/brandul/areas/rtflines.h"
#include "programs/brandul/areas/worktables.h"
#include "programs/brandul/areas/sums.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/formrows.h"
#include "programs/brandul/shell/selection.h"
#include "programs/brandul/shell/unitwalk.h"

#include "forest/model/obsahphsini.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/office/sheetview.h"
#include "platform/office/workbook.h"
#include "unit/reports/excelvystup.h"
#include "platform/print/printer.h"
#include "platform/print/surfaces.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/ovr98.h"
#include "unit/core/lesnicelek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <cmath>

namespace brandul::areas {

namespace {

const QString kCaption = QStringLiteral("Brandul");

// Joins all digits of the text and drops everything else, so "12 ks" gives 12 and "1-3" gives 13.
// Text without digits, or a number too large for int, gives 0, which KresliOdRadku takes as no
// limit.
int CislaTextu(const QString& text)
{
    QString cislice;
    for (QChar c : text)
        if (c.isDigit())
            cislice += c;
    return cislice.toInt();
}

QSize VelikostObrazovky()
{
    // The fallback for a run without a primary screen; the preview is then 1536 x 1152 with a page
    // height of 768.
    QSize s(1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        s = screen->size();
    return s;
}

// The preview picture's size: 1.5 times the screen; a page of it is the screen's height.
struct TRozmeryNahledu {
    int W, H, vyskaObrazovky;
    explicit TRozmeryNahledu(QSize obrazovka)
        : W(static_cast<int>(std::lround(1.5 * obrazovka.width()))),
          H(static_cast<int>(std::lround(1.5 * obrazovka.height()))), vyskaObrazovky(obrazovka.height())
    {
    }
    // A template because the compartment table and the cadastral table have separate surface types
    // that share these three fields. It leaves the canvas alone, which lets Zaznamy use the sizes
    // without a picture.
    template <class P>
    void NastavRozmery(P& plocha) const
    {
        plocha.W = W;
        plocha.H = H;
        plocha.vyskaObrazovky = vyskaObrazovky;
    }
};

// The preview picture and its canvas.
struct TNahled : TRozmeryNahledu {
    platform::print::TImageCanvas obraz;
    // The sizes live in the base class because bases are initialised before members: W and H are
    // already set when the picture is created from them.
    explicit TNahled(QSize obrazovka) : TRozmeryNahledu(obrazovka), obraz(W, H) {}
    template <class P>
    void Nastav(P& plocha)
    {
        NastavRozmery(plocha);
        // The surface only points into this object, so the preview must outlive all drawing on
        // that surface.
        plocha.canvas = &obraz.Canvas();
    }
};

} // namespace

TFVybPT::TFVybPT(QWidget* parent) : TVyberovyFormular(parent)
{
    setObjectName(QStringLiteral("FVybPT"));
    setWindowTitle(QStringLiteral("Výběr tisku plochové tabulky"));
    auto* layout = new QGridLayout(this);
    // The selection must exist before any button can be clicked, since nearly all the actions read
    // or move its current row.
    vyber_ = std::make_unique<TVyber>(this);
    layout->addWidget(vyber_->Grid(), 0, 0, 1, 4);
    int radek = 1;
    auto zaskrtavatko = [&](const char* jmeno, const char* popis) {
        auto* box = new QCheckBox(QString::fromUtf8(popis), this);
        box->setObjectName(QString::fromLatin1(jmeno));
        layout->addWidget(box, radek++, 0, 1, 2);
        return box;
    };
    chTiskMajit_ = zaskrtavatko("ChTiskMajit", "Tisknout majitele");
    chTiskMajVRad_ = zaskrtavatko("ChTiskMajVRad", "Tisknout majitele v každém řádku");
    chTiskPor_ = zaskrtavatko("ChTiskPor", "Tisknout porost");
    auto pole = [&](const char* jmeno, const char* popis, const char* text) {
        return PridejPole(*layout, radek, jmeno, popis, text);
    };
    edPocRadku_ = pole("EdPocRadkuPlochov", "Počet řádků :", "1");
    layout->addWidget(new QLabel(QStringLiteral("Koeficient na tiskárnu"), this), radek++, 0);
    edSirka_ = pole("EdSirka", "Šířka", "1");
    edVyska_ = pole("EdVyska", "Výška", "1");
    // Not kept in a member: ZaznamyOddeleni finds this field by its object name and shows the
    // number of the compartment in work there, so the name must stay "Edit2".
    pole("Edit2", "", "Edit2");
    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox1_->addItems({QStringLiteral("Jednostr-jako leve"), QStringLiteral("Jen levé stránky"),
                          QStringLiteral("Jen pravé stránky"), QStringLiteral("Oboustranně"),
                          QStringLiteral("Jednostr-jako prave")});
    // The item index is itself the print mode passed on by Volby, so the order of the items
    // matters; index 4 is also the value used there when nothing is chosen.
    comboBox1_->setCurrentIndex(4);
    layout->addWidget(new QLabel(QStringLiteral("Způsob tisku  :"), this), radek, 0);
    layout->addWidget(comboBox1_, radek++, 1);

    struct TTlacitko {
        const char* jmeno;
        const char* popis;
        std::function<void()> akce;
    };
    // Calling noveStranky() feeds no page; it returns the function that does. KresliVse and
    // KresliOdRadku call that function between compartments.
    auto noveStranky = [] { return [] { platform::print::Printer().NewPage(); }; };
    const TTlacitko tlacitka[] = {
        {"ButZobrOdd", "Zobraz oddělení dle řádku",
         [this] {
             Obrazovka([this](TPlochovaTabulka& t, int& strana) {
                 if (const auto odd = vyber_->Pole("ODD"))
                     if (forest::TOddeleni* o = NactiOddeleni(*odd, QStringLiteral("Oddělní ")))
                         t.KresliOddeleni(*o, strana);
             });
         }},
        {"BuTiskOdd", "Tiskni oddělení dle řádku",
         [this] {
             Tisk([this](TPlochovaTabulka& t, int& strana) {
                 if (const auto odd = vyber_->Pole("ODD"))
                     if (forest::TOddeleni* o = NactiOddeleni(*odd, QStringLiteral("Oddělení ")))
                         t.KresliOddeleni(*o, strana);
             }, false);
         }},
        {"ButTiskVse", "Tiskni vše",
         [this, noveStranky] {
             Tisk([this, noveStranky](TPlochovaTabulka& t, int& strana) { KresliVse(t, strana, noveStranky()); }, true);
         }},
        {"ButTiskOdRad", "Tiskni od řádku",
         [this, noveStranky] {
             Tisk([this, noveStranky](TPlochovaTabulka& t, int& strana) { KresliOdRadku(t, strana, noveStranky()); },
                  true);
         }},
        {"ButSouc", "Zobraz součet za celek",
         [this] { Obrazovka([this](TPlochovaTabulka& t, int& strana) { KresliSoucet(t, strana); }); }},
        {"ButTiskSouc", "Tiskni součet za celek",
         [this] { Tisk([this](TPlochovaTabulka& t, int& strana) { KresliSoucet(t, strana); }, false); }},
        {"ButRTFOddel", "RTF",
         [this] {
             // Rtf receives this name by reference and reads it only after the drawing, so the
             // callback can fill it in once the compartment is loaded. Compartment 12 gives
             // "Odd12.rtf"; if none is found, the name stays empty and UlozRtf writes nothing.
             QString nazev;
             Rtf([this, &nazev](TPlochovaTabulka& t, int& strana) {
                 if (const auto odd = vyber_->Pole("ODD"))
                     if (forest::TOddeleni* o = NactiOddeleni(*odd, QStringLiteral("Oddělní "))) {
                         nazev = QStringLiteral("Odd%1.rtf").arg(o->ODD);
                         t.KresliOddeleni(*o, strana);
                     }
             }, nazev);
         }},
        {"ButRtfSoucCel", "RTF",
         [this] {
             QString nazev = QStringLiteral("Soucet.rtf");
             Rtf([this](TPlochovaTabulka& t, int& strana) { KresliSoucet(t, strana); }, nazev);
         }},
        {"ButKatas", "Zobraz po katastrech", [this] { PoKatastrech(TCil::Obrazovka, false); }},
        {"ButTiskKatas", "Tiskni po katastrech", [this] { PoKatastrech(TCil::Tiskarna, false); }},
        {"ButRtfKatas", "RTF", [this] { PoKatastrech(TCil::Rtf, false); }},
        {"ButPotVlast", "Zobraz podle kategorií parcel", [this] { PoKatastrech(TCil::Obrazovka, true); }},
        {"ButTiskPotVlast", "Tiskni podle kategorií parcel", [this] { PoKatastrech(TCil::Tiskarna, true); }},
        {"ButXLS", "XLS",
         [this] {
             // One set of options decides both the layout of the work table and the content of the
             // records, so the two agree on whether the owner stands in each row.
             TVolbyTabulky v = Volby(false);
             QString chyba;
             if (!ZapisPlotab(AdresarXls(), v.majitelVRadku ? TRozvrhPlotab::SMajitelem : TRozvrhPlotab::Zakladni,
                              ZaznamyOddeleni(v), chyba))
                 platform::Ui().Error(chyba, kCaption);
             else
                 TabulkaDoXls(QStringLiteral("ploTab.db"), QStringLiteral("plotab.xlsx"));
         }},
        {"ButXlsSest", "XLS-sestava",
         [this] {
             QString chyba;
             // The layout here is fixed, whatever the owner check box says; the records still
             // follow the check boxes.
             if (!ZapisPlotab(AdresarXls(), TRozvrhPlotab::Sestava, ZaznamyOddeleni(Volby(false)), chyba)) {
                 platform::Ui().Error(chyba, kCaption);
                 return;
             }
             const QString plotab = QDir(AdresarXls()).filePath(QStringLiteral("ploTab.db"));
             DoSestavy(QStringLiteral("PlotabS"), QStringLiteral("plotabS.xlsx"),
                       [plotab](forest::TExcelVystup& excel) { ZapisPlotabDoSablony(excel, plotab); });
         }},
        {"ButXLSsouc", "XLS",
         [this] {
             QString chyba;
             // The sum goes to the same ploTab.db as the compartments, and only the workbook name
             // tells the two exports apart. The basic layout fits because ZaznamySoucet turns the
             // owner in each row off.
             if (!ZapisPlotab(AdresarXls(), TRozvrhPlotab::Zakladni, ZaznamySoucet(), chyba))
                 platform::Ui().Error(chyba, kCaption);
             else
                 TabulkaDoXls(QStringLiteral("ploTab.db"), QStringLiteral("sumpltab.xlsx"));
         }},
        {"ButXLSSoucSest", "XLS-sestava",
         [this] {
             QString chyba;
             if (!ZapisPlotab(AdresarXls(), TRozvrhPlotab::Zakladni, ZaznamySoucet(), chyba)) {
                 platform::Ui().Error(chyba, kCaption);
                 return;
             }
             const QString plotab = QDir(AdresarXls()).filePath(QStringLiteral("ploTab.db"));
             DoSestavy(QStringLiteral("Plochovka"), QStringLiteral("sumpltabS.xlsx"),
                       [plotab](forest::TExcelVystup& excel) { ZapisSumarDoSablony(excel, plotab); });
         }},
        {"ButKUdoXLS", "XLS",
         [this] {
             QString chyba;
             if (!ZapisPoKatast(AdresarXls(), ZaznamyPoKatastrech(), chyba))
                 platform::Ui().Error(chyba, kCaption);
             else
                 TabulkaDoXls(QStringLiteral("PoKatast.db"), QStringLiteral("PoKatast.xlsx"));
         }},
        {"ButKUDoXlsSest", "XLS-sestava",
         [this] {
             // Kept in a variable because the records are needed twice: for the work table and
             // again for the template. The reference captured below holds because DoSestavy calls
             // the callback before it returns.
             const std::vector<TZaznamPoKatastrech> zaznamy = ZaznamyPoKatastrech();
             QString chyba;
             if (!ZapisPoKatast(AdresarXls(), zaznamy, chyba)) {
                 platform::Ui().Error(chyba, kCaption);
                 return;
             }
             DoSestavy(QStringLiteral("PoKatastS"), QStringLiteral("PoKatastS.xlsx"),
                       [&zaznamy](forest::TExcelVystup& excel) { ZapisPoKatastrDoSablony(excel, zaznamy); });
         }},
        {"Button3", "Výběr tabulky",
         [this] { vyber_->VyberTabulku(predani_.celek ? predani_.celek->adresarObecnychDatLHP() : QString()); }},
    };
    // The buttons start again at row 1, in column 2, beside the check boxes and fields; their
    // order in the array is their order on the form.
    int sloupec = 2;
    radek = 1;
    // connect stores its own copy of each action, so the clicks keep working after the local array
    // is gone.
    for (const TTlacitko& t : tlacitka)
        connect(PridejTlacitko(*layout, t.jmeno, t.popis, radek++, sloupec), &QPushButton::clicked, this, t.akce);
}

// Defined here, where TVyber is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TFVybPT::~TFVybPT() = default;

void TFVybPT::Priprav(const TPredaniFormulari& predani)
{
    predani_ = predani;
    forest::TObsahPhsIni* obsah = predani_.celek ? predani_.celek->GetObsahPhsIni() : nullptr;
    // Without a unit or its settings the language falls back to 0, Czech.
    jazyk_ = obsah ? obsah->Jazyk : 0;
    if (predani_.celek)
        vyber_->Otevri(predani_.celek->adresarObecnychDatLHP(), {QStringLiteral("select odd from oddeleni")});
}

// Moves the current row, which is the one the single-compartment buttons use and where
// KresliOdRadku starts. The error text is set only on failure, so the caller must test the result
// and not the text.
bool TFVybPT::NastavRadek(int radek, QString& chyba)
{
    if (vyber_->NastavRadek(radek))
        return true;
    chyba = QStringLiteral("Výběr nemá řádek %1.").arg(radek);
    return false;
}

TVolbyTabulky TFVybPT::Volby(bool naTiskarnu) const
{
    TVolbyTabulky v;
    v.sloupecPorostu = chTiskPor_->isChecked();
    v.radekMajitele = chTiskMajit_->isChecked();
    v.majitelVRadku = chTiskMajVRad_->isChecked();
    v.font = predani_.font;
    // A combo box without a chosen item reports -1, which is replaced by mode 4, the form's
    // initial choice.
    v.rezim = comboBox1_->currentIndex() < 0 ? 4 : comboBox1_->currentIndex();
    // The width and height factors apply to paper only. Previews and record runs use 1, so their
    // layout does not change with the printer correction.
    v.sx = naTiskarnu ? CisloTeckouNeboCarkou(edSirka_->text()) : 1;
    v.sy = naTiskarnu ? CisloTeckouNeboCarkou(edVyska_->text()) : 1;
    v.jazyk = jazyk_;
    return v;
}

// Returns null, after a warning that names the compartment, both when it is not found and when
// there is no unit. Callers skip a null and go on, so one missing compartment does not end a run
// over many rows.
forest::TOddeleni* TFVybPT::NactiOddeleni(const QString& cislo, const QString& hlaseni)
{
    forest::TOddeleni* odd = predani_.celek ? NactiAktualniOddeleni(*predani_.celek, cislo) : nullptr;
    if (!odd)
        platform::Ui().Warn(hlaseni + cislo + QStringLiteral(" není v databázi."), kCaption);
    return odd;
}

void TFVybPT::KresliVse(TPlochovaTabulka& tabulka, int& strana, const std::function<void()>& novaStranka)
{
    if (!predani_.celek)
        return;
    ProjdiOddeleni(*predani_.celek, QStringLiteral("Oddělení "), [&](forest::TOddeleni* odd, bool dalsi) {
        if (odd)
            tabulka.KresliOddeleni(*odd, strana);
        // The feed comes only when another compartment follows, so the run does not end on an
        // extra empty page. It does not depend on whether this compartment was loaded.
        if (dalsi)
            novaStranka();
    });
}

void TFVybPT::KresliOdRadku(TPlochovaTabulka& tabulka, int& strana, const std::function<void()>& novaStranka)
{
    const int pocet = CislaTextu(edPocRadku_->text());
    int radek = vyber_->Radek() > 0 ? vyber_->Radek() : 1;
    // With 10 rows, the current row 3 and a count of 2, rows 3 and 4 are visited; a count of 0
    // goes on to row 10. Rows whose compartment cannot be loaded use up the count too.
    for (int n = 0; radek <= vyber_->Pocet() && (pocet == 0 || n < pocet); ++n, ++radek) {
        // Pole reads from the current row, so the selection has to be moved before the number is
        // read. It is not moved back: the form stays on the last row visited.
        vyber_->NastavRadek(radek);
        if (const auto odd = vyber_->Pole("ODD"))
            if (forest::TOddeleni* o = NactiOddeleni(*odd, QStringLiteral("Oddělení ")))
                tabulka.KresliOddeleni(*o, strana);
        if (radek < vyber_->Pocet())
            novaStranka();
    }
}

void TFVybPT::SectiVyber(TSumarLHC& sumar)
{
    // Rows count from 1 and the loop ends when the selection refuses the next row, so an empty
    // selection leaves the sum as created. Compartments that fail to load are reported and left
    // out of the sum.
    for (int radek = 1; vyber_->NastavRadek(radek); ++radek)
        if (const auto odd = vyber_->Pole("ODD"))
            if (forest::TOddeleni* o = NactiOddeleni(*odd, QStringLiteral("Oddělení ")))
                sumar.PripoctiOddeleni(*o);
    // The user's chosen row is not restored: after a sum, a single-compartment button works with
    // the first row.
    vyber_->NastavRadek(1);
}

void TFVybPT::KresliSoucet(TPlochovaTabulka& tabulka, int& strana)
{
    TSumarLHC sumar;
    SectiVyber(sumar);
    tabulka.KresliSumar(sumar, strana);
}

void TFVybPT::PoKatastrech(TCil cil, bool kategorie)
{
    TSumarLHC sumar;
    SectiVyber(sumar);
    TPlochaKatastru p = PlochaKatastru();
    // Captures the surface by reference, so the canvas, sizes and RTF document set further down
    // are in place when it is called. It must not be called before one of the branches has
    // completed the surface.
    auto kresli = [&] {
        if (kategorie)
            KresliTabulkuKategoriiParcel(sumar, p);
        else
            KresliTabulkuPoKatastrech(sumar, p, jazyk_);
    };
    if (cil == TCil::Tiskarna) {
        platform::print::TPrinter& printer = platform::print::Printer();
        platform::print::ExecutePrinterSetup(printer, this); // the run goes on whatever the answer
        if (!BeginPrintJob(platform::print::TPrinterOrientation::poLandscape))
            return;
        p.canvas = &printer.Canvas();
        p.W = printer.PageWidth();
        p.H = printer.PageHeight();
        p.naTiskarnu = true;
        p.novaStranka = [] { platform::print::Printer().NewPage(); };
        kresli();
        // The flag handed over with the form decides about ending the job, so several runs can
        // share one print job.
        FinishPrintAction(predani_.ukoncovatTisk);
        return;
    }
    TNahled nahled(VelikostObrazovky());
    nahled.Nastav(p);
    if (cil == TCil::Rtf) {
        rtf_.Clear();
        p.rtf = &rtf_;
        // Shown once now, to put the emptied document on the screen, and again after the drawing
        // to show the result.
        ZobrazRichEd();
    }
    kresli();
    if (cil == TCil::Rtf)
        ZobrazRichEd();
    ShowPreview(nahled.obraz.Image(), QStringLiteral("FPTCanvas"));
    if (cil == TCil::Rtf)
        UlozRtf(QStringLiteral("PoKatastrech.rtf"));
}

QString TFVybPT::AdresarXls() const
{
    return predani_.celek ? platform::ResolveInDir(predani_.celek->adresarObecnychDatLHP(), QStringLiteral("XLS"))
                          : QString();
}

// The records are a by-product of drawing, so the whole table is drawn on a picture that is never
// shown. The work-table exports and the template both start from this list, totals included, in
// drawing order.
std::vector<TZaznamPoKatastrech> TFVybPT::ZaznamyPoKatastrech()
{
    std::vector<TZaznamPoKatastrech> zaznamy;
    TSumarLHC sumar;
    SectiVyber(sumar);
    TPlochaKatastru p = PlochaKatastru();
    TNahled nahled(VelikostObrazovky());
    nahled.Nastav(p);
    p.zaznam = [&zaznamy](const TZaznamPoKatastrech& z) { zaznamy.push_back(z); };
    KresliTabulkuPoKatastrech(sumar, p, jazyk_);
    return zaznamy;
}

TPlochaKatastru TFVybPT::PlochaKatastru() const
{
    TPlochaKatastru p;
    p.font = predani_.font;
    // The name functions capture the plain LHC pointer and the surface does not own it, so the
    // unit must stay alive while the surface is in use. Without a unit both functions stay empty.
    if (forest::TLHC* lhc = predani_.celek ? predani_.celek->LHC() : nullptr) {
        p.nazevKatastru = [lhc](const TKatastr& k) { return NazevKatastru(k, *lhc); };
        p.nazevOkresu = [lhc](const TKatastr& k) { return NazevOkresu(k, *lhc); };
    }
    return p;
}

std::vector<TZaznamTabulky> TFVybPT::Zaznamy(const TVolbyTabulky& volby,
                                             const std::function<void(TPlochovaTabulka&, int&)>& kresli)
{
    std::vector<TZaznamTabulky> zaznamy;
    // Laid out as on the preview, which is not shown: the rows only, nothing drawn.
    TPlochaTabulky plocha;
    // Only the sizes are set, not the canvas. They are still needed, because the table is laid out
    // against them while its records are collected.
    TRozmeryNahledu(VelikostObrazovky()).NastavRozmery(plocha);
    plocha.zaznam = [&zaznamy](const TZaznamTabulky& z) { zaznamy.push_back(z); };
    TPlochovaTabulka tabulka(plocha, volby);
    int strana = 0;
    kresli(tabulka, strana);
    return zaznamy;
}

std::vector<TZaznamTabulky> TFVybPT::ZaznamyOddeleni(const TVolbyTabulky& volby)
{
    if (!predani_.celek)
        return {};
    // The page number supplied by Zaznamy is left unnamed and unused here, because each
    // compartment gets its own counter below.
    return Zaznamy(volby, [this](TPlochovaTabulka& tabulka, int&) {
        auto* edit2 = findChild<QLineEdit*>(QStringLiteral("Edit2"));
        ProjdiOddeleni(*predani_.celek, QStringLiteral("Oddělení "), [&](forest::TOddeleni* odd, bool) {
            if (!odd)
                return;
            edit2->setText(QString::number(odd->ODD));
            // The walk does not return to the event loop between compartments, so the number is
            // painted at once; a normal update would wait until the run is over.
            edit2->repaint();
            // Each compartment numbers its pages from 0.
            int strana = 0;
            tabulka.KresliOddeleni(*odd, strana);
        });
    });
}

std::vector<TZaznamTabulky> TFVybPT::ZaznamySoucet()
{
    TVolbyTabulky volby = Volby(false);
    // The stand column and the owner in each row are switched off whatever the check boxes say;
    // the remaining options come from the form.
    volby.sloupecPorostu = false;
    volby.majitelVRadku = false;
    return Zaznamy(volby, [this](TPlochovaTabulka& tabulka, int& strana) { KresliSoucet(tabulka, strana); });
}

void TFVybPT::TabulkaDoXls(const QString& tabulka, const QString& nazev)
{
    platform::office::TWorkbook sesit;
    QString chyba;
    if (!NaplnSesitZTabulky(QDir(AdresarXls()).filePath(tabulka), sesit, chyba))
        platform::Ui().Error(chyba, kCaption);
    if (isVisible()) {
        // The workbook form, shown beside a form on the screen.
        QDialog okno(this);
        okno.setObjectName(QStringLiteral("formDoXLS"));
        okno.setWindowTitle(QStringLiteral("formDoXLS"));
        auto* layout = new QVBoxLayout(&okno);
        layout->addWidget(new platform::office::TSheetView(sesit, &okno));
        okno.resize(900, 600);
        // The dialog is modal, so the workbook is saved only once the user closes it. When the
        // form is not visible, as in a batch run, saving follows directly with no dialog.
        okno.exec();
    }
    try {
        sesit.Save(QDir(AdresarXls()).filePath(nazev));
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
    }
}

// Everything after the template search works on one open workbook: save the work copy, let the
// callback fill in the data, save under the final name. A failure in the callback ends the run
// before the final save, so no file is offered then.
void TFVybPT::DoSestavy(const QString& sablona, const QString& nazev,
                        const std::function<void(forest::TExcelVystup&)>& zapis)
{
    const QString soubor = forest::NajdiSablonu(forest::VychoziAdresarSablon(), sablona);
    if (soubor.isEmpty()) {
        platform::Ui().Error(QStringLiteral("Chybí šablona %1.xltx v adresáři %2")
                                 .arg(sablona, forest::VychoziAdresarSablon()),
                             kCaption);
        return;
    }
    forest::TExcelVystup excel;
    excel.otevriVExcelu(soubor, true);
    // Saved first as the work copy, then under its own name.
    auto uloz = [&](const QString& jmeno) {
        try {
            excel.ulozVExcelu(QDir(AdresarXls()).filePath(jmeno));
            return true;
        } catch (const forest::EChybaSestavy&) {
            platform::Ui().Error(QStringLiteral("Nepodařilo se uložení do souboru ** ") + AdresarXls() +
                                     QLatin1Char('/') + jmeno,
                                 kCaption);
            return false;
        }
    };
    // The result is not tested: if the work copy cannot be saved, the user is told and the filling
    // goes on.
    uloz(QStringLiteral("zzz.xlsx"));
    try {
        zapis(excel);
    } catch (const forest::EChybaSestavy& e) {
        platform::Ui().Error(e.Zprava(), kCaption);
        return;
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
        return;
    }
    // Only a successful final save offers the file; a failed one has already been reported inside
    // uloz.
    if (uloz(nazev))
        OfferWrittenFiles({QDir(AdresarXls()).filePath(nazev)});
}

void TFVybPT::ZobrazRichEd()
{
    // Shown beside a form on the screen; a batch run shows no window.
    if (!isVisible())
        return;
    // Created on first use and then reused. It is a child of this form, which deletes it, so the
    // pointer needs no clean-up.
    if (!richEd_)
        richEd_ = new TFRichEd(this);
    richEd_->Zobraz(rtf_);
    richEd_->show();
}

void TFVybPT::UlozRtf(const QString& nazev)
{
    // An empty name means that no compartment was drawn, so there is nothing to write; without a
    // unit there is no data directory to write to.
    if (nazev.isEmpty() || !predani_.celek)
        return;
    const QString cesta = platform::ResolveInDir(predani_.celek->adresarObecnychDatLHP(), QStringLiteral("RTF")) +
                          QLatin1Char('/') + nazev;
    try {
        if (UlozRichEditDoSouboru(rtf_, cesta))
            OfferWrittenFiles({cesta});
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromLocal8Bit(e.what()), kCaption);
    }
}

void TFVybPT::Tisk(const std::function<void(TPlochovaTabulka&, int&)>& kresli, bool hlasitVytisteno)
{
    platform::print::TPrinter& printer = platform::print::Printer();
    platform::print::ExecutePrinterSetup(printer, this); // the run goes on whatever the answer
    // Read before BeginPrintJob, since afterwards a job is open in either case and a new one could
    // not be told from a continued one.
    const bool novaUloha = !printer.Printing();
    if (!BeginPrintJob(platform::print::TPrinterOrientation::poLandscape))
        return;
    const TVolbyTabulky volby = Volby(true);
    TPlochaTabulky plocha;
    plocha.canvas = &printer.Canvas();
    // The factors scale the page the table is laid out on: with a factor of 0.9, a page 6000 dots
    // wide is treated as 5400.
    plocha.W = static_cast<int>(std::lround(volby.sx * printer.PageWidth()));
    plocha.H = static_cast<int>(std::lround(volby.sy * printer.PageHeight()));
    plocha.naTiskarnu = true;
    plocha.novaStranka = [] { platform::print::Printer().NewPage(); };
    TPlochovaTabulka tabulka(plocha, volby);
    int strana = 0;
    const int stranDriv = printer.PageNumber();
    kresli(tabulka, strana);
    nakresleno_.texty += tabulka.Texty();
    nakresleno_.cary += tabulka.Cary();
    // The difference counts page feeds, and a new job adds its first page, which no feed produced.
    // Going from page 1 to 4 gives 3 + 1 = 4 in a new job; going from 5 to 7 in a continued job
    // gives 2. The number is read before the job may be ended below.
    nakresleno_.stran += printer.PageNumber() - stranDriv + (novaUloha ? 1 : 0);
    FinishPrintAction(predani_.ukoncovatTisk);
    if (hlasitVytisteno)
        platform::Ui().Inform(QStringLiteral("Vytištěno"), kCaption);
}

void TFVybPT::Obrazovka(const std::function<void(TPlochovaTabulka&, int&)>& kresli)
{
    KresliNaObrazovku(kresli, nullptr);
}

void TFVybPT::Rtf(const std::function<void(TPlochovaTabulka&, int&)>& kresli, const QString& nazev)
{
    // Each run starts an empty document, so that each file holds its own table only.
    rtf_.Clear();
    ZobrazRichEd();
    // The drawing fills the document as it goes, so saving has to wait until this call has
    // returned.
    KresliNaObrazovku(kresli, &rtf_);
    ZobrazRichEd();
    UlozRtf(nazev);
}

void TFVybPT::KresliNaObrazovku(const std::function<void(TPlochovaTabulka&, int&)>& kresli,
                                platform::office::TRtfDocument* rtf)
{
    TNahled nahled(VelikostObrazovky());
    TPlochaTabulky plocha;
    nahled.Nastav(plocha);
    // Null for a plain preview; for an RTF run the table writes to the document while it draws the
    // same picture.
    plocha.rtf = rtf;
    TPlochovaTabulka tabulka(plocha, Volby(false));
    int strana = 0;
    kresli(tabulka, strana);
    ShowPreview(nahled.obraz.Image(), QStringLiteral("FPTCanvas"));
}

void RegisterAreaForm()
{
    // Registers only a factory; the form is built when one is asked for under this name, and the
    // caller then owns it.
    RegisterSelectionForm(QStringLiteral("FVybPT"), [](QWidget* parent) { return std::make_unique<TFVybPT>(parent); });
}

} // namespace brandul::areas
