/*
 * Draws text, lines, shapes and images on a paint device through one QPainter, which Painter()
 * starts at the first drawing call and Suspend() ends. Pen, brush, font and clip live in the
 * canvas as plain values and outlast the painter; they become Qt objects only when an operation
 * runs. What one operation leaves on the painter may still be there for the next, so operations
 * set the composition mode they need. Text goes through a small cache of fonts with their measured
 * widths and shaped glyphs. Several operations also report what they drew to a recorder shared by
 * all canvases.
 */
#include "platform/print/canvas.h"
#include "platform/print/recorder.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace platform::print {

namespace {

Qt::PenStyle QtPenStyle(TPenStyle style)
{
    switch (style) {
    case TPenStyle::psSolid: return Qt::SolidLine;
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    }
    // Reached only by a value outside the enumerators, which then draws as a solid line.
    return Qt::SolidLine;
}

Qt::BrushStyle QtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case TBrushStyle::bsSolid: return Qt::SolidPattern;
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

QPolygon ToPolygon(const std::vector<QPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const QPoint& p : points)
        polygon << p;
    return polygon;
}

// Shared by every canvas and not owned. Null means nothing is recorded, so each use tests it
// first.
TDrawingRecorder* recorder = nullptr;

// No control character nor line or paragraph break: the text lays out as
// the one line drawText draws.
bool OneLine(const QString& text)
{
    // A tab (0x09) is below 0x20 as well, so tabbed text is left to drawText. Empty text passes.
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

// Whoever sets a recorder has to set null again before destroying it, since the canvases keep
// using the bare pointer.
void SetDrawingRecorder(TDrawingRecorder* r) { recorder = r; }
TDrawingRecorder* DrawingRecorder() { return recorder; }

struct TCanvas::TFontCache {
    QString name;
    int height = 0;
    unsigned style = 0;
    QFont font;
    // QFontMetricsF has no default constructor, so a default font stands in until CurrentFont sets
    // the real metrics.
    QFontMetricsF metrics{QFont()};
    // Drawings measure the same few texts (numbers, headings) again and again.
    mutable QHash<QString, int> widths;
    // ... and draw them: their shaped glyphs, laid out once (fonts without
    // lines through or under the text, whose glyphs are all a text draws;
    // one-line texts).
    bool plain = true;
    mutable QHash<QString, QList<QGlyphRun>> glyphs;
    const QList<QGlyphRun>& Glyphs(const QString& text) const;
    // Colour and orientation are no part of the key: TextOut applies both while drawing, so texts
    // differing only in these share one entry.
    bool Is(const TFont& f) const { return name == f.Name() && height == f.Height() && style == f.Style().Bits(); }
};

namespace {
constexpr size_t kFontCaches = 8;
// Bounds the widths and the glyphs of one font separately. A full table is emptied as a whole, so
// the 4097th different text starts it afresh.
constexpr qsizetype kWidthsAFont = 4096;
} // namespace

// The reference points into the hash and holds only until the next call, which may insert or
// clear.
const QList<QGlyphRun>& TCanvas::TFontCache::Glyphs(const QString& text) const
{
    if (const auto known = glyphs.constFind(text); known != glyphs.cend())
        return *known;
    if (glyphs.size() >= kWidthsAFont)
        glyphs.clear();
    QTextLayout layout(text, font);
    // No line width is set, so endLayout closes the single line over the whole text. Only then are
    // its ascent and glyph runs final.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The runs with their baseline at the origin, as drawText places them.
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        // The layout counts y from the top of the line. With an ascent of 12 a glyph on the
        // baseline has y 12 and becomes 0; TextOut then adds the font's ascent to its own y.
        for (QPointF& p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return *glyphs.insert(text, runs);
}

// Tries the entry used last, then the other kept ones, and builds a new one only when neither
// fits. A returned reference may dangle once the font changes, because adding an entry can clear
// the whole list.
const TCanvas::TFontCache& TCanvas::CurrentFont() const
{
    if (fontCache_ && fontCache_->Is(font_))
        return *fontCache_;
    for (const auto& cache : fontCaches_)
        if (cache->Is(font_)) {
            fontCache_ = cache.get();
            return *fontCache_;
        }
    // Clearing also destroys the entry fontCache_ points to; nothing may read that pointer until
    // it is set to the new entry below.
    if (fontCaches_.size() >= kFontCaches)
        fontCaches_.clear();
    auto cache = std::make_unique<TFontCache>();
    cache->name = font_.Name();
    cache->height = font_.Height();
    cache->style = font_.Style().Bits();
    cache->font = font_.ToQFont();
    cache->metrics = QFontMetricsF(cache->font);
    cache->plain = !cache->font.underline() && !cache->font.strikeOut() && !cache->font.overline();
    // Taken before the move. The entry itself stays put when the vector grows, as the vector holds
    // only pointers to it.
    fontCache_ = cache.get();
    fontCaches_.push_back(std::move(cache));
    return *fontCache_;
}

// font_ is built from dpi_, not from the argument, so it gets the fallback of 96 too. This relies
// on dpi_ being declared before font_ in the class.
TCanvas::TCanvas(QPaintDevice* device, int dpi, QSize size, QImage* image)
    : device_(device), dpi_(dpi > 0 ? dpi : 96), size_(size), image_(image), font_(dpi_)
{
}

// The device is not owned and a painter may still be active on it, so the device has to outlive
// the canvas or be suspended first.
TCanvas::~TCanvas() { Suspend(); }

bool TCanvas::IsActive() const { return painter_ && painter_->isActive(); }

void TCanvas::Suspend()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
}

// The old painter is ended while its device still exists. Tools, clip and pen position carry over,
// and the next drawing starts a painter on the new device.
void TCanvas::Rebind(QPaintDevice* device, QSize size, QImage* image)
{
    Suspend();
    device_ = device;
    size_ = size;
    image_ = image;
}

QPainter& TCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!device_ || !painter_->begin(device_))
            throw TPrintError("Na plochu tisku nelze kreslit.");
        // A new painter has Qt's default state, so hints and clip are set at each start. That is
        // how a clip survives Suspend, and how one set before the first drawing takes effect.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (clipped_)
            painter_->setClipRect(clip_.ToQRect());
    }
    return *painter_;
}

