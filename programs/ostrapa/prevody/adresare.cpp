/*
 * Tells whether two paths lead to one directory, and copies a directory tree. Both work on the
 * disk directly and keep no state between calls.
 */
#include "programs/ostrapa/prevody/adresare.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace ostrapa {

bool StejnyAdresar(const QString& a, const QString& b)
{
    struct stat sa {};
    struct stat sb {};
    const bool ea = ::stat(QFile::encodeName(a).constData(), &sa) == 0;
    const bool eb = ::stat(QFile::encodeName(b).constData(), &sb) == 0;
    // Inodes can be compared only when both paths exist; otherwise the cleaned absolute spellings
    // decide, so "/a/x/../b" equals "/a/b".
    if (ea && eb)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool KopirujAdresar(const QString& zdroj, const QString& cil, QString& chyba)
{
    const QDir z(zdroj);
    QDir().mkpath(cil);
    QDirIterator it(zdroj, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // The path below the source is kept: "/a/b/c.db" copied from "/a" to "/x" becomes
        // "/x/b/c.db".
        const QString kam = QDir(cil).filePath(z.relativeFilePath(f.absoluteFilePath()));
        // QFile::copy does not overwrite, so a file already present in the target ends the copying
        // with an error. What was copied before it stays.
        if (f.isDir() ? !QDir().mkpath(kam) : !QFile::copy(f.absoluteFilePath(), kam)) {
            chyba = QStringLiteral("Soubor %1 nelze zkopírovat do %2.").arg(f.absoluteFilePath(), cil);
            return false;
        }
    }
    return true;
}

} // namespace ostrapa
