/*
 * Holds the map program together: one main tool owns the options, the command line that runs
 * scripts and the image tool that shows maps, and creates further tools by class name. DoIt loads
 * the options and runs a start script; after that, work arrives through direct calls or through
 * HandleMessage, which passes results on to optional callbacks. Data lives in the script world's
 * object model under the named roots DATA, LAYERS, THEMATIC and SOURCE, found or created on
 * demand. Layer scripts are read into models, models go into layers, layers into maps, and ShowMap
 * hands a map to the image tool. Closing saves the options and the SOURCE root.
 */
#include "programs/quindar/map/draw/maintool.h"

#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/scriptcreator.h"

#include "framework/command/commandline.h"
#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/model/saver.h"
#include "platform/fs/paths.h"
#include "programs/quindar/gisimport/layerscript.h"
#include "programs/quindar/gisimport/modelcreator.h"

#include "script/shell/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TBaseOptions) {}

VARDO_DESCRIBE(TOptions)
{
    c.String("StartScript", &Self::StartScript);
    c.String("EndScript", &Self::EndScript);
    c.String("WorkingDirectory", &Self::WorkingDirectory);
    // Goes through the setter, so assigning the property also updates the directory that the map
    // code uses.
    c.String("ServiceDirectory", &Self::GetServiceDirectory, &Self::SetServiceDirectory);
    c.String("DataDirectory", &Self::DataDirectory);
    c.String("ScriptDirectory", &Self::ScriptDirectory);
}

VARDO_DESCRIBE(TMainTool)
{
    c.Object("Options", &Self::GetOptionsObject, &Self::SetOptionsObject).NotStored();
    c.Object("CommandLine", &Self::GetCommandLine, &Self::SetCommandLine).NotStored();
    // There is no getter: assigning a file name runs that script.
    c.String("ExecuteScript", nullptr, &Self::SetExecuteScript).NotStored();
    c.Object("Projection", &Self::GetProjection).NotStored();
    c.Boolean("UseProtocol", &Self::UseProtocol);
}

