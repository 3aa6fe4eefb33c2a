#pragma once
// The map drawn into a picture of its host (the map panel): the image canvas
// device (a bitmap device that asks for a repaint after every output), the
// image tool manager (a form tool manager without a window, with the map
// panel's tools) and the panning tool that moves the map with a drag.
#include "programs/quindar/map/draw/maptools.h"

#include "framework/canvasdevices/bitmapdevice.h"

#include <memory>

namespace quindar::map {

// Writes the picture beside the file and renames it in (PNG, BMP or JPEG
// by the extension); false when it cannot be written.
bool SaveImageAtomically(const QImage& image, const QString& file);

class TImageCanvasDevice : public framework::TBitmapDevice {
    VARDO_CLASS(TImageCanvasDevice, TBitmapDevice)
public:
    // Processes pending messages and posts 49 to the owners.
    void EndOutput() override;
};

// The host's picture: its bitmap, visibility, cursor, repaint and the
// drag-and-drop that panning uses.
class TMapPicture {
public:
    virtual ~TMapPicture() = default;
    virtual QImage* Bitmap() = 0;
    virtual void Repaint() {}
    virtual bool IsVisible() const { return true; }
    virtual void SetVisible(bool) {}
    virtual qint32 CursorNumber() const { return 0; }
    virtual void SetCursorNumber(qint32) {}
    // Starts a drag that begins after the pointer has moved 2 pixels.
    virtual void BeginDrag() {}
};

// A picture without a window: a bitmap of a given size.
class TOffscreenPicture : public TMapPicture {
public:
    explicit TOffscreenPicture(QSize size);
    QImage* Bitmap() override { return &image_; }
    bool IsVisible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    qint32 CursorNumber() const override { return cursor_; }
    void SetCursorNumber(qint32 n) override { cursor_ = n; }
    void BeginDrag() override { ++drags_; }
    int Drags() const { return drags_; }

private:
    QImage image_;
    bool visible_ = true;
    qint32 cursor_ = 0;
    int drags_ = 0;
};

class TImageToolManager : public TFormToolManager {
    VARDO_CLASS(TImageToolManager, TFormToolManager)
public:
    TMapPicture* Image() const { return picture_; }
    // Taken only while no picture is set (not owned).
    void SetImage(TMapPicture* picture);
    void SetActiveTool(framework::TTool* tool) override;
    bool GetVisible() override;
    void SetVisible(bool visible) override;
    qint32 GetCursor() override;
    void SetCursor(qint32 number) override;
    void MouseDown(TVardoMouseEvent&, bool&) override {}
    void MouseMove(TVardoMouseEvent& event, bool& handled) override;
    void HandleMessage(framework::TVardoMessage*& message, bool& handled) override;

protected:
    void CreateForm() override {}
    void BindBitmap() override {}
    void CreateTools() override;
    void RefreshPicture() override;
    QImage* PictureBitmap() override { return picture_ ? picture_->Bitmap() : nullptr; }

private:
    TMapPicture* picture_ = nullptr;
};

class TShiftImage : public TInteractiveTool {
    VARDO_CLASS(TShiftImage, TInteractiveTool)
public:
    void StartDrag(TVardoMouseEvent& event, bool& handled) override;
    void DragOver(TVardoMouseEvent& event, bool& handled) override;
    void DragDrop(TVardoMouseEvent& event, bool& handled) override;
    void EndDrag(TVardoMouseEvent& event, bool& handled) override;

private:
    TImageCanvasDevice* Canvas();
    std::unique_ptr<QImage> saved_;
    bool firstMove_ = false;
    QPoint start_, last_;
};

} // namespace quindar::map
