#pragma once
// Polylines and areas: their vertices are coordinate elements in boundary
// order. Areas may hold holes (areas themselves); a TPolyLineAreaElement's
// boundary is a chain of polylines, each running forward or backward.
#include "framework/spatial/spaceentity.h"

#include <QByteArray>

#include <vector>

namespace framework {

class TPolyElement : public TSpaceEntity {
    VARDO_CLASS(TPolyElement, TSpaceEntity)
public:
    virtual qint32 GetCoordsCount();
    // Vertex I when it is a T2DCoordinate, else nullptr.
    virtual T2DCoordinate* GetCoordinate(int index);
    // The trapezoid sum of the closed ring (signed: positive clockwise).
    virtual double GetArea1();
    // Appends the part's vertices, last first when not forward.
    virtual void AppendPart(TPolyElement* part, bool forward);

    // 0 beyond the last vertex.
    double GetCoordX(int index);
    double GetCoordY(int index);
    // Vertex I, or vertex count - I - 1 when not forward; nullptr beyond the end.
    T2DCoordinate* GetCoordinateDirected(int index, bool forward);
    // The open chain's length (the last vertex is not joined to the first).
    double GetLength();

    // The vertices as points (a position without a coordinate reads (0, 0)).
    virtual void CopyVertices(std::vector<TWorldPoint>& out);

protected:
    // The trapezoid sum over GetCoordinate; a position without a coordinate
    // ends the sum with "GetCalculatedArea Error".
    double RingArea();
};

class TPolyLineElement : public TPolyElement {
    VARDO_CLASS(TPolyLineElement, TPolyElement)
public:
    // Some segment has the perpendicular foot of P on it, nearer than tolerance.
    bool ContainsPoint(TCoordinate* p, double tolerance) override;
    // Vertex I counted from the first vertex, or from the last when not
    // forward; (0, 0) beyond the vertices.
    void GetVertexXY(int index, bool forward, double& x, double& y);
};

class TAreaElement;

// The holes of an area; its elements are the hole areas.
class THolesEntity : public TRectEntity {
    VARDO_CLASS(THolesEntity, TRectEntity)
public:
    TAreaElement* OwnerArea() const { return ownerArea_.Get(); }
    void SetOwnerArea(TAreaElement* area) { ownerArea_ = area; }

private:
    TWeakRef<TAreaElement> ownerArea_;
};

class TAreaElement : public TPolyElement {
    VARDO_CLASS(TAreaElement, TPolyElement)
public:
    // The ring's trapezoid sum, kept as SavedArea.
    double GetWholeArea();
    // The whole area less the absolute area of every hole.
    double GetArea1() override;
    // The outer ring only; holes are not looked at.
    virtual bool IsPointInside(double x, double y);
    void AddHole(TAreaElement* hole);
    THolesEntity* GetHoles() const { return holes_; }
    void SetHoles(THolesEntity* holes);
    TAreaElement* GetHoleOwnerArea();
    TAreaElement* FindHoleContaining(double x, double y);
    bool ContainsPointExact(double x, double y);
    bool ContainsPoint(TCoordinate* p, double tolerance) override;

    double SavedArea = 0;
    bool IsHole = false;

protected:
    void BeforeDestruction() override;

private:
    THolesEntity* holes_ = nullptr;
};

class TPolyLineAreaElement : public TAreaElement {
    VARDO_CLASS(TPolyLineAreaElement, TAreaElement)
public:
    // Each part counts its vertices but the last (the next part starts there).
    qint32 GetCoordsCount() override;
    T2DCoordinate* GetCoordinate(int index) override;
    // Appends the part itself with its direction bit.
    void AppendPart(TPolyElement* part, bool forward) override;
    void InsertPart(int index, TPolyLineElement* part, bool forward);
    void SetElementToRemove(TElement* element) override;
    // Code 57 from one of its parts inserts Data next to the sender.
    void HandleMessage(TVardoMessage*& message, bool& handled) override;
    // A plain area of copies of the boundary's vertices (the caller owns it).
    TAreaElement* BuildArea();
    // The same with the plain area of every line-bounded hole as its hole.
    TAreaElement* GetAreaWithHoles();
    bool IsPointInside(double x, double y) override;

    bool GetDirection(int part) const;
    void SetDirection(int part, bool forward);
    QString GetLinesOriginesHex() const;
    void SetLinesOriginesHex(const QString& hex);

private:
    void RemoveDirection(int part);
    void InsertDirection(int part, bool forward);
    QByteArray directions_;
};

// The ray test of an area's outer ring.
bool IsPointInPolygon(TPolyElement* area, TWorldPoint p);

} // namespace framework
