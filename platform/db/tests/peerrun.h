#pragma once
// The test's side of a helper program (peerpause.h): running it, letting
// it go on from where it stopped, its count of writes, and the tables of a
// data directory read back by pxlib to compare them before and after.
#include "platform/db/tests/pxcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace dbtest {

struct TBehPomocnika {
    int Kod = -1;
    QString Vystup, Chyby;
};

inline TBehPomocnika SpustPomocnika(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The writes the helper made (its last line on the standard error).
inline qint64 PocetZapisu(const TBehPomocnika& b)
{
    return b.Chyby.trimmed().section(QLatin1Char('\n'), -1).section(QLatin1Char('\t'), 1).toLongLong();
}

// Whether the helper stopped (--cekej) within half a minute.
inline bool PockejNaZastaveni(const QString& adresar)
{
    for (int i = 0; i < 3000 && !QFile::exists(QDir(adresar).filePath(QStringLiteral("ceka"))); ++i)
        QThread::msleep(10);
    return QFile::exists(QDir(adresar).filePath(QStringLiteral("ceka")));
}

// The stopped helper goes on.
inline void PustZastaveneho(const QString& adresar)
{
    QFile(QDir(adresar).filePath(QStringLiteral("dal"))).open(QIODevice::WriteOnly);
}

inline void KopirujAdresar(const QString& z, const QString& kam)
{
    QDir().mkpath(kam);
    for (const QFileInfo& f : QDir(z).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(kam).filePath(f.fileName()))) << f.filePath().toStdString();
}

// The tables (file names) of the directory as pxlib reads them, each row as text.
using TObsah = std::map<QString, QStringList>;
inline TObsah ObsahTabulek(const QString& adresar, const QStringList& tabulky)
{
    TObsah obsah;
    for (const QString& t : tabulky) {
        QStringList radky;
        for (const std::vector<QVariant>& r : ReadWithPxlib(QDir(adresar).filePath(t))) {
            QStringList bunky;
            for (const QVariant& v : r)
                bunky << v.toString();
            radky << bunky.join(QLatin1Char('|'));
        }
        obsah[t] = radky;
    }
    return obsah;
}

} // namespace dbtest
