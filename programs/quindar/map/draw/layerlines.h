#pragma once
// The lines of a layer script as the layer import dialog edits them: one
// text a row, the current row being edited. A line is key "=" value (the
// parts around the first "=", trimmed); a "+" at the start of the value
// marks a search of the subfolders. Every edit rewrites the current line
// as key "=" value.
#include <QString>
#include <QStringList>

namespace framework {
class TStringListElement;
}

namespace quindar::map {

// Rows of the dialog's grid when it opens.
inline constexpr int kLayerRows = 50;

// The line a file adds: kind "=" path (the block folder for block files).
QString LayerLineForFile(const QString& filePath);

class TLayerLines {
public:
    // At least kLayerRows rows; more when there are more lines.
    explicit TLayerLines(QStringList lines = {});
    void SetRows(const QStringList& rows) { rows_ = rows; }
    const QStringList& Rows() const { return rows_; }
    int Current() const { return current_; }
    void SetCurrent(int row);
    QString Key() const;
    QString Value() const;

    // Into the current row when empty, else the first empty row below it,
    // else a new row at the end; the row it went into becomes current.
    void AddFile(const QString& filePath);
    void TogglePlus();
    void Wildcard();
    void ShortenPath();
    // An empty key becomes `emptyKey`; "!" and "-" at the key's start swap.
    void ToggleSelection(QChar emptyKey);
    void SetKey(const QString& key);
    // "@COLOR=" and the colour; the value as the colour to start from.
    int ColorToEdit() const;
    void SetColor(int color);
    // The key, and "TRUE" unless the value was "TRUE" (then "FALSE").
    void ToggleBoolean(const QString& key);
    void SetSymbol();
    void InsertRow();
    void DeleteRow();
    void MoveUp();
    void MoveDown();

    // The rows as name and value items (a row without "=" a name only,
    // empty rows left out); the caller owns the list.
    framework::TStringListElement* ToItems() const;

private:
    void Rewrite(const QString& key, const QString& value);
    QString& Line() { return rows_[current_]; }
    QStringList rows_;
    int current_ = 0;
};

} // namespace quindar::map
