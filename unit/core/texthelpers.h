#pragma once
// Texts for printed cells and separators of texts joined from several lines.
#include <QString>

namespace forest {

// The text itself when its digits form a number other than 0, else empty
// (a text without digits counts as "0").
QString NenulovyText(const QString& text);
// The decimal digits of the trimmed text, in their order.
QString JenCislice(const QString& text);
// head + vlozka + oddelovac + tail when the text, split at the first
// separator, has a tail; head + vlozka otherwise (a final separator goes).
QString VlozPredOddelovac(const QString& text, const QString& oddelovac, const QString& vlozka);
// The part after the first separator; the whole text without one.
QString TextZaOddelovacem(const QString& text, const QString& oddelovac);
// A stand text whose lines are joined by "@$&": at most 135 characters,
// never a partial separator or a broken last line, the separators three
// blanks each.
QString TiskovyTextPorostu(const QString& text);

} // namespace forest