namespace {

// Message numbers. All but kScriptLinesRun are handled in HandleMessage; that one is posted by
// RunScriptLines once the lines have run.
constexpr qint32 kShowData = 30;
constexpr qint32 kShowElement = 31;
constexpr qint32 kScriptLinesRun = 21;
constexpr qint32 kToolChange = 27;
constexpr qint32 kSelect = 164;
constexpr qint32 kImportLayers = 84;
constexpr qint32 kOptions = 88;

// One set of window callbacks for the whole process, shared by all main tools and built on first
// use. Each callback may be unset, so callers test it first.
TMainTool::TWindows& Windows()
{
    static TMainTool::TWindows windows;
    return windows;
}

// Runs the creator's layer script and reads the layers it names into one
// model (null when it reads nothing); the script itself is freed.
TElement* ReadLayersOfScript(quindar::gis::TModelScriptCreator& creator)
{
    creator.DoIt();
    // The builder takes its input from this element, so it must outlive builder.DoIt().
    TOwned<TElement> script(creator.Output());
    quindar::gis::TModelByScriptCreator builder;
    builder.SetInput(script.get());
    builder.DoIt();
    return builder.Output();
}

QString ProgramFolder()
{
    QString dir = platform::ProgramDir();
    // Trailing slashes are cut, but a lone "/" is kept so that the root directory does not become
    // an empty path.
    while (dir.endsWith(u'/') && dir.size() > 1)
        dir.chop(1);
    return dir;
}

// Either kind of slash counts as a separator: "C:/MAPS" gains one, "C:\MAPS\" stays as it is. An
// empty text becomes "/", so callers pass a real directory.
QString WithSeparator(QString dir)
{
    if (!dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir;
}

} // namespace

void TOptions::SetServiceDirectory(const QString& dir)
{
    serviceDirectory_ = dir.isEmpty() ? ProgramFolder() : dir;
    // The qualified name is needed: unqualified, the call would find this method and recurse
    // without end.
    quindar::map::SetServiceDirectory(serviceDirectory_);
}

// Options and scripts ------------------------------------------------------------

TOptions* TMainTool::GetOptionsObject()
{
    // Created on first request, so callers can use the result without a null check.
    auto* options = dynamic_cast<TOptions*>(FindElementByName(QStringLiteral("Options")));
    if (!options) {
        options = new TOptions;
        options->SetName(QStringLiteral("Options"));
        SetNextElement(options);
    }
    return options;
}

// Takes over the given options in place of the old ones; null or an element of another type
// changes nothing.
void TMainTool::SetOptionsObject(TElement* options)
{
    auto* given = dynamic_cast<TOptions*>(options);
    if (!given)
        return;
    // The old options go first, because lookup is by name and two elements called "Options" would
    // make it ambiguous. The same object given again must not be freed.
    if (TElement* old = FindElementByName(QStringLiteral("Options")); old && old != given)
        FreeElement(old);
    given->SetName(QStringLiteral("Options"));
    // The object may already be a child of this tool and must not be added twice.
    if (IndexOfElement(given) < 0)
        SetNextElement(given);
}

TCommandLine* TMainTool::GetCommandLine()
{
    // The name is the key by which SetCommandLine finds the same tool, so the text must match
    // there exactly.
    const QString name = QStringLiteral("Hlavní interpret jazyka KEM");
    if (auto* line = dynamic_cast<TCommandLine*>(FindTool(name)))
        return line;
    auto* line = new TCommandLine;
    line->SetName(name);
    AddTool(line);
    return line;
}

void TMainTool::SetCommandLine(TElement* element)
{
    auto* line = dynamic_cast<TCommandLine*>(element);
    TCommandLine* old = dynamic_cast<TCommandLine*>(FindTool(QStringLiteral("Hlavní interpret jazyka KEM")));
    // Setting the current command line again is a no-op; without this test it would be freed just
    // below and then added back.
    if (!line || line == old)
        return;
    if (old)
        FreeTool(old);
    line->SetName(QStringLiteral("Hlavní interpret jazyka KEM"));
    AddTool(line);
}

void TMainTool::SetExecuteScript(const QString& fileName)
{
    TCommandLine* line = GetCommandLine();
    line->SetFileName(fileName);
    line->DoIt();
}

TElement* TMainTool::GetProjection()
{
    // Asking for the projection may create the image tool as a side effect.
    TImageToolManager* manager = GetImageToolManager();
    TDevice* device = manager ? manager->GetDevice() : nullptr;
    return device ? device->Projection() : nullptr;
}

QString TMainTool::GetIniDirectory()
{
    const QString dir = GetOptionsObject()->WorkingDirectory;
    return dir.isEmpty() ? WithSeparator(platform::ProgramDir()) : WithSeparator(platform::MapPath(dir));
}

void TMainTool::LoadOptions()
{
    TOptions* options = GetOptionsObject();
    // Every option goes through its setter, so a missing service directory
    // still names the program's folder.
    options->SetServiceDirectory(options->GetServiceDirectory());
    TOldMainTool::LoadOptions();
    // Done after the options are loaded, because their WorkingDirectory decides what
    // GetIniDirectory returns.
    SetMapIniFile(GetIniFileName());
}

void TMainTool::DoIt()
{
    LoadCursors();
    LoadOptions();
    // completeBaseName drops just the last suffix, so a program called map.v2.exe looks for
    // map.v2.HLP beside it.
    Application().SetHelpFile(WithSeparator(platform::ProgramDir()) + QFileInfo(platform::ProgramFile()).completeBaseName() +
                              QStringLiteral(".HLP"));
    // The index class is optional; its absence is tested first and start-up goes on without it.
    if (FindElementClass(QStringLiteral("TElementIndex")))
        if (TElement* index = CreateElementByName(QStringLiteral("TElementIndex")))
            SetNextElement(index);
    QString script;
    // The first argument after the program name that exists and ends in .kem, in upper or lower
    // case, wins over StartScript from the options. Other arguments are passed over.
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        if (QFileInfo(arg).suffix().toUpper() == u"KEM" && QFileInfo::exists(arg)) {
            script = arg;
            break;
        }
    if (script.isEmpty())
        script = GetOptionsObject()->StartScript;
    if (!script.isEmpty())
        SetExecuteScript(script);
}

void TMainTool::SaveOnClose()
{
    SaveOptions();
    // A failure to save is reported as text and swallowed, so that the program can still close.
    try {
        TSave save;
        save.FileName = WithSeparator(platform::ProgramDir()) + QStringLiteral("SOURCE.VRD");
        save.SetInput(GetSourceEntity());
        save.DoIt();
    } catch (const std::exception& e) {
        ShowText(QStringLiteral("SOURCE.VRD nelze uložit: ") + MessageOf(e));
    }
}

void TMainTool::Close()
{
    // Saving comes before the base class shuts the tool down.
    SaveOnClose();
    TOldMainTool::Close();
}

// The callback, when set, gets the text whatever UseProtocol says. With neither of them the text
// is dropped.
void TMainTool::ShowText(const QString& text)
{
    if (OnText) {
        OnText(text);
        return;
    }
    if (UseProtocol)
        TOldMainTool::ShowText(text);
}

void TMainTool::LoadToolPackage(const QString& name)
{
    // The suffix is added here, so names come without it: "tools" becomes tools.BPL in the
    // program's directory, while an absolute path keeps its directory.
    QString path = name + QStringLiteral(".BPL");
    if (QFileInfo(path).isRelative())
        path = WithSeparator(platform::ProgramDir()) + path;
    // Destroying a QLibrary does not unload the library, so the code of the registered classes
    // stays in memory after this object is gone.
    QLibrary library(path);
    if (!library.load())
        throw Exception(QStringLiteral("Balík %1 nelze načíst: %2").arg(path, library.errorString()));
    using TRegister = void (*)();
    auto entry = reinterpret_cast<TRegister>(library.resolve(script::PluginEntryName));
    // A library that loads but lacks the entry point is an error as well, since it could not
    // register its classes.
    if (!entry)
        throw Exception(QStringLiteral("Balík %1 neregistruje žádné třídy.").arg(path));
    entry();
}

void TMainTool::RunScriptLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The first line "SCRIPT", in any letter case, switches the method on, and the call that
    // brings it runs nothing. With calls {"SCRIPT"} and then {"a", "b"}, the second runs both
    // lines. Until then other lines are ignored, and this method does not switch itself off again.
    if (!scriptLinesArmed_) {
        scriptLinesArmed_ = lines.first().toUpper() == u"SCRIPT";
        return;
    }
    TCommandLine* line = GetCommandLine();
    line->SetLine(QString());
    line->GetScriptLines() = lines;
    line->DoIt();
    PostMsg(kScriptLinesRun, this, nullptr);
}

