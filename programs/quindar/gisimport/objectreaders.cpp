/*
 * Turns the binary records of a block into line, point and text elements carrying the record's
 * attributes. For these three a reader decodes a record, drops deleted ones and record 0, and
 * looks in the block register under kind letter and number; a known object is reused, otherwise a
 * new one is built and registered. Lines take their vertices from a second file through a
 * coordinate reader of their own. Texts take their wording from a text file read in step with the
 * records, one line per record. A null result can mean a skipped record as well as the end of the
 * file.
 */
#include "programs/quindar/gisimport/objectreaders.h"

#include "framework/kernel/classcast.h"
#include "platform/text/codepage.h"
#include "script/gis/brenkprops.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quindar::gis {

using namespace framework;
using namespace script::gis;

VARDO_DESCRIBE(TBrenkCoordReader) {}
VARDO_DESCRIBE(TBrenkLinReader) {}
VARDO_DESCRIBE(TBrenkPointReader) {}
VARDO_DESCRIBE(TBrenkTextReader) {}

T2DCoordinate* TBrenkCoordReader::ReadCoordinate() { return ReadCoordinateIn(GetCoordinateSystem()); }

// The caller owns the coordinate returned; null means no record could be read. Without a
// coordinate system the file's values are kept as they are and no system kind is set.
T2DCoordinate* TBrenkCoordReader::ReadCoordinateIn(TWCS* wcs)
{
    char r[kCoordRecordSize];
    if (!ReadRecord(r))
        return nullptr;
    double first = 0, second = 0;
    DecodeCoord(r, first, second);
    auto* c = new T2DCoordinate;
    c->SetX(first);
    c->SetY(second);
    if (wcs) {
        wcs->CoordinateToWorld(c);
        c->SetCS(wcs->GetKind());
    }
    return c;
}

T2DCoordinate* TBrenkCoordReader::ReadCoordinateAt(qint32 index)
{
    SeekRecord(index);
    return ReadCoordinate();
}

void TBrenkLinReader::Create(const QString& blockName, TWCS* wcs)
{
    inherited::Create(blockName, wcs);
    // Comes after the inherited call because the coordinate reader is created from the block name
    // and coordinate system set there.
    coords_.reset(CreateCoordReader());
}

TBrenkCoordReader* TBrenkLinReader::CreateCoordReader()
{
    auto* reader = new TBrenkCoordReader;
    reader->Create(BlockName, GetCoordinateSystem());
    return reader;
}

// Goes to the file directly and not through ReadRecord, so following links shows no progress and
// lets no messages run.
bool TBrenkLinReader::ReadRecordAt(qint32 n, TLineRecord& record)
{
    char r[kLineRecordSize];
    if (!File() || !File()->ReadAt(n, r))
        return false;
    DecodeLine(r, record);
    return true;
}

bool TBrenkLinReader::NextLinkedLine(const TLineRecord& current, bool& forward, TLineRecord& next)
{
    const qint32 n = forward ? current.nextForwardLine : current.nextBackwardLine;
    const bool direction = forward ? current.nextForwardForward : current.nextBackwardForward;
    // Record 0 is no line, so a link of 0 or less ends the chain, as does one past the last record
    // or to a deleted line.
    if (n <= 0 || n >= GetRecordCount() || !ReadRecordAt(n, next) || next.Deleted())
        return false;
    forward = direction;
    return true;
}

void TBrenkLinReader::TransformReferencePoint(double first, double second, double& x, double& y)
{
    double z = 0;
    if (TWCS* wcs = GetCoordinateSystem())
        wcs->ToWorld(first, second, 0, x, y, z);
    else {
        x = first;
        y = second;
    }
}

