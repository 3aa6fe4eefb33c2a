/*
 * Checks the cell address helpers through tables of input and expected text: letters and numbers,
 * R1C1 to A1, formulas copied elsewhere, and references shifted by row changes.
 */
#include "platform/office/cellref.h"

#include <gtest/gtest.h>

using namespace platform::office;

TEST(CellRef, AddressesAndColumnLetters)
{
    EXPECT_EQ(ColumnLetters(1), QStringLiteral("A"));
    EXPECT_EQ(ColumnLetters(26), QStringLiteral("Z"));
    EXPECT_EQ(ColumnLetters(27), QStringLiteral("AA"));
    // 24 * 676 + 6 * 26 + 4 = 16384 is the last column allowed, so XFE below must be refused.
    EXPECT_EQ(ColumnLetters(16384), QStringLiteral("XFD"));
    // TCellRef lists the row first: AB is 1 * 26 + 2 = 28.
    EXPECT_EQ(ParseA1(QStringLiteral("$AB$12")), (TCellRef{12, 28}));
    EXPECT_FALSE(ParseA1(QStringLiteral("A0")));
    EXPECT_FALSE(ParseA1(QStringLiteral("XFE1")));
    EXPECT_FALSE(ParseA1(QStringLiteral("A1B")));
    EXPECT_EQ(A1(3, 2, true), QStringLiteral("$B$3"));
}

// Brackets mean an offset from the formula's cell, a bare number an absolute position. From row 2,
// R[-5] lands on -3 and gives #REF!. Quoted text stays as it is.
TEST(CellRef, R1C1FormulasBecomeA1FromTheirCell)
{
    struct Case {
        const char* r1c1;
        int row, column;
        const char* a1;
    };
    const Case cases[] = {
        {"R[-1]C", 5, 3, "C4"},
        {"SUM(R2C1:R[-1]C)", 10, 2, "SUM($A$2:B9)"},
        {"RC[2]*R1C1", 4, 1, "C4*$A$1"},
        {"R[-5]C", 2, 1, "#REF!"},
        {"\"RC\"&RC[1]", 1, 1, "\"RC\"&B1"},
        {"ROUND(R[1]C[1],2)", 1, 1, "ROUND(B2,2)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R1C1ToA1(QString::fromUtf8(c.r1c1), c.row, c.column), QString::fromUtf8(c.a1)) << c.r1c1;
}

TEST(CellRef, CopiedFormulasMoveTheirRelativeParts)
{
    struct Case {
        const char* formula;
        int rows, columns;
        const char* moved;
    };
    // A dollar sign pins its part. LOG10 looks like an address but is a function name and must not
    // move.
    const Case cases[] = {
        {"SUM(A1:B2)", 2, 1, "SUM(B3:C4)"},
        {"$A1+A$1+$A$1", 3, 3, "$A4+D$1+$A$1"},
        {"List1!C5*2", 1, 0, "List1!C6*2"},
        {"A1&\"B2\"", 1, 0, "A2&\"B2\""},
        {"LOG10(A1)", 1, 0, "LOG10(A2)"},
        {"A2", -2, 0, "#REF!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateFormula(QString::fromUtf8(c.formula), c.rows, c.columns), QString::fromUtf8(c.moved)) << c.formula;
}

// A positive count inserts rows before the given row; a negative one deletes from it on. The own
// flag is true in the cases whose references name no sheet, which then belong to List1.
TEST(CellRef, InsertedAndDeletedRowsMoveReferences)
{
    struct Case {
        const char* formula;
        int row, count;
        bool own;
        const char* shifted;
    };
    // Deleting two rows at 4 removes 4 and 5, so C10 becomes C8 and C4 is lost. An insert at row 4
    // moves only the end of C3:C4.
    const Case cases[] = {
        {"SUM(C3:C4)", 3, 1, true, "SUM(C4:C5)"},
        {"SUM(C3:C4)", 4, 1, true, "SUM(C3:C5)"},
        {"$B$7+A2", 5, 2, true, "$B$9+A2"},
        {"List1!C5", 3, 1, false, "List1!C6"},
        {"Jiny!C5", 3, 1, false, "Jiny!C5"},
        {"'List1'!$1:$2", 1, 1, false, "'List1'!$2:$3"},
        {"List1!$1:$2", 3, 1, false, "List1!$1:$2"},
        {"C10-C4", 4, -2, true, "C8-#REF!"},
        {"C3", 4, -2, true, "C3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftRows(QString::fromUtf8(c.formula), c.row, c.count, QStringLiteral("List1"), c.own),
                  QString::fromUtf8(c.shifted))
            << c.formula;
}
