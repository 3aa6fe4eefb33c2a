#pragma once
// TDocxDocument: a Word document (.docx, or a .dotx template, which saves as
// a document) edited in memory: the tables of the body counted from 1 in
// document order, their cells by row and column (a horizontally merged
// cell counts once), rows inserted with the formatting of the row they are
// copied from, row borders, text appended to a cell or the document,
// pieces of another document appended, and page and section breaks.
// Everything else of the file is kept as it came.
#include <QString>

#include <memory>
#include <optional>

namespace platform::office {

enum class TDocxAlignment { Left, Centre, Right, Justify };

struct TDocxTextFormat {
    bool Bold = false;
    double Size = 0;  // points; 0 keeps the paragraph's size
    std::optional<TDocxAlignment> Alignment;  // none keeps the paragraph's alignment
};

// A border of a row's cells: Word's line styles by name ("single",
// "double", "dotted", "dashed", "nil" for none) and width in eighths of a
// point.
struct TDocxBorder {
    QString Style = QStringLiteral("nil");
    int Size = 0;
    bool operator==(const TDocxBorder&) const = default;
};

enum class TDocxEdge { Top, Bottom, Left, Right };
enum class TDocxBreak { Page, SectionNextPage };

// Where a piece goes: at the end of the body, or right after table n.
struct TDocxPlace {
    int AfterTable = 0;  // 0: the end
    static TDocxPlace End() { return {}; }
    static TDocxPlace After(int table) { return {table}; }
};

class TDocxDocument {
public:
    // A new empty document (A4, one empty paragraph).
    TDocxDocument();
    ~TDocxDocument();
    TDocxDocument(TDocxDocument&&) noexcept;
    TDocxDocument& operator=(TDocxDocument&&) noexcept;

    // Throws TOfficeError naming the file.
    static TDocxDocument Load(const QString& path);
    // Written beside and renamed; throws TOfficeError and keeps the old file.
    void Save(const QString& path);

    int TableCount() const;
    int RowCount(int table) const;
    int CellCount(int table, int row) const;
    // Paragraphs of the cell joined by line breaks. Throws TOfficeError for
    // a cell that does not exist.
    QString CellText(int table, int row, int column) const;
    // Replaces the cell's text, keeping the format of its first paragraph
    // and run; a line break starts a new paragraph, a tab stays a tab.
    void SetCellText(int table, int row, int column, const QString& text);
    void AppendToCell(int table, int row, int column, const QString& text, const TDocxTextFormat& format);
    // `count` empty copies of row `row` inserted above it.
    void InsertRows(int table, int row, int count = 1);
    TDocxBorder RowBorder(int table, int row, TDocxEdge edge) const;
    void SetRowBorder(int table, int row, TDocxEdge edge, const TDocxBorder& border);

    // A paragraph at the end of the body.
    void AppendText(const QString& text, const TDocxTextFormat& format = {});
    void AppendBreak(TDocxBreak kind);
    // Pieces of another document: its whole body; rows from `firstRow` to
    // the end of its table `table`; its table `table`. Rows placed right
    // after a table (also a table that ends the body) join that table.
    void AppendBody(const TDocxDocument& source, TDocxPlace place = TDocxPlace::End());
    void AppendRows(const TDocxDocument& source, int table, int firstRow, TDocxPlace place = TDocxPlace::End());
    void AppendTable(const TDocxDocument& source, int table, TDocxPlace place = TDocxPlace::End());
    // The whole body of `source` at the end, after a break unless first.
    void AppendContent(const TDocxDocument& source, bool first, TDocxBreak kind);

    // The text of the body, paragraphs on lines and cells separated by tabs.
    QString PlainText() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

} // namespace platform::office
