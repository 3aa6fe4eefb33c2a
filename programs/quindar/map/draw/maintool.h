#pragma once
// The map's main tool: the map engine's options (INI section "Options"),
// the roots of the object model (DATA, LAYERS, THEMATIC, SOURCE), layers
// built from one-line layer scripts, maps of layers, the image tool manager
// that draws a map into the host's picture, and the messages addressed to
// the main tool. Closing writes the options and saves SOURCE to SOURCE.VRD.
#include "programs/quindar/map/draw/imagetools.h"

#include "framework/interpret/interpret.h"
#include "script/shell/maintool.h"

#include <functional>

namespace framework {
class TCommandLine;
}

namespace quindar::map {

class TBaseOptions : public framework::TOwnerEntity {
    VARDO_CLASS(TBaseOptions, TOwnerEntity)
};

class TOptions : public TBaseOptions {
    VARDO_CLASS(TOptions, TBaseOptions)
public:
    QString StartScript;
    QString EndScript;
    QString WorkingDirectory;
    QString GetServiceDirectory() const { return serviceDirectory_; }
    // Also the shared service directory of the symbol files; empty means
    // the program's folder.
    void SetServiceDirectory(const QString& dir);
    QString DataDirectory;
    QString ScriptDirectory;

private:
    QString serviceDirectory_;
};

class TMainTool : public script::TOldMainTool {
    VARDO_CLASS(TMainTool, TOldMainTool)
public:
    using TNameEvent = std::function<void(const QString& toolName)>;

    // The windows of the main tool's messages that are no tools of their
    // own, installed by the map's window layer; without them the messages
    // open nothing.
    struct TWindows {
        // Shows the records of the table that the data stands for in the
        // data viewer, modally; false when it stands for no table.
        std::function<bool(framework::TElement* data)> ShowTable;
        // The options dialog on the tool's options.
        std::function<void(TMainTool& tool)> EditOptions;
    };
    static void SetWindows(TWindows windows);

    TOptions* GetOptionsObject();
    void SetOptionsObject(framework::TElement* options);
    framework::TElement* GetOptions() override { return GetOptionsObject(); }
    framework::TCommandLine* GetCommandLine();
    void SetCommandLine(framework::TElement* commandLine);
    void SetExecuteScript(const QString& fileName);
    framework::TElement* GetProjection();
    bool UseProtocol = false;
    std::function<void()> OnSelect;
    TNameEvent OnToolDone;
    TNameEvent OnToolChange;
    // Protocol texts go here instead of the protocol window when set.
    std::function<void(const QString&)> OnText;

    // The INI file's folder: WorkingDirectory, or the program's folder
    // when it is empty.
    QString GetIniDirectory() override;
    void LoadOptions() override;
    void DoIt() override;
    void Close() override;
    // Writes the options and saves SOURCE (a save that fails is reported
    // in the protocol and closing goes on).
    void SaveOnClose();
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
    void ShowText(const QString& text) override;

    // A layer model of the one-line script "layerType=path" added to the
    // layer of that name (created when missing), which takes the type and path.
    void AddToLayer(const QString& layerName, const QString& layerType, const QString& path);
    // The same for a whole layer script: its layer lines with the property
    // lines that follow each (kind filters, "@" properties of the reader,
    // the layer or an element) read into one model in that layer.
    void AddScriptToLayer(const QString& layerName, const QStringList& lines);
    void ClearMap(const QString& mapName);
    void AddToMap(const QString& mapName, const QString& layerName);
    void ShowMap(const QString& mapName);
    void ReView();

    TImageToolManager* GetImageToolManager();
    void SetImage(TMapPicture* picture);
    framework::TEntity* GetDataEntity();
    framework::TRectEntity* GetLayersEntity();
    framework::TRectEntity* GetMapsEntity();
    framework::TEntity* GetSourceEntity();
    framework::TInterpretLayer* FindOrCreateLayer(const QString& name);
    framework::TRectEntity* FindOrCreateMap(const QString& name);
    void SetUniversalScript();
    framework::TElement* Selected() const { return selected_.Get(); }
    // Loads NAME.BPL (relative names beside the program), a plug-in that
    // registers further tool classes; raises a Czech error when the file
    // cannot be loaded or registers nothing.
    void LoadToolPackage(const QString& name);

    // What the messages do (the tools come by class name, so the window
    // layer registers them).
    // A table in the data viewer, any other element in a new map window.
    void ShowData(framework::TElement* data);
    // The explorer on the element, modal.
    void ExploreElement(framework::TElement* element);
    // The explorer on the element's owners "Model vlastníků", not modal.
    void ExploreOwners(framework::TElement* element);
    void EditProperties(framework::TElement* element);
    // The layer import dialog in DataDirectory; the chosen layers are read
    // into a new "DATA" of the object model. Failures are swallowed.
    void ImportLayers();
    void EditOptions();
    // Lines handed over by the host: a list whose first line is "SCRIPT"
    // arms the tool; once armed, every non-empty list runs as a script
    // (then message 21 goes to the tool).
    void RunScriptLines(const QStringList& lines);

private:
    framework::TTool* NewSubTool(const QString& className);
    // The model of the script's lines, named `modelName`, added to the layer;
    // nullptr (nothing added) when the script reads nothing.
    framework::TInterpretLayer* ReadScriptIntoLayer(const QString& layerName, const QStringList& lines,
                                                    const QString& modelName);
    template <class T>
    T* Root(framework::TEntity* parent, const QString& name);
    TMapPicture* picture_ = nullptr;
    framework::TWeakRef<framework::TElement> selected_;
    bool scriptLinesArmed_ = false;
};

// Registers the main tool in place of the shell's.
void RegisterMapMainTool();

} // namespace quindar::map
