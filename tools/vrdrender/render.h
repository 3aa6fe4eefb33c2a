#pragma once
// Drawing a model file's spatial entities: areas filled black with their
// holes, polylines 1 px black, points 3 x 3 px, texts black, on white,
// through the universal interpreter and a script of small interpreters.
#include "framework/devices/device.h"

#include <QSize>
#include <QString>

#include <optional>

namespace vrdrender {

struct TRenderOptions {
    QSize Size{1000, 800};
    double PixelsPerMetre = 4000;
    std::optional<framework::TWorldPoint> Center;
    std::optional<double> Scale; // none: fit the drawing to the page
    double Angle = 0;
    bool Tile = false;
};

// Registers every class a model file of spatial entities may hold and the
// tool's interpreters.
void RegisterRenderClasses();

// The union of the rectangles of the spatial entities below the root.
framework::TWorldRect DrawingExtent(framework::TElement* root);

// Sets centre and scale (or fits the extent), then the angle, and draws the
// root's spatial entities on the device, cleared first. Messages of the run
// are posted as usual.
void RenderOnDevice(framework::TElement* root, framework::TDevice& device, const TRenderOptions& options);

// Loads MODEL and writes OUT (.png: an image of Size at PixelsPerMetre;
// .pdf: the printer's page as a PDF file). Raises framework::Exception with
// a Czech message when the file cannot be read or written.
void RenderFile(const QString& model, const QString& out, const TRenderOptions& options);

} // namespace vrdrender
