#pragma once
// Helpers for tests that start the probe program.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

namespace platform::probe {

// The probe program built beside the tests.
inline QString ProbeProgram() { return QStringLiteral(VARDO_PROCESS_PROBE); }

// The lines the probe wrote into `file`, waiting up to five seconds for it.
inline QStringList WaitForProbeOutput(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(file) && timer.elapsed() < 5000)
        QThread::msleep(10);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace platform::probe
