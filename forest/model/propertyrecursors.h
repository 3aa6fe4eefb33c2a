#pragma once
// The recursor that sums a published property over a subtree: every
// element that has the property adds its text read as a number to Suma.
// Suma starts at 0 and is never reset by the walk. The forest element base
// finds it by its class name for its subtree totals.
#include "framework/recursors/recursor.h"

namespace forest {

class TSumaPodleProperty : public framework::TRecursor {
    VARDO_CLASS(TSumaPodleProperty, TRecursor)
public:
    QString PropertaStr;
    double Suma = 0;

    bool QProcessBefore(framework::TElement* element) override;
    void Process(framework::TElement* element) override;
};

} // namespace forest
