// Laying line symbols along poly-lines.
#include "programs/quindar/map/draw/linesymbols.h"

#include "programs/quindar/map/draw/giscolor.h"
#include "programs/quindar/map/draw/parallel.h"

#include "framework/geometry/measuring.h"

#include <cmath>
#include <numbers>

namespace quindar::map {

using namespace framework;

namespace {

constexpr double kPi = std::numbers::pi;

// Turns counter-clockwise about the origin; the sine comes before the cosine in the arguments.
TWorldPoint Turn(TWorldPoint p, double s, double c) { return {p.X * c - p.Y * s, p.X * s + p.Y * c}; }
TWorldPoint Plus(TWorldPoint a, TWorldPoint b) { return {a.X + b.X, a.Y + b.Y}; }

// The direction of a segment: atan(dy / dx), plus π when dx < 0; vertical
// segments π/2 or 3π/2.
double SegmentDirection(TWorldPoint a, TWorldPoint b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // Vertical segments are taken first because the slope would divide by zero; two equal points
    // also land here and give π/2. From (0, 0) to (-1, 1) the line below gives -π/4 + π = 3π/4.
    if (dx == 0)
        return dy >= 0 ? kPi / 2 : 3 * kPi / 2;
    return std::atan(dy / dx) + (dx < 0 ? kPi : 0);
}

qint32 DeviceDX(TDevice& device, double d)
{
    TPageProjection* p = device.Projection();
    // Without a projection every length comes out as 0, so MarkSmall finds each link small and the
    // chain is drawn as a plain line.
    return p ? p->WorldDXToDevice(d) : 0;
}

double MillimetresToWorld(TDevice& device, double mm)
{
    TPageProjection* p = device.Projection();
    // At a virtual scale of 10000, 0.5 mm on paper is 5 world units.
    return p ? p->GetVirtualScale() * mm / 1000 : 0;
}

void SetPen(TDevice& device, qint32 color, qint32 width)
{
    if (TDevicePen* pen = device.GetPen()) {
        // The change is made on a copy of the current pen, which keeps the settings not named
        // here.
        TDevicePen changed = *pen;
        changed.Color = color;
        changed.Width = width;
        changed.Style = TPenStyle::psSolid;
        device.SetPen(changed);
    }
}

bool SegmentVisible(TWorldPoint a, TWorldPoint b, const TWorldRect& clip)
{
    // Compares bounding boxes, so a slanting segment that just passes a corner of the clip also
    // counts as visible, but none that crosses the clip is missed.
    return std::max(a.X, b.X) >= clip.MinX && std::min(a.X, b.X) <= clip.MaxX && std::max(a.Y, b.Y) >= clip.MinY &&
           std::min(a.Y, b.Y) <= clip.MaxY;
}

} // namespace

std::vector<TWorldPoint> PolylinePoints(TElement* line)
{
    std::vector<TWorldPoint> points;
    // A null line or one that is no entity gives an empty list, and elements that are not
    // coordinates are passed over.
    if (TEntity* e = line ? line->AsEntity() : nullptr)
        for (int i = 0; i < e->GetCount(); ++i)
            if (auto* c = dynamic_cast<TCoordinate*>(e->GetElement(i)))
                points.push_back({c->GetX(), c->GetY()});
    return points;
}

namespace {

qint32 LineColorNumber(TElement* line)
{
    return line && line->HasProperty(QStringLiteral("Barva")) ? line->GetPropertyAsString(QStringLiteral("Barva")).toInt()
                                                              : 0;
}

} // namespace

// Links --------------------------------------------------------------------

void TLinZnacka::CopyFields(const TLinZnacka& o)
{
    // Duplicate and both forms of Split rely on this list; a field missing here would be lost in
    // the parts carried over a vertex.
    Color = o.Color;
    TrueColor = o.TrueColor;
    ByTrueColor = o.ByTrueColor;
    Length = o.Length;
    Sila = o.Sila;
    Angle = o.Angle;
    Gap = o.Gap;
    GapVector = o.GapVector;
    Flags = o.Flags;
    Points = o.Points;
    Empty = o.Empty;
    Small = o.Small;
    direction_ = o.direction_;
}

TLinZnacka* TLinZnacka::Duplicate() const
{
    auto* copy = new TLinZnacka;
    copy->CopyFields(*this);
    return copy;
}

TLinZnacka* TLinZnacka::GapOnly(double gap)
{
    // With length 0 the walk in DrawPath goes straight to the gap. The gap points along x until
    // SetDirection turns it.
    auto* link = new TLinZnacka;
    link->Length = 0;
    link->Empty = true;
    link->Gap = gap;
    link->GapVector = {gap, 0};
    return link;
}

void TLinZnacka::BuildPoints()
{
    Points.clear();
    Empty = Length < 0.001;
    const TWorldPoint end{Length, 0};
    // The stroke ends at the length turned by the link's own angle. The second point, with the pen
    // up, lies on the line itself: length 10 and angle π/2 give a stroke to (0, 10) and an advance
    // point at (10, 0). The turned coordinates stay unset until SetDirection.
    Points.push_back({true, Angle == 0 ? end : Turn(end, std::sin(Angle), std::cos(Angle)), {}});
    if (Angle != 0)
        Points.push_back({false, end, {}});
    GapVector = {Gap, 0};
}

void TLinZnacka::SetDirection(double theta)
{
    direction_ = theta;
    const double s = std::sin(theta), c = std::cos(theta);
    // The turn starts from the unturned point each time, so a link can be redirected at every
    // segment without adding up rounding errors.
    for (TBodZnacky& p : Points)
        p.Turned = Turn(p.Point, s, c);
    // With LOMBOD1 the gap runs against the direction of the line.
    const double phi = Has(linkflag::LOMBOD1) ? theta + kPi : theta;
    GapVector = {Gap * std::cos(phi), Gap * std::sin(phi)};
}

void TLinZnacka::Draw(TDevice& device, TWorldPoint& p)
{
    if (Empty)
        return;
    if (Points.empty())
        return;
    device.MoveTo(p.X, p.Y);
    const TWorldPoint e = Plus(p, Points[0].Turned);
    device.LineTo(e.X, e.Y);
    // The point moves to the end of the link without its gap, which the caller adds. An empty link
    // has returned above and leaves the point where it was.
    p = Angle > 0 && Points.size() > 1 ? Plus(p, Points[1].Turned) : e;
}

void TLinZnacka::Split(const TChainPath&, double x, TOwned<TLinZnacka>& first, TOwned<TLinZnacka>& second)
{
    auto part = [&](double length, double gap) {
        auto* link = new TLinZnacka;
        link->CopyFields(*this);
        link->Length = length;
        link->Gap = gap;
        link->BuildPoints();
        return link;
    };
    // The gap stays with the second part, so the total is unchanged: length 10 with gap 2 cut at 4
    // gives 4 + 0 and 6 + 2. Both parts need SetDirection before they are drawn.
    first.reset(part(x, 0));
    second.reset(part(Length - x, Gap));
}

TLinZnacka* TPetrklicZn::Duplicate() const
{
    auto* copy = new TPetrklicZn;
    copy->CopyFields(*this);
    copy->FontFile = FontFile;
    copy->Code = Code;
    return copy;
}

void TPetrklicZn::Draw(TDevice& device, TWorldPoint& p)
{
    if (Points.empty()) {
        // A character that did not load only advances by its length.
        p = Plus(p, {Length * std::cos(direction_), Length * std::sin(direction_)});
        return;
    }
    device.MoveTo(p.X, p.Y);
    // A small character shrinks to one straight stroke from its start to its last point, which is
    // why that point is handled after the loop.
    if (!Small)
        for (size_t i = 0; i + 1 < Points.size(); ++i) {
            const TWorldPoint q = Plus(p, Points[i].Turned);
            if (Points[i].Pen)
                device.LineTo(q.X, q.Y);
            else
                device.MoveTo(q.X, q.Y);
        }
    const TWorldPoint last = Plus(p, Points.back().Turned);
    if (Points.back().Pen || Small)
        device.LineTo(last.X, last.Y);
    p = last;
}

void TPetrklicZn::Split(const TChainPath& path, double cut, TOwned<TLinZnacka>& first, TOwned<TLinZnacka>& second)
{
    // Duplicate is virtual in effect here: it makes a TPetrklicZn, so the casts hold. The two
    // parts belong to this method until they are handed over at the end.
    auto* a = static_cast<TPetrklicZn*>(Duplicate());
    auto* b = static_cast<TPetrklicZn*>(Duplicate());
    a->Length = cut;
    a->Gap = 0;
    b->Length = Length - cut;
    b->Gap = Gap;
    a->Points.clear();
    b->Points.clear();
    for (size_t i = 0; i < Points.size(); ++i) {
        const TBodZnacky& q = Points[i];
        if (q.Pen && i > 0) {
            const TWorldPoint from = Points[i - 1].Point, to = q.Point;
            const bool forward = from.X < cut && to.X >= cut;
            const bool back = from.X >= cut && to.X < cut;
            // A stroke over the cut is ended in one part and taken up in the other with a pen-up
            // move. Cut at 4, the stroke from (2, 0) to (6, 4) crosses at y = 2: the first part
            // draws to (4, 2), the second moves to (0, 2) and then draws to (2, 4). The two x
            // values lie on different sides of the cut, so the division is never by zero.
            if (forward || back) {
                const double y = from.Y + (to.Y - from.Y) * (cut - from.X) / (to.X - from.X);
                (forward ? a : b)->Points.push_back({true, {forward ? cut : 0, y}, {}});
                (forward ? b : a)->Points.push_back({false, {forward ? 0 : cut, y}, {}});
            }
        }
        // A point exactly on the cut goes to the second part, in line with the crossing tests
        // above.
        if (q.Point.X < cut)
            a->Points.push_back(q);
        else
            b->Points.push_back({q.Pen, {q.Point.X - cut, q.Point.Y}, {}});
    }
    const std::vector<TWorldPoint>& v = *path.Vertices;
    const size_t i = path.Segment;
    // The shear needs the point after the vertex, so a cut on the last segment stays square.
    if (Has(linkflag::Shear) && i + 2 < v.size()) {
        double alpha = AngleAtVertex(v[i], v[i + 1], v[i + 2]);
        double w = kPi;
        // An angle of 0, a full turn back, would ask for the tangent of -π/2; w keeps π instead,
        // whose tangent is practically 0, and nothing is sheared.
        if (alpha != 0) {
            if (RightOfLine(v[i], v[i + 1], v[i + 2]))
                alpha = 2 * kPi - alpha;
            w = (alpha - kPi) / 2;
        }
        // The parts are slanted to meet on the bisector of the corner. The shift is full at the
        // cut and fades to nothing at the far end of each part. For an angle of π/2, t is -1: a
        // first part of length 4 moves its point (4, 1) to x = 3, and the second part moves (0, 1)
        // to x = 1. A straight line, angle π, gives t = 0.
        const double t = std::tan(w);
        const double la = std::abs(a->Length), lb = std::abs(b->Length);
        for (TBodZnacky& q : a->Points)
            if (la > 0)
                q.Point.X += t * q.Point.Y * std::abs(q.Point.X) / la;
        for (TBodZnacky& q : b->Points)
            if (lb > 0)
                q.Point.X -= t * q.Point.Y * (lb - std::abs(q.Point.X)) / lb;
    }
    first.reset(a);
    second.reset(b);
}

// Chains -------------------------------------------------------------------

void TRetezovaZnacka::AddLink(TLinZnacka* link) { links_.emplace_back(link); }

void TRetezovaZnacka::SetDirection(double theta)
{
    TLinZnacka::SetDirection(theta);
    for (auto& link : links_)
        link->SetDirection(theta);
}

// Sets the flags that DrawPath and the drawing of characters read, so it has to run again whenever
// the scale has changed. The loop goes through all links even once the answer for the chain is
// known, because each link needs its own flag.
void MarkSmall(TRetezovaZnacka& chain, TDevice& device)
{
    bool small = true;
    for (int i = 0; i < chain.LinkCount(); ++i) {
        TLinZnacka* link = chain.Link(i);
        link->Small = DeviceDX(device, link->Length) < 3;
        small = small && link->Small && DeviceDX(device, link->Gap) < 2;
    }
    chain.Small = small;
}

void TRetezovaZnacka::DrawPlain(TDevice& device, qint32 color, const std::vector<TWorldPoint>& path)
{
    // Basic symbols 1 to 999 get a pen of width 1; for the others Sila is a width in millimetres
    // at the page scale.
    const bool thin = ZakladniZnacka != 0 && ZakladniZnacka <= 999;
    SetPen(device, color, thin ? 1 : DeviceDX(device, MillimetresToWorld(device, Sila)));
    if (path.empty())
        return;
    device.MoveTo(path[0].X, path[0].Y);
    for (size_t i = 1; i < path.size(); ++i)
        device.LineTo(path[i].X, path[i].Y);
}

void TRetezovaZnacka::DrawChain(TDevice& device, qint32 color, const TWorldRect& clip, bool useClip, TElement* line)
{
    DrawPath(device, color, clip, useClip, PolylinePoints(line), LineColorNumber(line));
}

namespace {

// The links still to be walked: those carried over a vertex, then the
// pattern from its start, cyclically.
class TWalk {
public:
    // The pattern is held by reference and must outlive the walk. It must not be empty, since
    // Current takes a remainder by its size; DrawPath makes sure of that with its test of the
    // period.
    TWalk(const std::vector<TLinZnacka*>& pattern, std::vector<TLinZnacka*> carried)
        : pattern_(pattern), carried_(std::move(carried))
    {
    }
    TLinZnacka* Current() const
    {
        // With 2 carried links and a pattern of 3, index 6 is pattern link (6 - 2) % 3 = 1.
        return index_ < carried_.size() ? carried_[index_] : pattern_[(index_ - carried_.size()) % pattern_.size()];
    }
    void Next() { ++index_; }
    // The links after the current one up to the end of the period.
    std::vector<TLinZnacka*> Following() const
    {
        std::vector<TLinZnacka*> rest;
        // While a carried link is current the rest are carried links alone, because they already
        // run to the end of a period; the pattern then starts afresh behind them.
        if (index_ < carried_.size())
            rest.assign(carried_.begin() + qsizetype(index_) + 1, carried_.end());
        else
            rest.assign(pattern_.begin() + qsizetype((index_ - carried_.size()) % pattern_.size()) + 1,
                        pattern_.end());
        return rest;
    }

private:
    const std::vector<TLinZnacka*>& pattern_;
    std::vector<TLinZnacka*> carried_;
    size_t index_ = 0;
};

double Distance(const std::vector<TLinZnacka*>& links)
{
    double d = 0;
    for (const TLinZnacka* l : links)
        d += l->Length + l->Gap;
    return d;
}

} // namespace

void TRetezovaZnacka::DrawPath(TDevice& device, qint32 color, const TWorldRect& clip, bool useClip,
                               const std::vector<TWorldPoint>& line, qint32 lineColorNumber)
{
    // The gap of a chain is its sideways distance from the line, not a space along it, and Strana
    // picks the side.
    const std::vector<TWorldPoint> path = Gap > 0 ? OffsetPolyline(line, !Strana, Gap) : line;
    const T_Page* page = device.Page();
    // A call in the background colour keeps it, so that drawing can wipe the line out. Otherwise
    // the chain's own colour wins, and the colour of the line is used when the caller passed -1.
    if (!page || color != page->BackgroundColor) {
        if (Color >= 0)
            color = ByTrueColor ? TrueColor : GisColorToColor(Color);
        else if (color == -1)
            color = ByTrueColor ? TrueColor : GisColorToColor(lineColorNumber);
    }
    if (links_.empty() || Small) {
        DrawPlain(device, color, path);
        return;
    }
    SetPen(device, color, DeviceDX(device, MillimetresToWorld(device, Sila)));
    const bool harmonika = Has(linkflag::HARMONIKA);
    TLinZnacka* startLink = nullptr;
    TLinZnacka* endLink = nullptr;
    std::vector<TLinZnacka*> pattern;
    // With HARMONIKA the first link is drawn once at the start, the second is repeated along the
    // line, and the third, if there is one, is drawn once at the end.
    if (harmonika) {
        if (links_.size() < 2)
            return;
        startLink = links_[0].get();
        pattern.push_back(links_[1].get());
        endLink = links_.size() > 2 ? links_[2].get() : nullptr;
    } else
        for (auto& l : links_)
            pattern.push_back(l.get());
    const double period = Distance(pattern);
    // Without a period of some length the division below would fail and the walk would not move
    // on; the negated test catches a period that is not a number too.
    if (!(period > 1e-9) || path.size() < 2) {
        DrawPlain(device, color, path);
        return;
    }
    // The distance that the carried links take up on the next segment. The carried pointers lead
    // either to parts in the owned list or to links of the chain itself.
    double carry = 0;
    std::vector<TOwned<TLinZnacka>> owned; // the parts made at the last vertex
    std::vector<TLinZnacka*> carried;
    bool lastVisible = false;
    double theta = 0;
    const size_t n = path.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Hidden segments are walked as well, just without drawing, so that the pattern does not
        // jump where the line enters the clip.
        const bool visible = !useClip || SegmentVisible(path[i], path[i + 1], clip);
        lastVisible = visible;
        theta = SegmentDirection(path[i], path[i + 1]);
        double len = std::hypot(path[i + 1].X - path[i].X, path[i + 1].Y - path[i].Y);
        TWorldPoint p = path[i];
        auto draw = [&](TLinZnacka* link) {
            link->Draw(device, p);
            p = Plus(p, link->GapVector);
        };
        if (visible) {
            if (i == 0 && startLink) {
                startLink->SetDirection(theta);
                // The start link draws from a copy of the point, so the pattern also begins at the
                // first vertex.
                TWorldPoint at = p;
                startLink->Draw(device, at);
            }
            for (TLinZnacka* l : pattern)
                l->SetDirection(theta);
        }
        std::vector<TLinZnacka*> walkStart;
        double rest = 0;
        if (len >= carry) {
            len -= carry;
            // Whole periods are drawn without walking. With a length of 25, a carry of 4 and a
            // period of 6, 21 remains, k is 3 and the walk gets a rest of 3.
            const double k = std::max(0.0, std::trunc(len / period));
            rest = len - k * period;
            if (visible) {
                for (TLinZnacka* l : carried) {
                    l->SetDirection(theta);
                    draw(l);
                }
                for (double r = 0; r < k; ++r)
                    for (TLinZnacka* l : pattern)
                        draw(l);
            }
        } else {
            for (TLinZnacka* l : carried)
                l->SetDirection(theta);
            // The segment is shorter than the carried links, so the walk starts with them and ends
            // somewhere among them.
            walkStart = carried;
            rest = len;
        }
        TWalk walk(pattern, walkStart);
        TOwned<TLinZnacka> first, second;
        std::vector<TLinZnacka*> following;
        double owed = 0;
        for (;;) {
            TLinZnacka* link = walk.Current();
            // The vertex falls inside this link. Take length 10, gap 2 and rest 4: a cut link
            // leaves 4 here and owes 6 + 2 = 8.
            if (rest < link->Length) {
                following = walk.Following();
                if (link->Has(linkflag::LAMATZNACKU)) {
                    link->Split({&path, i}, rest, first, second);
                    owed = link->Length - rest + link->Gap;
                } else if (link->Has(linkflag::KRESLITPOSLEDNI)) {
                    if (visible) {
                        // The link is drawn whole past the vertex, and the 8 it still covers are
                        // carried as a mere gap, which keeps the pattern in step.
                        link->SetDirection(theta);
                        TWorldPoint at = p;
                        link->Draw(device, at);
                    }
                    second.reset(TLinZnacka::GapOnly(link->Length - rest + link->Gap));
                    owed = link->Length - rest + link->Gap;
                } else {
                    // The link does not fit, so it moves to the next segment as a whole and owes
                    // 10 + 2 = 12; the end of this segment stays blank.
                    second.reset(link->Duplicate());
                    owed = link->Length + link->Gap;
                }
                break;
            }
            if (visible)
                link->Draw(device, p);
            rest -= link->Length;
            if (rest < link->Gap) {
                following = walk.Following();
                second.reset(TLinZnacka::GapOnly(link->Gap - rest));
                // The rest of the gap keeps the link's flags, because LOMBOD1 decides which way
                // SetDirection points it.
                second->Flags = link->Flags;
                owed = link->Gap - rest;
                break;
            }
            if (visible)
                p = Plus(p, link->GapVector);
            rest -= link->Gap;
            walk.Next();
        }
        if (first) {
            // On the last segment no second part follows, so the cut piece is drawn there only
            // with KRESLITZBYTEK.
            const bool lastSegment = i + 2 == n;
            if (visible && (!lastSegment || first->Has(linkflag::KRESLITZBYTEK))) {
                first->SetDirection(theta);
                first->Draw(device, p);
            }
            first.reset();
        }
        carry = owed + Distance(following);
        // The parts of this vertex replace those of the previous one only
        // now: the following links may still name them.
        std::vector<TOwned<TLinZnacka>> parts;
        carried.clear();
        carried.push_back(second.get());
        parts.push_back(std::move(second));
        carried.insert(carried.end(), following.begin(), following.end());
        for (auto& o : owned)
            if (std::find(following.begin(), following.end(), o.get()) != following.end())
                parts.push_back(std::move(o));
        owned = std::move(parts);
    }
    // Direction and visibility are those left by the last pass of the loop, that is, of the last
    // segment.
    if (endLink && lastVisible) {
        endLink->SetDirection(theta);
        TWorldPoint at = path[n - 1];
        endLink->Draw(device, at);
    }
}

// New chains go to the front, so the one added last is drawn first and the earlier ones lie over
// it.
void TLiniovaZnacka::AddChain(TRetezovaZnacka* chain) { chains_.emplace(chains_.begin(), chain); }

void TLiniovaZnacka::DrawOnLine(TDevice& device, qint32 color, const TWorldRect& clip, bool useClip, TElement* line)
{
    DrawOnPoints(device, color, clip, useClip, PolylinePoints(line), LineColorNumber(line));
}

void TLiniovaZnacka::DrawOnPoints(TDevice& device, qint32 color, const TWorldRect& clip, bool useClip,
                                  const std::vector<TWorldPoint>& line, qint32 lineColorNumber)
{
    for (auto& chain : chains_) {
        // The flags must be fresh for this device before DrawPath chooses between the pattern and
        // a plain line.
        MarkSmall(*chain, device);
        chain->DrawPath(device, color, clip, useClip, line, lineColorNumber);
    }
}

} // namespace quindar::map
