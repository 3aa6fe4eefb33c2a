#pragma once
// The short designations of the forest data: subcompartment and stand
// letters, storey codes, stand-group designations and forest-type codes.
// The entity model normalises them in its property setters and the loaders
// apply the same rules to imported values, so keys compare equal.
//
// The aligned three-character code: the code without blanks in lower case;
// one character x becomes " x ", two characters xy become "xy " when y is a
// digit and " xy" otherwise; any other length keeps the text (with its
// blanks), only lower-cased.
#include <QString>

namespace dialogs {

void AlignCode3(QString& text);
QString AlignedCode3(const QString& text);
// AlignedCode3 with a leading "0" replaced by a blank; " " for an empty text.
QString AlignCode3NoZero(const QString& text);
// Upper case, blanks removed, filled with blanks on the right to three characters.
void AlignCodeUpper3(QString& text);
// From the code without blanks: x becomes " x", xy with a non-digit y becomes
// " xy", anything else keeps the text; then lower case unless it is "XXX".
void AlignCodeRight(QString& text);
// AlignCodeRight, then filled with blanks on the right to three characters.
void AlignCodeRight3(QString& text);
// A stand-group designation: the parts between "/" or "\" (first 255
// characters only) each aligned by AlignCode3 and joined by "/".
QString AlignPSK(const QString& text);

// A forest type: without blanks exactly digit, capital letter A-Z, digit.
bool IsLTCode(const QString& text);
// A storey code: exactly three characters, blank or digit, digit, blank or a-z.
bool IsEtazCode(const QString& text);
// Every "/"-separated part a storey code (a final "/" allowed); false when empty.
bool IsEtazCodeList(const QString& text);
// The name the forest model uses for the same test of a stand-group designation.
inline bool IsPSKCode(const QString& text) { return IsEtazCodeList(text); }

} // namespace dialogs
