#pragma once
// Text helpers used wherever the framework parses or prints values: the
// token scanner of element paths and the command language, name = value
// splitting, Boolean and number texts that accept either decimal separator.
// Positions are 1-based, as the scripts and messages count them.
#include <QChar>
#include <QString>

namespace framework {

struct TToken {
    QString Token;
    int Next = 1;          // where the caller continues
    QChar Delimiter;       // the delimiter that ended the token; QChar() at the end of the text
    bool AtEnd() const { return Delimiter.isNull(); }
};

// Scans `text` from `start` up to the next character of `delimiters` (only
// characters 32..127 can delimit) or the end. The token is trimmed with
// TrimSpaces; at the end of the text Next is the length + 2.
TToken NextToken(const QString& text, const QString& delimiters, int start);
// The same without trimming.
TToken NextTokenRaw(const QString& text, const QString& delimiters, int start);

// Without leading and trailing blanks and NUL characters.
QString TrimSpaces(const QString& text);

struct TSplit {
    QString Left;   // the name part
    QString Right;  // the value part
    bool Found = false;
};
// Splits at the first "=": both parts trimmed; without "=" the whole
// trimmed text is the name. Any length is accepted.
TSplit SplitNameValue(const QString& text);
// The same with another separator.
TSplit SplitAtChar(const QString& text, QChar separator);

QString BoolToText(bool value);       // "TRUE" / "FALSE"
bool TextToBool(const QString& text); // first character T or t

// Leading blanks, optional sign, decimal digits or "$"/"0x" and hexadecimal
// digits; the digits before the first wrong character count; 0 when there
// are none.
qint32 StrToIntOrZero(const QString& text);
// The same syntax, but the text must be wholly an integer of 32 bits
// (hexadecimal up to 8 digits, taken as the 32-bit pattern). ok tells.
qint32 ReadWholeInteger(const QString& text, bool* ok);
// The next whole number of a line from `pos` on: skips to the next sign or
// digit, takes the run of signs and digits there and converts it, moving
// `pos` past the run. False at the end of the text or when the run is no
// number (as "1-2"): the reading of the line ends there.
bool ReadNextInteger(const QString& text, qsizetype& pos, qint32& value);

// A float written with the system's decimal separator, or else with "."
// and "," swapped once; 0 when neither reads. Only the first 63 characters
// count.
double StrToFloatDotOrComma(const QString& text);
bool IsFloatDotOrComma(const QString& text);
// A float written with exactly this separator (blanks around, sign and
// exponent allowed). ok tells.
double ReadFloatWith(const QString& text, QChar separator, bool* ok);
// Replaces the first of a or b in text by the other one.
void SwapFirstDotComma(QString& text, QChar a, QChar b);

// Fixed notation, right-aligned in `width`, system decimal separator.
QString FormatFloatWidth(int width, int decimals, double value);

// Puts "T" before a non-empty text that does not begin with T or t.
QString EnsureTPrefix(QString& text);
// A trailing "\" added when missing; "\" for an empty path (which stays empty).
QString AppendBackslash(QString& path);

// The directory that stands for the Windows directory: $VARDO_WINDOWS_DIR
// when set, else C:\WINDOWS mapped onto this file system.
QString GetWindowsDir();

// Heap strings as some records keep them: nullptr stands for the empty text.
QString PStrToStr(const QString* text);
void AssignPStr(QString*& target, const QString& text);

// Upper case of the ASCII letters only (property names are compared so).
QString AsciiUpper(const QString& text);

} // namespace framework
