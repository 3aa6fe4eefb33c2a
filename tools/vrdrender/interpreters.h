#pragma once
// The tool's small interpreters and its script: one interpreter a class of
// spatial entity, chosen by the element's class.
#include "framework/interpret/interpret.h"

#include <array>

namespace vrdrender {

using framework::TInterpret;
using framework::TOwnerEntity;

// Areas (and boundary chains) filled black with their holes, no outline.
class TAreaFillInterpret : public framework::TInterpret {
    VARDO_CLASS(TAreaFillInterpret, TInterpret)
public:
    void DoIt() override;
};

// Polylines by MoveTo/LineTo, 1 px black.
class TLineInterpret : public framework::TInterpret {
    VARDO_CLASS(TLineInterpret, TInterpret)
public:
    void DoIt() override;
};

// Points as 3 x 3 pixels.
class TPointInterpret : public framework::TInterpret {
    VARDO_CLASS(TPointInterpret, TInterpret)
public:
    void DoIt() override;
};

// Texts in black at their reference point.
class TTextInterpret : public framework::TInterpret {
    VARDO_CLASS(TTextInterpret, TInterpret)
public:
    void DoIt() override;
};

// The script: areas, polylines, points and texts to their interpreters.
class TRenderScript : public framework::TOwnerEntity, public framework::TInterpretChooser {
    VARDO_CLASS(TRenderScript, TOwnerEntity)
public:
    TRenderScript();
    void PrepareChooserForDevice(framework::TDevice* device) override;
    void ReleaseChooserDevice() override;
    bool ChooserMatches(framework::TElement* element) override { return ChooseInterpret(element) != nullptr; }
    framework::TInterpret* ChooseInterpret(framework::TElement* element) override;
    qint32 ChooserPassesCount() override { return 1; }
    void SelectChooserPass(qint32) override {}
    qint32 ChooserError() override { return 0; }

private:
    std::array<framework::TInterpret*, 4> Interprets() const;
    framework::TInterpret* area_ = nullptr;
    framework::TInterpret* line_ = nullptr;
    framework::TInterpret* point_ = nullptr;
    framework::TInterpret* text_ = nullptr;
};

} // namespace vrdrender
