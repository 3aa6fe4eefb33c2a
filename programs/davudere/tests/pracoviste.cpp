/*
 * Lays out the temporary directories the tests work in: a program directory with copies of the
 * reference tables and templates, and an empty data directory beside it. Input files written later
 * go into their common root, and the whole tree is removed with the object.
 */
#include "programs/davudere/tests/pracoviste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace davudere::test {

TPracoviste::TPracoviste(bool sIni)
{
    Program = QDir(Koren.path()).filePath(QStringLiteral("program"));
    Data = QDir(Koren.path()).filePath(QStringLiteral("data"));
    QDir().mkpath(Program);
    QDir().mkpath(Data);
    // EXPECT, because the framework's ASSERT macros return from the function and cannot be used in
    // a constructor.
    for (const char* t : {"Rel_drev.DB", "Rel_Koef.DB"})
        EXPECT_TRUE(QFile::copy(QStringLiteral(VARDO_SAMPLES_DIR "/DAVUDERE/") + QLatin1String(t),
                                QDir(Program).filePath(QLatin1String(t))));
    for (const char* t : {"Davudere.pts", "Relaskom.pts"})
        EXPECT_TRUE(QFile::copy(QStringLiteral(DAVUDERE_PTS_DIR "/") + QLatin1String(t), QDir(Program).filePath(QLatin1String(t))));
    // Without the ini file the program directory names no data directory.
    if (sIni) {
        QFile ini(QDir(Program).filePath(QStringLiteral("Davudere.ini")));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[DataBase]\r\nPath=" + Data.toUtf8() + "\r\n"));
    }
}

QString TPracoviste::Soubor(const QString& jmeno, const QStringList& radky) const
{
    const QString cesta = QDir(Koren.path()).filePath(jmeno);
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& r : radky)
        f.write(r.toUtf8() + '\n');
    return cesta;
}

} // namespace davudere::test
