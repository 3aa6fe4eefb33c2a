/*
 * Drives the main tool as the running program would and checks what the user would see: the memo
 * window, the progress monitor, the closing question, plug-ins, cursors, the INI file and the
 * explorer, editor and console requests. The tests, apart from the one for options, build a
 * TShell, which gives them a main tool in a directory of their own. Messages are posted and take
 * effect only while Wait lets them be handled, so checks on their results come after it. Hooks and
 * factories of the main tool are static and outlast a test, so the tests that set them put them
 * back to null.
 */
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/stringlist.h"
#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/shell/maintool.h"
#include "script/shell/memodevice.h"
#include "script/shell/progressmonitor.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWidget>

#include "script/kem/tests/kemtestsupport.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace script {
namespace {

using framework::TOwned;

using script::testing::Wait;

// A main tool in a temporary program directory; the world goes with it.
struct TShell {
    // The registrations run again for each TShell in the same process, so they have to bear
    // repeated calls. The temporary directory becomes the program directory, where the tests put
    // their plug-in lists and cursor files.
    TShell()
    {
        framework::RegisterKernelClasses();
        framework::RegisterModelClasses();
        RegisterShellClasses();
        tool = new TMainTool;
        tool->SetProgramDirectory(dir.path());
    }
    // The body runs before the members are destroyed, so the temporary directory still exists
    // while the world is freed.
    ~TShell() { framework::Free(World()); }
    // Only posts the message; the caller has to Wait before it looks for the effect.
    void Post(qint32 code, framework::TElement* sender, const QString& text = {})
    {
        auto* m = new framework::TVardoTextMessage;
        m->SetMessage(code);
        m->SetSender(sender);
        m->SetText(text);
        m->Post();
    }
    void Progress(qint32 code, framework::TElement* sender, qint32 minimum = 0, qint32 maximum = 100)
    {
        auto* m = new framework::TProgressMessage;
        m->SetMessage(code);
        m->SetSender(sender);
        m->ProcessName = QStringLiteral("Proces");
        m->MinProgress = minimum;
        m->MaxProgress = maximum;
        // Start messages carry 40 too, but the monitor begins at the minimum, so reading 40 back
        // proves that a message with code 11 arrived.
        m->Progress = 40;
        m->Post();
    }
    // An empty answer can mean that there is no window or that the window has no lines; tests that
    // care ask MemoDevice() itself.
    QStringList Memo() { return tool->MemoDevice() ? tool->MemoDevice()->Lines() : QStringList(); }
    QTemporaryDir dir;
    TMainTool* tool;
};

TEST(MainTool, TextMessagesOpenTheMemoWindow)
{
    TShell shell;
    // Even an empty text has to open the window, and it reads back as one empty line.
    shell.Post(shellmsg::Text, nullptr, QString());
    Wait(10);
    ASSERT_TRUE(shell.tool->MemoDevice());
    EXPECT_EQ(shell.Memo(), QStringList{QString()});
    shell.Post(shellmsg::Text, nullptr, QStringLiteral("první"));
    shell.Post(shellmsg::Text, nullptr, QStringLiteral("druhá"));
    Wait(10);
    // The empty line of the first message no longer counts: the two texts after it give two lines,
    // not three.
    EXPECT_EQ(shell.Memo(), (QStringList{QStringLiteral("první"), QStringLiteral("druhá")}));
    // Closing the window forgets it; the next text opens a new one.
    shell.tool->MemoDevice()->Window()->close();
    // A deletion put off with deleteLater waits for the event loop, which plain event processing
    // does not replace. Sending these events by hand carries it out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Wait(10);
    EXPECT_FALSE(shell.tool->MemoDevice());
    shell.Post(shellmsg::Text, nullptr, QStringLiteral("třetí"));
    Wait(10);
    EXPECT_EQ(shell.Memo(), QStringList{QStringLiteral("třetí")});
}

// Follows two processes from start to end: one with limits 0 to 100 and one with 0 to 0, which
// must have no visible bar. The window has to be 210 pixels high for two panels and 105 for one.
TEST(MainTool, ProgressMonitorHas105PerPanel)
{
    TShell shell;
    // Declared after the shell, so these elements are freed before the world is.
    TOwned<framework::TElement> a(new framework::TNameElement), b(new framework::TNameElement),
        stranger(new framework::TNameElement);
    shell.Progress(10, a.get());
    shell.Progress(10, b.get(), 0, 0);
    Wait(20);
    TProgressMonitor* monitor = shell.tool->ProgressMonitor();
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->PanelCount(), 2);
    EXPECT_EQ(monitor->Window()->height(), 2 * ProcessPanelHeight);
    EXPECT_TRUE(monitor->Window()->isVisible());
    EXPECT_FALSE(monitor->MonitorOf(b.get())->Bar()->isVisible()) << "no bar for 0..0";
    shell.Progress(11, a.get());
    shell.Post(13, a.get(), QStringLiteral("Krok 2"));
    Wait(20);
    EXPECT_EQ(monitor->MonitorOf(a.get())->GetProgress(), 40);
    EXPECT_EQ(monitor->MonitorOf(a.get())->GetText(), QStringLiteral("Krok 2"));
    EXPECT_EQ(monitor->MonitorOf(a.get())->GetProcessName(), QStringLiteral("Proces"));
    // The stranger never started, so its end must leave both panels in place.
    shell.Progress(12, stranger.get());
    Wait(20);
    EXPECT_EQ(monitor->PanelCount(), 2);
    shell.Progress(12, a.get());
    Wait(20);
    EXPECT_EQ(monitor->PanelCount(), 1);
    EXPECT_EQ(monitor->Window()->height(), ProcessPanelHeight);
    shell.Progress(12, b.get());
    // The last end sets off further messages, code 3 to the owners and code 2 to the monitor
    // itself, and these need their turn as well.
    Wait(50);
    EXPECT_FALSE(shell.tool->ProgressMonitor()) << "the monitor goes away after the last end";
    // A start after the monitor has gone must open one again, although the same element was shown
    // before.
    shell.Progress(10, a.get());
    Wait(20);
    ASSERT_TRUE(shell.tool->ProgressMonitor());
    EXPECT_NE(shell.tool->ProgressMonitor(), monitor);
}

