/*
 * Drives the map engine from an image panel while keeping little state of its own. Calls look the
 * engine up afresh from script::World(): MainTool takes the world's main tool, Manager its image
 * tool manager and Projection the page projection of the manager's device. Where a link is missing
 * the lookup gives null, and callers do nothing or return 0, false, null or an empty string. Init
 * makes or adopts the world and binds this panel to it; Done frees that world. Between calls
 * touched_ remembers the tool last created or activated. Mouse events travel the other way, from
 * the picture to the manager as engine messages.
 */
#include "programs/quindar/map/ui/vardopanel.h"

#include "programs/quindar/map/draw/maintool.h"

#include "framework/devices/device.h"
#include "framework/devices/projection.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/spatial/spaceentity.h"
#include "platform/ui/interaction.h"
#include "script/explorer/explorer.h"

#include <QApplication>
#include <QResizeEvent>

#include <algorithm>

namespace quindar::map {

using namespace framework;

namespace {

// The message codes of the picture's event kinds.
constexpr qint32 kMouseMessage[] = {mapmsg::MouseMove, mapmsg::MouseDown, mapmsg::MouseUp, mapmsg::StartDrag,
                                    mapmsg::DragOver,  mapmsg::DragDrop,  mapmsg::EndDrag};

// A null entity gives an empty list and null elements are skipped, so the list can be shorter than
// Count() and a position in it is not an index into the entity.
QStringList NamesOf(TEntity* entity)
{
    QStringList names;
    if (entity)
        for (int i = 0; i < entity->Count(); ++i)
            if (TElement* e = entity->Element(i))
                names << e->GetName();
    return names;
}

// Rounds to the nearest pixel, halves away from zero, and keeps the result within -32000 to 32000:
// 12.5 gives 13 and 40000.2 gives 32000. The clamp comes before the cast because converting a
// double that qint32 cannot hold is undefined.
qint32 ClampedPixel(double value)
{
    return qint32(std::clamp<double>(std::round(value), -32000, 32000));
}

} // namespace

// An empty list gives an empty string, while a list with one empty name gives a bare pair of
// quotes. No space follows the comma.
QString QuotedNames(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << u'"' + name + u'"';
    return quoted.join(u',');
}

TVardoPanel::TVardoPanel(QWidget* parent) : TImagePanel(parent) {}

TVardoPanel::~TVardoPanel()
{
    Busy = true;
    QApplication::beep();
}

// Null both when there is no world and when the world's main tool is of another class, since
// dynamic_cast tests the real type. The pointer is not kept, because it could outlive the world
// that Done frees.
TMainTool* TVardoPanel::MainTool() const
{
    TWorld* world = script::World();
    return world ? dynamic_cast<TMainTool*>(world->GetMainTool()) : nullptr;
}

TImageToolManager* TVardoPanel::Manager() const
{
    TMainTool* tool = MainTool();
    return tool ? tool->GetImageToolManager() : nullptr;
}

// Tests each link from manager to device to projection, so a caller needs a single null check.
TPageProjection* TVardoPanel::Projection() const
{
    TImageToolManager* manager = Manager();
    TDevice* device = manager ? manager->GetDevice() : nullptr;
    return device ? device->Projection() : nullptr;
}

// Tells whether the process has a world, whoever made it. It can be true while MainTool is null,
// so it does not replace the null checks on MainTool.
bool TVardoPanel::Initialized() const { return script::World() != nullptr; }

// False in one case: a world exists but its main tool is not the map's. That is the state in which
// Init throws.
bool TVardoPanel::CanInit() const { return !Initialized() || MainTool() != nullptr; }

// Starting and stopping --------------------------------------------------------------

void TVardoPanel::Init()
{
    Busy = true;
    // With a world already there nothing is created: a second Init, or the Init of another panel,
    // binds the existing main tool to the calling panel.
    if (!Initialized()) {
        // The main tool creates the world and becomes its main tool. The
        // class registry is the process's own and outlives every world.
        new TMainTool;
    }
    // Looked up rather than taken from the new above, so an existing world is checked in the same
    // way as a fresh one. The throw comes before the tool is given this panel.
    TMainTool* tool = MainTool();
    if (!tool)
        throw Exception(QStringLiteral("Mapu nelze spustit: svět nemá mapový hlavní nástroj."));
    tool->SetImage(this);
    tool->DoIt();
    // The handlers are passed on as they stand now. One assigned to the panel later does not reach
    // the tool from here until Init runs again.
    tool->OnSelect = OnSelect;
    tool->OnToolDone = OnToolDone;
    tool->OnToolChange = OnToolChange;
    SizeBitmap();
}

// Drops the panel's own references first and frees the world last, so touched_ is not left on a
// tool of a world that is gone. The world is freed whatever its main tool is; without one just the
// panel's fields are reset.
void TVardoPanel::Done()
{
    Busy = true;
    ActualMap.clear();
    touched_ = nullptr;
    if (TWorld* world = script::World())
        Free(world);
}

void TVardoPanel::ReView()
{
    if (TMainTool* tool = MainTool())
        tool->ReView();
}

// The base takes the new size first, then the device is prepared for it, then ReView runs.
// NoReviewOnResize skips the last two steps.
void TVardoPanel::resizeEvent(QResizeEvent* event)
{
    TImagePanel::resizeEvent(event);
    if (NoReviewOnResize || !Initialized())
        return;
    if (TImageToolManager* manager = Manager())
        if (TDevice* device = manager->GetDevice())
            device->Prepare(0);
    ReView();
}

// Properties ---------------------------------------------------------------------------

void TVardoPanel::SetScriptName(const QString& fileName)
{
    if (TMainTool* tool = MainTool())
        tool->SetExecuteScript(fileName);
}

QString TVardoPanel::Layers()
{
    TMainTool* tool = MainTool();
    return tool ? QuotedNames(NamesOf(tool->GetLayersEntity())) : QString();
}

QString TVardoPanel::Maps()
{
    TMainTool* tool = MainTool();
    return tool ? QuotedNames(NamesOf(tool->GetMapsEntity())) : QString();
}

// Converts the stored PixelX at the time of the call, so the answer follows a change of view even
// if the pointer rests. The 0 returned without a projection cannot be told from a real coordinate
// 0.
double TVardoPanel::WorldX()
{
    TPageProjection* p = Projection();
    return p ? p->DeviceXToWorld(PixelX) : 0;
}

double TVardoPanel::WorldY()
{
    TPageProjection* p = Projection();
    return p ? p->DeviceYToWorld(PixelY) : 0;
}

// Sets the stored pixel from a world coordinate; the view stays where it is. With OriginX 100,
// ScaleX 2 and x 150, PixelX becomes (150 - 100) / 2 = 25. A zero scale gives pixel 0 instead of a
// division by zero. Pixels are whole, so WorldX may read back a slightly different value.
void TVardoPanel::SetWorldX(double x)
{
    if (TPageProjection* p = Projection())
        PixelX = p->ScaleX == 0 ? 0 : ClampedPixel((x - p->OriginX) / p->ScaleX);
}

// The subtraction is the reverse of the one for x, because with a positive scale world y grows up
// and pixels grow down: OriginY 500, ScaleY 2 and y 440 give PixelY 30.
void TVardoPanel::SetWorldY(double y)
{
    if (TPageProjection* p = Projection())
        PixelY = p->ScaleY == 0 ? 0 : ClampedPixel((p->OriginY - y) / p->ScaleY);
}

double TVardoPanel::ViewScale()
{
    TPageProjection* p = Projection();
    return p ? p->GetScale() : 0;
}

void TVardoPanel::SetViewScale(double scale)
{
    if (TPageProjection* p = Projection())
        p->SetScale(scale);
}

double TVardoPanel::VirtualScale()
{
    TPageProjection* p = Projection();
    return p ? p->GetVirtualScale() : 0;
}

void TVardoPanel::SetVirtualScale(double scale)
{
    if (TPageProjection* p = Projection())
        p->SetVirtualScale(scale);
}

double TVardoPanel::CenterX()
{
    TPageProjection* p = Projection();
    return p ? p->GetCenter_X() : 0;
}

double TVardoPanel::CenterY()
{
    TPageProjection* p = Projection();
    return p ? p->GetCenter_Y() : 0;
}

void TVardoPanel::SetCenterX(double x)
{
    if (TPageProjection* p = Projection())
        p->SetCenter_X(x);
}

void TVardoPanel::SetCenterY(double y)
{
    if (TPageProjection* p = Projection())
        p->SetCenter_Y(y);
}

// Defines a getter that reads the page's world rectangle anew and returns expr. The expression
// refers to the local r, so that name is part of the macro's contract with the lines using it.
#define VARDO_PAGE_RECT_VALUE(name, expr)                                                                              \
    double TVardoPanel::name()                                                                                         \
    {                                                                                                                  \
        TPageProjection* p = Projection();                                                                             \
        if (!p)                                                                                                        \
            return 0;                                                                                                  \
        const TWorldRect r = p->GetPageWorldRect();                                                                    \
        return expr;                                                                                                   \
    }
// The absolute value keeps the size positive even if the rectangle's edges are swapped: MinX 10
// and MaxX 4 give 6. The edge getters below return the edges as they are, without ordering them.
VARDO_PAGE_RECT_VALUE(ViewWidth, std::abs(r.MaxX - r.MinX))
VARDO_PAGE_RECT_VALUE(ViewHeight, std::abs(r.MaxY - r.MinY))
VARDO_PAGE_RECT_VALUE(ViewMinX, r.MinX)
VARDO_PAGE_RECT_VALUE(ViewMaxX, r.MaxX)
VARDO_PAGE_RECT_VALUE(ViewMinY, r.MinY)
VARDO_PAGE_RECT_VALUE(ViewMaxY, r.MaxY)
#undef VARDO_PAGE_RECT_VALUE

QString TVardoPanel::ServiceDirectory()
{
    TMainTool* tool = MainTool();
    return tool ? tool->GetOptionsObject()->GetServiceDirectory() : QString();
}

void TVardoPanel::SetServiceDirectory(const QString& dir)
{
    if (TMainTool* tool = MainTool())
        tool->GetOptionsObject()->SetServiceDirectory(dir);
}

// True just for a selected TSpaceEntity. A selected element of another class gives false here,
// though GetObjectProperty and SetObjectProperty still work on it.
bool TVardoPanel::IsSelObj()
{
    TMainTool* tool = MainTool();
    return tool && dynamic_cast<TSpaceEntity*>(tool->Selected()) != nullptr;
}

bool TVardoPanel::UseProtocol()
{
    TMainTool* tool = MainTool();
    return tool && tool->UseProtocol;
}

void TVardoPanel::SetUseProtocol(bool use)
{
    if (TMainTool* tool = MainTool())
        tool->UseProtocol = use;
}

QString TVardoPanel::Tools()
{
    TImageToolManager* manager = Manager();
    return manager ? QuotedNames(NamesOf(manager->GetTools())) : QString();
}

QString TVardoPanel::ActiveTool()
{
    TImageToolManager* manager = Manager();
    return manager ? manager->GetActiveToolName() : QString();
}

// An empty name switches the current tool off, a name the manager knows switches to that tool, and
// an unknown name is tried as an element class from which a tool is made. A tool that is not a
// TInteractiveTool is not activated.
void TVardoPanel::SetActiveTool(const QString& name)
{
    TImageToolManager* manager = Manager();
    if (!manager)
        return;
    if (name.isEmpty()) {
        // The tool last touched comes first; the manager's active tool stands in when there is
        // none.
        TElement* last = touched_.Get() ? touched_.Get() : manager->GetActiveTool();
        if (auto* tool = dynamic_cast<TInteractiveTool*>(last)) {
            tool->Deactivate();
            manager->SetActiveTool(nullptr);
            // Number 0 makes CursorFor skip the main tool's cursors and use the base panel's.
            SetCursorNumber(0);
        }
        return;
    }
    // Null here means either that there is no such tool or that it is not interactive; the second
    // FindTool below tells the two apart.
    auto* tool = dynamic_cast<TInteractiveTool*>(manager->FindTool(name));
    if (auto* last = dynamic_cast<TInteractiveTool*>(touched_.Get())) {
        last->Deactivate();
        // Choosing the tool already in use restarts it: it has just been deactivated and is
        // activated again, with manager, device and cursor left alone.
        if (last == tool) {
            last->Activate();
            return;
        }
    }
    // A known tool that is not interactive skips this block, so no second element is made under
    // its name, and it leaves at the null check below.
    if (!manager->FindTool(name)) {
        // The class may be named with or without its leading T: Zoom is looked up as Zoom, then as
        // TZoom. The name as given wins if both are registered.
        if (!FindElementClass(name) && !FindElementClass(u'T' + name)) {
            platform::Ui().Error(QStringLiteral("Neregistrovaný element: ") + name);
            return;
        }
        TElement* made = CreateElementByName(FindElementClass(name) ? name : u'T' + name);
        tool = dynamic_cast<TInteractiveTool*>(made);
        // The class is registered but does not make an interactive tool. The element has not been
        // handed to the manager, so it is freed here.
        if (!tool) {
            Free(made);
            return;
        }
        manager->SetNextTool(tool);
    }
    if (!tool)
        return;
    // The device and the cursor are set before Activate, so the tool starts with both in place.
    manager->SetActiveTool(tool);
    tool->SetDevice(manager->GetDevice());
    touched_ = tool;
    SetCursorNumber(tool->Cursor());
    tool->Activate();
}

// Numbers the main tool knows get its cursor; 0, unknown numbers and a panel without a main tool
// fall back to the base.
QCursor TVardoPanel::CursorFor(qint32 number) const
{
    TMainTool* tool = MainTool();
    if (tool && number != 0 && tool->HasCursor(number))
        return tool->Cursor(number);
    return TImagePanel::CursorFor(number);
}

// Methods ------------------------------------------------------------------------------

void TVardoPanel::LoadTools(const QString& packageName)
{
    // The extension is added here, so the name comes without it: Tools becomes Tools.BPL.
    if (TMainTool* tool = MainTool())
        tool->LoadToolPackage(packageName + QStringLiteral(".BPL"));
}

void TVardoPanel::ExploreWorld()
{
    TWorld* world = script::World();
    if (!world)
        return;
    // The explorer belongs to this call and goes when it returns, so Modal has to be set before
    // DoIt starts the run.
    TOwned<script::TExplorer> explorer(new script::TExplorer);
    explorer->Modal = true;
    explorer->SetInput(world);
    explorer->DoIt();
}

void TVardoPanel::AddToLayer(const QString& layerName, const QString& layerType, const QString& path)
{
    if (TMainTool* tool = MainTool())
        tool->AddToLayer(layerName, layerType, path);
}

void TVardoPanel::NewLayer(const QString& layerName)
{
    TMainTool* tool = MainTool();
    if (!tool)
        return;
    // An existing layer loses its elements but stays itself; an unknown name leaves a new, empty
    // layer.
    TInterpretLayer* layer = tool->FindOrCreateLayer(layerName);
    if (layer && layer->Count() > 0)
        layer->FreeAll();
}

void TVardoPanel::ClearMap(const QString& mapName)
{
    if (TMainTool* tool = MainTool())
        tool->ClearMap(mapName);
}

void TVardoPanel::AddToMap(const QString& mapName, const QString& layerName)
{
    if (TMainTool* tool = MainTool())
        tool->AddToMap(mapName, layerName);
}

void TVardoPanel::Print()
{
    if (TImageToolManager* manager = Manager())
        manager->PostMsg(mapmsg::Print, manager, nullptr);
}

void TVardoPanel::SetObjectProperty(const QString& property, const QString& value)
{
    TMainTool* tool = MainTool();
    if (TElement* selected = tool ? tool->Selected() : nullptr)
        SetPropText(selected, property, value);
}

QString TVardoPanel::GetObjectProperty(const QString& property)
{
    TMainTool* tool = MainTool();
    TElement* selected = tool ? tool->Selected() : nullptr;
    // An empty string can mean that nothing is selected or that the property's text is empty.
    return selected ? GetPropText(selected, property) : QString();
}

void TVardoPanel::CreateTool(const QString& className, const QString& toolName)
{
    TMainTool* tool = MainTool();
    if (!tool)
        return;
    // The class name is used as given; unlike SetActiveTool, this does not try it with a T in
    // front.
    auto* made = dynamic_cast<TTool*>(CreateElementByName(className));
    if (!made)
        return;
    made->SetName(toolName);
    tool->AddTool(made);
    touched_ = made;
}

void TVardoPanel::SetToolProperty(const QString& toolName, const QString& property, const QString& value)
{
    TMainTool* tool = MainTool();
    if (TElement* sub = tool ? tool->FindTool(toolName) : nullptr)
        SetPropText(sub, property, value);
}

QString TVardoPanel::GetToolProperty(const QString& toolName, const QString& property)
{
    TImageToolManager* manager = Manager();
    TElement* sub = manager ? manager->FindTool(toolName) : nullptr;
    return sub ? GetPropText(sub, property) : QString();
}

void TVardoPanel::ExecuteTool(const QString& toolName)
{
    TMainTool* tool = MainTool();
    auto* sub = tool ? dynamic_cast<TTool*>(tool->FindTool(toolName)) : nullptr;
    if (!sub)
        return;
    // The event carries the name the caller passed and comes after DoIt has returned. An unknown
    // name, or an element that is not a TTool, raises none.
    sub->DoIt();
    if (OnToolDone)
        OnToolDone(toolName);
}

void TVardoPanel::FreeTool(const QString& toolName)
{
    TMainTool* tool = MainTool();
    if (TElement* sub = tool ? tool->FindTool(toolName) : nullptr)
        Free(sub);
}

void TVardoPanel::SelectMap(const QString& mapName)
{
    TMainTool* tool = MainTool();
    if (!tool)
        return;
    TRectEntity* map = tool->FindOrCreateMap(mapName);
    // An empty map, including one just created by the lookup above, leaves the manager's previous
    // input and the script untouched.
    if (!map || map->Count() == 0)
        return;
    tool->SetUniversalScript();
    if (TImageToolManager* manager = Manager())
        manager->SetInput(map);
}

TRectEntity* TVardoPanel::LayersRoot()
{
    TMainTool* tool = MainTool();
    return tool ? tool->GetLayersEntity() : nullptr;
}

// Events -------------------------------------------------------------------------------

void TVardoPanel::MouseMove(quint8 shift, qint32 x, qint32 y)
{
    // The base goes first so that the event reports the position the panel holds after the move:
    // WorldX and WorldY read PixelX and PixelY, not the arguments x and y.
    TImagePanel::MouseMove(shift, x, y);
    if (OnWorldMouseMove)
        OnWorldMouseMove(this, WorldX(), WorldY());
}

void TVardoPanel::MouseEventHook(qint32 kind, quint8 button, quint8 shift, qint32 x, qint32 y)
{
    // The kind indexes kMouseMessage, so values outside the table are dropped. The table's order
    // must follow the numbering of the kinds; kind 1, for example, is posted as MouseDown.
    if (kind < 0 || kind > EndDragKind)
        return;
    if (TImageToolManager* manager = Manager())
        manager->PostMouseEvent(kMouseMessage[kind], manager, button, shift, x, y, true);
}

} // namespace quindar::map
