/*
 * Shows a workbook's sheets in a table view with a tab for each. A change of tab or a Refresh
 * leads to ShowSheet, which hands the sheet to the model and then sets column widths, row heights,
 * merged spans and the spill of long texts, in that order. The model keeps a pointer to the sheet
 * and its extent, but reads cell contents whenever the view asks. The workbook is held by
 * reference and must outlive the view. Sheets, rows and columns count from 1 in the workbook and
 * from 0 in Qt.
 */
#include "platform/office/sheetview.h"

#include "platform/text/numbers.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace platform::office {

// Presents one worksheet to Qt. The extent is taken once in SetSheet, so cells added beyond it
// appear only after the sheet is set again.
class TSheetModel : public QAbstractTableModel {
public:
    void SetSheet(TWorksheet* sheet)
    {
        beginResetModel();
        sheet_ = sheet;
        last_ = sheet ? sheet->LastUsedCell() : TCellRef{};
        // A merge may reach past the last used cell. If that is A1 and A1:C1 is merged, the model
        // needs three columns for the span to fit.
        for (const TRange& m : sheet ? sheet->Merges() : std::vector<TRange>{}) {
            last_.Row = std::max(last_.Row, m.Row2);
            last_.Column = std::max(last_.Column, m.Column2);
        }
        endResetModel();
    }
    TWorksheet* Sheet() const { return sheet_; }