TPolyLineElement* TBrenkLinReader::LineOf(const TLineRecord& record)
{
    // Tested before the register is asked, so a line that is already known is left out too when
    // its box misses the cut rectangle.
    if (!BoxInCutRectangle(record.box) || record.NotALine())
        return nullptr;
    TBrenkBlockRegister* reg = GetRegister();
    if (TSpaceEntity* known = reg ? reg->GetObject(QStringLiteral("L"), record.cislo) : nullptr) {
        // A known object that is not a polyline gives null here and the record is skipped.
        auto* line = ClassCast<TPolyLineElement>(known);
        if (!line || !PassesKindFilter(QStringLiteral("L"), line) || !PassesCondition(line))
            return nullptr;
        if (auto* props = ClassCast<TBrenkProps>(line->GetProperties())) {
            // Forced values are written into the registered line itself, so other holders of that
            // line see them as well.
            if (BarvaForced())
                props->Barva = GetBarva();
            if (ZnackaForced())
                props->Znacka = GetZnacka();
        }
        return line;
    }
    // A vertex range outside TN.CRD, or reversed, is a damaged record.
    const qint32 vertices = coords_ ? coords_->GetRecordCount() : 0;
    // Both ends are inclusive: with 10 vertices the last valid index is 9. Without a coordinate
    // reader the count is 0, so the record is reported and skipped before coords_ is used below.
    if (record.firstVertex < 0 || record.lastVertex < record.firstVertex || record.lastVertex >= vertices) {
        ReportMessage(BlockName + QStringLiteral(": Linie č. ") + QString::number(record.cislo) +
                      QStringLiteral(" má vrcholy mimo soubor TN.CRD (") + QString::number(record.firstVertex) +
                      QStringLiteral(" až ") + QString::number(record.lastVertex) + QStringLiteral("), vynechána."));
        return nullptr;
    }
    auto* line = new TPolyLineElement;
    // The longer side of the record's box, in file units before conversion. A box of 30 by 8 has
    // size 30; with MinSize 50 the line is reduced to its first and last vertex, while MinSize 0
    // keeps them all.
    const double size = std::max(record.box[2] - record.box[0], record.box[3] - record.box[1]);
    const auto append = [&](qint32 index) {
        if (T2DCoordinate* c = coords_->ReadCoordinateAt(index))
            line->AddElementAndInclude(c);
    };
    if (size >= MinSize) {
        // One seek is enough, since the vertices of a line lie one after another and are read in
        // sequence.
        coords_->SeekRecord(record.firstVertex);
        TRectangle* rect = line->GetRectangle();
        TWCS* wcs = coords_->GetCoordinateSystem();
        for (qint32 i = record.firstVertex; i <= record.lastVertex; ++i)
            if (T2DCoordinate* c = coords_->ReadCoordinateIn(wcs)) {
                line->SetNextElement(c);
                rect->IncludePoint(c->GetX(), c->GetY());
            }
    } else {
        append(record.firstVertex);
        append(record.lastVertex);
    }
    // Vertices that could not be read are missing from the count. A full read of a single vertex
    // ends here, whereas the reduced form adds that vertex twice and passes.
    if (line->GetCount() < 2) {
        Free(line);
        return nullptr;
    }
    auto* props = new TBrenkLineProps;
    props->Cislo = record.cislo;
    props->Druh = record.druh;
    props->Barva = ColourOf(record.barva);
    props->Znacka = SymbolOf(record.znacka);
    props->Presnost = record.presnost;
    props->Symbol = record.symbol;
    props->LeftArea = record.leftArea;
    props->RightArea = record.rightArea;
    props->Links = QByteArray(record.links.data(), qsizetype(record.links.size()));
    line->SetProperties(props);
    double x = 0, y = 0;
    // The reference point goes through the same coordinate system as the vertices, so both end up
    // in the same space.
    TransformReferencePoint(record.refFirst, record.refSecond, x, y);
    line->SetAbsRefX(x);
    line->SetAbsRefY(y);
    line->Angle = record.angle;
    if (reg)
        reg->AddObject(line);
    if (!PassesKindFilter(QStringLiteral("L"), line) || !PassesCondition(line)) {
        Free(line);
        return nullptr;
    }
    TElement* object = line;
    NotifyNewObject(object);
    return line;
}

// Null stands for the end of the file and also for a record that is skipped, so a loop over the
// file should count records and not stop at the first null.
TPolyLineElement* TBrenkLinReader::ReadLine()
{
    char r[kLineRecordSize];
    if (!ReadRecord(r))
        return nullptr;
    TLineRecord record;
    DecodeLine(r, record);
    return LineOfRecord(CurrentRecord(), record);
}