// The monitor opens centred on the screen and, grown by a panel for each
// process, stays within it.
TEST(MainTool, ProgressMonitorStaysCentredWithinTheScreen)
{
    TShell shell;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<TOwned<framework::TElement>> processes;
    processes.emplace_back(new framework::TNameElement);
    shell.Progress(10, processes.back().get());
    Wait(20);
    TProgressMonitor* monitor = shell.tool->ProgressMonitor();
    ASSERT_TRUE(monitor);
    // The few pixels of tolerance allow for rounding when the window is centred.
    EXPECT_LE((monitor->Window()->frameGeometry().center() - area.center()).manhattanLength(), 4);
    // Adds processes until their panels would need at least two panel heights more than the screen
    // has. With 1050 usable pixels the loop ends at 12 processes, because 12 * 105 = 1260 is no
    // longer below 1050 + 210.
    while (int(processes.size()) * ProcessPanelHeight < area.height() + 2 * ProcessPanelHeight) {
        processes.emplace_back(new framework::TNameElement);
        shell.Progress(10, processes.back().get());
        Wait(5);
    }
    EXPECT_TRUE(area.contains(monitor->Window()->frameGeometry()))
        << monitor->Window()->frameGeometry().top() << "+" << monitor->Window()->frameGeometry().height();
    // Ends every process so that the monitor can close while the elements are still alive.
    for (auto& p : processes)
        shell.Progress(12, p.get());
    Wait(50);
}

// Goes through the three answers to the closing question: No and Cancel must leave the hook
// uncalled, Yes must call it.
TEST(MainTool, CloseAsksAndOnlyYesEnds)
{
    const std::pair<platform::Answer, bool> cases[] = {
        {platform::Answer::No, false}, {platform::Answer::Cancel, false}, {platform::Answer::Yes, true}};
    for (const auto& [answer, ends] : cases) {
        // Each answer gets its own shell and interaction, so the list of questions holds just the
        // one from this round.
        TShell shell;
        platform::ScriptedInteraction ui;
        bool ended = false;
        TOldMainTool::SetTerminateHook([&] { ended = true; });
        ui.QueueAnswer(answer);
        shell.Post(shellmsg::Close, nullptr);
        Wait(20);
        EXPECT_EQ(ended, ends);
        EXPECT_EQ(ui.Texts(QStringLiteral("ask")), QStringList{QStringLiteral("Opravdu ukončit aplikaci ?")});
        // The hook refers to the local variable ended and must be gone before that variable is.
        TOldMainTool::SetTerminateHook(nullptr);
    }
}

