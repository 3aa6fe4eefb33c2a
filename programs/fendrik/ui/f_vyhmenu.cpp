/*
 * Opens the forest unit, shows its identity and runs the outlook from reading the growth tables to
 * the workbooks and the chart. Spust has to succeed first, as VypocetClick does nothing without
 * celek_. The calculation runs on the window's own thread and lets events through at each reported
 * department; in those moments Timer1 turns bezi_, hlaska_, pruchod_ and oddeleni_ into the
 * progress display. The run only writes these fields, and the timer alone touches the widgets of
 * the lower panel once the window is built.
 */
#include "programs/fendrik/ui/f_vyhmenu.h"

#include "programs/fendrik/beh.h"
#include "programs/fendrik/graf.h"
#include "programs/fendrik/ladeni.h"
#include "programs/fendrik/sesity.h"
#include "programs/fendrik/ui/f_ladeni.h"
#include "programs/fendrik/ui/f_options.h"
#include "programs/fendrik/ui/f_vyhgraf.h"

#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace fendrik {

namespace {

// The year in which the plan's validity begins: `LHP_OD` read as a date
// ("1.1.2024", "2024-01-01") or a year alone; a text that is neither is
// shown as it is.
QString RokPlatnosti(const QString& lhpOd)
{
    const QString text = lhpOd.trimmed();
    // The first form that fits decides. Ten characters hold a full date, so "2024-01-01 00:00:00"
    // is cut to its date and gives 2024.
    for (const QString& tvar : {QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy")})
        if (const QDate datum = QDate::fromString(text.left(10), tvar); datum.isValid())
            return QString::number(datum.year());
    return text;
}

// A read-only field without a frame looks like a label, yet its text can still be selected and
// copied.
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

QPushButton* Tlacitko(const QString& text, const char* jmeno)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

// The data directory up to and including its last separator before the
// last character.
QString Rodic(const QString& adresar)
{
    const QString cesta = QDir::toNativeSeparators(adresar);
    // The last character is left out of the search so that a closing separator does not count:
    // both "C:\LHC\ZDROJ\" and "C:\LHC\ZDROJ" give "C:\LHC\". A path without any other separator
    // comes back whole.
    const qsizetype i = cesta.left(cesta.size() - 1).lastIndexOf(QDir::separator());
    return i < 0 ? cesta : cesta.left(i + 1);
}

} // namespace

TFVyhMenu::TFVyhMenu(QString adresarProgramu, QWidget* parent)
    : QWidget(parent), adresarProgramu_(std::move(adresarProgramu))
{
    setObjectName(QStringLiteral("FVyhMenu"));
    setWindowTitle(QStringLiteral("Výhledy těžeb"));
    ECestaData = Pole("ECestaData");
    ELHCNaz = Pole("ELHCNaz");
    ELHCKod = Pole("ELHCKod");
    ELHPOD = Pole("ELHPOD");
    auto* udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Adresář s daty:"), ECestaData);
    udaje->addRow(QStringLiteral("Název:"), ELHCNaz);
    udaje->addRow(QStringLiteral("Kód:"), ELHCKod);
    udaje->addRow(QStringLiteral("Platnost:"), ELHPOD);

    Vypocet = Tlacitko(QStringLiteral("Výpočet "), "Vypocet");
    auto* nastaveni = Tlacitko(QStringLiteral("Volitelná nastavení"), "Button1");
    auto* konec = Tlacitko(QStringLiteral("Konec"), "BKonec");
    auto* ladeni = Tlacitko(QStringLiteral("L"), "BLadeni");
    ladeni->setVisible(false);
    // The hidden button is reached from the keyboard only.
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+L")), this), &QShortcut::activated, ladeni,
            &QPushButton::click);
    // Only arms debugging; VypocetClick opens the window. The flag stays set after a run, so the
    // next run is debugged too unless "Konec ladeni" has cleared it.
    connect(ladeni, &QPushButton::clicked, this, [this] { ladeni_ = true; });
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {Vypocet, nastaveni, konec, ladeni})
        tlacitka->addWidget(b);

