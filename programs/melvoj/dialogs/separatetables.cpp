/*
 * Edits the separate tables in one grid per tab, over tables that the caller lends through
 * `tabulka`. The constructor puts its own posting step in front of each table it gets, so a row
 * typed in a grid and a row written by a picker pass through the same code. That step reaches back
 * into the dialog, which is why the destructor must take it out again. The tab list, the pages and
 * the picker lookup are tied together by position and by file name.
 */
#include "programs/melvoj/dialogs/separatetables.h"

#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "platform/db/field.h"
#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace melvoj {

using platform::db::TTable;

namespace {

// The tabs in their order: grid, caption, table, the protection kind whose
// name the post fills (empty: the table keeps its NAZEV) and its code column.
struct TTab {
    const char* Grid;
    const char* Titulek;
    const char* Soubor;
    const char* Druh;
    const char* Kod;
};
// The position of a row here is also its index in stranky_, which Vyber relies on. Vyber finds the
// row by comparing the file name with "Por<kind>.DB", case included, so a table served by a picker
// must keep that spelling.
constexpr TTab kTaby[] = {
    {"DBG_PorKTG", "Kategorie", "PorKtg.DB", "", "KTG"},
    {"DBG_PorZvl", "Zvláštní statut", "PorZvl.DB", "", "ZVL_KOD"},
    {"DBG_PorPO", "Ptačí oblast", "PorPO.DB", "PO", "PO_KOD"},
    {"DBG_PorEVL", "Evropsky významná lokalita", "PorEVL.DB", "EVL", "EVL_KOD"},
    {"DBG_PorNP", "Národní park", "PorNP.DB", "NP", "NP_KOD"},
    {"DBG_PorCHKO", "CHKO", "PorCHKO.DB", "CHKO", "CHKO_KOD"},
    {"DBG_PorNPP", "Národní přírodní památka", "PorNPP.DB", "NPP", "NPP_KOD"},
    {"DBG_PorNPR", "Národní přírodní rezervace", "PorNPR.DB", "NPR", "NPR_KOD"},
    {"DBG_PorPP", "Přírodní památka", "PorPP.DB", "PP", "PP_KOD"},
    {"DBG_PorPR", "Přírodní rezervace", "PorPR.DB", "PR", "PR_KOD"},
    {"DBG_PorSCHU", "Smluvně chráněné území", "PorSCHU.DB", "", "SCHU_KOD"},
};
// The order in which closing posts the tables.
constexpr const char* kPoradiUlozeni[] = {"DBG_PorNPP", "DBG_PorKTG", "DBG_PorNPR", "DBG_PorZvl",
                                          "DBG_PorPP",  "DBG_PorPR",  "DBG_PorPO",  "DBG_PorEVL",
                                          "DBG_PorNP",  "DBG_PorCHKO", "DBG_PorSCHU"};

} // namespace

