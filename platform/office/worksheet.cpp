/*
 * Carries out the cell, format and row operations of a sheet on a sparse map of rows, each a
 * sparse map of cells. Writers reach a cell through At, which creates it; readers go through Cell,
 * which gives null for a missing one. Formats are style indexes: a change asks the workbook's
 * TStyles for an index derived from the present one and stores that. Inserting or deleting rows
 * moves cells, merges and breaks, then rewrites formulas and names across the workbook and records
 * the shift in rowShifts_ for the kept XML. Code that puts a formula into a row must set
 * mayHaveFormula, or later shifts pass the row by.
 */
#include "platform/office/workbook.h"

#include <map>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace platform::office {

namespace {

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. The limit of 1e15
// also keeps the cast within long long and sends infinity to the second form.
QString GeneralNumber(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

} // namespace

// Creates the row and the cell when missing, so code that only reads must use Cell. The reference
// stays valid while other cells are added, as map nodes do not move.
TCell& TWorksheet::At(int row, int column) { return rows_[row].cells[column]; }

const TCell* TWorksheet::Cell(int row, int column) const
{
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return nullptr;
    const auto c = r->second.cells.find(column);
    return c == r->second.cells.end() ? nullptr : &c->second;
}

// The style stays. An empty text makes the kind Empty, so the cell no longer counts as used.
// HasCachedNumber may stay set from before: it is read for formulas only, and SetFormula resets
// it.
void TWorksheet::SetText(int row, int column, const QString& text)
{
    TCell& cell = At(row, column);
    cell.Kind = text.isEmpty() ? TCellKind::Empty : TCellKind::Text;
    cell.Text = text;
    cell.Formula.clear();
    cell.Runs.clear();
}

void TWorksheet::SetNumber(int row, int column, double value)
{
    TCell& cell = At(row, column);
    cell.Kind = TCellKind::Number;
    cell.Number = value;
    cell.Text.clear();
    cell.Formula.clear();
    cell.Runs.clear();
}

void TWorksheet::SetBoolean(int row, int column, bool value)
{
    SetNumber(row, column, value ? 1 : 0);
    // Must follow SetNumber, which sets the kind to Number.
    At(row, column).Kind = TCellKind::Boolean;
}

void TWorksheet::SetFormula(int row, int column, const QString& a1)
{
    if (!a1.startsWith(QLatin1Char('='))) {
        bool isNumber = false;
        const double value = a1.trimmed().toDouble(&isNumber);
        if (isNumber)
            SetNumber(row, column, value);
        else
            SetText(row, column, a1);
        return;
    }
    TCell& cell = At(row, column);
    // A hint that may outlive the formula: overwriting the cell leaves it set, so ShiftReferences
    // still checks the kind of each cell.
    rows_[row].mayHaveFormula = true;
    cell.Kind = TCellKind::Formula;
    cell.Formula = a1.mid(1);
    cell.Text.clear();
    cell.Runs.clear();
    // The old result belongs to the old formula; without one the cell is saved with the formula
    // alone.
    cell.HasCachedNumber = false;
}

void TWorksheet::SetFormulaR1C1(int row, int column, const QString& r1c1)
{
    // Relative parts need the cell's own position: R[-1]C set in B3 becomes B2.
    SetFormula(row, column, r1c1.startsWith(QLatin1Char('=')) ? QStringLiteral("=") + R1C1ToA1(r1c1.mid(1), row, column)
                                                              : r1c1);
}

QString TWorksheet::Text(int row, int column) const
{
    const TCell* cell = Cell(row, column);
    if (!cell)
        return {};
    switch (cell->Kind) {
    case TCellKind::Empty: return {};
    case TCellKind::Text: return cell->Text;
    case TCellKind::Boolean: return cell->Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TCellKind::Number: return GeneralNumber(cell->Number);
    case TCellKind::Formula: return cell->HasCachedNumber ? GeneralNumber(cell->Number) : cell->Text;
    }
    return {};
}

std::optional<double> TWorksheet::Number(int row, int column) const
{
    const TCell* cell = Cell(row, column);
    if (!cell)
        return std::nullopt;
    // A text cell gives nothing even when its text looks like a number.
    if (cell->Kind == TCellKind::Number || cell->Kind == TCellKind::Boolean ||
        (cell->Kind == TCellKind::Formula && cell->HasCachedNumber))
        return cell->Number;
    return std::nullopt;
}

QString TWorksheet::Formula(int row, int column) const
{
    const TCell* cell = Cell(row, column);
    return cell && cell->Kind == TCellKind::Formula ? QStringLiteral("=") + cell->Formula : QString();
}

template <typename Change>
void TWorksheet::ForEachCell(const TRange& range, Change change)
{
    // Creates the missing cells, so a format also sticks to empty ones. The cost follows the area
    // of the range, not the cells in use.
    for (int r = range.Row1; r <= range.Row2; ++r)
        for (int c = range.Column1; c <= range.Column2; ++c)
            change(At(r, c));
}

void TWorksheet::Clear(const TRange& range, bool clearFormats)
{
    // Visits only the rows and cells present, so a range of whole rows is cheap. Row heights and
    // merges stay.
    for (auto row = rows_.lower_bound(range.Row1); row != rows_.end() && row->first <= range.Row2; ++row) {
        auto& cells = row->second.cells;
        for (auto cell = cells.lower_bound(range.Column1); cell != cells.end() && cell->first <= range.Column2;) {
            if (clearFormats) {
                // erase returns the next cell, which is why the loop header has no step of its
                // own.
                cell = cells.erase(cell);
                continue;
            }
            const int style = cell->second.Style;
            cell->second = TCell{};
            cell->second.Style = style;
            ++cell;
        }
    }
}

void TWorksheet::SetNumberFormat(const TRange& range, const QString& code)
{
    ForEachCell(range, [&](TCell& cell) { cell.Style = book_->Styles().WithNumberFormat(cell.Style, code); });
}

QString TWorksheet::NumberFormat(int row, int column) const { return book_->Styles().NumberFormat(Style(row, column)); }

void TWorksheet::SetFont(const TRange& range, const TFontSpec& font)
{
    // A range's cells share few styles: each is given the font once.
    std::map<int, int> sFontem;
    ForEachCell(range, [&](TCell& cell) {
        // The 0 is a placeholder, replaced when the style is met for the first time. A thousand
        // cells in two styles lead to two calls of WithFont.
        const auto [styl, novy] = sFontem.try_emplace(cell.Style, 0);
        if (novy)
            styl->second = book_->Styles().WithFont(cell.Style, font);
        cell.Style = styl->second;
    });
}

TFontSpec TWorksheet::Font(int row, int column) const { return book_->Styles().Font(Style(row, column)); }

void TWorksheet::SetCharactersFont(int row, int column, int start, int length, const TFontSpec& font)
{
    TCell& cell = At(row, column);
    if (cell.Kind != TCellKind::Text || length <= 0)
        return;
    const int size = static_cast<int>(cell.Text.size());
    // From 1-based to a half-open 0-based span: start 3, length 2 in "Report" gives 2 to 4, the
    // letters "po". Positions outside the text are cut off.
    const int from = std::clamp(start - 1, 0, size);
    const int to = std::clamp(from + length, 0, size);
    // Fonts of earlier runs would override the cell's font, so the runs are cleared too.
    if (from == 0 && to == size) {
        // The whole text: the cell's own font, as Excel keeps it.
        cell.Runs.clear();
        cell.Style = book_->Styles().WithFont(cell.Style, font);
        return;
    }
    // Per character fonts, then joined into runs.
    std::vector<std::optional<TFontSpec>> fonts(static_cast<size_t>(size));
    // Characters that no run covers keep no font and so follow the cell's.
    qsizetype position = 0;
    for (const TTextRun& run : cell.Runs) {
        for (qsizetype i = 0; i < run.Text.size() && position < size; ++i)
            fonts[static_cast<size_t>(position++)] = run.Font;
    }
    for (int i = from; i < to; ++i)
        fonts[static_cast<size_t>(i)] = font;
    cell.Runs.clear();
    // A new run starts where the font differs from the one before: "Report" with a font on "po"
    // becomes "Re", "po", "rt", the outer two without a font.
    for (int i = 0; i < size; ++i) {
        if (cell.Runs.empty() || cell.Runs.back().Font != fonts[static_cast<size_t>(i)])
            cell.Runs.push_back({QString(), fonts[static_cast<size_t>(i)]});
        cell.Runs.back().Text += cell.Text.at(i);
    }
}

void TWorksheet::SetFill(const TRange& range, const QString& argb)
{
    ForEachCell(range, [&](TCell& cell) { cell.Style = book_->Styles().WithFill(cell.Style, argb); });
}

QString TWorksheet::Fill(int row, int column) const { return book_->Styles().FillColor(Style(row, column)); }

void TWorksheet::SetBorder(const TRange& range, TEdge edge, TLineStyle style, int weight)
{
    // Each cell of the range gets the edge, not just those on its outline: B2:C3 changes four
    // cells.
    ForEachCell(range, [&](TCell& cell) {
        cell.Style = book_->Styles().WithBorderEdge(cell.Style, edge, TBorderEdge{style, weight});
    });
}

TBorderSpec TWorksheet::Border(int row, int column) const { return book_->Styles().Border(Style(row, column)); }

int TWorksheet::Style(int row, int column) const
{
    const TCell* cell = Cell(row, column);
    // 0 is also the style of a new TCell, so the format getters answer for a missing cell without
    // creating it.
    return cell ? cell->Style : 0;
}

void TWorksheet::SetStyle(int row, int column, int style) { At(row, column).Style = style; }

void TWorksheet::Merge(const TRange& range)
{
    if (range.Row1 == range.Row2 && range.Column1 == range.Column2)
        return;
    // A merge that overlaps an earlier one replaces it, as Excel asks to.
    std::erase_if(merges_, [&](const TRange& m) {
        // Two ranges overlap unless one lies wholly above, below, left or right of the other.
        // A1:B2 and B2:C3 share B2, so the earlier goes; A1:B2 and C1:D2 both stay.
        return !(m.Row2 < range.Row1 || m.Row1 > range.Row2 || m.Column2 < range.Column1 || m.Column1 > range.Column2);
    });
    merges_.push_back(range);
}

double TWorksheet::RowHeight(int row) const
{
    const auto found = rows_.find(row);
    return found != rows_.end() && found->second.height ? *found->second.height : defaultRowHeight_;
}

void TWorksheet::SetRowHeight(int row, double points) { rows_[row].height = points; }

double TWorksheet::ColumnWidth(int column) const
{
    const auto found = columnWidths_.find(column);
    return found == columnWidths_.end() ? defaultColumnWidth_ : found->second;
}

void TWorksheet::SetColumnWidth(int column, double width) { columnWidths_[column] = width; }

// Measures the texts as Text gives them, not through the number format. QFontMetricsF needs a
// running QGuiApplication.
void TWorksheet::AutoFitColumn(int column)
{
    double widest = 0;
    for (const auto& [r, row] : rows_) {
        const auto cell = row.cells.find(column);
        if (cell == row.cells.end())
            continue;
        const TFontSpec spec = book_->Styles().Font(cell->second.Style);
        QFont font(spec.Name);
        font.setPointSizeF(spec.Size);
        font.setBold(spec.Bold);
        // Widths count characters of the default font, 7 pixels each at 96 dpi.
        const double pixels = QFontMetricsF(font).horizontalAdvance(Text(r, column));
        widest = std::max(widest, pixels / 7.0);
    }
    // One character is added as margin: 70 pixels are 10 characters, so the width becomes 11. 255
    // is Excel's widest column. A column without text keeps its width.
    if (widest > 0)
        SetColumnWidth(column, std::min(255.0, std::ceil(widest + 1)));
}

void TWorksheet::ShiftRows(int row, int count)
{
    // Rows at and below `row` move by count (deleted ones are gone already).
    std::map<int, TRow> moved;
    // Keys of a map cannot be changed in place, so the rows pass through a second map. merge
    // leaves out a row whose number is already taken, so a deletion has to erase its rows before
    // calling this.
    for (auto it = rows_.lower_bound(row); it != rows_.end();) {
        moved.emplace_hint(moved.end(), it->first + count, std::move(it->second));
        it = rows_.erase(it);
    }
    rows_.merge(moved);
}

void TWorksheet::ShiftReferences(int row, int count)
{
    // Any sheet may refer to this one. The last argument tells whether references without a sheet
    // name mean this sheet, which holds only for its own formulas; for names it is false.
    for (auto& sheet : book_->sheets_)
        for (auto& [r, rowData] : sheet->rows_) {
            if (!rowData.mayHaveFormula)
                continue;
            for (auto& [c, cell] : rowData.cells)
                if (cell.Kind == TCellKind::Formula)
                    cell.Formula = office::ShiftRows(cell.Formula, row, count, name_, sheet.get() == this);
        }
    for (TDefinedName& name : book_->names_)
        name.RefersTo = office::ShiftRows(name.RefersTo, row, count, name_, false);
}

void TWorksheet::InsertRows(int row, int count)
{
    if (count <= 0 || row < 1)
        return;
    ShiftRows(row, count);
    for (TRange& m : merges_) {
        // With two rows inserted, a merge over rows 3 to 5 becomes 5 to 7 when they go in at 3,
        // and 3 to 7 when they go in at 4.
        if (m.Row1 >= row) {
            m.Row1 += count;
            m.Row2 += count;
        } else if (m.Row2 >= row) {
            m.Row2 += count;
        }
    }
    for (int& b : breaks_)
        if (b >= row)
            b += count;
    ShiftReferences(row, count);
    rowShifts_.push_back({row, count});
}

void TWorksheet::DeleteRows(int firstRow, int lastRow)
{
    if (lastRow < firstRow || firstRow < 1)
        return;
    const int count = lastRow - firstRow + 1;
    rows_.erase(rows_.lower_bound(firstRow), rows_.upper_bound(lastRow));
    ShiftRows(lastRow + 1, -count);
    std::vector<TRange> kept;
    for (TRange m : merges_) {
        if (m.Row2 < firstRow) {
            kept.push_back(m);
        } else if (m.Row1 > lastRow) {
            m.Row1 -= count;
            m.Row2 -= count;
            kept.push_back(m);
        } else {
            // Partly deleted: what stays of it.
            const int top = m.Row1 < firstRow ? m.Row1 : firstRow;
            // Deleting rows 4 to 6 turns a merge over 3 to 8 into 3 to 5 and one over 5 to 8 into
            // 4 to 5. One over 5 to 6 gets top 4 and bottom 3 and is dropped below.
            const int bottom = m.Row2 > lastRow ? m.Row2 - count : firstRow - 1;
            // A single remaining cell is no merge, so one row is kept only when it spans several
            // columns.
            if (bottom >= top && (bottom > top || m.Column2 > m.Column1)) {
                m.Row1 = top;
                m.Row2 = bottom;
                kept.push_back(m);
            }
        }
    }
    merges_ = std::move(kept);
    std::vector<int> breaks;
    // A break before one of the deleted rows goes with it. After deleting rows 4 to 6, a break
    // before row 9 stands before row 6.
    for (int b : breaks_) {
        if (b < firstRow)
            breaks.push_back(b);
        else if (b > lastRow)
            breaks.push_back(b - count);
    }
    breaks_ = std::move(breaks);
    ShiftReferences(firstRow, -count);
    rowShifts_.push_back({firstRow, -count});
}

void TWorksheet::DeleteRange(const TRange& range)
{
    // 16384 is the last column of a sheet, XFD.
    if (range.Column1 <= 1 && range.Column2 >= 16384) {
        DeleteRows(range.Row1, range.Row2);
        return;
    }
    Clear(range, true);
    const int rows = range.Row2 - range.Row1 + 1;
    const int columns = range.Column2 - range.Column1 + 1;
    // B2:D3 is three wide and two tall, so B5 moves up to B3. B2:C5 is taller than wide, so D3
    // moves left to B3.
    if (columns >= rows) {
        // Cells of these columns below the range move up.
        std::vector<std::pair<TCellRef, TCell>> moving;
        // The cells are taken out first, as At may add rows to the map being walked.
        for (auto r = rows_.upper_bound(range.Row2); r != rows_.end(); ++r)
            for (auto c = r->second.cells.lower_bound(range.Column1); c != r->second.cells.end() && c->first <= range.Column2;) {
                moving.push_back({{r->first, c->first}, std::move(c->second)});
                c = r->second.cells.erase(c);
            }
        for (auto& [at, cell] : moving) {
            if (cell.Kind == TCellKind::Formula)
                rows_[at.Row - rows].mayHaveFormula = true;
            At(at.Row - rows, at.Column) = std::move(cell);
        }
    } else {
        for (int r = range.Row1; r <= range.Row2; ++r) {
            const auto row = rows_.find(r);
            if (row == rows_.end())
                continue;
            // Clear has emptied the range, so no shifted cell meets one already kept.
            std::map<int, TCell> kept;
            for (auto& [c, cell] : row->second.cells)
                kept.emplace(c > range.Column2 ? c - columns : c, std::move(cell));
            row->second.cells = std::move(kept);
        }
    }
}

void TWorksheet::CopyRange(const TRange& source, TWorksheet& target, int row, int column) const
{
    const int dr = row - source.Row1;
    const int dc = column - source.Column1;
    // Read everything first: source and target may overlap.
    std::vector<std::pair<TCellRef, TCell>> cells;
    for (auto r = rows_.lower_bound(source.Row1); r != rows_.end() && r->first <= source.Row2; ++r)
        for (auto c = r->second.cells.lower_bound(source.Column1);
             c != r->second.cells.end() && c->first <= source.Column2; ++c)
            cells.push_back({{r->first, c->first}, c->second});
    // Clearing the formats too makes gaps in the source come out as gaps in the target.
    target.Clear({row, column, row + source.Row2 - source.Row1, column + source.Column2 - source.Column1}, true);
    const bool otherBook = target.book_ != book_;
    for (auto& [at, cell] : cells) {
        // A style index has meaning only within its own workbook.
        if (otherBook)
            cell.Style = target.book_->Styles().Import(book_->Styles(), cell.Style);
        if (cell.Kind == TCellKind::Formula) {
            // Copying from A1 to B3 gives dr 2 and dc 1, so a reference to C1 becomes D3.
            cell.Formula = TranslateFormula(cell.Formula, dr, dc);
            target.rows_[at.Row + dr].mayHaveFormula = true;
        }
        target.At(at.Row + dr, at.Column + dc) = cell;
    }
    // Collected first, as the target may be this sheet and Merge changes the list being read.
    std::vector<TRange> merges;
    for (const TRange& m : merges_)
        if (source.Contains(m.Row1, m.Column1) && source.Contains(m.Row2, m.Column2))
            merges.push_back({m.Row1 + dr, m.Column1 + dc, m.Row2 + dr, m.Column2 + dc});
    for (const TRange& m : merges)
        target.Merge(m);
}

void TWorksheet::CopyRows(int firstRow, int lastRow, TWorksheet& target, int row) const
{
    // Read before the copy, since source and target rows may overlap.
    std::vector<std::optional<double>> heights;
    for (int r = firstRow; r <= lastRow; ++r) {
        const auto found = rows_.find(r);
        heights.push_back(found == rows_.end() ? std::nullopt : found->second.height);
    }
    CopyRange({firstRow, 1, lastRow, 16384}, target, row, 1);
    // A source row without its own height also takes away the target's.
    for (int i = 0; i < static_cast<int>(heights.size()); ++i)
        target.rows_[row + i].height = heights[static_cast<size_t>(i)];
}

void TWorksheet::AddPageBreak(int row)
{
    // Nothing lies above row 1 to break from. The list stays sorted and free of duplicates.
    if (row > 1 && std::find(breaks_.begin(), breaks_.end(), row) == breaks_.end()) {
        breaks_.push_back(row);
        std::sort(breaks_.begin(), breaks_.end());
    }
}

TCellRef TWorksheet::LastUsedCell() const
{
    TCellRef last;
    for (const auto& [r, row] : rows_)
        for (const auto& [c, cell] : row.cells)
            if (cell.Kind != TCellKind::Empty) {
                // Row and column are maximised apart: values in A9 and D2 give D9, which itself
                // may be empty.
                last.Row = std::max(last.Row, r);
                last.Column = std::max(last.Column, c);
            }
    return last;
}

std::vector<TCellRef> TWorksheet::UsedCells() const
{
    std::vector<TCellRef> used;
    for (const auto& [r, row] : rows_)
        for (const auto& [c, cell] : row.cells)
            if (cell.Kind != TCellKind::Empty)
                used.push_back({r, c});
    return used;
}

} // namespace platform::office
