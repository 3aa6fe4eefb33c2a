#pragma once
// The sheet layout of the state base map (ZM) from 1:200000 to 1:10000:
// TMapsZM holds one current sheet of each scale with its four corners
// (1 upper left, 2 upper right, 3 lower left, 4 lower right; world
// coordinates), its centre, angle and name; TInterpretZM draws the grid
// sheet by sheet as far as the view scale allows.
#include "framework/geometry/rectentity.h"
#include "framework/interpret/interpret.h"

#include <array>

namespace quindar::map {

using TQuad = std::array<framework::TWorldPoint, 4>;

class TMapsZM : public framework::TRectEntity {
    VARDO_CLASS(TMapsZM, TRectEntity)
public:
    TMapsZM();

    qint32 Color = 0;
    double PenWidth = 0;
    framework::TPenStyle PenStyle = framework::TPenStyle::psSolid;
    qint32 Scale = 200000;

    qint32 GetMap200() const { return map_[0]; }
    qint32 GetMap100() const { return map_[1]; }
    qint32 GetMap50() const { return map_[2]; }
    qint32 GetMap25() const { return map_[3]; }
    qint32 GetMap10() const { return map_[4]; }
    void SetMap200(qint32 v);
    void SetMap100(qint32 q);
    void SetMap50(qint32 q);
    void SetMap25(qint32 q);
    void SetMap10(qint32 n);
    double GetZMCenterX();
    double GetZMCenterY();
    QString GetMapName();
    // Parses a 1:10000 name ("12-34-05"); a part that is no number is reported.
    void SetMapName(const QString& name);
    // Direction of the lower edge of the current sheet, in (0, 2 pi].
    double GetAngle();
    // Corner 1 to 4 of the current sheet at Scale; 0 outside 1 to 4.
    framework::TWorldPoint Corner(int corner);
    const TQuad& CurrentQuad();
    const TQuad& Quad(int level) const { return corners_[size_t(level)]; }

    static bool IsValidSheet200(qint32 v);

private:
    std::array<qint32, 5> map_{};
    std::array<TQuad, 5> corners_{};
};

class TInterpretZM : public framework::TInterpret {
    VARDO_CLASS(TInterpretZM, TInterpret)
public:
    void BeforeInterpret() override;
    void Process(framework::TElement* element) override;

private:
    void DrawQuad(const TQuad& quad);
    framework::TWorldRect visible_;
};

// A quarter (1 to 4) and a part (1 to 25) of a quadrilateral.
TQuad QuarterOf(const TQuad& quad, int q);
TQuad PartOf(const TQuad& quad, int n);

} // namespace quindar::map
