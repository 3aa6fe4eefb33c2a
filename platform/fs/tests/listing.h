#pragma once
// What the tests of writers into shared folders compare: every entry below
// a directory, links as links (never followed), with its mode and bytes,
// and the names whose entries differ between two such listings.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace fstest {

inline std::map<QString, QString> SouboryPodrobne(const QString& adresar)
{
    std::map<QString, QString> soubory;
    QDirIterator it(adresar, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        QString popis = QString::number(int(f.permissions()), 16);
        if (f.isSymLink()) {
            popis += QStringLiteral(" -> ") + f.symLinkTarget();
        } else if (f.isFile()) {
            QFile soubor(f.filePath());
            if (soubor.open(QIODevice::ReadOnly))
                popis += QLatin1Char(' ') + QString::fromLatin1(soubor.readAll().toHex());
        }
        soubory[QDir(adresar).relativeFilePath(f.filePath())] = popis;
    }
    return soubory;
}

inline std::string RozdilneSoubory(const std::map<QString, QString>& a, const std::map<QString, QString>& b)
{
    QStringList jmena;
    for (const auto& [jmeno, popis] : a)
        if (!b.count(jmeno) || b.at(jmeno) != popis)
            jmena << jmeno;
    for (const auto& [jmeno, popis] : b)
        if (!a.count(jmeno))
            jmena << jmeno;
    return jmena.join(QLatin1Char(' ')).toStdString();
}

} // namespace fstest
