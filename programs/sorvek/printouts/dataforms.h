#pragma once
// The data forms of "Databáze": the work tables of tables 1 to 6 in
// editable grids under a navigator. A grid posts every edit into the work
// table at once, so the next printout reads what was edited. A live query
// is shown as the table itself with the rows outside its condition hidden.
// The tables are opened shared; a post that the data layer refuses (another
// holds the table) is reported with its message.
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

namespace dialogs {
class TTableGrid;
}
namespace platform::db {
class TTable;
}

class QTabWidget;

namespace sorvek {

class TSestavy;

class TFDataTabulky final : public QDialog {
public:
    // One grid: its columns and the condition of its rows (none: all).
    struct TMrizka {
        const char* Jmeno; // "DBGrid1"
        QString Stranka;   // the notebook page's caption
        std::function<bool(platform::db::TTable&)> Podminka;
    };
    TFDataTabulky(QWidget* parent, const char* jmeno, const QString& titulek, const QString& tabulka,
                  const QStringList& sloupce, const std::vector<TMrizka>& mrizky);
    ~TFDataTabulky() override;
    dialogs::TTableGrid* Mrizka(int i) const { return mrizky_.at(size_t(i)).grid; }
    // The grid the navigator works on (the notebook's page).
    dialogs::TTableGrid* Aktualni() const;
    // Hides the rows outside each grid's condition (after the table changed).
    void Omez();
    void Navigator(int tlacitko);

private:
    struct TMrizkaStav {
        dialogs::TTableGrid* grid;
        std::function<bool(platform::db::TTable&)> podminka;
    };
    std::vector<TMrizkaStav> mrizky_;
    std::vector<std::unique_ptr<platform::db::TTable>> tabulky_;
    QTabWidget* zalozky_ = nullptr;
};

// The entries of "Databáze", each after its table's computed check.
void ZobrazDataTabulky1(TSestavy& s, QWidget* okno);
void ZobrazDataTabulky2(TSestavy& s, QWidget* okno);
void ZobrazDataTabulky3(TSestavy& s, QWidget* okno, bool detailni);
void ZobrazDataTabulky4(TSestavy& s, QWidget* okno);
void ZobrazDataTabulky5(TSestavy& s, QWidget* okno);
void ZobrazDataTabulky6(TSestavy& s, QWidget* okno);
// Closes every data form (before a new calculation).
void ZavriDataTabulek(QWidget* okno);

} // namespace sorvek
