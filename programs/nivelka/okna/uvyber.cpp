/*
 * Shows a source and a target database side by side and runs copy and delete commands between
 * them. A button handler fills Query1 and Query2, and Napln turns each result into a grid plus a
 * parallel vector of TRadekSeznamu, so a grid row number is also the index of its record.
 * Selecting a source row moves the target selection through NastavCil while polohovat_ is set.
 * Copies go through Kopiruj and deletions through Smaz; both run inside SpustPrikaz and then
 * reload the target list. The modules are opened on the first show, so the handlers check for them
 * before working.
 */
#include "programs/nivelka/okna/uvyber.h"

#include "programs/nivelka/kopie/mazani.h"
#include "programs/nivelka/kopie/pozice.h"
#include "programs/nivelka/kopie/prikaz.h"
#include "programs/nivelka/okna/prvek.h"
#include "programs/nivelka/okna/unahraj.h"

#include "dialogs/utils/exeversion.h"
#include "dialogs/utils/transferhelpers.h"
#include "forest/ui/vyhlsoub.h"
#include "platform/db/sql/queryfield.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/ovr98.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <exception>

namespace nivelka {

namespace {

QPushButton* Tlacitko(const char* jmeno, const char* titulek, QWidget* rodic)
{
    return Prvek(jmeno, new QPushButton(QString::fromUtf8(titulek), rodic));
}

} // namespace

void NastavTitulekAplikace() { QGuiApplication::setApplicationDisplayName(kTitulekAplikace); }

TFVyber::TFVyber(TVolbyModulu volby, QWidget* parent)
    : QWidget(parent), volby_(std::move(volby)), nahraj_(new TFNahraj(this))
{
    setObjectName(QStringLiteral("FVyber"));
    // A main version number of 20 gives the caption "Zevlo - Manager 2020".
    setWindowTitle(QStringLiteral("Zevlo - Manager 20") + dialogs::HlavniCisloVerze());
    resize(900, 600);
    Label4 = Prvek("Label4", new QLabel(QStringLiteral("Odkud :"), this));
    Label3 = Prvek("Label3", new QLabel(QStringLiteral("Kam :"), this));
    Label1 = Prvek("Label1", new QLabel(QStringLiteral("Z o b r a z i t "), this));
    Label2 = Prvek("Label2", new QLabel(QStringLiteral("N a č í t a t"), this));
    ButOdd = Tlacitko("ButOdd", "Oddělení", this);
    ButDl = Tlacitko("ButDl", "Dílce", this);
    ButPor = Tlacitko("ButPor", "Porosty", this);
    ButSkup = Tlacitko("ButSkup", "Skupiny", this);
    Button1 = Tlacitko("Button1", "Výběr tabulky", this);
    ButRadek = Tlacitko("ButRadek", "Řádek", this);
    ButCelTab = Tlacitko("ButCelTab", "Celou tabulku", this);
    ButVse = Tlacitko("ButVse", "Všechna data", this);
    ButSmaz = Tlacitko("ButSmaz", "Smaž řádek", this);
    ButObnov = Tlacitko("ButObnov", "Obnov", this);
    LFileVersion = Prvek("LFileVersion", new QLabel(QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), this));
    LPopisVerze = Prvek("LPopisVerze", new QLabel(dialogs::PopisVerzeProgramu(), this));
    DBGrid1 = Prvek("DBGrid1", new QTableWidget(this));
    DBGrid2 = Prvek("DBGrid2", new QTableWidget(this));
    for (QTableWidget* g : {DBGrid1, DBGrid2}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    auto* l = new QGridLayout(this);
    l->addWidget(Label4, 0, 0);
    l->addWidget(Label3, 0, 1);
    l->addWidget(DBGrid1, 1, 0);
    l->addWidget(DBGrid2, 1, 1);
    auto* tlacitka = new QGridLayout;
    tlacitka->addWidget(Label1, 0, 0);
    // Column 0 of both button rows holds the row's label, so the buttons start at column 1: ButOdd
    // lands in column 1 and ButObnov in column 6.
    int sloupec = 1;
    for (QPushButton* b : {ButOdd, ButDl, ButPor, ButSkup, Button1, ButObnov})
        tlacitka->addWidget(b, 0, sloupec++);
    tlacitka->addWidget(Label2, 1, 0);
    sloupec = 1;
    for (QPushButton* b : {ButRadek, ButCelTab, ButVse, ButSmaz})
        tlacitka->addWidget(b, 1, sloupec++);
    l->addLayout(tlacitka, 2, 0, 1, 2);
    l->addWidget(LFileVersion, 3, 0);
    l->addWidget(LPopisVerze, 3, 1);

    connect(ButOdd, &QPushButton::clicked, this, [this] { ZobrazUroven(TUrovenSeznamu::Oddeleni); });
    connect(ButDl, &QPushButton::clicked, this, [this] { ZobrazUroven(TUrovenSeznamu::Dilce); });
    connect(ButPor, &QPushButton::clicked, this, [this] { ZobrazUroven(TUrovenSeznamu::Porosty); });
    // The button is hidden while its list loads. ZobrazUroven reports std::exception errors
    // itself, so the handler still reaches show() after a failed query.
    connect(ButSkup, &QPushButton::clicked, this, [this] {
        ButSkup->hide();
        ZobrazUroven(TUrovenSeznamu::Skupiny);
        ButSkup->show();
    });
    connect(Button1, &QPushButton::clicked, this, &TFVyber::VyberTabulky);
    connect(ButObnov, &QPushButton::clicked, this, &TFVyber::Obnov);
    connect(ButRadek, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when nothing is selected, and the grid row is used directly as an
        // index into radky1_, so both ends are checked.
        const int r = DBGrid1->currentRow();
        if (r >= 0 && r < int(radky1_.size()))
            Kopiruj([&](TKopirovani& k) { k.NahrajRadek(radky1_[size_t(r)], true); });
    });
    // Copies the rows now listed in the source grid as one command. ChybiSloupecOdd ends the loop
    // at once; other results let it go on to the next row.
    connect(ButCelTab, &QPushButton::clicked, this, [this] {
        Kopiruj([&](TKopirovani& k) {
            for (const TRadekSeznamu& r : radky1_)
                if (k.NahrajRadek(r, true) == ChybiSloupecOdd)
                    break;
        });
    });
    // Unlike the two copies above, this one takes nothing from radky1_, so it works before a list
    // has been shown.
    connect(ButVse, &QPushButton::clicked, this, [this] { Kopiruj([](TKopirovani& k) { k.NahrajVsechnaData(); }); });
    connect(ButSmaz, &QPushButton::clicked, this, &TFVyber::Smaz);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (polohovat_)
            NastavCil();
    });
}

