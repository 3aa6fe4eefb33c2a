/*
 * Turns the rings of a polygon into the spans to fill, line by line. The constructor puts the
 * edges of all rings into one list ordered by falling start line and notes the smallest across
 * coordinate. Scan moves edges from that list into an active set and pairs them by position. It
 * changes its own copies of the edges, so one table can be scanned more than once.
 */
#include "programs/quindar/map/draw/hatching.h"

#include <algorithm>
#include <cmath>

namespace quindar::map {

using namespace framework;

TEdgeTable::TEdgeTable(const TPolyPolygon& rings, bool columns,
                       const std::function<void(qint32, qint32, qint32)>& flat)
{
    auto along = [&](const TDevicePoint& p) { return columns ? p.Y : p.X; };
    auto across = [&](const TDevicePoint& p) { return columns ? p.X : p.Y; };
    bool any = false;
    size_t from = 0;
    for (qint32 count : rings.Counts) {
        const size_t n = size_t(std::max(0, count));
        const TDevicePoint* ring = rings.Points.data() + from;
        from += n;
        for (size_t i = 0; i < n; ++i) {
            last_ = any ? std::min(last_, across(ring[i])) : across(ring[i]);
            any = true;
        }
        for (size_t i = 0; i < n; ++i) {
            const TDevicePoint& p1 = ring[i];
            const TDevicePoint& p2 = ring[(i + 1) % n];
            const qint32 a1 = along(p1), c1 = across(p1);
            qint32 c2 = across(p2);
            double a2 = along(p2);
            if (c1 == c2) {
                if (flat)
                    flat(a1, qint32(a2), c1);
                continue;
            }
            const double slope = (a2 - a1) / double(c2 - c1);
            // The across coordinate of the next point that leaves c2.
            qint32 c3 = c2;
            // Points level with p2 are skipped, so a flat stretch counts as one vertex. At k = n
            // the search is back at p1, which is not level with p2, so it ends on a different
            // value at the latest there.
            for (size_t k = 2; k <= n && c3 == c2; ++k)
                c3 = across(ring[(i + k) % n]);
            // Where the outline runs on in the same across direction, this edge leaves the line of
            // p2 to the next one; both would otherwise cross it and upset the pairing. With c1 =
            // 0, c2 = 10 and c3 = 20 it ends at 9 and covers 10 lines. At a peak or dip both edges
            // keep the line.
            if ((c1 < c2 && c2 < c3) || (c1 > c2 && c2 > c3)) {
                const int step = c2 > c1 ? -1 : 1;
                c2 += step;
                a2 += step * slope;
            }
            TScanEdge e;
            e.Start = std::max(c1, c2);
            e.Along = e.Start == c1 ? qint64(a1) * 1000 : qint64(std::llround(a2 * 1000));
            e.Lines = std::abs(c2 - c1) + 1;
            e.Slope = qint64(std::llround(slope * 1000));
            const auto at = std::upper_bound(edges_.begin(), edges_.end(), e.Start,
                                             [](qint32 s, const TScanEdge& x) { return s > x.Start; });
            edges_.insert(at, e);
        }
    }
}

namespace {

// Orders the active edges by their along coordinate, equal ones kept in
// their order. From one line to the next the order barely changes, so an
// insertion sort is near linear and needs no buffer.
void SortByAlong(std::vector<TScanEdge>& active)
{
    for (size_t i = 1; i < active.size(); ++i) {
        const TScanEdge e = active[i];
        size_t j = i;
        for (; j > 0 && e.Along < active[j - 1].Along; --j)
            active[j] = active[j - 1];
        active[j] = e;
    }
}

} // namespace

void TEdgeTable::Scan(
    const std::function<void(qint32 line, const std::vector<std::pair<qint32, qint32>>& spans)>& line) const
{
    if (edges_.empty())
        return;
    std::vector<TScanEdge> active;
    std::vector<std::pair<qint32, qint32>> spans;
    size_t next = 0;
    for (qint32 s = edges_.front().Start; s >= last_; --s) {
        while (next < edges_.size() && edges_[next].Start >= s)
            active.push_back(edges_[next++]);
        // Used-up edges must go before the pairing, or they would shift the pairs after them.
        std::erase_if(active, [](const TScanEdge& e) { return e.Lines <= 0; });
        SortByAlong(active);
        spans.clear();
        for (size_t i = 0; i + 1 < active.size(); i += 2)
            spans.emplace_back(qint32(active[i].Along / 1000), qint32(active[i + 1].Along / 1000));
        line(s, spans);
        for (TScanEdge& e : active) {
            --e.Lines;
            e.Along -= e.Slope;
        }
        if (next >= edges_.size() && active.empty())
            break;
    }
}

} // namespace quindar::map
