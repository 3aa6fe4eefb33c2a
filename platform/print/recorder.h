#pragma once
// A watcher of what canvases draw and of the jobs and pages the printer
// begins. The benchmarks record a job's drawing with it, to time Qt alone
// drawing the same texts and lines; the programs install none.
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <span>

namespace platform::print {

class TDrawingRecorder {
public:
    virtual ~TDrawingRecorder() = default;
    // A print job begins, on its first page, at `dpi` device pixels an inch.
    virtual void BeginDoc(const QPageLayout& layout, int dpi) = 0;
    virtual void NewPage(const QPageLayout& layout) = 0;
    virtual void EndDoc() = 0;
    // A text whose cell's top left is `at`, turned by `angle` degrees
    // (Qt's sense) about it; its baseline lies `ascent` below.
    virtual void Text(const QFont& font, const QColor& color, QPoint at, qreal ascent, qreal angle,
                      const QString& text) = 0;
    virtual void Polyline(const QPen& pen, std::span<const QPoint> points) = 0;
    virtual void Fill(const QBrush& brush, const QRect& rect) = 0;
};

// The recorder of the process (none: nullptr).
void SetDrawingRecorder(TDrawingRecorder* recorder);
TDrawingRecorder* DrawingRecorder();

} // namespace platform::print
