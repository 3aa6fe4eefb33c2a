#pragma once
// A panel holding one picture ("Image") that the map is drawn into: it
// keeps the pointer's pixel position, reports mouse and drag events through
// one hook, follows the panel's size and exports the picture as JPEG or BMP.
#include "programs/quindar/map/draw/imagetools.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace quindar::map {

class TPanelPicture;

class TImagePanel : public QWidget, public TMapPicture {
public:
    // Event kinds given to the mouse event hook.
    enum EventKind : qint32 { MouseMoveKind = 0, MouseDownKind, MouseUpKind, StartDragKind, DragOverKind,
                              DragDropKind, EndDragKind };
    using TMouseHandler = std::function<void(quint8 button, quint8 shift, qint32 x, qint32 y)>;

    explicit TImagePanel(QWidget* parent = nullptr);

    qint32 PixelX = 0;
    qint32 PixelY = 0;
    qint32 JPGCompressionQuality = 0; // 1..100; 0 or less: the encoder's default
    bool JPGGrayscale = false;
    qint32 JPGPixelFormat = 0; // 0 = 24 bits, 1 = 8 bits a pixel

    TMouseHandler OnMouseMove, OnMouseDown, OnMouseUp, OnDragOver, OnDragDrop, OnEndDrag;
    std::function<void()> OnStartDrag, OnClick, OnDblClick;

    QWidget* Picture() const;
    // Both write beside the file and rename it in; false (with a message)
    // when the file cannot be written.
    bool ExportToJPGFile(const QString& fileName);
    bool ExportToBMPFile(const QString& fileName);
    // Paints the whole picture white.
    void Clear();

    // The picture as the image tool manager sees it.
    QImage* Bitmap() override { return &bitmap_; }
    void Repaint() override;
    bool IsVisible() const override { return isVisible(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    qint32 CursorNumber() const override { return cursor_; }
    void SetCursorNumber(qint32 number) override;
    void BeginDrag() override;

    // The picture's events (the picture widget calls them).
    virtual void MouseMove(quint8 shift, qint32 x, qint32 y);
    virtual void MouseDown(quint8 button, quint8 shift, qint32 x, qint32 y);
    virtual void MouseUp(quint8 button, quint8 shift, qint32 x, qint32 y);
    virtual void MouseEventHook(qint32 kind, quint8 button, quint8 shift, qint32 x, qint32 y);
    virtual void StartDrag();
    virtual void DragOver(qint32 x, qint32 y);
    virtual void DragDrop(qint32 x, qint32 y);
    virtual void EndDrag(qint32 x, qint32 y);

protected:
    // The screen cursor of a cursor number (0 the default cursor).
    virtual QCursor CursorFor(qint32 number) const;
    void resizeEvent(QResizeEvent* event) override;
    // Sizes the bitmap to the panel; true when its size changed.
    bool SizeBitmap();

private:
    friend class TPanelPicture;
    QImage bitmap_;
    TPanelPicture* picture_ = nullptr;
    qint32 cursor_ = 0;
    // A drag asked for by the manager starts after the pointer moved 2 pixels.
    enum class Drag { None, Armed, Dragging } drag_ = Drag::None;
    QPoint dragFrom_;
};

} // namespace quindar::map
