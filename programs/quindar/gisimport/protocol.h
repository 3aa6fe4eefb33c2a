#pragma once
// A main tool for runs without the shell: the readers' protocol texts
// (code 8) go to a function, progress reports are dropped.
#include "framework/kernel/technology.h"

#include <functional>

namespace quindar::gis {

class TProtocolTool : public framework::TTechnology {
    VARDO_CLASS(TProtocolTool, TTechnology)
public:
    std::function<void(const QString&)> OnText;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;
};

} // namespace quindar::gis
