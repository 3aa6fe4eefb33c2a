#include "script/shell/maintool.h"

#include "dialogs/launch/launch.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "framework/model/loader.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "script/shell/memodevice.h"
#include "script/shell/plugins.h"
#include "script/shell/progressmonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPixmap>

namespace script {

using framework::TElement;
using framework::TVardoMessage;

namespace {

framework::TWeakRef<TWCSWorld> theWorld;
std::function<QWidget*(TOldMainTool*)> mainWindowFactory;
TMainTool::TToolFactory explorerFactory;
TMainTool::TToolFactory propertyEditorFactory;
TMainTool::TConsoleOpener consoleOpener;
std::function<void()> terminateHook;

QString WithSlash(QString dir)
{
    if (!dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir;
}

} // namespace

VARDO_DESCRIBE(TWCSWorld) {}
VARDO_DESCRIBE(TOldMainTool) {}
VARDO_DESCRIBE(TMainTool) {}

TWCSWorld* World() { return theWorld.Get(); }

QString ProgramIniFileName()
{
    return WithSlash(platform::ProgramDir()) + QFileInfo(platform::ProgramFile()).completeBaseName() + QStringLiteral(".INI");
}

TOldMainTool::TOldMainTool()
{
    auto* world = new TWCSWorld;
    theWorld = world;
    world->SetMainTool(this);
    world->InstallApplicationHooks();
}

TOldMainTool::~TOldMainTool()
{
    if (TMemoFormDevice* memo = memo_.Get())
        framework::Free(memo);
    delete mainWindow_;
}

QString TOldMainTool::ProgramDirectory() const
{
    return WithSlash(programDir_.isEmpty() ? platform::ProgramDir() : programDir_);
}

void TOldMainTool::SetMainWindowFactory(std::function<QWidget*(TOldMainTool*)> factory)
{
    mainWindowFactory = std::move(factory);
}

void TOldMainTool::SetTerminateHook(std::function<void()> hook)
{
    terminateHook = std::move(hook);
}

void TOldMainTool::DoIt()
{
    inherited::DoIt();
    BeforeMainForm();
    mainWindow_ = mainWindowFactory ? mainWindowFactory(this) : new QMainWindow;
    framework::Application().SetMainForm(nullptr);
    AfterMainForm();
    BeforePlugins();
    LoadPlugins();
    LoadCursors();
}

QString TOldMainTool::GetIniDirectory() { return ProgramDirectory(); }

QString TOldMainTool::GetIniFileName()
{
    for (const QString& arg : arguments_)
        if (QFileInfo(arg).suffix().toUpper() == QLatin1String("INI"))
            return QFileInfo::exists(arg) ? arg : GetIniDirectory() + QFileInfo(platform::ProgramFile()).completeBaseName() + QStringLiteral(".INI");
    return GetIniDirectory() + QFileInfo(platform::ProgramFile()).completeBaseName() + QStringLiteral(".INI");
}

namespace {

// The options' properties from the one after "LastIndex" to the last.
template <class F>
void ForEachOption(TElement* options, F f)
{
    const int last = framework::FindPropIndex(options, QStringLiteral("LastIndex"));
    for (int i = last + 1; i < framework::GetPropCount(options); ++i)
        f(i, framework::GetPropNameByIndex(options, i));
}

} // namespace

void TOldMainTool::LoadOptions()
{
    TElement* options = GetOptions();
    if (!options)
        return;
    platform::IniFile ini(GetIniFileName());
    ForEachOption(options, [&](int i, const QString& name) {
        const QString current = framework::GetPropTextByIndex(options, i);
        framework::SetPropTextByIndex(options, i, ini.ReadString(QStringLiteral("Options"), name, current));
    });
}

void TOldMainTool::SaveOptions()
{
    TElement* options = GetOptions();
    if (!options)
        return;
    platform::IniFile ini(GetIniFileName());
    ForEachOption(options, [&](int i, const QString& name) {
        ini.WriteString(QStringLiteral("Options"), name, framework::GetPropTextByIndex(options, i));
    });
}

void TOldMainTool::LoadPlugins()
{
    PostTextMsg(shellmsg::StatusText, QStringLiteral("Inicializace Plug - Ins"), nullptr);
    for (const QString& line : LoadPluginList(World(), ProgramDirectory()))
        ShowText(line);
}

void TOldMainTool::LoadCursors()
{
    TWCSWorld* world = World();
    framework::TStringListElement* list = world ? world->GetSystemRegister()->GetCursors() : nullptr;
    if (!list)
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        QString name = list->GetValue(i);
        const QString path = name.contains(u':') ? platform::MapPath(name) : ProgramDirectory() + name;
        QPixmap picture;
        if (QFileInfo::exists(path) && picture.load(path))
            cursors_.insert(i + 1, QCursor(picture));
        else
            ShowText(QStringLiteral("Cursor file: ") + name + QStringLiteral(" not found"));
    }
}

void TOldMainTool::StartZitmar()
{
    QDir::setCurrent(ProgramDirectory());
    dialogs::SpustZitmar();
}

void TOldMainTool::ShowText(const QString& text)
{
    if (!memo_)
        memo_ = new TMemoFormDevice;
    if (!text.isEmpty())
        memo_->WriteLine(text);
}

void TOldMainTool::ForgetTool(TElement* sender)
{
    if (sender && sender == memo_.Get())
        memo_ = nullptr;
    if (sender && sender == monitor_.Get())
        monitor_ = nullptr;
}

void TOldMainTool::Close()
{
    if (platform::Ui().Ask(QStringLiteral("Opravdu ukončit aplikaci ?"), platform::Buttons::YesNoCancel,
                           platform::Answer::Yes)
        == platform::Answer::Yes)
        terminateHook ? terminateHook() : QCoreApplication::exit(0);
}

void TOldMainTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (handled || !message)
        return;
    switch (message->Message()) {
    case shellmsg::Forget: ForgetTool(message->Sender()); break;
    case shellmsg::Text:
        if (auto* t = dynamic_cast<framework::TVardoTextMessage*>(message))
            ShowText(t->GetText());
        else
            ShowText(QString());
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        if (!monitor_) {
            auto* monitor = new TProgressMonitor;
            AddTool(monitor);
            monitor_ = monitor;
        }
        monitor_->HandleMessage(message, handled);
        break;
    case shellmsg::StartZitmar: StartZitmar(); break;
    default: break;
    }
}

