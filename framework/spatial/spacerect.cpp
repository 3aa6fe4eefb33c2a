/*
 * Counts line end points in a quad tree: a leaf adds its two lists, an inner cell sums its
 * sub-cells recursively.
 */
#include "framework/spatial/spacerect.h"

namespace framework {

VARDO_DESCRIBE(TSpaceRect)
{
    c.Boolean("Last", &Self::Last).Default(1);
}

VARDO_DESCRIBE(TSpaceLineBegEndCell)
{
    c.Integer("Count", &Self::GetCellCount).NotStored();
}

qint32 TSpaceLineBegEndCell::GetCellCount()
{
    if (Last) {
        TEntity* first = firstEnds_.Get();
        TEntity* second = secondEnds_.Get();
        return (first ? first->GetCount() : 0) + (second ? second->GetCount() : 0);
    }
    // A missing sub-cell adds nothing, so inner cells may be partly filled.
    qint32 sum = 0;
    for (int i = 0; i < 4; ++i)
        if (TSpaceRect* cell = SubCell(i))
            sum += cell->GetCellCount();
    return sum;
}

} // namespace framework
