#pragma once
// Number texts as the suite's programs print and read them.
//
// The programs ran with the Czech system settings, whose decimal separator is
// a comma; DecimalSeparator() is that setting, process-wide, and can be
// changed (for instance to '.' for an exchange format).
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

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

// The number the general form of `value` (15 significant digits) reads
// back as, found without the text: the value itself when its shortest exact
// form has at most 15 digits, else the value rounded to 15 significant
// digits; 0 for either zero. Nothing for NaN, the infinities and the
// subnormal numbers, whose texts read back in ways of their own.
std::optional<double> GeneralFormValue(double value);

// The value rounded to `digits` significant digits as Qt's text of that
// many digits reads back (an exact half of the last digit away from zero;
// NaN and the infinities as they are).
double RoundToSignificant(double value, int digits);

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
