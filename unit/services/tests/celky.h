#pragma once
// What the unit-service tests share: a copy of a sample set of the build in
// a temporary directory, rows appended to its tables and the unit opened on
// it with the sample code lists.
#include "storage/paradox98/tests/fixture.h"
#include "unit/core/lesnicelek.h"

#include <QTemporaryDir>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace celkytest {

// `vzorek` of the build's samples ("ZDROJ", "PRAZDDATA/ZDROJ") copied to
// DATA/ZDROJ of the directory; its path.
QString KopieVzorku(const QTemporaryDir& tmp, const QString& vzorek);
// Appends a row of the column values to a table of the set.
void PridejRadek(const QString& adresar, const char* tabulka,
                 std::initializer_list<std::pair<const char*, QVariant>> hodnoty);
// The unit of the set, opened with vzv.ini of `nastaveni` and the sample code
// lists (a failure is a test failure).
std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& zdroj, const QString& nastaveni,
                                                 const QString& adresarPomDat = {});

} // namespace celkytest
