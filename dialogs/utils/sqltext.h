#pragma once
// Pieces of SQL text: numbers with a decimal point, quoted texts and date
// literals with the Czech month abbreviations, for statements written out
// as text. A statement sent to a server binds its values as parameters.
#include <QString>

#include <stdexcept>

namespace dialogs {

// A text that should have been a whole number and is not; what() is a
// Czech message naming the text.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "null" for an empty text, otherwise every "," replaced by ".".
QString CommaToDotOrNull(const QString& text);
// Every "'" doubled.
QString QuoteApostrophes(const QString& text);

// A date "d.m.yyyy" as 'DD-MON-YYYY' with the Czech month abbreviation
// ("LED" ... "PRO"); the day without blanks and with a leading "0" when it
// has one digit, the year the whole rest behind the second dot. "null" when
// the text has fewer than two dots or the month is outside 1..12. Throws
// ConversionError when the month part is not a number.
QString DateToOracleLiteral(const QString& text);

} // namespace dialogs