// Windows and sub-tools ------------------------------------------------------------

void TMainTool::SetWindows(TWindows windows) { Windows() = std::move(windows); }

TTool* TMainTool::NewSubTool(const QString& className)
{
    // An unregistered class gives null, which the callers take to mean that the tool is not
    // installed and quietly do nothing.
    if (!FindElementClass(className))
        return nullptr;
    auto* tool = dynamic_cast<TTool*>(CreateElementByName(className));
    if (tool)
        AddTool(tool);
    return tool;
}

void TMainTool::ShowData(TElement* data)
{
    // A ShowTable callback that returns true has shown the data itself. If it is unset or returns
    // false, a new form tool is made for this call.
    if (!data || (Windows().ShowTable && Windows().ShowTable(data)))
        return;
    auto* manager = new TFormToolManager;
    manager->Initialize();
    manager->SetPageColor(0xFFFFFF);
    manager->SetInterpretScript(CreateMapScript());
    AddTool(manager);
    manager->SetInput(data);
    manager->DoIt();
}

void TMainTool::ExploreElement(TElement* element)
{
    if (TTool* explorer = NewSubTool(QStringLiteral("TExplorer"))) {
        explorer->SetInput(element);
        // This explorer is opened modal; the one for owners is not given that property.
        explorer->SetPropertyAsBoolean(QStringLiteral("Modal"), true);
        explorer->DoIt();
    }
}

