/*
 * Tests how the choice of enabled checks is kept: reading the settings file, completing the path
 * the user chose, and saving. Saving writes the file, records its path in vzv.ini and clears the
 * changed flag, so the tests read all three back, after a success and after a failure.
 */
#include "programs/galvet/kontroly/nastaveni.h"

#include "platform/ini/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace galvet {
namespace {

// Returns void because a gtest ASSERT needs that; a failed ASSERT leaves this function only, not
// the calling test. The file is closed on return, so the content is on hand for the read that
// follows.
void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(Nastaveni, ReadingAnyLength)
{
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("k.vbk");
    EXPECT_EQ(CtiNastaveni(cesta), EnabledChecks::Vychozi()); // missing
    // 18 zero bytes are one full record with no check enabled. One byte less gives the default
    // choice, not a partly read one.
    Zapis(cesta, QByteArray(18, '\0'));
    EXPECT_EQ(CtiNastaveni(cesta), EnabledChecks{});
    Zapis(cesta, QByteArray(17, '\0'));
    EXPECT_EQ(CtiNastaveni(cesta), EnabledChecks::Vychozi()); // short
    Zapis(cesta, QByteArray(40, '\0'));
    EXPECT_EQ(CtiNastaveni(cesta), EnabledChecks{}); // only the first record counts
    Zapis(cesta, QByteArray());
    EXPECT_EQ(CtiNastaveni(cesta), EnabledChecks::Vychozi());
}

TEST(Nastaveni, ChosenPathCompleted)
{
    // A path is kept as a file only if its first ".vbk", in either case, is also its end;
    // otherwise it is a directory and gets the file name, without doubling a separator already
    // there.
    const struct {
        const char* Zvoleno;
        const char* Soubor;
    } pripady[] = {{"C:\\DATA", "C:\\DATA\\Galvet.VBK"},
                   {"c:\\data\\my.vbk", "c:\\data\\my.vbk"},
                   {"c:\\a.vbk\\b", "c:\\a.vbk\\b\\Galvet.VBK"},
                   {"c:\\a.vbk\\b.vbk", "c:\\a.vbk\\b.vbk\\Galvet.VBK"}, // the first ".VBK" must end it
                   {"C:\\DATA\\", "C:\\DATA\\Galvet.VBK"},
                   // a directory of this file system takes its own separator
                   {"/data/kontroly", "/data/kontroly/Galvet.VBK"},
                   {"/data/", "/data/Galvet.VBK"}};
    for (const auto& p : pripady)
        EXPECT_EQ(DoplnSouborNastaveni(p.Zvoleno), QString(p.Soubor)) << p.Zvoleno;
}

TEST(Nastaveni, SavingWritesFileAndIniThenClearsTheFlag)
{
    QTemporaryDir tmp;
    // With no vzv.ini yet, the path falls back to the program directory. After the save below the
    // same call returns the saved path.
    EXPECT_EQ(CestaNastaveni(tmp.path(), "C:\\PROG"), QString("C:\\PROG\\galvet.vbk"));
    TStavNastaveni stav{tmp.filePath("k.vbk"), true};
    EXPECT_EQ(UlozNastaveni(SeberPovolene({1}), stav, tmp.path()),
              QString::fromUtf8("Uloženo do souboru \"%1\"").arg(stav.Cesta));
    EXPECT_FALSE(stav.Zmeneno);
    EXPECT_EQ(CtiNastaveni(stav.Cesta), SeberPovolene({1}));
    EXPECT_EQ(CestaNastaveni(tmp.path(), "C:\\PROG"), stav.Cesta);
}

TEST(Nastaveni, FailedSaveKeepsTheChoiceChanged)
{
    QTemporaryDir tmp;
    TStavNastaveni stav{tmp.filePath("chybi/adresar/k.vbk"), true};
    // The parent directory does not exist, so writing the file fails. The flag and the ini must
    // still be untouched then, or the choice would look saved and the next start would go to a
    // file that is not there.
    EXPECT_ANY_THROW(UlozNastaveni(SeberPovolene({1}), stav, tmp.path()));
    EXPECT_TRUE(stav.Zmeneno);
    EXPECT_EQ(CestaNastaveni(tmp.path(), "P"), QString("P/galvet.vbk")); // vzv.ini untouched
}

} // namespace
} // namespace galvet