    // Cells count from 1, so the last row's number is also the row count. A valid parent has no
    // children, since this is a flat table.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : last_.Row; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : last_.Column; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!sheet_ || !index.isValid())
            return {};
        const int row = index.row() + 1;
        const int column = index.column() + 1;
        switch (role) {
        case Qt::DisplayRole: {
            const std::optional<double> number = sheet_->Number(row, column);
            const QString format = sheet_->NumberFormat(row, column);
            const qsizetype dot = format.indexOf(QLatin1Char('.'));
            // Only the zeros straight after the first dot set the decimals: "#,##0.00" gives 2,
            // "0.0#" gives 1, and a format without a dot gives 0. General and formats without a
            // zero fall through to the sheet's own text.
            if (number && format != QStringLiteral("General") && format.contains(QLatin1Char('0'))) {
                int decimals = 0;
                for (qsizetype i = dot + 1; dot >= 0 && i < format.size() && format.at(i) == QLatin1Char('0'); ++i)
                    ++decimals;
                return platform::FormatFixed(*number, decimals);
            }
            return sheet_->Text(row, column);
        }
        case Qt::FontRole: {
            const TFontSpec spec = sheet_->Font(row, column);
            QFont font;
            font.setBold(spec.Bold);
            font.setItalic(spec.Italic);
            font.setUnderline(spec.Underline);
            return font;
        }
        case Qt::BackgroundRole: {
            const QString argb = sheet_->Fill(row, column);
            // The fill is eight hex digits with alpha first. Dropping the first two turns
            // "FFFFFF00" into "#FFFF00"; a text of another length leaves the cell unfilled.
            if (argb.size() == 8)
                return QBrush(QColor(QStringLiteral("#") + argb.mid(2)));
            return {};
        }
        case Qt::TextAlignmentRole:
            return sheet_->Number(row, column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Sections count from 0, so section 26 is headed AA.
        return orientation == Qt::Horizontal ? QVariant(ColumnLetters(section + 1)) : QVariant(section + 1);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    TWorksheet* sheet_ = nullptr;
    TCellRef last_;
};

TSheetView::TSheetView(TWorkbook& book, QWidget* parent) : QWidget(parent), book_(book)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("SheetTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new TSheetModel;
    model_->setParent(this);
    table_->setModel(model_);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("SheetTabs"));
    tabs_->setShape(QTabBar::RoundedSouth);
    layout->addWidget(table_, 1);
    layout->addWidget(tabs_);
    connect(tabs_, &QTabBar::currentChanged, this, [this] { ShowSheet(); });
    Refresh();
}

TSheetView::~TSheetView() = default;

// Gives 0 when there is no tab, as Qt's current index is then -1.
int TSheetView::CurrentSheet() const { return tabs_->currentIndex() + 1; }

// The redraw comes through currentChanged, so choosing the sheet already shown does nothing;
// Refresh is the way to reload it.
void TSheetView::SetCurrentSheet(int index) { tabs_->setCurrentIndex(index - 1); }

// Rebuilds the tabs from the book and stays on the same position where it can. With sheet 3 shown
// and two sheets left, min(3, 2) - 1 selects index 1, the second sheet.
void TSheetView::Refresh()
{
    const int current = std::max(1, CurrentSheet());
    // Removing and adding tabs changes the current one. Without the block, each change would run
    // ShowSheet on a half-built bar; the call at the end does it once.
    const QSignalBlocker block(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (int i = 1; i <= book_.SheetCount(); ++i)
        tabs_->addTab(book_.Sheet(i).Name());
    tabs_->setCurrentIndex(std::min(current, book_.SheetCount()) - 1);
    ShowSheet();
}

void TSheetView::ShowSheet()
{
    const int index = CurrentSheet();
    TWorksheet* sheet = index >= 1 && index <= book_.SheetCount() ? &book_.Sheet(index) : nullptr;
    model_->SetSheet(sheet);
    // Spans belong to the table view, not to the model, so those of the sheet shown before must go
    // first.
    table_->clearSpans();
    if (!sheet)
        return;
    // Widths in characters of about 7 pixels, heights in points.
    for (int c = 0; c < model_->columnCount(); ++c)
        table_->setColumnWidth(c, static_cast<int>(std::lround(sheet->ColumnWidth(c + 1) * 7 + 5)));
    // Points to pixels at 96 per inch: a height of 15 becomes 20.
    for (int r = 0; r < model_->rowCount(); ++r)
        table_->setRowHeight(r, static_cast<int>(std::lround(sheet->RowHeight(r + 1) * 96.0 / 72.0)));
    for (const TRange& m : sheet->Merges())
        table_->setSpan(m.Row1 - 1, m.Column1 - 1, m.Row2 - m.Row1 + 1, m.Column2 - m.Column1 + 1);
    // Must come last, as it measures against the column widths set above.
    SpillLongTexts(*sheet);
}

// A text wider than its column runs on over the empty cells to its right, as
// a spreadsheet shows it, instead of being cut short with an ellipsis.
void TSheetView::SpillLongTexts(const TWorksheet& sheet)
{
    const int rows = model_->rowCount();
    const int columns = model_->columnCount();
    auto merged = [&sheet](int row, int column) {
        for (const TRange& m : sheet.Merges())
            if (row >= m.Row1 && row <= m.Row2 && column >= m.Column1 && column <= m.Column2)
                return true;
        return false;
    };
    // Fonts and fills don't count here: a coloured cell without content still lets the text run
    // over it.
    auto empty = [&](int row, int column) {
        return !sheet.Number(row, column) && sheet.Text(row, column).isEmpty() && !merged(row, column);
    };
    // The last column is left out because it has no neighbour to spill into.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c < columns; ++c) {
            const QString text = sheet.Text(r, c);
            if (text.isEmpty() || sheet.Number(r, c) || merged(r, c))
                continue;
            // Asks the model for the font, so that bold text is measured as it is drawn.
            const QFont font = model_->data(model_->index(r - 1, c - 1), Qt::FontRole).value<QFont>();
            const int needed = QFontMetrics(font).horizontalAdvance(text) + 8;
            int width = table_->columnWidth(c - 1);
            int last = c;
            // The 1-based number of the last column covered is also the 0-based index of the next
            // one, hence last++. With columns of 64 pixels and 150 needed, the width grows to 128
            // and 192, and the span covers three columns. Covered cells are empty, so the outer
            // loop skips them and no spans overlap.
            while (width < needed && last < columns && empty(r, last + 1))
                width += table_->columnWidth(last++);
            if (last > c)
                table_->setSpan(r - 1, c - 1, 1, last - c + 1);
        }
}

} // namespace platform::office
