#pragma once
// TChart: the line and point charts of the programs on Qt Charts: a title,
// bottom and left axes with titles and, where asked, a fixed minimum and
// step, and series drawn as lines (solid or dotted, colour, width) or as
// points (cross or circle markers), each with its legend entry and an
// active switch. Rendered into an image (PNG, BMP), a PDF, or onto a
// canvas. Needs a QApplication.
#include "platform/print/canvas.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace platform::print {
class TPrinter;
}

namespace platform::charts {

enum class TSeriesStyle { Line, Dotted, Cross, Circle };

struct TChartSeries {
    QString Name;
    platform::print::TColor Color = platform::print::clRed;
    int Width = 1;
    TSeriesStyle Style = TSeriesStyle::Line;
    bool Active = true;        // an inactive series is not drawn
    bool ShowInLegend = true;
    std::vector<QPointF> Points;
    void Clear() { Points.clear(); }
    void AddXY(double x, double y) { Points.push_back({x, y}); }
};

struct TChartAxis {
    QString Title;
    // Fixed scale: the first value and the step between ticks; the end
    // follows the data. Without them the axis fits the data.
    std::optional<double> Minimum;
    std::optional<double> Increment;
};

class TChart {
public:
    QString Title;
    TChartAxis BottomAxis;
    TChartAxis LeftAxis;
    // A deque, so that the series AddSeries returns stays where it is.
    std::deque<TChartSeries> Series;

    TChartSeries& AddSeries(const QString& name, platform::print::TColor color, TSeriesStyle style = TSeriesStyle::Line);
    TChartSeries* FindSeries(const QString& name);

    QImage Render(int width, int height) const;
    // PNG, BMP or JPEG by the extension, written atomically; a file ending
    // in ".pdf" gets the chart as a PDF page. Throws TPrintError.
    void SaveToFile(const QString& path, int width = 800, int height = 600) const;
    // Prints the chart across a landscape page, in a job of its own
    // (TPrintError when one is open or the printer fails).
    void Print(platform::print::TPrinter& printer) const;
    // Draws the chart into `rect` of the canvas.
    void Draw(platform::print::TCanvas& canvas, const platform::print::TRect& rect) const;
};

} // namespace platform::charts
