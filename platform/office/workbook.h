#pragma once
// TWorkbook: a spreadsheet workbook in memory, loaded from an .xlsx or
// .xltx file (a template saves as a workbook) or started empty, saved as
// .xlsx. It edits what the reports write: sheets, defined names, cell
// texts, numbers and formulas, formats, merges, row heights, column widths,
// row insertion and deletion, copies of ranges and page breaks. Everything
// else of the file (print settings, headers, drawings, the theme) is kept.
//
// Rows and columns are 1-based, as in Excel. Formulas are stored in A1
// notation; R1C1 texts are converted when set. The file is marked to be
// recalculated when opened, as no values of formulas are computed here.
#include "platform/office/cellref.h"
#include "platform/office/xlsxstyles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::office {

class TWorkbook;

enum class TCellKind { Empty, Number, Text, Boolean, Formula };

struct TTextRun {
    QString Text;
    std::optional<TFontSpec> Font;  // none: the cell's font
};

struct TCell {
    TCellKind Kind = TCellKind::Empty;
    double Number = 0;
    QString Text;      // text, or the cached text result of a formula
    QString Formula;   // A1, without "="
    QList<TTextRun> Runs;  // rich text; empty for plain text; cells of one shared string share it
    int Style = 0;
    bool HasCachedNumber = false;
};

struct TRange {
    int Row1 = 1, Column1 = 1, Row2 = 1, Column2 = 1;
    bool Contains(int row, int column) const
    {
        return row >= Row1 && row <= Row2 && column >= Column1 && column <= Column2;
    }
    bool operator==(const TRange&) const = default;
};

class TWorksheet {
public:
    QString Name() const { return name_; }

    void SetText(int row, int column, const QString& text);
    void SetNumber(int row, int column, double value);
    void SetBoolean(int row, int column, bool value);
    // "=SUM(A1:A3)" or "SUM(A1:A3)"; a text without "=" that is a number
    // becomes a number, as Excel takes it.
    void SetFormula(int row, int column, const QString& a1);
    void SetFormulaR1C1(int row, int column, const QString& r1c1);
    const TCell* Cell(int row, int column) const;
    // The cell's text as shown for texts, the number in general form
    // otherwise; empty for an empty cell.
    QString Text(int row, int column) const;
    std::optional<double> Number(int row, int column) const;
    QString Formula(int row, int column) const;
    // Empties the values (clearFormats: also the formats) of a range.
    void Clear(const TRange& range, bool clearFormats = false);

    // Formats of a range.
    void SetNumberFormat(const TRange& range, const QString& code);
    QString NumberFormat(int row, int column) const;
    void SetFont(const TRange& range, const TFontSpec& font);
    TFontSpec Font(int row, int column) const;
    // The font of characters start .. start + length - 1 (1-based) of a
    // text cell.
    void SetCharactersFont(int row, int column, int start, int length, const TFontSpec& font);
    void SetFill(const TRange& range, const QString& argb);
    QString Fill(int row, int column) const;
    void SetBorder(const TRange& range, TEdge edge, TLineStyle style, int weight = 2);
    TBorderSpec Border(int row, int column) const;
    // The style index of a cell, and setting one (copying formats).
    int Style(int row, int column) const;
    void SetStyle(int row, int column, int style);

    void Merge(const TRange& range);
    const std::vector<TRange>& Merges() const { return merges_; }

    // Points; the sheet's default for rows without their own height.
    double RowHeight(int row) const;
    void SetRowHeight(int row, double points);
    // Characters of the default font; the sheet's default when not set.
    double ColumnWidth(int column) const;
    void SetColumnWidth(int column, double width);
    // Width from the longest text of the column.
    void AutoFitColumn(int column);

    // Rows before `row` stay; cells, merges, heights, breaks, the sheet's
    // own references and the workbook's names below follow.
    void InsertRows(int row, int count = 1);
    void DeleteRows(int firstRow, int lastRow);
    // Deletes the cells of a range as Excel does without a direction: whole
    // rows go as rows; a range at least as wide as tall pulls the cells
    // below it up, a taller one pulls the cells right of it left.
    void DeleteRange(const TRange& range);

