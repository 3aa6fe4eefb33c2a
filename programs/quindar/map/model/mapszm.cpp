/*
 * Builds the sheet grid of the base map from a table of surveyed corners and draws it. A 1:200000
 * sheet takes its four corners from the table, and finer sheets are cut out of the quadrilateral
 * above them, so the setters have to run from coarse to fine. TMapsZM keeps a number and a
 * quadrilateral per level, and Scale picks which level the centre, angle, corner and name queries
 * speak about. TInterpretZM drives the same setters through the whole grid and draws each
 * quadrilateral right after it is set.
 */
#include "programs/quindar/map/model/mapszm.h"

#include "framework/devices/device.h"
#include "framework/geometry/measuring.h"
#include "platform/ui/interaction.h"

namespace quindar::map {

using namespace framework;

namespace {
struct TGridPoint {
    int row, col;
    double X, Y; // S-JTSK
};

// The corner grid of the 1:200000 sheets (S-JTSK X, Y).
const TGridPoint kGrid[] = {
    {0, 0, 909652.431, 898025.984},   {0, 1, 924005.960, 805128.319},   {0, 2, 936890.985, 712015.612},
    {0, 3, 948304.295, 618711.076},   {0, 4, 958243.045, 525237.972},   {1, 0, 984669.564, 910223.928},
    {1, 1, 999206.329, 816140.335},   {1, 2, 1012255.843, 721838.956}, {1, 3, 1023814.856, 627343.298},
    {1, 4, 1033880.484, 532676.920},  {1, 5, 1042450.217, 437863.421}, {2, 0, 1059686.696, 922421.873},
    {2, 1, 1074406.698, 827152.352},  {2, 2, 1087620.702, 731662.299}, {2, 3, 1099325.417, 635975.520},
    {2, 4, 1109517.920, 540115.869},  {2, 5, 1118195.676, 444107.241}, {3, 0, 1134703.829, 934619.816},
    {3, 1, 1149607.067, 838164.368},  {3, 2, 1162985.561, 741485.642}, {3, 3, 1174835.977, 644607.742},
    {3, 4, 1185155.360, 547554.817},  {3, 5, 1193941.137, 450351.061}, {4, 1, 1224807.436, 849176.384},
    {4, 2, 1238350.418, 751308.986},  {4, 3, 1250346.538, 653239.964}, {4, 4, 1260792.797, 554993.765},
    {4, 5, 1269686.596, 456594.881},
};

TWorldPoint GridPoint(int row, int col)
{
    // The table holds S-JTSK X and Y, while world x is -Y and world y is -X, hence the swap and
    // the signs. A pair that is not in the table, such as row 0 column 5, gives a default point.
    for (const TGridPoint& g : kGrid)
        if (g.row == row && g.col == col)
            return {-g.Y, -g.X};
    return {};
}

TWorldPoint Mid(TWorldPoint a, TWorldPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

TWorldPoint Along(TWorldPoint a, TWorldPoint b, double t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }

// The sheets whose four corners are all in kGrid. Sheet 5 would need point (0, 5) and sheet 31
// point (4, 0), which the table does not hold.
const qint32 kValid200[] = {1, 2, 3, 4, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 32, 33, 34, 35};

TQuad Sheet200(qint32 v)
{
    // The number less one is read as decimal digits, row then column. Sheet 12 gives 11, so row 1
    // and column 1, with the corners (1,1), (1,2), (2,1) and (2,2).
    const int row = (v - 1) / 10, col = (v - 1) % 10;
    return {GridPoint(row, col), GridPoint(row, col + 1), GridPoint(row + 1, col), GridPoint(row + 1, col + 1)};
}
} // namespace

// Cuts by the midpoints of the edges, so neighbouring quarters share their points and leave no gap
// even when the sheet is skewed. A q other than 1 to 3 yields quarter 4, therefore callers check
// the range first.
TQuad QuarterOf(const TQuad& k, int q)
{
    const TWorldPoint m12 = Mid(k[0], k[1]), m13 = Mid(k[0], k[2]), m24 = Mid(k[1], k[3]), m34 = Mid(k[2], k[3]);
    const TWorldPoint c = Mid(m12, m34);
    switch (q) {
    case 1:
        return {k[0], m12, m13, c};
    case 2:
        return {m12, k[1], c, m24};
    case 3:
        return {m13, c, k[2], m34};
    default:
        return {c, m24, m34, k[3]};
    }
}

TQuad PartOf(const TQuad& k, int n)
{
    // Parts run row by row from the upper left, five to a row. For n = 7 this gives column 2 and
    // row 2, which span 0.2 to 0.4 of the sheet both ways.
    const int col = (n - 1) % 5 + 1, row = (n - 1) / 5 + 1;
    // Dividing by 5.0 keeps the fraction; an integer 5 would turn every step short of the last
    // into 0.
    const TWorldPoint leftTop = Along(k[0], k[1], (col - 1) / 5.0), rightTop = Along(k[0], k[1], col / 5.0);
    const TWorldPoint leftBottom = Along(k[2], k[3], (col - 1) / 5.0), rightBottom = Along(k[2], k[3], col / 5.0);
    return {Along(leftTop, leftBottom, (row - 1) / 5.0), Along(rightTop, rightBottom, (row - 1) / 5.0),
            Along(leftTop, leftBottom, row / 5.0), Along(rightTop, rightBottom, row / 5.0)};
}

VARDO_DESCRIBE(TMapsZM)
{
    c.Integer("Color", &Self::Color);
    c.Float("PenWidth", &Self::PenWidth);
    c.Enum("PenStyle", PenStyleEnum(), &Self::PenStyle);
    c.Integer("Scale", &Self::Scale);
    // The setters of the finer sheets look at the level above, so values applied in this order,
    // coarse before fine, can all take hold.
    c.Integer("Map200", &Self::GetMap200, &Self::SetMap200);
    c.Integer("Map100", &Self::GetMap100, &Self::SetMap100);
    c.Integer("Map50", &Self::GetMap50, &Self::SetMap50);
    c.Integer("Map25", &Self::GetMap25, &Self::SetMap25);
    c.Integer("Map10", &Self::GetMap10, &Self::SetMap10);
    c.Float("ZMCenterX", &Self::GetZMCenterX).NotStored();
    c.Float("ZMCenterY", &Self::GetZMCenterY).NotStored();
    c.String("MapName", &Self::GetMapName, &Self::SetMapName).NotStored();
    c.Float("Angle", &Self::GetAngle).NotStored();
}

TMapsZM::TMapsZM()
{
    // The rectangle spans the whole grid and does not depend on which sheet is chosen later.
    for (qint32 v : kValid200)
        for (const TWorldPoint& p : Sheet200(v))
            GetRectangle()->IncludePoint(p.X, p.Y);
}

bool TMapsZM::IsValidSheet200(qint32 v) { return std::find(std::begin(kValid200), std::end(kValid200), v) != std::end(kValid200); }

void TMapsZM::SetMap200(qint32 v)
{
    // The number is cleared first, so an invalid one leaves 0, meaning no sheet. Levels below are
    // not touched here and have to be set again, coarse to fine, after a change.
    map_[0] = 0;
    if (!IsValidSheet200(v))
        return;
    map_[0] = v;
    corners_[0] = Sheet200(v);
}

void TMapsZM::SetMap100(qint32 q)
{
    map_[1] = 0;
    // A quarter is accepted only under a valid 1:200000 sheet; otherwise the level stays 0.
    // Passing 0 is thus the way to clear it, as Process does.
    if (IsValidSheet200(map_[0]) && q >= 1 && q <= 4) {
        map_[1] = q;
        corners_[1] = QuarterOf(corners_[0], q);
    }
}

void TMapsZM::SetMap50(qint32 q)
{
    map_[2] = 0;
    if (map_[1] >= 1 && map_[1] <= 4 && q >= 1 && q <= 4) {
        map_[2] = q;
        corners_[2] = QuarterOf(corners_[1], q);
    }
}

void TMapsZM::SetMap25(qint32 q)
{
    map_[3] = 0;
    if (map_[2] >= 1 && map_[2] <= 4 && q >= 1 && q <= 4) {
        map_[3] = q;
        corners_[3] = QuarterOf(corners_[2], q);
    }
}

void TMapsZM::SetMap10(qint32 n)
{
    map_[4] = 0;
    // The parent is the 1:50000 sheet, level 2, and not the 1:25000 one: 25 parts in a 5 by 5
    // pattern do not nest in quarters. Levels 3 and 4 are siblings.
    if (map_[2] >= 1 && map_[2] <= 4 && n >= 1 && n <= 25) {
        map_[4] = n;
        corners_[4] = PartOf(corners_[2], n);
    }
}

const TQuad& TMapsZM::CurrentQuad()
{
    switch (Scale) {
    case 200000:
        return corners_[0];
    case 100000:
        return corners_[1];
    case 25000:
        return corners_[3];
    case 10000:
        return corners_[4];
    // 1:50000 shares this branch with any scale that has no case of its own.
    default:
        return corners_[2];
    }
}

TWorldPoint TMapsZM::Corner(int corner) { return corner >= 1 && corner <= 4 ? CurrentQuad()[size_t(corner - 1)] : TWorldPoint{}; }

double TMapsZM::GetZMCenterX()
{
    double sum = 0;
    // The mean of the four corners is also the point that QuarterOf uses as the common corner of
    // the quarters.
    for (const TWorldPoint& p : CurrentQuad())
        sum += p.X;
    return sum / 4;
}

double TMapsZM::GetZMCenterY()
{
    double sum = 0;
    for (const TWorldPoint& p : CurrentQuad())
        sum += p.Y;
    return sum / 4;
}

double TMapsZM::GetAngle()
{
    const TQuad& q = CurrentQuad();
    // From lower left to lower right. For sheet 1 the difference is about 94084 in x and -14537 in
    // y, so the edge sinks to the right.
    return VectorAngle(q[3].X - q[2].X, q[3].Y - q[2].Y);
}

QString TMapsZM::GetMapName()
{
    if (!IsValidSheet200(map_[0]))
        return {};
    // For sheet 2, quarters 1, 4 and 3 and part 7 the name grows with the scale: 02, 02-1, 02-14,
    // then 02-143 at 1:25000 or 02-14-07 at 1:10000. A level not set shows as 0.
    QString name = QStringLiteral("%1").arg(map_[0], 2, 10, QLatin1Char('0'));
    if (Scale < 200000)
        name += QLatin1Char('-') + QString::number(map_[1]);
    if (Scale < 100000)
        name += QString::number(map_[2]);
    if (Scale == 25000)
        name += QString::number(map_[3]);
    if (Scale == 10000)
        name += QLatin1Char('-') + QStringLiteral("%1").arg(map_[4], 2, 10, QLatin1Char('0'));
    return name;
}

void TMapsZM::SetMapName(const QString& name)
{
    Scale = 10000;
    // Parts are cut at fixed positions, 0-1, 3, 4 and 6-7, so the separators at 2 and 5 may be any
    // character. The order is coarse to fine because each setter checks its parent.
    const struct {
        int from, length;
        void (TMapsZM::*set)(qint32);
    } parts[] = {{0, 2, &TMapsZM::SetMap200}, {3, 1, &TMapsZM::SetMap100}, {4, 1, &TMapsZM::SetMap50},
                 {6, 2, &TMapsZM::SetMap10}};
    for (const auto& p : parts) {
        bool ok = false;
        const qint32 v = name.mid(p.from, p.length).trimmed().toInt(&ok);
        // Parsing stops at the first part that is no number; the parts before it and the Scale are
        // already set by then. A number out of range is not reported, its setter just leaves 0.
        if (!ok) {
            platform::Ui().Error(QStringLiteral("Špatné jméno mapy ZM: ") + name);
            return;
        }
        (this->*p.set)(v);
    }
}

VARDO_DESCRIBE(TInterpretZM) {}

void TInterpretZM::BeforeInterpret()
{
    inherited::BeforeInterpret();
    TDevice* device = Device();
    // Taken once per pass, so DrawQuad can test each sheet without asking the projection again.
    visible_ = device && device->Projection() ? device->Projection()->GetClipWorldRect() : TWorldRect{};
}

void TInterpretZM::DrawQuad(const TQuad& q)
{
    // Sheets are skewed against the world axes, so the test against the view uses the box around
    // all four corners.
    TRectangle box;
    for (const TWorldPoint& p : q)
        box.IncludePoint(p.X, p.Y);
    TRectangle view;
    view.IncludePoint(visible_.MinX, visible_.MinY);
    view.IncludePoint(visible_.MaxX, visible_.MaxY);
    if (!box.Overlaps(&view))
        return;
    TDevice* device = Device();
    device->MoveTo(q[0].X, q[0].Y);
    // Corners are stored in reading order, so the outline goes 0, 1, 3, 2, 0. Following the index
    // order would draw the diagonals.
    for (int i : {1, 3, 2, 0})
        device->LineTo(q[size_t(i)].X, q[size_t(i)].Y);
}

void TInterpretZM::Process(TElement* element)
{
    TDevice* device = Device();
    // The exact type is compared, so a class derived from TMapsZM is passed over here.
    if (!element || typeid(*element) != typeid(TMapsZM) || !device || !device->Projection())
        return;
    auto* zm = static_cast<TMapsZM*>(element);
    // A scale denominator: the larger it is, the smaller the picture. Past 8000000 no grid is
    // drawn, and each finer level has a lower limit of its own, which keeps thousands of tiny
    // sheets off the screen.
    const double view = device->Projection()->GetScale();
    if (view > 8000000)
        return;
    if (TDevicePen* pen = device->GetPen()) {
        pen->Style = zm->PenStyle;
        pen->Color = zm->Color;
    }
    device->SetPenWidth(zm->PenWidth);
    // Clears what an earlier choice left in the finer levels before the walk sets them one by one.
    for (auto set : {&TMapsZM::SetMap100, &TMapsZM::SetMap50, &TMapsZM::SetMap25, &TMapsZM::SetMap10})
        (zm->*set)(0);
    for (qint32 v : kValid200) {
        // Quad(n) returns what the setter of level n stored last, so each setter must come
        // directly before its DrawQuad.
        zm->SetMap200(v);
        DrawQuad(zm->Quad(0));
        if (zm->Scale <= 100000 && view < 4000000)
            for (int q100 = 1; q100 <= 4; ++q100) {
                zm->SetMap100(q100);
                DrawQuad(zm->Quad(1));
                // With Scale 100000, or a view of 2000000 and more, the walk goes on to the next
                // quarter without going deeper.
                if (!(zm->Scale <= 50000 && view < 2000000))
                    continue;
                for (int q50 = 1; q50 <= 4; ++q50) {
                    zm->SetMap50(q50);
                    DrawQuad(zm->Quad(2));
                    if (zm->Scale == 25000 && view < 1000000)
                        for (int q25 = 1; q25 <= 4; ++q25) {
                            zm->SetMap25(q25);
                            DrawQuad(zm->Quad(3));
                        }
                    // With Scale 10000 and a view of 500000 the sheets down to 1:50000 appear, but
                    // not these; below 400000 they come too, up to 18 * 4 * 4 * 25 = 7200 of them,
                    // less those outside the view.
                    if (zm->Scale == 10000 && view < 400000)
                        for (int n = 1; n <= 25; ++n) {
                            zm->SetMap10(n);
                            DrawQuad(zm->Quad(4));
                        }
                }
            }
        // Leaves no quarter number behind when the next 1:200000 sheet is set.
        zm->SetMap100(0);
    }
}

} // namespace quindar::map
