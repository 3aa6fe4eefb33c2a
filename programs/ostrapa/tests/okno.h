#pragma once
// What the scripted runs of the main window share: the program copied into
// a directory of its own (so that its vzv.ini is the test's) with the
// template sets and the code lists beside it, the sample sets copied, and
// the check of the expected log lines in their order.
#include "dialogs/uiscript/tests/scriptedprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostrapaokno {

inline const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

inline void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// Every expected text in a line of the log, in this order.
inline void OcekavejVPoradi(const QStringList& log, const QStringList& ocekavane)
{
    int od = 0;
    for (const QString& o : ocekavane) {
        int i = od;
        while (i < log.size() && !log[i].contains(o))
            ++i;
        EXPECT_LT(i, log.size()) << o.toStdString() << "\n" << log.join('\n').toStdString();
        if (i < log.size())
            od = i + 1;
    }
}

// The program in a directory of its own.
class OknoOstrapy : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.mkpath(QStringLiteral("program"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRAPA_EXE), exe));
        QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), d.filePath(QStringLiteral("program/PRAZDDATA")));
        for (const char* ciselnik : {"program/CISELNIK", "program/ciselnik"})
            QFile::link(kVzorky + QStringLiteral("/CISELNIK"), d.filePath(QLatin1String(ciselnik)));
    }
    QTemporaryDir t;
    const QDir d{t.path()};
    const QString exe = d.filePath(QStringLiteral("program/ostrapa"));
};

} // namespace ostrapaokno
