/*
 * Builds the conditions a test needs around the data module: a throwaway copy of a sample set, a
 * module opened on it, and rows put into its tables. KopieSady yields the directory that Otevri
 * takes, and Radek then works on the module Otevri returns. The QTemporaryDir belongs to the
 * caller and has to outlive that module.
 */
#include "storage/paradox97/tests/fixture97.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/text/numbers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace storagetest97 {

void RegistrujTridy()
{
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

QString Vzorky() { return QStringLiteral(VARDO_SAMPLES_DIR); }

namespace {
void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}
} // namespace

QString KopieSady(const QTemporaryDir& tmp, const QString& sada)
{
    const QString cil = tmp.filePath(QStringLiteral("ZDROJ97"));
    Kopiruj(Vzorky() + QLatin1Char('/') + sada, cil);
    Kopiruj(Vzorky() + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("PHS")));
    return cil;
}

std::unique_ptr<storage::TOvr> Otevri(const QString& adresar)
{
    auto ovr = std::make_unique<storage::TOvr>();
    storage::TNastaveniOvr n;
    n.Adresar = adresar;
    n.AdresarNastaveni = adresar;
    QString chyba;
    // ASSERT cannot be used in a function that returns a value, so a module that failed to open is
    // still returned.
    EXPECT_TRUE(ovr->Vytvor(n, chyba)) << chyba.toStdString();
    return ovr;
}

qint64 Radek(storage::TOvr& ovr, const QString& tabulka, qint64 vazba, const QStringList& hodnoty)
{
    return ovr.PridejRadek(tabulka, vazba, [&](platform::db::TTable& t) {
        for (const QString& h : hodnoty) {
            // Splitting at the first '=' lets a value contain one itself.
            const qsizetype rovno = h.indexOf(QLatin1Char('='));
            t.FieldByName(h.left(rovno)).SetAsString(h.mid(rovno + 1));
        }
    });
}

} // namespace storagetest97
