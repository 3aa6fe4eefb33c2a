#pragma once
// Forest units found in the map's hierarchy: TGordHier by their codes (LHC,
// compartment, subcompartment, stand, stand group), TGordSkupina by a point
// (the stand group whose area holds it; the area found last is kept in its
// plain form, so that further points inside it need one test), and
// TDrawAreasRecursor, which draws every area below a node.
#include "framework/devices/device.h"
#include "framework/recursors/recursor.h"
#include "framework/spatial/polyelements.h"

namespace quindar::map {

class TGordHier : public framework::TTool {
    VARDO_CLASS(TGordHier, TTool)
public:
    QString GetLHC() const { return NameOf(0); }
    void SetLHC(const QString& code) { Find(0, code); }
    QString GetOdd() const { return NameOf(1); }
    void SetOdd(const QString& code) { Find(1, code); }
    QString GetDil() const { return NameOf(2); }
    void SetDil(const QString& code) { Find(2, code); }
    QString GetPor() const { return NameOf(3); }
    void SetPor(const QString& code) { Find(3, code); }
    QString GetPSK() const { return NameOf(4); }
    void SetPSK(const QString& code) { Find(4, code); }
    // Output: the deepest node found (nil without the LHC node).
    void DoIt() override;

private:
    QString NameOf(int level) const;
    void Find(int level, const QString& code);
    framework::TWeakRef<framework::TElement> found_[5];
};

class TGordSkupina : public framework::TRecursor {
    VARDO_CLASS(TGordSkupina, TRecursor)
public:
    ~TGordSkupina() override;
    double X = 0;
    double Y = 0;
    bool Found = false;
    framework::TAreaElement* GetKeptArea() const { return kept_; }
    QString GetLHC() { return AreaText("LHC"); }
    QString GetODD() { return AreaText("ODDELENI"); }
    QString GetDIL() { return AreaText("DILEC"); }
    QString GetPOR() { return AreaText("POROST"); }
    QString GetPSk() { return AreaText("SKUPINA"); }
    QString GetOutString();
    framework::TRectEntity* GetPSKObject() const { return Found ? node_.Get() : nullptr; }
    bool IsBusy() const { return busy_; }
    // Whether the last run was answered by the quick test.
    bool AnsweredQuickly() const { return quick_; }

    void DoIt() override;
    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QProcessAfter(framework::TElement*) override { return false; }
    void Process(framework::TElement*) override {}

private:
    QString AreaText(const char* name);
    void Forget();
    void Test(framework::TAreaElement* area);

    framework::TAreaElement* found_ = nullptr;
    framework::TAreaElement* kept_ = nullptr;
    bool keptIsCopy_ = false;
    framework::TWeakRef<framework::TRectEntity> node_;
    int depthLimit_ = 0;
    bool busy_ = false;
    bool quick_ = false;
};

class TDrawAreasRecursor : public framework::TRecursor {
    VARDO_CLASS(TDrawAreasRecursor, TRecursor)
public:
    framework::TDevice* GetDevice() const { return device_.Get(); }
    void SetDevice(framework::TDevice* device) { device_ = device; }
    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QProcessAfter(framework::TElement*) override { return false; }
    void Process(framework::TElement* element) override;

private:
    framework::TWeakRef<framework::TDevice> device_;
};

// Inside the area's outline and in none of its holes.
bool InsideWithHoles(framework::TAreaElement& area, double x, double y);

} // namespace quindar::map
