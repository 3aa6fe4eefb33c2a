#pragma once
// The lexical level of KEM: reads the tokens of a program text one at a
// time with a one-token push-back, skips blanks and comments, obeys the two
// path-divider directives and keeps the positions every compile error
// reports (line from 0, column from 1).
#include <QString>
#include <QStringList>

#include <bitset>
#include <functional>

namespace script {

enum TTokenCode : int {
    tkProgram = 0, tkFunction, tkProcedure, tkBegin, tkIf, tkCase, tkWhile, tkRepeat, tkFor, tkTry,
    tkEnd, tkThen, tkElse, tkOf, tkDo, tkTo, tkDownto, tkUntil, tkOr, tkVar,
    tkAnd, tkNot, tkMod, tkDiv, tkNil, tkInteger, tkFloat, tkChar, tkBoolean, tkTrue,
    tkFalse, tkString,
    tkDot = 32, tkComma, tkSemicolon, tkEquals, tkPlus, tkMinus, tkTimes, tkSlash, tkLBracket, tkRBracket,
    tkLParen, tkRParen, tkColon, tkLess, tkGreater, tkDoubleQuote, tkApostrophe, tkLessEqual, tkGreaterEqual,
    tkNotEqual, tkAssign, tkElementDivider, tkOwnerDivider, tkBracketNever, tkOwnerIndex, tkBlank,
    tkIdentifier = 58, tkReal, tkIntegerNumber, tkStringLiteral, tkEndOfText
};

class TPreCompiler {
public:
    TPreCompiler();

    void SetText(const QStringList& lines);
    const QStringList& GetLines() const { return lines_; }
    void SetOwnerDivider(const QString& text);
    void SetElementDivider(const QString& text);
    const QString& OwnerDivider() const { return ownerDivider_; }
    const QString& ElementDivider() const { return elementDivider_; }

    int Line() const { return line_; }
    void SetLine(int index);
    int Pos() const { return pos_; }
    void SetPos(int pos) { pos_ = pos; }
    int RealLine() const { return realLine_; }
    int RealPos() const { return realPos_; }
    void NextLine();
    void PushBack() { pushedBack_ = true; }
    void ClearPushBack() { pushedBack_ = false; }
    // Back to a place read before (a token's start).
    void Rewind(int line, int pos);

    int NextToken(QString& text);
    // The character at Pos, or 0 past the end of the line.
    QChar CurrentChar() const;

    // Called whenever a token begins on another line than the one before.
    std::function<void(int line)> OnLine;

private:
    bool Exhausted() const { return line_ >= lines_.size(); }
    void SkipBlanks();
    void ReadComment();
    void CacheLine();
    [[noreturn]] void ErrorAtScan(int code, const QString& argument = {}) const;
    bool InSignSet(QChar c) const { return c.unicode() < 256 && signs_[c.unicode()]; }
    void SetDivider(QString& divider, const QString& other, const QString& text, int collisionColumn);

    QStringList lines_;
    int line_ = 0;
    int pos_ = 1;
    int realLine_ = 0;
    int realPos_ = 1;
    int reportedLine_ = -1;
    QString current_;
    bool pushedBack_ = false;
    int lastCode_ = tkEndOfText;
    QString lastText_;
    std::bitset<256> signs_;
    QString elementDivider_ = QStringLiteral("\\");
    QString ownerDivider_ = QStringLiteral("\\\\");
};

bool IsDividerChar(QChar c);

} // namespace script