// Saves the names, unchecked, as a string list under the file name that LoadPluginList looks for.
// Names of missing files can therefore be written too.
void WritePluginList(const QString& dir, const QStringList& names)
{
    TOwned<framework::TStringListElement> list(new framework::TStringListElement);
    for (const QString& name : names)
        list->SetNextValue(name);
    TOwned<framework::TSave> saver(new framework::TSave(QDir(dir).filePath(QStringLiteral("Plugin.VRD"))));
    saver->SetInput(list.get());
    saver->DoIt();
}

// The good library stands last on purpose: it is reached only if loading goes on after the missing
// file and after the broken one.
TEST(MainTool, PluginsLoadAndFailuresGoOn)
{
    TShell shell;
    // The test needs VARDO_BINARY_DIR in its environment; without it the path starts at /plugins
    // and the copy below fails the test at once.
    const QString plugin = QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR")) + QStringLiteral("/plugins/UkazkovyPlugin.so");
    ASSERT_TRUE(QFile::copy(plugin, shell.dir.filePath(QStringLiteral("UkazkovyPlugin.so"))));
    QFile broken(shell.dir.filePath(QStringLiteral("broken.so")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists, so it passes the check for missing files and fails only in load(), which
    // gives the other of the two messages.
    broken.write("not a library");
    broken.close();
    WritePluginList(shell.dir.path(), {QStringLiteral("missing.so"), QStringLiteral("broken.so"),
                                       QStringLiteral("UkazkovyPlugin.so")});
    shell.tool->LoadPlugins();
    // Read without Wait, so the lines must be in the memo window by the time LoadPlugins returns.
    const QStringList memo = shell.Memo();
    // Three items give two lines, since a library that loads adds none.
    ASSERT_EQ(memo.size(), 2) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo[0], QStringLiteral("Plug-In file: missing.so not found!"));
    EXPECT_TRUE(memo[1].startsWith(QStringLiteral("Plug-In file: broken.so cannot be loaded: "))) << memo[1].toStdString();
    // The element is created by its name without the leading T, while FindElementClass in the next
    // test takes the class name with it.
    TOwned<framework::TElement> e(framework::CreateElementByName(QStringLiteral("UkazkovyPrvek")));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetPropertyAsString(QStringLiteral("Pozdrav")), QStringLiteral("Ahoj z plug-inu"));
    EXPECT_TRUE(World()->FindElementByName(QStringLiteral("PLUGIN")));
}

TEST(MainTool, TheSamplePluginListLoadsTheSamplePlugin)
{
    TShell shell;
    const QString binary = QString::fromLocal8Bit(qgetenv("VARDO_BINARY_DIR"));
    const QString source = QString::fromLocal8Bit(qgetenv("VARDO_SOURCE_DIR"));
    ASSERT_TRUE(QFile::copy(binary + QStringLiteral("/plugins/UkazkovyPlugin.so"), shell.dir.filePath(QStringLiteral("UkazkovyPlugin.so"))));
    ASSERT_TRUE(QFile::copy(source + QStringLiteral("/samples/plugin/Plugin.VRD"), shell.dir.filePath(QStringLiteral("Plugin.VRD"))));
    // Runs the whole start instead of LoadPlugins alone, so the sample list has to work as part of
    // it. Its item is found because the library was copied beside the list.
    shell.tool->DoIt();
    EXPECT_TRUE(shell.Memo().isEmpty()) << shell.Memo().join(u'|').toStdString();
    EXPECT_TRUE(framework::FindElementClass(QStringLiteral("TUkazkovyPrvek")));
}

// The root is named PLUGIN and joins the world before its type is looked at. The element can
// therefore be found afterwards, yet nothing is loaded and no line is written.
TEST(MainTool, PluginListThatIsNoStringListLoadsNothing)
{
    TShell shell;
    TOwned<framework::TOwnerEntity> root(new framework::TOwnerEntity);
    TOwned<framework::TSave> saver(new framework::TSave(shell.dir.filePath(QStringLiteral("Plugin.VRD"))));
    saver->SetInput(root.get());
    saver->DoIt();
    shell.tool->LoadPlugins();
    EXPECT_TRUE(World()->FindElementByName(QStringLiteral("PLUGIN")));
    EXPECT_TRUE(shell.Memo().isEmpty());
}

