#pragma once
// Shared set-up of the first-generation tests: a copy of a sample set in a
// temporary directory (beside a PHS copy), the module opened on it, rows
// written straight into its tables.
#include "storage/paradox97/ovr97.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace forest {
class TLHC;
class TOddeleni;
} // namespace forest

namespace storagetest97 {

void RegistrujTridy();
QString Vzorky();
// A copy of samples/<sada> as <temp>/ZDROJ97 with samples/PHS beside it.
QString KopieSady(const QTemporaryDir& tmp, const QString& sada);
// Opens the module on `adresar` (fails the test when it cannot).
std::unique_ptr<storage::TOvr> Otevri(const QString& adresar);
// Appends a row with VAZBA `vazba` and the columns "NAME=value" given.
qint64 Radek(storage::TOvr& ovr, const QString& tabulka, qint64 vazba, const QStringList& hodnoty);

} // namespace storagetest97