// ---- the editor's main tool -------------------------------------------------

void TMainTool::SetExplorerFactory(TToolFactory factory) { explorerFactory = std::move(factory); }
void TMainTool::SetPropertyEditorFactory(TToolFactory factory) { propertyEditorFactory = std::move(factory); }
void TMainTool::SetConsoleOpener(TConsoleOpener opener) { consoleOpener = std::move(opener); }

framework::TTool* TMainTool::OpenTool(const TToolFactory& factory, TElement* data, bool owners)
{
    if (!factory)
        return nullptr;
    framework::TTool* tool = factory();
    if (!tool)
        return nullptr;
    AddTool(tool);
    tool->SetInput(data);
    if (owners) {
        tool->SetPropertyAsBoolean(QStringLiteral("ShowOwners"), true);
        tool->SetPropertyAsString(QStringLiteral("Caption"), QStringLiteral("Model vlastníků"));
    }
    tool->DoIt();
    return tool;
}

void TMainTool::ExploreElement(TElement* data) { OpenTool(explorerFactory, data, false); }
void TMainTool::ShowOwnerModel(TElement* data) { OpenTool(explorerFactory, data, true); }
void TMainTool::EditProperties(TElement* data) { OpenTool(propertyEditorFactory, data, false); }

void TMainTool::OpenKemConsole(TElement* data)
{
    if (consoleOpener)
        consoleOpener(data);
}

void TMainTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    inherited::HandleMessage(message, handled);
    if (handled || !message)
        return;
    switch (message->Message()) {
    case shellmsg::Explore: ExploreElement(message->Data()); break;
    case shellmsg::ExploreOwners: ShowOwnerModel(message->Data()); break;
    case shellmsg::EditProperties:
        handled = true;
        EditProperties(message->Data());
        break;
    case shellmsg::KemConsole: OpenKemConsole(message->Data()); break;
    default: break;
    }
}

void RegisterShellClasses()
{
    for (const framework::TClassInfo* cls : {&TWCSWorld::StaticClass(), &TOldMainTool::StaticClass(),
                                             &TMainTool::StaticClass(), &TMemoFormDevice::StaticClass(),
                                             &TProgressMonitor::StaticClass(), &TProcessMonitor::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace script
