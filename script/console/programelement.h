#pragma once
// A compiled KEM program as an element of the object model ("PROGRAM"),
// with its one run. Freeing the element stops a run and waits for it.
#include "framework/kernel/element.h"
#include "script/kem/kemexecution.h"

#include <memory>

namespace script {

class TKemProgramElement : public framework::TNameElement {
    VARDO_CLASS(TKemProgramElement, TNameElement)
public:
    TKemProgramElement() = default;
    TKemProgramElement(std::unique_ptr<TKemProgram> program, framework::TWorld* world);
    ~TKemProgramElement() override;
    TKemProgram* Program() const { return program_.get(); }
    TKemExecution* Execution() const { return execution_.get(); }

private:
    std::unique_ptr<TKemProgram> program_;
    std::unique_ptr<TKemExecution> execution_;
};

} // namespace script
