#pragma once
// A table of walk cases over the plain unit: each case builds on it, is
// walked with its codes, and its rows (fields separated by "|") and
// messages are compared.
#include "programs/galvet/kontroly/tests/pruchodtest.h"

namespace galvet {

using TPripadPruchodu = TPripad;

class PripadyPruchodu : public PruchodTest {
protected:
    void Over(std::initializer_list<TPripadPruchodu> pripady)
    {
        OverPripady(std::span(pripady.begin(), pripady.size()), [this] { return Unit(); });
    }
};

} // namespace galvet
