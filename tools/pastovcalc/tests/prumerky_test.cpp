// pastovcalc's caliper commands run as a process: a caliper file's stands,
// its import with a species mapping, the Mantax dump and tree list, and the
// serial line through a pseudo-terminal.
#include "tools/pastovcalc/tests/beh.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

using pastovcalctest::Spust;

namespace {

// The QFile is closed by its destructor on return, so the content is fully written before a
// spawned program opens the returned path.
QString Zapis(const QTemporaryDir& dir, const char* jmeno, const QByteArray& obsah)
{
    const QString cesta = dir.filePath(QLatin1String(jmeno));
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(obsah);
    return cesta;
}

// The first two stands are byte for byte the same, which makes one of them a duplicate; the third
// differs, with seven lines and two species.
const QByteArray kDvaPorosty = "$A \r\n$B 12 B 3 \r\n$d \r\n$1 smrk 25,3\r\n$9 \r\n"
                               "$A \r\n$B 12 B 3 \r\n$d \r\n$1 smrk 25,3\r\n$9 \r\n"
                               "$A \r\n$B 13 a 1 \r\n$P 250\r\n$2 smrk 30 215\r\n$1 smrk 30\r\n$1 buk 41\r\n$9 \r\n";

} // namespace

TEST(PastovcalcCalipers, StandsOfACaliperFile)
{
    QTemporaryDir dir;
    const auto r = Spust({"prumerka", Zapis(dir, "porosty.txt", kDvaPorosty)});
    ASSERT_EQ(r.Kod, 0) << r.Err.toStdString();
    const QStringList radky = r.Out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(radky.value(0), "format\t1");
    // Of the two equal stands it is the first, index 0, that carries Duplicitni=1. The fields
    // without a value, Plocha and Datum, are still printed.
    EXPECT_EQ(radky.value(1), "porost\t0\tDruh=1\tId1=$A\tId2=$B 12 B 3\tId3=$d\tPlocha=\tDatum=\tSmiseny=0\tDuplicitni=1");
    // The raw record keeps the blank that ends the line in the file, while Id1 above has lost it.
    EXPECT_EQ(radky.value(2), "zaznam\t0\t$A ");
    EXPECT_EQ(radky.filter("porost\t").size(), 3);
    // Stands are numbered from 0, so this is the third one, with all its lines from $A to $9
    // counted.
    EXPECT_EQ(radky.filter("zaznam\t2\t").size(), 7);
}

TEST(PastovcalcCalipers, ImportMapsTheSpeciesAndSkipsTheDuplicate)
{
    QTemporaryDir dir;
    const QString ini = Zapis(dir, "Pastov.INI", "[KodyDrevin]\r\nsmrk=SM\r\nbuk=BK\r\n");
    const QString soubor = Zapis(dir, "porosty.txt", kDvaPorosty);
    const auto r = Spust({"import", soubor, "--mapovani", ini, "--sirka", "4", "--prvni", "10"});
    ASSERT_EQ(r.Kod, 0) << r.Err.toStdString();
    const QStringList radky = r.Out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(radky.filter(QRegularExpression("^porost\t")).size(), 2); // the duplicate first stand is left out
    EXPECT_TRUE(radky.contains("vyska\tSM\t30\t215")) << r.Out.toStdString();
    // One SM row comes from the remaining copy of stand 12 and SM and BK from stand 13, whose $2
    // and $1 lines for smrk share a single row.
    EXPECT_EQ(radky.filter(QRegularExpression("^drevina\t")).size(), 3);

    // A mapping file that does not exist shows up as unassigned species and exit code 1. The
    // option stands before the command here and after it above, so both orders are exercised.
    const auto bez = Spust({"--mapovani", dir.filePath("chybi.ini"), "import", soubor});
    EXPECT_EQ(bez.Kod, 1);
    EXPECT_TRUE(bez.Err.contains("Nejsou přiřazeny všechny dřeviny !")) << bez.Err.toStdString();
}

