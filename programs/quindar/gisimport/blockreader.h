#pragma once
// One layer kind of one block directory read into one layer: points, lines,
// line symbols, areas (with their parents' islands) or texts; and the
// block's extent and code page from INFO.TXT.
#include "programs/quindar/gisimport/areareaders.h"

#include <QSet>

namespace quindar::gis {

class TBrenKBlokInfoReader : public TBrenkManipulator {
    VARDO_CLASS(TBrenKBlokInfoReader, TBrenkManipulator)
public:
    virtual void Create(const QString& blockName) { BlockName = blockName; }
    // S-JTSK of the world (made when the world has none).
    TWCS* GetCoordinateSystem() override;
    // MinX, MinY, MaxX, MaxY; zeros without INFO.TXT or its key.
    void ReadBlockRectangle(double rect[4]);
    TCodePage ReadCodePage();
};

// The block's map rectangle (zeros without a known extent).
void GetBlockRectangle(const QString& blockName, double rect[4]);
// True without a known extent, else when the rectangles overlap or touch.
bool BlockOverlaps(const QString& blockName, framework::TRectEntity* rect);

// The longest chain of parents read for one area.
inline constexpr int kMaxParentChain = 1000;

class TBrenKBlokReader : public TBrenKReader {
    VARDO_CLASS(TBrenKBlokReader, TBrenKReader)
public:
    virtual void Create(const QString& blockName);
    TCodePage GetCodePage() const { return codePage_; }
    bool ReadAreaAsBoundary = false;

    // Each a new layer (the caller's), nullptr when its reader cannot be made.
    framework::TPointString* ReadPoints();
    framework::TPolyLineString* ReadLines();
    framework::TPointString* ReadLineSymbols();
    framework::TAreaString* ReadAreas();
    framework::TTextString* ReadTexts();

    // One area record with its chain of parents.
    framework::TAreaElement* ReadAreaAt(framework::TAreaString* layer, qint32 n);
    bool InCutRectangle(framework::TElement* object);

protected:
    void BeforeDestruction() override;

private:
    template <class Layer, class Reader>
    Layer* ReadLayer(const QString& kind, const QString& word, const QString& readError, bool allSettings,
                     const std::function<void(Layer*, Reader*, qint32 count)>& read);
    void ConfigureReader(TBrenKReader* reader, bool allSettings);
    void NameLayer(framework::TEntity* layer, const QString& kind);
    // Reports a parent that cannot be read (itself, a cycle, too long a chain).
    bool ParentToRead(const TAreaRecord& record);

    framework::TOwned<TBrenKBlokInfoReader> info_;
    TBrenKObjectReader* reader_ = nullptr;
    TCodePage codePage_ = TCodePage::cpIBM;
    // The areas whose parents are being read (a cycle ends there).
    QSet<qint32> readingParents_;
    QSet<qint32> parentsRead_;
};

} // namespace quindar::gis
