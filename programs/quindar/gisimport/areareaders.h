#pragma once
// Areas of TN.ARE built from their boundary lines: as a ring of vertices
// (TAreaElement) or as a chain of the line elements themselves, each with
// its direction (TPolyLineAreaElement), which shares the lines with the
// line layer through the block register; and the ring an island cuts out
// of its parent.
#include "programs/quindar/gisimport/objectreaders.h"

namespace quindar::gis {

// The most lines one boundary walk takes.
inline constexpr int kMaxBoundaryLines = 10000;

class TBrenkAreaBoundaryReader : public TBrenKObjectReader {
    VARDO_CLASS(TBrenkAreaBoundaryReader, TBrenKObjectReader)
public:
    int RecordSize() override { return kAreaRecordSize; }
    QString GetFileName() override { return QStringLiteral("TN.ARE"); }
    QString GetObjectKind() override { return QStringLiteral("P"); }
    void Create(const QString& blockName, TWCS* wcs) override;
    TBrenkLinReader* LineReader() { return lines_.get(); }

    // The next record as a ring when it is valid, not the header and in the
    // cut rectangle.
    virtual framework::TAreaElement* ReadArea();
    bool ReadAreaRecordAt(qint32 n, TAreaRecord& record);
    static bool IsValidAreaRecord(const TAreaRecord& record) { return record.Valid(); }
    bool IsNoArea(qint32 n);
    // The line to start the walk from, its record number and direction.
    bool FindFirstBoundaryLine(const TAreaRecord& area, TLineRecord& line, qint32& lineNo, bool& forward);
    framework::TAreaElement* ReadAreaRing(const TAreaRecord& area);
    framework::TPolyLineAreaElement* ReadAreaAsLineChain(const TAreaRecord& area);
    framework::TPolyLineAreaElement* ReadIslandRing(const TAreaRecord& area);

protected:
    bool PassesAsNew(framework::TElement* area);

private:
    // Walks a chain of line elements from `line`; false after reporting.
    bool WalkChain(framework::TPolyLineAreaElement* chain, const TAreaRecord& area, TLineRecord line, qint32 lineNo,
                   bool forward, bool island);
    void FillProps(framework::TSpaceEntity* element, const TAreaRecord& area, bool ring, bool withParent);
    framework::TOwned<TBrenkLinReader> lines_;
};

class TBrenkAreaReader : public TBrenkAreaBoundaryReader {
    VARDO_CLASS(TBrenkAreaReader, TBrenkAreaBoundaryReader)
public:
    // The next record as a chain of lines.
    framework::TAreaElement* ReadArea() override;
    framework::TAreaElement* ReadBoundaryArea() { return TBrenkAreaBoundaryReader::ReadArea(); }
};

} // namespace quindar::gis
