/*
 * Tests for saving sets to files with rotated backups and for the lock file that lets one writer
 * at a time change a shared set. The save tests write numbered versions and read them back to see
 * which version each backup holds, also after a save that throws or is killed in a child process.
 * The lock tests switch a set between read-only and writable while lock files, process identities
 * and queued answers vary. Hooks for the save step, the age of leftovers and the identity hold
 * beyond a single call, so a test that sets one has to put it back.
 */
#include "forest/base/procesy.h"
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
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <sys/wait.h>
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
    // A fatal failure here keeps the test body from running, so no test writes outside a valid
    // temporary folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Runs after a failed test too; otherwise the next test would go on under the identity set by
    // this one.
    void TearDown() override { SetIdentitaSdileniProTesty(std::nullopt); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A set of two members whose first member holds the number.
    static TOwned<TTestMnozina> SampleSet(qint32 number)
    {
        TOwned<TTestMnozina> set(new TTestMnozina);
        set->SetName("Zdroje");
        // A new member becomes the current one, so the number goes to member "1" and the text
        // below to member "2".
        set->SetNovyPrvek("1");
        set->Aktualni<TTestPrvek>()->Hodnota = number;
        set->SetNovyPrvek("2");
        // Letters outside ASCII show whether text survives writing and reading.
        set->Aktualni<TTestPrvek>()->Text = QStringLiteral("Žďár");
        return set;
    }

    // The number of the first member of the set in a file; -1 when unreadable.
    static qint32 NumberIn(const QString& file)
    {
        TOwned<framework::TElement> root(NactiSouborVrd(file, false));
        auto* set = dynamic_cast<TTestMnozina*>(root.get());
        // A file that cannot be read gives a null root, which the cast passes on as null. The
        // loaded tree is freed on return, so only the number leaves this function.
        return set && set->GetCount() > 0 ? set->GetElement(0)->GetPropertyAsInteger("Hodnota") : -1;
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
};

TEST_F(SetFiles, SaveReloadAndRotateBackups)
{
    // Neither folder exists yet; the save has to create both.
    const QString file = Path("nove/podadresar/Zdroje.Vrd");
    // Four saves with two backups: the file ends with 4, the backups with 3 and 2, and version 1
    // drops out.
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
    // The key is given without the prefix, although the member is named "KodPop 2".
    set->SetJmenoAktualnihoPrvku("2");
    EXPECT_EQ(set->AktualniPrvek(), set->GetElement(1));
}

TEST_F(SetFiles, FailedSaveLeavesFileAndBackups)
{
    const QString file = Path("Zdroje.Vrd");
    ASSERT_TRUE(UlozSouborVrd(SampleSet(1).get(), file, 2));
    ASSERT_TRUE(UlozSouborVrd(SampleSet(2).get(), file, 2));
    // The new file cannot be written beside the old one (a full disk).
    SetKrokUkladaniProTesty([] { throw std::runtime_error("disk full"); });
    EXPECT_FALSE(UlozSouborVrd(SampleSet(3).get(), file, 2));
    // The hook stays in force until it is cleared, and later saves would throw as well.
    SetKrokUkladaniProTesty({});
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error")[0].startsWith("Chyba při ukládání do bloku \"" + file + "\"  č.2"));
    // The failed save must not have rotated anything: the file still holds 2 and backup 1 still
    // holds 1. A rotation before the failure would show up as a second backup.
    EXPECT_EQ(NumberIn(file), 2);
    EXPECT_EQ(NumberIn(JmenoZalohy(file, 1)), 1);
    EXPECT_FALSE(QFile::exists(JmenoZalohy(file, 2)));
}

