#pragma once
// TBitmapDevice draws into an image. TTileDevice renders a large target
// device in horizontal strips through an off-screen 24-bit image, copying
// each strip onto the target, so that the memory needed stays bounded.
#include "framework/canvasdevices/canvasdevice.h"
#include "platform/print/canvas.h"

#include <QImage>

#include <functional>
#include <memory>

namespace framework {

class TBitmapDevice : public TCanvasDevice {
    VARDO_CLASS(TBitmapDevice, TCanvasDevice)
public:
    ~TBitmapDevice() override;
    QImage* Bitmap() const { return bitmap_; }
    // Frees the held image when owned, binds a canvas to the new one (of
    // `dpi` pixels an inch) and prepares the page from it; nullptr unbinds.
    void SetBitmap(QImage* bitmap, int dpi = 96);
    bool OwnsBitmap() const { return ownsBitmap_; }
    void SetOwnsBitmap(bool owns) { ownsBitmap_ = owns; }
    // Ends painting so that the image can be read.
    void Flush();

private:
    QImage* bitmap_ = nullptr;
    bool ownsBitmap_ = false;
    std::unique_ptr<platform::print::TCanvas> bitmapCanvas_;
};

// What the tile device's budget reads of the memory status (bytes,
// saturated at 4,294,967,295).
struct TTileMemory {
    quint32 AvailMemory = 0;
    quint32 AvailPageFile = 0;
};
TTileMemory CurrentTileMemory();
// Tests give the status that the tile device reads; empty restores the system's.
void SetTileMemorySource(std::function<TTileMemory()> source);

class TTileDevice : public TBitmapDevice, public TStripDevice {
    VARDO_CLASS(TTileDevice, TBitmapDevice)
public:
    // Splits the target's page into strips within the memory budget and
    // prepares strip 0. A strip that cannot be made (page width 0, or no
    // memory even for one row) stops with a code-8 text: Finished, no strip.
    void Attach(TDevice* target) override;
    virtual void NextTile();
    void BeginOutput() override { Clear(); }
    // Copies the strip onto the target at (0, TileTop).
    void EndOutput() override;

    TDevice* Target() const override { return target_.Get(); }
    TDevice* AsDevice() override { return this; }
    void NextStrip() override { NextTile(); }
    bool Finished() const override { return finished_; }
    qint32 TileCount() const override { return tileCount_; }
    qint32 TileIndex() const { return tileIndex_; }
    qint32 TileTop() const { return tileTop_; }
    qint32 TileHeight() const { return Bitmap() ? Bitmap()->height() : 0; }

private:
    qint32 MemoryBudget();
    // The own projection shows the target's rows from firstRow on.
    void SetupStrip(qint32 firstRow);
    TWeakRef<TDevice> target_;
    bool finished_ = true;
    qint32 tileCount_ = 0;
    qint32 tileIndex_ = 0;
    qint32 tileTop_ = 0;
};

// Registers the canvas devices' tile device as the one interpreters create.
void RegisterCanvasDeviceClasses();

} // namespace framework
