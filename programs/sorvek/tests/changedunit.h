#pragma once
// The test unit written into a directory from its sources with some texts
// of its source files replaced, for a fault that one value shows.
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>

namespace sorvektest {

struct TZmena {
    const char* soubor;
    const char* z;
    const char* na;
};

// Writes `adresar`/ZDROJ anew from the sources in `zdroje`, copied to
// `adresar`/zdroje and changed there.
inline void ZapisZmenenouJednotku(const QString& zdroje, const QString& adresar, std::initializer_list<TZmena> zmeny)
{
    const QString kopie = QDir(adresar).filePath(QStringLiteral("zdroje"));
    QDir(kopie).removeRecursively();
    storagetest::Kopiruj(zdroje, kopie);
    for (const TZmena& zmena : zmeny) {
        QFile f(QDir(kopie).filePath(QLatin1String(zmena.soubor)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        ASSERT_TRUE(text.contains(QString::fromUtf8(zmena.z))) << zmena.soubor << " " << zmena.z;
        text.replace(QString::fromUtf8(zmena.z), QString::fromUtf8(zmena.na));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QDir(QDir(adresar).filePath(QStringLiteral("ZDROJ"))).removeRecursively();
    gensamples::GenerateUnit(kopie, adresar);
}

} // namespace sorvektest
