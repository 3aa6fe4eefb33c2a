#pragma once
// The forest map panel: the map panel started with the program's start
// scripts, over the forest hierarchy read from a folder of GIS blocks. It
// shows the unit named by five codes (or the whole hierarchy), takes the
// codes from the stand group under the pointer and draws the chosen unit's
// areas. All of it acts only while the world exists.
#include "programs/quindar/lesnimapa.h"
#include "programs/quindar/map/ui/vardopanel.h"

#include "framework/devices/device.h"

namespace quindar::map {

class TGordSkupina;

// The codes, the hierarchy and the start scripts are the forest map's
// (TLesniMapa), which the headless export uses without the widget.
class TGordanoPanel : public TVardoPanel, public TLesniMapa {
public:
    explicit TGordanoPanel(QWidget* parent = nullptr);
    ~TGordanoPanel() override;

    // Also renews the stand-group finder.
    void SetLHCDir(const QString& dir) override;
    qint32 TypPUPFL = 0;

    void Init() override;
    void Done() override;
    void ShowTheForest();
    void ReShowTheForest();
    void ShowAll();
    void SetAllByCoords();
    void DrawSelected(qint32 brushColor, framework::TBrushStyle brushStyle, qint32 penMode);

    // Frees the stand-group finder and makes a new one (only when one exists).
    void RenewFinder();
    // Frees the stand-group finder (picking by the pointer stops).
    void DiscardFinder();
    TGordSkupina* Finder() const { return finder_; }

private:
    void Show(bool renewAndRead);

    TGordSkupina* finder_ = nullptr;
};

} // namespace quindar::map
