/*
 * Builds map models from layer scripts, either at once or on demand. The creator walks the layers
 * of its input script, sends each path to a block reader set up from the layer's properties, and
 * gathers the results of one layer in one interpreter layer. The dynamic model holds scripts as
 * its elements and, while active, runs the creator on the one asked for, keeping a single built
 * model at a time. The last tool fills such a dynamic model by sorting the paths of a script by
 * directory.
 */
#include "programs/quindar/gisimport/modelcreator.h"

#include "programs/quindar/gisimport/blockreader.h"

#include "framework/interpret/interpret.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/world.h"
#include "framework/registers/registers.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"

#include <QFileInfo>

namespace quindar::gis {

using namespace framework;

VARDO_DESCRIBE(TModelByScriptCreator)
{
    c.Float("MinX", &Self::MinX);
    c.Float("MinY", &Self::MinY);
    c.Float("MaxX", &Self::MaxX);
    c.Float("MaxY", &Self::MaxY);
    // These four have no getter and change the limits at the moment they are set, so order
    // matters. With MinX 100, Width 50 sets MaxX to 150, and DeltaX 10 then gives 110 to 160.
    // Setting MinX afterwards leaves MaxX where it is.
    c.Float("DeltaX", nullptr, &Self::SetDeltaX);
    c.Float("DeltaY", nullptr, &Self::SetDeltaY);
    c.Float("Width", nullptr, &Self::SetWidth);
    c.Float("Height", nullptr, &Self::SetHeight);
    c.Float("CenterX", &Self::GetCenterX).NotStored();
    c.Float("CenterY", &Self::GetCenterY).NotStored();
    c.Boolean("CutLayer", &Self::CutLayer);
}

// Null is accepted and ignored, so results of the creating methods can be passed on unchecked.
void TModelByScriptCreator::AddToModel(TElement* element)
{
    if (!element)
        return;
    if (!model_)
        model_ = new TRectEntity;
    model_->AddElementAndInclude(element);
}

void TModelByScriptCreator::DoIt()
{
    inherited::DoIt();
    auto* script = dynamic_cast<TModelScript*>(Input());
    if (!script)
        return;
    // An output that is already a TRectEntity is added to; otherwise a new model is started.
    model_ = dynamic_cast<TRectEntity*>(Output());
    if (!model_)
        model_ = new TRectEntity;
    for (int i = 0; i < script->GetCount(); ++i) {
        auto* layer = dynamic_cast<TLayerScript*>(script->GetElement(i));
        if (!layer)
            continue;
        // For such a line Description holds a class name, not a path.
        if (layer->Name() == QLatin1String("ELEMENT")) {
            AddToModel(CreateElement(layer->Description, layer->Properties()));
            continue;
        }
        const QStringList paths = layer->Paths();
        if (paths.isEmpty())
            continue;
        // One layer collects the results of the whole path list. It is added to the model even
        // when no path gave anything, so the script line keeps its name and path there.
        auto* target = new TInterpretLayer;
        for (const QString& path : paths)
            if (TElement* made = CreateLayerFromPath(layer->Name(), path, layer->Properties()))
                target->AddElementAndInclude(made);
        target->SetName(platform::ExtractFileName(layer->Description));
        target->Path = layer->Description;
        target->LayerType = layer->Name();
        AddToModel(target);
    }
    SetOutput(model_);
}

// The result is a new element for the caller to place, or null when nothing can be read. A block
// is a directory whose name ends in ".BLK" in upper or lower case.
TElement* TModelByScriptCreator::CreateLayerFromPath(const QString& kind, const QString& path,
                                                     TStringListElement* properties)
{
    if (kind == QLatin1String("ELEMENT"))
        return CreateElement(path, nullptr);
    const QFileInfo info(platform::MapPath(path));
    if (info.isDir())
        return platform::ExtractFileExt(path).toUpper() == QLatin1String(".BLK") ? ReadBlockLayer(kind, path, properties)
                                                                                  : nullptr;
    // Files (Shape, DGN, ASC, rasters) have no reader.
    return nullptr;
}

TElement* TModelByScriptCreator::ReadBlockLayer(const QString& kind, const QString& block,
                                                TStringListElement* properties)
{
    TRectEntity* area = nullptr;
    // The block as a whole is tested first, so one outside the area is dropped before a reader is
    // made.
    if (HasAreaOfInterest()) {
        area = new TRectEntity;
        area->GetRectangle()->IncludePoint(MinX, MinY);
        area->GetRectangle()->IncludePoint(MaxX, MaxY);
        if (!BlockOverlaps(block, area)) {
            Free(area);
            return nullptr;
        }
    }
    TOwned<TBrenKBlokReader> reader(new TBrenKBlokReader);
    reader->Create(block);
    // The new filter passes to the reader, which frees it; null simply leaves the reader without
    // one.
    reader->SetKindFilter(TBrenkManipulator::CreateKindFilter(kind, properties));
    reader->ApplyLayerProperties(properties);
    reader->OnNewObject = OnNewObject;
    // When cutting, the rectangle passes to the reader, which tests single objects against it.
    // Otherwise it has served its purpose in the block test and is freed here, so it has one owner
    // on either path.
    if (area && CutLayer)
        reader->SetCutRectangle(area);
    else
        Free(area);
    // Stays null for a kind not listed below, and the method then returns null.
    TSpaceEntityString* layer = nullptr;
    if (kind == QLatin1String("LIN"))
        layer = reader->ReadLines();
    else if (kind == QLatin1String("PNT"))
        layer = reader->ReadPoints();
    else if (kind == QLatin1String("ARE"))
        layer = reader->ReadAreas();
    else if (kind == QLatin1String("TXT"))
        layer = reader->ReadTexts();
    else if (kind == QLatin1String("LINSYM"))
        layer = reader->ReadLineSymbols();
    reader.reset();
    if (layer && properties)
        for (int i = 0; i < properties->GetCount(); ++i) {
            // The "@" items have already been tried on the reader; here they are offered to the
            // layer without the mark, together with the unmarked ones. A name or value that raises
            // an exception is skipped.
            QString name = properties->GetItemName(i);
            if (name.startsWith(QLatin1Char('@')))
                name.remove(0, 1);
            try {
                layer->SetPropertyAsString(name, properties->GetValue(i));
            } catch (const std::exception&) {
            }
        }
    return layer;
}

TElement* TModelByScriptCreator::CreateElement(const QString& className, TStringListElement* properties)
{
    TElement* element = CreateElementByName(className);
    if (!element)
        return nullptr;
    // The list may be null, as it is when CreateLayerFromPath calls this; the element then keeps
    // its defaults.
    for (int i = 0; properties && i < properties->GetCount(); ++i) {
        QString name = properties->GetItemName(i);
        if (name.startsWith(QLatin1Char('@')))
            name.remove(0, 1);
        try {
            SetPropText(element, name, properties->GetValue(i));
        } catch (const std::exception&) {
        }
    }
    return element;
}

VARDO_DESCRIBE(TDynamicModel)
{
    c.Object("ActualModel", &Self::ActualModel).NotStored();
    c.Integer("ActualIndex", &Self::ActualIndex);
    c.Boolean("Active", &Self::Active);
}

void TDynamicModel::FreeActual()
{
    if (!actual_)
        return;
    TElement* model = actual_;
    // Cleared before the model is freed, so code that asks for ActualModel during the destruction
    // gets null and not a half-destroyed model.
    actual_ = nullptr;
    Free(model);
    // The block registers refer to the objects of the model just freed.
    if (auto* world = dynamic_cast<TWorld*>(quindar::map::CurrentWorld()))
        if (TEntity* objects = world->GetObjectModel())
            if (TElement* reg = objects->FindElementByName(QStringLiteral("TRegister")))
                objects->FreeElement(reg);
}

// The model returned stays the property of this object. It is valid until another index is asked
// for or the object is destroyed, so callers must not keep or free it.
TElement* TDynamicModel::GetElement(int index)
{
    if (!Active)
        return inherited::GetElement(index);
    if (index == ActualIndex && actual_)
        return actual_;
    // The old model goes before the new one is built, so two are not held side by side.
    FreeActual();
    TOwned<TModelByScriptCreator> creator(new TModelByScriptCreator);
    // The inherited call fetches the script itself; calling this class's own GetElement here would
    // recurse while Active is set.
    creator->SetInput(inherited::GetElement(index));
    creator->DoIt();
    actual_ = creator->Output();
    // If nothing was built, actual_ is null and the test above fails, so the next call for the
    // same index tries again.
    ActualIndex = index;
    return actual_;
}

void TDynamicModel::BeforeDestruction()
{
    // Switched off first, so that an element access during the base class's teardown gets the
    // stored scripts and does not build a model.
    Active = false;
    FreeActual();
    inherited::BeforeDestruction();
}

VARDO_DESCRIBE(TModelScriptToDynamicModel) {}

// Each path becomes a layer script of its own. A layer with two paths in directory A and one in B
// gives two parts in the script for A and one in that for B. A TDynamicModel already set as output
// is added to, so a second run appends the parts again.
void TModelScriptToDynamicModel::DoIt()
{
    inherited::DoIt();
    if (!Output())
        SetOutput(new TDynamicModel);
    auto* dynamic = dynamic_cast<TDynamicModel*>(Output());
    auto* script = dynamic_cast<TModelScript*>(Input());
    if (!dynamic || !script)
        return;
    // While the scripts are sorted in, element access must give scripts and not models. It is left
    // off at the end, so the user of the model has to switch it on.
    dynamic->Active = false;
    for (int i = 0; i < script->GetCount(); ++i) {
        auto* layer = dynamic_cast<TLayerScript*>(script->GetElement(i));
        if (!layer)
            continue;
        for (int k = 0; k < layer->GetCount(); ++k) {
            auto* path = dynamic_cast<TPathElement*>(layer->GetElement(k));
            if (!path || path->OwnName() != QLatin1String("PATH"))
                continue;
            QString dir = platform::ExtractFilePath(path->GetAsString());
            // The directory doubles as the script's name, which lets later paths from the same
            // directory find it.
            auto* target = dynamic_cast<TModelScript*>(dynamic->FindElementByName(dir));
            if (!target) {
                target = new TModelScript;
                target->SetName(dir);
                dynamic->SetNextElement(target);
            }
            auto* part = new TLayerScript;
            part->SetName(layer->Name());
            part->Description = layer->Description;
            // A path element keeps no owners, so each script holds its own copy.
            auto* copy = new TPathElement;
            copy->SetName(path->OwnName());
            copy->SetAsString(path->GetAsString());
            part->SetNextElement(copy);
            if (layer->Properties())
                part->SetProperties(layer->Properties());
            target->SetNextElement(part);
        }
    }
}

} // namespace quindar::gis
