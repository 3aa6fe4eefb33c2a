/*
 * Draws the strokes of a text, turning each glyph's strokes into a cached bitmap where the pen
 * allows it. TStrokeBatch gathers points and runs between Begin and End; when a glyph closes,
 * TStrokeStamps::Find looks its shape up or has Draw render it on a scratch image. A stamped glyph
 * leaves the point list and becomes a placed mask, while any other stays for the final Polylines
 * call. Masks point into the cache, so it is trimmed only in Begin, before a text has queued any.
 */
#include "programs/quindar/map/draw/strokestamps.h"

#include <QGuiApplication>
#include <QThread>

#include <algorithm>

namespace quindar::map {

namespace pp = platform::print;

namespace {

// The stamps kept before they are forgotten: some thousands of glyph shapes
// (every size, angle and sub-pixel place of a map's texts) in a few
// megabytes.
constexpr size_t kMaxStamps = 20000;
constexpr qint64 kMaxMaskBytes = 16 << 20;

constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace

TStrokeStamps::TStrokeStamps() = default;
TStrokeStamps::~TStrokeStamps() = default;

// XOR and multiply over each value, as in FNV-1a but on whole 32-bit words. A collision costs only
// time, since the map still compares the full keys.
size_t TStrokeStamps::TKeyHash::operator()(const std::vector<qint32>& key) const
{
    quint64 h = 1469598103934665603ull;
    for (const qint32 v : key) {
        h ^= quint32(v);
        h *= 1099511628211ull;
    }
    return size_t(h ^ (h >> 29));
}

bool TStrokeStamps::CanStamp(const pp::TPen& pen)
{
    // Dashes do not keep their pixels when shifted: their ends fall where
    // the pattern's lengths add up.
    if (pen.Mode != pp::TPenMode::pmCopy || pen.Style != pp::TPenStyle::psSolid || pen.Color == pp::clNone)
        return false;
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

void TStrokeStamps::Trim()
{
    if (stamps_.size() <= kMaxStamps && maskBytes_ <= kMaxMaskBytes)
        return;
    stamps_.clear();
    maskBytes_ = 0;
}

namespace {

// Room for the pen's caps on every side of the strokes' points.
int Margin(const pp::TPen& pen) { return std::max(1, pen.Width) + 2; }

} // namespace

const TStrokeStamps::TStamp* TStrokeStamps::Find(std::span<const QPoint> points, std::span<const int> runs,
                                                 const pp::TPen& pen, const QRect& inside)
{
    if (points.empty())
        return nullptr;
    const QPoint origin = points.front();
    // The key holds width, style, run lengths and the points relative to the first one. Run
    // lengths tell one stroke of four points from two strokes of two; colour stays out because a
    // mask records only coverage.
    key_.clear();
    key_.push_back(pen.Width);
    key_.push_back(qint32(pen.Style));
    key_.push_back(qint32(runs.size()));
    key_.insert(key_.end(), runs.begin(), runs.end());
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const QPoint& p : points) {
        const QPoint d = p - origin;
        key_.push_back(d.x());
        key_.push_back(d.y());
        left = std::min(left, d.x());
        right = std::max(right, d.x());
        top = std::min(top, d.y());
        bottom = std::max(bottom, d.y());
    }
    if (right - left > kLargest || bottom - top > kLargest)
        return nullptr;
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    const int margin = Margin(pen);
    // Tested before the lookup: a shape cached at one place may be cut by the edge at another.
    if (!inside.contains(box.translated(origin).adjusted(-margin, -margin, margin, margin)))
        return nullptr;
    if (const auto found = stamps_.find(key_); found != stamps_.end())
        return &found->second;
    TStamp stamp = Draw(points, runs, pen, box);
    // Approximate bytes of a one-bit mask: 9 pixels wide counts 9 / 8 + 1 = 2 bytes a row, and a
    // null mask counts none.
    maskBytes_ += qint64(stamp.Mask.width() / 8 + 1) * stamp.Mask.height();
    // References to elements of an unordered_map survive later insertions, so masks already queued
    // stay valid.
    return &stamps_.emplace(key_, std::move(stamp)).first->second;
}

TStrokeStamps::TStamp TStrokeStamps::Draw(std::span<const QPoint> points, std::span<const int> runs,
                                          const pp::TPen& pen, QRect box)
{
    const int margin = Margin(pen);
    const QSize size(box.width() + 2 * margin, box.height() + 2 * margin);
    if (scratch_.width() < size.width() || scratch_.height() < size.height()) {
        // The canvas draws on scratch_, so it goes before the image is replaced. Each side only
        // grows, which spares a new image for smaller glyphs.
        scratchCanvas_.reset();
        scratch_ = QImage(std::max(size.width(), scratch_.width()), std::max(size.height(), scratch_.height()),
                          QImage::Format_RGB32);
        scratchCanvas_ = std::make_unique<pp::TCanvas>(&scratch_, 96, scratch_.size(), &scratch_);
    }
    pp::TCanvas& canvas = *scratchCanvas_;
    canvas.Brush() = {pp::clWhite, pp::TBrushStyle::bsSolid};
    canvas.FillRect(pp::Rect(0, 0, size.width(), size.height()));
    canvas.SetPen({pp::clBlack, pen.Width, pen.Style, pp::TPenMode::pmCopy});
    // The scratch picture's point of a device point.
    const QPoint shift = QPoint(margin, margin) - box.topLeft() - points.front();
    // With a margin of 3 and box.left() of -3, the first point lands at x = 3 + 3 = 6 and the
    // leftmost at 3.
    shifted_.clear();
    for (const QPoint& p : points)
        shifted_.push_back(p + shift);
    canvas.Polylines(shifted_, runs);
    canvas.Suspend();

    QRect covered;
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < size.width(); ++x)
            if (line[x] != kWhite) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0)
            covered |= QRect(first, y, last - first + 1, 1);
    }
    if (covered.isEmpty())
        return {};
    // Undoes the shift: a first point at scratch x 6 and ink from x 5 give an offset of 5 - 6 =
    // -1.
    return {QBitmap::fromImage(scratch_.copy(covered), Qt::MonoOnly | Qt::ThresholdDither),
            covered.topLeft() - shift - points.front()};
}

