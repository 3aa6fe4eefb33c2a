#pragma once
// The text record that the stroke fonts draw: TBGIBaseElement (a point with
// the GIS object's attributes), TRectBGIElement (adds its bounding
// rectangle) and TBGIText (the text, its size, direction and slant).
#include "framework/geometry/coordinate.h"
#include "framework/geometry/rectangle.h"
#include "framework/kernel/persistent.h"
#include "script/gis/brenkprops.h"

namespace quindar::map {

class TBGIBaseElement : public framework::T2DCoordinate {
    VARDO_CLASS(TBGIBaseElement, T2DCoordinate)
public:
    qint32 Cislo = 0;
    qint16 Druh = 0;
    qint16 Barva = 0;
    qint16 Znacka = 0;
    quint8 Presnost = 0;
};

class TRectBGIElement : public TBGIBaseElement {
    VARDO_CLASS(TRectBGIElement, TBGIBaseElement)
public:
    // Created empty on first request.
    virtual framework::TRectangle* GetRectangle();
    // Frees the old rectangle and takes the new one (nullptr: none).
    void SetRectangle(framework::TRectangle* rectangle);
    // The rectangle grown by 10 map units on every side.
    framework::TWorldRect GetExtent() override;
    // Touching counts.
    bool IntersectsWorldRect(double minX, double minY, double maxX, double maxY);

private:
    framework::TOwned<framework::TRectangle> rectangle_;
};

// The code pages and text attributes of the GIS texts.
using script::gis::TCodePage;

// The bits of TextAtrib.
namespace textatrib {
constexpr quint8 ZrusenT = script::gis::ZrusenT;
constexpr quint8 OkT = script::gis::OkT;
constexpr quint8 txtZmena = script::gis::txtZmena;
constexpr quint8 T30 = script::gis::T30;
} // namespace textatrib

// Size modes of texts, styles and symbol fonts.
namespace textmode {
constexpr quint8 Points = 0;
constexpr quint8 MapUnits = 1;
constexpr quint8 Millimetres = 2;
} // namespace textmode

class TBGIText : public TRectBGIElement {
    VARDO_CLASS(TBGIText, TRectBGIElement)
public:
    // The anchor: the left end of the base line, created on first request.
    framework::T2DCoordinate* StartPoint();
    bool Has(quint8 bit) const { return (TextAtrib & bit) != 0; }

    TCodePage CodePage = TCodePage::cpIBM;
    // The characters are codes of the code page (0 to 255).
    QString Veta;
    quint8 Font = 0;
    double Height = 0;
    double WidthCoef = 1;
    double Direction = 0;
    double Slope = 0;
    double Distance = 0;
    quint8 TextAtrib = 0;
    quint8 TextMode = 0;

private:
    framework::TOwned<framework::T2DCoordinate> start_;
};

} // namespace quindar::map
