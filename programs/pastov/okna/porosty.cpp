/*
 * Three dialogs around the stands of the database: the list to choose or cancel a stand, the form
 * for its description, and the list for saving stands one by one. The first two work directly on
 * the notebook state in the shared program object: choosing sets the held record key, and
 * confirming the form writes the description and marks the notebook as unsaved. The third knows
 * nothing of the database and saves through a callback that gets the position of the stand.
 */
#include "programs/pastov/okna/porosty.h"

#include "programs/pastov/core/popis.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/ukladani.h"
#include "programs/pastov/okna/program.h"
#include "programs/pastov/okna/prvky.h"

#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace pastov {
namespace {

// Creates a field and adds it to the form as one labelled row, so the order of the calls is the
// order on screen.
QLineEdit* EditVeFormulari(QWidget* rodic, QFormLayout* f, const char* jmeno, const QString& popis)
{
    QLineEdit* e = pastov::Edit(rodic, jmeno);
    f->addRow(popis, e);
    return e;
}

// These names serve as database fields and as grid headings alike. The first five are also the
// sort keys in Napln, by position, so a new column belongs behind them.
const char* const kSloupce[] = {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "PLOCHA", "VEK", "VYPOCTENO", "SOUHRN"};

} // namespace

// Sets up an empty grid. The rows come from Napln, which Vyber calls before each showing.
TFVybPor::TFVybPor(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    Stopa(QStringLiteral("TFVybPor.FormCreate"));
    setObjectName(QStringLiteral("FVybPor"));
    setWindowTitle(QStringLiteral("Seznam porostů"));
    mrizka_ = new QTableWidget(this);
    mrizka_->setObjectName(QStringLiteral("DBGrid1"));
    mrizka_->setColumnCount(int(std::size(kSloupce)));
    QStringList hlavicky;
    for (const char* s : kSloupce)
        hlavicky << QLatin1String(s);
    mrizka_->setHorizontalHeaderLabels(hlavicky);
    mrizka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka_->setSelectionMode(QAbstractItemView::SingleSelection);
    vypoctene_ = new QCheckBox(QStringLiteral("Vypočtené"), this);
    vypoctene_->setObjectName(QStringLiteral("CBVypoctene"));
    nevypoctene_ = new QCheckBox(QStringLiteral("Nevypočtené"), this);
    nevypoctene_->setObjectName(QStringLiteral("CBNevypoctene"));
    for (QCheckBox* c : {vypoctene_, nevypoctene_}) {
        c->setChecked(true);
        c->setToolTip(QStringLiteral("Filtr pro zobrazení porostů"));
        // `clicked` comes from the user's click, not from setChecked, so setting a box in code
        // does not refill the grid.
        connect(c, &QCheckBox::clicked, this, &TFVybPor::Napln);
    }
    vyber_ = Tlacitko(this, "SBVyber", QStringLiteral("Vyber porost"), QStringLiteral("Výber porost"));
    auto* zpet = Tlacitko(this, "SBZpet", QStringLiteral("Zpět"), QStringLiteral("Návrat do zápisníku"));
    auto* zrus = Tlacitko(this, "SBZrus", QStringLiteral("Zruš porost"));
    connect(vyber_, &QPushButton::clicked, this, [this] {
        // The row number indexes klice_, which Napln fills in the same order as the grid. Without
        // a current row it is -1, and the dialog stays open.
        const int r = mrizka_->currentRow();
        if (r < 0 || r >= int(klice_.size()))
            return;
        // The choice leaves the dialog through this key; the stand itself is not loaded here.
        program_.Zapisnik.Drzeni.KlicZazn = klice_[std::size_t(r)];
        vybrano_ = true;
        accept();
    });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    connect(zrus, &QPushButton::clicked, this, &TFVybPor::Zrus);
    auto* navigace = new QHBoxLayout;
    // Each function gets the current row and the row count and answers the row to go to. In a grid
    // of 5, "next" from row 4 stays at min(5, 4) = 4. Without a current row (-1), both "previous"
    // and "next" lead to row 0.
    const std::tuple<const char*, const char*, std::function<int(int, int)>> pohyby[] = {
        {"NavPrvni", "První záznam", [](int, int) { return 0; }},
        {"NavPredchozi", "Předcházející záznam", [](int r, int) { return std::max(r - 1, 0); }},
        {"NavDalsi", "Další záznam", [](int r, int n) { return std::min(r + 1, n - 1); }},
        {"NavPosledni", "Poslední záznam", [](int, int n) { return n - 1; }}};
    for (const auto& [jmeno, napoveda, kam] : pohyby) {
        // The caption is the first letter of the hint, so "Další záznam" gives "D". It is cut
        // after the conversion from UTF-8, so that a letter of several bytes is not split.
        auto* b = Tlacitko(this, jmeno, QString::fromUtf8(napoveda).left(1), QString::fromUtf8(napoveda));
        // The function is copied into the handler, because `pohyby` is gone once the constructor
        // returns.
        connect(b, &QPushButton::clicked, this, [this, kam = kam] {
            // In an empty grid "last" would answer row -1.
            if (mrizka_->rowCount() > 0)
                mrizka_->selectRow(kam(mrizka_->currentRow(), mrizka_->rowCount()));
        });
        navigace->addWidget(b);
    }
    auto* l = new QVBoxLayout(this);
    auto* filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Zobrazit:"), this));
    filtr->addWidget(vypoctene_);
    filtr->addWidget(nevypoctene_);
    l->addLayout(filtr);
    l->addLayout(navigace);
    l->addWidget(mrizka_);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(vyber_);
    tlacitka->addWidget(zrus);
    tlacitka->addWidget(zpet);
    l->addLayout(tlacitka);
    resize(640, 420);
}

