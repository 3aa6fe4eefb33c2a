#pragma once
// What the XML writer needs of the unit's map: the five codes that select
// an area of the forest hierarchy, the stand-group node that carries the
// selected area, and the container of the map layers. The forest map panel
// implements it; without a map the stand-in answers nothing, so the map
// elements of a template yield their replacement elements or nothing.
#include <QString>

namespace framework {
class TEntity;
}

namespace quindar {

class TMapaExportu {
public:
    virtual ~TMapaExportu() = default;
    virtual void SetLHC(qint32 lhc) = 0;
    virtual void SetODDELENI(qint32 oddeleni) = 0;
    virtual void SetDILEC(const QString& dilec) = 0;
    virtual void SetPOROST(const QString& porost) = 0;
    virtual void SetSKUPINA(const QString& skupina) = 0;
    // The stand-group node of the forest hierarchy that carries the area of
    // the codes set; nullptr when the map holds none.
    virtual framework::TEntity* FindSelected() = 0;
    // The map layers (each an entity of blocks of map objects); nullptr
    // without a map.
    virtual framework::TEntity* LayersRoot() = 0;
    // Before an export with the map: the blanks removed from the names of
    // the map's forest units.
    virtual void OdstranMezery() {}
};

// No map: nothing is found.
class TBezMapy final : public TMapaExportu {
public:
    void SetLHC(qint32) override {}
    void SetODDELENI(qint32) override {}
    void SetDILEC(const QString&) override {}
    void SetPOROST(const QString&) override {}
    void SetSKUPINA(const QString&) override {}
    framework::TEntity* FindSelected() override { return nullptr; }
    framework::TEntity* LayersRoot() override { return nullptr; }
};

} // namespace quindar
