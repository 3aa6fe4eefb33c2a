// Views and their projections.
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/views.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using framework::TOwned;

namespace {

// The rectangle is emptied and then grown over two corners, so it runs exactly from (0, 0) to (w,
// h) in page units. The caller takes over the new view.
TView* NewView(double w, double h, const char* name = "")
{
    auto* v = new TView;
    v->GetRectangle()->Reset();
    v->GetRectangle()->IncludePoint(0, 0);
    v->GetRectangle()->IncludePoint(w, h);
    v->SetName(QString::fromLatin1(name));
    return v;
}

TEST(Views, ModelRectangleFromCentreAndScale)
{
    TOwned<TView> view(NewView(0.2, 0.1));
    EXPECT_EQ(view->GetModelMinX(), 0); // scale 0: all zero
    EXPECT_EQ(view->GetModelMaxY(), 0);
    view->SetModelCenterX(1000);
    view->SetModelCenterY(500);
    view->SetScale(5000);
    // Half the page size times the scale on either side of the centre: 0.2 * 5000 / 2 = 500 around
    // 1000, and 0.1 * 5000 / 2 = 250 around 500.
    EXPECT_DOUBLE_EQ(view->GetModelMinX(), 500);
    EXPECT_DOUBLE_EQ(view->GetModelMaxX(), 1500);
    EXPECT_DOUBLE_EQ(view->GetModelMinY(), 250);
    EXPECT_DOUBLE_EQ(view->GetModelMaxY(), 750);
    const framework::TWorldPoint p = view->Projection()->PageToModel(0.1, 0.05);
    EXPECT_DOUBLE_EQ(p.X, 1000);
    EXPECT_DOUBLE_EQ(p.Y, 500);
    // Twice as wide as high, a square world rectangle: the height decides.
    view->Projection()->FitToWorldRect({0, 0, 100, 100});
    // The width would need 100 / 0.2 = 500 and the height 100 / 0.1 = 1000. The larger scale is
    // taken so that the whole rectangle fits.
    EXPECT_DOUBLE_EQ(view->GetScale(), 1000);
    EXPECT_DOUBLE_EQ(view->GetModelCenterX(), 50);
}

TEST(Views, ControlViewAndDelta)
{
    TOwned<TDesktop> desk(new TDesktop);
    TView* main = NewView(0.2, 0.1, "Hlavni");
    TView* follower = NewView(0.1, 0.1, "Vedlejsi");
    desk->SetNextElement(main);
    desk->SetNextElement(follower);
    main->SetModelCenterX(100);
    main->SetModelCenterY(200);
    // The control view is found by name without regard to case: "hlavni" finds "Hlavni".
    follower->ControlViewName = QStringLiteral("hlavni");
    follower->ModelDeltaX = 10;
    EXPECT_DOUBLE_EQ(follower->GetModelCenterX(), 110);
    EXPECT_DOUBLE_EQ(follower->GetModelCenterY(), 200);
    EXPECT_DOUBLE_EQ(follower->Projection()->Center_X, 110);
    follower->ControlViewName = QStringLiteral("neni");
    EXPECT_EQ(follower->ControlView(), nullptr);
    // Without a control view reading the model rectangle leaves the centre.
    follower->SetScale(1);
    // Repeated on purpose: if a reading added ModelDeltaX again, the centre would move from 110 to
    // 120, 130 and 140.
    for (int i = 0; i < 3; ++i)
        follower->GetModelMinX();
    EXPECT_DOUBLE_EQ(follower->GetModelCenterX(), 110);
    // An element with the right name that is not a view must not be accepted as the control view.
    auto* text = new framework::TText;
    text->SetName(QStringLiteral("Text"));
    desk->SetNextElement(text);
    follower->ControlViewName = QStringLiteral("Text");
    EXPECT_EQ(follower->ControlView(), nullptr);
}

TEST(Views, ModelIsAChildDetachedWhenReplaced)
{
    TOwned<TView> view(NewView(1, 1));
    framework::TElement* first = view->CreateSubjectModel();
    EXPECT_EQ(first->GetName(), QStringLiteral("Předmět zájmu"));
    EXPECT_GE(view->IndexOfElement(first), 0);
    // A replaced model is detached but not deleted, so the test holds the first one itself and
    // frees it at the end.
    TOwned<framework::TRectEntity> kept(static_cast<framework::TRectEntity*>(first));
    auto* second = new framework::TRectEntity;
    view->SetModel(second);
    EXPECT_LT(view->IndexOfElement(first), 0);
    EXPECT_EQ(view->GetModel(), second);
    view->SetReadModel(false); // nothing
    EXPECT_EQ(view->GetModel(), second);
}

} // namespace