// The used stands by unit, compartment, subcompartment, stand and group,
// filtered by the two check boxes.
void TFVybPor::Napln()
{
    // Keeps the key with its cells, so that both move together in the sort.
    struct TRadek {
        int Klic;
        QVariantList Bunky;
    };
    std::vector<TRadek> radky;
    platform::db::TTable& por = program_.Db.Tabulka(ETabulkaDb::Por);
    // Walks the table object held by the program and leaves its cursor at the end; code that needs
    // a certain record has to find it again afterwards.
    for (por.First(); !por.Eof(); por.Next()) {
        if (!por.FieldByName(QStringLiteral("USED")).AsBoolean())
            continue;
        const bool vypocteno = por.FieldByName(QStringLiteral("VYPOCTENO")).AsBoolean();
        // A stand is shown when the box for its state is checked. With both boxes off the list is
        // empty.
        if ((vypocteno && !vypoctene_->isChecked()) || (!vypocteno && !nevypoctene_->isChecked()))
            continue;
        TRadek r{int(por.FieldByName(QStringLiteral("KLIC")).AsInteger()), {}};
        for (const char* s : kSloupce)
            r.Bunky << por.FieldByName(QLatin1String(s)).Value();
        radky.push_back(std::move(r));
    }
    // Compares the first five columns in turn and decides on the first that differs. Stands equal
    // in all five keep the order of the table.
    std::stable_sort(radky.begin(), radky.end(), [](const TRadek& a, const TRadek& b) {
        for (int i = 0; i < 5; ++i) {
            const QVariant& x = a.Bunky[i];
            const QVariant& y = b.Bunky[i];
            if (x != y)
                return i == 0 || i == 1 ? x.toInt() < y.toInt() : x.toString() < y.toString();
        }
        return false;
    });
    // Rebuilt together with the rows. The button handlers look up keys by row number, so the two
    // must not get out of step.
    klice_.clear();
    mrizka_->setRowCount(int(radky.size()));
    // The held stand is selected again if the filter still shows it, otherwise the first row.
    int aktualni = 0;
    for (int i = 0; i < int(radky.size()); ++i) {
        klice_.push_back(radky[std::size_t(i)].Klic);
        if (radky[std::size_t(i)].Klic == program_.Zapisnik.Drzeni.KlicZazn)
            aktualni = i;
        for (int s = 0; s < int(std::size(kSloupce)); ++s) {
            const QVariant& v = radky[std::size_t(i)].Bunky[s];
            // Truth values become "Ano" or "Ne" and real numbers go through the shared formatting.
            // The rest is shown as Qt converts it.
            const QString text = v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne"))
                                 : v.typeId() == QMetaType::Double ? platform::FormatGeneral(v.toDouble())
                                                                   : v.toString();
            // The grid takes ownership of the item and deletes the one it replaces, so refilling
            // does not pile up items.
            mrizka_->setItem(i, s, new QTableWidgetItem(text));
        }
    }
    if (!radky.empty())
        mrizka_->selectRow(aktualni);
    // Choosing another stand overwrites the held key, so it is allowed only while the notebook is
    // marked as saved. Set anew at each fill, because the mark may have changed since the last
    // one.
    vyber_->setEnabled(program_.Zapisnik.Drzeni.Ulozeno);
}

