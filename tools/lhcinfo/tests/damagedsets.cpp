/*
 * Makes damaged sample sets for the tests, either by rewriting a whole table or by patching its
 * bytes. A test first copies a set with KopirujSadu and then damages the copy in place, so the
 * samples themselves stay unchanged. Poskod has ZapisPoskozenou build the changed table in a
 * temporary directory and then swaps its files in, while PrepisVazbuPoslednihoRadku goes round the
 * dataset layer and writes eight bytes at a computed offset. A failed ASSERT ends just the helper
 * it stands in, not the calling test.
 */
#include "tools/lhcinfo/tests/damagedsets.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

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
    // Used for the column definitions and for the key's fields alike, so the index never names a
    // column the new table lacks.
    auto jmeno = [&](QString pole) { return !p.Prejmenuj.isEmpty() && pole == p.Prejmenuj ? p.Na : pole; };
    for (int i = 0; i < zdroj.FieldCount(); ++i) {
        TFieldDef d = zdroj.Fields(i).Def();
        d.Name = jmeno(d.Name);
        // Compared after the rename: a column both renamed and turned into text must be given here
        // by its new name.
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
    // The new table is complete before the old files go, since it is read from them. Companions go
    // too, or an old index file would stay beside a table written without its key.
    for (const QFileInfo& f : SouboryTabulky(adresar, tabulka))
        ASSERT_TRUE(QFile::remove(f.filePath()));
    for (const QFileInfo& f : SouboryTabulky(novy.path(), tabulka))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName())));
}

void PrepisVazbuPoslednihoRadku(const QString& adresar, const QString& tabulka, double hodnota)
{
    QFile f(QDir(adresar).filePath(tabulka));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray db = f.read(0x12);
    ASSERT_EQ(db.size(), 0x12);
    const auto u16 = [&db](int at) { return int(quint8(db[at])) | int(quint8(db[at + 1])) << 8; };
    const qint64 velikostBloku = qint64(quint8(db[5])) * 1024;
    // Blocks count from 1: with a header of 2048 bytes, byte 5 holding 2 and a last block of 3,
    // this gives 2048 + 2 * 2048 = 6144.
    const qint64 blok = u16(2) + (u16(0x10) - 1) * velikostBloku; // the header, then the chain's last block
    ASSERT_TRUE(f.seek(blok + 4));
    const QByteArray pridano = f.read(2);
    // The stored offset is relative to blok + 6, low byte first: bytes 40 00 are 64, so the last
    // row starts at blok + 70.
    const qint64 radek = blok + 6 + qint16(quint16(quint8(pridano[0]) | quint8(pridano[1]) << 8));
    // Paradox's float: big-endian, the sign bit set for a positive value,
    // every bit inverted for a negative one.
    quint64 bity = 0;
    std::memcpy(&bity, &hodnota, sizeof bity);
    // 1.0 is 3FF0000000000000 and becomes BFF0000000000000; -1.0 is BFF0000000000000 and becomes
    // 400FFFFFFFFFFFFF. Compared as unsigned bytes, the results sort like the numbers.
    bity = (bity & 0x8000000000000000ull) ? ~bity : bity | 0x8000000000000000ull;
    char bajty[8];
    for (int i = 0; i < 8; ++i)
        bajty[i] = char((bity >> (8 * (7 - i))) & 0xFF);
    ASSERT_TRUE(f.seek(radek));
    ASSERT_EQ(f.write(bajty, 8), 8);
}

} // namespace lhcinfo::testy
