// The notebook grids in tables and the small windows.
#include "programs/davudere/ui/okna.h"

#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace davudere {

// The array is static, so the span stays valid after the return. Sloupec is passed to FieldByName
// and has to be an existing column name, while Objekt becomes the object name of the edit. The
// bulk notebook lays the entries out in this order, five to a line, so an inserted entry shifts
// those after it.
std::span<const THlavickovePole> PoleHlavicky()
{
    static const THlavickovePole kPole[] = {
        {"LHC_KOD", "DBLHC_KOD", "LHC"},   {"LHC_NAZ", "DBLHC_NAZ", "Název"}, {"ODD", "DBOdd", "Oddělení"},
        {"DIL", "DBDil", "Dílec"},         {"POR", "DBPor", "Porost"},        {"PSK", "DBPSK", "Por.skup."},
        {"ETAZ", "DBEtaz", "Etáž"},        {"POPIS", "DBPopis", "Popis"},     {"PLOCHA", "DBPlocha", "Plocha"},
        {"VEK", "DBVek", "Věk"},
    };
    return kPole;
}

// The parent owns the button; callers need the pointer just to place and connect it. The object
// name is read as Latin-1, so it should stay plain ASCII.
QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

// ---------------------------------------------------------------- grid view

TPohledMrizky::TPohledMrizky(QTableWidget* tabulka, TMrizka& mrizka, bool hlavicka, bool upravitelna)
    : tabulka_(tabulka), mrizka_(mrizka), hlavicka_(hlavicka)
{
    tabulka_->verticalHeader()->hide();
    tabulka_->horizontalHeader()->setDefaultSectionSize(60);
    tabulka_->verticalHeader()->setDefaultSectionSize(20);
    if (!hlavicka)
        tabulka_->horizontalHeader()->hide();
    if (!upravitelna)
        tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table is the context of the connection but the lambda captures this view, so the view
    // must live as long as the table can report changes. PoUprave is looked up at the moment of
    // the edit: it may be set after construction or left empty.
    QObject::connect(tabulka_, &QTableWidget::itemChanged, tabulka_, [this](QTableWidgetItem* item) {
        if (plneni_)
            return;
        // The grid takes the column first and then the row. With a header, grid row 0 sits in the
        // column headers, so an edit in table row 2, column 3 goes to grid row 3, column 3;
        // without a header it goes to grid row 2.
        mrizka_.NastavBunku(item->column(), item->row() + (hlavicka_ ? 1 : 0), item->text());
        if (PoUprave)
            PoUprave();
    });
    Obnov();
}