TEST(MainTool, UnreadablePluginListIsShownAndStartGoesOn)
{
    TShell shell;
    // Stands in for the user interface before the start, so that the error message can be read
    // back below.
    platform::ScriptedInteraction ui;
    QFile f(shell.dir.filePath(QStringLiteral("Plugin.VRD")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    f.close();
    shell.tool->DoIt();
    ASSERT_EQ(ui.Texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("error"))[0].startsWith(QStringLiteral("Chyba inicializace Plug Ins: ")));
    // The damaged list costs one message only; the main window must open all the same.
    EXPECT_TRUE(shell.tool->MainWindow());
}

TEST(MainTool, CursorsFromTheSystemRegister)
{
    TShell shell;
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(shell.dir.filePath(QStringLiteral("ruka.png"))));
    framework::TStringListElement* cursors = World()->GetSystemRegister()->GetCursors();
    cursors->SetNextValue(QStringLiteral("ruka.png"));
    cursors->SetNextValue(QStringLiteral("chybi.cur"));
    cursors->SetNextValue(QStringLiteral("Q:\\KURZORY\\X.CUR"));
    shell.tool->LoadCursors();
    // Cursor numbers start at 1: ruka.png is item 0 of the list and becomes cursor 1. The missing
    // chybi.cur would have been 2, and number 0 stays free.
    EXPECT_TRUE(shell.tool->HasCursor(1));
    EXPECT_FALSE(shell.tool->HasCursor(0));
    EXPECT_FALSE(shell.tool->HasCursor(2));
    // A missing file is reported as the list names it, with drive and directories, and the items
    // after it are still tried.
    EXPECT_EQ(shell.Memo(), (QStringList{QStringLiteral("Cursor file: chybi.cur not found"),
                                         QStringLiteral("Cursor file: Q:\\KURZORY\\X.CUR not found")}));
}