// Runs `work` in a child process and answers how it ended: its exit code,
// or -1 when it was killed (by itself or after 20 s). The child is reaped.
int InChild(const std::function<int()>& work, qint64* pid = nullptr)
{
    // The child leaves through _exit, so it runs no destructors or exit handlers of the test
    // program; the temporary folder, for one, still belongs to the parent.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    if (pid)
        *pid = child;
    // Polls 2000 times with a pause of 10 ms, which makes the 20 s. WNOHANG returns at once with 0
    // while the child is still running.
    for (int waited = 0; waited < 2000; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ADD_FAILURE() << "the child process did not end";
    return -1;
}

// A save killed at any change it makes on disk leaves the file and every
// backup readable, each holding its own version or its successor's; the
// next save removes what the killed one left and rotates as usual.
TEST_F(SetFiles, SaveKilledMidwayLeavesEveryBackup)
{
    bool finished = false;
    int kills = 0;
    // Each round kills the save one step later than the round before, in a folder of its own,
    // until a save has no step left to be killed at. The limit of 50 keeps the loop finite if that
    // never happens.
    for (int killAt = 0; !finished && killAt < 50; ++killAt) {
        const QString file = Path(QStringLiteral("k%1/Zdroje.Vrd").arg(killAt));
        // Saved oldest first, so the file holds 10 and backups 1 to 3 hold 11, 12 and 13.
        for (qint32 version : {13, 12, 11, 10})
            ASSERT_TRUE(UlozSouborVrd(SampleSet(version).get(), file, 3));
        const int outcome = InChild([&] {
            int step = 0;
            // Set inside the child, whose memory is separate, so the parent's own saves below are
            // not killed.
            SetKrokUkladaniProTesty([&] {
                // Counts from 0: with killAt 2 the first two steps pass and the third is the last
                // one reached.
                if (step++ == killAt)
                    ::raise(SIGKILL);
            });
            return UlozSouborVrd(SampleSet(20).get(), file, 3) ? 0 : 1;
        });
        // The child ends with 0 for a completed save, 1 for one that failed by itself and -1 when
        // killed; only 1 is wrong here.
        ASSERT_NE(outcome, 1) << "kill at " << killAt;
        finished = outcome == 0;
        kills += finished ? 0 : 1;
        // The pairs are the version before and after the save, by backup number, with 0 for the
        // file itself. After rotation, backup 1 takes over the file's 10, backup 2 takes 11 and
        // backup 3 takes 12.
        const std::pair<qint32, qint32> allowed[] = {{10, 20}, {11, 10}, {12, 11}, {13, 12}};
        for (int k = 0; k <= 3; ++k) {
            const qint32 n = NumberIn(JmenoZalohy(file, k));
            EXPECT_TRUE(n == allowed[k].first || n == allowed[k].second)
                << "kill at " << killAt << ": backup " << k << " holds " << n;
        }
        if (finished)
            EXPECT_EQ(NumberIn(file), 20);

        // What the killed save left behind is only moments old, so the waiting time is cut to zero
        // for the next save and restored afterwards.
        SetStariOpustenychSouboruProTesty(std::chrono::seconds(0));
        // Either 10 or 20, depending on whether the kill came before or after the new file was in
        // place; the next save must turn exactly this version into backup 1.
        const qint32 before = NumberIn(file);
        ASSERT_TRUE(UlozSouborVrd(SampleSet(30).get(), file, 3));
        SetStariOpustenychSouboruProTesty(kStariOpustenychSouboru);
        EXPECT_EQ(NumberIn(file), 30);
        EXPECT_EQ(NumberIn(JmenoZalohy(file, 1)), before);
        // Hidden files are listed too, so a forgotten temporary file cannot go unnoticed.
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"Zdroje.Vrd", "Zdroje1.Vrd", "Zdroje2.Vrd", "Zdroje3.Vrd"}))
            << "kill at " << killAt;
    }
    EXPECT_TRUE(finished) << "the save was killed at every step it made";
    // Makes sure that the loop really interrupted the rotation: at least three kills for each of
    // three backups, so nine.
    EXPECT_GE(kills, 3 * 3) << "each of the three backups is replaced in steps";
    EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('|').toStdString();
}

