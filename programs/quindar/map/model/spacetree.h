#pragma once
// An index of the rectangular spaces inside a rectangle entity: columns
// ordered by x, each a list of spaces ordered by y, so that the space under
// a point is found without walking all of them. Spaces that are trees
// themselves index finer spaces, and a point can be followed down levels.
// Lookups use strict comparisons: a point on an edge is in no space.
#include "framework/geometry/rectentity.h"

namespace quindar::map {

class TSpaces : public framework::TRectEntity {
    VARDO_CLASS(TSpaces, TRectEntity)
public:
    virtual void InsertSpace(framework::TRectEntity* space);
};

class TSpaceMatrix : public framework::TRectEntity {
    VARDO_CLASS(TSpaceMatrix, TRectEntity)
public:
    virtual TSpaces* InsertSpace(framework::TRectEntity* space);
};

class TSpaceTree : public framework::TRectEntity {
    VARDO_CLASS(TSpaceTree, TRectEntity)
public:
    // Made on first use and appended to the tree's elements.
    TSpaceMatrix* GetMatrix();
    // Frees the matrix held; records the new one without appending it.
    void SetMatrix(TSpaceMatrix* matrix);
    bool HasMatrix() const { return matrix_ != nullptr; }
    virtual void InsertSpace(framework::TRectEntity* space);
    virtual void Prune();
    // The indexed space holding the point; none on an edge or outside.
    framework::TRectEntity* FindAt(double x, double y);
    int GetColumnCount();
    TSpaces* GetColumn(int index);
    bool IsIndexEmpty();
    void SetElementToRemove(framework::TElement* element) override;
    // After the rectangle entity's data: the stream number of the matrix,
    // -1 without one.
    void SaveToWriter(framework::TWriter& writer) override;
    void LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable) override;

protected:
    void BeforeDestruction() override;

private:
    TSpaceMatrix* matrix_ = nullptr;
};

// FindAt repeated `levels` times from the tree, when the point lies in the
// tree's rectangle (edges included).
framework::TRectEntity* FindAtDepth(TSpaceTree* tree, int levels, double x, double y);

} // namespace quindar::map
