#pragma once
// The printer as a device. The process printer is used unless a PDF file
// is named, which receives the job instead (files and tests).
#include "framework/canvasdevices/canvasdevice.h"

#include <memory>

namespace platform::print {
class TPrinter;
}

namespace framework {

class TPrintDevice : public TCanvasDevice {
    VARDO_CLASS(TPrintDevice, TCanvasDevice)
public:
    // "PRINTER": starts a job titled "VARDO MAPPER" on the process printer.
    TPrintDevice();
    // "PRINTER" printing into a PDF file, written when the job ends.
    explicit TPrintDevice(const QString& pdfPath);
    // "extPRINTER": binds the canvas of a printer whose job the caller runs
    // (NoEndDoc).
    explicit TPrintDevice(platform::print::TPrinter& runningJob);
    ~TPrintDevice() override;

    platform::print::TPrinter& Printer() const { return *printer_; }
    // Ends the job (writes the PDF); raises platform::print::TPrintError.
    void EndJob();

    void SetTitle(const QString& title) override;
    void BeginOutput() override {}
    void EndOutput() override {}
    void StretchDraw(const QImage* graphic, const TDeviceRect& source, double x, double y, double width,
                     double height) override;
    void StretchDrawDevice(const QImage* graphic, const TDeviceRect& source, qint32 x, qint32 y, qint32 width,
                           qint32 height) override;
    // With ThickLinesAsPolygons every line is drawn through this: a filled
    // quadrilateral of half the pen width (black and white stay plain lines).
    void DrawThickLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2);

    bool ThickLinesAsPolygons = false;
    bool NoEndDoc = false;

protected:
    void CanvasLine(qint32 x1, qint32 y1, qint32 x2, qint32 y2) override;

private:
    void StartJob();
    std::unique_ptr<platform::print::TPrinter> ownPrinter_;
    platform::print::TPrinter* printer_ = nullptr;
};

} // namespace framework
