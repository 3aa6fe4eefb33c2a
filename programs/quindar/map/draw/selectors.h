#pragma once
// The selectors: interactive tools that, on the release of a mouse button,
// pick the object under the pointer (a point, a line or an area) with a
// picker, mark it on the device, show it when asked, announce it to the
// program (message 164) and hand it to a follow-up tool. The position
// collector only takes the clicked world position.
#include "programs/quindar/map/draw/maptools.h"

namespace quindar::map {

class TObjectSelector : public TInteractiveTool {
    VARDO_CLASS(TObjectSelector, TInteractiveTool)
public:
    bool ShowProperties = false;
    bool DontViewProps = false;
    bool DontViewDBF = false;
    qint32 PixelTolerance = 5;
    framework::TTool* GetOnSelect() const { return onSelect_.Get(); }
    void SetOnSelect(framework::TTool* tool) { onSelect_ = tool; }

protected:
    // Shows the element through the registered TChoicedElementInterpret
    // (nothing where the windows are not linked in).
    void ShowElement(framework::TElement* element);
    // Marks it as the selection, shows it, announces it and runs the follow-up.
    void Selected(framework::TElement* element);
    // Runs the follow-up tool on `input`, with the owning manager as "FTM".
    void RunFollowUp(framework::TElement* input);
    // Runs `step`; an exception of the framework is shown after `prefix`.
    void Guarded(const QString& prefix, const std::function<void()>& step);
    // Pixel lengths on the device as world lengths.
    double PixelsToWorld(double pixels);
    void SetMarkPen(qint32 color);
    void DiagonalCross(double x, double y, double halfPixels);
    void UprightCross(double x, double y, double halfPixels);

private:
    framework::TWeakRef<framework::TTool> onSelect_;
};

class TPointSelector : public TObjectSelector {
    VARDO_CLASS(TPointSelector, TObjectSelector)
public:
    qint32 Cursor() override { return 19; }
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;
};

class TLineSelector : public TObjectSelector {
    VARDO_CLASS(TLineSelector, TObjectSelector)
public:
    qint32 Cursor() override { return 17; }
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;
};

class TAreaSelector : public TObjectSelector {
    VARDO_CLASS(TAreaSelector, TObjectSelector)
public:
    qint32 Cursor() override { return 18; }
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;

private:
    void MarkArea(framework::TElement* area);
};

class TPointCollector : public TObjectSelector {
    VARDO_CLASS(TPointCollector, TObjectSelector)
public:
    double X = 0;
    double Y = 0;
    qint32 Cursor() override { return 7; }
    void MouseUp(TVardoMouseEvent& event, bool& handled) override;
};

} // namespace quindar::map