    // Copies values, formulas (moved) and styles of `source` to `target`
    // at (row, column), also of another workbook (its formats are copied
    // over); merges inside the range go along. Copying whole rows also
    // copies their heights.
    void CopyRange(const TRange& source, TWorksheet& target, int row, int column) const;
    void CopyRows(int firstRow, int lastRow, TWorksheet& target, int row) const;

    // A page break before `row`.
    void AddPageBreak(int row);
    std::vector<int> PageBreaks() const { return breaks_; }

    // The last row and column that hold a value (0, 0 when empty).
    TCellRef LastUsedCell() const;
    // The cells that hold a value, row by row: only those present, however
    // far apart they lie.
    std::vector<TCellRef> UsedCells() const;

private:
    friend class TWorkbook;
    friend struct TXlsxPackage;
    TWorksheet(TWorkbook* book, QString name) : book_(book), name_(std::move(name)) {}
    TCell& At(int row, int column);
    template <typename Change>
    void ForEachCell(const TRange& range, Change change);
    void ShiftRows(int row, int count);
    // Formulas of every sheet and the names after rows moved in this sheet.
    void ShiftReferences(int row, int count);

    struct TRow {
        std::map<int, TCell> cells;
        std::optional<double> height;
        bool mayHaveFormula = false;  // set when a formula comes in; rows without skip reference updates
        QByteArray extra;  // other attributes of the row element, as written
    };
    TWorkbook* book_;
    QString name_;
    std::map<int, TRow> rows_;
    std::map<int, double> columnWidths_;
    std::vector<QByteArray> columnExtras_;  // <col> ranges that only carry styles or hiding
    std::vector<TRange> merges_;
    std::vector<int> breaks_;
    // Row insertions (count > 0) and deletions (count < 0) not yet applied
    // to the ranges of the kept XML (conditional formats, validations,
    // hyperlinks, the filter).
    std::vector<std::pair<int, int>> rowShifts_;
    double defaultRowHeight_ = 15;
    double defaultColumnWidth_ = 8.43;
    QByteArray xml_;  // the sheet as loaded, for the parts kept
    QString partName_;
    QString relationId_;
    int sheetId_ = 0;
};

struct TDefinedName {
    QString Name;
    QString RefersTo;  // as Excel writes it, e.g. List1!$B$3
    int LocalSheet = -1;  // 0-based sheet of a sheet-local name; -1 global
};

class TWorkbook {
public:
    // One empty sheet "List1".
    TWorkbook();
    ~TWorkbook();
    TWorkbook(TWorkbook&&) noexcept;
    TWorkbook& operator=(TWorkbook&&) noexcept;

    // .xlsx, .xlsm or .xltx; throws TOfficeError naming the file.
    static TWorkbook Load(const QString& path);
    // Saved as a workbook; written beside and renamed, so a failed save
    // keeps the old file. Throws TOfficeError naming the file.
    void Save(const QString& path);

    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    // 1-based.
    TWorksheet& Sheet(int index);
    TWorksheet* SheetByName(const QString& name);
    int SheetIndex(const QString& name) const;
    // A name made valid (no []:*?/\, at most 31 characters) and unique.
    TWorksheet& AddSheet(const QString& name);
    TWorksheet& InsertSheet(int index, const QString& name);
    void RenameSheet(int index, const QString& name);
    static QString ValidSheetName(const QString& name);

    const std::vector<TDefinedName>& Names() const { return names_; }
    void SetName(const QString& name, const QString& refersTo, int localSheet = -1);
    // Sheet and first cell of a name that refers to cells; nothing otherwise.
    std::optional<std::pair<TWorksheet*, TCellRef>> NamePosition(const QString& name);

    TStyles& Styles() { return *styles_; }

private:
    friend class TWorksheet;
    friend struct TXlsxPackage;
    QString UniqueSheetName(const QString& wanted, int except) const;

    std::vector<std::unique_ptr<TWorksheet>> sheets_;
    std::vector<TDefinedName> names_;
    std::unique_ptr<TStyles> styles_;
    std::unique_ptr<struct TXlsxPackage> package_;
};

} // namespace platform::office