// Temporary files in the set file's folder are removed when their process
// has ended or its id now names a later process, and only when they have
// not changed for a while; those of running writers and other files stay.
TEST_F(SetFiles, StaleTemporaryFilesOfEndedProcessesAreRemoved)
{
    const QString file = Path("Zdroje.Vrd");
    ASSERT_TRUE(UlozSouborVrd(SampleSet(1).get(), file, 1));
    // Waits until it is killed at the end of the test, so its id stays in use throughout.
    const pid_t later = ::fork(); // a process that started after the files below were written
    if (later == 0) {
        ::pause();
        ::_exit(0);
    }
    // Lies before the start of the process forked above, so a file with this date and that process
    // id must come from an earlier process.
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    qint64 ended = 0;
    // The child is already reaped when its id is used below, so the id belongs to a process that
    // has ended.
    ASSERT_EQ(InChild([] { return 0; }, &ended), 0);
    struct {
        QString name;
        bool hourOld; // written an hour ago, else just now
        bool stays;
    } files[] = {
        {"Zdroje.Vrd.~2147483600.0a1b2c3d.tmp", true, false},                          // no such process
        {QStringLiteral("Zdroje1.Vrd.~%1.0a1b2c3d.tmp").arg(ended), false, false},     // its process has ended
        {QStringLiteral("Zdroje1.Vrd.~%1.0a1b2c3d.tmp").arg(later), true, false},      // its id names a later process
        {QStringLiteral("Zdroje.Vrd.~%1.0a1b2c3d.tmp").arg(::getppid()), false, true}, // its writer runs
        {"Jine.Vrd.~2147483600.0a1b2c3d.tmp", true, false},                            // another file's: the folder's too
        {"Zdroje.Vrd.~x.0a1b2c3d.tmp", true, true},
        {"Zdroje.Vrd.~2147483600.tmp", true, true}, // not the form the suite writes: a user's file
    };
    for (const auto& f : files) {
        QFile tmp(Path(f.name));
        ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
        tmp.write("x");
        // Written out before the date is set; otherwise closing the file would write the data and
        // renew the modification time.
        tmp.flush();
        if (f.hourOld)
            tmp.setFileTime(hourAgo, QFileDevice::FileModificationTime);
    }

    // Setting a modification time is itself a change that the file system records with the present
    // time. The files dated an hour back therefore count as just changed and survive this save.
    ASSERT_TRUE(UlozSouborVrd(SampleSet(2).get(), file, 1)); // all changed just now: kept
    for (const auto& f : files)
        EXPECT_TRUE(QFile::exists(Path(f.name))) << f.name.toStdString();

    // With no waiting time left, the name and the state of the process decide alone.
    SetStariOpustenychSouboruProTesty(std::chrono::seconds(0));
    ASSERT_TRUE(UlozSouborVrd(SampleSet(3).get(), file, 1));
    SetStariOpustenychSouboruProTesty(kStariOpustenychSouboru);
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(Path(f.name)), f.stays) << f.name.toStdString();
    EXPECT_EQ(NumberIn(file), 3);
    EXPECT_EQ(NumberIn(JmenoZalohy(file, 1)), 2);
    ::kill(later, SIGKILL);
    ::waitpid(later, nullptr, 0);
}

