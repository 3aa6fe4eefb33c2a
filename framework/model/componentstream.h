#pragma once
// The older layout, the component stream ("TPF0"): each element writes and
// reads its own record (TElement::SaveToWriter, LoadFromReader), in
// post-order, with IDs numbered in the order of recording. Both tools take
// the file name from their own Name, "VARDO.VRD" when created.
//
// TSaver writes the elements whose ID is not above the current traversal
// mark: the caller marks the Input (MarkAll) right before running it. Like
// the model saver it replaces the file only when everything was written and
// raises EModelSaveError otherwise.
#include "framework/recursors/recursor.h"

namespace framework {

class TTaggedStreamWriter;

class TLoader : public TTool {
    VARDO_CLASS(TLoader, TTool)
public:
    TLoader();
    // Reads the stream; an unregistered class or a record that cannot be read
    // is shown as an error and ends the reading, Output then stays empty.
    void DoIt() override;
};

class TSaver : public TRecursor {
    VARDO_CLASS(TSaver, TRecursor)
public:
    TSaver();
    void DoIt() override;
    bool QGoInside(TElement* element) override;
    bool QProcessAfter(TElement*) override { return true; }
    void Process(TElement* element) override;

private:
    TTaggedStreamWriter* writer_ = nullptr;
    qint32 counter_ = 0;
    QString failure_;
};

} // namespace framework
