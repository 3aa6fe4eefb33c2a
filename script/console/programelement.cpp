#include "script/console/programelement.h"

#include "framework/kernel/world.h"

namespace script {

VARDO_DESCRIBE(TKemProgramElement) {}

TKemProgramElement::TKemProgramElement(std::unique_ptr<TKemProgram> program, framework::TWorld* world)
    : program_(std::move(program)), execution_(std::make_unique<TKemExecution>(program_.get(), world))
{
    SetName(QStringLiteral("PROGRAM"));
}

TKemProgramElement::~TKemProgramElement()
{
    execution_.reset();
}

} // namespace script
