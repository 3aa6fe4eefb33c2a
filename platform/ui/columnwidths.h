#pragma once
// Column widths of the programs' list grids.
class QTableView;

namespace platform {

// Widens each column of `view` that is narrower than its header's caption
// (in the header's own font, with the style's margins), so that no caption
// is cut; wider columns keep their widths.
void WidenColumnsToHeaders(QTableView& view);

} // namespace platform
