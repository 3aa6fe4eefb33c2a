/*
 * Builds the windows through which the user picks a unit, runs the computation, browses its result
 * and prints it. The main window owns beh_, which holds the settings, the chosen unit and the
 * computed list; the list window works on it by reference and the detail windows refer to single
 * entries of that list. Computing and printing run synchronously on the GUI thread, so their
 * progress windows are repainted only where the callbacks call processEvents. Before a new
 * computation the detail windows are closed and the grid is emptied, and an empty grid is what
 * makes ZobrazSeznam fill it again.
 */
#include "programs/sklavo/ui/okna.h"

#include "programs/sklavo/seznam.h"
#include "programs/sklavo/tisk.h"

#include "dialogs/launch/launch.h"
#include "framework/version/fileversion.h"
#include "platform/fs/paths.h"
#include "platform/print/printer.h"
#include "platform/ui/columnwidths.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace sklavo {

namespace {

const QString kTitulek = QStringLiteral("Těžební procenta");

QPushButton* Tlacitko(const QString& text, const char* jmeno, QWidget* rodic = nullptr)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

// A read-only grid whose columns are (characters + 1) × the width of "0"
// of Arial 8.
QTableWidget* Mrizka(const char* jmeno, const QStringList& titulky, const std::vector<int>& znaku)
{
    auto* g = new QTableWidget(0, int(titulky.size()));
    g->setObjectName(QLatin1String(jmeno));
    g->setHorizontalHeaderLabels(titulky);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    QFont pismo(QStringLiteral("Arial"), 8);
    g->setFont(pismo);
    // With a "0" 6 pixels wide, a column declared for 9 characters gets (9 + 1) * 6 + 6 = 66
    // pixels. The count of widths must match the count of headings, as both index the same
    // columns.
    const int nula = QFontMetrics(pismo).horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < int(znaku.size()); ++c)
        g->setColumnWidth(c, (znaku[size_t(c)] + 1) * nula + 6);
    platform::WidenColumnsToHeaders(*g); // "Těž.mýtní" is wider than its nine digits
    return g;
}

// Puts a right-aligned text in a cell. The table takes ownership of the item and deletes the one
// that was there, so the row must already exist but nothing has to be freed here.
void Bunka(QTableWidget* g, int r, int c, const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, i);
}

QLineEdit* Pole(const char* jmeno)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    e->setFrame(false);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    e->setFont(f);
    return e;
}

} // namespace

// The button only raises the flag; it neither closes the window nor stops anything itself. The
// computation learns of it the next time it asks through the Zruseno callback, and SpoctiProcenta
// closes the window afterwards.
TFEtHlas::TFEtHlas(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("FEtHlas"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Čtení databáze")));
    Gauge1 = new QProgressBar;
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    l->addWidget(Gauge1);
    QPushButton* zrus = Tlacitko(QStringLiteral("Zruš"), "BZrus");
    l->addWidget(zrus);
    connect(zrus, &QPushButton::clicked, this, [this] { zruseno_ = true; });
}

void TFEtHlas::Zobraz()
{
    zruseno_ = false;
    Gauge1->setValue(0);
    show();
}

void TFEtHlas::Nastav(int hodnota, int maximum)
{
    // The maximum is kept at 1 or more because a QProgressBar with the range 0..0 turns into a
    // busy indicator. Nastav(0, 0), the state before the first progress report, thus shows an
    // empty gauge, and Nastav(5, 3) is cut to 3, since QProgressBar ignores a value outside its
    // range.
    Gauge1->setRange(0, std::max(maximum, 1));
    Gauge1->setValue(std::min(hodnota, Gauge1->maximum()));
}

TFEtHTisk::TFEtHTisk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FEtHTisk"));
    setWindowTitle(QStringLiteral("Tiskárna"));
    QFont f(QStringLiteral("Arial CE"));
    f.setBold(true);
    setFont(f);
    auto* l = new QHBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Připravuje se tisk")));
    l->addWidget(new QLabel(QStringLiteral("stránky č.:")));
    strana_ = new QLabel;
    strana_->setObjectName(QStringLiteral("LStrana"));
    l->addWidget(strana_);
    // `nove` is null when the focus leaves the application altogether, and then nothing is done;
    // only a move to another window of this program brings the activation back. With `this` as the
    // context object the connection ends together with the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nove) {
        if (isVisible() && nove && nove->window() != this)
            activateWindow();
    });
}

