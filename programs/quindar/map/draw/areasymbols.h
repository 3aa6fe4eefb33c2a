#pragma once
// Area symbols of Srafy.txt: a background colour and layers of hatching.
// Widths, spacings and dash patterns are whole device pixels fixed when a
// symbol is read; a layer draws horizontal, vertical or diagonal lines by a
// scan-line pass over the area's device polygons (holes left out), cycling
// through its stripes.
#include "programs/quindar/map/draw/paramreader.h"

#include "framework/devices/device.h"
#include "framework/kernel/entity.h"

#include <memory>
#include <set>
#include <vector>

namespace quindar::map {

class TSrafa : public framework::TElement {
    VARDO_CLASS(TSrafa, TElement)
public:
    qint32 Color = 0;
    qint32 TrueColor = 0;
    bool ByTrueColor = false;
    qint32 Sirka = 0;
    qint32 Vzdalenost = 0;
    bool Dashed = false;
    qint32 D1 = 0;
    qint32 DelkaVzoru = 0;
    qint32 D2 = 0;
    qint32 Period = 0;
    qint32 DrawColor() const;
};

// One layer: 0 horizontal, 1 and 3 the diagonals, 2 vertical.
struct TVrstvaSraf {
    qint32 AngleClass = 0;
    // In drawing order (the stripe read last first), taken cyclically.
    std::vector<framework::TOwned<TSrafa>> Stripes;
    int Count() const { return int(Stripes.size()); }
};

class TPlosnaZnacka : public framework::TOwnerElement {
    VARDO_CLASS(TPlosnaZnacka, TOwnerElement)
public:
    // Puts the layer in front.
    void AddLayer(std::unique_ptr<TVrstvaSraf> layer);
    int LayerCount() const { return int(layers_.size()); }
    const TVrstvaSraf& Layer(int i) const { return *layers_[size_t(i)]; }
    // Background and hatching of the device polygons of one area.
    void FillArea(framework::TDevice& device, const framework::TPolyPolygon& rings);

    qint32 Color = 0; // the background colour number; 0 none
    qint32 TrueColor = 0;
    bool ByTrueColor = false;
    bool FillBackground = false;
    qint32 Kod = -1;
    QString Nazev;
    qint32 ZakladniZnacka = 0;
    qint32 NahradniZnacka = 0;
    bool BackgroundOnly = false;

private:
    std::vector<std::unique_ptr<TVrstvaSraf>> layers_;
};

class TCteniPlosnychZnacek : public TCteniParametru {
public:
    TCteniPlosnychZnacek(const QString& fileName, framework::TDevice* device);
    TPlosnaZnacka* ReadSymbol(qint32 code);

private:
    std::unique_ptr<TVrstvaSraf> ReadLayer();
    TSrafa* ReadStripe(qint32 angleClass);
    qint32 Pixels(double mm, bool horizontal);

    framework::TDevice* device_;
    qint32 background_ = -1;
    bool allBackground_ = true;
};

class TPlosneZnacky : public framework::TNameEntity {
    VARDO_CLASS(TPlosneZnacky, TNameEntity)
public:
    void SetDevice(framework::TDevice* device) { device_ = device; }
    // Loaded on first use; a code the file does not define is remembered as
    // missing for the list's life.
    TPlosnaZnacka* FindSymbol(qint32 code);
    TPlosnaZnacka* LoadSymbol(qint32 code);

private:
    framework::TWeakRef<framework::TDevice> device_;
    std::set<qint32> missing_;
};

// The class of a hatching angle in degrees: |angle| / 45 rounded (halves to
// even), modulo 4.
qint32 HatchAngleClass(double degrees);

} // namespace quindar::map