// Sets the composition mode along with the pen, even when there is no pen. The inverting modes
// work on pixels, so without an image the pen paints normally.
void TCanvas::ApplyPen(QPainter& painter) const
{
    if (!HasPen()) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(ColorFromTColor(pen_.Color));
        // Widths of 0 and below are drawn as 1.
        pen.setWidth(pen_.Width > 1 ? pen_.Width : 1);
        pen.setStyle(QtPenStyle(pen_.Style));
        // Wide pens end and join round, as the original's geometric pens.
        pen.setCapStyle(pen_.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(pen_.Width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
        painter.setPen(pen);
    }
    const bool raster = image_ != nullptr;
    if (raster && pen_.Mode == TPenMode::pmXor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    else if (raster && pen_.Mode == TPenMode::pmNot)
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    else
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::RecordedFill(QPainter& painter, const QRect& rect) const
{
    const QBrush brush(ColorFromTColor(brush_.Color), QtBrushStyle(brush_.Style));
    painter.fillRect(rect, brush);
    if (recorder)
        recorder->Fill(brush, rect);
}

void TCanvas::ApplyBrush(QPainter& painter) const
{
    if (!HasBrush())
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(QBrush(ColorFromTColor(brush_.Color), QtBrushStyle(brush_.Style)));
}

int TCanvas::TextWidth(const QString& text) const
{
    const TFontCache& cache = CurrentFont();
    if (const auto known = cache.widths.constFind(text); known != cache.widths.cend())
        return *known;
    // Rounded to the nearest whole pixel: an advance of 41.6 gives 42. The fill behind a text and
    // the pen position after it use this same number.
    const int width = static_cast<int>(std::lround(cache.metrics.horizontalAdvance(text)));
    if (cache.widths.size() >= kWidthsAFont)
        cache.widths.clear();
    cache.widths.insert(text, width);
    return width;
}

// Ascent plus descent of the font, without leading; the text does not matter. 11.6 and 3.2 add up
// to 14.8 and give 15.
int TCanvas::TextHeight(const QString&) const
{
    const QFontMetricsF& metrics = CurrentFont().metrics;
    return static_cast<int>(std::lround(metrics.ascent() + metrics.descent()));
}

QSize TCanvas::TextExtent(const QString& text) const { return QSize(TextWidth(text), TextHeight(text)); }

// Fills the text cell if there is a brush, then draws the text with its baseline one ascent below
// y. Text always paints normally, whatever mode the pen left on the painter.
void TCanvas::TextOut(int x, int y, const QString& text)
{
    QPainter& painter = Painter();
    const QFont& qfont = CurrentFont().font;
    const QFontMetricsF& metrics = CurrentFont().metrics;
    const int width = TextWidth(text);
    if (font_.Orientation() != 0) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.translate(x, y);
        // Orientation is in tenths of a degree, counter-clockwise, while QPainter turns clockwise:
        // 900 becomes -90 and the text reads upwards. The origin was moved to (x, y) before, so
        // the text turns about that point.
        painter.rotate(-font_.Orientation() / 10.0);
        if (HasBrush())
            painter.fillRect(QRect(0, 0, width, TextHeight(text)),
                             QBrush(ColorFromTColor(brush_.Color), QtBrushStyle(brush_.Style)));
        painter.setFont(qfont);
        painter.setPen(ColorFromTColor(font_.Color()));
        painter.drawText(QPointF(0, metrics.ascent()), text);
        painter.restore();
        if (recorder)
            recorder->Text(qfont, ColorFromTColor(font_.Color()), QPoint(x, y), metrics.ascent(), -font_.Orientation() / 10.0,
                           text);
    } else {
        // Upright text needs no transformation: only the state the text
        // changes is put back, not the painter's whole state (a text is the
        // commonest thing a page draws).
        const QPainter::CompositionMode mode = painter.compositionMode();
        // Copies, not references: the painter's own pen and font change below, and these values
        // are put back at the end.
        const QPen pen = painter.pen();
        const QFont font = painter.font();
        if (mode != QPainter::CompositionMode_SourceOver)
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The fill has to come before the text, or it would cover it.
        if (HasBrush())
            RecordedFill(painter, QRect(x, y, width, TextHeight(text)));
        const bool otherFont = font != qfont;
        if (otherFont)
            painter.setFont(qfont);
        painter.setPen(ColorFromTColor(font_.Color()));
        // Glyph runs hold glyphs only, so a font with lines through or under its text, or a text
        // that may break, goes to drawText.
        if (CurrentFont().plain && OneLine(text))
            for (const QGlyphRun& run : CurrentFont().Glyphs(text))
                painter.drawGlyphRun(QPointF(x, y + metrics.ascent()), run);
        else
            painter.drawText(QPointF(x, y + metrics.ascent()), text);
        if (recorder)
            recorder->Text(qfont, ColorFromTColor(font_.Color()), QPoint(x, y), metrics.ascent(), 0, text);
        painter.setPen(pen);
        if (otherFont)
            painter.setFont(font);
        if (mode != QPainter::CompositionMode_SourceOver)
            painter.setCompositionMode(mode);
    }
    // The pen moves on by the text's width: a text 30 wide written at (10, 20) leaves it at (40,
    // 20).
    penPos_ = QPoint(x + width, y);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text)
{
    QPainter& painter = Painter();
    painter.save();
    // Intersecting keeps the canvas's own clip in force inside the rectangle. The save and restore
    // around it bring the former clip back.
    painter.setClipRect(rect.ToQRect(), clipped_ ? Qt::IntersectClip : Qt::ReplaceClip);
    if (HasBrush())
        painter.fillRect(rect.ToQRect(), QBrush(ColorFromTColor(brush_.Color), QtBrushStyle(brush_.Style)));
    // The whole rectangle is filled already, so the brush is cleared for the call: TextOut would
    // otherwise fill the text cell again.
    const TBrush kept = brush_;
    brush_.Style = TBrushStyle::bsClear;
    TextOut(x, y, text);
    brush_ = kept;
    painter.restore();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    QPainter& painter = Painter();
    ApplyPen(painter);
    if (HasPen()) {
        painter.drawLine(penPos_, QPoint(x, y));
        if (recorder) {
            const QPoint line[] = {penPos_, QPoint(x, y)};
            recorder->Polyline(painter.pen(), line);
        }
    }
    // The position moves even when the pen is clear, so a chain of LineTo calls keeps its place.
    penPos_ = QPoint(x, y);
}

void TCanvas::Polyline(const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    if (HasPen()) {
        painter.drawPolyline(ToPolygon(points));
        if (recorder)
            recorder->Polyline(painter.pen(), points);
    }
}

// Walks the points with a running offset. Runs of 3, 1 and 4 over 8 points draw points 0 to 2,
// pass over point 3 and draw points 4 to 7.
void TCanvas::Polylines(std::span<const QPoint> points, std::span<const int> runLengths)
{
    if (points.size() < 2)
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    if (!HasPen())
        return;
    size_t from = 0;
    for (const int length : runLengths) {
        // A negative length counts as an empty run. A run reaching past the last point ends the
        // loop, so neither it nor the runs after it are drawn.
        const size_t n = size_t(std::max(0, length));
        if (from + n > points.size())
            break;
        if (n >= 2) {
            painter.drawPolyline(points.data() + from, int(n));
            if (recorder)
                recorder->Polyline(painter.pen(), points.subspan(from, n));
        }
        from += n;
    }
}

// Null entries and null bitmaps are skipped. The masks are only borrowed and need to live until
// the call returns.
void TCanvas::DrawMasks(std::span<const TPlacedMask> masks)
{
    if (masks.empty())
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    if (!HasPen())
        return;
    // A one-bit pixmap is painted in the pen's colour where its bits are set.
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const TPlacedMask& m : masks)
        if (m.Mask && !m.Mask->isNull())
            painter.drawPixmap(m.At, *m.Mask);
}

void TCanvas::Polygon(const std::vector<QPoint>& points)
{
    PolyPolygon({points});
}

void TCanvas::PolyPolygon(const std::vector<std::vector<QPoint>>& rings)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& ring : rings) {
        // Also keeps empty rings away from first() below, which needs at least one point.
        if (ring.size() < 2)
            continue;
        QPolygonF polygon(ToPolygon(ring));
        // Repeats the first point to close the ring, so the outline includes the last side: a
        // triangle is passed on with four points.
        polygon << polygon.first();
        path.addPolygon(polygon);
    }
    if (path.isEmpty())
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    ApplyBrush(painter);
    painter.drawPath(path);
}