TFSpKtgZvlOchr::TFSpKtgZvlOchr(std::function<TTable*(const QString&)> tabulka, TNazevOchrany nazev, bool pouzivaSe,
                               QWidget* parent)
    : QDialog(parent), nazev_(std::move(nazev))
{
    setObjectName(QStringLiteral("FSpKtgZvlOchr"));
    setWindowTitle(QStringLiteral("Kategorie, zvláštní statut a ochrana přírody"));
    resize(900, 560);
    LNepouz2 = CervenyPopisek(this, "LNepouz2",
                       QStringLiteral("Formuláře samostaných tabulek  Ktg, zvlst a ochr. prir.  se nepoužívají. Místo "
                                      "nich se používá Kategpor. "));
    LNepouz1 = CervenyPopisek(this, "LNepouz1",
                       QStringLiteral("Pokud chcete používat tyto  formuláře, zrušte zaškrtnutí v hlavičce a nastavení."));
    // Both red notices appear only when the separate tables are not in use; the grids and pickers
    // stay usable either way.
    LNepouz1->setVisible(!pouzivaSe);
    LNepouz2->setVisible(!pouzivaSe);
    auto* pickers = new QGridLayout;
    Vybery = VytvorVybery(this, pickers, [this](QComboBox* picker, int index) { Vyber(picker, index); });
    LabCis = new QLabel(this);
    LabCis->setObjectName(QStringLiteral("LabCis"));
    ButAbec = new QPushButton(QStringLiteral("Setřídit číselníky abecedně"), this);
    ButAbec->setObjectName(QStringLiteral("ButAbec"));
    ButDleCisla = new QPushButton(QStringLiteral("Setřídit číselníky dle čísla"), this);
    ButDleCisla->setObjectName(QStringLiteral("ButDleCisla"));
    for (QPushButton* b : {ButAbec, ButDleCisla}) {
        // Without this a button in a QDialog can take the Enter key, and Enter pressed elsewhere
        // in the dialog would re-sort the pickers.
        b->setAutoDefault(false);
        const bool abecedne = b == ButAbec;
        connect(b, &QPushButton::clicked, this, [this, abecedne] { LabCis->setText(SetridVybery(Vybery, abecedne)); });
    }
    auto* sort = new QHBoxLayout;
    sort->addWidget(ButAbec);
    sort->addWidget(ButDleCisla);
    sort->addWidget(LabCis, 1);
    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("PageControl1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNepouz2);
    layout->addWidget(LNepouz1);
    layout->addLayout(pickers);
    layout->addLayout(sort);
    layout->addWidget(Stranky, 1);
    for (const TTab& tab : kTaby) {
        auto* grid = new dialogs::TTableGrid(Stranky);
        grid->setObjectName(QString::fromLatin1(tab.Grid));
        Stranky->addTab(grid, QString::fromUtf8(tab.Titulek));
        // An empty `tabulka` function must not be called, since std::function would throw; it
        // counts as having no table.
        TTable* table = tabulka ? tabulka(QString::fromLatin1(tab.Soubor)) : nullptr;
        // The page is stored even without a table, so that stranky_ keeps the same indexes as
        // kTaby.
        stranky_.push_back({grid, table, {}});
        if (!table)
            continue;
        // The old handler has to be saved before the next assignment replaces it.
        stranky_.back().Puvodni = table->BeforePost;
        const QString druh = QString::fromLatin1(tab.Druh);
        const QString kod = QString::fromLatin1(tab.Kod);
        // `druh` and `kod` are captured by value because the handler runs long after this loop
        // pass has ended.
        table->BeforePost = [this, druh, kod](TTable& t) { PredUlozenim(t, druh, kod); };
        grid->SetTable(table);
    }
    Stranky->setCurrentIndex(0);
}

TFSpKtgZvlOchr::~TFSpKtgZvlOchr()
{
    // The grids are children of the dialog and still exist here, as Qt deletes them only in the
    // base destructor. Each one lets go of its table first; then the table gets its handler back,
    // because the one set by the constructor holds `this`.
    for (TStranka& s : stranky_) {
        s.Mrizka->SetTable(nullptr);
        if (s.Tabulka)
            s.Tabulka->BeforePost = std::move(s.Puvodni);
    }
}

// Returns nullptr for a name that no tab has, which done() checks.
dialogs::TTableGrid* TFSpKtgZvlOchr::Mrizka(const QString& jmeno) const
{
    for (const TStranka& s : stranky_)
        if (s.Mrizka->objectName() == jmeno)
            return s.Mrizka;
    return nullptr;
}

void TFSpKtgZvlOchr::PripravVybery(const QString& programDir, const QString& adresarPHS)
{
    NaplnVybery(Vybery, programDir, adresarPHS);
}

// Example: a picker of kind "NPP" gives "PorNPP.DB", which is index 6 in kTaby; the code then goes
// into NPP_KOD of the table in stranky_[6].
void TFSpKtgZvlOchr::Vyber(QComboBox* picker, int index)
{
    const QString druh = DruhVyberu(Vybery, picker);
    const auto tab = std::find_if(std::begin(kTaby), std::end(kTaby), [&druh](const TTab& t) {
        return QString::fromLatin1(t.Soubor) == QStringLiteral("Por%1.DB").arg(druh);
    });
    if (index < 0 || druh.isEmpty() || tab == std::end(kTaby))
        return;
    const TStranka& s = stranky_[std::size_t(tab - std::begin(kTaby))];
    TTable* table = s.Tabulka;
    // Uloz stands last, so the grid is asked to save only when the table can take the choice; if
    // it refuses, nothing is written.
    if (!table || !table->Active() || !table->CanModify() || table->IsEmpty() || !s.Mrizka->Uloz())
        return;
    const QModelIndex current = s.Mrizka->currentIndex();
    // Grid rows count from 0 and records from 1: row 4 is record 5. With no current cell the first
    // record is taken.
    table->SetRecNo(current.isValid() ? current.row() + 1 : 1);
    try {
        table->Edit();
        table->FieldByName(QString::fromLatin1(tab->Kod)).SetAsInteger(picker->itemData(index).toInt());
        // For a kind with a name lookup, the posting step replaces this text with the name found
        // for the code. For PorSCHU, whose kind is empty, the picker's text is what stays.
        table->FieldByName(QStringLiteral("NAZEV")).SetAsString(picker->itemText(index));
        table->Post();
    } catch (const std::exception& e) {
        // A failed post can leave the row in edit state; cancelling drops the half-written choice
        // before the message is shown.
        if (table->State() != platform::db::TDataSetState::dsBrowse)
            table->Cancel();
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
    s.Mrizka->Model()->Obnov();
}

// The name follows from the code at each post, so a name typed by hand is overwritten where the
// table has a kind. bezKroku_ is shared by all tabs and keeps the step's own post from starting it
// again.
void TFSpKtgZvlOchr::PredUlozenim(TTable& table, const QString& druh, const QString& sloupecKodu)
{
    KrokPredUlozenim(table, bezKroku_, [&] {
        if (!druh.isEmpty() && nazev_)
            table.FieldByName(QStringLiteral("NAZEV"))
                .SetAsString(nazev_(druh, qint32(table.FieldByName(sloupecKodu).AsInteger())));
    });
}

// Accepting, rejecting and closing the window all arrive here in Qt. If MuzeZavrit refuses, the
// base method is not called and the dialog stays open.
void TFSpKtgZvlOchr::done(int result)
{
    std::vector<dialogs::TTableGrid*> mrizky;
    for (const char* jmeno : kPoradiUlozeni)
        if (dialogs::TTableGrid* m = Mrizka(QString::fromLatin1(jmeno)))
            mrizky.push_back(m);
    if (MuzeZavrit(mrizky))
        QDialog::done(result);
}

} // namespace melvoj