    PanelDole = new QWidget;
    PanelDole->setObjectName(QStringLiteral("PanelDole"));
    Hlaska = new QLineEdit;
    Hlaska->setObjectName(QStringLiteral("Hlaska"));
    Hlaska->setReadOnly(true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);
    EOVypoctu = new QLabel;
    EOVypoctu->setObjectName(QStringLiteral("EOVypoctu"));
    EOVypoctu->setVisible(false);
    auto* dole = new QVBoxLayout(PanelDole);
    dole->addWidget(Hlaska);
    dole->addWidget(EOVypoctu);
    dole->addWidget(ProgressBar1);
    PanelDole->setVisible(false);

    auto* l = new QVBoxLayout(this);
    l->addLayout(udaje);
    l->addLayout(tlacitka);
    l->addWidget(PanelDole);

    // The three dialogs live as long as this window, which is how the chosen options, the memo's
    // lines and the row number in Edit1 last from one run to the next.
    options_ = new TFOptions(this);
    graf_ = new TFVyhGraf(QDir(adresarProgramu_).filePath(QStringLiteral("Fendrik.ini")), this);
    ladeniOkno_ = new TFLadeni(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks for the whole life of the window, also between runs, because the tick after a run is
    // what takes the progress display down.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TFVyhMenu::Timer1Timer);
    connect(Vypocet, &QPushButton::clicked, this, &TFVyhMenu::VypocetClick);
    connect(nastaveni, &QPushButton::clicked, options_, [this] { options_->exec(); });
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    Timer1->start();
}

TFVyhMenu::~TFVyhMenu() = default;

bool TFVyhMenu::Spust()
{
    QString chyba;
    // adresare_ is used well beyond this call: VypocetClick takes from it the code lists for the
    // growth tables and the directory for the workbooks.
    celek_ = OtevriCelek(adresarProgramu_, {}, adresare_, chyba);
    if (!celek_) {
        platform::Ui().Error(chyba, windowTitle());
        return false;
    }
    forest::TLHC& lhc = *celek_->LHC();
    ECestaData->setText(Rodic(adresare_.Data));
    ELHCNaz->setText(lhc.LHC_NAZ);
    ELHCKod->setText(QString::number(lhc.LHC_KOD));
    ELHPOD->setText(RokPlatnosti(lhc.LHP_OD));
    return true;
}

void TFVyhMenu::VypocetClick()
{
    // The run processes events, so a second click on Vypocet can arrive in the middle of it. bezi_
    // turns that click away, as a nested run would share the same unit and progress fields.
    if (bezi_ || !celek_)
        return;
    bezi_ = true;
    hlaska_ = QStringLiteral("Načítají se růstové tabulky.");
    tezprocenta::TRustoveTabulky tabulky;
    QString chyba;
    if (!tezprocenta::NactiRustoveTabulky(adresare_.Ciselnik, tabulky, chyba)) {
        // Has to be cleared on this early way out as well; left set, it would block every later
        // click and keep the progress bar up.
        bezi_ = false;
        hlaska_.clear();
        platform::Ui().Error(chyba, windowTitle());
        return;
    }
    // Read once into a constant, so that options changed in the window during the run first apply
    // to the next one.
    const TVolby volby = options_->Volby();
    tezprocenta::TMapaDrevin mapa;
    TVysledekBehu vysledek;
    QStringList zpravy;
    // The debug table only where its directory stands beside the program.
    TLadiciTabulka tabulkaLadeni;
    // Otevri is tried only when the directory exists. Its failure does not stop the run: the text
    // joins the messages shown at the end.
    if (const QString adresar = QDir(adresarProgramu_).filePath(QStringLiteral("LadVyst")); QDir(adresar).exists() &&
                                                                                           !tabulkaLadeni.Otevri(adresar, chyba))
        zpravy << chyba;
    if (ladeni_)
        ladeniOkno_->Zacni();
    TSledovaniBehu sledovani;
    // Called during SpustVypocet for a species row. The lambdas capture local variables by
    // reference, which holds because sledovani is used only within this method.
    sledovani.PriDrevine = [&](const TVstupDreviny& r, const TVypocet& v) {
        const int drevTab = mapa.TabulkaRadku(r.DrevZkr, r.DrevKod);
        tabulkaLadeni.Pridej(r, drevTab, v);
        // Waits here while the debug window is open. "Konec ladeni" returns false, and the
        // remaining rows then pass without a window.
        if (ladeni_)
            ladeni_ = ladeniOkno_->Ukaz(r, drevTab, v);
    };
    // Remembers that a first pass took place. With one, the label reads "průchod: 1 - " and later
    // "průchod: 2 - "; a run that reports no pass 1 gets no label at all.
    int pruchodu = 0;
    sledovani.PriOddeleni = [&](int pruchod, qint32) {
        if (pruchod == 1)
            pruchodu = 1;
        pruchod_ = pruchod == 1 ? QStringLiteral("průchod: 1 - ")
                   : pruchodu == 1 ? QStringLiteral("průchod: 2 - ")
                                   : QString();
        ++oddeleni_;
        hlaska_.clear();
        // Without this the timer could not fire and the window would not repaint until the whole
        // run was over. The fields above are set first, so that a tick delivered here already sees
        // the new department.
        QApplication::processEvents();
    };
    oddeleni_ = 0;
    const bool hotovo = SpustVypocet(*celek_, tabulky, mapa, volby, vysledek, zpravy, sledovani);
    tabulkaLadeni.Zavri();
    // The debug window may still stand open from Zacni, for instance when no row reached the
    // number in Edit1.
    ladeniOkno_->close();
    bezi_ = false;
    pruchod_.clear();
    // mapa gathers unknown species while rows are projected, so it can be asked only after the
    // run; the message is added even when the run did not finish.
    if (const QString nezname = tezprocenta::ZpravaONeznamych(mapa.Nezname()); !nezname.isEmpty())
        zpravy << nezname;
    bool ulozeno = false;
    // An unfinished run writes no workbooks and shows no chart, only its messages.
    if (hotovo) {
        hlaska_ = QStringLiteral("Výstup do excelu");
        ulozeno = UlozSesity(*vysledek.Vypocet, vysledek.LhcKod, vysledek.LhcNazev, adresare_.Tabulky, chyba);
        if (!ulozeno)
            zpravy << chyba;
    }
    hlaska_.clear();
    // Messages of all the steps are gathered into one warning, shown before the report of written
    // files and the chart.
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')), windowTitle());
    if (ulozeno) {
        // Within this block tabulky is the results directory and hides the growth tables declared
        // above.
        const QDir tabulky(adresare_.Tabulky);
        platform::ReportJobDone({tabulky.filePath(QStringLiteral("VyhlCelk.xlsx")), tabulky.filePath(QStringLiteral("VyhlJehl.xlsx")),
                                 tabulky.filePath(QStringLiteral("VyhlList.xlsx"))},
                                windowTitle());
    }
    // The chart needs the calculation alone, so it depends on hotovo and not on ulozeno.
    // ZobrazGraf blocks until the window is closed, which keeps vysledek alive for as long as it
    // is shown.
    if (hotovo)
        graf_->ZobrazGraf(GrafVyhledu(*vysledek.Vypocet), adresare_.Tabulky);
}

void TFVyhMenu::Timer1Timer()
{
    if (bezi_) {
        // Must come before the test below: isVisible() is false for a child of a hidden panel,
        // whatever its own setting.
        PanelDole->setVisible(true);
        // A hidden bar marks the first tick of a run, so the range is set once and not at each
        // tick.
        if (!ProgressBar1->isVisible()) {
            const QStringList* seznam = celek_->GetSeznamOddeleni();
            // Without a list the range is 0 to 0, which Qt draws as a busy indicator.
            ProgressBar1->setRange(0, seznam ? int(seznam->size()) : 0);
            ProgressBar1->setValue(0);
            ProgressBar1->setVisible(true);
            EOVypoctu->setVisible(true);
        }
        EOVypoctu->setText(QStringLiteral("Čtení dat - ") + pruchod_);
        // QProgressBar ignores a value above its maximum, so the count is capped: with 40
        // departments a count of 43 shows as 40.
        ProgressBar1->setValue(std::min(oddeleni_, ProgressBar1->maximum()));
    } else if (ProgressBar1->isVisible()) {
        ProgressBar1->setVisible(false);
        EOVypoctu->clear();
        EOVypoctu->setVisible(false);
    }
    if (!hlaska_.isEmpty()) {
        PanelDole->setVisible(true);
        Hlaska->setVisible(true);
        Hlaska->setText(hlaska_);
    } else {
        Hlaska->clear();
        Hlaska->setVisible(false);
        // The panel is shared with the progress bar, so an empty message hides it only when no run
        // is on.
        if (!bezi_)
            PanelDole->setVisible(false);
    }
}

} // namespace fendrik