void TMainTool::ExploreOwners(TElement* element)
{
    if (TTool* explorer = NewSubTool(QStringLiteral("TExplorer"))) {
        explorer->SetInput(element);
        explorer->SetPropertyAsBoolean(QStringLiteral("ShowOwners"), true);
        explorer->SetPropertyAsString(QStringLiteral("Caption"), QStringLiteral("Model vlastníků"));
        explorer->DoIt();
    }
}

void TMainTool::EditProperties(TElement* element)
{
    if (TTool* editor = NewSubTool(QStringLiteral("TObjectPropertyEditor"))) {
        editor->SetInput(element);
        editor->DoIt();
    }
}

void TMainTool::ImportLayers()
{
    if (!FindElementClass(QStringLiteral("TLayerImportDialog")))
        return;
    // Unlike the tools from NewSubTool, the dialog is not added to this tool but owned here, so it
    // is freed on each way out, exceptions included.
    TOwned<TElement> made(CreateElementByName(QStringLiteral("TLayerImportDialog")));
    auto* dialog = dynamic_cast<TTool*>(made.get());
    if (!dialog)
        return;
    TOwned<TElement> lines;
    try {
        const QString dataDirectory = GetOptionsObject()->DataDirectory;
        dialog->SetPropertyAsString(QStringLiteral("InitialDir"), dataDirectory);
        dialog->DoIt();
        // The dialog's output is owned from here on. Being declared after the dialog, it is
        // destroyed before it; no output means there is nothing to import.
        lines.reset(dialog->Output());
        if (!lines)
            return;
        quindar::gis::TModelScriptCreator creator;
        creator.DataDirectory = dataDirectory;
        creator.SetInput(lines.get());
        TElement* model = ReadLayersOfScript(creator);
        TWorld* world = script::World();
        if (!model || !world)
            return;
        // GetDataEntity and GetLayersEntity look for this name, so the imported model can serve as
        // the data root and its own LAYERS element is found there.
        model->SetName(QStringLiteral("DATA"));
        world->GetObjectModel()->SetNextElement(model);
    } catch (...) {
        // The import reports nothing: a failed chain adds nothing.
    }
}

void TMainTool::EditOptions()
{
    if (Windows().EditOptions)
        Windows().EditOptions(*this);
}

// Messages ---------------------------------------------------------------------

void TMainTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    // Text messages are taken before the base class sees them, so all of them pass through
    // ShowText and its callback.
    if (message && message->Message() == script::shellmsg::Text) {
        auto* text = dynamic_cast<TVardoTextMessage*>(message);
        ShowText(text ? text->GetText() : QString());
        handled = true;
        return;
    }
    if (message && message->Message() == mapmsg::Done && message->Sender() && OnToolDone) {
        // The base class gets the message by reference and may clear it, so the message and its
        // sender are tested again before the name is read. Without an OnToolDone callback a Done
        // message takes the ordinary path below.
        TOldMainTool::HandleMessage(message, handled);
        if (message && message->Sender())
            OnToolDone(message->Sender()->GetName());
        handled = true;
        return;
    }
    TOldMainTool::HandleMessage(message, handled);
    // What the base class has handled is not acted on a second time.
    if (handled || !message)
        return;
    // Assumed handled for all the cases below; the default branch takes it back for unknown
    // numbers.
    handled = true;
    switch (message->Message()) {
    case kToolChange:
        if (auto* tool = dynamic_cast<TTool*>(message->Sender()); tool && OnToolChange)
            OnToolChange(tool->GetName());
        break;
    case kShowData:
    case kShowElement: ShowData(message->Data()); break;
    case script::shellmsg::Explore: ExploreElement(message->Data()); break;
    case script::shellmsg::ExploreOwners: ExploreOwners(message->Data()); break;
    case script::shellmsg::EditProperties: EditProperties(message->Data()); break;
    case kImportLayers: ImportLayers(); break;
    case kOptions: EditOptions(); break;
    case kSelect:
        // Stored before the callback runs, so that the callback can already ask for the new
        // selection.
        selected_ = message->Data();
        if (OnSelect)
            OnSelect();
        break;
    // These numbers are reported as handled although nothing is done for them here.
    case 17:
    case 25:
    case 26:
    case 87:
    case 92:
    case 93:
    case 94:
    case 97: break;
    default: handled = false; break;
    }
}

