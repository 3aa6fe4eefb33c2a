/*
 * Draws a map into a picture that belongs to its host and lets the user pan it. The tool manager
 * borrows the host's picture, gives its bitmap to the canvas device and passes visibility, cursor
 * and drag starts on to it. The device posts a refresh to its owners after each output. During a
 * drag the panning tool shifts a saved copy of the bitmap by the pointer's way, and at the drop it
 * moves the centre of the projection and posts a redraw.
 */
#include "programs/quindar/map/draw/imagetools.h"

#include "framework/devices/projection.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "platform/fs/atomicfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TImageCanvasDevice) {}
VARDO_DESCRIBE(TImageToolManager) {}
VARDO_DESCRIBE(TShiftImage) {}

bool SaveImageAtomically(const QImage& image, const QString& file)
{
    QString format = QFileInfo(file).suffix().toUpper();
    if (format == u"JPG")
        format = QStringLiteral("JPEG");
    if (format.isEmpty())
        format = QStringLiteral("BMP");
    // The picture is encoded in memory first, so a format that cannot be written fails before the
    // target file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format.toLatin1().constData()))
        return false;
    try {
        platform::WriteFileAtomically(file, bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void TImageCanvasDevice::EndOutput()
{
    TBitmapDevice::EndOutput();
    Flush();
    Application().ProcessMessages();
    PostMsgToOwners(mapmsg::Refresh, nullptr);
}

TOffscreenPicture::TOffscreenPicture(QSize size) : image_(size, QImage::Format_RGB32) { image_.fill(Qt::white); }

// Image tool manager -----------------------------------------------------------

void TImageToolManager::SetImage(TMapPicture* picture)
{
    if (picture_ || !picture)
        return;
    // A canvas device that exists by now gets the bitmap here; otherwise just the pointer is kept,
    // for PictureBitmap to hand out.
    picture_ = picture;
    if (auto* device = dynamic_cast<TImageCanvasDevice*>(GetDevice()))
        device->SetBitmap(picture->Bitmap());
}

void TImageToolManager::SetActiveTool(TTool* tool)
{
    if (!tool) {
        SetActiveIndex(-1);
        return;
    }
    tool->SetInput(Input());
    const int index = GetTools()->IndexOfElement(tool);
    SetActiveIndex(index);
}

void TImageToolManager::CreateTools()
{
    const std::pair<const char*, const char*> selectors[] = {
        {"TPointSelector", "Vybírání bodů"}, {"TLineSelector", "Vybírání linií"}, {"TAreaSelector", "Vybírání ploch"}};
    // The selectors are found by class name at run time. A name without a registered class is
    // passed over, and the viewer and the panning tool are still made.
    for (const auto& [cls, name] : selectors)
        if (FindElementClass(QString::fromLatin1(cls)))
            if (auto* tool = dynamic_cast<TInteractiveTool*>(CreateElementByName(QString::fromLatin1(cls)))) {
                tool->SetName(QString::fromUtf8(name));
                SetNextTool(tool);
            }
    auto* viewer = new TViewer;
    viewer->SetName(QStringLiteral("VIEWER"));
    SetNextTool(viewer);
    auto* shift = new TShiftImage;
    shift->SetName(QStringLiteral("Posun"));
    SetNextTool(shift);
}

bool TImageToolManager::GetVisible() { return picture_ && picture_->IsVisible(); }

void TImageToolManager::SetVisible(bool visible)
{
    if (!picture_)
        return;
    picture_->SetVisible(visible);
    // The picture has its new visibility by now; an exception from preparing the device is dropped
    // and does not reach the caller.
    try {
        if (TDevice* d = GetDevice())
            d->Prepare(0);
    } catch (...) {
    }
}

qint32 TImageToolManager::GetCursor() { return picture_ ? picture_->CursorNumber() : 0; }

void TImageToolManager::SetCursor(qint32 number)
{
    if (picture_)
        picture_->SetCursorNumber(number);
}

void TImageToolManager::RefreshPicture()
{
    if (picture_)
        picture_->Repaint();
}

void TImageToolManager::MouseMove(TVardoMouseEvent& event, bool& handled)
{
    TFormToolManager::MouseMove(event, handled);
    // This runs on each move with the left button down, so BeginDrag has to accept repeated calls.
    if (picture_ && (event.Shift & shiftstate::Left))
        picture_->BeginDrag();
}

void TImageToolManager::HandleMessage(TVardoMessage*& message, bool& handled)
{
    if (message && (message->Message() == 160 || message->Message() == 167)) {
        handled = true; // the items of a window's menu: there is no window
        return;
    }
    TFormToolManager::HandleMessage(message, handled);
}

// Panning ----------------------------------------------------------------------

TImageCanvasDevice* TShiftImage::Canvas() { return dynamic_cast<TImageCanvasDevice*>(GetDevice()); }

void TShiftImage::StartDrag(TVardoMouseEvent&, bool& handled)
{
    TImageCanvasDevice* device = Canvas();
    if (!device || !device->Bitmap())
        return;
    device->Flush();
    // A deep copy: DragOver paints into the bitmap itself, and each step is drawn from this
    // unshifted state. What was dragged out of view thus comes back when the pointer returns.
    saved_ = std::make_unique<QImage>(device->Bitmap()->copy());
    firstMove_ = true;
    handled = true;
}

void TShiftImage::DragOver(TVardoMouseEvent& event, bool& handled)
{
    TImageCanvasDevice* device = Canvas();
    if (!device || !saved_ || !device->Bitmap())
        return;
    handled = true;
    const QPoint p(event.X, event.Y);
    // The first point of a drag becomes its origin and moves nothing; the position in StartDrag is
    // not used.
    if (firstMove_) {
        start_ = last_ = p;
        firstMove_ = false;
        return;
    }
    device->Flush();
    QImage& bitmap = *device->Bitmap();
    const T_Page* page = device->Page();
    // The page colour holds red in its lowest byte, then green, then blue.
    const QColor fill = QColor::fromRgb(page->BackgroundColor & 0xFF, (page->BackgroundColor >> 8) & 0xFF,
                                        (page->BackgroundColor >> 16) & 0xFF);
    const int clipRight = page->ClipRect.Right, clipBottom = page->ClipRect.Bottom;
    const int dx = p.x() - start_.x(), dy = p.y() - start_.y();
    QPainter painter(&bitmap);
    // The strips newly uncovered since the last point.
    int x1, x2, y1, y2;
    // With the start at 100, the last point at 110 and the pointer at 130, dx is 30 and x1 is 10,
    // so columns 10 to 29 are filled; 0 to 9 were filled before. Moving back gives an empty strip,
    // as the picture covers that part again.
    if (start_.x() < p.x()) {
        x2 = dx;
        x1 = x2 - std::max(0, p.x() - last_.x());
    } else {
        x1 = clipRight + dx;
        x2 = x1 + std::max(0, last_.x() - p.x());
    }
    if (x2 > x1)
        painter.fillRect(QRect(QPoint(x1, 0), QPoint(x2 - 1, clipBottom)), fill);
    if (start_.y() < p.y()) {
        y2 = dy;
        y1 = y2 - std::max(0, p.y() - last_.y());
    } else {
        y1 = clipBottom + dy;
        y2 = y1 + std::max(0, last_.y() - p.y());
    }
    if (y2 > y1)
        painter.fillRect(QRect(QPoint(0, y1), QPoint(clipRight, y2 - 1)), fill);
    painter.drawImage(dx, dy, *saved_);
    painter.end();
    last_ = p;
}

void TShiftImage::DragDrop(TVardoMouseEvent& event, bool& handled)
{
    TImageCanvasDevice* device = Canvas();
    TPageProjection* proj = device ? device->Projection() : nullptr;
    if (!proj)
        return;
    handled = true;
    // The centre moves against the drag, so that the map follows the pointer. The signs differ
    // because device y grows downwards and world y upwards.
    proj->SetCenterPoint({proj->Center_X - proj->DeviceLengthToWorld(event.X - start_.x()),
                          proj->Center_Y + proj->DeviceLengthToWorld(event.Y - start_.y())});
    PostMsgToOwners(mapmsg::Redraw, nullptr);
}

void TShiftImage::EndDrag(TVardoMouseEvent&, bool& handled)
{
    if (!Canvas())
        return;
    // Without the copy DragOver does nothing until the next StartDrag.
    saved_.reset();
    handled = true;
}

} // namespace quindar::map