TFVyber::~TFVyber() = default;

void TFVyber::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the window is hidden and shown, so the flag lets the modules
    // be opened just once.
    if (std::exchange(ukazano_, true))
        return;
    // The exit is queued because QCoreApplication::exit() has no effect before the event loop
    // runs, and the window may be shown before that.
    if (!OtevriModuly())
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); }); // nothing to work on: the program ends
}

bool TFVyber::OtevriModuly()
{
    // The default directory question is put into a copy, so volby_ keeps what the caller passed. A
    // chooser supplied by the caller is used as it is.
    TVolbyModulu volby = volby_;
    if (!volby.VyberAdresar)
        volby.VyberAdresar = [](const QString& titulek, const QString& start, bool) {
            return platform::Ui().ChooseDirectory(titulek, start);
        };
    QString chyba;
    // The namespace must be written out: the member function of the same name would otherwise hide
    // the free one.
    if (!nivelka::OtevriModuly(volby, moduly_, chyba)) {
        platform::Ui().Error(chyba);
        return false;
    }
    Label4->setText(QStringLiteral("Odkud : ") + moduly_.Odkud->Adresar());
    Label3->setText(QStringLiteral("Kam : ") + moduly_.Kam->Adresar());
    return true;
}

void TFVyber::Napln(platform::db::TQuery& dotaz, QTableWidget* grid, std::vector<TRadekSeznamu>& radky)
{
    // Clearing and refilling the grid can change its current cell, which would call NastavCil on
    // half-filled lists. Following is switched off here and the former state is put back at the
    // end.
    const bool polohovat = std::exchange(polohovat_, false);
    grid->clear();
    radky.clear();
    QStringList hlavicky;
    for (int i = 0; i < dotaz.FieldCount(); ++i)
        hlavicky << dotaz.Fields(i).FieldName().toUpper();
    grid->setColumnCount(int(hlavicky.size()));
    grid->setHorizontalHeaderLabels(hlavicky);
    grid->setRowCount(dotaz.RecordCount());
    int r = 0;
    // The grid row and the record vector advance together, so row r of the grid is radky[r]
    // afterwards. The selection, copy and delete code relies on this.
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next(), ++r) {
        for (int i = 0; i < dotaz.FieldCount(); ++i)
            grid->setItem(r, i, new QTableWidgetItem(dotaz.Fields(i).AsString()));
        radky.push_back(RadekDotazu(dotaz));
    }
    polohovat_ = polohovat;
}