// Roots, layers and maps -----------------------------------------------------------

template <class T>
T* TMainTool::Root(TEntity* parent, const QString& name)
{
    // A null parent gives null, so calls can be nested: without a world GetDataEntity returns
    // null, and so does GetMapsEntity.
    if (!parent)
        return nullptr;
    // The type must match as well as the name; an element of another type does not count as found.
    if (auto* found = dynamic_cast<T*>(parent->FindElementByName(name)))
        return found;
    auto* made = new T;
    made->SetName(name);
    parent->SetNextElement(made);
    return made;
}

TEntity* TMainTool::GetDataEntity()
{
    TWorld* world = script::World();
    return world ? Root<TOwnerEntity>(world->GetObjectModel(), QStringLiteral("DATA")) : nullptr;
}

TRectEntity* TMainTool::GetLayersEntity()
{
    TWorld* world = script::World();
    TEntity* objects = world ? world->GetObjectModel() : nullptr;
    if (!objects)
        return nullptr;
    // The search goes from the object model itself to the LAYERS inside DATA, where an imported
    // model may bring it, and a new root is created only when both fail. Creating earlier would
    // hide the imported layers.
    if (auto* layers = dynamic_cast<TRectEntity*>(objects->FindElementByName(QStringLiteral("LAYERS"))))
        return layers;
    if (TEntity* data = dynamic_cast<TEntity*>(objects->FindElementByName(QStringLiteral("DATA"))))
        if (auto* layers = dynamic_cast<TRectEntity*>(data->FindElementByName(QStringLiteral("LAYERS"))))
            return layers;
    return Root<TRectEntity>(objects, QStringLiteral("LAYERS"));
}

// Maps live inside DATA, so asking for them creates that root too if it is absent.
TRectEntity* TMainTool::GetMapsEntity() { return Root<TRectEntity>(GetDataEntity(), QStringLiteral("THEMATIC")); }

TEntity* TMainTool::GetSourceEntity()
{
    TWorld* world = script::World();
    return world ? Root<TOwnerEntity>(world->GetObjectModel(), QStringLiteral("SOURCE")) : nullptr;
}

TInterpretLayer* TMainTool::FindOrCreateLayer(const QString& name)
{
    return Root<TInterpretLayer>(GetLayersEntity(), name);
}

TRectEntity* TMainTool::FindOrCreateMap(const QString& name)
{
    TRectEntity* maps = GetMapsEntity();
    if (!maps)
        return nullptr;
    // An empty name means the first map there is. When there is none yet, a map with the empty
    // name is created below.
    if (name.isEmpty() && maps->GetCount() > 0)
        if (auto* first = dynamic_cast<TRectEntity*>(maps->GetElement(0)))
            return first;
    return Root<TRectEntity>(maps, name);
}

// Shared by AddToLayer and AddScriptToLayer. The script is read before the layer is looked up, so
// a script that yields nothing returns null and leaves no empty layer behind.
TInterpretLayer* TMainTool::ReadScriptIntoLayer(const QString& layerName, const QStringList& lines,
                                               const QString& modelName)
{
    quindar::gis::TModelScriptCreator creator;
    creator.DataDirectory = GetOptionsObject()->DataDirectory;
    for (const QString& line : lines)
        creator.SetNextLayer(line);
    TElement* model = ReadLayersOfScript(creator);
    if (!model)
        return nullptr;
    model->SetName(modelName);
    TInterpretLayer* layer = FindOrCreateLayer(layerName);
    layer->AddElementAndInclude(model);
    return layer;
}

