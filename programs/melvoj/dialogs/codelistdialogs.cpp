/*
 * Lets the user edit code-list tables in modal grids. The entry functions at the end build a
 * dialog on the stack and pass through UkazModalne, which opens the tables, runs the dialog and
 * closes them again. The constructor only pairs grids with closed tables; Otevri first gives a
 * subclass the chance to create a missing table, then opens and binds them. tables_ and grids_ run
 * in parallel, so one index names a grid and its table. Closing has two stages: done() saves
 * through the grids and may refuse, while Uzavri runs after exec() has returned and can no longer
 * refuse.
 */
#include "programs/melvoj/dialogs/codelistdialogs.h"

#include "programs/melvoj/dialogs/dialogy.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace melvoj {

using platform::db::TTable;

TCiselnikovyDialog::TCiselnikovyDialog(const QString& jmeno, const QString& titulek, std::vector<TMrizka> mrizky,
                                       QWidget* parent)
    : QDialog(parent), grids_layout_(new QHBoxLayout(this))
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    resize(mrizky.size() > 1 ? 900 : 640, 420);
    for (const TMrizka& mrizka : mrizky)
        PridejMrizku(mrizka);
}

// The tables are destroyed with the members, before the QWidget base deletes the child grids, so a
// grid still bound would outlive its table. After Uzavri the grids are unbound already; this
// matters when opening failed and Uzavri was not called.
TCiselnikovyDialog::~TCiselnikovyDialog()
{
    // The grids' models refer to the tables: they go first.
    for (dialogs::TTableGrid* grid : grids_)
        grid->SetTable(nullptr);
}

void TCiselnikovyDialog::PridejMrizku(const TMrizka& mrizka)
{
    const QString soubor = QString::fromUtf8(mrizka.Soubor);
    auto table = std::make_unique<TTable>(soubor);
    table->SetTableName(soubor);
    auto* column = new QVBoxLayout;
    if (mrizka.Popisek) {
        auto* label = new QLabel(QString::fromUtf8(mrizka.Popisek), this);
        // The number is taken before the grid is stored, so the first caption becomes Label1. A
        // grid without a caption still uses up its number.
        label->setObjectName(QStringLiteral("Label%1").arg(grids_.size() + 1));
        column->addWidget(label);
    }
    auto* grid = new dialogs::TTableGrid(this);
    grid->setObjectName(QString::fromUtf8(mrizka.Jmeno));
    column->addWidget(grid);
    grids_layout_->addLayout(column);
    tables_.push_back(std::move(table));
    grids_.push_back(grid);
}

void TCiselnikovyDialog::Otevri(const QString& adresar, bool zamceno)
{
    // Must come before the loop, because Open() throws for a missing table.
    PredOtevrenim(adresar);
    for (size_t i = 0; i < tables_.size(); ++i) {
        TTable& table = *tables_[i];
        table.SetDatabaseName(adresar);
        table.SetReadOnly(zamceno);
        table.Open();
        grids_[i]->SetTable(&table);
    }
}

// Needs Otevri to have run. With the keys 10, 20 and 30, the key 15 lands on 20; the key 99 runs
// past the end and Last() brings it back to 30. An invalid key or an empty table leaves the grid's
// row as it is.
void TCiselnikovyDialog::NastavNaKlic(int mrizka, const QVariant& klic)
{
    TTable& table = Tabulka(mrizka);
    if (!klic.isValid() || table.IsEmpty())
        return;
    table.FindNearest({klic});
    if (table.Eof())
        table.Last();
    dialogs::TTableGrid* grid = Mrizka(mrizka);
    // Record numbers count from one and model rows from zero: record 3 is row 2.
    grid->setCurrentIndex(grid->Model()->index(table.RecNo() - 1, 0));
}

bool MuzeZavrit(const std::vector<dialogs::TTableGrid*>& grids)
{
    bool saved = true;
    // Uloz() stands on the left so that it runs for each grid, even after an earlier one failed.
    // With the operands swapped, the first failure would leave the later grids unsaved.
    for (dialogs::TTableGrid* grid : grids)
        saved = grid->Uloz() && saved;
    return saved
        || platform::Ui().Ask(QStringLiteral("Zavřít bez uložení ?"), platform::Buttons::YesNo, platform::Answer::No)
               == platform::Answer::Yes;
}

void ZavriTabulky(const std::vector<std::pair<dialogs::TTableGrid*, TTable*>>& grids)
{
    for (const auto& [grid, table] : grids) {
        grid->SetTable(nullptr);
        // Caught per table, so that a table that fails does not keep the following ones from being
        // closed.
        try {
            if (table->Active())
                table->CheckBrowseMode();
            table->Close();
        } catch (const std::exception&) {
        }
    }
}

// QDialog routes accept(), reject() and the window's close button through here, so refusing keeps
// exec() running and the dialog on screen.
void TCiselnikovyDialog::done(int result)
{
    if (MuzeZavrit(grids_))
        QDialog::done(result);
}

void TCiselnikovyDialog::Uzavri()
{
    std::vector<std::pair<dialogs::TTableGrid*, TTable*>> grids;
    for (size_t i = 0; i < tables_.size(); ++i)
        grids.emplace_back(grids_[i], tables_[i].get());
    ZavriTabulky(grids);
}