void TFEtHTisk::Strana(int strana)
{
    strana_->setText(QString::number(strana));
    show();
    // The print job blocks the event loop between pages, so without this call the window and the
    // new number would not be painted until the job ended.
    QApplication::processEvents();
}

TFEtSezHS::TFEtSezHS(TBehSklava& beh, QWidget* parent) : QWidget(parent, Qt::Window), beh_(beh)
{
    setObjectName(QStringLiteral("FEtSezHS"));
    setWindowTitle(QStringLiteral("Těžební procenta - seznam hospodářských souborů"));
    std::vector<int> znaku;
    for (int c = 0; c < kSloupcuSeznamu; ++c)
        znaku.push_back(ZnakuSloupce(c));
    Grid = Mrizka("Grid", TitulkySeznamu(), znaku);
    // The filter sees the grid's key presses before the grid does, which lets Enter open the
    // details.
    Grid->installEventFilter(this);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { OtevriDetail(); });
    QPushButton* vse = Tlacitko(QStringLiteral("Tisk všech hospodářských souborů"), "BitBtn1");
    QPushButton* seznam = Tlacitko(QStringLiteral("Tisk seznamu"), "BitBtn2");
    connect(vse, &QPushButton::clicked, this, [this] { Tiskni(true); });
    connect(seznam, &QPushButton::clicked, this, [this] { Tiskni(false); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(vse);
    tlacitka->addWidget(seznam);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Grid);
    l->addLayout(tlacitka);
    resize(900, 400);
    hlas_ = new TFEtHlas(this);
    tisk_ = new TFEtHTisk(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // The timer copies the last reported counts to the gauge once a second, however often the
    // computation reports. It fires only while events are processed, which during a run happens in
    // the Zruseno callback.
    connect(Timer1, &QTimer::timeout, this, [this] { hlas_->Nastav(oddeleni_, celkem_); });
}

// Only the detail windows and the grid are touched here, not beh_. As a child of the main window
// this object is destroyed by the QWidget base destructor, when the members of TFEtMenu, beh_
// among them, are already gone.
TFEtSezHS::~TFEtSezHS() { ZrusSeznam(); }

// Each detail window keeps a reference to an entry of the list, so this has to run before the list
// is computed anew. Windows the user has already closed have a null pointer and are skipped. The
// zero row count also tells ZobrazSeznam that the grid must be filled again.
void TFEtSezHS::ZrusSeznam()
{
    for (QPointer<TFEtDetHS>& d : detaily_)
        if (d)
            d->close();
    detaily_.clear();
    Grid->setRowCount(0);
}

void TFEtSezHS::SpoctiProcenta(bool induktivni)
{
    // The cancel check processes events, so a menu click can arrive here while a run is still in
    // progress; such a nested call must leave the list and the progress window alone.
    if (beh_.Bezi())
        return;
    ZrusSeznam();
    setWindowTitle(beh_.TitulekSeznamu());
    oddeleni_ = 0;
    celkem_ = 0;
    hlas_->Zobraz();
    Timer1->start();
    TPrubehVypoctu prubeh;
    // Only stores the counts, which keeps the report cheap; drawing is left to Timer1.
    prubeh.PriOddeleni = [this](int hotovo, int celkem) {
        oddeleni_ = hotovo;
        celkem_ = celkem;
    };
    // Processing events here is what delivers the click on the cancel button, repaints the gauge
    // and lets Timer1 fire. Without it the flag could not change during the run.
    prubeh.Zruseno = [this] {
        QApplication::processEvents();
        return hlas_->Zruseno();
    };
    QStringList zpravy;
    QString chyba;
    const bool hotovo = beh_.SpoctiProcenta(induktivni, prubeh, zpravy, chyba);
    Timer1->stop();
    // The gauge may lag up to a second behind, so the last counts are shown once more after the
    // timer has stopped.
    hlas_->Nastav(oddeleni_, celkem_);
    hlas_->close();
    // Warnings are shown whether or not the run succeeded, and before its error, as they may have
    // been collected up to the point of failure.
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')), kTitulek);
    // On failure the grid stays empty, as ZrusSeznam left it, and the list window is not brought
    // up.
    if (!hotovo) {
        platform::Ui().Error(chyba, kTitulek);
        return;
    }
    // The workbook is named only when this run wrote it (a failed save keeps the old one).
    if (!beh_.ZapsanySesit().isEmpty())
        platform::ReportJobDone({beh_.ZapsanySesit()}, kTitulek);
    ZobrazSeznam();
}

void TFEtSezHS::ZobrazSeznam()
{
    const TSeznamHS& seznam = beh_.Seznam();
    if (seznam.empty()) {
        Grid->setRowCount(0);
        platform::Ui().Inform(QStringLiteral("Dosud nebyl proveden výpočet"), kTitulek);
        return;
    }
    // Rows are built only when their count differs from the list. After a computation the grid has
    // 0 rows, so a list of 40 entries is filled in; reopening the same list finds 40 rows and
    // keeps the current row and the open detail windows. Any code that changes the list must
    // therefore call ZrusSeznam first.
    if (Grid->rowCount() != int(seznam.size())) {
        Grid->setRowCount(int(seznam.size()));
        for (size_t i = 0; i < seznam.size(); ++i) {
            const QStringList texty = RadekSeznamu(seznam, i);
            for (int c = 0; c < kSloupcuSeznamu; ++c)
                Bunka(Grid, int(i), c, texty[c]);
        }
        // One slot per row, all null at first, so that a grid row can index detaily_ directly;
        // OtevriDetail relies on this.
        detaily_.assign(seznam.size(), nullptr);
        Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        Grid->setCurrentCell(0, 0);
    }
    show();
    raise();
}

TFEtDetHS* TFEtSezHS::Detail(size_t index) const { return index < detaily_.size() ? detaily_[index].data() : nullptr; }

// Built at each call, so a print job gets the identity and language as beh_ holds them at that
// moment.
TSestava TFEtSezHS::Sestava() const { return {beh_.Identita(), beh_.Nastaveni().Nemecky}; }

void TFEtSezHS::OtevriDetail()
{
    const int r = Grid->currentRow();
    // The current row is -1 when the grid is empty, and then there is nothing to open.
    if (r < 0 || size_t(r) >= beh_.Seznam().size())
        return;
    // A reference to the slot, so that the new window is remembered there. At most one window
    // exists per entry: a second request raises it, while one that was closed and deleted has
    // reset the QPointer to null and is created again.
    QPointer<TFEtDetHS>& okno = detaily_[size_t(r)];
    if (!okno) {
        const TZaznamHS& z = beh_.Seznam()[size_t(r)].Zaznam;
        okno = new TFEtDetHS(*this, z, TitulekSouboru(z, beh_.Nastaveni().Nemecky), this);
    }
    okno->show();
    okno->raise();
}

bool TFEtSezHS::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == Grid && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad. Returning
        // true stops the event, so the grid does not handle it as well.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            OtevriDetail();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void TFEtSezHS::Tiskni(bool vse)
{
    QString chyba;
    auto strana = [this](int s) { tisk_->Strana(s); };
    platform::print::TPrinter& p = platform::print::Printer();
    const bool ok = vse ? TiskniVsechnySoubory(p, beh_.Seznam(), Sestava(), strana, chyba)
                        : TiskniCelySeznam(p, beh_.Seznam(), Sestava(), strana, chyba);
    // Closed after success and failure alike, and before the error message, because the window
    // would otherwise take the activation back from it.
    tisk_->close();
    if (!ok)
        platform::Ui().Error(chyba, kTitulek);
}

TFEtDetHS::TFEtDetHS(TFEtSezHS& seznam, const TZaznamHS& zaznam, const QString& titulek, QWidget* parent)
    : QWidget(parent, Qt::Window), seznam_(seznam), zaznam_(zaznam)
{
    setObjectName(QStringLiteral("FEtDetHS"));
    // Closing deletes the window, which sets the QPointer in the list window's detaily_ to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulek);
    QStringList titulky{QStringLiteral("Věk. stup."), QStringLiteral("  Celkem")};
    std::vector<int> znaku{10, 9};
    for (int s = 1; s <= 17; ++s) {
        titulky << QString::asprintf("%6d", s);
        znaku.push_back(8);
    }
    QTableWidget* g = Mrizka("GridDetail", titulky, znaku);
    const char* const popisy[] = {"  Plocha", "  Zásoba", "Těž.mýtní", "T.mýt.dle %", "Těž.předm.", "T.předm.dle%"};
    // Row 0 is left blank, so block b stands in row b + 1.
    g->setRowCount(1 + kBloku);
    for (int b = 0; b < kBloku; ++b) {
        g->setItem(b + 1, 0, new QTableWidgetItem(QString::fromUtf8(popisy[b])));
        for (int c = 1; c <= 18; ++c) {
            // Column 1 takes row 0 of the entry, the total; columns 2 to 17 take rows 1 to 16, so
            // the degree headed 5 stands in column 6 and comes from row 5; column 18, headed 17,
            // takes kRadekStarych. Only the kPlocha block is shown with two decimals.
            const int radek = c == 1 ? 0 : c == 18 ? kRadekStarych : c - 1;
            Bunka(g, b + 1, c, QString::asprintf(b == kPlocha ? "%9.2f" : "%9.0f", zaznam.Hodnota(radek, b)));
        }
    }
    QPushButton* tisk = Tlacitko(QStringLiteral("Tisk"), "BTisk");
    connect(tisk, &QPushButton::clicked, this, &TFEtDetHS::Tisk);
    auto* l = new QVBoxLayout(this);
    l->addWidget(g);
    l->addWidget(tisk);
    resize(1000, 260);
}

void TFEtDetHS::Tisk()
{
    QString chyba;
    TFEtHTisk& okno = seznam_.OknoTisku();
    // The window title, made by TitulekSouboru when the window was opened, serves as the heading
    // of the printed pages.
    const bool ok = TiskniDetail(platform::print::Printer(), zaznam_, windowTitle(), seznam_.Sestava(),
                                 [&okno](int s) { okno.Strana(s); }, chyba);
    okno.close();
    if (!ok)
        platform::Ui().Error(chyba, kTitulek);
}

TFVybLHC::TFVybLHC(const std::vector<TRadekLHC>& radky, std::function<void(qint64)> priVyberu, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FVybLHC"));
    setWindowTitle(QStringLiteral("Výběr LHC"));
    Grid = Mrizka("GridLHC", {QStringLiteral("LHC_NAZ"), QStringLiteral("LHC_KOD"), QStringLiteral("LHP_OD"),
                              QStringLiteral("LHP_DO"), QStringLiteral("ID")},
                  {30, 6, 8, 8, 8});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setRowCount(int(radky.size()));
    for (size_t i = 0; i < radky.size(); ++i) {
        const TRadekLHC& r = radky[i];
        const QStringList texty{r.Nazev, r.Kod, r.RokOd, r.RokDo, QString::number(r.Id)};
        for (int c = 0; c < int(texty.size()); ++c)
            Grid->setItem(int(i), c, new QTableWidgetItem(texty[c]));
    }
    Grid->setCurrentCell(0, 0);
    QPushButton* vybrat = Tlacitko(QStringLiteral("Vybrat"), "BVybrat");
    QPushButton* zavrit = Tlacitko(QStringLiteral("Zavřít"), "BZavrit");
    // `radky` is captured by reference, so the vector must outlive the dialog, while the callback
    // is copied. With no current row the callback is skipped, but the dialog still closes.
    connect(vybrat, &QPushButton::clicked, this, [this, &radky, priVyberu] {
        if (const int r = Grid->currentRow(); r >= 0 && size_t(r) < radky.size())
            priVyberu(radky[size_t(r)].Id);
        accept();
    });
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(vybrat);
    tlacitka->addWidget(zavrit);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Grid);
    l->addLayout(tlacitka);
}