TEST_F(SetFiles, LoadReportsWhatItCannotUse)
{
    // The second argument decides whether a failure is reported; the result is null either way.
    EXPECT_EQ(NactiSouborVrd(Path("chybi.Vrd"), false), nullptr);
    EXPECT_TRUE(ui.Events().isEmpty());
    EXPECT_EQ(NactiSouborVrd(Path("chybi.Vrd"), true), nullptr);

    QFile junk(Path("junk.Vrd"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a model file");
    junk.close();
    EXPECT_EQ(NactiSouborVrd(junk.fileName(), true), nullptr);

    // A valid file whose root is not an owner entity: the loader reports it but still returns the
    // root.
    framework::TStringElement value(QStringLiteral("jen"), QStringLiteral("text"));
    ASSERT_TRUE(UlozSouborVrd(&value, Path("text.Vrd"), 0));
    TOwned<framework::TElement> root(NactiSouborVrd(Path("text.Vrd"), true));
    EXPECT_NE(root, nullptr);

    const QStringList errors = ui.Texts("error");
    // One error each for the missing file, the junk and the wrong root; the silent first attempt
    // adds none.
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

// Taken once at program start, so a forked child would still see the parent's id here.
const qint64 kMe = QCoreApplication::applicationPid();

class SharedSet : public SetFiles {
protected:
    void SetUp() override
    {
        SetFiles::SetUp();
        SetIdentitaSdileniProTesty(Holder("PC1", kMe));
        set.SetAdresaVrdu(Path("Zdroje.Vrd"));
        set.SetKontrolovatSdileni(true);
        // Tests start without write access and so without a lock; switching to false tries to take
        // it.
        set.SetPouzeCteni(true);
    }
    QString Lock() const { return Path("Zdroje.UZI"); }
    void WriteLock(const QByteArray& text) const
    {
        QFile f(Lock());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The "?" marks a missing file or entry, which differs from "nikdo", the entry of a released
    // lock.
    QString LockHolder() const { return platform::IniFile(Lock()).ReadString("Sdileni", "Prave_uziva", "?"); }

    TTestMnozina set;
};

struct LockCase {
    const char* name;
    QByteArray lockFile; // empty: none
    // Whether the user is expected to be asked before access is given.
    bool asked;
    platform::Answer answer;
    bool writable;
    QString holderAfter;
};

class LockCases : public SharedSet, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCases, TakingWriteAccess)
{
    const LockCase& c = GetParam();
    // The parent's id is known only at run time and belongs to a process that is surely running.
    // The parameter is constant, so the replacement works on a copy.
    if (!c.lockFile.isEmpty())
        WriteLock(QByteArray(c.lockFile).replace("$PARENT", QByteArray::number(qint64(::getppid()))));
    // Queued even where no question is expected. Those cases queue No, so a needless question
    // would also refuse access and show up twice.
    ui.QueueAnswer(c.answer);
    set.SetPouzeCteni(false);
    EXPECT_EQ(!set.PouzeCteni(), c.writable);
    // A refusal must leave the earlier holder in the file, while a granted access writes this
    // computer's name.
    EXPECT_EQ(LockHolder(), c.holderAfter);
    EXPECT_EQ(ui.Texts("ask").size(), c.asked ? 1 : 0);
    EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('|').toStdString();
}

// Access is free without a file, with "nikdo", and for this computer's name when no process is
// given or the process has ended. The user is asked when the recorded process runs or when the
// name differs, even if only in case.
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

    // The same process now plays a second computer, because the holder is told apart by the
    // identity set here.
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

    // Giving the lock back works only for its holder, so the first identity has to return before
    // the set is switched to read-only.
    SetIdentitaSdileniProTesty(Holder("PC1", kMe));
    set.SetPouzeCteni(true);
    // A release keeps the lock file and only changes the holder's name in it.
    EXPECT_EQ(LockHolder(), "nikdo");

    SetIdentitaSdileniProTesty(Holder("PC2", kMe));
    other.SetPouzeCteni(false);
    EXPECT_FALSE(other.PouzeCteni());
    EXPECT_EQ(LockHolder(), "PC2");
    // Still the one question from before: a released lock is taken without asking.
    EXPECT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zdroje.UZI"}); // nothing left beside
}

// A lock of this computer is held only by a process that runs and, where
// the lock records its start time, started then: a zombie, or a process
// that got the id of an ended holder, does not keep the set read-only.
TEST_F(SharedSet, LockOfAZombieOrAReusedProcessIdIsFree)
{
    const pid_t live = ::fork();
    if (live == 0) {
        ::pause();
        ::_exit(0);
    }
    // Ends at once but is not waited for until the end of the test, so it remains a zombie
    // throughout.
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    std::optional<quint64> liveStart;
    // Waits up to 500 times 10 ms, 5 s in all, for the start time to become readable.
    for (int i = 0; i < 500 && !(liveStart = StartProcesu(live)); ++i)
        ::usleep(10000);
    ASSERT_TRUE(liveStart.has_value());
    for (int i = 0; i < 500 && StartProcesu(zombie); ++i) // it ends, and is not reaped
        ::usleep(10000);
    EXPECT_FALSE(StartProcesu(zombie).has_value());
    // The zombie still has its entry under /proc, so the mere existence of an id does not prove a
    // running holder.
    EXPECT_TRUE(QFile::exists(QStringLiteral("/proc/%1").arg(zombie)));

    // Adding 1 to the real start time imitates a lock from an earlier process with the same id:
    // the process runs, but it is not the one recorded.
    struct {
        const char* name;
        qint64 pid;
        quint64 start; // 0: not recorded
        bool asked;
    } cases[] = {
        {"running holder", live, *liveStart, true},
        {"running holder recorded without start", live, 0, true},
        {"id reused by a later process", live, *liveStart + 1, false},
        {"zombie", zombie, 0, false},
    };
    for (const auto& c : cases) {
        // Releases what the previous round may have taken, before a new lock is written by hand;
        // otherwise the set would already be writable and would not look at the file.
        set.SetPouzeCteni(true);
        WriteLock(QStringLiteral("[Sdileni]\r\nPrave_uziva=PC1\r\nProces=%1\r\n%2")
                      .arg(c.pid)
                      .arg(c.start ? QStringLiteral("Start_procesu=%1\r\n").arg(c.start) : QString())
                      .toLatin1());
        EXPECT_EQ(JeMojeSdileni(CtiDrzteleSdileni(Lock())), !c.asked) << c.name;
        // Messages add up over the rounds, so the difference is compared.
        const qsizetype asks = ui.Texts("ask").size();
        ui.QueueAnswer(platform::Answer::No);
        set.SetPouzeCteni(false);
        EXPECT_EQ(ui.Texts("ask").size() - asks, c.asked ? 1 : 0) << c.name;
        EXPECT_EQ(set.PouzeCteni(), c.asked) << c.name;
        // After a refusal the file still names the process from the case; otherwise this process
        // has replaced it.
        EXPECT_EQ(CtiDrzteleSdileni(Lock()).Proces, c.asked ? c.pid : kMe) << c.name;
    }
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
    ::waitpid(zombie, nullptr, 0);
    EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('|').toStdString();
}

// This process records its id and start time beside the fields that older
// programs read.
TEST_F(SharedSet, TheLockRecordsTheProcessStartTime)
{
    // Drops the identity from the setup, so that the real computer name, process id and start time
    // are used.
    SetIdentitaSdileniProTesty(std::nullopt);
    const TDrzitelSdileni me = TentoProces();
    ASSERT_TRUE(StartProcesu(kMe).has_value());
    EXPECT_EQ(me.StartProcesu, *StartProcesu(kMe));
    EXPECT_NE(me.StartProcesu, 0u);
    set.SetPouzeCteni(false);
    ASSERT_FALSE(set.PouzeCteni());
    const platform::IniFile lock(Lock());
    EXPECT_EQ(lock.ReadString("Sdileni", "Prave_uziva"), me.Pocitac);
    EXPECT_EQ(lock.ReadInteger("Sdileni", "Proces"), kMe);
    EXPECT_EQ(lock.ReadString("Sdileni", "Start_procesu"), QString::number(me.StartProcesu));
    EXPECT_TRUE(JeMojeSdileni(CtiDrzteleSdileni(Lock())));
    set.SetPouzeCteni(true);
    EXPECT_EQ(LockHolder(), "nikdo");
}

TEST_F(SharedSet, WithoutSharingNoLockFileIsTouched)
{
    // Without the sharing check the switch only changes the state of the set, in both directions.
    set.SetKontrolovatSdileni(false);
    set.SetPouzeCteni(false);
    EXPECT_FALSE(set.PouzeCteni());
    set.SetPouzeCteni(true);
    EXPECT_TRUE(set.PouzeCteni());
    EXPECT_FALSE(QFile::exists(Lock()));
}

TEST_F(SharedSet, AFailureKeepsTheReadOnlyState)
{
    // The folder does not exist, so the lock file cannot be written. The set must then stay
    // read-only, since nobody would see that it is being changed.
    set.SetAdresaVrdu(Path("chybi/Zdroje.Vrd"));
    set.SetPouzeCteni(false);
    EXPECT_TRUE(set.PouzeCteni());
    const QStringList errors = ui.Texts("error");
    // One failure is reported as three messages in a fixed order: the error itself, the address of
    // the set and a trace.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].startsWith(" chyba v TLesniMnozina.SetPouzeCteni chy="));
    EXPECT_EQ(errors[1], "AO=" + Path("chybi/Zdroje.Vrd"));
    EXPECT_EQ(errors[2], "historie=h");
}

} // namespace
} // namespace forest
