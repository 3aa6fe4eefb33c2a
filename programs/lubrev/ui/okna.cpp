/*
 * Leads the user from choosing compartments to a printed notebook or a Word document. The menus
 * enforce the order: opening the unit fills the list and enables processing, and a processing run
 * that wrote rows enables the outputs. Processing hands the chosen numbers to the reader, whose
 * hooks fill Lubrev.DB, and both outputs then read that table from the same directory. The opened
 * unit and its directories are shared by these steps and set anew at each opening. The document is
 * written in the window's own thread, so its progress dialog stays responsive only through
 * explicit processEvents calls.
 */
#include "programs/lubrev/ui/okna.h"

#include "programs/ctenidat/cteni.h"
#include "programs/ctenidat/ui/okno.h"
#include "programs/lubrev/dokument.h"
#include "programs/lubrev/tisk.h"
#include "programs/lubrev/zapisnik.h"

#include "dialogs/launch/launch.h"
#include "forest/model/unittree.h"
#include "platform/print/report/reportpreview.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lubrev {

namespace {

const QString kTitulek = QStringLiteral("Venkovní zápisník");

using ctenidat::Tlacitko;

QAction* Polozka(QMenu* menu, const QString& text, const char* jmeno)
{
    QAction* a = menu->addAction(text);
    // Scripts address a command by this object name, as in "click Vybr1", so changing it breaks
    // them even when the menu text stays the same.
    a->setObjectName(QLatin1String(jmeno));
    return a;
}

// Clears the running flag however a step ends.
struct TBeh {
    bool& bezi;
    explicit TBeh(bool& b) : bezi(b) { bezi = true; }
    ~TBeh() { bezi = false; }
};

} // namespace

TFInfo::TFInfo(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FInfo"));
    setWindowTitle(QStringLiteral("MS Word"));
    // The dialog is created with new and frees itself once closed, so its pointer must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel;
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2})
        l->setAlignment(Qt::AlignCenter);
    auto* varovani = new QLabel(QStringLiteral("Čekejte ! Nezasahujte do práce MS Wordu!"));
    QFont f = varovani->font();
    f.setBold(true);
    f.setItalic(true);
    varovani->setFont(f);
    Label4 = new QLabel;
    Label4->setObjectName(QStringLiteral("Label4"));
    QPushButton* prerus = Tlacitko(QStringLiteral("Přeruš"), "BPrerus");
    // The button only sets a flag and tells the user so. The writer asks for the flag through its
    // progress callbacks and stops at a point of its own choosing.
    connect(prerus, &QPushButton::clicked, this, [this] {
        preruseno_ = true;
        Label4->setText(QStringLiteral("Zápis do Wordu bude ukončen !"));
    });
    auto* l = new QVBoxLayout(this);
    // The list type is spelled out because labels and the button have different pointer types,
    // from which the loop could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, varovani, Label4, prerus})
        l->addWidget(w);
}

void TFInfo::NastavRadky(const QString& prvni, const QString& druhy)
{
    Label1->setText(prvni);
    Label2->setText(druhy);
}

