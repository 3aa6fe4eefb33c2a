#pragma once
// Small text helpers that the data layer, the forest model and the database
// dialogs share. A "blank" is the space character; "trimmed" removes leading
// and trailing blanks and control characters (everything up to the space).
#include <QChar>
#include <QString>
#include <QStringList>

namespace dialogs {

// Leading and trailing characters up to the space (blanks, tabs, CR, #0) removed.
QString TrimControlChars(const QString& text);

// Text without its last character when that is ch.
QString DeleteTrailingChar(const QString& text, QChar ch);
// Text without all its trailing ch.
QString DeleteTrailingChars(const QString& text, QChar ch);

// Clears list and adds the pieces of text between the markers "@$&"; a text
// without a marker gives one line, a final marker a final empty line.
void SplitAtMarker(QStringList& list, const QString& text);
// At the first separator: the part before and behind it; without one,
// before = text and after is empty.
void SplitAtText(const QString& text, const QString& separator, QString& before, QString& after);

QString CopyAfterFirst(const QString& text, QChar ch);  // whole text when ch is absent
QString CopyBeforeFirst(const QString& text, QChar ch); // whole text when ch is absent
QString CopyUntilLast(const QString& text, QChar ch);   // whole text when ch is absent
QString CopyAfterLast(const QString& text, QChar ch);   // whole text when ch is absent
// insert placed in front of the last ch ("a.txt", '.', "_1" -> "a_1.txt");
// appended when ch is absent.
QString InsertBeforeLast(const QString& text, QChar ch, const QString& insert);

QString DeleteSpaces(const QString& text);
QString DeleteSpacesOrZero(const QString& text); // "0" when nothing remains
QString DigitsOnly(const QString& text);         // "0" when there are no digits
// The trimmed text without the digits 1 to 9 ("0" and everything else stays).
QString DeleteDigits1To9(const QString& text);

QString PadLeft(const QString& text, int length, QChar ch);
QString PadRight(const QString& text, int length, QChar ch);

// The sep-separated list with the blanks of every item removed, empty items
// and later repetitions dropped, joined by sep without a final sep.
QString DistinctItems(QChar sep, const QString& text);

// Item `index` (from 1) of a ";"-separated text; empty beyond the last item.
QString SemicolonItem(const QString& text, int index);

QString CommaToDot(const QString& text);

// Predicates over the trimmed text.
bool IsLetterText(const QString& text);    // only A-Z, a-z, blanks, "-"; true when empty
bool IsDigitText(const QString& text);     // not empty, only 0-9
bool IsDigitSlashText(const QString& text); // not empty, only 0-9 and "/"

} // namespace dialogs
