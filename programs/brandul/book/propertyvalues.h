#pragma once
// What the book's pages, its workbook layouts and the KORV book share:
// property values read by name (nothing when the element lacks the
// property), whole numbers that stay empty when 0, and the areas of a
// compartment or subcompartment.
#include <QString>

namespace framework {
class TElement;
class TEntity;
} // namespace framework

namespace brandul::book {

// The trimmed text of a property; empty when the element has none.
QString Hodnota(framework::TElement& e, const char* jmeno);
// The numeric value of a property; 0 when the element has none.
double CisloVlastnosti(framework::TElement& e, const char* jmeno);
// The text when it reads as a non-zero whole number, else nothing.
QString NenulovaCela(const QString& text);
// The area of every stand group below a compartment, subcompartment or
// stand: the running sum rounded to 0.01 before each addition.
double PlochaSkupin(framework::TEntity& slozeny);

} // namespace brandul::book
