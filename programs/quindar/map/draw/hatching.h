#pragma once
// The scan conversion of device polygons (rings of one area, holes
// included): an edge table sorted by start line, walked from the largest
// across coordinate down to the smallest; on each scan line the active edges
// pair into spans (both ends included). Rows scan along device y, columns
// along device x.
#include "framework/devices/device.h"

#include <functional>
#include <vector>

namespace quindar::map {

struct TScanEdge {
    qint32 Start = 0;  // the first scan line (the larger across coordinate)
    qint64 Along = 0;  // the along coordinate × 1000 at the current line
    qint32 Lines = 0;  // scan lines still to cover
    qint64 Slope = 0;  // × 1000, taken off at each line
};

class TEdgeTable {
public:
    // Horizontal edges (equal across coordinates) are handed to `flat` at
    // once (along1, along2, across).
    TEdgeTable(const framework::TPolyPolygon& rings, bool columns,
               const std::function<void(qint32, qint32, qint32)>& flat);
    int EdgeCount() const { return int(edges_.size()); }
    // For each scan line from the first down to the last: the spans (from,
    // to) of that line; `line` gets the scan line and the spans.
    void Scan(const std::function<void(qint32 line, const std::vector<std::pair<qint32, qint32>>& spans)>& line) const;

private:
    std::vector<TScanEdge> edges_;
    qint32 last_ = 0;
};

} // namespace quindar::map
