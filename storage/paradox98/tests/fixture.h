#pragma once
// Shared set-up of the storage tests: the classes registered, the sample
// unit and the template set of the build, copies in a temporary directory.
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace storage {
class TOvr98;
} // namespace storage

namespace storagetest {

void RegistrujTridy();
QString Vzorky();   // the build's samples directory
QString Ciselnik(); // its CISELNIK
// Copies a directory's files into `cil` (created).
void Kopiruj(const QString& zdroj, const QString& cil);

// Saves the sample unit whole, with or without its colours, into `cil`,
// filled from the empty template set; answers the error or the loader's
// messages, empty when all went well.
QString UlozVzorek(const QString& cil, bool barvy);

// Appends a row of the given column values to a table of the data module.
using THodnoty = std::initializer_list<std::pair<const char*, QVariant>>;
void Pridej(storage::TOvr98& ovr, const char* tabulka, THodnoty hodnoty);

} // namespace storagetest