void TMainTool::AddToLayer(const QString& layerName, const QString& layerType, const QString& path)
{
    // Type and path form a one-line script: type "ROADS" and path "d:/r.shp" give
    // "ROADS=d:/r.shp". The type also becomes the model's name.
    TInterpretLayer* layer = ReadScriptIntoLayer(layerName, {layerType + u'=' + path}, layerType);
    if (!layer)
        return;
    layer->LayerType = layerType;
    layer->Path = path;
    // This read does not go through a tool message, so the callback is told directly, with the
    // creator's class name as the tool name.
    if (OnToolDone)
        OnToolDone(QStringLiteral("TModelByScriptCreator"));
}

void TMainTool::AddScriptToLayer(const QString& layerName, const QStringList& lines)
{
    if (ReadScriptIntoLayer(layerName, lines, layerName) && OnToolDone)
        OnToolDone(QStringLiteral("TModelByScriptCreator"));
}

void TMainTool::ClearMap(const QString& mapName)
{
    TRectEntity* maps = GetMapsEntity();
    // Looked up without creating, so clearing an unknown map does not leave a new one.
    auto* map = maps ? dynamic_cast<TRectEntity*>(maps->FindElementByName(mapName)) : nullptr;
    if (!map)
        return;
    // The list shrinks with each removal, so the next element to take out is again at index 0.
    while (map->GetCount() > 0)
        map->SetElementToRemove(map->GetElement(0));
    // The extent starts afresh, ready for AddToMap to include layers again.
    map->GetRectangle()->Reset();
}

void TMainTool::AddToMap(const QString& mapName, const QString& layerName)
{
    // Both the map and the layer are created when absent, so a map can be put together before its
    // layers hold data.
    TRectEntity* map = FindOrCreateMap(mapName);
    TInterpretLayer* layer = FindOrCreateLayer(layerName);
    if (map && layer)
        map->AddElementAndInclude(layer);
}

void TMainTool::ShowMap(const QString& mapName)
{
    TRectEntity* map = FindOrCreateMap(mapName);
    TImageToolManager* manager = GetImageToolManager();
    // An empty map is not shown, and the image tool keeps its former input.
    if (!map || map->GetCount() == 0 || !manager)
        return;
    // The script and the input are set first, since DoIt works with what the tool holds at that
    // moment.
    SetUniversalScript();
    manager->SetInput(map);
    manager->DoIt();
}

void TMainTool::ReView()
{
    // Uses FindTool rather than GetImageToolManager, so a refresh before a map was ever shown does
    // not create the image tool.
    if (auto* manager = dynamic_cast<TImageToolManager*>(FindTool(QStringLiteral("ImageTool"))))
        manager->DoIt();
}

TImageToolManager* TMainTool::GetImageToolManager()
{
    if (auto* manager = dynamic_cast<TImageToolManager*>(FindTool(QStringLiteral("ImageTool"))))
        return manager;
    // The tool is added last, after it has its name, picture and script, so a failure on the way
    // leaves no half-prepared tool to be found. Failure gives null, which callers must test for.
    try {
        auto* manager = new TImageToolManager;
        manager->Initialize();
        manager->SetName(QStringLiteral("ImageTool"));
        manager->SetImage(picture_);
        manager->SetInterpretScript(CreateMapScript());
        manager->SetPageColor(0xFFFFFF);
        AddTool(manager);
        return manager;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TMainTool::SetImage(TMapPicture* picture)
{
    // Stored first, because the call below may create the image tool, which takes its picture from
    // this field. The explicit call then covers a tool that existed already.
    picture_ = picture;
    if (TImageToolManager* manager = GetImageToolManager())
        manager->SetImage(picture);
}

void TMainTool::SetUniversalScript()
{
    if (TImageToolManager* manager = GetImageToolManager())
        manager->SetInterpretScript(CreateMapScript());
}

// Registers the classes with the framework, which has to happen before they are asked for by class
// name.
void RegisterMapMainTool()
{
    framework::RegisterElementClass(TBaseOptions::StaticClass());
    framework::RegisterElementClass(TOptions::StaticClass());
    framework::RegisterElementClass(TMainTool::StaticClass());
}

} // namespace quindar::map
