#pragma once
// The forest hierarchy of the map: a tree under the object model's
// DATA/HIERARCHY of the unit, its compartments, subcompartments, stands and
// stand groups, each node bounded by the rectangle of its areas, each stand
// group holding the areas of its geometry in its child "GEOMETRY". The node
// classes bear the names of the forest model's classes; a program that
// shows the map registers them after the forest classes, so that scripts
// and the grouping tool make these. TGordNacti builds the tree from the area
// layer of the block "DET"; TBlockLayersTool files block layers by kind and
// block, TFindBlockLayer picks them by block name and kind.
#include "framework/geometry/rectentity.h"
#include "framework/kernel/tool.h"

namespace quindar::map::nodes {

class TGeometryElement : public framework::TRectEntity {
    VARDO_CLASS(TGeometryElement, TRectEntity)
public:
    // The child "GEOMETRY", made empty when missing.
    framework::TRectEntity* GetGeometry();
    void SetGeometry(framework::TRectEntity* geometry);
    bool GetNoGeometry();

private:
    framework::TWeakRef<framework::TRectEntity> geometry_;
};

class TLHC;
class TOddeleni;
class TDilec;
class TPorost;

class TForestUnit : public TGeometryElement {
    VARDO_CLASS(TForestUnit, TGeometryElement)
public:
    virtual TDilec* GetDilec() { return nullptr; }
    virtual TLHC* GetLHC() { return nullptr; }
    virtual TOddeleni* GetOddeleni() { return nullptr; }
    virtual TPorost* GetPorost() { return nullptr; }
};

class TLHC : public TForestUnit {
    VARDO_CLASS(TLHC, TForestUnit)
};

class TEtaz : public TForestUnit {
    VARDO_CLASS(TEtaz, TForestUnit)
};

class TOddeleni : public TForestUnit {
    VARDO_CLASS(TOddeleni, TForestUnit)
public:
    TLHC* GetLHC() override;
};

class TDilec : public TForestUnit {
    VARDO_CLASS(TDilec, TForestUnit)
public:
    TOddeleni* GetOddeleni() override;
    TLHC* GetLHC() override;
};

class TPorost : public TForestUnit {
    VARDO_CLASS(TPorost, TForestUnit)
public:
    TDilec* GetDilec() override;
    TOddeleni* GetOddeleni() override;
    TLHC* GetLHC() override;
};

class TPorostniSkupina : public TForestUnit {
    VARDO_CLASS(TPorostniSkupina, TForestUnit)
public:
    TPorost* GetPorost() override;
    TDilec* GetDilec() override;
    TOddeleni* GetOddeleni() override;
    TLHC* GetLHC() override;
};

// Registers the node classes (each call again, so that they follow a
// registration of the forest model's classes of the same names).
void RegisterMapNodeClasses();

} // namespace quindar::map::nodes

namespace quindar::map {

// The block name of a block layer: the file name of its BlockName up to its
// first "."; empty without a ".".
QString BlockNameOfLayer(framework::TElement* layer);
// A layer of spatial entities that names its block.
bool IsBlockLayer(framework::TElement* element);

class TBlockLayersTool : public framework::TTool {
    VARDO_CLASS(TBlockLayersTool, TTool)
public:
    void DoIt() override;
};

class TFindBlockLayer : public framework::TTool {
    VARDO_CLASS(TFindBlockLayer, TTool)
public:
    QString LayerName;
    QString LayerType;
    void DoIt() override;
};

class TGordBasic : public framework::TTool {
    VARDO_CLASS(TGordBasic, TTool)
public:
    void SetProtocol(const QString& text);
    // DATA's child "HIERARCHY" when it is a rectangle entity.
    framework::TRectEntity* GetHierarchy();
    framework::TEntity* GetDataModel();

protected:
    framework::TEntity* ObjectModel();
};

class TGordNacti : public TGordBasic {
    VARDO_CLASS(TGordNacti, TGordBasic)
public:
    QString Directory;
    void DoIt() override;
    bool Failed() const { return error_; }

protected:
    void BeforeDestruction() override;

private:
    bool MakeLayerScript();
    bool ReadLayers();
    bool FileLayers();
    bool CollectAreas();
    bool Group();

    bool error_ = false;
    framework::TElement* script_ = nullptr;
    framework::TRectEntity* layers_ = nullptr;
    framework::TEntity* areas_ = nullptr;
};

// Registers the block-layer tools and the hierarchy reader (once).
void RegisterMapHierarchyTools();
// Everything of the map side a program with the map registers after the
// forest classes: the GIS import, the map model, the tools and the node
// classes (these last under the forest model's names).
void RegisterMapClasses();

} // namespace quindar::map
