/*
 * Builds elements from area records by following the boundary lines, which link to one another in
 * the line records. A walk starts at a line that borders the area, takes the link for its current
 * direction and ends when it is back at the first line, or fails at a bad link or at the line
 * limit. One kind of walk copies the vertices it passes, the other collects the line elements
 * themselves. Both read through the one line reader that Create opens, so Create has to come
 * first. An element that fails or is filtered out is freed here and the caller gets null.
 */
#include "programs/quindar/gisimport/areareaders.h"

#include "framework/kernel/application.h"
#include "script/gis/brenkprops.h"

namespace quindar::gis {

using namespace framework;
using namespace script::gis;

VARDO_DESCRIBE(TBrenkAreaBoundaryReader) {}
VARDO_DESCRIBE(TBrenkAreaReader) {}

namespace {
QString N(qint32 n) { return QString::number(n); }
} // namespace

void TBrenkAreaBoundaryReader::Create(const QString& blockName, TWCS* wcs)
{
    inherited::Create(blockName, wcs);
    lines_.reset(new TBrenkLinReader);
    lines_->Create(blockName, wcs);
}

// On false the record is left as it was, so the caller must not use its values.
bool TBrenkAreaBoundaryReader::ReadAreaRecordAt(qint32 n, TAreaRecord& record)
{
    char r[kAreaRecordSize];
    if (!File() || !File()->ReadAt(n, r))
        return false;
    DecodeArea(r, record);
    return true;
}

// The side numbers of a line are used directly as record numbers here. Numbers below 1 fail before
// any read, which also keeps out the header, record 0; a flagged record or one of size 0.001 or
// less counts as no area too.
bool TBrenkAreaBoundaryReader::IsNoArea(qint32 n)
{
    TAreaRecord record;
    return n < 1 || !ReadAreaRecordAt(n, record) || !record.Valid();
}

// The direction is chosen so that the area lies on the left of the walk: for area 7, a line with 7
// on its left is walked forward, one with 3 on its left and 7 on its right backward. With 7 on
// both sides forward wins.
bool TBrenkAreaBoundaryReader::FindFirstBoundaryLine(const TAreaRecord& area, TLineRecord& line, qint32& lineNo,
                                                     bool& forward)
{
    const auto borders = [&](const TLineRecord& l) {
        return !l.Deleted() && (l.leftArea == area.cislo || l.rightArea == area.cislo);
    };
    const qint32 count = lines_->GetRecordCount();
    if (area.lineNo > 0 && area.lineNo < count && lines_->ReadRecordAt(area.lineNo, line) && borders(line)) {
        lineNo = area.lineNo;
        forward = line.leftArea == area.cislo;
        return true;
    }
    // The line named in the area record is deleted, out of range or borders other areas. The beep
    // marks the slow path: lines are then read one by one from record 1, for a missing neighbour
    // up to the end of the file.
    Application().Beep();
    for (qint32 n = 1; n < count; ++n)
        if (lines_->ReadRecordAt(n, line) && borders(line)) {
            lineNo = n;
            forward = line.leftArea == area.cislo;
            return true;
        }
    return false;
}

void TBrenkAreaBoundaryReader::FillProps(TSpaceEntity* element, const TAreaRecord& area, bool ring, bool withParent)
{
    auto* props = new TBrenkAreaProps;
    props->Cislo = area.cislo;
    props->Druh = area.druh;
    props->Barva = ColourOf(area.barva);
    props->Znacka = SymbolOf(area.znacka);
    if (ring) {
        props->LineNo = area.lineNo;
        props->HasChildren = area.hasChildren;
    }
    if (withParent)
        props->PaterNo = area.paterNo;
    element->SetProperties(props);
    // Chains and islands take their reference point from the record, converted by the line reader;
    // for a ring it is not set here.
    if (!ring) {
        double x = 0, y = 0;
        lines_->TransformReferencePoint(area.refFirst, area.refSecond, x, y);
        element->SetAbsRefX(x);
        element->SetAbsRefY(y);
    }
}

// The filter comes first, so that a new object is announced only once it is accepted. On false the
// element still belongs to the caller, who frees it.
bool TBrenkAreaBoundaryReader::PassesAsNew(TElement* area)
{
    if (!PassesKindFilter(QStringLiteral("P"), area))
        return false;
    TElement* object = area;
    NotifyNewObject(object);
    return true;
}

TAreaElement* TBrenkAreaBoundaryReader::ReadAreaRing(const TAreaRecord& area)
{
    TLineRecord line;
    qint32 lineNo = 0;
    bool forward = true;
    if (!FindFirstBoundaryLine(area, line, lineNo, forward))
        return nullptr;
    auto* ring = new TAreaElement;
    TBrenkCoordReader* coords = lines_->CoordReader();
    const qint32 vertices = coords ? coords->GetRecordCount() : 0;
    const qint32 first = lineNo;
    bool failed = false;
    for (int taken = 1;; ++taken) {
        // Without a coordinate reader the vertex count is 0, so this test fails for the first line
        // and no vertex is read.
        if (line.firstVertex < 0 || line.lastVertex < line.firstVertex || line.lastVertex >= vertices) {
            failed = true;
            break;
        }
        // The vertex a line starts from is left out, being the end of the line before it. Vertices
        // 10 to 13 give 11, 12, 13 forward and 12, 11, 10 backward; the start of the first line
        // comes in as the end of the last one.
        if (forward)
            for (qint32 i = line.firstVertex + 1; i <= line.lastVertex; ++i)
                ring->AddElementAndInclude(coords->ReadCoordinateAt(i));
        else
            for (qint32 i = line.lastVertex - 1; i >= line.firstVertex; --i)
                ring->AddElementAndInclude(coords->ReadCoordinateAt(i));
        // Links that run into a loop without the first line would otherwise never end the walk.
        if (taken >= kMaxBoundaryLines) {
            failed = true;
            break;
        }
        TLineRecord next;
        const qint32 nextNo = forward ? line.nextForwardLine : line.nextBackwardLine;
        if (!lines_->NextLinkedLine(line, forward, next)) {
            failed = true;
            break;
        }
        if (nextNo == first)
            break;
        line = next;
    }
    if (failed || ring->GetCount() < 2) {
        Free(ring);
        return nullptr;
    }
    FillProps(ring, area, true, true);
    if (!PassesAsNew(ring)) {
        Free(ring);
        return nullptr;
    }
    return ring;
}

// The line comes by value, so the caller's record stays at the start of the walk. On false the
// chain may already hold some parts; the caller frees it.
bool TBrenkAreaBoundaryReader::WalkChain(TPolyLineAreaElement* chain, const TAreaRecord& area, TLineRecord line,
                                         qint32 lineNo, bool forward, bool island)
{
    const qint32 firstNo = lineNo;
    const bool firstForward = forward;
    double startX = 0, startY = 0;
    for (int i = 0;; ++i) {
        const auto cannotGoOn = [&] {
            ReportMessage(BlockName + QStringLiteral(":Pro plochu č.") + N(area.cislo) + QStringLiteral(" a linii č.") +
                          N(lineNo) + QStringLiteral(" nelze načíst další linii vlevo"));
            return false;
        };
        if (i >= kMaxBoundaryLines)
            return cannotGoOn();
        TPolyLineElement* element = lines_->LineOfRecord(lineNo, line);
        if (!element) {
            ReportMessage(QStringLiteral("Pro plochu č.") + N(area.cislo) + QStringLiteral(" se nepodařilo nalézt linii č.") +
                          N(lineNo));
            return false;
        }
        chain->AppendPart(element, forward);
        if (island && i == 0)
            element->GetVertexXY(0, forward, startX, startY);
        // Asking for vertex 0 with the direction reversed gives the end of the line as walked, the
        // counterpart of the start point taken above.
        double endX = 0, endY = 0;
        if (island)
            element->GetVertexXY(0, !forward, endX, endY);
        TLineRecord next;
        const qint32 nextNo = forward ? line.nextForwardLine : line.nextBackwardLine;
        if (!lines_->NextLinkedLine(line, forward, next))
            return cannotGoOn();
        // An ordinary chain is closed only when the first line comes up again in its first
        // direction: a line with the area on both sides is met once each way, and the second
        // meeting must not end the walk. An island needs exactly equal end and start points
        // instead.
        const bool closed = island ? endX == startX && endY == startY && nextNo == firstNo
                                   : nextNo == firstNo && forward == firstForward;
        if (closed)
            return true;
        line = next;
        lineNo = nextNo;
    }
}

TPolyLineAreaElement* TBrenkAreaBoundaryReader::ReadAreaAsLineChain(const TAreaRecord& area)
{
    TLineRecord line;
    qint32 lineNo = 0;
    bool forward = true;
    if (!FindFirstBoundaryLine(area, line, lineNo, forward)) {
        ReportMessage(BlockName + QStringLiteral(": Nelze načíst pro plochu č.") + N(area.cislo) +
                      QStringLiteral(" linii č.") + N(area.lineNo));
        return nullptr;
    }
    auto* chain = new TPolyLineAreaElement;
    if (!WalkChain(chain, area, line, lineNo, forward, false) || chain->GetCount() == 0) {
        Free(chain);
        ReportMessage(BlockName + QStringLiteral(":Nelze načíst linie pro plochu č.") + N(area.cislo) +
                      QStringLiteral(" linii"));
        return nullptr;
    }
    FillProps(chain, area, false, true);
    return chain;
}

// Gives the hole as the parent sees it, by walking against the child's direction, which puts the
// parent on the left. The start must therefore border the parent: if areas 5 and 6 touch inside
// area 2, a start on the line between 5 and 6 would go round 6, while a start on a line between 5
// and 2 goes round both.
TPolyLineAreaElement* TBrenkAreaBoundaryReader::ReadIslandRing(const TAreaRecord& area)
{
    TLineRecord line;
    qint32 lineNo = 0;
    bool forward = true;
    bool found = FindFirstBoundaryLine(area, line, lineNo, forward);
    // Along the child's own boundary to a line it shares with its parent
    // (or with no area).
    for (int step = 0; found; ++step) {
        const qint32 other = line.leftArea == area.cislo ? line.rightArea : line.leftArea;
        if (other == area.paterNo || IsNoArea(other))
            break;
        TLineRecord next;
        const qint32 nextNo = forward ? line.nextForwardLine : line.nextBackwardLine;
        if (step + 1 >= kMaxBoundaryLines || !lines_->NextLinkedLine(line, forward, next)) {
            found = false;
            break;
        }
        line = next;
        lineNo = nextNo;
    }
    if (!found) {
        ReportMessage(BlockName + QStringLiteral(":Nelze načíst pro plochu č.") + N(area.cislo) +
                      QStringLiteral(" linii č.") + N(area.lineNo));
        return nullptr;
    }
    auto* island = new TPolyLineAreaElement;
    if (!WalkChain(island, area, line, lineNo, !forward, true) || island->GetCount() == 0) {
        Free(island);
        ReportMessage(BlockName + QStringLiteral(":Nelze načíst linie pro plochu č.") + N(area.cislo) +
                      QStringLiteral(" linii"));
        return nullptr;
    }
    // The ring is a hole of the parent, not the child itself, so it carries no parent number.
    FillProps(island, area, false, false);
    return island;
}

// False does not mean the end of the file: the header, an invalid record and one outside the cut
// rectangle give it too, after being consumed. Callers have to count records instead of stopping
// at the first null.
bool TBrenkAreaBoundaryReader::ReadNextArea(TAreaRecord& area)
{
    char r[kAreaRecordSize];
    if (!ReadRecord(r))
        return false;
    DecodeArea(r, area);
    return area.Valid() && CurrentRecord() != 0 && BoxInCutRectangle(area.box);
}

TAreaElement* TBrenkAreaBoundaryReader::ReadArea()
{
    TAreaRecord area;
    return ReadNextArea(area) ? ReadAreaRing(area) : nullptr;
}

TAreaElement* TBrenkAreaReader::ReadArea()
{
    TAreaRecord area;
    if (!ReadNextArea(area))
        return nullptr;
    TPolyLineAreaElement* chain = ReadAreaAsLineChain(area);
    // The chain is complete before the kind filter sees it, so a rejected one has to be freed
    // here.
    if (chain && !PassesAsNew(chain)) {
        Free(chain);
        return nullptr;
    }
    return chain;
}

} // namespace quindar::gis
