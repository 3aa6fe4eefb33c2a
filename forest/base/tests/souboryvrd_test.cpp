#include "forest/base/registrace.h"
#include "forest/base/sdileni.h"
#include "forest/base/souboryvrd.h"
#include "forest/base/tests/testprvky.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/typedvalues.h"
#include "platform/fs/atomicfile.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace forest {
namespace {

using framework::TOwned;
using testing::MemberNames;
using testing::TTestMnozina;
using testing::TTestPrvek;

class SetFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterForestBaseClasses();
        framework::RegisterElementClass(TTestPrvek::StaticClass());
        framework::RegisterElementClass(TTestMnozina::StaticClass());
    }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { SetIdentitaSdileniProTesty(std::nullopt); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A set of two members whose first member holds the number.
    static TOwned<TTestMnozina> SampleSet(qint32 number)
    {
        TOwned<TTestMnozina> set(new TTestMnozina);
        set->SetName("Zdroje");
        set->SetNovyPrvek("1");
        set->Aktualni<TTestPrvek>()->Hodnota = number;
        set->SetNovyPrvek("2");
        set->Aktualni<TTestPrvek>()->Text = QStringLiteral("Žďár");
        return set;
    }

    // The number of the first member of the set in a file; -1 when unreadable.
    static qint32 NumberIn(const QString& file)
    {
        TOwned<framework::TElement> root(NactiSouborVrd(file, false));
        auto* set = dynamic_cast<TTestMnozina*>(root.get());
        return set && set->GetCount() > 0 ? set->GetElement(0)->GetPropertyAsInteger("Hodnota") : -1;
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
};

TEST_F(SetFiles, SaveReloadAndRotateBackups)
{
    const QString file = Path("nove/podadresar/Zdroje.Vrd");
    for (qint32 version : {1, 2, 3, 4})
        ASSERT_TRUE(UlozSouborVrd(SampleSet(version).get(), file, 2));
    EXPECT_TRUE(ui.Events().isEmpty());

    EXPECT_EQ(NumberIn(file), 4);
    EXPECT_EQ(NumberIn(JmenoZalohy(file, 1)), 3);
    EXPECT_EQ(NumberIn(JmenoZalohy(file, 2)), 2);
    EXPECT_FALSE(QFile::exists(JmenoZalohy(file, 3)));
    EXPECT_TRUE(file.endsWith("/Zdroje.Vrd"));
    EXPECT_TRUE(JmenoZalohy(file, 2).endsWith("/Zdroje2.Vrd"));

    TOwned<framework::TElement> root(NactiSouborVrd(file, true));
    auto* set = dynamic_cast<TTestMnozina*>(root.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->Name(), "Zdroje");
    EXPECT_EQ(set->PredponaName(), "KodPop");
    EXPECT_EQ(MemberNames(*set), QStringList({"KodPop 1", "KodPop 2"}));
    EXPECT_EQ(set->GetElement(1)->GetPropertyAsString("Text"), QStringLiteral("Žďár"));
    set->SetJmenoAktualnihoPrvku("2");
    EXPECT_EQ(set->AktualniPrvek(), set->GetElement(1));
}

TEST_F(SetFiles, FailedSaveLeavesFileAndBackups)
{
    const QString file = Path("Zdroje.Vrd");
    ASSERT_TRUE(UlozSouborVrd(SampleSet(1).get(), file, 2));
    ASSERT_TRUE(UlozSouborVrd(SampleSet(2).get(), file, 2));
    // The new file cannot be written beside the old one.
    ASSERT_TRUE(QDir().mkpath(platform::TemporaryNameBeside(file)));

    EXPECT_FALSE(UlozSouborVrd(SampleSet(3).get(), file, 2));
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error")[0].startsWith("Chyba při ukládání do bloku \"" + file + "\"  č.2"));
    EXPECT_EQ(NumberIn(file), 2);
    EXPECT_EQ(NumberIn(JmenoZalohy(file, 1)), 1);
    EXPECT_FALSE(QFile::exists(JmenoZalohy(file, 2)));
}

TEST_F(SetFiles, LoadReportsWhatItCannotUse)
{
    EXPECT_EQ(NactiSouborVrd(Path("chybi.Vrd"), false), nullptr);
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_EQ(NactiSouborVrd(Path("chybi.Vrd"), true), nullptr);

    QFile junk(Path("junk.Vrd"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a model file");
    junk.close();
    EXPECT_EQ(NactiSouborVrd(junk.fileName(), true), nullptr);

    framework::TStringElement value(QStringLiteral("jen"), QStringLiteral("text"));
    ASSERT_TRUE(UlozSouborVrd(&value, Path("text.Vrd"), 0));
    TOwned<framework::TElement> root(NactiSouborVrd(Path("text.Vrd"), true));
    EXPECT_NE(root, nullptr);

    const QStringList errors = ui.Texts("error");
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0], "Soubor \"" + Path("chybi.Vrd") + "\" neexistuje.");
    EXPECT_TRUE(errors[1].startsWith("Soubor \"" + junk.fileName() + "\" nejde načíst jako Vrd."));
    EXPECT_EQ(errors[2], "Soubor \"" + Path("text.Vrd") + "\" neobsahuje TOwnerEntity.");
}

// The write lock.

TDrzitelSdileni Holder(const QString& computer, qint64 process)
{
    TDrzitelSdileni h;
    h.Pocitac = computer;
    h.Uzivatel = QStringLiteral("tester");
    h.Program = QStringLiteral("forest_base_tests");
    h.Proces = process;
    return h;
}

