/*
 * Keeps an off-screen bitmap as large as the panel, shows it through a child widget, and turns
 * that widget's mouse events into panel events. Each event goes to the virtual hook first and then
 * to the optional handler. A small state machine decides whether moves and releases are ordinary
 * or belong to a drag: BeginDrag arms it, MouseMove starts it and MouseUp ends it. Export encodes
 * the same bitmap that is painted.
 */
#include "programs/quindar/map/ui/imagepanel.h"

#include "programs/quindar/map/ui/panelevents.h"

#include "platform/fs/atomicfile.h"
#include "platform/ui/interaction.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>

namespace quindar::map {

// The picture: paints the panel's bitmap and hands its events to the panel.
class TPanelPicture : public QWidget {
public:
    explicit TPanelPicture(TImagePanel* panel) : QWidget(panel), panel_(panel)
    {
        setObjectName(QStringLiteral("Image"));
        // Without tracking, Qt sends moves only while a button is held, and PixelX and PixelY
        // would not follow a hovering pointer.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, panel_->bitmap_);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        panel_->MouseDown(MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(),
                          e->pos().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        panel_->MouseMove(ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(), e->pos().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        panel_->MouseUp(MouseButtonOf(e->button()), ShiftStateOf(e->modifiers(), e->buttons()), e->pos().x(),
                        e->pos().y());
        // Comes after MouseUp, so a click handler finds the drag state already back at None.
        if (panel_->OnClick && e->button() == Qt::LeftButton)
            panel_->OnClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (panel_->OnDblClick)
            panel_->OnDblClick();
        // The base handler calls mousePressEvent, so the second press of a double click also
        // arrives as MouseDown.
        QWidget::mouseDoubleClickEvent(e);
    }

private:
    TImagePanel* panel_;
};

TImagePanel::TImagePanel(QWidget* parent) : QWidget(parent)
{
    // Starting with one pixel gives the device a valid image to draw into before the first resize.
    bitmap_ = QImage(1, 1, QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    picture_ = new TPanelPicture(this);
}

QWidget* TImagePanel::Picture() const { return picture_; }

void TImagePanel::Repaint() { picture_->update(); }

QCursor TImagePanel::CursorFor(qint32 number) const
{
    return number == 0 ? QCursor(Qt::ArrowCursor) : QCursor(Qt::CrossCursor);
}

void TImagePanel::SetCursorNumber(qint32 number)
{
    cursor_ = number;
    picture_->setCursor(CursorFor(number));
}

// The drag is measured from the last pointer position MouseMove stored. A call while a drag is
// armed or running changes nothing.
void TImagePanel::BeginDrag()
{
    if (drag_ != Drag::None)
        return;
    drag_ = Drag::Armed;
    dragFrom_ = QPoint(PixelX, PixelY);
}

bool TImagePanel::SizeBitmap()
{
    picture_->setGeometry(rect());
    // A side of zero would give a null image, so a panel of 0 by 300 gets a bitmap of 1 by 300.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (bitmap_.size() == size)
        return false;
    // The same QImage object keeps its address: the device draws into it.
    bitmap_ = QImage(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. The old drawing is lost here, so the map must be drawn
    // again after a change of size.
    bitmap_.fill(Qt::white);
    return true;
}

void TImagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SizeBitmap();
}

void TImagePanel::Clear()
{
    bitmap_.fill(Qt::white);
    Repaint();
}

namespace {

// Encodes into memory first, so a failed encoding never touches the file. Encoder failures and
// exceptions from writing end in the same message and a false result.
bool WriteImage(const QImage& image, const QString& fileName, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = image.save(&buffer, format, quality);
    if (ok) {
        try {
            platform::WriteFileAtomically(fileName, bytes);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok)
        platform::Ui().Error(QStringLiteral("Obrázek %1 nelze uložit.").arg(fileName));
    return ok;
}

} // namespace

bool TImagePanel::ExportToJPGFile(const QString& fileName)
{
    int quality = -1; // the encoder's default
    if (JPGCompressionQuality > 0) {
        // The limit is stored back in the field: 150 becomes 100 and stays so for later exports.
        JPGCompressionQuality = std::min(JPGCompressionQuality, 100);
        quality = JPGCompressionQuality;
    }
    if (JPGPixelFormat > 1)
        JPGPixelFormat = 1;
    const QImage image = JPGGrayscale ? bitmap_.convertToFormat(QImage::Format_Grayscale8) : bitmap_;
    return WriteImage(image, fileName, "JPEG", quality);
}

bool TImagePanel::ExportToBMPFile(const QString& fileName) { return WriteImage(bitmap_, fileName, "BMP", -1); }

// Events: the hook first, then the handler of the same name.

void TImagePanel::MouseEventHook(qint32, quint8, quint8, qint32, qint32) {}

void TImagePanel::MouseMove(quint8 shift, qint32 x, qint32 y)
{
    // Stored before any handler runs, so a BeginDrag called from one starts at this position.
    PixelX = x;
    PixelY = y;
    // The distance is the sum of both axes: one pixel right and one down starts the drag, one
    // pixel right alone does not.
    if (drag_ == Drag::Armed && (QPoint(x, y) - dragFrom_).manhattanLength() >= 2) {
        drag_ = Drag::Dragging;
        StartDrag();
    }
    // The move that starts the drag also reports the first DragOver; ordinary move events stop
    // until release.
    if (drag_ == Drag::Dragging) {
        DragOver(x, y);
        return;
    }
    MouseEventHook(MouseMoveKind, 0, shift, x, y);
    if (OnMouseMove)
        OnMouseMove(0, shift, x, y);
}

void TImagePanel::MouseDown(quint8 button, quint8 shift, qint32 x, qint32 y)
{
    MouseEventHook(MouseDownKind, button, shift, x, y);
    if (OnMouseDown)
        OnMouseDown(button, shift, x, y);
}

void TImagePanel::MouseUp(quint8 button, quint8 shift, qint32 x, qint32 y)
{
    if (drag_ == Drag::Dragging) {
        // Reset before the handlers run, so they may arm a new drag.
        drag_ = Drag::None;
        DragDrop(x, y);
        EndDrag(x, y);
        return;
    }
    // An armed drag that never moved far enough ends here as an ordinary release.
    drag_ = Drag::None;
    MouseEventHook(MouseUpKind, button, shift, x, y);
    if (OnMouseUp)
        OnMouseUp(button, shift, x, y);
}

void TImagePanel::StartDrag()
{
    MouseEventHook(StartDragKind, 0, 0, 0, 0);
    if (OnStartDrag)
        OnStartDrag();
}

void TImagePanel::DragOver(qint32 x, qint32 y)
{
    MouseEventHook(DragOverKind, 0, 0, x, y);
    if (OnDragOver)
        OnDragOver(0, 0, x, y);
}

void TImagePanel::DragDrop(qint32 x, qint32 y)
{
    MouseEventHook(DragDropKind, 0, 0, x, y);
    if (OnDragDrop)
        OnDragDrop(0, 0, x, y);
}

void TImagePanel::EndDrag(qint32 x, qint32 y)
{
    MouseEventHook(EndDragKind, 0, 0, x, y);
    if (OnEndDrag)
        OnEndDrag(0, 0, x, y);
}

} // namespace quindar::map
