#pragma once
// Point symbols: a code of four or more digits names a character (code mod
// 1000) of a symbol font (code div 1000) listed in Fonty.txt with its size,
// size mode and pen width. Symbol fonts once read stay in memory by number
// for the list's life, so symbols alternating between two files read each
// file once.
#include "programs/quindar/map/draw/bgifont.h"

#include "framework/kernel/entity.h"

#include <map>

namespace framework {
class TSpaceEntity;
}

namespace quindar::map {

// One line of Fonty.txt.
class TBGIFontFile : public framework::TOwnerElement {
    VARDO_CLASS(TBGIFontFile, TOwnerElement)
public:
    qint32 Cislo = 0;
    double Vyska = 0;
    quint8 Rezim = 0;
    double SilaPera = 0;
};

class TBGISymbol : public TBGIFont {
    VARDO_CLASS(TBGISymbol, TBGIFont)
public:
    TBGISymbol() : TBGIFont(TWithoutStyles{}) {}
    bool LoadSymbolFont(qint32 number, const QString& path);
    qint32 LoadedNumber() const { return loadedNumber_; }

private:
    qint32 loadedNumber_ = 0;
    // Files read before, by number; a file that did not load is remembered
    // as missing.
    std::map<qint32, std::shared_ptr<const TStrokeFontData>> read_;
};

// The entries of a Fonty.txt line; false when the line is to be skipped
// (empty, a number below 1 or a height below 0.0001).
bool ReadFontyLine(const QString& line, TBGIFontFile& entry);

class TBrenKSymbols : public framework::TOwnerEntity {
    VARDO_CLASS(TBrenKSymbols, TOwnerEntity)
public:
    // Reads Fonty.txt; an empty path or a missing file leaves the list empty.
    void Load(const QString& fontyPath);
    void SetDevice(framework::TDevice* device);
    bool IsEmpty() const { return !symbol_; }
    TBGIFontFile* FindFontFile(qint32 number);
    // With its own pen colour (a GIS colour number).
    void DrawSymbolAt(qint32 colorNumber, qint32 code, double angle, double y, double x);
    // In the pen colour the caller set, at the point's reference point and angle.
    void DrawPointSymbol(framework::TSpaceEntity* point, qint32 code);
    TBGISymbol* Symbol() const { return symbol_; }

private:
    void Draw(qint32 code, double angle, double x, double y, bool setColor, qint32 colorNumber);

    TBGISymbol* symbol_ = nullptr;
    TBGIText* text_ = nullptr;
    framework::TWeakRef<framework::TDevice> device_;
};

} // namespace quindar::map