TFSP_Majet::TFSP_Majet(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FSP_Majet"), QStringLiteral("Majetky"), {{"DBGrid1", "MAJETKY.DB"}}, parent)
{
}

TFSP_OLH::TFSP_OLH(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FSP_OLH"), QStringLiteral("Odborní lesní hospodáři"), {{"DBGrid1", "OLH.DB"}},
                         parent)
{
}

TFSP_Katast::TFSP_Katast(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FSP_Katast"), QStringLiteral("Katastry"), {{"DBGrid1", "KATASTRY.DB"}}, parent)
{
}

TFSP_OrgUr::TFSP_OrgUr(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FSP_OrgUr"), QStringLiteral("Číselník správ a revírů"),
                         {{"DBGrid1", "ORGUR1.DB", "Číselník lesních správ [závodů]"},
                          {"DBGrid2", "ORGUR2.DB", "Číselník revírů"},
                          {"DBGrid3", "ORGUR3.DB", "Číselník les. úseků"}},
                         parent)
{
}

// Only the third table is created on demand; the other two have to exist, or Otevri throws. The
// local table object serves the creation alone, and the dialog's own one opens the file
// afterwards.
void TFSP_OrgUr::PredOtevrenim(const QString& adresar)
{
    TTable usek;
    usek.SetDatabaseName(adresar);
    usek.SetTableName(QStringLiteral("ORGUR3.DB"));
    if (usek.Exists())
        return;
    usek.FieldDefs().Add(QStringLiteral("KOD"), platform::db::TFieldType::ftInteger);
    usek.FieldDefs().Add(QStringLiteral("POPIS"), platform::db::TFieldType::ftString, 20);
    usek.IndexDefs().Add(QStringLiteral("AAA"), QStringLiteral("KOD"), platform::db::ixPrimary);
    usek.CreateTable();
}

TFPLT_LT::TFPLT_LT(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FPLT_LT"), QStringLiteral("PLT dle  LT"), {{"DBGrid1", "PLT_LT.DB"}}, parent)
{
}

void TFPLT_LT::PredOtevrenim(const QString& adresar)
{
    TTable plt;
    plt.SetDatabaseName(adresar);
    plt.SetTableName(QStringLiteral("PLT_LT.DB"));
    if (plt.Exists())
        return;
    plt.SetExclusive(true);
    plt.FieldDefs().Add(QStringLiteral("PLT"), platform::db::TFieldType::ftString, 10);
    plt.FieldDefs().Add(QStringLiteral("LT"), platform::db::TFieldType::ftString, 250);
    plt.CreateTable();
}

// Call it after Otevri, whose plain binding would otherwise replace these column labels.
void TFPLT_LT::Popisy()
{
    Mrizka(0)->SetTable(&Tabulka(0),
                        {{QStringLiteral("PLT"), QStringLiteral("PLT"), 80},
                         {QStringLiteral("LT"), QStringLiteral("lesní typy a soubory lesních typů, oddělují se čárkou"), 600}});
}

TFSmlChrUz::TFSmlChrUz(QWidget* parent)
    : TCiselnikovyDialog(QStringLiteral("FSmlChrUz"), QStringLiteral("Smluvně chráněná území"),
                         {{"DBGrid1", "CisSCHU.db"}}, parent)
{
}

// True means that the dialog was shown, not that anything was changed or saved. An exception from
// `otevri` ends here as a message, and `uzavri` is then not called.
bool UkazModalne(QDialog& dialog, const std::function<void()>& otevri, const std::function<void()>& uzavri)
{
    try {
        otevri();
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
        return false;
    }
    QApplication::processEvents();
    dialog.exec();
    uzavri();
    QApplication::processEvents();
    return true;
}

namespace {

// A negative `mrizka` means no positioning. The positioning shares the callback with Otevri
// because it needs the open table, and so its errors are reported like a failed opening.
bool Ukaz(TCiselnikovyDialog& dialog, const TCiselnikyPHS& phs, int mrizka = -1, const QVariant& klic = {})
{
    return UkazModalne(
        dialog,
        [&] {
            dialog.Otevri(phs.Adresar, phs.Zamceno);
            if (mrizka >= 0)
                dialog.NastavNaKlic(mrizka, klic);
        },
        [&] { dialog.Uzavri(); });
}

} // namespace

bool ZobrazMajetky(QWidget* rodic, const TCiselnikyPHS& phs, const QVariant& majKod)
{
    TFSP_Majet dialog(rodic);
    return Ukaz(dialog, phs, 0, majKod);
}

bool ZobrazOLH(QWidget* rodic, const TCiselnikyPHS& phs)
{
    TFSP_OLH dialog(rodic);
    return Ukaz(dialog, phs);
}

bool ZobrazKatastry(QWidget* rodic, const TCiselnikyPHS& phs, const QVariant& kuKod)
{
    TFSP_Katast dialog(rodic);
    return Ukaz(dialog, phs, 0, kuKod);
}

bool ZobrazOrgUr(QWidget* rodic, const TCiselnikyPHS& phs)
{
    TFSP_OrgUr dialog(rodic);
    return Ukaz(dialog, phs);
}

bool ZobrazPLT_LT(QWidget* rodic, const QString& adresarPHS)
{
    TFPLT_LT dialog(rodic);
    // Calls UkazModalne directly instead of Ukaz because the column labels have to follow Otevri
    // within the same callback.
    return UkazModalne(
        dialog,
        [&] {
            dialog.Otevri(adresarPHS, false);
            dialog.Popisy();
        },
        [&] { dialog.Uzavri(); });
}

bool ZobrazSmluvneChranenaUzemi(QWidget* rodic, const QString& adresarPHS)
{
    TFSmlChrUz dialog(rodic);
    return Ukaz(dialog, {adresarPHS, false});
}

} // namespace melvoj
