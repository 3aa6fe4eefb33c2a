#pragma once
// TRectEntity: an entity with a bounding rectangle and a reference point.
// The reference point is kept relative to the rectangle, (0, 0) the minimum
// corner and (1, 1) the maximum corner; moving the relative point moves the
// rectangle around the absolute point, while AbsRefX/AbsRefY move the point
// inside the rectangle. TSelectedElement, TDrawRectangle and TText add what
// drawing needs.
#include "framework/geometry/rectangle.h"
#include "framework/kernel/entity.h"

namespace framework {

class TRectEntity : public TOwnerEntity {
    VARDO_CLASS(TRectEntity, TOwnerEntity)
public:
    TRectangle* GetRectangle();
    // Frees the held rectangle and takes this one (nullptr allowed).
    void SetRectangle(TRectangle* rectangle);
    T2DCoordinate* GetRelRefPoint();
    // Both relative values at once, moving the rectangle.
    void SetRelRef(double relX, double relY);
    void MoveBy(double dx, double dy);

    // Coordinates include their point, rectangle entities their valid
    // rectangle; anything else changes nothing.
    void IncludeElement(TElement* element);
    void AddElementAndInclude(TElement* element);
    virtual void IncludeElements();
    virtual void RecalcRectangle();
    // Borders included.
    bool LiesWithin(double minX, double minY, double maxX, double maxY);
    bool ContainsPointInclusive(double x, double y);
    // The larger of width and height.
    double GetLongerSide();
    bool ContainsRect(double minX, double minY, double maxX, double maxY);
    // Copies Index and a duplicate of the other's rectangle; the reference
    // point stays.
    void Assign(TPersistent* source);

    qint32 Index() const { return index_; }
    void SetIndex(qint32 index) { index_ = index; }
    double GetMinX() { return GetRectangle()->GetMinX(); }
    double GetMinY() { return GetRectangle()->GetMinY(); }
    double GetMaxX() { return GetRectangle()->GetMaxX(); }
    double GetMaxY() { return GetRectangle()->GetMaxY(); }
    void SetMinX(double v) { GetRectangle()->SetMinX(v); }
    void SetMinY(double v) { GetRectangle()->SetMinY(v); }
    void SetMaxX(double v) { GetRectangle()->SetMaxX(v); }
    void SetMaxY(double v) { GetRectangle()->SetMaxY(v); }
    bool GetIsValid() { return GetRectangle()->IsValid(); }
    double GetWidth() { return GetRectangle()->GetWidth(); }
    double GetHeight() { return GetRectangle()->GetHeight(); }
    // The size changes from the minimum corner; the absolute reference
    // point stays where it was.
    void SetWidth(double width);
    void SetHeight(double height);
    double GetCenterX() { return GetRectangle()->GetCenter().X; }
    double GetCenterY() { return GetRectangle()->GetCenter().Y; }
    double GetX() { return GetMinX() + GetDeltaRefX(); }
    double GetY() { return GetMinY() + GetDeltaRefY(); }
    void SetX(double x);
    void SetY(double y);
    double GetRelRefX() { return GetRelRefPoint()->GetX(); }
    double GetRelRefY() { return GetRelRefPoint()->GetY(); }
    void SetRelRefX(double rel);
    void SetRelRefY(double rel);
    double GetDeltaRefX() { return GetWidth() * GetRelRefX(); }
    double GetDeltaRefY() { return GetHeight() * GetRelRefY(); }
    void SetDeltaRefX(double delta);
    void SetDeltaRefY(double delta);
    void SetAbsRefX(double x);
    void SetAbsRefY(double y);
    QString GetHorizAllign();
    QString GetVertAllign();
    void SetHorizAllign(const QString& word);
    void SetVertAllign(const QString& word);
    virtual void SetRefPosition(qint32 position);
    qint32 GetRefPosition();
    void SetDeltaX(double dx) { MoveBy(dx, 0); }
    void SetDeltaY(double dy) { MoveBy(0, dy); }
    void SetUpdateNoReset(bool include);

    int GetSize() override;
    // Zero values are left out of model files: a zero width or height and a
    // reference point at 0 are restored from 0, so that the rectangle and the
    // relative point read back are the ones saved.
    void ModelValuesOmitted(const std::vector<const TPropInfo*>& omitted) override;
    TElement* CreateEnvelope() override;
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;

private:
    TOwned<TRectangle> rectangle_;
    qint32 index_ = 0;
    TOwned<T2DCoordinate> relRef_;
};

class TSelectedElement : public TRectEntity {
    VARDO_CLASS(TSelectedElement, TRectEntity)
public:
    TElement* Selected() const { return selected_.Get(); }
    void SetSelected(TElement* element) { selected_ = element; }
    // The held element's name; empty without one.
    QString GetSelectName();

private:
    TWeakRef<TElement> selected_;
};

enum class TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TBrushStyle : quint8 { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                                  bsDiagCross };
// Bits of a font style set.
enum TFontStyleBit : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
const TEnumInfo& PenStyleEnum();
const TEnumInfo& BrushStyleEnum();
const TEnumInfo& FontStylesEnum();

class TDrawRectangle : public TRectEntity {
    VARDO_CLASS(TDrawRectangle, TRectEntity)
public:
    double PenWidth = 0;
    qint32 PenColor = 0; // colours are 0x00BBGGRR
    TPenStyle PenStyle = TPenStyle::psSolid;
    qint32 BrushColor = 0;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;

    TElement* CreateEnvelope() override;
};

class TText : public TRectEntity {
    VARDO_CLASS(TText, TRectEntity)
public:
    QString Text;
    double Orientation = 0;
    qint32 Color = 0;
    QString FontName;
    quint8 FontStyle = 0; // TFontStyleBit mask
    quint8 Charset = 0;

    // The rectangle's height is the text height: re-applied, elements are
    // not looked at.
    void IncludeElements() override;
    TElement* CreateEnvelope() override;
    void SaveToWriter(TWriter& writer) override;
    void LoadFromReader(TReader& reader, TEntity& elementTable) override;
};

// Registers the geometric element classes with the class registry (once).
void RegisterGeometryClasses();

} // namespace framework
