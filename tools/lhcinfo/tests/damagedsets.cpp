#include "tools/lhcinfo/tests/damagedsets.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lhcinfo::testy {

using namespace platform::db;

void KopirujSadu(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()))) << f.filePath().toStdString();
}

namespace {

// The files of a table: its .DB and the companions of the same base name.
QFileInfoList SouboryTabulky(const QString& adresar, const QString& tabulka)
{
    return QDir(adresar).entryInfoList({QFileInfo(tabulka).completeBaseName() + QStringLiteral(".*")}, QDir::Files);
}

void ZapisPoskozenou(const QString& adresar, const QString& tabulka, const TPoskozeni& p, const QString& kam)
{
    TTable zdroj;
    zdroj.SetDatabaseName(adresar);
    zdroj.SetTableName(tabulka);
    zdroj.SetReadOnly(true);
    zdroj.Open();
    TTable cil;
    cil.SetDatabaseName(kam);
    cil.SetTableName(tabulka);
    auto jmeno = [&](QString pole) { return !p.Prejmenuj.isEmpty() && pole == p.Prejmenuj ? p.Na : pole; };
    for (int i = 0; i < zdroj.FieldCount(); ++i) {
        TFieldDef d = zdroj.Fields(i).Def();
        d.Name = jmeno(d.Name);
        if (d.Name == p.TextovySloupec)
            d = TFieldDef{d.Name, TFieldType::ftString, 20};
        cil.FieldDefs().Add(d);
    }
    if (const TIndexDef* klic = zdroj.IndexDefs().Primary(); klic && !p.BezKlice) {
        QStringList pole;
        for (const QString& f : klic->FieldList())
            pole << jmeno(f);
        cil.IndexDefs().Add(klic->Name, pole.join(QLatin1Char(';')), klic->Options);
    }
    cil.CreateTable();
    cil.Open();
    bool prvni = true;
    for (zdroj.First(); !zdroj.Eof(); zdroj.Next(), prvni = false) {
        cil.Append();
        for (int i = 0; i < zdroj.FieldCount(); ++i) {
            if (cil.Fields(i).FieldName() == p.TextovySloupec)
                cil.Fields(i).SetAsString(prvni ? p.TextPrvnihoRadku : zdroj.Fields(i).AsString());
            else
                cil.Fields(i).SetValue(zdroj.Fields(i).Value());
        }
        cil.Post();
    }
}

} // namespace

void Poskod(const QString& adresar, const QString& tabulka, const TPoskozeni& poskozeni)
{
    QTemporaryDir novy;
    ZapisPoskozenou(adresar, tabulka, poskozeni, novy.path());
    for (const QFileInfo& f : SouboryTabulky(adresar, tabulka))
        ASSERT_TRUE(QFile::remove(f.filePath()));
    for (const QFileInfo& f : SouboryTabulky(novy.path(), tabulka))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName())));
}

} // namespace lhcinfo::testy
