#pragma once
// Text, number and version helpers of the data-transfer programs: stepping
// a stand-group designation, list membership, character filters, numbers
// with a decimal point, Czech letters for the DOS exchange files, text
// replacement and the description of the running program's version.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace dialogs {

// The next stand-group designation after the normalised one: a blank last
// character becomes "a", "a"-"y" the next letter, anything else gets "a" appended.
QString DalsiOznaceniPSK(const QString& oznaceni);
// The item is one of the separator-delimited items of the list (whole items only).
bool JePolozkouSeznamu(QChar oddelovac, const QString& seznam, const QString& polozka);
// Only A-Z, a-z and 0-9 kept.
QString JenPismenaACislice(const QString& text);
// The trimmed text reduced to digits, "," and "-", each "." turned into ",".
QString CisloSCarkou(const QString& text);
QString SmazZnak(const QString& text, QChar znak);

// The float formats of the formatting routine.
enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };
// The value formatted (precision significant digits; digits decimals for
// the fixed forms, exponent digits for the exponent form) with the first
// "," of the result replaced by ".".
QString FloatToStrFSTeckou(double hodnota, TFloatFormat format, int presnost, int cislice);

// The text for a DOS 852 exchange file: the 38 Czech letters become their
// DOS 852 bytes (Ö 0xE2, ö 0x93, as DosToWin reads them back), every other
// character its Windows-1250 byte.
QByteArray PrevedDoCP852(const QString& text);
// Not empty and starting with "A" or "T" (upper case only).
bool JeAnoNeboTrue(const QString& text);
// Every occurrence replaced, left to right; replacements are not scanned
// again; an empty text to find replaces nothing.
QString ZamenText(const QString& text, const QString& hledany, const QString& nahrada);

// The description of the running program's version, by its file version.
QString PopisVerzeProgramu();
// The description of a file version text.
QString PopisVerze(const QString& verzeSouboru);
// The part of the running program's file version before its first ".",
// left-padded with "0" to 2 characters.
QString HlavniCisloVerze();
QString HlavniCisloVerze(const QString& verzeSouboru);

} // namespace dialogs
