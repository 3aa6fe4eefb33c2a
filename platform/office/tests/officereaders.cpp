/*
 * Runs a Python script in a child process and turns its standard output into a JSON document,
 * recording problems as test failures instead of throwing.
 */
#include "platform/office/tests/officereaders.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace platform::office::testing {

QJsonDocument RunPython(const QString& script, const QStringList& arguments)
{
    QProcess process;
    // The Debian interpreter: the readers are Debian packages.
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    process.waitForFinished(60000);
    const QByteArray out = process.readAllStandardOutput();
    if (process.exitCode() != 0 || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "python: " << process.readAllStandardError().toStdString();
        return {};
    }
    QJsonParseError error;
    QJsonDocument json = QJsonDocument::fromJson(out, &error);
    // The failure is not fatal: the caller still gets a document, a null one when parsing failed,
    // and goes on comparing against that.
    if (error.error != QJsonParseError::NoError)
        ADD_FAILURE() << "python output is not JSON: " << out.toStdString();
    return json;
}

} // namespace platform::office::testing