void TFVyber::ZobrazUroven(TUrovenSeznamu uroven)
{
    if (!moduly_.Kam)
        return;
    // Once VyberTabulky has switched following off, the other three levels leave it off; "Dílce"
    // is what turns it back on.
    const bool polohovat = polohovat_ || uroven == TUrovenSeznamu::Dilce; // "Dílce" attaches it again
    polohovat_ = false;
    try {
        // Both queries are opened before either list is filled, so a failed open leaves the two
        // grids and their row vectors as they were.
        for (auto [dotaz, adresar] : {std::pair{&Query1, moduly_.Odkud->Adresar()}, std::pair{&Query2, moduly_.Kam->Adresar()}}) {
            dotaz->Close();
            dotaz->SetDatabaseName(adresar);
            dotaz->SQL() = DotazUrovne(uroven);
            dotaz->Open();
        }
        Napln(Query1, DBGrid1, radky1_);
        Napln(Query2, DBGrid2, radky2_);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    polohovat_ = polohovat;
    // Setting a cell that is already current emits no signal, and the handler ignores signals
    // while following is off. NastavCil is therefore called directly afterwards.
    if (!radky1_.empty())
        DBGrid1->setCurrentCell(0, 0);
    NastavCil();
}

void TFVyber::VyberTabulky()
{
    if (!moduly_.Odkud)
        return;
    // The suite's file-search form in its short layout (no data sources),
    // starting in the source directory.
    const QString soubor = forest::ui::VyberSoubor(moduly_.Odkud->Adresar(), QStringLiteral("Vyhledávání souboru"),
                                                   QStringLiteral("*.db;*.dbf"), true);
    // Leaving the form without a choice returns kNicSeNavybralo; that and a path which is not an
    // existing file both leave the list alone.
    if (soubor == forest::ui::kNicSeNavybralo || !QFileInfo(soubor).isFile())
        return;
    polohovat_ = false; // until "Dílce" is used again
    try {
        OtevriVybranouTabulku(Query1, soubor);
        Napln(Query1, DBGrid1, radky1_);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TFVyber::NastavCil()
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(radky1_.size()) || radky2_.empty())
        return;
    // The target's present row is passed along with its rows. A negative result leaves the target
    // selection where it is.
    const int cil = PoziceCile(radky1_[size_t(r)], radky2_, DBGrid2->currentRow());
    if (cil >= 0)
        DBGrid2->setCurrentCell(cil, 0);
}

void TFVyber::Obnov()
{
    // Query2 is inactive until a level has been shown, and then there is no statement to repeat.
    // Closing and reopening it runs the same query again, so the list picks up what a command
    // wrote.
    if (!Query2.Active())
        return;
    try {
        Query2.Close();
        Query2.Open();
        Napln(Query2, DBGrid2, radky2_);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    NastavCil();
}

void TFVyber::Kopiruj(const std::function<void(TKopirovani&)>& prikaz)
{
    if (!moduly_.Kam)
        return;
    TRozhodovaniOkna rozhodovani(*nahraj_);
    // The target must already have its LHC row. Without it the user gets a message and no command
    // is started.
    if (!TKopirovani::MaRadekLHC(*moduly_.Kam)) {
        rozhodovani.Zprava(QStringLiteral("V cílové databázi chybí řádek LHC."));
        return;
    }
    const TVysledekPrikazu vysledek = SpustPrikaz(*moduly_.Kam, rozhodovani, [&](TRozhodovani& r) {
        TKopirovani kopirovani(*moduly_.Odkud, *moduly_.Kam, r);
        prikaz(kopirovani);
    });
    // The target list shows what the command left, and the user learns
    // whether it was done.
    Obnov();
    // Other results get no message here, but the target list has been reloaded for them too.
    if (vysledek == TVysledekPrikazu::Hotovo)
        rozhodovani.Zprava(QStringLiteral("Kopírování dat proběhlo."));
    else if (vysledek == TVysledekPrikazu::Ukonceno)
        rozhodovani.Zprava(QStringLiteral("Kopírování bylo přerušeno, cílová databáze zůstala beze změny."));
}

void TFVyber::Smaz()
{
    const int r = DBGrid2->currentRow();
    if (!moduly_.Kam || r < 0 || r >= int(radky2_.size()))
        return;
    TRozhodovaniOkna rozhodovani(*nahraj_);
    bool smazano = false;
    // The callback reads radky2_[r] by reference, so the list must not be reloaded until
    // SpustPrikaz has returned. SmazRadek's answer is carried out in smazano, and a refused
    // deletion leaves the list as it is.
    SpustPrikaz(*moduly_.Kam, rozhodovani,
                [&](TRozhodovani& roz) { smazano = SmazRadek(*moduly_.Kam, radky2_[size_t(r)], roz); });
    if (smazano)
        Obnov();
}

} // namespace nivelka
