#pragma once
// The independent readers of the tests: the system's python3 with openpyxl
// and python-docx. A script prints JSON; the tests compare it.
#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace platform::office::testing {

// Runs `script` with the arguments (sys.argv[1:]) and parses what it prints
// as JSON; a failing script fails the calling test with its error output.
QJsonDocument RunPython(const QString& script, const QStringList& arguments);

} // namespace platform::office::testing
