#pragma once
// Cells of a quad tree over spatial entities: a cell is a leaf (Last) or
// holds four sub-cells. TSpaceLineBegEndCell counts the end points of lines
// that fall into it.
#include "framework/geometry/rectentity.h"

#include <array>

namespace framework {

class TSpaceRect : public TRectEntity {
    VARDO_CLASS(TSpaceRect, TRectEntity)
public:
    virtual qint32 GetCellCount() = 0;
    TSpaceRect* SubCell(int index) const { return subCells_.at(size_t(index)).Get(); }
    void SetSubCell(int index, TSpaceRect* cell) { subCells_.at(size_t(index)) = cell; }

    bool Last = true;

private:
    std::array<TWeakRef<TSpaceRect>, 4> subCells_;
};

class TSpaceLineBegEndCell : public TSpaceRect {
    VARDO_CLASS(TSpaceLineBegEndCell, TSpaceRect)
public:
    // A leaf: the elements of both end-point lists; else the sub-cells' sum.
    qint32 GetCellCount() override;
    TEntity* FirstEnds() const { return firstEnds_.Get(); }
    TEntity* SecondEnds() const { return secondEnds_.Get(); }
    void SetFirstEnds(TEntity* ends) { firstEnds_ = ends; }
    void SetSecondEnds(TEntity* ends) { secondEnds_ = ends; }

private:
    TWeakRef<TEntity> firstEnds_;
    TWeakRef<TEntity> secondEnds_;
};

} // namespace framework