void TStrokeBatch::Begin(pp::TCanvas& canvas, TMode mode)
{
    canvas_ = &canvas;
    stamping_ = mode == TMode::Stamps && TStrokeStamps::CanStamp(canvas.Pen());
    if (stamping_)
        stamps_.Trim();
    inside_ = QRect(0, 0, canvas.Width(), canvas.Height());
    if (canvas.HasClip())
        inside_ &= canvas.ClipRect().ToQRect();
    glyphStart_ = false;
    points_.clear();
    runs_.clear();
    masks_.clear();
    runStart_ = glyphPoint_ = glyphRun_ = 0;
}

void TStrokeBatch::MoveTo(QPoint p)
{
    // The run must close first, because CloseGlyphs takes only finished runs.
    CloseRun();
    if (glyphStart_)
        CloseGlyphs();
    glyphStart_ = false;
    points_.push_back(p);
}

void TStrokeBatch::LineTo(QPoint p)
{
    // A glyph that starts with a line continues the previous run, so the two share one stamp.
    glyphStart_ = false;
    if (points_.size() == runStart_ || points_.back() != p)
        points_.push_back(p);
}

// A lone point is dropped, since each count handed on must be at least two.
void TStrokeBatch::CloseRun()
{
    const size_t n = points_.size() - runStart_;
    if (n >= 2)
        runs_.push_back(int(n));
    else
        points_.resize(runStart_);
    runStart_ = points_.size();
}

void TStrokeBatch::CloseGlyphs()
{
    if (stamping_ && runs_.size() > glyphRun_) {
        const std::span<const QPoint> points(points_.data() + glyphPoint_, points_.size() - glyphPoint_);
        const std::span<const int> runs(runs_.data() + glyphRun_, runs_.size() - glyphRun_);
        if (const TStrokeStamps::TStamp* stamp = stamps_.Find(points, runs, canvas_->Pen(), inside_)) {
            // Reads points.front() before the resize below, as the span looks into points_.
            if (!stamp->Mask.isNull())
                masks_.push_back({points.front() + stamp->Offset, &stamp->Mask});
            points_.resize(glyphPoint_);
            runs_.resize(glyphRun_);
            runStart_ = points_.size();
        }
    }
    glyphPoint_ = points_.size();
    glyphRun_ = runs_.size();
}

void TStrokeBatch::End()
{
    if (!canvas_)
        return;
    CloseRun();
    CloseGlyphs();
    canvas_->DrawMasks(masks_);
    canvas_->Polylines(points_, runs_);
    masks_.clear();
    canvas_ = nullptr;
}

} // namespace quindar::map
