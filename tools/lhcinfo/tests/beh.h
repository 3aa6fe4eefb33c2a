#pragma once
// What the lhcinfo tests share: a run of lhcinfo in the test's process,
// the sample directory of the build and its code lists.
#include "tools/lhcinfo/lhcinfo.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lhcinfotest {

struct TBeh {
    int Kod;
    QString Vystup;
    QString Chyby;
};

inline TBeh Spust(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust(argumenty, out, err);
    out.flush();
    err.flush();
    return {kod, vystup, chyby};
}

inline const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

inline QStringList Zaklad() { return {QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK")}; }

// Copies a directory's files into `cil` (created).
inline void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

} // namespace lhcinfotest
