#pragma once
// The forest map of Quindar without its widget: the folder of the GIS
// blocks, the five codes that name a forest unit (each code a different
// value clears the codes below it), the forest hierarchy read from the
// blocks' DET block and the node the codes reach in it, and the start
// scripts run by the map's main tool. The forest map panel of the window
// is one; the headless export uses it alone. All of it acts only while
// the world exists.
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/xml/mapa.h"

#include "framework/kernel/element.h"

#include <QString>

namespace framework {
class TRectEntity;
}

namespace quindar::map {

class TLesniMapa {
public:
    virtual ~TLesniMapa() = default;

    QString LHCDir() const { return lhcDir_; }
    virtual void SetLHCDir(const QString& dir);
    QString LHC() const { return codes_[0]; }
    void SetLHC(const QString& code);
    QString ODDELENI() const { return codes_[1]; }
    void SetODDELENI(const QString& code);
    QString DILEC() const { return codes_[2]; }
    void SetDILEC(const QString& code);
    QString POROST() const { return codes_[3]; }
    void SetPOROST(const QString& code);
    QString SKUPINA() const { return codes_[4]; }
    void SetSKUPINA(const QString& code);

    // The HIERARCHY object (the host may set it).
    framework::TWeakRef<framework::TRectEntity> HierarchyRef;

    // "SysReg.Kem" and then "Model.Kem" of `programDir`, run by the map's
    // main tool; a missing file is told as "Nelze nalézt soubor " + path
    // and the next one runs.
    void RunStartScripts(const QString& programDir);
    // The script file run by the map's main tool.
    void RunScript(const QString& fileName);
    // The hierarchy built from the blocks of LHCDir (nothing without it).
    void ReadForest();
    // DATA's HIERARCHY in the world's object model; `report` tells a
    // missing DATA or HIERARCHY.
    framework::TRectEntity* HierarchyOfData(bool report);
    // HierarchyRef := DATA's HIERARCHY; a missing DATA is told.
    void FindHierarchy();
    // HierarchyRef holds at least one unit.
    bool HasHierarchy() const;
    // The deepest node below HierarchyRef reached by the five codes.
    framework::TElement* FindSelected();
    // The world's main tool when it is the map's.
    static TMainTool* MapMainTool();

protected:
    QString lhcDir_;
    QString codes_[5];

private:
    // Sets the code of a level; a different value clears the levels below
    // it from `clearsFrom` on.
    void SetCode(int level, const QString& code, int clearsFrom);
};

// The map's main tool of a run without windows: progress reports have no
// monitor to show them.
class TMapovyNastrojBezOken final : public TMainTool {
public:
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
};

// The hierarchy of the map's blocks, read when the map holds none or an
// empty one; an error while reading clears the hierarchy and reads once
// more. Answers whether the map now holds a unit.
bool ReadHierarchy(TLesniMapa& map);

// The blanks removed from the names of the compartments, subcompartments,
// stands and stand groups of DATA's HIERARCHY (the stand groups are not
// entered), so that designations without blanks find them; a missing DATA
// or HIERARCHY is told.
void OdstranMezery();

// The classes of the forest map that need no window: the forest model's,
// Quindar's, the GIS import, the map's model, its node classes (under the
// forest model's names), its drawing and its main tool (once).
void RegisterForestMapClasses();

} // namespace quindar::map

namespace quindar {

// The forest map as the XML writer sees it: the five codes, the stand
// group they select and the map layers of the map's main tool.
class TMapaLesa final : public TMapaExportu {
public:
    explicit TMapaLesa(map::TLesniMapa& map) : map_(map) {}
    void SetLHC(qint32 lhc) override;
    void SetODDELENI(qint32 oddeleni) override;
    void SetDILEC(const QString& dilec) override;
    void SetPOROST(const QString& porost) override;
    void SetSKUPINA(const QString& skupina) override;
    framework::TEntity* FindSelected() override;
    framework::TEntity* LayersRoot() override;
    void OdstranMezery() override { map::OdstranMezery(); }

private:
    map::TLesniMapa& map_;
};

} // namespace quindar
