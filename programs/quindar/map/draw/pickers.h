#pragma once
// Pickers: recursors that walk a model for the first object of one kind
// under a point (points, poly-lines or areas), entering only rectangle
// entities and stopping at the first hit. There is no search for the
// nearest object: the first one in model order wins.
#include "framework/geometry/coordinate.h"
#include "framework/recursors/recursor.h"

namespace quindar::map {

class TPickUper : public framework::TRecursor {
    VARDO_CLASS(TPickUper, TRecursor)
public:
    bool GetFound() const { return found_; }
    double GetX();
    void SetX(double x);
    double GetY();
    void SetY(double y);
    double Tolerance = 0;

    void DoIt() override;
    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QProcessAfter(framework::TElement*) override { return false; }
    void Process(framework::TElement* element) override;

protected:
    // Elements of the kind the picker processes.
    virtual bool Picks(framework::TElement*) { return false; }
    // Entities the picker never enters (strings and elements of the other kinds).
    virtual bool Skips(framework::TElement*) { return false; }

private:
    framework::T2DCoordinate& Point();
    framework::TOwned<framework::T2DCoordinate> point_;
    bool found_ = false;
};

class TPickUpPoint : public TPickUper {
    VARDO_CLASS(TPickUpPoint, TPickUper)
protected:
    bool Picks(framework::TElement* element) override;
    bool Skips(framework::TElement* element) override;
};

class TPickUpPolyLine : public TPickUper {
    VARDO_CLASS(TPickUpPolyLine, TPickUper)
protected:
    bool Picks(framework::TElement* element) override;
    bool Skips(framework::TElement* element) override;
};

class TPickUpArea : public TPickUper {
    VARDO_CLASS(TPickUpArea, TPickUper)
protected:
    bool Picks(framework::TElement* element) override;
    bool Skips(framework::TElement* element) override;
};

} // namespace quindar::map
