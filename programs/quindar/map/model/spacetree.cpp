/*
 * Keeps rectangles in a two-level index, columns by x and spaces by y within a column, and finds
 * the one under a point. An insertion passes from the tree through its matrix to a column, and on
 * the way back each holder widens its rectangle over what it received, which the lookups rely on.
 * The matrix is an element of the tree as well as a separate reference, so removal, destruction,
 * saving and loading all have to keep that reference in step.
 */
#include "programs/quindar/map/model/spacetree.h"

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TSpaces) {}
VARDO_DESCRIBE(TSpaceMatrix) {}
VARDO_DESCRIBE(TSpaceTree)
{
    // GetMatrix makes a matrix where there is none, HasMatrix does not, so the condition can be
    // asked of a tree without an index and leave it unchanged.
    c.Object("Matrix", &Self::GetMatrix, &Self::SetMatrix).StoredWhen(&Self::HasMatrix);
}

namespace {
bool Inside(TRectEntity* r, double x, double y)
{
    return r->GetMinX() < x && x < r->GetMaxX() && r->GetMinY() < y && y < r->GetMaxY();
}
} // namespace

void TSpaces::InsertSpace(TRectEntity* space)
{
    IncludeElement(space);
    const double cy = space->GetCenterY();
    // The new space goes before the first one that starts above its centre. With spaces at y 0 to
    // 10 and 10 to 20, a centre of 5 lands before the second, since 10 > 5; if none starts higher,
    // it is appended.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* other = dynamic_cast<TRectEntity*>(GetElement(i)); other && other->GetMinY() > cy) {
            InsertElement(i, space);
            return;
        }
    SetNextElement(space);
}

TSpaces* TSpaceMatrix::InsertSpace(TRectEntity* space)
{
    const double cx = space->GetCenterX();
    TSpaces* column = nullptr;
    // The centre decides the column, so a space may stick out of it: one from 2 to 12 has its
    // centre at 7 and joins a column from 0 to 10.
    for (int i = 0; i < GetCount() && !column; ++i)
        if (auto* c = dynamic_cast<TSpaces*>(GetElement(i)); c && c->GetMinX() < cx && cx < c->GetMaxX())
            column = c;
    if (!column) {
        column = new TSpaces;
        // The new column takes over the extent of its first space, so that later centres can be
        // matched against it.
        column->GetRectangle()->Assign(space->GetRectangle());
        int at = GetCount();
        for (int i = 0; i < GetCount(); ++i)
            if (auto* c = dynamic_cast<TSpaces*>(GetElement(i)); c && c->GetMinX() > cx) {
                at = i;
                break;
            }
        InsertElement(at, column);
    }
    column->InsertSpace(space);
    // Must follow the insertion, which may have widened the column.
    IncludeElement(column);
    return column;
}

TSpaceMatrix* TSpaceTree::GetMatrix()
{
    if (!matrix_) {
        matrix_ = new TSpaceMatrix;
        SetNextElement(matrix_);
    }
    return matrix_;
}

void TSpaceTree::SaveToWriter(framework::TWriter& writer)
{
    inherited::SaveToWriter(writer);
    // Written after the inherited data because LoadFromReader reads in that order; -1 fails its
    // check id >= 0 and so means no matrix.
    writer.WriteInteger(matrix_ ? matrix_->ID() : -1);
}

void TSpaceTree::LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    // The matrix came back among the tree's elements: only the reference
    // is restored.
    const qint32 id = reader.ReadInteger();
    // The number comes from the stream, so it is checked against the table before use. An element
    // of another class becomes null in the cast and leaves the tree without a matrix.
    if (id >= 0 && id < elementTable.GetCount())
        SetMatrix(dynamic_cast<TSpaceMatrix*>(elementTable.GetElement(id)));
}

void TSpaceTree::SetMatrix(TSpaceMatrix* matrix)
{
    // Setting the matrix already held must do nothing, or it would be freed and then kept as a
    // dangling reference.
    if (matrix == matrix_)
        return;
    if (matrix_)
        FreeElement(matrix_);
    matrix_ = matrix;
}

