#pragma once
// Lists of the GIS product's data sources (block directories, symbol
// libraries, raster images) that model files and scripts record by name.
#include "framework/kernel/entity.h"

namespace quindar::gis {

class TImportSourceNode : public framework::TOwnerElement {
    VARDO_CLASS(TImportSourceNode, TOwnerElement)
public:
    QString Source;
};

class TImportSource : public framework::TOwnerEntity {
    VARDO_CLASS(TImportSource, TOwnerEntity)
public:
    // An empty path is ignored.
    virtual void AddSource(const QString& path);
};

class TBrenKImportBlocks : public TImportSource {
    VARDO_CLASS(TBrenKImportBlocks, TImportSource)
};
class TBrenKImportLibraries : public TImportSource {
    VARDO_CLASS(TBrenKImportLibraries, TImportSource)
};
class TBrenKImportRasters : public TImportSource {
    VARDO_CLASS(TBrenKImportRasters, TImportSource)
};

class TBrenKImportSource : public TImportSource {
    VARDO_CLASS(TBrenKImportSource, TImportSource)
public:
    QString GetEmpty() const { return {}; }
    void SetNewBlock(const QString& path) { List<TBrenKImportBlocks>()->AddSource(path); }
    void SetNewRaster(const QString& path) { List<TBrenKImportRasters>()->AddSource(path); }
    void SetNewLibrary(const QString& path) { List<TBrenKImportLibraries>()->AddSource(path); }

    // The list of that class, made and appended on first use.
    template <class T>
    T* List()
    {
        if (auto* found = FindElementOfClass<T>())
            return found;
        auto* made = new T;
        SetNextElement(made);
        return made;
    }
};

} // namespace quindar::gis
