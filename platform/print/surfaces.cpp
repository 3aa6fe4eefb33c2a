/*
 * Gives a TCanvas two in-memory targets, a raster image and a PDF buffer. The canvas is suspended
 * before its target is read, replaced or closed, so that pending painting is finished first. A PDF
 * job runs from BeginDoc through NewPage to EndDoc or Abort, and reaches the disk only in EndDoc.
 * Both surfaces write through WriteFileAtomically and turn a FileError into a TPrintError.
 */
#include "platform/print/surfaces.h"

#include "platform/fs/atomicfile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace platform::print {

namespace {

// A width or height of zero or less becomes 1, so the painter has a real image to open on. The
// resolution is stored in dots per metre: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780.
void PrepareImage(QImage& image, int width, int height, int dpi, TColor background)
{
    image = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(ColorFromTColor(background));
}

} // namespace

TImageCanvas::TImageCanvas(int width, int height, int dpi, TColor background) : background_(background)
{
    PrepareImage(image_, width, height, dpi, background_);
    canvas_ = std::make_unique<TCanvas>(&image_, dpi, image_.size(), &image_);
}

TImageCanvas::~TImageCanvas() { canvas_->Suspend(); }

void TImageCanvas::SetSize(int width, int height)
{
    // The old image must have no painter on it when PrepareImage replaces it; Rebind then points
    // the same canvas at the new one.
    canvas_->Suspend();
    PrepareImage(image_, width, height, canvas_->Dpi(), background_);
    canvas_->Rebind(&image_, image_.size(), &image_);
}

const QImage& TImageCanvas::Image()
{
    canvas_->Suspend();
    return image_;
}

void TImageCanvas::SaveToFile(const QString& path)
{
    canvas_->Suspend();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The suffix picks the encoder, so "plan.JPG" is saved as "jpg" and a name without a suffix as
    // "png".
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!image_.save(&buffer, format.isEmpty() ? "png" : format.constData()))
        throw TPrintError(QStringLiteral("Obrázek „%1“ nelze uložit v tomto formátu.").arg(path).toStdString());
    try {
        platform::WriteFileAtomically(path, bytes);
    } catch (const platform::FileError& error) {
        throw TPrintError(error.what());
    }
}

TPdfDocument::TPdfDocument(const QString& path, int dpi, QPageSize pageSize, QPageLayout::Orientation orientation)
    : path_(path), dpi_(dpi > 0 ? dpi : 600)
{
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(dpi_);
    writer_->setPageSize(pageSize);
    writer_->setPageOrientation(orientation);
    // Zero margins let drawing coordinates start at the sheet's corner, matching the full-page
    // size that PageWidth and PageHeight report.
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("Vardo"));
}

TPdfDocument::~TPdfDocument()
{
    if (printing_)
        Abort();
}

void TPdfDocument::SetTitle(const QString& title) { writer_->setTitle(title); }

void TPdfDocument::SetOrientation(QPageLayout::Orientation orientation) { writer_->setPageOrientation(orientation); }

void TPdfDocument::SetPageSize(const QPageSize& pageSize) { writer_->setPageSize(pageSize); }

int TPdfDocument::PageWidth() const
{
    return writer_->pageLayout().fullRectPixels(dpi_).width();
}

int TPdfDocument::PageHeight() const
{
    return writer_->pageLayout().fullRectPixels(dpi_).height();
}

void TPdfDocument::BeginDoc()
{
    if (printing_)
        throw TPrintError("Tisk již probíhá.");
    // Emptied while still closed, since QBuffer ignores setData when open; a second job therefore
    // starts without the first one's bytes.
    buffer_.setData(QByteArray());
    if (!buffer_.open(QIODevice::WriteOnly))
        throw TPrintError("Dokument PDF nelze založit.");
    canvas_ = std::make_unique<TCanvas>(writer_.get(), dpi_, QSize(PageWidth(), PageHeight()));
    printing_ = true;
    pageNumber_ = 1;
}

TCanvas& TPdfDocument::Canvas()
{
    if (!canvas_)
        throw TPrintError("Tisk neprobíhá.");
    return *canvas_;
}

void TPdfDocument::NewPage()
{
    if (!printing_)
        throw TPrintError("Tisk neprobíhá.");
    // A page is emitted only when something was painted on the one before;
    // an untouched page still counts, so make sure the painter is active.
    if (!canvas_->IsActive())
        canvas_->FillRect(Rect(0, 0, 0, 0));
    writer_->newPage();
    // Orientation or page size may have changed since the last page, so the canvas is given the
    // new extent.
    canvas_->SetSurfaceSize(QSize(PageWidth(), PageHeight()));
    ++pageNumber_;
}

void TPdfDocument::EndDoc()
{
    if (!printing_)
        throw TPrintError("Tisk neprobíhá.");
    if (!canvas_->IsActive())
        canvas_->FillRect(Rect(0, 0, 0, 0));
    // The PDF is completed when painting ends, so this precedes closing the buffer and reading its
    // data.
    canvas_->Suspend();
    canvas_.reset();
    buffer_.close();
    // Cleared before the write, so a failed write still leaves the job ended and BeginDoc usable
    // again.
    printing_ = false;
    try {
        platform::WriteFileAtomically(path_, buffer_.data());
    } catch (const platform::FileError& error) {
        throw TPrintError(error.what());
    }
}

void TPdfDocument::Abort()
{
    if (canvas_)
        canvas_->Suspend();
    canvas_.reset();
    buffer_.close();
    buffer_.setData(QByteArray());
    printing_ = false;
}

} // namespace platform::print
