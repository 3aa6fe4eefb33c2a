#pragma once
// The numbers of the map's text files, found inside a value: the first run
// of an optional sign and digits (integers) or of "+", "-", "." and digits
// (reals), whatever stands before it.
#include <QString>

namespace quindar::map {

// 0 and ok false when there is no such run or it does not convert.
qint32 FirstInteger(const QString& text, bool* ok = nullptr);
double FirstReal(const QString& text, bool* ok = nullptr);

// Blanks, tabs and NUL characters trimmed at both ends.
QString TrimValue(const QString& text);

} // namespace quindar::map