TFOptions::TFOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOptions"));
    setWindowTitle(QStringLiteral("Nastavení"));
    EPocPosk = new QLineEdit(QStringLiteral("2"));
    EPocPosk->setObjectName(QStringLiteral("EPocPosk"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Maximální počet druhů poškození")));
    l->addWidget(new QLabel(QStringLiteral("vvypisovaných  u jedné dřeviny")));
    l->addWidget(EPocPosk);
}

// Writes the number really used back into the field, so after the text "x" the user sees the 2
// that the run works with.
int TFOptions::PocetPoskozeni()
{
    const int n = lubrev::PocetPoskozeni(EPocPosk->text());
    EPocPosk->setText(QString::number(n));
    return n;
}

TFMenu::TFMenu(QString adresarProgramu, QString zdroj, QWidget* parent)
    : QMainWindow(parent), adresarProgramu_(std::move(adresarProgramu)), zdroj_(std::move(zdroj))
{
    setObjectName(QStringLiteral("FMenu"));
    setWindowTitle(kTitulek);
    auto* panel = new QWidget;
    STLHC = new QLabel;
    STLHC->setObjectName(QStringLiteral("STLHC"));
    LBOdd = new QListWidget;
    LBOdd->setObjectName(QStringLiteral("LBOdd"));
    LBOdd->setSelectionMode(QAbstractItemView::MultiSelection);
    LBOdd->setFlow(QListView::TopToBottom);
    LBOdd->setWrapping(true);
    QPushButton* vse = Tlacitko(QStringLiteral("&Vybrat vše"), "BVse");
    QPushButton* nic = Tlacitko(QStringLiteral("&Nic nevybírat"), "BNic");
    QPushButton* zamen = Tlacitko(QStringLiteral("&Zaměnit výběr"), "BZamen");
    connect(vse, &QPushButton::clicked, LBOdd, &QListWidget::selectAll);
    connect(nic, &QPushButton::clicked, LBOdd, &QListWidget::clearSelection);
    // Turns each item on its own; two clicks restore the earlier selection.
    connect(zamen, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < LBOdd->count(); ++i)
            LBOdd->item(i)->setSelected(!LBOdd->item(i)->isSelected());
    });
    auto* lhc = new QHBoxLayout;
    lhc->addWidget(new QLabel(QStringLiteral("LHC:")));
    lhc->addWidget(STLHC, 1);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {vse, nic, zamen})
        tlacitka->addWidget(b);
    auto* l = new QVBoxLayout(panel);
    l->addWidget(new QLabel(QStringLiteral("Výběr oddělení ke zpracování")));
    l->addLayout(lhc);
    l->addWidget(LBOdd);
    l->addLayout(tlacitka);
    setCentralWidget(panel);

    QMenu* data = menuBar()->addMenu(QStringLiteral("Data"));
    data->setObjectName(QStringLiteral("Data1"));
    vyber_ = Polozka(data, QStringLiteral("Výběr"), "Vybr1");
    zpracovani_ = Polozka(data, QStringLiteral("Zpracování"), "Zpracovn1");
    // Enabled by Vyber once the unit is open and the list is filled.
    zpracovani_->setEnabled(false);
    sestavy_ = menuBar()->addMenu(QStringLiteral("Sestavy "));
    sestavy_->setObjectName(QStringLiteral("Sestavy1"));
    // The outputs need Lubrev.DB, so the menu opens after the first run that wrote rows. Nothing
    // here disables it again, because a later empty run leaves the old table in place.
    sestavy_->setEnabled(false);
    QAction* tisk = Polozka(sestavy_, QStringLiteral("Tisk"), "Tisk1");
    // No Word automation here: the document is written directly, so the
    // command is always offered.
    QAction* word = Polozka(sestavy_, QStringLiteral("Dokument word"), "Dokumentword1");
    QAction* konec = menuBar()->addAction(QStringLiteral("Konec"));
    konec->setObjectName(QStringLiteral("Konec1"));
    QAction* oProgramu = menuBar()->addAction(QStringLiteral("O programu"));
    oProgramu->setObjectName(QStringLiteral("Oprogramu1"));
    connect(vyber_, &QAction::triggered, this, &TFMenu::Vyber);
    connect(zpracovani_, &QAction::triggered, this, &TFMenu::Zpracovani);
    connect(tisk, &QAction::triggered, this, &TFMenu::Tisk);
    connect(word, &QAction::triggered, this, &TFMenu::DokumentWord);
    connect(konec, &QAction::triggered, this, &QWidget::close);
    connect(oProgramu, &QAction::triggered, this, [] { dialogs::SpustZitmar(); });

    FRData = new ctenidat::TFRData(this);
    options_ = new TFOptions(this);
    resize(520, 360);
}

TFMenu::~TFMenu() = default;

// Opens the unit at the start to show its name. The list of compartments stays empty until Vyber;
// after a failure the message has already been shown and the caller only gets false.
bool TFMenu::Spust()
{
    QString chyba;
    celek_ = ctenidat::OtevriCelek(adresarProgramu_, zdroj_, false, adresare_, chyba);
    if (!celek_) {
        platform::Ui().Error(chyba, kTitulek);
        return false;
    }
    STLHC->setText(celek_->LHC()->LHC_NAZ);
    return true;
}

void TFMenu::Vyber()
{
    QString chyba;
    // Opens the unit again and replaces the one from the start. On failure the pointer is null,
    // Zpracovani then returns at once, and this command stays enabled for another try.
    celek_ = ctenidat::OtevriCelek(adresarProgramu_, zdroj_, false, adresare_, chyba);
    if (!celek_) {
        platform::Ui().Error(chyba, kTitulek);
        return;
    }
    LBOdd->clear();
    if (const QStringList* seznam = celek_->GetSeznamOddeleni())
        LBOdd->addItems(*seznam);
    // Everything is selected at first, so a user who wants the whole unit can go straight to
    // processing.
    LBOdd->selectAll();
    STLHC->setText(celek_->LHC()->LHC_NAZ);
    vyber_->setEnabled(false);
    zpracovani_->setEnabled(true);
}

