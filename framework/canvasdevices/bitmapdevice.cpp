/*
 * Draws into images and renders a large device strip by strip. Attach chooses a strip height from
 * the page size and a memory budget, allocates one image and aims the projection at the first
 * rows. The caller then repeats BeginOutput, the same drawing, EndOutput and NextTile until
 * Finished. EndOutput must come before NextTile, which moves tileTop_ on and reuses or drops the
 * image.
 */
#include "framework/canvasdevices/bitmapdevice.h"

#include "framework/canvasdevices/printdevice.h"
#include "framework/kernel/world.h"
#include "framework/system/memory.h"
#include "platform/print/canvas.h"


namespace framework {

namespace pp = platform::print;

namespace {
// Both budgets are in bytes. kLowBudget is the level below which MemoryBudget posts its texts and
// also the budget it may fall back to.
constexpr qint32 kDefaultBudget = 20000000;
constexpr qint32 kLowBudget = 2000000;
constexpr int kStripBytesPerPixel = 3; // RGB888

// The memory status of the machine: available physical memory, and that
// plus free swap. TMemoryElement's AvailMemory is not used: its formula works
// from 32-bit totals, which saturate on machines with more than 4 GB, and
// then answers 0.
TTileMemory SystemTileMemory()
{
    const TMemoryElement memory;
    return {memory.GetAvailPhys(), memory.GetAvailPageFile()};
}

std::function<TTileMemory()>& MemorySource()
{
    static std::function<TTileMemory()> source;
    return source;
}

TStripDevice* NewTileDevice() { return new TTileDevice(); }
} // namespace

TTileMemory CurrentTileMemory() { return MemorySource() ? MemorySource()() : SystemTileMemory(); }
void SetTileMemorySource(std::function<TTileMemory()> source) { MemorySource() = std::move(source); }

VARDO_DESCRIBE(TBitmapDevice) {}

TBitmapDevice::~TBitmapDevice() { SetBitmap(nullptr); }

void TBitmapDevice::SetBitmap(QImage* bitmap, int dpi)
{
    // The device lets go of the canvas, and the canvas of the image, before the image is deleted;
    // otherwise they would be left pointing at freed memory.
    SetCanvas(nullptr);
    bitmapCanvas_.reset();
    if (ownsBitmap_ && bitmap_ != bitmap)
        delete bitmap_;
    bitmap_ = bitmap;
    if (!bitmap_)
        return;
    bitmapCanvas_ = std::make_unique<pp::TCanvas>(bitmap_, dpi, bitmap_->size(), bitmap_);
    SetCanvas(bitmapCanvas_.get());
}

void TBitmapDevice::Flush()
{
    if (bitmapCanvas_)
        bitmapCanvas_->Suspend();
}

VARDO_DESCRIBE(TTileDevice) {}

// Returns bytes, or 0 for no limit. A nonzero MEMORY_TILE replaces the default, and available
// memory caps either. With 1,500,000 bytes available the first text is posted; the budget then
// becomes 2,000,000 if AvailPageFile is above that, else 0.
qint32 TTileDevice::MemoryBudget()
{
    qint64 budget = kDefaultBudget;
    if (TDevice* target = target_.Get())
        if (auto* world = dynamic_cast<TWorld*>(target->FindUpwardByClass(&TWorld::StaticClass())))
            if (TElement* raster = world->GetSystemRegister()->FindElementByName(QStringLiteral("RASTER")))
                if (const qint32 configured = raster->GetPropertyAsInteger(QStringLiteral("MEMORY_TILE")))
                    budget = configured;
    const TTileMemory memory = CurrentTileMemory();
    if (memory.AvailMemory < budget)
        budget = memory.AvailMemory;
    if (budget < kLowBudget) {
        PostTextMsg(8, QStringLiteral("TILE... kritický stav paměti: %1").arg(budget), nullptr);
        if (memory.AvailPageFile <= quint32(kLowBudget)) {
            PostTextMsg(8,
                        QStringLiteral("TILE... Zoufale kritický stav paměti ... uvolněte místo na swapovacím disku!"),
                        nullptr);
            budget = 0;
        } else {
            budget = kLowBudget;
        }
    }
    return qint32(budget);
}

void TTileDevice::Attach(TDevice* target)
{
    target_ = target;
    tileCount_ = 1;
    tileIndex_ = 0;
    tileTop_ = 0;
    finished_ = true;
    SetBitmap(nullptr);
    T_Page* targetPage = target ? target->Page() : nullptr;
    const qint32 width = targetPage ? targetPage->GetWidth() : 0;
    const qint32 height = targetPage ? targetPage->GetHeight() : 0;
    qint32 tileHeight = height;
    const qint32 budget = MemoryBudget();
    // Three halvings give 8 strips. Rounding up keeps count times height at least the page height:
    // 8001 rows become 4001, 2001, 1001. With budget 0 the page stays one strip unless its
    // allocation fails.
    if (budget != 0)
        while (tileCount_ < 5) {
            tileCount_ *= 2;
            tileHeight = (tileHeight + 1) / 2;
        }
    // A strip fails when it would exceed the budget or cannot be allocated;
    // halve it until it fits, down to one row.
    auto fits = [&](qint32 h) {
        return budget == 0 || qint64(width) * h * kStripBytesPerPixel <= budget;
    };
    std::unique_ptr<QImage> strip;
    while (width > 0 && tileHeight > 0) {
        if (fits(tileHeight)) {
            strip = std::make_unique<QImage>(width, tileHeight, QImage::Format_RGB888);
            if (!strip->isNull())
                break;
            strip.reset();
        }
        if (tileHeight == 1)
            break;
        tileCount_ *= 2;
        tileHeight = (tileHeight + 1) / 2;
    }
    if (!strip) {
        tileCount_ = 0;
        PostTextMsg(8, QStringLiteral("TILE... dlaždici %1 x %2 bodů nelze vytvořit, nic se nevykreslí")
                           .arg(width)
                           .arg(tileHeight),
                    nullptr);
        return;
    }
    // Rounding up can leave strips that start past the page. For 9 rows the height goes 5, 3, 2
    // and the eighth strip would start at row 14; the count drops to 5, whose last strip starts at
    // row 8.
    while (tileHeight * tileCount_ - tileHeight >= height)
        --tileCount_;
    PostTextMsg(44, QStringLiteral("TILE... Počet dlaždic %1").arg(tileCount_), nullptr);
    Application().ProcessMessages();
    // Set only after the former image was dropped above, so that ownership applies to the new
    // strip alone.
    SetOwnsBitmap(true);
    SetBitmap(strip.release());
    // SetBitmap has just given the page the canvas's resolution; the target's must replace it
    // before SetupStrip, or the strip would not match the target's scale.
    Page()->SetResolution(targetPage->HRes, targetPage->VRes);
    Page()->SetBackgroundColor(targetPage->BackgroundColor);
    SetupStrip(0);
    finished_ = false;
}

void TTileDevice::SetupStrip(qint32 firstRow)
{
    TDevice* target = target_.Get();
    TPageProjection* own = Projection();
    TPageProjection* theirs = target->Projection();
    // The strip's own centre row, so that the strip's pixel rows are the
    // target's rows from firstRow on (also for a shorter last strip).
    const qint32 centreRow = Page()->GetHeight() / 2;
    own->Angle = theirs->Angle;
    own->RotateCenter_X = theirs->RotateCenter_X;
    own->RotateCenter_Y = theirs->RotateCenter_Y;
    // With strips of 1001 rows the centre row is 500, so the strip starting at row 1001 is centred
    // on target row 1501.
    own->Setup({theirs->Center_X, theirs->DeviceYToWorld(firstRow + centreRow)}, Page(), theirs->Scale);
}

void TTileDevice::NextTile()
{
    if (finished_)
        return;
    const qint32 h = TileHeight();
    ++tileIndex_;
    tileTop_ += h;
    finished_ = tileIndex_ >= tileCount_;
    if (finished_) {
        SetBitmap(nullptr);
        return;
    }
    TDevice* target = target_.Get();
    const qint32 pageHeight = target && target->Page() ? target->Page()->GetHeight() : 0;
    // True when the strip reaches or passes the last row. With 9 rows and strips of 2, the strip
    // at row 8 gets an image of 1 row. The canvas is bound again because the assignment replaces
    // the pixels it was drawing on.
    if (pageHeight - 1 < h + tileTop_) {
        // The last strip ends with the target page; the own page keeps its rectangle.
        const qint32 rest = pageHeight - tileTop_;
        *Bitmap() = QImage(Bitmap()->width(), rest > 0 ? rest : 1, QImage::Format_RGB888);
        Canvas()->Rebind(Bitmap(), Bitmap()->size(), Bitmap());
    }
    SetupStrip(tileTop_);
}

void TTileDevice::EndOutput()
{
    auto* target = dynamic_cast<TCanvasDevice*>(target_.Get());
    if (!target || !Bitmap())
        return;
    Flush();
    // A printer is a canvas device too, so it is tested for first; the empty source rectangle
    // stands for the whole strip.
    if (auto* printer = dynamic_cast<TPrintDevice*>(target))
        printer->StretchDrawDevice(Bitmap(), {}, 0, tileTop_, Bitmap()->width(), Bitmap()->height());
    else if (pp::TCanvas* canvas = target->Canvas())
        canvas->Draw(0, tileTop_, *Bitmap());
}

void RegisterCanvasDeviceClasses()
{
    RegisterDeviceClasses();
    SetStripDeviceFactory(&NewTileDevice);
}

} // namespace framework