const qint64 kMe = QCoreApplication::applicationPid();

class SharedSet : public SetFiles {
protected:
    void SetUp() override
    {
        SetFiles::SetUp();
        SetIdentitaSdileniProTesty(Holder("PC1", kMe));
        set.SetAdresaVrdu(Path("Zdroje.Vrd"));
        set.SetKontrolovatSdileni(true);
        set.SetPouzeCteni(true);
    }
    QString Lock() const { return Path("Zdroje.UZI"); }
    void WriteLock(const QByteArray& text) const
    {
        QFile f(Lock());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString LockHolder() const { return platform::IniFile(Lock()).ReadString("Sdileni", "Prave_uziva", "?"); }

    TTestMnozina set;
};

struct LockCase {
    const char* name;
    QByteArray lockFile; // empty: none
    bool asked;
    platform::Answer answer;
    bool writable;
    QString holderAfter;
};

class LockCases : public SharedSet, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCases, TakingWriteAccess)
{
    const LockCase& c = GetParam();
    if (!c.lockFile.isEmpty())
        WriteLock(QByteArray(c.lockFile).replace("$PARENT", QByteArray::number(qint64(::getppid()))));
    ui.QueueAnswer(c.answer);
    set.SetPouzeCteni(false);
    EXPECT_EQ(!set.PouzeCteni(), c.writable);
    EXPECT_EQ(LockHolder(), c.holderAfter);
    EXPECT_EQ(ui.Texts("ask").size(), c.asked ? 1 : 0);
    EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sharing, LockCases,
    ::testing::Values(
        LockCase{"NoLockFile", "", false, platform::Answer::No, true, "PC1"},
        LockCase{"Nobody", "[Sdileni]\r\nPrave_uziva=nikdo\r\n", false, platform::Answer::No, true, "PC1"},
        LockCase{"ThisComputerWithoutProcess", "[Sdileni]\r\nPrave_uziva=PC1\r\n", false, platform::Answer::No, true,
                 "PC1"},
        LockCase{"ThisComputerEndedProcess", "[Sdileni]\r\nPrave_uziva=PC1\r\nProces=2147483600\r\n", false,
                 platform::Answer::No, true, "PC1"},
        LockCase{"ThisComputerOtherProgramRunning", "[Sdileni]\r\nPrave_uziva=PC1\r\nProces=$PARENT\r\n", true,
                 platform::Answer::No, false, "PC1"},
        LockCase{"OtherComputerDeclined", "[Sdileni]\r\nPrave_uziva=PC9\r\n", true, platform::Answer::No, false, "PC9"},
        LockCase{"ComputerNamesAreCaseSensitive", "[Sdileni]\r\nPrave_uziva=pc1\r\n", true, platform::Answer::No,
                 false, "pc1"},
        LockCase{"OtherComputerOverridden", "[Sdileni]\r\nPrave_uziva=PC9\r\n", true, platform::Answer::Yes, true,
                 "PC1"}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(SharedSet, SecondWriterRefusedWhileTheLockIsHeld)
{
    set.SetPouzeCteni(false);
    ASSERT_FALSE(set.PouzeCteni());
    const TDrzitelSdileni written = CtiDrzteleSdileni(Lock());
    EXPECT_EQ(written.Pocitac, "PC1");
    EXPECT_EQ(written.Uzivatel, "tester");
    EXPECT_EQ(written.Proces, kMe);

    SetIdentitaSdileniProTesty(Holder("PC2", kMe));
    TTestMnozina other;
    other.SetAdresaVrdu(set.AdresaVrdu());
    other.SetKontrolovatSdileni(true);
    ui.QueueAnswer(platform::Answer::No);
    other.SetPouzeCteni(false);
    EXPECT_TRUE(other.PouzeCteni());
    ASSERT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_TRUE(ui.Texts("ask")[0].contains("je uživatelem \"PC1\" již otevřen pro zápis."));
    EXPECT_TRUE(ui.Texts("ask")[0].contains("tester"));
    other.SetPouzeCteni(true); // not its lock: left alone
    EXPECT_EQ(LockHolder(), "PC1");

    SetIdentitaSdileniProTesty(Holder("PC1", kMe));
    set.SetPouzeCteni(true);
    EXPECT_EQ(LockHolder(), "nikdo");

    SetIdentitaSdileniProTesty(Holder("PC2", kMe));
    other.SetPouzeCteni(false);
    EXPECT_FALSE(other.PouzeCteni());
    EXPECT_EQ(LockHolder(), "PC2");
    EXPECT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zdroje.UZI"}); // nothing left beside
}

TEST_F(SharedSet, WithoutSharingNoLockFileIsTouched)
{
    set.SetKontrolovatSdileni(false);
    set.SetPouzeCteni(false);
    EXPECT_FALSE(set.PouzeCteni());
    set.SetPouzeCteni(true);
    EXPECT_TRUE(set.PouzeCteni());
    EXPECT_FALSE(QFile::exists(Lock()));
}

TEST_F(SharedSet, AFailureKeepsTheReadOnlyState)
{
    set.SetAdresaVrdu(Path("chybi/Zdroje.Vrd"));
    set.SetPouzeCteni(false);
    EXPECT_TRUE(set.PouzeCteni());
    const QStringList errors = ui.Texts("error");
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].startsWith(" chyba v TLesniMnozina.SetPouzeCteni chy="));
    EXPECT_EQ(errors[1], "AO=" + Path("chybi/Zdroje.Vrd"));
    EXPECT_EQ(errors[2], "historie=h");
}

} // namespace
} // namespace forest
