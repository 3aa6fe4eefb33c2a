#pragma once
// The forest map panel: the map panel started with the program's start
// scripts, over the forest hierarchy read from a folder of GIS blocks. It
// shows the unit named by five codes (or the whole hierarchy), takes the
// codes from the stand group under the pointer and draws the chosen unit's
// areas. All of it acts only while the world exists.
#include "programs/quindar/map/ui/vardopanel.h"

#include "framework/devices/device.h"

namespace quindar::map {

class TGordSkupina;

class TGordanoPanel : public TVardoPanel {
public:
    explicit TGordanoPanel(QWidget* parent = nullptr);
    ~TGordanoPanel() override;

    QString LHCDir() const { return lhcDir_; }
    void SetLHCDir(const QString& dir);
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
    qint32 TypPUPFL = 0;

    // The HIERARCHY object (the host may set it).
    framework::TWeakRef<framework::TRectEntity> HierarchyRef;

    void Init() override;
    void Done() override;
    void ReadForest();
    void ShowTheForest();
    void ReShowTheForest();
    void ShowAll();
    void SetAllByCoords();
    void DrawSelected(qint32 brushColor, framework::TBrushStyle brushStyle, qint32 penMode);

    // Frees the stand-group finder and makes a new one (only when one exists).
    void RenewFinder();
    // Frees the stand-group finder (picking by the pointer stops).
    void DiscardFinder();
    // The deepest node below HierarchyRef reached by the five codes.
    framework::TElement* FindSelected();
    TGordSkupina* Finder() const { return finder_; }

private:
    // Sets the code of a level; a different value clears the levels below
    // it from `clearsFrom` on.
    void SetCode(int level, const QString& code, int clearsFrom);
    void Show(bool renewAndRead);
    framework::TRectEntity* HierarchyOfData(bool report);

    QString lhcDir_;
    QString codes_[5];
    TGordSkupina* finder_ = nullptr;
};

} // namespace quindar::map