TFEtMenu::TFEtMenu(QString adresarProgramu, QWidget* parent)
    : QMainWindow(parent), adresarProgramu_(std::move(adresarProgramu))
{
    setObjectName(QStringLiteral("FEtMenu"));
    setWindowTitle(kTitulek);
    auto* stred = new QWidget;
    ECestaData = Pole("ECestaData");
    ELHCNaz = Pole("ELHCNaz");
    ELHCKod = Pole("ELHCKod");
    ELHPOD = Pole("ELHPOD");
    auto* udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Adresář s daty:"), ECestaData);
    udaje->addRow(QStringLiteral("Název:"), ELHCNaz);
    udaje->addRow(QStringLiteral("Kód:"), ELHCKod);
    udaje->addRow(QStringLiteral("Platnost:"), ELHPOD);
    Label5 = new QLabel;
    Label5->setObjectName(QStringLiteral("Label5"));
    CBInduktivni = new QCheckBox(QStringLiteral("Započítat induktivní etát"));
    CBInduktivni->setObjectName(QStringLiteral("CBInduktivni"));
    // The box starts hidden but checked, and its state is passed to the computation even while it
    // is hidden, so the default is to include the inductive etat.
    CBInduktivni->setChecked(true);
    CBInduktivni->setVisible(false);
    auto* l = new QVBoxLayout(stred);
    l->addLayout(udaje);
    l->addWidget(CBInduktivni);
    l->addWidget(Label5);
    setCentralWidget(stred);

    seznam_ = new TFEtSezHS(beh_, this);
    QMenu* zpracovani = menuBar()->addMenu(QStringLiteral("Zpracování"));
    QAction* vypocet = zpracovani->addAction(QStringLiteral("Výpočet"));
    vypocet->setObjectName(QStringLiteral("Vpoet1"));
    QAction* vystupy = zpracovani->addAction(QStringLiteral("Výstupy"));
    vystupy->setObjectName(QStringLiteral("Vstupy1"));
    QAction* napoveda = menuBar()->addAction(QStringLiteral("Nápověda"));
    napoveda->setObjectName(QStringLiteral("N1"));
    QAction* oProgramu = menuBar()->addAction(QStringLiteral("O programu"));
    oProgramu->setObjectName(QStringLiteral("Oprogramu1"));
    QAction* konec = menuBar()->addAction(QStringLiteral("Konec"));
    konec->setObjectName(QStringLiteral("Konec1"));
    connect(vypocet, &QAction::triggered, this, [this] {
        UmistiSeznam();
        seznam_->SpoctiProcenta(CBInduktivni->isChecked());
    });
    connect(vystupy, &QAction::triggered, this, [this] {
        UmistiSeznam();
        seznam_->ZobrazSeznam();
    });
    connect(napoveda, &QAction::triggered, this, &TFEtMenu::Napoveda);
    connect(oProgramu, &QAction::triggered, this, [] { dialogs::SpustZitmar(); });
    connect(konec, &QAction::triggered, this, &QWidget::close);
}

