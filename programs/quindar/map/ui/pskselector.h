#pragma once
// The stand-group picker: an interactive tool of the image tool manager
// that names the stand group under the pointer in a status bar and, on a
// left click, highlights it and makes it the tool's output.
#include "programs/quindar/map/draw/maptools.h"

#include <QList>
#include <QPointer>

class QLabel;

namespace quindar::map {

class TGordSkupina;

class TPSKSelector : public TInteractiveTool {
    VARDO_CLASS(TPSKSelector, TInteractiveTool)
public:
    TPSKSelector();
    ~TPSKSelector() override;

    TGordSkupina* Finder() const { return finder_; }
    // Panels 0 to 4 get LHC, compartment, subcompartment, stand and group.
    void SetStatusPanels(const QList<QLabel*>& panels);

    qint32 Cursor() override { return 18; }
    void MouseMove(TVardoMouseEvent& event, bool& handled) override;
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;

private:
    void Highlight();
    TGordSkupina* finder_ = nullptr;
    QList<QPointer<QLabel>> panels_;
};

void RegisterMapPanelClasses();

} // namespace quindar::map
