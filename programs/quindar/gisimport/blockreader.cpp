/*
 * Reads one block into layers of points, lines, line symbols, areas and texts. Create has to run
 * first, as it sets the block name, coordinate system and code page that the layers use. The layer
 * methods share ReadLayer, which makes a record reader, hands it the settings, runs the layer's
 * own loop and frees the reader again. Areas need more than a loop: reading one first reads its
 * chain of parents, so that its outline can be cut out of the parent as a hole. The block's extent
 * comes from INFO.TXT and needs no record reader.
 */
#include "programs/quindar/gisimport/blockreader.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classcast.h"
#include "script/gis/brenkprops.h"

#include <climits>

namespace quindar::gis {

using namespace framework;
using namespace script::gis;

VARDO_DESCRIBE(TBrenKBlokInfoReader) {}

VARDO_DESCRIBE(TBrenKBlokReader)
{
    // Given a getter alone and not stored, because the value comes from the block's INFO.TXT on
    // Create.
    c.Enum("CodePage", script::gis::CodePageEnum(), &Self::GetCodePage).NotStored();
    c.Boolean("ReadAreaAsBoundary", &Self::ReadAreaAsBoundary);
}

// The default system is set on the first request and kept, so a system set earlier is not
// replaced.
TWCS* TBrenKBlokInfoReader::GetCoordinateSystem()
{
    if (!inherited::GetCoordinateSystem())
        SetCoordinateSystem(WorldSJTSK());
    return inherited::GetCoordinateSystem();
}

// INFO.TXT is read anew on each call, here and in ReadCodePage; without a known extent the four
// values are 0.
void TBrenKBlokInfoReader::ReadBlockRectangle(double rect[4])
{
    const TBlockInfo info = ReadBlockInfo(BlockName);
    for (int i = 0; i < 4; ++i)
        rect[i] = info.rect[i];
}

TCodePage TBrenKBlokInfoReader::ReadCodePage() { return ReadBlockInfo(BlockName).codePage; }

void GetBlockRectangle(const QString& blockName, double rect[4])
{
    TOwned<TBrenKBlokInfoReader> info(new TBrenKBlokInfoReader);
    info->Create(blockName);
    info->ReadBlockRectangle(rect);
}

// An unknown extent or no rectangle counts as overlapping, so a block is ruled out only when its
// extent is known to lie elsewhere.
bool BlockOverlaps(const QString& blockName, TRectEntity* rect)
{
    const TBlockInfo info = ReadBlockInfo(blockName);
    if (!info.HasExtent() || !rect)
        return true;
    TRectangle block;
    block.IncludePoint(info.rect[0], info.rect[1]);
    block.IncludePoint(info.rect[2], info.rect[3]);
    return block.Overlaps(rect->GetRectangle());
}

void TBrenKBlokReader::Create(const QString& blockName)
{
    info_.reset(new TBrenKBlokInfoReader);
    info_->Create(blockName);
    BlockName = blockName;
    // The info reader supplies its default system here, so the block reader has one before any
    // layer is read.
    SetCoordinateSystem(info_->GetCoordinateSystem());
    codePage_ = info_->ReadCodePage();
}

void TBrenKBlokReader::BeforeDestruction()
{
    info_.reset();
    TBrenKObjectReader* reader = reader_;
    // Cleared before the reader is freed, so that the field does not point to an object being
    // destroyed.
    reader_ = nullptr;
    Free(reader);
    inherited::BeforeDestruction();
}

// The condition faults are shared because both the record reader and this class test conditions,
// and one fault should be shown once. Without allSettings the reader gets no condition of its own;
// for line symbols FilePoint still tests it.
void TBrenKBlokReader::ConfigureReader(TBrenKReader* reader, bool allSettings)
{
    reader->SetKindFilter(KindFilter());
    reader->SetCutRectangle(CutRectangle());
    reader->ShareConditionFaults(ConditionFaults());
    if (!allSettings)
        return;
    reader->MinSize = MinSize;
    reader->Condition = Condition;
    reader->OnNewObject = OnNewObject;
    if (BarvaForced())
        reader->SetBarva(GetBarva());
    if (ZnackaForced())
        reader->SetZnacka(GetZnacka());
}

void TBrenKBlokReader::NameLayer(TEntity* layer, const QString& kind)
{
    layer->SetName(BlockName + QLatin1Char(' ') + kind);
    layer->SetPropertyAsString(QStringLiteral("BlockName"), BlockName);
    layer->SetPropertyAsString(QStringLiteral("TYPE"), kind);
}

// Points are tested by position, the edge included; lines, areas and texts by their bounding
// rectangle, so one that only reaches into the cut is kept whole. Other kinds pass, as does
// everything without a cut rectangle.
bool TBrenKBlokReader::InCutRectangle(TElement* object)
{
    TRectEntity* cut = CutRectangle();
    if (!cut)
        return true;
    if (auto* point = ClassCast<TPointElement>(object))
        return cut->ContainsPointInclusive(point->GetX(), point->GetY());
    if (ClassCast<TPolyElement>(object) || ClassCast<TTextElement>(object))
        return static_cast<TRectEntity*>(object)->GetRectangle()->Overlaps(cut->GetRectangle());
    return true;
}

// A point in the cut joins the layer before its condition is tested, so a failing one is freed
// through the layer. Outside the cut it is freed only with fewer owners than keptFromOwners: with
// 2, a point of one owner goes and a point of two stays with them; INT_MAX frees it in practice
// whatever its owners.
void TBrenKBlokReader::FilePoint(TPointString* layer, TPointElement* point, int keptFromOwners)
{
    if (!point)
        return;
    if (InCutRectangle(point)) {
        layer->AddElementAndInclude(point);
        if (!PassesCondition(point))
            layer->FreeElement(point);
    } else if (point->GetOwnersCount() < keptFromOwners) {
        Free(point);
    }
}

// Gives null only when the reader cannot be created. Any later exception is caught and noted in
// the protocol, and the layer is returned with what was read until then, so a missing file gives
// an empty layer.
template <class Layer, class Reader>
Layer* TBrenKBlokReader::ReadLayer(const QString& kind, const QString& word, const QString& readError,
                                   bool allSettings, const std::function<void(Layer*, Reader*, qint32)>& read)
{
    // One condition fault shown per layer and condition text.
    ForgetConditionFaults();
    auto* reader = new Reader;
    // ReadAreaAt takes the reader from this field, so it must be set before the loop runs and
    // cleared before the reader is freed.
    reader_ = reader;
    try {
        reader->Create(BlockName, GetCoordinateSystem());
    } catch (const std::exception&) {
        reader_ = nullptr;
        Free(reader);
        ReportMessage(QStringLiteral("Chybný soubor ") + word + QStringLiteral(" -") + BlockName);
        return nullptr;
    }
    auto* layer = new Layer;
    try {
        ConfigureReader(reader, allSettings);
        NameLayer(layer, kind);
        reader->StartReading();
        reader->SeekRecord(0);
        const qint32 count = reader->GetRecordCount();
        // Thrown to end in the handler below, so a missing file is noted like a failed read.
        if (!reader->HasFile())
            throw std::runtime_error("missing");
        read(layer, reader, count);
    } catch (const std::exception&) {
        PostProtocol(readError + BlockName);
    }
    reader->EndReading();
    reader_ = nullptr;
    Free(reader);
    return layer;
}

TPointString* TBrenKBlokReader::ReadPoints()
{
    return ReadLayer<TPointString, TBrenkPointReader>(
        QStringLiteral("PNT"), QStringLiteral("Bodů"), QStringLiteral("Chyba čtení Bodů -"), true,
        [this](TPointString* layer, TBrenkPointReader* reader, qint32 count) {
            // Runs by the record count, as a null point means a skipped record and not the end.
            for (qint32 i = 0; i < count; ++i)
                FilePoint(layer, reader->ReadPoint(), 2);
        });
}

TPolyLineString* TBrenKBlokReader::ReadLines()
{
    return ReadLayer<TPolyLineString, TBrenkLinReader>(
        QStringLiteral("LIN"), QStringLiteral("Linií"), QStringLiteral("Chyba čtení Linií -"), true,
        [](TPolyLineString* layer, TBrenkLinReader* reader, qint32 count) {
            for (qint32 i = 0; i < count; ++i)
                if (TPolyLineElement* line = reader->ReadLine())
                    layer->AddElementAndInclude(line);
        });
}

TPointString* TBrenKBlokReader::ReadLineSymbols()
{
    return ReadLayer<TPointString, TBrenkLinReader>(
        QStringLiteral("LINSYM"), QStringLiteral("Linií"), QStringLiteral("Chyba čtení liniových symbolů -"), false,
        [this](TPointString* layer, TBrenkLinReader* reader, qint32 count) {
            for (qint32 i = 0; i < count; ++i)
                FilePoint(layer, reader->ReadLineSymbol(), INT_MAX);
        });
}

TAreaString* TBrenKBlokReader::ReadAreas()
{
    return ReadLayer<TAreaString, TBrenkAreaReader>(
        QStringLiteral("ARE"), QStringLiteral("Ploch"), QStringLiteral("Chyba čtení Ploch - "), true,
        [this](TAreaString* layer, TBrenkAreaReader*, qint32 count) {
            // The areas whose parents are done are remembered for the whole layer, the chain in
            // progress only for one area. Record 0 is the header, so the loop starts at 1.
            parentsRead_.clear();
            for (qint32 n = 1; n < count; ++n) {
                readingParents_.clear();
                ReadAreaAt(layer, n);
            }
        });
}

TTextString* TBrenKBlokReader::ReadTexts()
{
    return ReadLayer<TTextString, TBrenkTextReader>(
        QStringLiteral("TXT"), QStringLiteral("Textů"), QStringLiteral("Chyba čtení Textů - "), true,
        [this](TTextString* layer, TBrenkTextReader* reader, qint32 count) {
            for (qint32 i = 0; i < count; ++i) {
                TTextElement* text = reader->ReadText(i);
                if (!text)
                    continue;
                // The text's properties do not get the block's code page from the reader, so it is
                // set here, before the text is filed and its condition tested.
                if (auto* props = ClassCast<TBrenkTextProps>(text->GetProperties()))
                    props->CodePage = codePage_;
                layer->AddElementAndInclude(text);
                if (!PassesCondition(text))
                    layer->FreeElement(text);
            }
        });
}

// An area without a parent is passed over silently, a faulty parent with a message. If area 5
// names 8 as its father and 8 names 5, then while 5 is being read the chain holds 5, and 8 is
// stopped here instead of reading 5 again. The length limit also bounds the depth of the
// recursion.
bool TBrenKBlokReader::ParentToRead(const TAreaRecord& record)
{
    if (record.paterNo <= 0)
        return false;
    QString fault;
    if (record.paterNo == record.cislo)
        fault = QStringLiteral("Jako otce má plocha č.") + QString::number(record.cislo) + QStringLiteral(" sama sebe !");
    else if (readingParents_.contains(record.paterNo))
        fault = QStringLiteral("Plocha č. ") + QString::number(record.cislo) +
                QStringLiteral(" je ve vlastním řetězu otců.");
    else if (readingParents_.size() >= kMaxParentChain)
        fault = QStringLiteral("Plocha č. ") + QString::number(record.cislo) +
                QStringLiteral(" má řetěz otců delší než ") + QString::number(kMaxParentChain) +
                QStringLiteral(", načtena bez otců.");
    if (fault.isEmpty())
        return true;
    ReportMessage(fault);
    return false;
}

// Reads the area at record n with its parents and files it in the layer. Null means that it was
// skipped, failed or was filtered out; a child then gets no hole in it.
TAreaElement* TBrenKBlokReader::ReadAreaAt(TAreaString* layer, qint32 n)
{
    auto* reader = dynamic_cast<TBrenkAreaBoundaryReader*>(reader_);
    TAreaRecord record;
    if (!reader || n == 0 || !reader->ReadAreaRecordAt(n, record) || !record.Valid() ||
        !reader->BoxInCutRectangle(record.box))
        return nullptr;
    TBrenkBlockRegister* reg = reader->GetRegister();
    // An area already read, perhaps as the parent of an earlier one, is taken from the register
    // instead of being built twice.
    auto* known = reg ? ClassCast<TAreaElement>(reg->GetObject(QStringLiteral("P"), record.cislo)) : nullptr;
    TAreaElement* area = known;
    if (!area) {
        if (ReadAreaAsBoundary)
            area = reader->ReadAreaRing(record);
        else
            area = reader->ReadAreaAsLineChain(record);
        if (!area)
            return nullptr;
    }
    // The parents first, so that the whole chain is read; a cycle or an
    // overlong chain ends with a message and the area keeps no parent.
    // A chain read once in this layer is not read again: its holes are made.
    if (!parentsRead_.contains(record.cislo) && ParentToRead(record)) {
        readingParents_.insert(record.cislo);
        TAreaElement* parent = ReadAreaAt(layer, record.paterNo);
        readingParents_.remove(record.cislo);
        // Neighbours inside one hole share it: the ring made for the first encloses the others
        // too, so no second one is cut for them.
        if (parent && !parent->FindHoleContaining(area->GetX(), area->GetY()))
            if (TPolyLineAreaElement* island = reader->ReadIslandRing(record))
                parent->AddHole(island);
        // Noted even when the parent or the hole failed, so that the attempt and its messages are
        // not repeated.
        parentsRead_.insert(record.cislo);
    }
    if (!known && reg)
        reg->AddObject(area);
    // Comes after the parents, so a rejected area may still have brought its parents into the
    // layer and cut a hole in them.
    if (!reader->PassesKindFilter(QStringLiteral("P"), area) || !PassesCondition(area)) {
        if (!known)
            Free(area);
        return nullptr;
    }
    // An area from the register is not announced a second time.
    if (!known) {
        TElement* object = area;
        NotifyNewObject(object);
    }
    // If area 3 has father 9, reading 3 files 9 first. When the loop gets to 9, the register gives
    // the same object, which must not be added again.
    if (!area->IsOwnedBy(layer))
        layer->AddElementAndInclude(area);
    return area;
}

} // namespace quindar::gis
