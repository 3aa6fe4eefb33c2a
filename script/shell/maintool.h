#pragma once
// The application shell: the program's world and its main tool, the root
// technology that opens the memo window, the progress monitor, explorers,
// the property editor and the KEM console on request (framework messages
// posted to it), loads the plug-ins and the cursors, and starts the
// information panel.
#include "framework/kernel/technology.h"
#include "framework/kernel/world.h"
#include "script/shell/memodevice.h"
#include "script/shell/progressmonitor.h"

#include <QCursor>
#include <QHash>

#include <functional>

class QWidget;

namespace script {

// Message codes of the main tool.
namespace shellmsg {
constexpr qint32 Close = 2;
constexpr qint32 Forget = 3;
constexpr qint32 Text = 8;
constexpr qint32 StatusText = 44;
constexpr qint32 StartZitmar = 29;
constexpr qint32 Explore = 36;
constexpr qint32 ExploreOwners = 37;
constexpr qint32 EditProperties = 56;
constexpr qint32 KemConsole = 71;
} // namespace shellmsg

class TWCSWorld : public framework::TWorld {
    VARDO_CLASS(TWCSWorld, TWorld)
};

// The world of the running program (nullptr before the main tool exists).
TWCSWorld* World();

// The program directory with a trailing separator, followed by the program
// file's name with the extension ".INI".
QString ProgramIniFileName();

class TOldMainTool : public framework::TTechnology {
    VARDO_CLASS(TOldMainTool, TTechnology)
public:
    // Creates the world, becomes its main tool and installs the world's
    // message and exception hooks.
    TOldMainTool();
    ~TOldMainTool() override;

    void DoIt() override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    // Asks "Opravdu ukončit aplikaci ?"; only Yes ends the application.
    void Close() override;

    virtual void LoadOptions();
    virtual void SaveOptions();
    virtual void BeforeMainForm() {}
    virtual QString GetIniFileName();
    virtual QString GetIniDirectory();
    // The element whose published properties are the options; none here.
    virtual framework::TElement* GetOptions() { return nullptr; }
    virtual void SetOptions(framework::TElement*) {}
    virtual void LoadCursors();
    virtual void LoadPlugins();
    virtual void BeforePlugins() {}
    virtual void StartZitmar();
    virtual void ShowText(const QString& text);
    virtual void ForgetTool(framework::TElement* sender);
    virtual void AfterMainForm() {}

    // The program directory (plug-ins, cursors, the INI file); the
    // directory of the program file unless set.
    QString ProgramDirectory() const;
    void SetProgramDirectory(const QString& dir) { programDir_ = dir; }
    // The command-line arguments after the program name.
    void SetArguments(const QStringList& args) { arguments_ = args; }

    TMemoFormDevice* MemoDevice() const { return memo_.Get(); }
    TProgressMonitor* ProgressMonitor() const { return monitor_.Get(); }
    // Screen cursor number n (from 1) as loaded from the cursor list.
    QCursor Cursor(int number) const { return cursors_.value(number); }
    bool HasCursor(int number) const { return cursors_.contains(number); }
    QWidget* MainWindow() const { return mainWindow_; }

    // Makes the main window; a plain window until the data editor installs
    // its own.
    static void SetMainWindowFactory(std::function<QWidget*(TOldMainTool*)> factory);
    // What ends the application after a confirmed Close (tests replace it).
    static void SetTerminateHook(std::function<void()> hook);

private:
    QString programDir_;
    QStringList arguments_;
    framework::TWeakRef<TMemoFormDevice> memo_;
    framework::TWeakRef<TProgressMonitor> monitor_;
    QHash<int, QCursor> cursors_;
    QWidget* mainWindow_ = nullptr;
};

// The editor's main tool: adds the explorer, the property editor and the
// KEM console. The windows come from factories that their modules install.
class TMainTool : public TOldMainTool {
    VARDO_CLASS(TMainTool, TOldMainTool)
public:
    using TToolFactory = std::function<framework::TTool*()>;
    using TConsoleOpener = std::function<void(framework::TElement* data)>;

    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    virtual void ShowOwnerModel(framework::TElement* data);
    virtual void EditProperties(framework::TElement* data);
    virtual void OpenKemConsole(framework::TElement* data);
    void ExploreElement(framework::TElement* data);

    static void SetExplorerFactory(TToolFactory factory);
    static void SetPropertyEditorFactory(TToolFactory factory);
    static void SetConsoleOpener(TConsoleOpener opener);

private:
    framework::TTool* OpenTool(const TToolFactory& factory, framework::TElement* data, bool owners);
};

void RegisterShellClasses();

} // namespace script
