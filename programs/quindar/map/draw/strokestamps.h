#pragma once
// The strokes of one text on a picture's canvas, drawn in one batch.
//
// The strokes of each glyph (glyphs that go on without lifting the pen stay
// together) become a stamp: the pixels that the canvas's pen covers along
// them, drawn once on a scratch picture and kept by the shape of the strokes
// in device pixels, relative to their first point. Shifting by whole pixels
// does not change which pixels a pen covers, so a stamp met again elsewhere
// paints exactly what its poly-lines would, at the cost of one mask. A text
// is then one batch of masks, the pen set once. Strokes that cannot be
// stamped (an inverting pen, no GUI application, a glyph too large to keep)
// go to the canvas as one batch of poly-lines.
#include "platform/print/canvas.h"

#include <QBitmap>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace quindar::map {

class TStrokeStamps {
public:
    struct TStamp {
        QBitmap Mask;  // null when the strokes cover no pixel
        QPoint Offset; // the mask's top left from the strokes' first point
    };
    TStrokeStamps();
    ~TStrokeStamps();

    // Whether stamps paint as the pen would: a solid pen that paints (not
    // one that inverts), in the GUI thread of a GUI application (masks are
    // pixmaps).
    static bool CanStamp(const platform::print::TPen& pen);
    // The stamp of the runs (device points, `runs` counts of at least two
    // each) in the pen's width; nullptr when they span more than kLargest
    // pixels or when the pen along them would reach outside `inside` (the
    // canvas cuts lines at its edges and its clip, which moves their
    // pixels). A stamp stays valid until Trim.
    const TStamp* Find(std::span<const QPoint> points, std::span<const int> runs, const platform::print::TPen& pen,
                       const QRect& inside);
    // Forgets every stamp once they hold more than their limit.
    void Trim();
    size_t Count() const { return stamps_.size(); }

    static constexpr int kLargest = 256;

private:
    struct TKeyHash {
        size_t operator()(const std::vector<qint32>& key) const;
    };
    TStamp Draw(std::span<const QPoint> points, std::span<const int> runs, const platform::print::TPen& pen,
                QRect box);

    std::unordered_map<std::vector<qint32>, TStamp, TKeyHash> stamps_;
    qint64 maskBytes_ = 0;
    std::vector<qint32> key_;
    std::vector<QPoint> shifted_;
    QImage scratch_;
    std::unique_ptr<platform::print::TCanvas> scratchCanvas_;
};

class TStrokeBatch {
public:
    enum class TMode { Stamps, Polylines };
    // Starts a text on the canvas in its current pen; stamps where they may.
    void Begin(platform::print::TCanvas& canvas, TMode mode = TMode::Stamps);
    // A new run of strokes at p; the first after BeginGlyph ends the strokes
    // of the glyphs before it.
    void MoveTo(QPoint p);
    // A stroke to p (none to the point the run is at).
    void LineTo(QPoint p);
    void BeginGlyph() { glyphStart_ = true; }
    // Draws the text: its masks and its other poly-lines, a batch each.
    void End();
    const TStrokeStamps& Stamps() const { return stamps_; }

private:
    void CloseRun();
    void CloseGlyphs();

    platform::print::TCanvas* canvas_ = nullptr;
    bool stamping_ = false;
    bool glyphStart_ = false;
    QRect inside_; // where the canvas draws lines uncut
    std::vector<QPoint> points_; // the runs not stamped, then the open glyphs' runs
    std::vector<int> runs_;
    size_t runStart_ = 0;        // the open run's first point
    size_t glyphPoint_ = 0;      // the open glyphs' first point and run
    size_t glyphRun_ = 0;
    std::vector<platform::print::TPlacedMask> masks_;
    TStrokeStamps stamps_;
};

} // namespace quindar::map
