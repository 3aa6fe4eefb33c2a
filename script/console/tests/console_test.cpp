#include "framework/command/commandline.h"
#include "framework/kernel/modellock.h"
#include "platform/text/codepage.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/console/commandlinedlg.h"
#include "script/console/programelement.h"
#include "script/console/watchform.h"
#include "script/kem/tests/kemtestsupport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace script {
namespace {

using testing::Wait;

struct TConsole {
    TConsole()
    {
        framework::RegisterCommandClasses();
        framework::InstallMainThreadModelLock();
        dlg = new TCommandLineDlg(world.World, ini());
        dlg->SetConsoleElement(world.World);
    }
    ~TConsole()
    {
        if (dlg)
            dlg->close();
    }
    QString ini() const { return dir.filePath(QStringLiteral("PROGRAM.INI")); }
    QString File(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::ToCp1250(text));
        return path;
    }
    QTemporaryDir dir;
    testing::TTestWorld world;
    platform::ScriptedInteraction ui;
    QPointer<TCommandLineDlg> dlg;
};

TEST(KemConsole, CompileErrorsShowLineAndColumnFromOne)
{
    TConsole c;
    c.dlg->Script()->setPlainText(QStringLiteral("PROGRAM t;\nBEGIN\n  x: INTEGER := 'a';\nEND."));
    c.dlg->Compile();
    EXPECT_EQ(c.ui.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Typová neshoda 3 16")});
    EXPECT_FALSE(c.dlg->ProgramElement());
}

TEST(KemConsole, RunWithoutProgramIsBlbostAndAFailedCompileDropsTheProgram)
{
    TConsole c;
    c.dlg->Run();
    c.dlg->Script()->setPlainText(QStringLiteral("PROGRAM t;\nBEGIN\n  WORLD.ObjectModel\\PROBE.I := 5;\nEND."));
    c.dlg->Compile();
    ASSERT_TRUE(c.dlg->ProgramElement());
    c.dlg->Run();
    ASSERT_TRUE(c.dlg->ProgramElement()->Execution()->WaitForEnd(5000));
    EXPECT_EQ(c.world.Probe->GetI(), 5);
    c.dlg->Script()->setPlainText(QStringLiteral("PROGRAM t;\nBEGIN\n  x := ;\nEND."));
    c.dlg->Compile();
    EXPECT_FALSE(c.dlg->ProgramElement());
    c.dlg->Run();
    const QStringList errors = c.ui.Texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 3);
    EXPECT_EQ(errors[0], QStringLiteral("Blbost"));
    EXPECT_EQ(errors[2], QStringLiteral("Blbost"));
}

TEST(KemConsole, OneRunAtATimeAndCompileStopsTheRun)
{
    TConsole c;
    c.dlg->Script()->setPlainText(QStringLiteral("PROGRAM t;\nBEGIN\n  WHILE TRUE DO ;\nEND."));
    c.dlg->Compile();
    c.dlg->Run();
    Wait(30);
    c.dlg->Run();
    EXPECT_EQ(c.ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("Program již běží.")});
    c.dlg->Compile(); // stops the endless run before it frees the program
    ASSERT_TRUE(c.dlg->ProgramElement());
    EXPECT_FALSE(c.dlg->ProgramElement()->Execution()->Running());
}

