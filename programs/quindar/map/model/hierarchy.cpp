/*
 * Builds a tree of forest units out of the layers of the map data. The nodes find the units above
 * them by climbing their owners. The layer tools sort or pick layers by type and block name, and
 * TGordNacti uses them in a fixed chain: make a script, read the layers, file them, collect the
 * areas, group these into the hierarchy. Its steps hand their results on in script_, layers_ and
 * areas_, while the places to write to are looked up by name in the current world's object model.
 */
#include "programs/quindar/map/model/hierarchy.h"

#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/layerscript.h"
#include "programs/quindar/gisimport/modelcreator.h"
#include "programs/quindar/map/model/mapmodel.h"
#include "programs/quindar/map/model/wcs.h"

#include "framework/interpret/interpret.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/kernel/world.h"
#include "framework/recursors/groupper.h"
#include "framework/spatial/spaceentity.h"
#include "platform/fs/filenames.h"

namespace quindar::map {
namespace nodes {

using namespace framework;

namespace {
const QString kGeometry = QStringLiteral("GEOMETRY");

// The static cast relies on the search being made by T's own class. A null element, or one without
// such an owner, gives nullptr.
template <class T>
T* OwnerOf(TElement* element)
{
    return element ? static_cast<T*>(element->FindOwnerByClass(&T::StaticClass())) : nullptr;
}
} // namespace

VARDO_DESCRIBE(TGeometryElement)
{
    c.Object("Geometry", &Self::GetGeometry, &Self::SetGeometry).NotStored();
    c.Boolean("NoGeometry", &Self::GetNoGeometry).NotStored();
}

// Reading creates the geometry when there is none, so this does not return nullptr. The remembered
// one is used only while this node still owns it; after that the child is looked up by name again.
TRectEntity* TGeometryElement::GetGeometry()
{
    if (TRectEntity* known = geometry_.Get(); known && known->IsOwnedBy(this))
        return known;
    auto* found = dynamic_cast<TRectEntity*>(FindElementByName(kGeometry));
    if (!found) {
        found = new TRectEntity;
        found->SetName(kGeometry);
        SetNextElement(found);
    }
    geometry_ = found;
    return found;
}

// The geometry being replaced is freed, not just detached, so pointers to it must not be kept.
// Passing the current one again leaves it in place, and nullptr removes it.
void TGeometryElement::SetGeometry(TRectEntity* geometry)
{
    if (TElement* current = FindElementByName(kGeometry); current && current != geometry)
        FreeElement(current);
    geometry_ = geometry;
    if (geometry && !geometry->IsOwnedBy(this))
        SetNextElement(geometry);
}

// Searches by name because a call to GetGeometry would create the very element whose absence is
// being tested.
bool TGeometryElement::GetNoGeometry() { return FindElementByName(kGeometry) == nullptr; }

VARDO_DESCRIBE(TForestUnit) {}
VARDO_DESCRIBE(TLHC) {}
VARDO_DESCRIBE(TEtaz) {}
VARDO_DESCRIBE(TOddeleni) { c.Object("LHC", &Self::GetLHC).NotStored(); }
VARDO_DESCRIBE(TDilec)
{
    c.Object("LHC", &Self::GetLHC).NotStored();
    c.Object("Oddeleni", &Self::GetOddeleni).NotStored();
}
VARDO_DESCRIBE(TPorost)
{
    c.Object("LHC", &Self::GetLHC).NotStored();
    c.Object("Oddeleni", &Self::GetOddeleni).NotStored();
    c.Object("Dilec", &Self::GetDilec).NotStored();
}
VARDO_DESCRIBE(TPorostniSkupina)
{
    c.Object("LHC", &Self::GetLHC).NotStored();
    c.Object("Oddeleni", &Self::GetOddeleni).NotStored();
    c.Object("Dilec", &Self::GetDilec).NotStored();
    c.Object("Porost", &Self::GetPorost).NotStored();
}

TLHC* TOddeleni::GetLHC() { return OwnerOf<TLHC>(this); }
TOddeleni* TDilec::GetOddeleni() { return OwnerOf<TOddeleni>(this); }
// Goes by way of the TOddeleni, not straight up the owners, so a node without one has no LHC even
// if a TLHC owns it.
TLHC* TDilec::GetLHC()
{
    TOddeleni* odd = GetOddeleni();
    return odd ? odd->GetLHC() : nullptr;
}
TDilec* TPorost::GetDilec() { return OwnerOf<TDilec>(this); }
TOddeleni* TPorost::GetOddeleni()
{
    TDilec* dil = GetDilec();
    return dil ? dil->GetOddeleni() : nullptr;
}
TLHC* TPorost::GetLHC()
{
    TDilec* dil = GetDilec();
    return dil ? dil->GetLHC() : nullptr;
}
TPorost* TPorostniSkupina::GetPorost() { return OwnerOf<TPorost>(this); }
TDilec* TPorostniSkupina::GetDilec()
{
    TPorost* por = GetPorost();
    return por ? por->GetDilec() : nullptr;
}
TOddeleni* TPorostniSkupina::GetOddeleni()
{
    TPorost* por = GetPorost();
    return por ? por->GetOddeleni() : nullptr;
}
// The calls climb one level at a time, porost, dilec, oddeleni, LHC, and a gap at any level gives
// nullptr.
TLHC* TPorostniSkupina::GetLHC()
{
    TPorost* por = GetPorost();
    return por ? por->GetLHC() : nullptr;
}

// Group refers to five of these classes by name, as text.
void RegisterMapNodeClasses()
{
    for (const TClassInfo* cls : {&TGeometryElement::StaticClass(), &TForestUnit::StaticClass(), &TEtaz::StaticClass(),
                                  &TPorostniSkupina::StaticClass(), &TPorost::StaticClass(), &TDilec::StaticClass(),
                                  &TOddeleni::StaticClass(), &TLHC::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace nodes

using namespace framework;

QString BlockNameOfLayer(TElement* layer)
{
    const QString name = platform::ExtractFileName(layer ? layer->GetPropertyAsString(QStringLiteral("BlockName")) : QString());
    // The first dot ends the name: "DET.X" gives "DET" and "A.B.C" gives "A". A file name without
    // a dot gives an empty string, as does a null layer.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

bool IsBlockLayer(TElement* element)
{
    // The cast comes first because it also turns away a null element before the property is read.
    return dynamic_cast<TSpaceEntityString*>(element) &&
           !element->GetPropertyAsString(QStringLiteral("BlockName")).isEmpty();
}

namespace {
// The block layers of an entity: its own, and those inside its interpreter layers.
template <class F>
void ForEachLayer(TEntity* input, F&& visit)
{
    // Only one level is opened: an interpreter layer is replaced by its children, and another one
    // nested inside it is passed to the visitor as it is.
    for (int i = 0; i < input->GetCount(); ++i) {
        TElement* e = input->GetElement(i);
        if (auto* layer = dynamic_cast<TInterpretLayer*>(e)) {
            for (int k = 0; k < layer->GetCount(); ++k)
                visit(layer->GetElement(k));
        } else {
            visit(e);
        }
    }
}
} // namespace

VARDO_DESCRIBE(TBlockLayersTool) {}

void TBlockLayersTool::DoIt()
{
    inherited::DoIt();
    auto* input = dynamic_cast<TEntity*>(Input());
    auto* output = dynamic_cast<TEntity*>(Output());
    if (!input || !output)
        return;
    ForEachLayer(input, [&](TElement* e) {
        if (!IsBlockLayer(e))
            return;
        // A layer of type ARE and block name DET goes under "ARE_DET", so layers from different
        // directories that agree in both share one node.
        const QString key = e->GetPropertyAsString(QStringLiteral("TYPE")) + QLatin1Char('_') + BlockNameOfLayer(e);
        TElement* found = output->FindElementByName(key);
        auto* node = dynamic_cast<TRectEntity*>(found);
        // The name is taken by an element that is not a rectangle. The layer is left out, so that
        // no second element gets the same name.
        if (found && !node)
            return;
        if (!node) {
            node = new TRectEntity;
            node->SetName(key);
            output->SetNextElement(node);
        }
        node->AddElementAndInclude(e);
        // Comes after the node has taken in the layer, so that the output includes the node at its
        // new extent.
        if (auto* rect = dynamic_cast<TRectEntity*>(output))
            rect->IncludeElement(node);
    });
}

VARDO_DESCRIBE(TFindBlockLayer)
{
    c.String("LayerName", &Self::LayerName);
    c.String("LayerType", &Self::LayerType);
}

void TFindBlockLayer::DoIt()
{
    inherited::DoIt();
    auto* input = dynamic_cast<TEntity*>(Input());
    auto* output = dynamic_cast<TEntity*>(Output());
    if (!input || !output)
        return;
    ForEachLayer(input, [&](TElement* e) {
        if (!e || e->GetPropertyAsString(QStringLiteral("BlockName")).isEmpty())
            return;
        // An empty LayerName or LayerType accepts any value, and both have to match. With "det"
        // and "" every layer of block DET is found, whatever its type.
        const bool name = LayerName.isEmpty() || LayerName.compare(BlockNameOfLayer(e), Qt::CaseInsensitive) == 0;
        const bool type = LayerType.isEmpty() ||
                          LayerType.compare(e->GetPropertyAsString(QStringLiteral("TYPE")), Qt::CaseInsensitive) == 0;
        if (name && type)
            output->SetNextElement(e);
    });
}

VARDO_DESCRIBE(TGordBasic)
{
    c.String("Protocol", nullptr, &Self::SetProtocol);
    c.Object("Hierarchy", &Self::GetHierarchy).NotStored();
    c.Object("DataModel", &Self::GetDataModel).NotStored();
}

TEntity* TGordBasic::ObjectModel()
{
    auto* world = dynamic_cast<TWorld*>(CurrentWorld());
    return world ? world->GetObjectModel() : nullptr;
}

// Write-only: the text is not kept but posted as an error message to the world's main tool.
void TGordBasic::SetProtocol(const QString& text)
{
    auto* world = dynamic_cast<TWorld*>(CurrentWorld());
    TElement* tool = world ? world->GetMainTool() : nullptr;
    PostTextMsg(msg::ErrorText, text, tool);
}

// Follows DATA, then HIERARCHY, in the object model. Nothing is created on the way, so a missing
// link gives nullptr and Group then fails.
TRectEntity* TGordBasic::GetHierarchy()
{
    TEntity* model = ObjectModel();
    auto* data = model ? dynamic_cast<TEntity*>(model->FindElementByName(QStringLiteral("DATA"))) : nullptr;
    return data ? dynamic_cast<TRectEntity*>(data->FindElementByName(QStringLiteral("HIERARCHY"))) : nullptr;
}

TEntity* TGordBasic::GetDataModel()
{
    TEntity* model = ObjectModel();
    return model ? dynamic_cast<TEntity*>(model->FindElementByName(QStringLiteral("DATAMODEL"))) : nullptr;
}

VARDO_DESCRIBE(TGordNacti) { c.String("Directory", &Self::Directory); }

// Only the pointers are dropped here; the elements were added as children and are left to the
// inherited teardown.
void TGordNacti::BeforeDestruction()
{
    script_ = nullptr;
    layers_ = nullptr;
    areas_ = nullptr;
    inherited::BeforeDestruction();
}

bool TGordNacti::MakeLayerScript()
{
    TEntity* dataModel = GetDataModel();
    if (!dataModel)
        return false;
    quindar::gis::TModelScriptCreator creator;
    creator.SetInput(dataModel);
    creator.DataDirectory = Directory;
    creator.DoIt();
    // The script of an earlier run is freed first, so the tool holds one script at a time.
    if (script_)
        FreeElement(script_);
    script_ = creator.Output();
    if (script_)
        SetNextElement(script_);
    return script_ != nullptr;
}

bool TGordNacti::ReadLayers()
{
    if (!script_)
        return false;
    if (layers_) {
        // On a repeated run the container stays the same child and only its contents are freed.
        layers_->FreeAll();
    } else {
        layers_ = new TRectEntity;
        SetNextElement(layers_);
    }
    quindar::gis::TModelByScriptCreator creator;
    creator.SetInput(script_);
    creator.SetOutput(layers_);
    creator.DoIt();
    // True means only that the reading ran; whether it brought any layers is checked by the next
    // step through the count.
    return true;
}

bool TGordNacti::FileLayers()
{
    TEntity* model = ObjectModel();
    auto* data = model ? dynamic_cast<TEntity*>(model->FindElementByName(QStringLiteral("DATA"))) : nullptr;
    auto* target = data ? dynamic_cast<TEntity*>(data->FindElementByName(QStringLiteral("LAYERS"))) : nullptr;
    if (!layers_ || layers_->GetCount() == 0 || !target)
        return false;
    TBlockLayersTool files;
    files.SetInput(layers_);
    files.SetOutput(target);
    files.DoIt();
    return true;
}

bool TGordNacti::CollectAreas()
{
    if (!layers_ || layers_->GetCount() == 0)
        return false;
    if (areas_)
        FreeElement(areas_);
    areas_ = nullptr;
    TOwned<TEntity> matches(new TEntity);
    TFindBlockLayer find;
    find.LayerName = QStringLiteral("DET");
    find.LayerType = QStringLiteral("ARE");
    find.SetInput(layers_);
    find.SetOutput(matches.get());
    find.DoIt();
    TElement* collection = nullptr;
    // A single matching area layer is used as it is, without copying. Otherwise the matches are
    // merged into a new TAreaString, which stays empty when nothing matched.
    if (matches->GetCount() == 1 && dynamic_cast<TAreaString*>(matches->GetElement(0))) {
        collection = matches->GetElement(0);
    } else {
        auto* own = new TAreaString;
        for (int i = 0; i < matches->GetCount(); ++i)
            if (auto* layer = dynamic_cast<TAreaString*>(matches->GetElement(i)))
                own->SetAddAllFrom(layer);
        collection = own;
    }
    // The finder's list owned what it found: it lets go of each, so that the
    // layers keep only their own owners and are freed with them.
    while (matches->GetCount() > 0)
        matches->SetElementToRemove(matches->GetElement(matches->GetCount() - 1));
    areas_ = static_cast<TEntity*>(collection);
    SetNextElement(areas_);
    // An empty collection has already become a child by now and is freed by the next run; the step
    // still fails, so Group does not start.
    if (areas_->GetCount() == 0)
        return false;
    areas_->SetName(QStringLiteral("DETTEMP"));
    return true;
}

bool TGordNacti::Group()
{
    auto* areas = dynamic_cast<TAreaString*>(areas_);
    TRectEntity* hierarchy = GetHierarchy();
    if (!areas || areas->GetCount() == 0 || !hierarchy)
        return false;
    auto* criterion = new TEntity;
    // From the outermost unit to the innermost, each attribute paired with the class of its node.
    // The order sets the nesting of the hierarchy.
    const struct {
        const char* attribute;
        const char* nodeClass;
    } levels[] = {{"LHC", "TLHC"}, {"ODDELENI", "TOddeleni"}, {"DILEC", "TDilec"}, {"POROST", "TPorost"},
                  {"SKUPINA", "TPorostniSkupina"}};
    for (const auto& level : levels) {
        auto* entry = new TPropsAndClass;
        entry->SetNextName(QString::fromLatin1(level.attribute));
        entry->OwnerClassName = QString::fromLatin1(level.nodeClass);
        criterion->SetNextElement(entry);
    }
    // Index 4 is the last of the five levels, SKUPINA, and has to follow any change in their
    // number.
    auto* last = static_cast<TPropsAndClass*>(criterion->GetElement(4));
    // The same text as kGeometry, the name under which TGeometryElement looks for its geometry.
    last->SocketName = QStringLiteral("GEOMETRY");
    last->SocketClassName = QStringLiteral("TAREASTRING");
    TGroupper groupper;
    groupper.SetCriterion(criterion);
    groupper.SetOwnerClass(QStringLiteral("TRectEntity"));
    groupper.SetDoItEmpty(false);
    groupper.SetOutput(hierarchy);
    const int n = areas->GetCount();
    // Limits the progress display to about twenty updates: 201 areas give a step of 10. With 20
    // areas or fewer the step is 0, and the loop then moves the threshold by 1 so that it still
    // advances.
    const int step = (n - 1) / 20;
    StartProgress(QStringLiteral("Vytváření lesnické hierarchie ..."), 0, n - 1);
    int threshold = 0;
    for (int i = 0; i < n; ++i) {
        // One groupper serves all areas with the same criterion and output; only the input changes
        // from turn to turn.
        groupper.SetInput(areas->GetElement(i));
        groupper.DoIt();
        if (i >= threshold) {
            ShowProgress(i);
            threshold += step > 0 ? step : 1;
        }
    }
    EndProgress();
    return true;
}

// The order is fixed by the data: ReadLayers needs script_, FileLayers and CollectAreas need
// layers_, and Group needs areas_.
void TGordNacti::DoIt()
{
    inherited::DoIt();
    SetBusy(true);
    // Each step runs only when the one before it ended well.
    for (bool (TGordNacti::*step)() : {&TGordNacti::MakeLayerScript, &TGordNacti::ReadLayers, &TGordNacti::FileLayers,
                                       &TGordNacti::CollectAreas, &TGordNacti::Group}) {
        // Set before the step and cleared only after its success, so a step that fails leaves the
        // error standing. If ReadLayers returns false, the loop ends with error_ true and the busy
        // state is still switched off below.
        error_ = true;
        if (!(this->*step)())
            break;
        error_ = false;
    }
    SetBusy(false);
}

void RegisterMapHierarchyTools()
{
    // Later calls return at once, so these classes are registered a single time however often this
    // is called.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const TClassInfo* cls : {&TBlockLayersTool::StaticClass(), &TFindBlockLayer::StaticClass(),
                                  &TGordBasic::StaticClass(), &TGordNacti::StaticClass()})
        RegisterElementClass(*cls);
}

// Registers the import classes along with the map's own, since TGordNacti works with the import's
// script and model creators.
void RegisterMapClasses()
{
    quindar::gis::RegisterGisImportClasses();
    RegisterMapModelClasses();
    RegisterMapHierarchyTools();
    nodes::RegisterMapNodeClasses();
}

} // namespace quindar::map