void TSpaceTree::SetElementToRemove(TElement* element)
{
    // When the matrix itself leaves the tree's elements, the reference goes with it and the next
    // GetMatrix makes a new one.
    if (element == matrix_)
        matrix_ = nullptr;
    inherited::SetElementToRemove(element);
}

void TSpaceTree::BeforeDestruction()
{
    matrix_ = nullptr;
    inherited::BeforeDestruction();
}

void TSpaceTree::InsertSpace(TRectEntity* space)
{
    if (!space)
        return;
    TSpaceMatrix* matrix = GetMatrix();
    matrix->InsertSpace(space);
    // Carries the growth up to the tree's own rectangle, which FindAtDepth tests before it
    // descends.
    IncludeElement(matrix);
}

TRectEntity* TSpaceTree::FindAt(double x, double y)
{
    try {
        // Reads the field and not GetMatrix, so a lookup never creates an index. Exceptions on the
        // way count as nothing found.
        if (!matrix_)
            return nullptr;
        for (int i = 0; i < matrix_->GetCount(); ++i) {
            auto* column = dynamic_cast<TSpaces*>(matrix_->GetElement(i));
            if (!column || !(column->GetMinX() < x && x < column->GetMaxX()))
                continue;
            for (int k = 0; k < column->GetCount(); ++k)
                if (auto* space = dynamic_cast<TRectEntity*>(column->GetElement(k)); space && Inside(space, x, y))
                    return space;
            // The first column whose range holds x settles the search.
            return nullptr;
        }
    } catch (...) {
    }
    return nullptr;
}

// Counting goes through GetMatrix and therefore makes the matrix if there is none.
int TSpaceTree::GetColumnCount() { return GetMatrix()->GetCount(); }

TSpaces* TSpaceTree::GetColumn(int index)
{
    TSpaceMatrix* matrix = GetMatrix();
    return index >= 0 && index < matrix->GetCount() ? dynamic_cast<TSpaces*>(matrix->GetElement(index)) : nullptr;
}

bool TSpaceTree::IsIndexEmpty()
{
    if (!matrix_)
        return true;
    for (int i = 0; i < matrix_->GetCount(); ++i)
        if (auto* c = dynamic_cast<TEntity*>(matrix_->GetElement(i)); c && c->GetCount() > 0)
            return false;
    return true;
}

// Drops the spaces that index nothing themselves, then the columns this leaves empty. It goes one
// level deep: the indexes of the spaces are looked at, not pruned. Both loops run backwards
// because freeing an element moves the later ones down.
void TSpaceTree::Prune()
{
    if (IsIndexEmpty())
        return;
    for (int i = matrix_->GetCount() - 1; i >= 0; --i) {
        auto* column = dynamic_cast<TSpaces*>(matrix_->GetElement(i));
        if (!column)
            continue;
        for (int k = column->GetCount() - 1; k >= 0; --k) {
            auto* space = dynamic_cast<TSpaceTree*>(column->GetElement(k));
            if (!space || space->IsIndexEmpty())
                column->FreeElement(column->GetElement(k));
        }
        if (column->GetCount() == 0)
            matrix_->FreeElement(column);
    }
}

TRectEntity* FindAtDepth(TSpaceTree* tree, int levels, double x, double y)
{
    try {
        if (!tree || !tree->ContainsPointInclusive(x, y))
            return nullptr;
        TRectEntity* current = tree;
        // Each step needs a tree to search in, so a plain rectangle reached before the last level
        // gives null. With levels 0 the tree itself is returned.
        for (int i = 0; i < levels && current; ++i) {
            auto* t = dynamic_cast<TSpaceTree*>(current);
            current = t ? t->FindAt(x, y) : nullptr;
        }
        return current;
    } catch (...) {
        return nullptr;
    }
}

} // namespace quindar::map
