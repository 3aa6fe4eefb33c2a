// The window's world and unit object: the world with the shell's main tool
// made with the window, the unit made when the window is first shown and
// put into the world's object model, and "Svět", the object explorer over
// the unit.
#include "programs/ostrapa/f_prev_hl.h"

#include "framework/kernel/kernel.h"
#include "script/explorer/explorer.h"
#include "script/shell/maintool.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/unittools.h"

#include <QLineEdit>

namespace ostrapa {

void TFPrev_hl::VytvorSvet()
{
    if (script::World())
        return;
    framework::RegisterKernelClasses();
    script::RegisterShellClasses();
    script::InstallExplorerAndPropertyEditor();
    forest::RegisterForestUnitClasses();
    new script::TMainTool; // makes the world, which owns it
    vlastniSvet_ = true;
}

TFPrev_hl::~TFPrev_hl()
{
    celek_.reset(); // leaves the object model
    if (vlastniSvet_)
        framework::Free(script::World());
}

void TFPrev_hl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!celek_)
        NovyCelek();
}

void TFPrev_hl::NovyCelek()
{
    celek_.reset();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = adresarProgramu_;
    celek_ = std::make_unique<forest::TLesniCelek>(nastaveni);
    celek_->RadkaPrubehu = [this](const QString& text) { Stav(text); };
    if (script::TWCSWorld* svet = script::World())
        celek_->PridejDoModelu(*svet->GetObjectModel());
}

void TFPrev_hl::Svet()
{
    VytvorSvet();
    if (!celek_)
        NovyCelek();
    celek_->PridejDoModelu(*script::World()->GetObjectModel());
    if (auto* nastroj = dynamic_cast<script::TMainTool*>(script::World()->GetMainTool()))
        nastroj->PostMsg(script::shellmsg::Explore, nullptr, celek_.get());
}

} // namespace ostrapa
