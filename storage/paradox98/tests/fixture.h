#pragma once
// Shared set-up of the storage tests: the classes registered, the sample
// unit and the template set of the build, copies in a temporary directory.
#include <QString>
#include <QTemporaryDir>

namespace storagetest {

void RegistrujTridy();
QString Vzorky();   // the build's samples directory
QString Ciselnik(); // its CISELNIK
// Copies a directory's files into `cil` (created).
void Kopiruj(const QString& zdroj, const QString& cil);

} // namespace storagetest
