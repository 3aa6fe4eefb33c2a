// galvet --batch as a process over a copy of the sample unit.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TVystup {
    int Kod;
    QStringList Out, Err;
};

class Davka : public ::testing::Test {
protected:
    void SetUp() override
    {
        zdroj = tmp.filePath("ZDROJ");
        QDir().mkpath(zdroj);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(zdroj).filePath(f.fileName()));
        QDir().mkpath(tmp.filePath("brenk"));
    }

    TVystup Spust(QStringList argumenty)
    {
        QProcess p;
        p.start(QStringLiteral(GALVET_EXE), argumenty);
        EXPECT_TRUE(p.waitForFinished(20000));
        const auto radky = [](const QByteArray& b) {
            return QString::fromUtf8(b).split('\n', Qt::SkipEmptyParts);
        };
        return {p.exitCode(), radky(p.readAllStandardOutput()), radky(p.readAllStandardError())};
    }
    QStringList Zaklad()
    {
        return {"--nastaveni", tmp.path(), "--ciselnik", VARDO_SAMPLES_DIR "/CISELNIK", "--brenk", tmp.filePath("brenk")};
    }

    QTemporaryDir tmp;
    QString zdroj;
};

TEST_F(Davka, UsageAndBadInput)
{
    const TVystup pomoc = Spust({"--help"});
    EXPECT_EQ(pomoc.Kod, 0);
    EXPECT_TRUE(pomoc.Out.join('\n').contains("--kontroly"));
    const struct {
        QStringList Argumenty;
    } spatne[] = {{{"--batch", "--kontroly", "1,x"}}, {{"--batch", "--nesmysl"}}, {{"--batch", "a", "b"}}};
    for (const auto& s : spatne)
        EXPECT_EQ(Spust(s.Argumenty).Kod, 1) << s.Argumenty.join(' ').toStdString();
    EXPECT_EQ(Spust({"--batch", tmp.filePath("nic")}).Kod, 3);
}

TEST_F(Davka, SavedSetCollectsCode72)
{
    const QString vbk = tmp.filePath("k.vbk");
    const TVystup v = Spust(Zaklad() << "--uloz-vbk" << vbk << "--kontroly" << "116" << "--batch");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    QFile f(vbk);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray ocekavany(18, '\0');
    ocekavany[9] = 0x01;
    ocekavany[14] = 0x10;
    EXPECT_EQ(f.readAll(), ocekavany);
    EXPECT_EQ(v.Err, QStringList({QString::fromUtf8("ZPRAVA Uloženo do souboru \"%1\"").arg(vbk)}));
}

TEST_F(Davka, RunWritesTheTableAndMissingP0110SkipsCode116)
{
    const TVystup v = Spust(Zaklad() << "--batch" << zdroj << "--kontroly" << "116");
    EXPECT_EQ(v.Kod, 0) << v.Err.join('\n').toStdString();
    ASSERT_FALSE(v.Err.isEmpty());
    EXPECT_TRUE(v.Err.contains(QString::fromUtf8("ZPRAVA Nemohu otevřít tabulku P0110ODD"))) << v.Err.join('\n').toStdString();
    EXPECT_EQ(v.Err.last(), QString("Kontroly provedeny"));
    EXPECT_TRUE(QFileInfo::exists(QDir(zdroj).filePath("TB_CHyby.DBF")));
    EXPECT_TRUE(v.Out.isEmpty()) << v.Out.join('\n').toStdString();
}

} // namespace