// Takes a record that is already decoded, with its index, so that record 0 can be left out.
TPolyLineElement* TBrenkLinReader::LineOfRecord(qint32 n, const TLineRecord& record)
{
    if (record.Deleted() || n == 0)
        return nullptr;
    return LineOf(record);
}

TPolyLineElement* TBrenkLinReader::ReadLineAt(qint32 n)
{
    SeekRecord(n);
    return ReadLine();
}

TPointElement* TBrenkLinReader::ReadLineSymbol()
{
    char r[kLineRecordSize];
    if (!ReadRecord(r))
        return nullptr;
    TLineRecord record;
    DecodeLine(r, record);
    // Gives a point just for line records whose symbol is 1000 or more.
    if (record.Deleted() || CurrentRecord() == 0 || !BoxInCutRectangle(record.box) || record.symbol < 1000)
        return nullptr;
    auto* point = new TPointElement;
    // The reference point is negated directly here and does not go through the coordinate system.
    point->SetX(-record.refFirst);
    point->SetY(-record.refSecond);
    // The symbol is turned a quarter further than the line: an angle of 0 becomes pi/2.
    point->Angle = record.angle + std::numbers::pi / 2;
    auto* props = new TBrenkPointProps;
    props->Cislo = record.cislo;
    props->Druh = record.druh;
    props->Barva = record.barva;
    // Znacka of the point takes the line's symbol field, not its znacka field. Cislo above remains
    // the line's number.
    props->Znacka = record.symbol;
    props->Presnost = record.presnost;
    point->SetProperties(props);
    // The record is a line record, so the filter's list for L applies although the element is a
    // point.
    if (!PassesKindFilter(QStringLiteral("L"), point)) {
        Free(point);
        return nullptr;
    }
    TElement* object = point;
    NotifyNewObject(object);
    return point;
}

TPointElement* TBrenkPointReader::ReadPoint()
{
    char r[kPointRecordSize];
    if (!ReadRecord(r))
        return nullptr;
    TPointRecord record;
    DecodePoint(r, record);
    if (record.Deleted() || CurrentRecord() == 0)
        return nullptr;
    // Both limits are inclusive. A NaN fails the comparisons, so it is reported as out of range
    // too.
    const auto inRange = [](double v) { return v >= 0 && v <= 2000000; };
    if (!inRange(record.first) || !inRange(record.second)) {
        ReportMessage(QStringLiteral("Bod.c.") + QString::number(record.cislo) + QStringLiteral(" je mimo rozsah"));
        return nullptr;
    }
    TBrenkBlockRegister* reg = GetRegister();
    if (TSpaceEntity* known = reg ? reg->GetObject(QStringLiteral("B"), record.cislo) : nullptr) {
        auto* point = ClassCast<TPointElement>(known);
        // A known point is returned as it is, without a new OnNewObject call, and null is given if
        // it fails a test.
        return point && PassesKindFilter(QStringLiteral("B"), point) && PassesCondition(point) ? point : nullptr;
    }
    auto* point = new TPointElement;
    // The file holds positive values and the model uses their negatives: 743000 and 1043000 become
    // -743000 and -1043000.
    point->SetX(-record.first);
    point->SetY(-record.second);
    auto* props = new TBrenkPointProps;
    props->Cislo = record.cislo;
    props->Druh = record.druh;
    props->Barva = ColourOf(record.barva);
    props->Znacka = SymbolOf(record.znacka);
    props->Presnost = record.presnost;
    point->SetProperties(props);
    point->Angle = record.angle;
    if (reg)
        reg->AddObject(point);
    if (!PassesKindFilter(QStringLiteral("B"), point) || !PassesCondition(point)) {
        Free(point);
        return nullptr;
    }
    TElement* object = point;
    NotifyNewObject(object);
    return point;
}

