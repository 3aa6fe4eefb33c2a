// One directory under several spellings, and the check of TLH files.
#include "programs/ostrapa/prevody/adresare.h"
#include "programs/ostrapa/prevody/tlh.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(StejnyAdresar, SpellingsOfOneDirectoryAreOne)
{
    QTemporaryDir t;
    const QDir d(t.path());
    // Creates "a" as well as "a/b".
    d.mkpath(QStringLiteral("a/b"));
    d.mkpath(QStringLiteral("c"));
    // The text of the link's path has nothing in common with "a", so its row passes only if links
    // are resolved on disk.
    QFile::link(d.filePath(QStringLiteral("a")), d.filePath(QStringLiteral("odkaz")));
    const QString a = d.filePath(QStringLiteral("a"));
    struct Pripad {
        QString Druhy;
        bool Stejny;
    };
    const Pripad pripady[] = {
        {a, true},
        {a + QStringLiteral("/"), true},
        {d.filePath(QStringLiteral("a/b/..")), true},
        {d.filePath(QStringLiteral("c/../a")), true},
        {d.filePath(QStringLiteral("odkaz")), true},
        {d.filePath(QStringLiteral("a/b")), false},
        {d.filePath(QStringLiteral("c")), false},
        {d.filePath(QStringLiteral("neni")), false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(ostrapa::StejnyAdresar(a, p.Druhy), p.Stejny) << p.Druhy.toStdString();
    // Neither path exists, nor does "x", so there is nothing on disk to resolve and the ".." has
    // to be worked out from the text.
    EXPECT_TRUE(ostrapa::StejnyAdresar(d.filePath(QStringLiteral("neni")), d.filePath(QStringLiteral("x/../neni"))));
}

// A TLH record: nine strings of a length byte and 88 characters.
QByteArray Zaznam(int delkaPrvni = 10)
{
    // 9 × (1 + 88) = 801 bytes; string r has its length byte at r * 89, so the last one starts at
    // 712.
    QByteArray z(801, ' ');
    // A length of 200 does not fit a signed char, so the check has to read the byte as unsigned to
    // see it as too long.
    for (int r = 0; r < 9; ++r)
        z[r * 89] = char(r == 0 ? delkaPrvni : 5);
    return z;
}

TEST(SouboryTLH, WholeRecordsOnlyAndOverlongLinesReported)
{
    QTemporaryDir t;
    // The file is closed when `f` goes out of scope, so its content is on disk before the check
    // opens it.
    const auto soubor = [&](const QString& jmeno, const QByteArray& obsah) {
        const QString cesta = QDir(t.path()).filePath(jmeno);
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return cesta;
    };
    struct Pripad {
        QString Soubor;
        bool Ok;
        int Zprav;
    };
    // An empty file counts as zero whole records, while 800 and 802 bytes are refused. In the file
    // of three records the lengths 200 and 89 are over the 88 characters and 88 just fits, hence
    // two messages.
    const Pripad pripady[] = {
        {soubor(QStringLiteral("dva.tlh"), Zaznam() + Zaznam()), true, 0},
        {soubor(QStringLiteral("prazdny.tlh"), {}), true, 0},
        {soubor(QStringLiteral("kratky.tlh"), Zaznam().left(800)), false, 0},
        {soubor(QStringLiteral("delsi.tlh"), Zaznam() + "x"), false, 0},
        {soubor(QStringLiteral("dlouhy řádek'.tlh"), Zaznam(200) + Zaznam(89) + Zaznam(88)), true, 2},
        {QDir(t.path()).filePath(QStringLiteral("neni.tlh")), false, 0},
    };
    for (const Pripad& p : pripady) {
        // Fresh for each case, so messages don't add up across files.
        QStringList zpravy;
        QString chyba;
        EXPECT_EQ(ostrapa::ZkontrolujSouboryTLH({p.Soubor}, zpravy, chyba), p.Ok) << p.Soubor.toStdString();
        EXPECT_EQ(zpravy.size(), p.Zprav) << p.Soubor.toStdString();
        // An overlong line is only a message: `chyba` stays empty and the file still passes.
        EXPECT_EQ(chyba.isEmpty(), p.Ok) << p.Soubor.toStdString();
    }
}

} // namespace
