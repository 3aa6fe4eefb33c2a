#pragma once
// A program directory for the list programs' tests: a copy of the sample
// unit in ZDROJ beside the code lists and a vzv.ini pointing at it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ctenidattest {

inline void PripravAdresar(const QTemporaryDir& dir)
{
    const QDir d(dir.path());
    QDir().mkpath(d.filePath(QStringLiteral("ZDROJ")));
    for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), d.filePath(QStringLiteral("ZDROJ/") + f.fileName()));
    QFile::link(QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), d.filePath(QStringLiteral("CISELNIK")));
    QFile ini(d.filePath(QStringLiteral("vzv.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Database]\nData=PATH=" + d.filePath(QStringLiteral("ZDROJ")) + "\n").toUtf8());
}

} // namespace ctenidattest