TEST(PastovcalcCalipers, DumpAndTreeList)
{
    QTemporaryDir dir;
    // The length is given because the data hold a zero byte: built from the bare literal, the
    // array would end after two bytes.
    const QString dump = Zapis(dir, "dataprum.dat", QByteArray("\x02\x44\x00\x04\x12\x34\x80\x96", 8));
    EXPECT_EQ(Spust({"dump", dump}).Out, "$A \n$2 1 56,4 150\n$1 1 56,4\n$9 \n");
    // With --vysky 0 the measurement gives its $2 line alone, without the $1 line that repeats its
    // diameter.
    EXPECT_EQ(Spust({"--vysky", "0", "dump", dump}).Out, "$A \n$2 1 56,4 150\n$9 \n");
    EXPECT_EQ(Spust({"treelist", Zapis(dir, "treelist.dig", "1234")}).Out, "$A \n$1 1 23,4\n$9 \n");
    EXPECT_EQ(Spust({"dump", dir.filePath("chybi.dat")}).Kod, 1);
}

TEST(PastovcalcCalipers, SerialLine)
{
    QTemporaryDir dir;
    int master = -1;
    int slave = -1;
    char jmeno[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, jmeno, nullptr, nullptr), 0);
    // Raw mode lets binary data through unchanged. In a terminal's default mode input is held
    // until a newline and the byte 0x04 is taken as end of file.
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    // Plays the caliper on the master end while the program reads the slave by name. Writing
    // starts only once the program has announced that it is ready, so no byte is sent before that.
    // Reading that line also removes it from the output returned.
    const auto cti = [&](const QByteArray& data, int cekani) {
        QProcess p;
        p.start(QStringLiteral(PASTOVCALC_EXE), {"mantax", "--port", QString::fromLocal8Bit(jmeno), "--cekani",
                                                  QString::number(cekani), "--vystup", dir.path()});
        EXPECT_TRUE(p.waitForReadyRead(10000));
        EXPECT_EQ(p.readLine(), "Program je připraven číst data z průměrky\n");
        // Sends the data in pieces of three bytes with 20 ms between them, 8 bytes as 3, 3 and 2,
        // so the program has to join a transfer that arrives in parts.
        for (qsizetype i = 0; i < data.size(); i += 3) {
            EXPECT_EQ(::write(master, data.constData() + i, static_cast<size_t>(std::min<qsizetype>(3, data.size() - i))),
                      std::min<qsizetype>(3, data.size() - i));
            ::usleep(20000);
        }
        EXPECT_TRUE(p.waitForFinished(10000));
        return pastovcalctest::TVysledek{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                                          QString::fromUtf8(p.readAllStandardError())};
    };
    const auto cely = cti(QByteArray("\x02\x44\x00\x04\x12\x34\x80\x96", 8), 3);
    EXPECT_EQ(cely.Kod, 0) << cely.Err.toStdString();
    EXPECT_EQ(cely.Out, "Načteno 8 bytů z průměrky\n$A \n$2 1 56,4 150\n$1 1 56,4\n$9 \n");
    // The mantax command also leaves this file in the directory passed as --vystup.
    QFile treelist(dir.filePath("treelist.dig"));
    ASSERT_TRUE(treelist.open(QIODevice::ReadOnly));
    EXPECT_EQ(treelist.readAll(), "15648150");

    // The data stop short, so the program has to give up by itself after its waiting time; exit
    // code 3 marks the broken transfer, apart from 4 for a port that cannot be opened.
    const auto cut = cti(QByteArray("\x02\x44\x00\x08\x12", 5), 1);
    EXPECT_EQ(cut.Kod, 3);
    EXPECT_EQ(cut.Err.trimmed(), "Přenos z průměrky nebyl dokončen: načteno 5 z 12 bytů.");
    ::close(master);
    ::close(slave);

    const auto zadny = Spust({"mantax", "--port", dir.filePath("zadny")});
    EXPECT_EQ(zadny.Kod, 4);
    EXPECT_TRUE(zadny.Err.contains("Sériový port se nepodařilo aktivovat"));
}
