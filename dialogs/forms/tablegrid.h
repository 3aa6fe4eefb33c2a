#pragma once
// The data-aware table grid of the code-list dialogs: an item model over an
// open platform::db::TTable (one row a record of the current order and
// range, one column a field) and the view that shows it.
//
// Every edit of a cell is posted at once: the record is put in edit mode (or
// appended for the new row below the last one), the typed text assigned and
// the record posted, so the table's BeforePost step runs for each edit. A
// post that fails is cancelled on the table and reported, but what the user
// typed stays in the row (shown in its cells) and is posted again with the
// next edit of that row or by Uloz(). A table that cannot be modified (read
// only, or a file that cannot be written) refuses edits.
//
// In the view, Enter moves to the next column (also when it ends an edit);
// in the last column it leaves the selection where it is. Down on the last
// row, or Insert, opens the new row; Ctrl+Delete deletes the current record
// after the question "Smazat záznam ?".
#include <QAbstractTableModel>
#include <QMap>
#include <QTableView>

#include <vector>

namespace platform::db {
class TTable;
}

namespace dialogs {

// One column of the grid: the field, its label (the field name when empty)
// and its width in pixels (the view's default when 0).
struct TSloupecMrizky {
    QString Pole;
    QString Popis;
    int Sirka = 0;
};

class TTableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TTableGridModel(platform::db::TTable* table, QObject* parent = nullptr);

    platform::db::TTable* Table() const { return table_; }
    // The columns shown; empty: every field of the table under its own name.
    void SetSloupce(std::vector<TSloupecMrizky> sloupce);
    const std::vector<TSloupecMrizky>& Sloupce() const { return sloupce_; }

    // The new row below the last record (shown while open).
    void OtevriNovyRadek();
    bool NovyRadekOtevren() const { return novyRadek_; }
    // Some row holds typed values that are not in the table yet.
    bool MaNeulozene() const { return !neulozene_.isEmpty(); }

    // Posts every row kept after a failed post; true when none is left.
    bool Uloz();
    // Deletes the record of the row; false when it cannot be deleted.
    bool SmazRadek(int row);
    // Shows the table as it is now (after changes made past the model).
    void Obnov();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The posted record stands on this row now (a changed key moves it).
    void ZaznamPresunut(int row);

private:
    bool Zapisovatelna() const;
    int FieldIndex(int column) const;
    int PocetZaznamu() const;
    // The record of the row (kNovy for the new row).
    qint64 RowIdOf(int row) const;
    bool PostRecord(qint64 rowId);
    void ShowAll();

    platform::db::TTable* table_;
    std::vector<TSloupecMrizky> sloupce_;
    bool novyRadek_ = false;
    // Typed texts not in the table: record (stable while the table is open)
    // -> column -> text.
    QMap<qint64, QMap<int, QString>> neulozene_;
};

class TTableGrid : public QTableView {
    Q_OBJECT
public:
    explicit TTableGrid(QWidget* parent = nullptr);

    // Shows the table (nullptr: nothing); the model belongs to the grid.
    void SetTable(platform::db::TTable* table, std::vector<TSloupecMrizky> sloupce = {});
    TTableGridModel* Model() const { return model_; }

    // Moves the selection to the next column; false in the last one.
    bool DalsiSloupec();
    // Ends an open edit as leaving the cell does: the typed text is posted
    // (or kept, when the post fails). Call it before the grid goes away.
    void DokonciEditaci();
    // Ends the edit and posts every kept row; true when nothing is left.
    bool Uloz();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Selects the row the posted record moved to.
    void Presun();

    TTableGridModel* model_ = nullptr;
    int presunNa_ = -1;
};

} // namespace dialogs
