// Damaged GIS blocks: mutated copies of the sample block, each read by
// gisinfo with its objects, their attribute columns and the forest
// hierarchy. Every outcome is a read with messages for the damage, never a
// crash, a hang, a leak (the sanitizer build checks at the end) or a change
// of the block: a read-only run leaves every file as it found it.
#include "tools/gisinfo/gisinfo.h"

#include "tools/gisinfo/tests/sampleblock.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {

using TSnimek = QMap<QString, QByteArray>;

// Every file of the directory with its bytes.
TSnimek Snimek(const QString& adresar)
{
    TSnimek soubory;
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(f.filePath());
        soubory[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return soubory;
}

void Zapis(const QString& cesta, const QByteArray& bytes)
{
    QFile file(cesta);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// One damage: bytes changed, set to boundary values, cut, repeated or
// removed, or a record number or count made huge or negative.
QByteArray Mutate(QByteArray bytes, std::mt19937& random)
{
    auto pick = [&](qsizetype n) { return qsizetype(random() % std::max<qsizetype>(n, 1)); };
    static const char kSpecial[] = {0x00, 0x01, 0x02, 0x7F, char(0x80), char(0xFE), char(0xFF)};
    const int changes = 1 + int(random() % 3);
    for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
        const qsizetype at = pick(bytes.size());
        switch (random() % 6) {
        case 0: bytes[at] = char(random()); break;
        case 1: bytes[at] = kSpecial[random() % sizeof kSpecial]; break;
        case 2: bytes.truncate(at); break;
        case 3: bytes.insert(at, bytes.mid(pick(bytes.size()), 1 + pick(24))); break;
        case 4: bytes.remove(at, 1 + pick(24)); break;
        case 5: bytes.replace(at, 4, QByteArray::fromHex(random() % 2 ? "ffffff7f" : "00000080")); break;
        }
    }
    return bytes;
}

TEST(GisBlockMutations, ARunReadsWhatItCanAndChangesNothing)
{
    QTemporaryDir dir;
    const QString vzor = dir.filePath(QStringLiteral("vzor"));
    QDir().mkpath(vzor);
    const QString vzorBloku = gisinfosample::WriteSampleBlock(vzor);
    // The index of P0110.DBF as a program that writes keeps it: the record
    // numbers of objects 1 and 2, -1 for 0.
    QByteArray index(12, '\0');
    for (const auto& [cislo, zaznam] : {std::pair{0, -1}, std::pair{1, 1}, std::pair{2, 2}})
        qToLittleEndian<qint32>(zaznam, index.data() + 4 * cislo);
    Zapis(QDir(vzorBloku).filePath(QStringLiteral("P0110.IND")), index);
    const TSnimek dobry = Snimek(vzorBloku);
    const QStringList poskozovane = {QStringLiteral("TN.LIN"), QStringLiteral("TN.ARE"), QStringLiteral("TN.CRD"),
                                     QStringLiteral("TN.PNT"), QStringLiteral("TN.TBX"), QStringLiteral("TN.TTX"),
                                     QStringLiteral("INFO.TXT"), QStringLiteral("P0110.DBF"), QStringLiteral("P0110.IND")};
    for (const QString& jmeno : poskozovane)
        ASSERT_TRUE(dobry.contains(jmeno)) << jmeno.toStdString();

    const QString prace = dir.filePath(QStringLiteral("prace"));
    const QString blok = prace + QStringLiteral("/DET.BLK");
    QDir().mkpath(blok);
    Zapis(prace + QStringLiteral("/mapa.txt"), "ARE=*.BLK\r\nPNT=DET.BLK\r\nTXT=DET.BLK\r\nLIN=DET.BLK\r\n"
                                               "LINSYM=DET.BLK\r\n");
    std::mt19937 random(20261228);
    int sHierarchii = 0;
    for (int kopie = 0; kopie < 300; ++kopie) {
        TSnimek vstup = dobry;
        const QString& jmeno = poskozovane[int(random() % poskozovane.size())];
        // Now and then the file is missing (a missing index is not written either).
        if (random() % 10 == 0)
            vstup.remove(jmeno);
        else
            vstup[jmeno] = Mutate(vstup[jmeno], random);
        for (auto it = vstup.cbegin(); it != vstup.cend(); ++it)
            Zapis(QDir(blok).filePath(it.key()), it.value());
        const auto zacatek = std::chrono::steady_clock::now();
        QString out, err;
        QTextStream o(&out), e(&err);
        const int kod = gisinfo::Spust({QStringLiteral("--objekty"), QStringLiteral("--sloupce"),
                                        QStringLiteral("SKUPINA,ODDELENI"), QStringLiteral("--hierarchie"),
                                        QStringLiteral("--najdi"), QStringLiteral("-1010,-1010"),
                                        QStringLiteral("--data"), prace, prace + QStringLiteral("/mapa.txt")},
                                       o, e);
        EXPECT_EQ(kod, 0) << "copy " << kopie << " of " << jmeno.toStdString();
        sHierarchii += out.contains(QStringLiteral("UZEL\t5\tTPorostniSkupina"));
        EXPECT_EQ(Snimek(blok), vstup) << "copy " << kopie << ": the run changed the block (" << jmeno.toStdString() << ")";
        const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
        EXPECT_LT(sekund, 5.0) << "copy " << kopie;
        for (const QFileInfo& f : QDir(blok).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::remove(f.filePath());
    }
    // Many copies still give the whole forest tree: the damage reaches
    // single records, not only the files' heads.
    EXPECT_GT(sHierarchii, 100);
}

} // namespace
