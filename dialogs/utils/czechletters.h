#pragma once
// The 38 Czech (and Slovak) accented letters in the three encodings the
// suite meets, and the conversions that work letter by letter over them.
// These are deliberately not whole-code-page conversions: only the 38
// letters are translated, every other byte or character stays as it is.
//
// Letter n of one table corresponds to letter n of the others:
//   Windows-1250  ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇÖŘŠŤŮŽčďěľňöřšťůž
//   plain         AEILORUYaeiloruyCDELNORSTUZcdelnorstuz
// The DOS 852 table holds the byte of Ô where Ö stands and of ô where ö
// stands (files written that way read back as Ö and ö). The table of the
// GIS attribute files (DBF) holds some bytes twice; such a byte converts to
// the letter of its first position.
#include <QByteArray>
#include <QString>

#include <array>

namespace dialogs {

inline constexpr int kCzechLetterCount = 38;
using CzechLetterBytes = std::array<unsigned char, kCzechLetterCount>;

const CzechLetterBytes& CzechLettersWin1250();
const CzechLetterBytes& CzechLettersPlain();
const CzechLetterBytes& CzechLettersDos852();
const CzechLetterBytes& CzechLettersDbf();

// Every accented letter of the table replaced by its letter without diacritics.
QString StripDiacritics(const QString& text);

// Bytes of a DOS 852 text: the 38 letters become their Windows-1250 letters,
// every other byte is taken as a Windows-1250 byte unchanged.
QString DosToWin(const QByteArray& dosText);
// The same for text already read as Windows-1250 (each character standing
// for the byte it was read from).
QString DosToWin(const QString& textReadAsWin1250);

// The same two for the text of the GIS attribute tables.
QString DbfTextToWin(const QByteArray& dbfText);
QString DbfTextToWin(const QString& textReadAsWin1250);

} // namespace dialogs
