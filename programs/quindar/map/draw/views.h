#pragma once
// Views: rectangles on a desktop that show part of a map model at a scale
// through their own projection (page coordinates from the view's lower left
// corner onto model coordinates), optionally following the centre of a
// sibling view, and building their model from a model script clipped to
// what they show.
#include "framework/devices/projection.h"
#include "framework/geometry/rectentity.h"

namespace quindar::map {

class TView;

class TViewProjection : public framework::TProjection {
    VARDO_CLASS(TViewProjection, TProjection)
public:
    void SetView(TView* view);
    TView* View() const { return view_.Get(); }
    framework::TWorldRect GetPageWorldRect() override;
    void SetCenterPoint(framework::TWorldPoint center) override;
    void SetCenter_X(double x) override;
    void SetCenter_Y(double y) override;
    void SetScale(double scale) override;
    void FitToWorldRect(const framework::TWorldRect& r) override;
    // The model point of a page point measured from the view's lower left corner.
    framework::TWorldPoint PageToModel(double x, double y) const { return {OriginX + x * ScaleX, OriginY + y * ScaleY}; }

private:
    void Update();
    framework::TWeakRef<TView> view_;
};

class TView : public framework::TDrawRectangle {
    VARDO_CLASS(TView, TDrawRectangle)
public:
    // With a white brush of clear style and a dotted silver pen.
    TView();

    TViewProjection* Projection();
    framework::TElement* GetModel() const { return model_.Get(); }
    // Detaches the previous model (not freed) and adds the new one.
    void SetModel(framework::TElement* model);
    // The child of the model script class, created on first reading.
    framework::TElement* GetModelScript();
    virtual framework::TElement* CreateSubjectModel();
    virtual void SetReadModel(bool read);

    double GetModelCenterX();
    double GetModelCenterY();
    void SetModelCenterX(double x) { Projection()->SetCenter_X(x); }
    void SetModelCenterY(double y) { Projection()->SetCenter_Y(y); }
    framework::TWorldRect ModelRect();
    double GetModelMinX() { return ModelRect().MinX; }
    double GetModelMaxX() { return ModelRect().MaxX; }
    double GetModelMinY() { return ModelRect().MinY; }
    double GetModelMaxY() { return ModelRect().MaxY; }
    double GetScale() { return Projection()->Scale; }
    void SetScale(double scale) { Projection()->SetScale(scale); }
    double GetAngle() { return Projection()->Angle; }
    void SetAngle(double a) { Projection()->SetAngle(a); }
    double GetRotateCenterX() { return Projection()->RotateCenter_X; }
    void SetRotateCenterX(double v) { Projection()->RotateCenter_X = v; }
    double GetRotateCenterY() { return Projection()->RotateCenter_Y; }
    void SetRotateCenterY(double v) { Projection()->RotateCenter_Y = v; }
    double GetVirtualScale() { return Projection()->GetVirtualScale(); }
    void SetVirtualScale(double v) { Projection()->SetVirtualScale(v); }
    // The sibling view named ControlViewName; nullptr when there is none.
    TView* ControlView();

    QString ControlViewName;
    double ModelDeltaX = 0;
    double ModelDeltaY = 0;
    bool ReadAfter = false;

private:
    framework::TWeakRef<TViewProjection> projection_;
    framework::TWeakRef<framework::TElement> model_;
    framework::TWeakRef<framework::TElement> modelScript_;
};

} // namespace quindar::map
