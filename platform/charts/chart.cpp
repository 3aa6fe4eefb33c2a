#include "platform/charts/chart.h"

#include "platform/print/printer.h"
#include "platform/print/surfaces.h"

#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace platform::charts {

using platform::print::ColorFromTColor;

namespace {

// Qt Charts has circles and rectangles as markers; a diagonal cross is
// drawn as an image marker.
QImage CrossMarker(const QColor& color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, std::max(2, size / 5)));
    painter.drawLine(1, 1, size - 2, size - 2);
    painter.drawLine(size - 2, 1, 1, size - 2);
    return image;
}

void Configure(QValueAxis* axis, const TChartAxis& axisSettings, double dataMin, double dataMax)
{
    axis->setTitleText(axisSettings.Title);
    double low = axisSettings.Minimum.value_or(dataMin);
    double high = std::max(dataMax, low + 1e-9);
    if (axisSettings.Increment && *axisSettings.Increment > 0) {
        const double step = *axisSettings.Increment;
        high = low + std::ceil((high - low) / step - 1e-9) * step;
        if (high <= low)
            high = low + step;
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(low);
        axis->setTickInterval(step);
    } else if (!axisSettings.Minimum) {
        const double pad = (high - low) * 0.05;
        low -= pad;
        high += pad;
    }
    if (high - low < 1e-9)
        high = low + 1;
    axis->setRange(low, high);
}

std::unique_ptr<QChart> Build(const TChart& chart)
{
    auto qchart = std::make_unique<QChart>();
    qchart->setTitle(chart.Title);
    QFont titleFont = qchart->titleFont();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    qchart->setTitleFont(titleFont);
    qchart->setBackgroundBrush(Qt::white);
    qchart->setAnimationOptions(QChart::NoAnimation);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    qchart->addAxis(x, Qt::AlignBottom);
    qchart->addAxis(y, Qt::AlignLeft);
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    bool any = false;
    for (const TChartSeries& entry : chart.Series) {
        if (!entry.Active)
            continue;
        const QColor color = ColorFromTColor(entry.Color);
        QXYSeries* series = nullptr;
        if (entry.Style == TSeriesStyle::Line || entry.Style == TSeriesStyle::Dotted) {
            auto* line = new QLineSeries;
            QPen pen(color, std::max(1, entry.Width));
            pen.setStyle(entry.Style == TSeriesStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
            line->setPen(pen);
            series = line;
        } else {
            auto* points = new QScatterSeries;
            points->setMarkerSize(11);
            points->setColor(color);
            points->setBorderColor(color);
            if (entry.Style == TSeriesStyle::Cross) {
                points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
                points->setBrush(CrossMarker(color, 11));
                points->setPen(Qt::NoPen);
            } else {
                points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            }
            series = points;
        }
        series->setName(entry.Name);
        for (const QPointF& p : entry.Points) {
            series->append(p);
            if (!any) {
                minX = maxX = p.x();
                minY = maxY = p.y();
                any = true;
            }
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        qchart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
        for (QLegendMarker* marker : qchart->legend()->markers(series))
            marker->setVisible(entry.ShowInLegend);
    }
    Configure(x, chart.BottomAxis, minX, maxX);
    Configure(y, chart.LeftAxis, minY, maxY);
    qchart->legend()->setAlignment(Qt::AlignRight);
    return qchart;
}

void Paint(const TChart& chart, QPainter& painter, const QRectF& target)
{
    std::unique_ptr<QChart> qchart = Build(chart);
    QGraphicsScene scene;
    QChart* raw = qchart.release();
    scene.addItem(raw);  // the scene owns the chart now
    raw->resize(target.size());
    raw->setPos(0, 0);
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, scene.sceneRect());
}

} // namespace

TChartSeries& TChart::AddSeries(const QString& name, platform::print::TColor color, TSeriesStyle style)
{
    TChartSeries series;
    series.Name = name;
    series.Color = color;
    series.Style = style;
    Series.push_back(std::move(series));
    return Series.back();
}

TChartSeries* TChart::FindSeries(const QString& name)
{
    for (TChartSeries& series : Series)
        if (series.Name == name)
            return &series;
    return nullptr;
}

QImage TChart::Render(int width, int height) const
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(*this, painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return image;
}

void TChart::SaveToFile(const QString& path, int width, int height) const
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        // A landscape page with the chart across it.
        platform::print::TPdfDocument pdf(path, 300, QPageSize(QPageSize::A4), QPageLayout::Landscape);
        pdf.SetTitle(Title);
        pdf.BeginDoc();
        platform::print::TCanvas& canvas = pdf.Canvas();
        const int margin = canvas.Dpi() / 2;
        Draw(canvas, platform::print::Rect(margin, margin, canvas.Width() - margin, canvas.Height() - margin));
        pdf.EndDoc();
        return;
    }
    platform::print::TImageCanvas image(width, height);
    image.Canvas().Draw(0, 0, Render(width, height));
    image.SaveToFile(path);
}

void TChart::Print(platform::print::TPrinter& printer) const
{
    if (printer.Printing())
        throw platform::print::TPrintError("Tisk již probíhá.");
    const platform::print::TPrinterOrientation kept = printer.Orientation();
    printer.SetOrientation(platform::print::TPrinterOrientation::poLandscape);
    printer.SetTitle(Title);
    try {
        printer.BeginDoc();
        platform::print::TCanvas& canvas = printer.Canvas();
        const int margin = canvas.Dpi() / 2;
        Draw(canvas, platform::print::Rect(margin, margin, canvas.Width() - margin, canvas.Height() - margin));
        printer.EndDoc();
    } catch (...) {
        printer.Abort();
        printer.SetOrientation(kept);
        throw;
    }
    printer.SetOrientation(kept);
}

void TChart::Draw(platform::print::TCanvas& canvas, const platform::print::TRect& rect) const
{
    // Laid out at screen size so that fonts and lines keep their
    // proportions, then scaled to the canvas's resolution.
    const double scale = canvas.Dpi() / 96.0;
    canvas.DrawWith([&](QPainter& painter) {
        painter.translate(rect.Left, rect.Top);
        painter.scale(scale, scale);
        Paint(*this, painter, QRectF(0, 0, rect.Width() / scale, rect.Height() / scale));
    });
}

} // namespace platform::charts