// Copies the whole grid into the table and may be called again after any change of the grid,
// including a change of its size. Existing items are reused, so a refresh at the same size leaves
// the current cell where it was.
void TPohledMrizky::Obnov()
{
    // setText and setFlags below emit itemChanged. Without this flag the filling would be written
    // back to the grid as edits and PoUprave would run for the cells being filled.
    plneni_ = true;
    const int prvni = hlavicka_ ? 1 : 0;
    tabulka_->setColumnCount(mrizka_.Sloupcu());
    // A grid without rows would give -1 when its row 0 serves as the header, hence the lower bound
    // of 0.
    tabulka_->setRowCount(std::max(0, mrizka_.Radku() - prvni));
    if (hlavicka_) {
        QStringList hlavicky;
        for (int c = 0; c < mrizka_.Sloupcu(); ++c)
            hlavicky << mrizka_.Bunka(c, 0);
        tabulka_->setHorizontalHeaderLabels(hlavicky);
    }
    for (int r = prvni; r < mrizka_.Radku(); ++r)
        for (int c = 0; c < mrizka_.Sloupcu(); ++c) {
            QTableWidgetItem* item = tabulka_->item(r - prvni, c);
            if (!item) {
                item = new QTableWidgetItem;
                tabulka_->setItem(r - prvni, c, item);
            }
            item->setText(mrizka_.Bunka(c, r));
            // Column 0 stays read-only even in an editable table. The flag is cleared again on
            // reused items, which changes nothing for them.
            if (c == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
    plneni_ = false;
}

// Inverse of the shift in the itemChanged handler: with a header, table row 0 gives grid row 1.
// With a header a result of 0 therefore means no current cell, but without one it may also be the
// first row.
int TPohledMrizky::Radek() const { return tabulka_->currentRow() < 0 ? 0 : tabulka_->currentRow() + (hlavicka_ ? 1 : 0); }
int TPohledMrizky::Sloupec() const { return std::max(0, tabulka_->currentColumn()); }

// ---------------------------------------------------------------- species dialog

TFNovDrev::TFNovDrev(const TDrevinyRel& dreviny, QWidget* parent) : QDialog(parent), dreviny_(dreviny)
{
    setObjectName(QStringLiteral("FNovDrev"));
    setWindowTitle(QStringLiteral("Dřevina"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setReadOnly(true);
    QPushButton* potvrdit = Tlacitko(this, "SpeedButton1", QStringLiteral("OK"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(ComboBox1);
    l->addWidget(DBEdit1);
    l->addWidget(potvrdit);
    // The combo index is used directly as an index into PodleCisla(), so the items must be added
    // in that same order. Clearing the combo reports index -1, which empties the code field.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        const auto& d = dreviny_.PodleCisla();
        DBEdit1->setText(i >= 0 && i < int(d.size()) ? d[size_t(i)].Ckod : QString());
    });
    connect(potvrdit, &QPushButton::clicked, this, [this] {
        // With no species listed there is nothing to confirm.
        const int i = ComboBox1->currentIndex();
        const auto& d = dreviny_.PodleCisla();
        if (i < 0 || i >= int(d.size()))
            return;
        // The code is stored here because Vyber empties the combo once the dialog ends, and the
        // index would then be lost.
        kod_ = d[size_t(i)].Ckod;
        vybrano_ = true;
        accept();
    });
}

// Refills the list on each call, so changes in the species table show up the next time. A dialog
// left in another way than the OK button keeps vybrano_ false and returns nothing, even if kod_
// still holds the code of an earlier choice.
std::optional<QString> TFNovDrev::Vyber(const QString& kod)
{
    vybrano_ = false;
    ComboBox1->clear();
    int poloha = 0;
    const auto& d = dreviny_.PodleCisla();
    for (size_t i = 0; i < d.size(); ++i) {
        ComboBox1->addItem(d[i].Popis);
        if (d[i].Ckod == kod && poloha == 0 && !kod.isEmpty())
            poloha = int(i);
    }
    // An empty or unknown code leaves poloha at 0, so the first species is offered.
    if (!d.empty())
        ComboBox1->setCurrentIndex(poloha);
    exec();
    ComboBox1->clear();
    if (!vybrano_)
        return std::nullopt;
    return kod_;
}

// ---------------------------------------------------------------- renumber dialog

TFZmenSt::TFZmenSt(const TMrizka& zaujKm, QWidget* parent) : QDialog(parent), zaujKm_(zaujKm)
{
    setObjectName(QStringLiteral("FZmenSt"));
    setWindowTitle(QStringLiteral("Změna čísla stanoviska"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QPushButton* ok = Tlacitko(this, "BitBtn1", QStringLiteral("OK"));
    QPushButton* zpet = Tlacitko(this, "BitBtn2", QStringLiteral("Zpět"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Číslo stanoviska:"), this));
    l->addWidget(Edit1);
    auto* t = new QHBoxLayout;
    t->addWidget(ok);
    t->addWidget(zpet);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

// The proposal is put into the edit once, before the loop, so after a refusal the user goes on
// from the text just typed. The check reads the grid through the reference taken in the
// constructor and so sees its current sample points. The number is returned without surrounding
// spaces.
std::optional<QString> TFZmenSt::Cislo(const QString& navrh)
{
    Edit1->setText(navrh);
    for (;;) {
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        switch (OverCisloStanoviska(Edit1->text(), zaujKm_)) {
        case TCisloStanoviska::Ok:
            return Edit1->text().trimmed();
        case TCisloStanoviska::Chybne:
            platform::Ui().Warn(QStringLiteral("Chybná hodnota !"));
            break;
        case TCisloStanoviska::Existuje:
            platform::Ui().Warn(QStringLiteral("Nelze použít, číslo již existuje !"));
            break;
        }
    }
}

// ---------------------------------------------------------------- comment

TFRelCom::TFRelCom(TZapisnik& zapisnik, QWidget* parent) : QWidget(parent, Qt::Window), zapisnik_(zapisnik)
{
    setObjectName(QStringLiteral("FRelCom"));
    setWindowTitle(QStringLiteral("Komentář"));
    DBKoment = new QPlainTextEdit(this);
    DBKoment->setObjectName(QStringLiteral("DBKoment"));
    QPushButton* konec = Tlacitko(this, "SpeedButton1", QStringLiteral("Konec"));
    konec->setToolTip(QStringLiteral("Konec"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBKoment);
    l->addWidget(konec);
    // Each change of the text goes straight into the header field. Ukaz also triggers this signal
    // by loading the text; the comparison then finds the same text and does not write, so that
    // merely opening the window need not count as a change. A notebook that is not open is left
    // alone.
    connect(DBKoment, &QPlainTextEdit::textChanged, this, [this] {
        if (zapisnik_.Otevreny() && zapisnik_.PoleHlavicky(QStringLiteral("KOMENT")) != DBKoment->toPlainText())
            zapisnik_.Hlavicka().FieldByName(QStringLiteral("KOMENT")).SetAsString(DBKoment->toPlainText());
    });
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
}

void TFRelCom::Ukaz()
{
    DBKoment->setPlainText(zapisnik_.PoleHlavicky(QStringLiteral("KOMENT")));
    show();
    raise();
}

// ---------------------------------------------------------------- progress windows

TFHlaseni::TFHlaseni(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FHlaseni"));
    setWindowTitle(QStringLiteral("Davudere"));
    prubeh_ = new QLineEdit(this);
    prubeh_->setObjectName(QStringLiteral("Edit1"));
    prubeh_->setReadOnly(true);
    QPushButton* zrus = Tlacitko(this, "BitBtn1", QStringLiteral("Zruš"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Probíhá záznam davudereických zápisníků do souboru XLS"), this));
    l->addWidget(prubeh_);
    l->addWidget(zrus);
    // The click just sets a flag. The export learns of it from the result of the next Ukaz, so it
    // stops between two stands and not inside one.
    connect(zrus, &QPushButton::clicked, this, [this] { zruseno_ = true; });
}

// Resets a cancellation left from the previous export, as the same window is used again. Handling
// the events at once lets the window be painted before the long work starts.
void TFHlaseni::Zacni()
{
    zruseno_ = false;
    prubeh_->clear();
    show();
    QCoreApplication::processEvents();
}

// The export runs in the same thread as the windows, so the events must be handled here: otherwise
// neither the new text would be painted nor a click on the button delivered. For stand 3 named Les
// the text reads "3.porost - Les".
bool TFHlaseni::Ukaz(int cislo, const QString& nazev)
{
    prubeh_->setText(QString::number(cislo) + QStringLiteral(".porost - ") + nazev);
    QCoreApplication::processEvents();
    return !zruseno_;
}

TFHlasTis::TFHlasTis(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FHlasTis"));
    setWindowTitle(QStringLiteral("    Stránkování sestavy"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Stránkování sestavy"), this));
}

TFRelKoef::TFRelKoef(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FRelKoef"));
    setWindowTitle(QStringLiteral("Koeficienty"));
    auto* mapa = new QPlainTextEdit(this);
    mapa->setObjectName(QStringLiteral("DrevTab"));
    // One line of the form code=group for each pair, in the order in which MapaSkupin() gives
    // them.
    QStringList radky;
    for (const auto& [kod, skupina] : MapaSkupin())
        radky << QLatin1String(kod) + QLatin1Char('=') + QLatin1String(skupina);
    mapa->setPlainText(radky.join(QLatin1Char('\n')));
}

} // namespace davudere
