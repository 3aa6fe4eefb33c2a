#pragma once
// The columns of the second-generation tables whose values change on their
// way between a row and the element's property: one table of conversions
// keyed by table and column. A column without an entry passes as it is.
#include "framework/kernel/classinfo.h"

#include <QString>

#include <optional>

namespace forest {
class TObecnyLesniPrvek;
} // namespace forest

namespace platform::db {
class TTable;
} // namespace platform::db

namespace storage {

struct TPrevodSloupce {
    const char* Soubor;
    const char* Sloupec;
    // The property's text from the stored text (empty for an empty value);
    // nullptr: the stored text as it is.
    QString (*Cti)(const QString& ulozeno);
    // The property's number made of a stored number as Cti makes it of the
    // number's text, without the text: the stored number is an integer
    // column's qint64 or the double a float column's text reads as, the
    // answer is the number whose text Cti would give. Nothing (or nullptr)
    // for a number that goes the text way.
    std::optional<framework::TPropValue> (*CtiCislo)(const framework::TPropValue& ulozeno);
    // The text to store from the property's text (the element gives the
    // values the column depends on besides); nullopt leaves the column as
    // it is. nullptr: the property's text as it is.
    std::optional<QString> (*Zapis)(forest::TObecnyLesniPrvek& prvek, const QString& hodnota);
    // The number to store made of the property's number as Zapis makes it of
    // the number's text, without the text: the property's number is a
    // qint64 or the double its text reads as; an empty value (monostate)
    // leaves the column as it is. Nothing (or nullptr) for a number that
    // goes the text way (Zapis is then called instead, so only conversions
    // without side effects have one).
    std::optional<framework::TPropValue> (*ZapisCislo)(forest::TObecnyLesniPrvek& prvek,
                                                       const framework::TPropValue& hodnota);
    // The property the column gives also when the table lacks the column
    // (read from an empty text); nullptr for none.
    const char* VlastnostBezSloupce;
    // The column is written only: the loader leaves it (its value comes
    // from other rows, or is made of another column's).
    bool JenZapis = false;
};

// The conversion of a column of a table (file name and column in any
// letter case); nullptr when the column passes as it is.
const TPrevodSloupce* PrevodSloupce(const QString& soubor, const QString& sloupec);

// An area, share or the like as stored, to 6 decimals; an empty or
// unreadable text as it is.
QString NaSestDesetin(const QString& ulozeno);
// The same of a stored number (a qint64 or a double as its text reads),
// without the text.
std::optional<framework::TPropValue> SestDesetinCislem(const framework::TPropValue& ulozeno);

// Gives the properties whose columns the table `t` of `soubor` lacks the
// values an empty column reads as (e.g. a header table without LHO).
void NactiChybejiciSloupce(const QString& soubor, const platform::db::TTable& t, forest::TObecnyLesniPrvek& prvek);

} // namespace storage
