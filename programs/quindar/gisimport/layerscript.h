#pragma once
// Layer scripts: lines "KIND=description" that name the layer kinds to read
// from block directories (or files), with property lines for the current
// layer ("!PROP=values", "-PROP=values", "@NAME=value", ...). A script is a
// TModelScript of TLayerScripts, each holding its resolved paths ("PATH"
// elements) and its property list.
#include "framework/geometry/rectentity.h"
#include "framework/kernel/stringlist.h"
#include "framework/recursors/recursor.h"

namespace quindar::gis {

class TModelScript : public framework::TRectEntity {
    VARDO_CLASS(TModelScript, TRectEntity)
};

class TLayerScript : public framework::TRectEntity {
    VARDO_CLASS(TLayerScript, TRectEntity)
public:
    QString Description;
    bool GetGoIntoDirs() const { return Description.startsWith(QLatin1Char('+')); }
    void SetGoIntoDirs(bool go);
    framework::TPropertyList* Properties() const { return properties_; }
    // Made on first use, as an element of the layer.
    framework::TPropertyList* GetOrCreateProperties();
    void SetProperties(framework::TPropertyList* properties);
    // Also forgets the property list and clears Description.
    void FreeAll() override;
    void SetElementToRemove(framework::TElement* element) override;
    // The "PATH" elements in order.
    QStringList Paths();

private:
    framework::TPropertyList* properties_ = nullptr;
};

// Lists the entries of a directory tree that match a mask (letter case
// ignored): directories or files, sorted by name per directory, parents'
// entries before their subdirectories'; links to directories are not entered.
class TDirSurfer {
public:
    enum TWanted { Directories, Files };
    TDirSurfer(const QString& start, const QString& mask, TWanted wanted, bool recursive);
    const QStringList& Result() const { return result_; }

private:
    void Walk(const QString& dir, int depth);
    QString mask_;
    TWanted wanted_;
    bool recursive_;
    QStringList result_;
};

class TModelScriptCreator : public framework::TTool {
    VARDO_CLASS(TModelScriptCreator, TTool)
public:
    QString DataDirectory;
    void SetNextLayer(const QString& line);
    void SetNextLayerProperty(const QString& line);
    void SetLayers(framework::TStringListElement* lines);
    TModelScript* Script() const { return script_; }
    void DoIt() override;

    // Resolves the layer's description into its "PATH" elements; D ends with "\".
    static void ExpandPaths(TLayerScript* layer, const QString& dataDirectory);
    static void ExpandScript(TModelScript* script, const QString& dataDirectory);

private:
    TModelScript* script_ = nullptr;
    TLayerScript* current_ = nullptr;
};

class TStringListFromModelScript : public framework::TRecursor {
    VARDO_CLASS(TStringListFromModelScript, TRecursor)
public:
    void DoIt() override;
};

// The lines of a script file (Windows-1250, one line a line).
QStringList ReadScriptLines(const QString& fileName, bool* ok = nullptr);
// Block kinds read from directories.
bool IsBlockLayerKind(const QString& kind);

} // namespace quindar::gis
