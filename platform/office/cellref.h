#pragma once
// Cell addresses and the references inside formulas: A1 texts, column
// letters, R1C1 formulas turned into A1, and the rewriting of references
// when a formula is copied or rows are inserted or deleted.
#include <QString>

#include <optional>

namespace platform::office {

struct TCellRef {
    int Row = 0;     // 1-based
    int Column = 0;  // 1-based
    bool operator==(const TCellRef&) const = default;
};

QString ColumnLetters(int column);
// "B7" (dollars allowed) → (7, 2); nothing for anything else.
std::optional<TCellRef> ParseA1(const QString& text);
QString A1(int row, int column, bool absolute = false);

// A formula written in R1C1 notation (R[-1]C, R2C3, RC[2], R[1]C[1]:R[3]C[1])
// in A1 notation as seen from the cell (row, column).
QString R1C1ToA1(const QString& formula, int row, int column);

// The formula moved by (rows, columns), as a copy moves it: relative
// references follow, absolute parts stay; a reference pushed off the sheet
// becomes #REF!.
QString TranslateFormula(const QString& formula, int rows, int columns);

// Row references of `sheet` (unqualified ones when `ownSheet`) after
// `count` rows are inserted before `row` (count > 0) or the rows row ..
// row - count - 1 are deleted (count < 0): later rows move, references into
// deleted rows become #REF!. Absolute and relative references alike.
QString ShiftRows(const QString& formula, int row, int count, const QString& sheet, bool ownSheet);

} // namespace platform::office
