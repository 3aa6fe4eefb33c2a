#pragma once
// The tool's small interpreters and its script: one interpreter a class of
// spatial entity, chosen by the element's class.
#include "framework/interpret/interpret.h"


namespace vrdrender {

using framework::TInterpret;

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

// The interpret script of one pass that binds areas, polylines, points and
// texts to these interpreters, built through the script's commands.
framework::TElement* CreateRenderScript();

} // namespace vrdrender