// Cancels the selected stand after a question whose preset answer is Cancel. Without a selected
// row nothing is asked.
void TFVybPor::Zrus()
{
    const int r = mrizka_->currentRow();
    if (r < 0 || r >= int(klice_.size()))
        return;
    if (platform::Ui().Ask(QStringLiteral(" Opravdu si přejete zrušit záznam ?"), platform::Buttons::OkCancel,
                           platform::Answer::Cancel)
        != platform::Answer::Ok)
        return;
    // Also gets the notebook's hold state, since the cancelled stand may be the one the notebook
    // holds.
    UvolniPorostZapisniku(program_.Db, klice_[std::size_t(r)], program_.Zapisnik.Drzeni);
    // The grid and klice_ still describe the list from before the cancelling, so both are read
    // again at once.
    Napln();
    QApplication::processEvents();
}

// Shows the list and waits until it closes. The answer is true only after a choice with the
// button, and the key is then in Drzeni.KlicZazn. The flag is cleared first, so that an earlier
// choice does not count when the dialog is used again.
bool TFVybPor::Vyber()
{
    vybrano_ = false;
    Napln();
    exec();
    return vybrano_;
}

// The fields hold plain text and have no validators; the area is judged when the form is
// confirmed.
TFPopisPor::TFPopisPor(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    Stopa(QStringLiteral("TFPopisPor.FormCreate"));
    setObjectName(QStringLiteral("FPopisPor"));
    setWindowTitle(QStringLiteral("Popis porostu (skupiny, etáže)"));
    auto* f = new QFormLayout;
    lhc_ = EditVeFormulari(this, f, "ELHCKod", QStringLiteral("LHC"));
    odd_ = EditVeFormulari(this, f, "EOdd", QStringLiteral("Odd"));
    dil_ = EditVeFormulari(this, f, "EDil", QStringLiteral("Dílec"));
    por_ = EditVeFormulari(this, f, "EPor", QStringLiteral("Porost"));
    psk_ = EditVeFormulari(this, f, "EPsk", QStringLiteral("Porostní skupina"));
    etaz_ = EditVeFormulari(this, f, "EEtaz", QStringLiteral("Etáž"));
    nazev_ = EditVeFormulari(this, f, "ENazev", QStringLiteral("Název"));
    datum_ = EditVeFormulari(this, f, "EDatum", QStringLiteral("Datum"));
    ozn_ = EditVeFormulari(this, f, "EOzn", QStringLiteral("Označení"));
    vek_ = EditVeFormulari(this, f, "EVek", QStringLiteral("Věk"));
    plocha_ = EditVeFormulari(this, f, "EPlocha", QStringLiteral("Plocha"));
    koment_ = new QPlainTextEdit(this);
    koment_->setObjectName(QStringLiteral("Memo1"));
    f->addRow(QStringLiteral("Komentář"), koment_);
    auto* ok = Tlacitko(this, "BOK", QStringLiteral("OK"));
    auto* zpet = Tlacitko(this, "BZpet", QStringLiteral("Zpět"));
    // Leads to Ok() and not straight to accept, so the form closes only when the entries were
    // taken over.
    connect(ok, &QPushButton::clicked, this, &TFPopisPor::Ok);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zpet);
    l->addLayout(tlacitka);
}

