/*
 * Connects the forest map to the world's object model: it keeps the unit codes, has the forest
 * read from the block folder and looks up the node the codes select. Reading and finding are
 * separate steps: ReadForest runs the reader, and FindHierarchy then takes DATA's HIERARCHY into
 * HierarchyRef, which FindSelected searches. ReadHierarchy does both in that order and tries a
 * second time after an error. Whatever needs the world or the map's main tool looks it up at the
 * time of the call and copes with its absence. TMapaLesa passes calls on to a map it does not own,
 * which must outlive it.
 */
#include "programs/quindar/lesnimapa.h"

#include "programs/quindar/map/draw/forestfinders.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/model/hierarchy.h"
#include "programs/quindar/xml/importxml.h"

#include "forest/model/registration.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/kernel.h"
#include "framework/registers/registers.h"
#include "platform/ui/interaction.h"
#include "script/shell/maintool.h"

#include <QDir>
#include <QFileInfo>

namespace quindar::map {

using namespace framework;

namespace {

void Tell(const QString& text) { platform::Ui().Inform(text); }

bool WorldExists() { return script::World() != nullptr; }

// Null without a world, and also when the element named DATA is no entity.
TEntity* DataOfWorld()
{
    TWorld* world = script::World();
    return world ? dynamic_cast<TEntity*>(world->GetObjectModel()->FindElementByName(QStringLiteral("DATA"))) : nullptr;
}

// The names of the forest units below `node` without blanks; the stand
// groups are renamed, not entered.
void RemoveBlanksBelow(TEntity& node)
{
    for (int i = 0; i < node.GetCount(); ++i) {
        TElement* child = node.GetElement(i);
        const bool unit = dynamic_cast<nodes::TOddeleni*>(child) || dynamic_cast<nodes::TDilec*>(child) ||
                          dynamic_cast<nodes::TPorost*>(child) || dynamic_cast<nodes::TPorostniSkupina*>(child);
        // Renamed only when a blank is there: "12 A" becomes "12A", and other names are not set
        // again.
        if (unit && child->GetName().contains(u' '))
            child->SetName(child->GetName().remove(u' '));
        if (dynamic_cast<nodes::TPorostniSkupina*>(child))
            continue;
        // Entities that are no forest units are entered too, so units below them are reached.
        if (auto* entity = dynamic_cast<TEntity*>(child))
            RemoveBlanksBelow(*entity);
    }
}

} // namespace

// Codes ---------------------------------------------------------------------------------

void TLesniMapa::SetCode(int level, const QString& code, int clearsFrom)
{
    // Setting the same code again returns here, so the codes of the lower levels survive it.
    if (!WorldExists() || codes_[level] == code)
        return;
    codes_[level] = code;
    // SetDILEC passes 3, for example, so a new value empties levels 3 and 4 and leaves 0 and 1
    // alone.
    for (int below = clearsFrom; below < 5; ++below)
        codes_[below].clear();
}

void TLesniMapa::SetLHC(const QString& code) { SetCode(0, code, 5); }
void TLesniMapa::SetODDELENI(const QString& code) { SetCode(1, code, 2); }
void TLesniMapa::SetDILEC(const QString& code) { SetCode(2, code, 3); }
void TLesniMapa::SetPOROST(const QString& code) { SetCode(3, code, 4); }
void TLesniMapa::SetSKUPINA(const QString& code) { SetCode(4, code, 5); }

void TLesniMapa::SetLHCDir(const QString& dir)
{
    if (WorldExists())
        lhcDir_ = dir;
}

// Scripts and the hierarchy ------------------------------------------------------------

TMainTool* TLesniMapa::MapMainTool()
{
    TWorld* world = script::World();
    // A main tool of another class gives null, which callers treat like a missing world.
    return world ? dynamic_cast<TMainTool*>(world->GetMainTool()) : nullptr;
}

void TLesniMapa::RunScript(const QString& fileName)
{
    // Without the map's main tool the request is dropped silently.
    if (TMainTool* tool = MapMainTool())
        tool->SetExecuteScript(fileName);
}

void TLesniMapa::RunStartScripts(const QString& programDir)
{
    for (const char* script : {"SysReg.Kem", "Model.Kem"}) {
        const QString path = QDir(programDir).filePath(QString::fromLatin1(script));
        if (QFileInfo::exists(path))
            RunScript(path);
        else
            Tell(QStringLiteral("Nelze nalézt soubor ") + path);
    }
}

void TLesniMapa::ReadForest()
{
    if (lhcDir_.isEmpty())
        return;
    // The reader's result is not taken from it here; HierarchyRef stays as it was until
    // FindHierarchy runs.
    TOwned<TGordNacti> reader(new TGordNacti);
    reader->Directory = lhcDir_;
    reader->DoIt();
}

// Returns the hierarchy without touching HierarchyRef. An object named HIERARCHY of another class
// counts as missing.
TRectEntity* TLesniMapa::HierarchyOfData(bool report)
{
    TEntity* data = DataOfWorld();
    if (!data) {
        if (report)
            Tell(QStringLiteral("Není nalezen objekt DATA"));
        return nullptr;
    }
    auto* hierarchy = dynamic_cast<TRectEntity*>(data->FindElementByName(QStringLiteral("HIERARCHY")));
    if (!hierarchy && report)
        Tell(QStringLiteral("Není nalezen objekt HIERARCHY"));
    return hierarchy;
}

void TLesniMapa::FindHierarchy()
{
    TEntity* data = DataOfWorld();
    if (!data) {
        Tell(QStringLiteral("Není nalezen objekt DATA"));
        HierarchyRef = nullptr;
        return;
    }
    // A missing HIERARCHY leaves the reference null without a message, so callers check
    // HasHierarchy.
    HierarchyRef = dynamic_cast<TRectEntity*>(data->FindElementByName(QStringLiteral("HIERARCHY")));
}

bool TLesniMapa::HasHierarchy() const
{
    TRectEntity* hierarchy = HierarchyRef.Get();
    return hierarchy && hierarchy->Count() > 0;
}

TElement* TLesniMapa::FindSelected()
{
    TRectEntity* hierarchy = HierarchyRef.Get();
    if (!hierarchy)
        return nullptr;
    // The codes are passed as they stand, empty ones included.
    TOwned<TGordHier> finder(new TGordHier);
    finder->SetInput(hierarchy);
    finder->SetLHC(codes_[0]);
    finder->SetOdd(codes_[1]);
    finder->SetDil(codes_[2]);
    finder->SetPor(codes_[3]);
    finder->SetPSK(codes_[4]);
    finder->DoIt();
    return finder->Output();
}

void TMapovyNastrojBezOken::HandleMessage(TVardoMessage*& message, bool& handled)
{
    // A null message counts as code 0 and goes to the base class; codes 10 to 13 are marked
    // handled and stop here.
    const qint32 code = message ? message->Message() : 0;
    if (code >= 10 && code <= 13) {
        handled = true;
        return;
    }
    TMainTool::HandleMessage(message, handled);
}

bool ReadHierarchy(TLesniMapa& map)
{
    const auto read = [&map] {
        if (!map.HasHierarchy()) {
            map.ReadForest();
            map.FindHierarchy();
        }
    };
    try {
        read();
    } catch (const std::exception&) {
        // The reference must be cleared before the second try: if it pointed to a hierarchy that
        // the failed read had partly filled, HasHierarchy would be true and `read` would do
        // nothing.
        map.HierarchyRef = nullptr;
        try {
            read();
        } catch (const std::exception& e) {
            // The second failure is shown and not thrown; the caller learns of it from the return
            // value.
            platform::Ui().Error(QString::fromUtf8(e.what()));
        }
    }
    return map.HasHierarchy();
}

void OdstranMezery()
{
    // A fresh map is enough, since HierarchyOfData uses only the world and none of the map's
    // fields.
    TLesniMapa map;
    if (TRectEntity* hierarchy = map.HierarchyOfData(true))
        RemoveBlanksBelow(*hierarchy);
}

void RegisterForestMapClasses()
{
    // The initializer of a local static runs on the first call only, so these three registrations
    // are not repeated.
    static const bool once = [] {
        RegisterKernelClasses();
        RegisterRegisterClasses();
        RegisterMapDrawClasses();
        return true;
    }();
    (void)once;
    // Each time: the forest model's classes may have been registered again
    // since, and the map's node classes take their names after them; the
    // map's main tool takes the place of the shell's.
    forest::RegisterForestEntityClasses();
    RegisterQuindarClasses();
    RegisterMapClasses();
    RegisterMapMainTool();
}

} // namespace quindar::map

namespace quindar {

// Numbers become plain decimal text: 7 is the code "7", without leading zeros.
void TMapaLesa::SetLHC(qint32 lhc) { map_.SetLHC(QString::number(lhc)); }
void TMapaLesa::SetODDELENI(qint32 oddeleni) { map_.SetODDELENI(QString::number(oddeleni)); }
void TMapaLesa::SetDILEC(const QString& dilec) { map_.SetDILEC(dilec); }
void TMapaLesa::SetPOROST(const QString& porost) { map_.SetPOROST(porost); }
void TMapaLesa::SetSKUPINA(const QString& skupina) { map_.SetSKUPINA(skupina); }

framework::TEntity* TMapaLesa::FindSelected()
{
    // When the codes reach a node of another class, such as a stand, the answer is null.
    return dynamic_cast<map::nodes::TPorostniSkupina*>(map_.FindSelected());
}

framework::TEntity* TMapaLesa::LayersRoot()
{
    map::TMainTool* tool = map::TLesniMapa::MapMainTool();
    return tool ? tool->GetLayersEntity() : nullptr;
}

} // namespace quindar