TFEtMenu::~TFEtMenu() = default;

bool TFEtMenu::Spust()
{
    framework::TFileVersion verze;
    verze.SetFileName(platform::ProgramFile());
    Label5->setText(QStringLiteral("Verze: ") + verze.FileVersion());
    QString chyba;
    if (!beh_.Otevri(adresarProgramu_, chyba)) {
        platform::Ui().Error(chyba, kTitulek);
        return false;
    }
    ECestaData->setText(QDir::toNativeSeparators(beh_.Nastaveni().Data));
    ZobrazCelek();
    // The choice is offered only when there is more than one unit. The unit set by Otevri is
    // already shown behind the dialog, and closing the dialog without a choice keeps it; a choice
    // goes through Zvol and then refreshes the fields.
    if (beh_.Lhc().size() > 1) {
        TFVybLHC volba(beh_.Lhc(), [this](qint64 id) {
            beh_.Zvol(id);
            ZobrazCelek();
        }, this);
        volba.exec();
    }
    return true;
}

// The unit shown is the one the computation uses.
void TFEtMenu::ZobrazCelek()
{
    // With no unit chosen the fields keep their present text.
    if (const TRadekLHC* lhc = beh_.Zvoleny()) {
        ELHCNaz->setText(lhc->Nazev);
        ELHCKod->setText(lhc->Kod);
        ELHPOD->setText(lhc->RokOd);
    }
}

