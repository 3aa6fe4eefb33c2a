#pragma once
// The interpreters of page desktops: the desktop page itself, selection
// handles, drawn rectangles, views (their model through their own
// projection), texts, text blocks and pictures. The desktop interpreter
// hands every element to the others in a fixed order.
#include "framework/interpret/rectinterpret.h"

namespace quindar::map {

class TDesktopInterpret : public framework::TInterpret {
    VARDO_CLASS(TDesktopInterpret, TInterpret)
public:
    // Adds the six sub-interpreters.
    TDesktopInterpret();
    bool IsItsClass(framework::TElement* element) override;
    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override { return IsItsClass(element); }
    void Process(framework::TElement* element) override;
    void DoIt() override;
};

class TSelectedElementInterpret : public framework::TRectInterpret {
    VARDO_CLASS(TSelectedElementInterpret, TRectInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

class TDrawRectInterpret : public framework::TRectInterpret {
    VARDO_CLASS(TDrawRectInterpret, TRectInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

class TViewInterpret : public framework::TInterpret {
    VARDO_CLASS(TViewInterpret, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
    // The interpret script of the views' content: made by the map's script
    // creator when none is set; only an interpret script is taken.
    framework::TElement* GetScript();
    void SetScript(framework::TElement* script);

private:
    framework::TUniversalInterpret* Universal();
    void DrawView(class TView& view, framework::TDevice& device);
    framework::TWeakRef<framework::TUniversalInterpret> universal_;
};

class TTextInterpret : public framework::TInterpret {
    VARDO_CLASS(TTextInterpret, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

class TTextBlockInterpret : public framework::TInterpret {
    VARDO_CLASS(TTextBlockInterpret, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

// Pictures of graphic files, drawn on canvas devices only.
class TFileInterpret : public framework::TInterpret {
    VARDO_CLASS(TFileInterpret, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

// Exactly the classes TGraphicFileElement and TBMPFileElement.
class TBMPFileInterpret : public TFileInterpret {
    VARDO_CLASS(TBMPFileInterpret, TFileInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
};

} // namespace quindar::map
