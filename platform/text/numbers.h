#pragma once
// Number texts as the suite's programs print and read them.
//
// The programs ran with the Czech system settings, whose decimal separator is
// a comma; DecimalSeparator() is that setting, process-wide, and can be
// changed (for instance to '.' for an exchange format).
#include <QChar>
#include <QString>
#include <QStringView>

namespace platform {

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// Fixed notation with the given number of decimals ("%.*f").
QString FormatFixed(double value, int decimals, QChar separator = DecimalSeparator());

// The general form of the programs' float-to-text conversion: at most
// `precision` significant digits, no trailing zeros, no exponent while the
// decimal exponent lies in [-4, precision); otherwise scientific notation
// as "1,5E20" / "1E-5" (mantissa without trailing zeros, exponent sign only
// when negative).
QString FormatGeneral(double value, int precision = 15, QChar separator = DecimalSeparator());

// Right-aligned fixed notation in a field of at least `width` characters.
QString FormatFixedWidth(double value, int width, int decimals, QChar separator = DecimalSeparator());

// Reads a decimal number written with '.' or ',' as separator, with optional
// sign, blanks around it and an exponent. ok (when given) tells success;
// a failed parse answers 0.
double ParseNumber(const QString& text, bool* ok = nullptr);

// Reads text that is a plain decimal number with blanks around it:
// [+-]?(\d+P?\d*|P\d+)([eE][+-]?\d+)?, where P is one of `points` (no
// "inf", "nan" or hexadecimal floats). False (and *value untouched) when
// it is not one.
bool ReadPlainDecimal(const QString& text, QStringView points, double* value);

// Reads an integer as the programs' integer parser does: blanks around it,
// sign, decimal or "$"/"0x" hexadecimal. ok tells success; failure answers 0.
qint64 ParseInteger(const QString& text, bool* ok = nullptr);

} // namespace platform