TEST(KemConsole, RunTimeErrorsNameTheirLine)
{
    TConsole c;
    c.dlg->Script()->setPlainText(QStringLiteral("PROGRAM t;\nBEGIN\n  x: INTEGER;\n  x := 1 DIV 0;\nEND."));
    c.dlg->Compile();
    c.dlg->Run();
    ASSERT_TRUE(c.dlg->ProgramElement()->Execution()->WaitForEnd(5000));
    EXPECT_EQ(c.ui.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Typová neshoda (řádek 4)")});
}

TEST(KemConsole, LineLanguageResultsSortedAndOnce)
{
    TConsole c;
    c.dlg->SetConsoleElement(c.world.World->GetObjectModel());
    // The items B, C, A, B: the results of the last command are shown.
    c.world.Items->FreeElement(c.world.Items->GetElement(0));
    for (const char* name : {"A", "B"}) {
        auto* e = new framework::TOwnerEntity;
        e->SetName(QLatin1String(name));
        c.world.Items->SetNextElement(e);
    }
    c.dlg->Script()->setPlainText(QStringLiteral("ITEMS.FindElementByName(C).Name\nITEMS.ELEMENT.Name"));
    struct TCase {
        bool sort, noDup;
        const char* expected;
    };
    const TCase cases[] = {
        {false, false, "B\nC\nA\nB"},
        {false, true, "B\nC\nA"},
        {true, false, "A\nB\nB\nC"},
        {true, true, "A\nB\nC"},
    };
    for (const TCase& t : cases) {
        c.dlg->SortBox()->setChecked(t.sort);
        c.dlg->NoDupBox()->setChecked(t.noDup);
        c.dlg->Eval();
        EXPECT_EQ(c.dlg->Results()->toPlainText().toStdString(), t.expected) << t.sort << t.noDup;
    }
}

TEST(KemConsole, F9RunsTheText)
{
    TConsole c;
    c.dlg->SetConsoleElement(c.world.World->GetObjectModel());
    c.dlg->Script()->setPlainText(QStringLiteral("ITEMS.FindElementByName(B).Name"));
    QTest::keyClick(c.dlg->Script(), Qt::Key_F9);
    EXPECT_EQ(c.dlg->Results()->toPlainText(), QStringLiteral("B"));
}

TEST(KemConsole, TenRecentFilesAndSettingsSurviveARestart)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("PROGRAM.INI"));
    testing::TTestWorld world;
    platform::ScriptedInteraction ui;
    {
        auto* dlg = new TCommandLineDlg(world.World, ini);
        EXPECT_EQ(dlg->pos(), QPoint(0, 0));
        EXPECT_EQ(dlg->size(), QSize(200, 200));
        QStringList files;
        for (int i = 0; i < 11; ++i) {
            const QString path = dir.filePath(QStringLiteral("S%1.KEM").arg(i));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ObjectModel.Name");
            files << path;
        }
        for (const QString& f : {files[0], files[0], files[1]})
            ui.QueuePath(f);
        dlg->Open();
        dlg->Open();
        dlg->Open();
        EXPECT_EQ(dlg->RecentFiles(), (QStringList{files[0], files[1]}));
        for (int i = 2; i < 11; ++i) {
            ui.QueuePath(files[i]);
            dlg->Open();
        }
        EXPECT_EQ(dlg->RecentFiles().size(), 10);
        EXPECT_EQ(dlg->RecentFiles().first(), files[1]);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("KEM: ") + files[10]);
        dlg->move(30, 40);
        dlg->resize(320, 240);
        dlg->close();
        EXPECT_TRUE(ui.Texts(QStringLiteral("ask")).isEmpty()) << "an unmodified text is not offered for saving";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* again = new TCommandLineDlg(world.World, ini);
    EXPECT_EQ(again->RecentFiles().size(), 10);
    EXPECT_EQ(again->size(), QSize(320, 240));
    EXPECT_EQ(again->pos(), QPoint(30, 40));
    again->close();
}

TEST(KemConsole, ModifiedTextIsOfferedOnceAndSaved)
{
    TConsole c;
    c.dlg->Script()->setPlainText(QStringLiteral("ObjectModel.Name"));
    c.dlg->Script()->document()->setModified(true);
    const QString target = c.dir.filePath(QStringLiteral("ULOZ.KEM"));
    c.ui.QueueAnswer(platform::Answer::Yes);
    c.ui.QueuePath(target);
    c.dlg->close();
    EXPECT_EQ(c.ui.Texts(QStringLiteral("ask")).size(), 1);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ObjectModel.Name"));
}

TEST(KemConsole, WatchWindowRefreshesAndIsForgottenWhenClosed)
{
    TConsole c;
    c.dlg->SetConsoleElement(c.world.World->GetObjectModel());
    c.dlg->ToggleWatches();
    TWatchForm* watches = c.dlg->Watches();
    ASSERT_TRUE(watches);
    watches->Grid()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ITEMS.FindElementByName(B).Name")));
    watches->Grid()->setItem(1, 1, new QTableWidgetItem(QStringLiteral("stale")));
    c.dlg->Script()->setPlainText(QStringLiteral("Name"));
    c.dlg->Eval();
    EXPECT_EQ(watches->Grid()->item(0, 1)->text(), QStringLiteral("B"));
    EXPECT_EQ(watches->Grid()->item(1, 1)->text(), QString());
    watches->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c.dlg->Watches());
    c.dlg->Eval(); // no window: nothing to refresh
}

} // namespace
} // namespace script
