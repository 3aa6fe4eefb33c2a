#pragma once
// pastovcalc run as a process by the tests.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace pastovcalctest {

struct TVysledek {
    int Kod = -1;
    QString Out, Err;
};

inline TVysledek Spust(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(PASTOVCALC_EXE), args);
    EXPECT_TRUE(p.waitForFinished(20000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace pastovcalctest
