/*
 * Keeps a view's projection, model and model script as child elements, and works out from them
 * which part of the model the view shows. The projection holds a centre and a scale, and its
 * setters here recompute the origin from the view's current size. Reading the view's centre first
 * pulls it from the control view, if there is one, and ModelRect relies on that before it asks for
 * the page rectangle. SetReadModel hands that rectangle to a creator tool and takes the tool's
 * output as the new model.
 */
#include "programs/quindar/map/draw/views.h"

#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/tool.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TViewProjection) {}

VARDO_DESCRIBE(TView)
{
    c.Object("Model", &Self::GetModel, &Self::SetModel).NotStored();
    c.Object("ModelScript", &Self::GetModelScript).NotStored();
    c.Float("ModelCenterX", &Self::GetModelCenterX, &Self::SetModelCenterX);
    c.Float("ModelCenterY", &Self::GetModelCenterY, &Self::SetModelCenterY);
    c.Float("ModelMinX", &Self::GetModelMinX).NotStored();
    c.Float("ModelMaxX", &Self::GetModelMaxX).NotStored();
    c.Float("ModelMinY", &Self::GetModelMinY).NotStored();
    c.Float("ModelMaxY", &Self::GetModelMaxY).NotStored();
    c.Float("Scale", &Self::GetScale, &Self::SetScale);
    c.Float("Angle", &Self::GetAngle, &Self::SetAngle);
    c.Float("RotateCenterX", &Self::GetRotateCenterX, &Self::SetRotateCenterX);
    c.Float("RotateCenterY", &Self::GetRotateCenterY, &Self::SetRotateCenterY);
    c.Float("VirtualScale", &Self::GetVirtualScale, &Self::SetVirtualScale);
    c.String("ControlViewName", &Self::ControlViewName);
    c.Float("ModelDeltaX", &Self::ModelDeltaX);
    c.Float("ModelDeltaY", &Self::ModelDeltaY);
    // Write-only: assigning True runs the read, so there is no value to read back or store.
    c.Boolean("ReadModel", nullptr, &Self::SetReadModel).NotStored();
    c.Boolean("ReadAfter", &Self::ReadAfter);
}

// The projection -----------------------------------------------------------

void TViewProjection::SetView(TView* view)
{
    view_ = view;
    Update();
}

// Derives the origin, the model point at the view's lower left corner, from the centre: with
// Center_X 100, a width of 40 and Scale 2 it is 100 - 20 * 2 = 60. PageToModel uses the stored
// result, so whatever changes the centre or the scale has to end here.
void TViewProjection::Update()
{
    TView* view = view_.Get();
    if (!view)
        return;
    ScaleX = ScaleY = MaxAxisScale = Scale;
    OriginX = Center_X - view->GetWidth() / 2 * Scale;
    OriginY = Center_Y - view->GetHeight() / 2 * Scale;
}

TWorldRect TViewProjection::GetPageWorldRect()
{
    TView* view = view_.Get();
    if (Scale == 0 || !view)
        return {};
    // The view may have been resized since the last setter ran, so the origin is worked out again
    // before use.
    Update();
    return {OriginX, OriginY, OriginX + view->GetWidth() * Scale, OriginY + view->GetHeight() * Scale};
}

void TViewProjection::SetCenterPoint(TWorldPoint center)
{
    TProjection::SetCenterPoint(center);
    Update();
}

void TViewProjection::SetCenter_X(double x)
{
    Center_X = x;
    Update();
}

void TViewProjection::SetCenter_Y(double y)
{
    Center_Y = y;
    Update();
}

void TViewProjection::SetScale(double scale)
{
    Scale = scale;
    Update();
}

void TViewProjection::FitToWorldRect(const TWorldRect& r)
{
    TView* view = view_.Get();
    if (!view || view->GetWidth() <= 0 || view->GetHeight() <= 0)
        return;
    Center_X = r.MinX + (r.MaxX - r.MinX) / 2;
    Center_Y = r.MinY + (r.MaxY - r.MinY) / 2;
    // The larger ratio wins so that the whole rectangle fits: 100 x 50 in a 20 x 20 view gives
    // max(5, 2.5) = 5, with room to spare in height. A rectangle without extent gives scale 0, for
    // which GetPageWorldRect returns an empty rectangle.
    Scale = std::max((r.MaxX - r.MinX) / view->GetWidth(), (r.MaxY - r.MinY) / view->GetHeight());
    Update();
}

// The view -----------------------------------------------------------------

