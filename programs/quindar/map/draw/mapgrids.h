#pragma once
// The reference lines of a map: the frames and names of the map sheets of a
// sheet system, a grid of small crosses (TCross) and a grid of lines
// (TLines). A grid whose spacing is not positive or needs more than 1000
// steps across the page is refused with a message.
#include "framework/interpret/rectinterpret.h"
#include "framework/kernel/element.h"

namespace quindar::map {

class TCross : public framework::TOwnerElement {
    VARDO_CLASS(TCross, TOwnerElement)
public:
    void SetStep(double step) { Width = Height = step; }
    double Width = 0;
    double Height = 0;
    double Size = 0;
    qint32 Color = 0;
    double PenWidth = 0;
};

class TLines : public framework::TOwnerElement {
    VARDO_CLASS(TLines, TOwnerElement)
public:
    double Width = 0;
    double Height = 0;
    qint32 Color = 0;
    qint32 PenWidth = 0;
};

class TInterpretKrizku : public framework::TInterpret {
    VARDO_CLASS(TInterpretKrizku, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

class TLinesInterpret : public framework::TInterpret {
    VARDO_CLASS(TLinesInterpret, TInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    void DoIt() override;
};

class TSMO_Interpret : public framework::TRectInterpret {
    VARDO_CLASS(TSMO_Interpret, TRectInterpret)
public:
    bool IsItsClass(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override { return IsItsClass(element); }
    bool IsSpecial(framework::TElement*) override { return false; }
    void Process(framework::TElement* element) override;
};

} // namespace quindar::map
