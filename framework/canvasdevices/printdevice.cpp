/*
 * Runs a print job and lets the canvas device draw on the printer's canvas. The job is either
 * started here, on the process printer or an owned one that writes a PDF, or run by the caller, in
 * which case only the canvas is borrowed. Drawing has to be finished before EndJob, which unbinds
 * the canvas.
 */
#include "framework/canvasdevices/printdevice.h"

#include "platform/print/canvas.h"
#include "platform/print/printer.h"
#include "platform/ui/interaction.h"

#include <cmath>

namespace framework {

namespace pp = platform::print;

namespace {
const QString kJobTitle = QStringLiteral("VARDO MAPPER");
constexpr qint32 kWhite = 0xFFFFFF;
} // namespace

VARDO_DESCRIBE(TPrintDevice) {}

TPrintDevice::TPrintDevice() : printer_(&pp::Printer()) { StartJob(); }

TPrintDevice::TPrintDevice(const QString& pdfPath) : ownPrinter_(std::make_unique<pp::TPrinter>())
{
    printer_ = ownPrinter_.get();
    // The output file is set before StartJob, whose BeginDoc opens the job.
    printer_->SetOutputFile(pdfPath);
    StartJob();
}

void TPrintDevice::StartJob()
{
    SetName(QStringLiteral("PRINTER"));
    printer_->SetTitle(kJobTitle);
    printer_->BeginDoc();
    Page()->SetBackgroundColor(kWhite);
    // Bound after BeginDoc, so that the page is measured from the canvas of the started job.
    SetCanvas(&printer_->Canvas());
}

TPrintDevice::TPrintDevice(pp::TPrinter& runningJob) : printer_(&runningJob)
{
    SetName(QStringLiteral("extPRINTER"));
    Page()->SetBackgroundColor(kWhite);
    SetCanvas(&runningJob.Canvas());
    // Keeps the destructor from ending the caller's job; EndJob itself does not look at this flag.
    NoEndDoc = true;
}

// An exception leaving a destructor would terminate the program, so a failure is shown to the user
// instead. Call EndJob directly to receive the error; the destructor then finds no job printing
// and does nothing more.
TPrintDevice::~TPrintDevice()
{
    try {
        if (!NoEndDoc)
            EndJob();
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TPrintDevice::EndJob()
{
    if (printer_ && printer_->Printing()) {
        SetCanvas(nullptr);
        printer_->EndDoc();
    }
}

void TPrintDevice::SetTitle(const QString& title)
{
    if (printer_)
        printer_->SetTitle(title);
}

void TPrintDevice::CanvasLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (ThickLinesAsPolygons)
        DrawThickLine(x1, y1, x2, y2);
    else
        inherited::CanvasLine(x1, y1, x2, y2);
}

void TPrintDevice::DrawThickLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!Canvas())
        return;
    TDevicePen& pen = *GetPen();
    if (pen.Color == 0 || pen.Color == kWhite) {
        // Named with its class to bypass the override, which would lead back here while
        // ThickLinesAsPolygons is set.
        TCanvasDevice::CanvasLine(x1, y1, x2, y2);
        return;
    }
    qint32 h = pen.Width / 2;
    if (h < 1)
        h = 1;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length < 1)
        return;
    // The line's direction scaled to length h; swapping the parts and one sign below gives the
    // sideways offset. For (100, 400) to (900, 400) and width 80, h is 40, ox 40 and oy 0, so the
    // corners are (100, 360), (100, 440), (900, 440) and (900, 360).
    const int ox = int(std::nearbyint(dx * h / length));
    const int oy = int(std::nearbyint(dy * h / length));
    const TDevicePen kept = pen;
    const TDeviceBrush keptBrush = *GetBrush();
    // Without an outline the shape keeps its computed width. Tools reads the device's own pen and
    // brush, which is why they are changed here and put back afterwards.
    pen.Style = TPenStyle::psClear;
    *GetBrush() = {pen.Color, TBrushStyle::bsSolid};
    Tools()->Polygon({{x1 + oy, y1 - ox}, {x1 - oy, y1 + ox}, {x2 - oy, y2 + ox}, {x2 + oy, y2 - ox}});
    pen = kept;
    pen.Style = TPenStyle::psSolid;
    *GetBrush() = keptBrush;
}

namespace {
// The source rectangle (x, y, width, height) of a picture; all zero: the whole picture.
QImage SourcePart(const QImage& image, const TDeviceRect& source)
{
    if (source.Left == 0 && source.Top == 0 && source.Right == 0 && source.Bottom == 0)
        return image;
    // Right and Bottom carry a width and a height here: {10, 20, 30, 40} cuts 30 x 40 pixels
    // starting at (10, 20).
    return image.copy(source.Left, source.Top, source.Right, source.Bottom);
}
} // namespace

void TPrintDevice::StretchDraw(const QImage* graphic, const TDeviceRect& source, double x, double y, double width,
                               double height)
{
    if (!Canvas() || !graphic)
        return;
    const TDevicePoint p = ToDevice(x, y);
    TPageProjection* projection = Projection();
    StretchDrawDevice(graphic, source, p.X, p.Y, projection->WorldDXToDevice(width),
                      projection->WorldDYToDevice(height));
}

void TPrintDevice::StretchDrawDevice(const QImage* graphic, const TDeviceRect& source, qint32 x, qint32 y,
                                     qint32 width, qint32 height)
{
    if (!Canvas() || !graphic)
        return;
    const QImage part = SourcePart(*graphic, source);
    Tools()->StretchDraw({x, y, x + width, y + height}, part);
}

} // namespace framework
