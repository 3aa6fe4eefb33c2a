#pragma once
// The text side of the expression language: the keyword table, the search
// for the main (loosest, rightmost) operator and the parser that turns one
// line of text into a syntax tree. The expression creator builds the
// operator tools from that tree.
//
// Blanks are spaces only. Operators are the words AND, OR, MOD, DIV (any
// case, not touching a letter) and the characters < > = + - * /. Binding,
// loosest first, all left-associative: AND/OR; comparisons; MOD/DIV; binary
// + and -; * and /; then the prefixes NOT and unary minus and the primaries
// (numbers, 'strings', (groups), functions, property names).
//
// Errors raise SyntaxExcept with the 1-based position in the whole text.
#include "framework/expr/syntaxexcept.h"

#include <QString>

#include <memory>
#include <optional>

namespace framework {

// Keyword numbers: the position of each keyword in the keyword table.
enum TKeyword : int {
    kwNone = 0,
    kwFind, kwFindFirst, kwFindAbsFirst, kwFindToLevel,
    kwClass, kwAncestor, kwExistsProp,
    kwRound, kwTrunc, kwCos, kwSin, kwArcTan, kwExp, kwFrac, kwLn, kwSqr, kwSqrt,
    kwOdd, kwAbs, kwNot,
    kwAnd, kwOr, kwMod, kwDiv,
    kwLess, kwGreater, kwEqual, kwPlus, kwMinus, kwTimes, kwDivide,
    kwToBoolean, kwToChar, kwToByte, kwToFloat, kwToString, kwToInteger,
};

// The keyword's number for an upper-cased text; kwNone when it is none.
int KeywordIndex(const QString& upperText);

// The operator that splits a text: its text as written, the 1-based
// position of its first character, and the position of the first character
// after it (0 when the operator ends the text).
struct TMainOperator {
    QString Text;
    int Start = 0;
    int Next = 0;
};

// Five scans, loosest level first; the first that finds an operator outside
// strings and parenthesised groups decides, and within it the rightmost
// operator wins. Raises "Ocekavam: )" for a "(" without its ")".
std::optional<TMainOperator> FindMainOperator(const QString& text);

// One node of a parsed expression.
struct TSyntaxNode {
    enum class TKind {
        Constant,   // a literal: ConstType with IntValue, FloatValue or Text
        Property,   // a property of the element under test, Text upper-cased
        ClassTest,  // CLASS, ANCESTOR, EXISTSPROP (Keyword) with the bare name in Text
        Unary,      // a function keyword, NOT or unary minus (kwMinus) over Operand1
        Binary,     // an operator keyword over Operand1 and Operand2
    };
    enum class TConstType { Integer, Float, String };

    TKind Kind = TKind::Constant;
    int Keyword = kwNone;
    TConstType ConstType = TConstType::Integer;
    qint32 IntValue = 0;
    double FloatValue = 0;
    QString Text;
    std::unique_ptr<TSyntaxNode> Operand1;
    std::unique_ptr<TSyntaxNode> Operand2;
};

// Parses the whole text; raises SyntaxExcept.
std::unique_ptr<TSyntaxNode> ParseSyntax(const QString& text);

} // namespace framework
