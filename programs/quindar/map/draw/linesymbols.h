#pragma once
// Line symbols of linzn.txt: a symbol is a list of chains, a chain a
// periodic pattern of links (dashes, gaps and characters of symbol fonts)
// laid along the line or along its parallel. The pattern runs on from
// segment to segment; a link reaching over a vertex is broken there, drawn
// whole past it, or moved whole to the next segment, as its flags say.
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/paramreader.h"

#include "framework/devices/device.h"
#include "framework/geometry/worldrect.h"
#include "framework/kernel/entity.h"

#include <set>
#include <vector>

namespace quindar::map {

// The flags of links and chains.
namespace linkflag {
constexpr quint16 NATACET = 0x01;
constexpr quint16 LAMATZNACKU = 0x02;
constexpr quint16 Shear = 0x04; // character links: broken halves follow the corner
constexpr quint16 KRESLITPRVNI = 0x04; // chains
constexpr quint16 LAMATMEZERU = 0x08;
constexpr quint16 HARMONIKA = 0x08; // chains
constexpr quint16 CENTROVAT = 0x10;
constexpr quint16 KRESLITPOSLEDNI = 0x20;
constexpr quint16 KRESLITZBYTEK = 0x40;
constexpr quint16 PRVNIBOD = 0x100;
constexpr quint16 POSLEDNIBOD = 0x200;
constexpr quint16 LOMBOD = 0x400;
constexpr quint16 LOMBOD0 = 0x800;
constexpr quint16 LOMBOD1 = 0x1000;
} // namespace linkflag

// One point of a link's drawing, in the link's frame (x along the link,
// y to its left) and turned into the line's direction.
struct TBodZnacky {
    bool Pen = false;
    framework::TWorldPoint Point;
    framework::TWorldPoint Turned;
};

// The path a chain is laid along and the segment being walked.
struct TChainPath {
    const std::vector<framework::TWorldPoint>* Vertices = nullptr;
    size_t Segment = 0;
};

class TLinZnacka : public framework::TElement {
    VARDO_CLASS(TLinZnacka, TElement)
public:
    virtual void SetDirection(double theta);
    virtual void BuildPoints();
    // Draws from P; P becomes the position after the link (before its gap).
    virtual void Draw(framework::TDevice& device, framework::TWorldPoint& p);
    // Cut at x inside the link: the part up to x and the rest (with the gap).
    virtual void Split(const TChainPath& path, double x, framework::TOwned<TLinZnacka>& first,
                       framework::TOwned<TLinZnacka>& second);
    virtual TLinZnacka* Duplicate() const;
    // A link that draws nothing and only advances by `gap`.
    static TLinZnacka* GapOnly(double gap);
    void CopyFields(const TLinZnacka& other);
    bool Has(quint16 flag) const { return (Flags & flag) != 0; }

    qint32 Color = -1;
    qint32 TrueColor = 0;
    bool ByTrueColor = false;
    double Length = 0;
    double Sila = 1.0;
    double Angle = 0;
    double Gap = 0;
    framework::TWorldPoint GapVector;
    quint16 Flags = 0x4B;
    std::vector<TBodZnacky> Points;
    bool Empty = true;
    bool Small = false;

protected:
    double direction_ = 0;
};

class TPetrklicZn : public TLinZnacka {
    VARDO_CLASS(TPetrklicZn, TLinZnacka)
public:
    TPetrklicZn() { Flags = 0x0F; }
    void Draw(framework::TDevice& device, framework::TWorldPoint& p) override;
    void Split(const TChainPath& path, double x, framework::TOwned<TLinZnacka>& first,
               framework::TOwned<TLinZnacka>& second) override;
    TLinZnacka* Duplicate() const override;
    void BuildPoints() override {}

