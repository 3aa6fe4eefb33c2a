// A whole save copies the target's set without following a link: a file of
// the set that another program puts a link or another file in the place of
// while the save runs refuses the save, and the target stays as it was.
#include "unit/core/lesnicelek.h"
#include "unit/core/ulozenicelku.h"

#include "platform/fs/atomicfile.h"
#include "platform/fs/tests/listing.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QByteArray kTajne = "soukromy obsah uzivatele";

// The plain files below `adresar` (links not followed) that hold `obsah`.
QStringList SObsahem(const QString& adresar, const QByteArray& obsah)
{
    QStringList nalezene;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(obsah))
            nalezene << f.fileName();
    }
    return nalezene;
}

// The sample unit opened from a copy of its own, and the target CIL that
// holds the same unit, in a data folder with PHS beside it.
class KopieSady : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        const QString zdroj = tmp_.filePath(QStringLiteral("zdroj/ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), zdroj);
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), tmp_.filePath(QStringLiteral("zdroj/PHS")));
        cil_ = tmp_.filePath(QStringLiteral("data/CIL"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), cil_);
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), tmp_.filePath(QStringLiteral("data/PHS")));
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = tmp_.path();
        n.AdresarCiselniku = storagetest::Ciselnik();
        celek_ = std::make_unique<forest::TLesniCelek>(n);
        QString chyba;
        ASSERT_TRUE(celek_->Otevri(zdroj, chyba)) << chyba.toStdString();
        soukromy_ = tmp_.filePath(QStringLiteral("soukromy.txt"));
        platform::WriteFileAtomically(soukromy_, kTajne);
        ASSERT_TRUE(QFile::setPermissions(soukromy_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    void TearDown() override { platform::SetBeforeOpenListedHookForTests({}); }

    QString Sablona() const { return storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"); }

    QTemporaryDir tmp_;
    QString cil_;
    QString soukromy_;
    std::unique_ptr<forest::TLesniCelek> celek_;
};

// Another program swaps a file of the target for a link to the user's
// private file (or for a file of its own) just after the save listed it,
// and puts the file back afterwards: the save is refused naming the file,
// nothing of the private file reaches any set, and the target is byte for
// byte as before.
TEST_F(KopieSady, AFileSwappedBetweenTheListingAndItsCopyRefusesTheSave)
{
    const QString vymena = QDir(cil_).filePath(QStringLiteral("ODDELENI.DB"));
    const QString odlozeny = tmp_.filePath(QStringLiteral("odlozeny.DB"));
    const struct {
        const char* pripad;
        std::function<void()> poloz;
    } pripady[] = {
        {"odkaz na soukromý soubor", [&] { ASSERT_TRUE(QFile::link(soukromy_, vymena)); }},
        {"jiný soubor", [&] { platform::WriteFileAtomically(vymena, "soubor jineho programu"); }},
    };
    const auto pred = fstest::SouboryPodrobne(cil_);
    for (const auto& p : pripady) {
        bool vymeneno = false;
        platform::SetBeforeOpenListedHookForTests([&](const QString& cesta) {
            if (cesta != vymena || vymeneno)
                return;
            vymeneno = true;
            ASSERT_TRUE(QFile::rename(vymena, odlozeny));
            p.poloz();
        });
        QString chyba;
        {
            forest::TUlozeniCelku ulozeni(*celek_);
            EXPECT_FALSE(ulozeni.Zacni(cil_, Sablona(), chyba)) << p.pripad;
        }
        platform::SetBeforeOpenListedHookForTests({});
        ASSERT_TRUE(vymeneno) << p.pripad;
        EXPECT_TRUE(chyba.contains(vymena) && chyba.contains(QStringLiteral("celek nebyl uložen"))) << chyba.toStdString();
        EXPECT_EQ(SObsahem(tmp_.path(), kTajne), QStringList{soukromy_}) << p.pripad;
        EXPECT_FALSE(QFileInfo::exists(forest::TUlozeniCelku::AdresarVedle(cil_))) << p.pripad;
        ASSERT_TRUE(QFile::remove(vymena));
        ASSERT_TRUE(QFile::rename(odlozeny, vymena));
        EXPECT_EQ(fstest::RozdilneSoubory(fstest::SouboryPodrobne(cil_), pred), "") << p.pripad;
    }
    QString chyba;
    forest::TUlozeniCelku ulozeni(*celek_);
    ASSERT_TRUE(ulozeni.Zacni(cil_, Sablona(), chyba)) << chyba.toStdString();
    EXPECT_TRUE(ulozeni.Dokonci(chyba)) << chyba.toStdString();
    EXPECT_EQ(SObsahem(tmp_.path(), kTajne), QStringList{soukromy_});
}

// A file of the target put in another's place after the copy, of the same
// size and time of change (a copy of it, or another program's file put back):
// the save is refused at its end, and the target keeps what it holds.
TEST_F(KopieSady, AFileReplacedAfterTheCopyWithTheSameSizeAndTimeRefusesTheSave)
{
    const QString vymena = QDir(cil_).filePath(QStringLiteral("ODDELENI.DB"));
    QString chyba;
    forest::TUlozeniCelku ulozeni(*celek_);
    ASSERT_TRUE(ulozeni.Zacni(cil_, Sablona(), chyba)) << chyba.toStdString();
    const QString kopie = tmp_.filePath(QStringLiteral("data/kopie.DB"));
    ASSERT_TRUE(QFile::copy(vymena, kopie));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(vymena).constData(), &st), 0);
    const timespec casy[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(kopie).constData(), casy, 0), 0);
    ASSERT_EQ(::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(vymena).constData()), 0);
    const auto pred = fstest::SouboryPodrobne(cil_);
    EXPECT_FALSE(ulozeni.Dokonci(chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("mezitím změnil jiný program"))) << chyba.toStdString();
    EXPECT_EQ(fstest::RozdilneSoubory(fstest::SouboryPodrobne(cil_), pred), "");
}

} // namespace