void TFMenu::Zpracovani()
{
    // One run at a time: a second would delete the table being filled.
    if (!celek_ || cteni_.Bezi())
        return;
    zpracovani_->setEnabled(false);
    QStringList cisla;
    for (int i = 0; i < LBOdd->count(); ++i)
        if (LBOdd->item(i)->isSelected()) {
            bool ok = false;
            const int n = LBOdd->item(i)->text().trimmed().toInt(&ok);
            // Spaces and leading zeros disappear on the way through the number: " 012" becomes
            // "12". Text that is not a number is passed on as 1.
            cisla << QString::number(ok ? n : 1);
        }
    if (cisla.isEmpty()) {
        // This early return skips the common end of the method, so the command has to be enabled
        // again here.
        zpracovani_->setEnabled(true);
        platform::Ui().Inform(ZpravaBezOddeleni(), kTitulek);
        return;
    }
    QStringList zpravy;
    bool hotovo = false;
    bool prazdny = false;
    try {
        FRData->Behem(cteni_, [&] {
            ctenidat::TVysledkovaTabulka tabulka(adresare_.Tabulky, QStringLiteral("Lubrev.DB"), PoleTabulky);
            // The maximum of damages is read from the options at the start of each run, so a
            // change applies from the next run.
            THakyLubrev haky(tabulka.Tabulka(), *celek_->LHC(), options_->PocetPoskozeni());
            cteni_.ProjdiOddeleni(*celek_, cisla, haky, zpravy);
            // Nothing found: the old table stays.
            prazdny = haky.Radku() == 0;
            if (!prazdny)
                tabulka.Dokonci();
        });
        // Reached only without an exception. After one, both flags keep their false value unless
        // the count had already been taken, so no success is reported.
        hotovo = !prazdny;
        if (hotovo)
            sestavy_->setEnabled(true);
    } catch (const std::exception& e) {
        zpravy << QString::fromUtf8(e.what());
    }
    // Placed after the catch, so the command comes back after a failed run as well.
    zpracovani_->setEnabled(true);
    if (prazdny)
        zpravy << ZpravaBezRadku();
    // Messages from the reading do not exclude a result: a run can show warnings here and still
    // report the finished table below.
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')), kTitulek);
    if (hotovo)
        platform::ReportJobDone({QDir(adresare_.Tabulky).filePath(QStringLiteral("Lubrev.DB"))}, kTitulek);
}

void TFMenu::Tisk()
{
    QString chyba;
    if (!PouzijZapisnik(adresarProgramu_, adresare_.Tabulky,
                        [this](platform::print::TReport& r) { platform::print::TReportPreview(r, this).exec(); }, chyba))
        platform::Ui().Error(chyba, kTitulek);
}

void TFMenu::DokumentWord()
{
    auto* info = new TFInfo(this);
    info->NastavRadky(QStringLiteral("Probíhá zápis do dokumentu Word."), QString());
    info->show();
    // Lets the dialog paint itself before the writing occupies the thread.
    QApplication::processEvents();
    TPrubehDokumentu prubeh;
    prubeh.PriStrance = [info](const QString& text) {
        info->NastavRadky(QStringLiteral("Probíhá zápis do dokumentu Word."), text);
        QApplication::processEvents();
    };
    prubeh.Preruseno = [info] {
        // A click on "Přeruš" waits in the event queue while a page is being written. It has to be
        // delivered first, or the flag would still read false.
        QApplication::processEvents();
        return info->Preruseno();
    };
    QString chyba;
    const TVysledekDokumentu v =
        ZapisDoWordu(ctenidat::CestaSablony(adresarProgramu_, QString::fromLatin1(kSablonaWordu)), adresare_.Tabulky, prubeh, chyba);
    // Closing also schedules the deletion of the dialog. The callbacks hold the same pointer, so
    // this must come after ZapisDoWordu has returned.
    info->close();
    QApplication::processEvents();
    if (v == TVysledekDokumentu::Prerusen)
        platform::Ui().Inform(QStringLiteral("Akce zápisu do wordu byla přerušena !"), kTitulek);
    else if (v == TVysledekDokumentu::Prazdny)
        platform::Ui().Inform(chyba, kTitulek);
    else if (v == TVysledekDokumentu::Chyba)
        platform::Ui().Error(chyba, kTitulek);
    else
        platform::ReportJobDone({QDir(adresare_.Tabulky).filePath(QStringLiteral("Lubrev.docx"))}, kTitulek);
}

} // namespace lubrev
