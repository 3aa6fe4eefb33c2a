#pragma once
// Map models built from expanded layer scripts: per layer line one
// interpreter layer holding the layers read from each block directory it
// names, per "ELEMENT" line an element of the named class; an area of
// interest skips blocks outside it and may cut the objects read. The
// dynamic model keeps a script per directory and builds a map model from
// one of them when asked for it.
#include "programs/quindar/gisimport/layerscript.h"
#include "programs/quindar/gisimport/manipulator.h"

namespace quindar::gis {

class TModelByScriptCreator : public framework::TTool {
    VARDO_CLASS(TModelByScriptCreator, TTool)
public:
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    bool CutLayer = false;
    TObjectEvent OnNewObject;
    void SetDeltaX(double d) { MinX += d; MaxX += d; }
    void SetDeltaY(double d) { MinY += d; MaxY += d; }
    void SetWidth(double w) { MaxX = MinX + w; }
    void SetHeight(double h) { MaxY = MinY + h; }
    double GetCenterX() const { return (MinX + MaxX) / 2; }
    double GetCenterY() const { return (MinY + MaxY) / 2; }
    // Set only when all four values are non-zero.
    bool HasAreaOfInterest() const { return MinX != 0 && MinY != 0 && MaxX != 0 && MaxY != 0; }

    void DoIt() override;
    framework::TElement* CreateLayerFromPath(const QString& kind, const QString& path,
                                             framework::TStringListElement* properties);
    framework::TElement* ReadBlockLayer(const QString& kind, const QString& block,
                                        framework::TStringListElement* properties);
    static framework::TElement* CreateElement(const QString& className, framework::TStringListElement* properties);

private:
    void AddToModel(framework::TElement* element);
    framework::TRectEntity* model_ = nullptr;
};

class TDynamicModel : public framework::TOwnerEntity {
    VARDO_CLASS(TDynamicModel, TOwnerEntity)
public:
    framework::TElement* ActualModel() const { return actual_; }
    qint32 ActualIndex = -1;
    bool Active = false;
    // Active: the map model of the script at that index (built once per index).
    framework::TElement* GetElement(int index) override;
    // The scripts themselves, whatever Active says.
    framework::TElement* ScriptAt(int index) { return inherited::GetElement(index); }

protected:
    void BeforeDestruction() override;

private:
    void FreeActual();
    framework::TElement* actual_ = nullptr;
};

class TModelScriptToDynamicModel : public framework::TTool {
    VARDO_CLASS(TModelScriptToDynamicModel, TTool)
public:
    void DoIt() override;
};

} // namespace quindar::gis