    QString FontFile;
    quint8 Code = 0;
};

class TRetezovaZnacka : public TLinZnacka {
    VARDO_CLASS(TRetezovaZnacka, TLinZnacka)
public:
    TRetezovaZnacka() { Flags = linkflag::KRESLITPRVNI; }
    void AddLink(TLinZnacka* link);
    int LinkCount() const { return int(links_.size()); }
    TLinZnacka* Link(int i) const { return links_[size_t(i)].get(); }
    void SetDirection(double theta) override;
    // `color`: a colour value, or -1 for the colours of the colour numbers.
    void DrawChain(framework::TDevice& device, qint32 color, const framework::TWorldRect& clip, bool useClip,
                   framework::TElement* line);
    void DrawPath(framework::TDevice& device, qint32 color, const framework::TWorldRect& clip, bool useClip,
                  const std::vector<framework::TWorldPoint>& line, qint32 lineColorNumber);

    qint32 ZakladniZnacka = 0;
    bool Strana = true;

private:
    void DrawPlain(framework::TDevice& device, qint32 color, const std::vector<framework::TWorldPoint>& path);
    std::vector<framework::TOwned<TLinZnacka>> links_;
};

class TLiniovaZnacka : public framework::TElement {
    VARDO_CLASS(TLiniovaZnacka, TElement)
public:
    // A chain read later is put in front.
    void AddChain(TRetezovaZnacka* chain);
    int ChainCount() const { return int(chains_.size()); }
    TRetezovaZnacka* Chain(int i) const { return chains_[size_t(i)].get(); }
    void DrawOnLine(framework::TDevice& device, qint32 color, const framework::TWorldRect& clip, bool useClip,
                    framework::TElement* line);
    void DrawOnPoints(framework::TDevice& device, qint32 color, const framework::TWorldRect& clip, bool useClip,
                      const std::vector<framework::TWorldPoint>& line, qint32 lineColorNumber);

    bool ByTrueColor = false;
    qint32 NahradniZnacka = 0;
    qint32 Kod = 0;
    QString Nazev;

private:
    std::vector<framework::TOwned<TRetezovaZnacka>> chains_;
};

// The vertices of a poly-line element (its coordinate elements).
std::vector<framework::TWorldPoint> PolylinePoints(framework::TElement* line);

// Marks the links (and the chain) too fine for the device.
void MarkSmall(TRetezovaZnacka& chain, framework::TDevice& device);

// A character of a symbol font as link points.
class TPaklicNaPetrklic : public TBGIFont {
    VARDO_CLASS(TPaklicNaPetrklic, TBGIFont)
public:
    TPaklicNaPetrklic() : TBGIFont(TWithoutStyles{}) {}
    bool LoadFile(const QString& path);
    // Scaled so that its width is the length, turned by the angle, ending
    // on the line at (length, 0); empty when the code is outside the font.
    std::vector<TBodZnacky> CharacterPoints(quint8 code, double angle, double length);

private:
    QString path_;
};

class TCteniLiniovychZnacek : public TCteniParametru {
public:
    TCteniLiniovychZnacek(const QString& fileName, framework::TDevice* device);
    // The symbol of that code; nullptr when the file does not define it.
    TLiniovaZnacka* ReadSymbol(qint32 code);

private:
    double Millimetres(double v);
    TRetezovaZnacka* ReadChain();
    TLinZnacka* ReadLink(bool character);
    bool SetLinkFlag(TLinZnacka& link, const QString& key, bool character);

    framework::TDevice* device_;
    TPaklicNaPetrklic characters_;
};

class TSouborLinZn : public framework::TOwnerElement {
    VARDO_CLASS(TSouborLinZn, TOwnerElement)
};

class TLinZnLibrary : public framework::TEntity {
    VARDO_CLASS(TLinZnLibrary, TEntity)
public:
    void SetFile(const QString& path);
    // The path of linzn.txt whatever the number; empty without a file.
    QString VratSouborCislo(qint32 number);
};

class TLinioveZnacky : public framework::TEntity {
    VARDO_CLASS(TLinioveZnacky, TEntity)
public:
    void SetFileName(const QString& path);
    void SetDevice(framework::TDevice* device) { device_ = device; }
    // Loaded on first use; a code the file does not define is remembered as
    // missing for the list's life.
    TLiniovaZnacka* FindSymbol(qint32 code);
    TLiniovaZnacka* LoadSymbol(qint32 code);

private:
    TLinZnLibrary* library_ = nullptr;
    framework::TWeakRef<framework::TDevice> device_;
    std::set<qint32> missing_;
};

} // namespace quindar::map
