#pragma once
// Coordinate systems of the map world. A system converts coordinates
// between its own axes and the world; the world's library of systems (its
// child of class TWCSLibrary, made on first use) finds one by its kind
// number. The one system the map knows is S-JTSK (kind 1): world x = -Y and
// world y = -X, so that x grows eastward and y northward.
#include "framework/geometry/coordinate.h"
#include "framework/kernel/entity.h"

namespace quindar::map {

class TWCS : public framework::TElement {
    VARDO_CLASS(TWCS, TElement)
public:
    virtual quint8 GetKind() { return kind_; }
    virtual void SetKind(quint8 kind) { kind_ = kind; }
    virtual QString GetAxisName1() { return axis_[0]; }
    virtual QString GetAxisName2() { return axis_[1]; }
    virtual QString GetAxisName3() { return axis_[2]; }
    virtual void SetAxisName1(const QString& name) { axis_[0] = name; }
    virtual void SetAxisName2(const QString& name) { axis_[1] = name; }
    virtual void SetAxisName3(const QString& name) { axis_[2] = name; }
    // Three values in, three out; the base changes nothing.
    virtual void ToWorld(double a, double b, double c, double& x, double& y, double& z);
    virtual void FromWorld(double x, double y, double z, double& a, double& b, double& c);
    // Converts the coordinate in place and answers it.
    virtual framework::TCoordinate* CoordinateToWorld(framework::TCoordinate* coordinate) { return coordinate; }
    virtual framework::TCoordinate* CoordinateFromWorld(framework::TCoordinate* coordinate) { return coordinate; }

private:
    quint8 kind_ = 0;
    QString axis_[3];
};

class TGeographic_WCS : public TWCS {
    VARDO_CLASS(TGeographic_WCS, TWCS)
public:
    virtual void GeographicToSystem(double a, double b, double c, double& x, double& y, double& z);
    virtual void SystemToGeographic(double a, double b, double c, double& x, double& y, double& z);
};

class TJTSK : public TGeographic_WCS {
    VARDO_CLASS(TJTSK, TGeographic_WCS)
public:
    quint8 GetKind() override { return 1; }
    QString GetAxisName1() override { return QStringLiteral("Y"); }
    QString GetAxisName2() override { return QStringLiteral("X"); }
    QString GetAxisName3() override { return QStringLiteral("Vyska"); }
    void ToWorld(double a, double b, double c, double& x, double& y, double& z) override;
    void FromWorld(double x, double y, double z, double& a, double& b, double& c) override;
    framework::TCoordinate* CoordinateToWorld(framework::TCoordinate* coordinate) override;
    framework::TCoordinate* CoordinateFromWorld(framework::TCoordinate* coordinate) override;
};

class TWCSLibrary : public framework::TOwnerEntity {
    VARDO_CLASS(TWCSLibrary, TOwnerEntity)
};

inline constexpr quint8 kSJTSK = 1;

// The world's library (made and appended on first use), then FindWCS.
TWCS* GetWCS(framework::TEntity* world, quint8 kind);
// The first system of that kind; for kind 1 one is made when missing.
TWCS* FindWCS(TWCSLibrary* library, quint8 kind);
// The world of the running program: the owner of the class registry.
framework::TEntity* CurrentWorld();

} // namespace quindar::map