TEST(MainTool, IniFileNameFromTheArguments)
{
    TShell shell;
    QFile existing(shell.dir.filePath(QStringLiteral("jiny.ini")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString fallback = shell.tool->GetIniDirectory();
    struct TCase {
        QStringList args;
        QString expected;
    };
    // An empty expected name stands for the default file. The first argument that ends like an INI
    // file decides: "data" is passed over, but in the last case neni.INI does not exist and the
    // existing file after it is not tried.
    const TCase cases[] = {
        {{}, QString()},
        {{existing.fileName()}, existing.fileName()},
        {{QStringLiteral("data"), existing.fileName()}, existing.fileName()},
        {{shell.dir.filePath(QStringLiteral("neni.INI")), existing.fileName()}, QString()},
    };
    for (const TCase& c : cases) {
        shell.tool->SetArguments(c.args);
        const QString name = shell.tool->GetIniFileName();
        if (c.expected.isEmpty()) {
            // For the default only the directory and the ending are checked, not the name between
            // them.
            EXPECT_TRUE(name.startsWith(fallback)) << name.toStdString();
            EXPECT_TRUE(name.endsWith(QStringLiteral(".INI")));
        } else {
            EXPECT_EQ(name, c.expected);
        }
    }
}

// Options: the properties after "LastIndex" go to section "Options".
class TTestOptions : public framework::TElement {
    VARDO_CLASS(TTestOptions, TElement)
public:
    qint32 LastIndex = 0;
    QString Cesta = QStringLiteral("C:\\DATA");
    qint32 Pocet = 3;
};

// The order matters here: LastIndex has to be described first, because only the properties after
// it count as options. Described behind Cesta, it would keep Cesta out of the INI file.
VARDO_DESCRIBE(TTestOptions)
{
    c.Integer("LastIndex", &Self::LastIndex);
    c.String("Cesta", &Self::Cesta);
    c.Integer("Pocet", &Self::Pocet);
}

class TToolWithOptions : public TMainTool {
    VARDO_CLASS(TToolWithOptions, TMainTool)
public:
    TOwned<TTestOptions> options{new TTestOptions};
    // Hands out a plain pointer; the options still belong to the tool and end with it.
    framework::TElement* GetOptions() override { return options.get(); }
};

VARDO_DESCRIBE(TToolWithOptions) {}

// Saves the options, changes the file by hand and loads them again. There is no TShell here, since
// the tool must be of the derived class, so the test registers the classes and frees the world
// itself.
TEST(MainTool, OptionsAfterLastIndexGoThroughTheIniFile)
{
    framework::RegisterKernelClasses();
    QTemporaryDir dir;
    auto* tool = new TToolWithOptions;
    tool->SetProgramDirectory(dir.path());
    const QString ini = dir.filePath(QStringLiteral("volby.ini"));
    {
        // The file must exist before its name is given as an argument, or the tool would fall back
        // to its default. The block closes it before the tool uses it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    tool->SetArguments({ini});
    tool->SaveOptions();
    platform::IniFile file(ini);
    EXPECT_EQ(file.ReadString(QStringLiteral("Options"), QStringLiteral("Cesta")), QStringLiteral("C:\\DATA"));
    EXPECT_EQ(file.ReadString(QStringLiteral("Options"), QStringLiteral("Pocet")), QStringLiteral("3"));
    EXPECT_FALSE(file.ValueExists(QStringLiteral("Options"), QStringLiteral("LastIndex")));
    file.WriteString(QStringLiteral("Options"), QStringLiteral("Pocet"), QStringLiteral("7"));
    // LastIndex is put into the file by hand to show that loading passes over it: Pocet becomes 7
    // while LastIndex stays 0.
    file.WriteString(QStringLiteral("Options"), QStringLiteral("LastIndex"), QStringLiteral("9"));
    tool->LoadOptions();
    EXPECT_EQ(tool->options->Pocet, 7);
    EXPECT_EQ(tool->options->LastIndex, 0) << "LastIndex and what comes before it are not options";
    EXPECT_EQ(tool->options->Cesta, QStringLiteral("C:\\DATA"));
    framework::Free(World());
}

// A window tool for the requests 36, 37 and 56.
class TRequestedTool : public framework::TTool {
    VARDO_CLASS(TRequestedTool, TTool)
public:
    bool ShowOwners = false;
    QString Caption;
    bool Ran = false;
    void DoIt() override { Ran = true; }
};

// The main tool cannot know this type, so ShowOwners and Caption can be set only through the names
// described here.
VARDO_DESCRIBE(TRequestedTool)
{
    c.Boolean("ShowOwners", &Self::ShowOwners);
    c.String("Caption", &Self::Caption);
}

TEST(MainTool, ExplorerPropertyEditorAndConsoleRequests)
{
    TShell shell;
    QList<TRequestedTool*> made;
    // The factories append to one list in the order of the requests: 0 is the explorer, 1 the
    // explorer of owners and 2 the property editor.
    TMainTool::SetExplorerFactory([&] { made << new TRequestedTool; return made.last(); });
    TMainTool::SetPropertyEditorFactory([&] { made << new TRequestedTool; return made.last(); });
    framework::TElement* consoleData = nullptr;
    TMainTool::SetConsoleOpener([&](framework::TElement* data) { consoleData = data; });
    TOwned<framework::TElement> data(new framework::TNameElement);
    for (qint32 code : {shellmsg::Explore, shellmsg::ExploreOwners, shellmsg::EditProperties, shellmsg::KemConsole})
        shell.tool->PostMsg(code, nullptr, data.get());
    Wait(20);
    // Four requests make three tools, because the console goes through its opener, which receives
    // the data directly.
    ASSERT_EQ(made.size(), 3);
    for (TRequestedTool* t : made) {
        EXPECT_TRUE(t->Ran);
        EXPECT_EQ(t->Input(), data.get());
    }
    EXPECT_FALSE(made[0]->ShowOwners);
    EXPECT_TRUE(made[1]->ShowOwners);
    EXPECT_EQ(made[1]->Caption, QStringLiteral("Model vlastníků"));
    EXPECT_EQ(consoleData, data.get());
    // The factories and the opener refer to local variables of this test, so they must not stay
    // set after it.
    TMainTool::SetExplorerFactory(nullptr);
    TMainTool::SetPropertyEditorFactory(nullptr);
    TMainTool::SetConsoleOpener(nullptr);
}

} // namespace
} // namespace script