TView::TView()
{
    BrushColor = 0xFFFFFF;
    BrushStyle = TBrushStyle::bsClear;
    PenColor = 0xC0C0C0;
    PenStyle = TPenStyle::psDot;
}

TViewProjection* TView::Projection()
{
    if (!projection_) {
        auto* p = new TViewProjection;
        SetNextElement(p);
        projection_ = p;
        p->SetView(this);
    }
    return projection_.Get();
}

void TView::SetModel(TElement* model)
{
    // Setting the same model again must not detach it, and the index check below keeps a model
    // that is already a child from being added twice. A null model only detaches the old one.
    if (TElement* old = model_.Get(); old && old != model)
        SetElementToRemove(old);
    model_ = model;
    if (model && IndexOfElement(model) < 0)
        SetNextElement(model);
}

TElement* TView::GetModelScript()
{
    if (!modelScript_) {
        TElement* script = CreateElementByName(QStringLiteral("TModelScript"));
        if (!script)
            return nullptr;
        script->SetName(QStringLiteral("Model Script"));
        SetNextElement(script);
        modelScript_ = script;
    }
    return modelScript_.Get();
}

TElement* TView::CreateSubjectModel()
{
    auto* model = new TRectEntity;
    model->SetName(QStringLiteral("Předmět zájmu"));
    SetModel(model);
    return model;
}

TView* TView::ControlView()
{
    if (ControlViewName.isEmpty())
        return nullptr;
    TEntity* owner = GetOwner(0);
    TElement* found = owner ? owner->FindElementByName(ControlViewName) : nullptr;
    auto* view = dynamic_cast<TView*>(found);
    // A view that names itself counts as having no control view; otherwise GetModelCenterX would
    // call itself without end.
    return view == this ? nullptr : view;
}

double TView::GetModelCenterX()
{
    if (TView* control = ControlView()) {
        // Reading has a side effect: a control centre of 1000 and a delta of 50 put 1050 into this
        // view's own projection. The control view's getter is used, so it first follows its own
        // control view.
        const double x = control->GetModelCenterX() + ModelDeltaX;
        Projection()->SetCenter_X(x);
        return x;
    }
    // Without a control view the delta is not added, so reading never moves the centre.
    return Projection()->Center_X;
}

double TView::GetModelCenterY()
{
    if (TView* control = ControlView()) {
        const double y = control->GetModelCenterY() + ModelDeltaY;
        Projection()->SetCenter_Y(y);
        return y;
    }
    return Projection()->Center_Y;
}

TWorldRect TView::ModelRect()
{
    if (GetScale() == 0)
        return {};
    Projection()->SetCenterPoint({GetModelCenterX(), GetModelCenterY()});
    return Projection()->GetPageWorldRect();
}

void TView::SetReadModel(bool read)
{
    if (!read)
        return;
    // Taken before the projection is checked below, because ModelRect also brings the centre up to
    // date with the control view. The script is then read from the field, not through
    // GetModelScript, so a view without a script does not gain one here.
    const TWorldRect rect = ModelRect();
    TElement* script = modelScript_.Get();
    if (!script)
        return;
    TOwned<TElement> creator(CreateElementByName(QStringLiteral("TModelByScriptCreator")));
    auto* tool = dynamic_cast<TTool*>(creator.get());
    if (!tool)
        return;
    tool->SetInput(script);
    const bool usable = Projection()->GetIsOK();
    if (usable) {
        // Seventeen significant digits carry a double through text without loss.
        tool->SetPropertyAsString(QStringLiteral("MinX"), QString::number(rect.MinX, 'g', 17));
        tool->SetPropertyAsString(QStringLiteral("MinY"), QString::number(rect.MinY, 'g', 17));
        tool->SetPropertyAsString(QStringLiteral("MaxX"), QString::number(rect.MaxX, 'g', 17));
        tool->SetPropertyAsString(QStringLiteral("MaxY"), QString::number(rect.MaxY, 'g', 17));
    }
    tool->SetPropertyAsString(QStringLiteral("CutLayer"), QStringLiteral("True"));
    tool->DoIt();
    TElement* model = tool->Output();
    if (!model)
        return;
    model->SetName(QStringLiteral("VIEWMODEL"));
    SetModel(model);
    // Without a usable projection the tool received no bounds, so the view is centred on whatever
    // was read.
    if (!usable)
        if (auto* r = dynamic_cast<TRectEntity*>(model))
            Projection()->SetCenterPoint({r->GetCenterX(), r->GetCenterY()});
}

} // namespace quindar::map
