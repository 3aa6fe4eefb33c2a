#pragma once
// The surfaces a TCanvas draws on besides the printer: an image at a
// resolution (screen previews, pictures) and a PDF document at a resolution.
#include "platform/print/canvas.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

class QPdfWriter;

namespace platform::print {

// An image with a canvas, the VCL's TBitmap: white when created or resized.
class TImageCanvas {
public:
    TImageCanvas(int width, int height, int dpi = 96, TColor background = clWhite);
    ~TImageCanvas();

    TCanvas& Canvas() { return *canvas_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // Resizes and clears the picture; the canvas keeps its tools.
    void SetSize(int width, int height);
    // The picture as drawn so far.
    const QImage& Image();
    // Saves as PNG, BMP or JPEG by the file's extension, written atomically.
    // Throws TPrintError naming the file.
    void SaveToFile(const QString& path);

private:
    QImage image_;
    TColor background_;
    std::unique_ptr<TCanvas> canvas_;
};

// A PDF document drawn page by page in device pixels of `dpi`; the file is
// written atomically by EndDoc, fonts embedded.
class TPdfDocument {
public:
    explicit TPdfDocument(const QString& path, int dpi = 600,
                          QPageSize pageSize = QPageSize(QPageSize::A4),
                          QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~TPdfDocument();

    void SetTitle(const QString& title);
    // Takes effect for the next page begun.
    void SetOrientation(QPageLayout::Orientation orientation);
    void SetPageSize(const QPageSize& pageSize);

    void BeginDoc();
    void NewPage();
    // Writes the file; throws TPrintError (the old file, if any, is kept).
    void EndDoc();
    // Drops the document; nothing is written.
    void Abort();

    bool Printing() const { return printing_; }
    int PageNumber() const { return pageNumber_; }
    int PageWidth() const;
    int PageHeight() const;
    int Dpi() const { return dpi_; }
    TCanvas& Canvas();

private:
    QString path_;
    int dpi_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<TCanvas> canvas_;
    bool printing_ = false;
    int pageNumber_ = 0;
};

} // namespace platform::print
