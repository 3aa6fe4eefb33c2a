#pragma once
// The numbers of the set's columns passed between a row and an element's
// property without their texts: the same value the property gets from the
// column's text (and gives the column through its text), found on the
// number. Where only the text can tell (NaN, the infinities, subnormal
// numbers, a kind the number does not pass to) the answer is nothing and
// the caller goes the text way.
#include "framework/kernel/classinfo.h"

#include <optional>

namespace platform::db {
class TField;
class TRowValues;
} // namespace platform::db

namespace storage {

// A stored number of the column `pole` in the row `radek` as its text reads:
// an integer column's value (qint64), a float column's value as its general
// form reads back (double). Nothing for the other columns and for a float
// whose text reads otherwise.
std::optional<framework::TPropValue> CisloPole(const platform::db::TField& pole, const platform::db::TRowValues& radek);

// The number a number property's text reads as, taken without the text
// (a float property's text is its general form, a whole number's its
// digits): a qint64 or a double. Nothing for the other properties, a
// reader that fails (its text marks the failure) and a number only its
// text tells.
std::optional<framework::TPropValue> CisloVlastnosti(framework::TPersistent& prvek, const framework::TPropInfo& info);

// Stores `cislo` (a qint64, or a double) in the column as the column
// stores the number's text: a number in an integer or a float column.
// False, the column untouched, when only the text can tell.
bool UlozCislo(platform::db::TField& pole, const framework::TPropValue& cislo);

// The value a property of `info` takes from the text of `cislo` (a qint64,
// or a double as its text reads back): a number for a number property, the
// digits of a whole number for a text property.
std::optional<framework::TPropValue> HodnotaProVlastnost(const framework::TPropValue& cislo,
                                                        const framework::TPropInfo& info);

} // namespace storage