// Places the list 6 pixels under the bottom edge of the main window, aligned left. It is called
// before each computation or display from the menu, so the list follows a main window that has
// been moved.
void TFEtMenu::UmistiSeznam() { seznam_->move(frameGeometry().left(), frameGeometry().bottom() + 6); }

void TFEtMenu::Napoveda()
{
    const QString napoveda = beh_.Nastaveni().Napoveda;
    // The existence test comes first, so a missing file is never handed to the desktop; a failure
    // of either step ends in the same warning.
    if (!QFileInfo::exists(napoveda) || !QDesktopServices::openUrl(QUrl::fromLocalFile(napoveda)))
        platform::Ui().Warn(QStringLiteral("Nápovědu %1 nelze otevřít: chybí soubor nebo program, který jej zobrazí.")
                                .arg(QDir::toNativeSeparators(napoveda)),
                            kTitulek);
}

void TFEtMenu::keyPressEvent(QKeyEvent* udalost)
{
    // Ctrl+Alt+0 shows or hides the inductive etat box. Both modifiers must be held and the 0 of
    // the numeric keypad is excluded; other keys go on to the base class.
    if (udalost->key() == Qt::Key_0 && udalost->modifiers().testFlags(Qt::ControlModifier | Qt::AltModifier)
        && !udalost->modifiers().testFlag(Qt::KeypadModifier)) {
        CBInduktivni->setVisible(!CBInduktivni->isVisible());
        return;
    }
    QMainWindow::keyPressEvent(udalost);
}

} // namespace sklavo