// Corners may come in any order. The fill covers x1 to x2-1 and y1 to y2-1, and the outline is
// drawn after it, on top.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    QPainter& painter = Painter();
    if (HasBrush()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        RecordedFill(painter, QRect(x1, y1, x2 - x1, y2 - y1));
    }
    if (HasPen() && x2 - x1 >= 1 && y2 - y1 >= 1) {
        ApplyPen(painter);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the frame, so the frame moves inwards by half its width. For 0 to
        // 10 a pen of 1 gives a frame at 0 of size 9, whose line ends on pixel 9; a pen of 3 gives
        // a frame at 1 of size 7.
        const int inset = (pen_.Width > 1 ? pen_.Width : 1) / 2;
        const QRect frame(x1 + inset, y1 + inset, x2 - x1 - 1 - 2 * inset, y2 - y1 - 1 - 2 * inset);
        painter.drawRect(frame);
        if (recorder) {
            // QRect's right and bottom lie one pixel short of its geometric edge, hence the added
            // ones: the frame at 0 of size 9 has its corners at 0 and 9, where drawRect puts the
            // line.
            const QPoint corners[] = {frame.topLeft(), frame.topRight() + QPoint(1, 0), frame.bottomRight() + QPoint(1, 1),
                                      frame.bottomLeft() + QPoint(0, 1), frame.topLeft()};
            recorder->Polyline(painter.pen(), corners);
        }
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    QPainter& painter = Painter();
    ApplyPen(painter);
    ApplyBrush(painter);
    // One less in each direction, as a one-pixel outline reaches a pixel beyond the rectangle's
    // size.
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::FillRect(const TRect& rect)
{
    if (!HasBrush())
        return;
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    RecordedFill(painter, rect.ToQRect());
}

void TCanvas::FillRects(std::span<const QRect> rects)
{
    if (!HasBrush() || rects.empty())
        return;
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Without a pen drawRects covers just the pixels of each rectangle; an outline would widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(ColorFromTColor(brush_.Color), QtBrushStyle(brush_.Style)));
    painter.drawRects(rects.data(), int(rects.size()));
    if (recorder)
        for (const QRect& r : rects)
            recorder->Fill(painter.brush(), r);
}

