/*
 * Loads a model, places it on a page and writes the picture as PNG or PDF. RenderFile picks the
 * device by the suffix of the output and hands it to RenderOnDevice, which sets up the projection
 * from DrawingExtent and the options and runs the interpreter with the script.
 * RegisterRenderClasses has to run before that, because model files and the script refer to
 * classes by name. Failures to load or save leave as Exception with a message for the user.
 */
#include "tools/vrdrender/render.h"

#include "framework/canvasdevices/bitmapdevice.h"
#include "framework/canvasdevices/printdevice.h"
#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/model/loader.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"
#include "framework/spatial/spatial.h"
#include "platform/fs/atomicfile.h"
#include "platform/print/printer.h"
#include "tools/vrdrender/interpreters.h"

#include <QBuffer>
#include <QFileInfo>

namespace vrdrender {

using namespace framework;

void RegisterRenderClasses()
{
    RegisterKernelClasses();
    RegisterRecursorClasses();
    RegisterModelClasses();
    RegisterSpatialClasses();
    RegisterCanvasDeviceClasses();
    RegisterInterpretClasses();
    RegisterInterpretScriptClasses();
    for (const TClassInfo* cls : {&TAreaFillInterpret::StaticClass(), &TLineInterpret::StaticClass(),
                                  &TPointInterpret::StaticClass(), &TTextInterpret::StaticClass()})
        RegisterElementClass(*cls);
}

namespace {
// A valid spatial entity adds its rectangle and ends the descent, so its own children are not
// visited. Other rectangle entities, invalid spatial ones included, are searched through their
// children; elements of other classes are passed over. The depth limit ends the recursion on very
// deep trees.
void Include(TWorldRect& extent, bool& any, TElement* element, int depth)
{
    auto* rect = dynamic_cast<TRectEntity*>(element);
    if (!rect || depth > 64)
        return;
    if (dynamic_cast<TSpaceEntity*>(rect) && rect->GetIsValid()) {
        const TWorldRect r = rect->GetRectangle()->GetWorldRect();
        // The first rectangle replaces the initial value, which would otherwise count as part of
        // the drawing. Later ones widen it: X from 1000 to 1100 and from 1120 to 1190 give 1000 to
        // 1190.
        if (!any)
            extent = r;
        extent = {std::min(extent.MinX, r.MinX), std::min(extent.MinY, r.MinY), std::max(extent.MaxX, r.MaxX),
                  std::max(extent.MaxY, r.MaxY)};
        any = true;
        return;
    }
    for (int i = 0; i < rect->GetCount(); ++i)
        Include(extent, any, rect->GetElement(i), depth + 1);
}
} // namespace

TWorldRect DrawingExtent(TElement* root)
{
    TWorldRect extent;
    bool any = false;
    if (auto* entity = dynamic_cast<TEntity*>(root)) {
        // Include drops a root that is no rectangle entity, so for a root that is not spatial the
        // children are passed in one by one. When nothing valid is found, the result is a default
        // TWorldRect.
        if (dynamic_cast<TSpaceEntity*>(root))
            Include(extent, any, root, 0);
        else
            for (int i = 0; i < entity->GetCount(); ++i)
                Include(extent, any, entity->GetElement(i), 0);
    }
    return extent;
}

void RenderOnDevice(TElement* root, TDevice& device, const TRenderOptions& options)
{
    TPageProjection* projection = device.Projection();
    const TWorldRect extent = DrawingExtent(root);
    if (options.Scale) {
        // Without a given centre the middle of the extent is used: X from 1000 to 1190 and Y from
        // 2000 to 2160 give (1095, 2080).
        projection->SetCenterPoint(options.Center.value_or(
            TWorldPoint{(extent.MinX + extent.MaxX) / 2, (extent.MinY + extent.MaxY) / 2}));
        projection->SetScale(*options.Scale);
    } else {
        // Fitting sets the centre as well, so a centre from the options has to come after it.
        projection->FitToWorldRect(extent);
        if (options.Center)
            projection->SetCenterPoint(*options.Center);
    }
    // Zero means the centre of the view, not the world origin: with centre (1100, 2080) and an
    // angle of pi / 2, the point (1020, 2020) is drawn at (1040, 2160).
    projection->RotateCenter_X = 0;
    projection->RotateCenter_Y = 0;
    projection->SetAngle(options.Angle);

    TOwned<TUniversalInterpret> interpret(new TUniversalInterpret());
    interpret->SetName(QStringLiteral("vrdrender"));
    interpret->SetScript(CreateRenderScript());
    interpret->Tile = options.Tile;
    interpret->SetDevice(&device);
    interpret->SetInput(root);
    device.Page()->SetBackgroundColor(0xFFFFFF);
    device.BeginOutput();
    interpret->DoIt();
    device.EndOutput();
    // The device belongs to the caller, so the interpreter lets go of it before it is destroyed.
    interpret->SetDevice(nullptr);
}

namespace {
TOwned<TElement> LoadModel(const QString& model)
{
    TOwned<TLoad> loader(new TLoad(model));
    try {
        loader->DoIt();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Soubor modelu \"%1\" nelze načíst: %2").arg(model, MessageOf(e)));
    }
    // Takes over the loaded tree. A load that ends without an exception but also without a root is
    // an error too, so callers get a root or an exception.
    TOwned<TElement> root(loader->Output());
    if (!root)
        throw Exception(QStringLiteral("Soubor modelu \"%1\" nelze načíst.").arg(model));
    return root;
}
} // namespace

void RenderFile(const QString& model, const QString& out, const TRenderOptions& options)
{
    TOwned<TElement> root = LoadModel(model);
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        // The page comes from the printer device; Size and PixelsPerMetre are not used here.
        TOwned<TPrintDevice> device(new TPrintDevice(out));
        RenderOnDevice(root.get(), *device, options);
        try {
            device->EndJob();
        } catch (const std::exception& e) {
            throw Exception(QString::fromUtf8(e.what()));
        }
        return;
    }
    if (suffix != QLatin1String("png"))
        throw Exception(QStringLiteral("Výstup \"%1\" musí být soubor .png nebo .pdf.").arg(out));
    // Checked here as well as on the command line, since RenderFile can be called directly.
    if (options.Size.width() <= 0 || options.Size.height() <= 0 || options.PixelsPerMetre <= 0)
        throw Exception(QStringLiteral("Rozměr obrázku a rozlišení musí být kladné."));
    TOwned<TBitmapDevice> device(new TBitmapDevice());
    // The device is made the owner of the image, which is passed as a bare pointer.
    device->SetOwnsBitmap(true);
    device->SetBitmap(new QImage(options.Size, QImage::Format_RGB32));
    // With 4000 pixels a metre, 1000 pixels are 0.25 m of page, or 250 m of the world at scale
    // 1000.
    device->Page()->SetResolution(options.PixelsPerMetre, options.PixelsPerMetre);
    RenderOnDevice(root.get(), *device, options);
    device->Flush();
    // The PNG is encoded in memory first, so a failed encoding does not touch the output file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!device->Bitmap()->save(&buffer, "PNG"))
        throw Exception(QStringLiteral("Obrázek \"%1\" nelze uložit.").arg(out));
    try {
        platform::WriteFileAtomically(out, bytes);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Obrázek \"%1\" nelze uložit: %2").arg(out, QString::fromUtf8(e.what())));
    }
}

} // namespace vrdrender
