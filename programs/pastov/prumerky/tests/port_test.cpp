// The caliper's serial line through a pseudo-terminal pair: dumps arriving
// in chunks of any size, a dump cut short, a port that cannot be opened.
#include "programs/pastov/prumerky/mantaxport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace pastov::prumerky;

namespace {

// The test writes to Master in place of the caliper, and the port opens the slave side by its
// name. If no pair could be made, Jmeno stays empty, which Posli checks before it opens the port.
struct TPty {
    int Master = -1;
    int Slave = -1;
    QString Jmeno;
    TPty()
    {
        char jmeno[256] = {};
        if (::openpty(&Master, &Slave, jmeno, nullptr, nullptr) == 0) {
            Jmeno = QString::fromLocal8Bit(jmeno);
            // Raw mode is set before a byte is sent. A terminal in its default mode may turn 0x0D
            // into 0x0A or take 0x11 as flow control, and the dumps below contain both values as
            // data.
            termios t{};
            ::tcgetattr(Slave, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(Slave, TCSANOW, &t);
        }
    }
    ~TPty()
    {
        ::close(Master);
        ::close(Slave);
    }
};

// Dump is filled by the finished signal and Nedokonceno by the unfinished one. If both are empty,
// neither signal brought anything before the wait ran out.
struct TVysledek {
    QByteArray Dump;
    QString Nedokonceno;
    bool Zacatek = false;
};

// Sends the dump in chunks of `kus` bytes, a little apart, and waits for
// the port's answer (at most five seconds).
TVysledek Posli(const QByteArray& data, int kus, const QString& adresar)
{
    TPty pty;
    EXPECT_FALSE(pty.Jmeno.isEmpty());
    TMantaxPort port(adresar);
    TNastaveniPortu n;
    n.CommPort = pty.Jmeno;
    n.Ticho = 1;
    EXPECT_TRUE(port.Otevri(n));
    TVysledek v;
    bool konec = false;
    // The signals are connected before the first byte is written, so an early start of reading
    // cannot be missed.
    QObject::connect(&port, &TMantaxPort::ZacatekCteni, [&] { v.Zacatek = true; });
    QObject::connect(&port, &TMantaxPort::Dokonceno, [&](const QByteArray& d) { v.Dump = d; konec = true; });
    QObject::connect(&port, &TMantaxPort::Nedokonceno, [&](const QString& z) { v.Nedokonceno = z; konec = true; });
    for (qsizetype i = 0; i < data.size(); i += kus) {
        const QByteArray c = data.mid(i, kus);
        EXPECT_EQ(::write(pty.Master, c.constData(), static_cast<size_t>(c.size())), c.size());
        QElapsedTimer t;
        t.start();
        // Running the event loop for about 5 ms after each chunk lets the port read it alone;
        // without this the chunks could pile up and arrive as one.
        while (t.elapsed() < 5)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QElapsedTimer t;
    t.start();
    // Either end signal stops the wait at once; the limit of five seconds only keeps a silent port
    // from hanging the test.
    while (!konec && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return v;
}

QByteArray Soubor(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(MantaxPort, DumpsInChunksOfAnySizeArriveWhole)
{
    // two stands with headers, a species marker and heights
    const QByteArray zaznamy("\x70\x0C\x70\x14\x70\x1E\x12\x34\x80\x96\x60\x00\x60\x0F\x60\xE6"
                             "\x70\x0D\x70\x14\x70\x1E\x11\x00",
                             24);
    // The length 0x18 = 24 is that of the records, so the whole dump has 28 bytes. Both literals
    // give their sizes, because the zero bytes inside would otherwise end them early.
    QByteArray dump("\x02\x44\x00\x18", 4);
    dump += zaznamy;
    for (int kus : {1, 2, 7, 100}) {
        // Each chunk size gets its own directory, so a dataprum.dat left by an earlier round
        // cannot satisfy the comparison.
        QTemporaryDir dir;
        const TVysledek v = Posli(dump, kus, dir.path());
        EXPECT_TRUE(v.Zacatek) << kus;
        EXPECT_EQ(v.Dump, dump) << kus;
        EXPECT_TRUE(v.Nedokonceno.isEmpty()) << kus;
        EXPECT_EQ(Soubor(dir.filePath("dataprum.dat")), dump) << kus;
    }
}

// The sender just stops, so the port itself has to notice that nothing more comes. The five bytes
// received are not handed over as a dump, yet they remain in dataprum.dat.
TEST(MantaxPort, ACutDumpEndsAsUnfinishedAndKeepsItsBytes)
{
    QTemporaryDir dir;
    // L = 8 announces 12 bytes; 2 come first, 5 in all
    const QByteArray cut("\x02\x44\x00\x08\x12", 5);
    const TVysledek v = Posli(cut, 2, dir.path());
    EXPECT_TRUE(v.Dump.isEmpty());
    EXPECT_EQ(v.Nedokonceno, QStringLiteral("Přenos z průměrky nebyl dokončen: načteno 5 z 12 bytů."));
    EXPECT_EQ(Soubor(dir.filePath("dataprum.dat")), cut);
}

// The device path lies in a fresh empty directory and so does not exist. Opening reports this by
// its return value, and the port does not count as active afterwards.
TEST(MantaxPort, APortThatCannotOpen)
{
    QTemporaryDir dir;
    TMantaxPort port(dir.path());
    TNastaveniPortu n;
    n.CommPort = dir.filePath("zadny-port");
    EXPECT_FALSE(port.Otevri(n));
    EXPECT_FALSE(port.Aktivni());
}