// Four filled strips, independent of the pen and of the brush's style. For Rect(0, 0, 10, 5) they
// lie in rows 0 and 4 and columns 0 and 9.
void TCanvas::FrameRect(const TRect& rect)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor color = ColorFromTColor(brush_.Color);
    painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), color);
    painter.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), color);
    painter.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), color);
    painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), color);
}

TColor TCanvas::Pixel(int x, int y)
{
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return -1;
    // Painting has to end before the image is read. Reading pixels in turn with drawing therefore
    // restarts the painter each time.
    Suspend();
    return TColorFromColor(image_->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(x, y, 1, 1), ColorFromTColor(color));
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    if (image.isNull())
        return;
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(x, y), image);
}

// Scales the image to the rectangle, smoothly because of the hint set in Painter().
void TCanvas::StretchDraw(const TRect& rect, const QImage& image)
{
    if (image.isNull() || rect.Width() == 0 || rect.Height() == 0)
        return;
    QPainter& painter = Painter();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(rect.ToQRect(), image);
}

// The callback inherits the clip and render hints, but not an inverting mode left by the pen. It
// has to balance its own save and restore calls, or the restore here meets the wrong state.
void TCanvas::DrawWith(const std::function<void(QPainter&)>& draw)
{
    QPainter& painter = Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw(painter);
    painter.restore();
}

// Replaces an earlier clip rather than narrowing it. Without a painter it is only remembered, and
// Painter() applies it later.
void TCanvas::SetClipRect(const TRect& rect)
{
    clipped_ = true;
    clip_ = rect;
    if (painter_)
        painter_->setClipRect(rect.ToQRect());
}

void TCanvas::ClearClip()
{
    clipped_ = false;
    if (painter_)
        painter_->setClipping(false);
}

TRect TCanvas::ClipRect() const
{
    if (clipped_)
        return clip_;
    // Without a clip, the whole surface at its present size.
    return Rect(0, 0, size_.width(), size_.height());
}

} // namespace platform::print