// Fills each field from the stand before showing the form, so texts left from a cancelled edit do
// not come back. True means that Ok has already written the changes into the stand.
bool TFPopisPor::Uprav()
{
    const TPopisPorostu t = PopisPorostu(program_.Zapisnik.Porost);
    lhc_->setText(t.Lhc);
    odd_->setText(t.Odd);
    dil_->setText(t.Dil);
    por_->setText(t.Por);
    psk_->setText(t.Psk);
    etaz_->setText(t.Etaz);
    nazev_->setText(t.Nazev);
    datum_->setText(t.Datum);
    ozn_->setText(t.Oznaceni);
    vek_->setText(t.Vek);
    plocha_->setText(t.Plocha);
    koment_->setPlainText(t.Komentar);
    return exec() == QDialog::Accepted;
}

// The counterpart of Uprav: a field added to the form has to be read here and filled there, or its
// content is lost on confirming.
void TFPopisPor::Ok()
{
    TPopisPorostu t;
    t.Lhc = lhc_->text();
    t.Odd = odd_->text();
    t.Dil = dil_->text();
    t.Por = por_->text();
    t.Psk = psk_->text();
    t.Etaz = etaz_->text();
    t.Nazev = nazev_->text();
    t.Datum = datum_->text();
    t.Oznaceni = ozn_->text();
    t.Vek = vek_->text();
    t.Plocha = plocha_->text();
    t.Komentar = koment_->toPlainText();
    // The area is read first: a typo in it writes nothing.
    if (!ZapisPopisPorostu(t, program_.Zapisnik.Porost)) {
        // The form stays open with what was typed, and the cursor goes to the area for correction.
        platform::Ui().Error(QStringLiteral("Chyba v zadání plochy"));
        plocha_->setFocus();
        return;
    }
    // Marks the notebook as unsaved even if no text was changed. While this holds, the stand list
    // keeps its choose button disabled.
    program_.Zapisnik.Drzeni.Ulozeno = false;
    program_.Zapisnik.P.ZmenaOznaceni = true;
    accept();
}

// Offers the stands for saving one at a time. Closing the window is possible at any point, with
// stands still at "ne".
TFSeznPor::TFSeznPor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSeznPor"));
    setWindowTitle(QStringLiteral("Ukládání porostů do databáze"));
    setMinimumSize(280, 200);
    seznam_ = new QTreeWidget(this);
    seznam_->setObjectName(QStringLiteral("ListView1"));
    seznam_->setHeaderLabels({QStringLiteral("Porost"), QStringLiteral("Uloženo")});
    seznam_->setColumnWidth(0, 190);
    seznam_->setColumnWidth(1, 60);
    seznam_->setRootIsDecorated(false);
    auto* uloz = Tlacitko(this, "BUlozit", QStringLiteral("Uložit do databáze"));
    uloz->setDefault(true);
    auto* zavrit = Tlacitko(this, "BZavrit", QStringLiteral("Zavřít"));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(uloz, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* i = seznam_->currentItem();
        // Skips a stand already saved, so a second click does not store it twice. Does nothing
        // without a selected row or a callback.
        if (!i || i->text(1) == QLatin1String("Ano") || !uloz_)
            return;
        // The position in the tree equals the index in the list given to Ukaz, because the rows
        // are added in that order and sorting is not switched on. The mark changes only when the
        // callback answers true, so a failed save can be tried again.
        if (uloz_(seznam_->indexOfTopLevelItem(i)))
            i->setText(1, QStringLiteral("Ano"));
    });
    auto* l = new QVBoxLayout(this);
    l->addWidget(seznam_);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(uloz);
    tlacitka->addWidget(zavrit);
    l->addLayout(tlacitka);
}

// Starts each showing with a fresh list in which every stand is marked "ne". The call returns when
// the window closes, so the saving happens inside it, through `uloz`. The callback stays stored
// afterwards, until the next call replaces it.
void TFSeznPor::Ukaz(const QStringList& porosty, const std::function<bool(int)>& uloz)
{
    uloz_ = uloz;
    seznam_->clear();
    for (const QString& p : porosty)
        seznam_->addTopLevelItem(new QTreeWidgetItem({p, QStringLiteral("ne")}));
    exec();
}

} // namespace pastov
