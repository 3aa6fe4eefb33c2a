#pragma once
// Number parsing and rounding of the data layer. Rounding to whole numbers
// in Round2, Round6 and EqualToDecimals goes to the nearest integer, halves
// to the even one; RoundToPower sends halves away from zero.
#include <QString>

#include <cstdint>

namespace dialogs {

int IntMax(int a, int b);
int IntMin(int a, int b);

// The integer value of DigitsOnly(text); 0 when it does not fit an integer.
int DigitsToInt(const QString& text);
// 0 when the text without blanks is empty; otherwise that text read as a
// number with "." or "," as decimal separator (0 when it is none).
double SpacedTextToFloat(const QString& text);

// True when a and b, scaled by 10^min(decimals, 6) and rounded to whole
// numbers, are equal; decimals below 1 compares whole numbers.
bool EqualToDecimals(int decimals, double a, double b);

double Round2(double x); // x * 100 rounded, divided by 100
double Round6(double x); // x * 1000000 rounded, divided by 1000000

// x rounded to a multiple of 10^exponent, halves away from zero: the
// quotient gets +0.50000001 (x >= 0) or -0.500000001 (x < 0) and is cut
// toward zero.
double RoundToPower(std::int8_t exponent, double x);

// base to the power exponent. Exponents of exactly 2, 3, 4 and 5 multiply;
// otherwise exp(exponent * ln base) for base > 1, and for 0 < base <= 1,
// with L = exponent * ln(1 / base): 0 when L > 80, 1e30 when L < -75, else
// 1 / exp(L). Other exponents of a base of 0 or less have no real power:
// the answer is NaN.
double RealPower(double exponent, double base);

} // namespace dialogs
