#include "programs/pastov/core/stopa.h"

#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pastov {
namespace {

QString& Adresar()
{
    static QString adresar;
    return adresar;
}

QString SouborStopy()
{
    return QDir(AdresarProgramu()).filePath(QStringLiteral("PastovLog.log"));
}

bool LzeZapsat()
{
    return QFileInfo(AdresarProgramu()).isWritable();
}

} // namespace

QString AdresarProgramu()
{
    return Adresar().isEmpty() ? platform::ProgramDir() : Adresar();
}

void NastavAdresarProgramu(const QString& adresar)
{
    Adresar() = adresar;
}

void ZalozStopu()
{
    if (!LzeZapsat())
        return;
    QFile f(SouborStopy());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void Stopa(const QString& radek)
{
    // Only into the file the program made at its start (a tool using the
    // core leaves the program directory alone).
    QFile f(SouborStopy());
    if (f.exists() && f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(radek.toLocal8Bit() + "\r\n");
}

} // namespace pastov