void TBrenkTextReader::Create(const QString& blockName, TWCS* wcs)
{
    inherited::Create(blockName, wcs);
    // Without records there is nothing to pair texts with, so a block lacking the record file is
    // accepted quietly. Records without their text file raise an exception, which the caller has
    // to handle.
    if (!File() || !File()->IsOpen())
        return;
    texts_ = std::make_unique<QFile>(BlockFile(blockName, QStringLiteral("TN.TTX")));
    if (!texts_->open(QIODevice::ReadOnly)) {
        texts_.reset();
        throw std::runtime_error("TN.TTX");
    }
}

QByteArray TBrenkTextReader::NextTextLine()
{
    if (!texts_ || texts_->atEnd())
        return {};
    // One text line; a line longer than a text can be is cut, the rest skipped.
    QByteArray line = texts_->readLine(64 * 1024);
    // Reads on to the line end, so the next call starts at the next record's line and not in the
    // rest of this one.
    if (!line.endsWith('\n'))
        while (!texts_->atEnd() && !texts_->readLine(64 * 1024).endsWith('\n')) {
        }
    // Strips both LF and CR LF endings; an empty line ends the loop at once.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// `position` must be the index of the record about to be read. Calls have to run in order from 0,
// because the text file just moves forward.
TTextElement* TBrenkTextReader::ReadText(qint32 position)
{
    char r[kTextRecordSize];
    const bool read = ReadRecord(r);
    const QByteArray raw = NextTextLine();
    if (!read)
        return nullptr;
    TTextRecord record;
    DecodeText(r, record);
    // Record 0 is the header record, as in the other files; its line is consumed.
    if (record.Deleted() || position == 0)
        return nullptr;
    // The position in the file serves as the text's number, both in the register and in its
    // properties.
    const qint32 number = position;
    TBrenkBlockRegister* reg = GetRegister();
    if (TSpaceEntity* known = reg && number > 0 ? reg->GetObject(QStringLiteral("T"), number) : nullptr) {
        auto* text = ClassCast<TTextElement>(known);
        return text && PassesKindFilter(QStringLiteral("T"), text) && PassesCondition(text) ? text : nullptr;
    }
    auto* text = new TTextElement;
    auto* props = new TBrenkTextProps;
    props->Cislo = number;
    props->Druh = record.druh;
    props->TextAtrib = record.textAtrib;
    props->Barva = ColourOf(record.barva);
    props->Znacka = SymbolOf(record.znacka);
    props->TextMode = record.textMode;
    props->Direction = record.direction;
    props->BrenkFont = record.font;
    auto* start = new T2DCoordinate;
    start->SetX(record.startFirst);
    start->SetY(record.startSecond);
    if (TWCS* wcs = GetCoordinateSystem())
        wcs->CoordinateToWorld(start);
    props->SetStartPoint(start);
    props->Height = record.height;
    props->WidthCoef = record.widthCoef;
    // Slopes are read as degrees and stored in radians, with a magnitude of 1 or less taken as
    // none: 15 gives about 0.262, 0.5 gives 0.
    props->Slope = std::fabs(record.slope) > 1 ? record.slope * std::numbers::pi / 180 : 0;
    props->Distance = record.distance;
    text->SetProperties(props);
    text->SetX(start->GetX());
    text->SetY(start->GetY());
    // Latin-1 maps each byte to the character of the same value, so the file's bytes are kept
    // unchanged for DecodeBlockText to interpret later.
    text->Text = QString::fromLatin1(raw);
    if (reg)
        reg->AddObject(text);
    if (!PassesKindFilter(QStringLiteral("T"), text)) {
        Free(text);
        return nullptr;
    }
    return text;
}

// Expects text holding one character per original byte, as ReadText stores it. Byte 0xE8, stored
// as "è", becomes "č" under Windows-1250; under code page 852 that letter is byte 0x9F. Decoding a
// second time would spoil the text, because "č" has no Latin-1 byte.
QString DecodeBlockText(const QString& raw, TCodePage page)
{
    const QByteArray bytes = raw.toLatin1();
    switch (page) {
    case TCodePage::cpWindows:
        return platform::FromCp1250(bytes);
    case TCodePage::cpLatin2:
        return platform::FromCp852(bytes);
    default:
        return raw;
    }
}

} // namespace quindar::gis
