/*
 * Supplies what the block readers have in common: the layer settings, the tests made on an object,
 * and sequential reading of a record file. A layer's property list feeds the settings, with "@"
 * items setting published properties and a "!" or "-" item becoming the kind filter. Readers then
 * put their objects through the kind filter, the condition and the cut rectangle; a test that is
 * not set lets the object pass. Create must run before reading, because it fills in the record
 * size and path that OpenFile uses. StartReading and EndReading bracket a longer read with a busy
 * cursor and progress.
 */
#include "programs/quindar/gisimport/manipulator.h"

#include "framework/expr/exprcreator.h"
#include "framework/kernel/application.h"
#include "framework/kernel/message.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "framework/kernel/world.h"
#include "framework/registers/registers.h"
#include "platform/ui/interaction.h"

namespace quindar::gis {

using namespace framework;
using script::gis::TBrenkBlockRegister;

namespace {
// Index into lists_ for a kind letter. The comparison is case-sensitive and other text gives -1,
// so callers must test the result before indexing.
int LetterSlot(const QString& letter)
{
    if (letter == QLatin1String("B"))
        return 0;
    if (letter == QLatin1String("L"))
        return 1;
    if (letter == QLatin1String("P"))
        return 2;
    if (letter == QLatin1String("T"))
        return 3;
    return -1;
}

// An unlisted kind, "LINSYM" for one, gives an empty string, which LetterSlot turns into -1.
QString LetterOfLayerKind(const QString& kind)
{
    if (kind == QLatin1String("ARE"))
        return QStringLiteral("P");
    if (kind == QLatin1String("PNT"))
        return QStringLiteral("B");
    if (kind == QLatin1String("LIN"))
        return QStringLiteral("L");
    if (kind == QLatin1String("TXT"))
        return QStringLiteral("T");
    return {};
}

// Null when there is no current world or it is not a TWorld; the callers test for that.
TWorld* RunningWorld() { return dynamic_cast<TWorld*>(quindar::map::CurrentWorld()); }
} // namespace

TWCS* WorldSJTSK() { return quindar::map::GetWCS(quindar::map::CurrentWorld(), quindar::map::kSJTSK); }

VARDO_DESCRIBE(TFiltrDruhuObjektu)
{
    c.Boolean("Exclude", &Self::Exclude);
    c.String("PropName", &Self::PropName);
}

void TFiltrDruhuObjektu::SetKindList(const QString& letter, TIntegerListElement* list)
{
    const int slot = LetterSlot(letter);
    if (slot < 0) {
        // The list belongs to the filter from the call on, so one that has no slot must be freed
        // here or it would leak.
        Free(list);
        return;
    }
    // Setting the same list again must not free it, because the pointer is stored right below.
    if (lists_[slot] != list)
        Free(lists_[slot]);
    lists_[slot] = list;
}

TIntegerListElement* TFiltrDruhuObjektu::KindList(const QString& letter)
{
    const int slot = LetterSlot(letter);
    return slot < 0 ? nullptr : lists_[slot];
}

// With the list {3, 5}, an including filter keeps 3 and drops 4, and an excluding one does the
// reverse. A value that is not a whole integer counts as not listed: the including filter drops
// the object and the excluding one keeps it. A null object is read as empty text.
bool TFiltrDruhuObjektu::Accepts(const QString& letter, TElement* object)
{
    TIntegerListElement* list = KindList(letter);
    bool whole = false;
    const qint32 value = ReadWholeInteger(object ? object->GetPropertyAsString(PropName).trimmed() : QString(), &whole);
    if (!whole)
        return Exclude;
    // Without a list for this letter, a whole value passes whatever Exclude says.
    if (!list)
        return true;
    return list->ContainsValue(value) ? !Exclude : Exclude;
}

void TFiltrDruhuObjektu::BeforeDestruction()
{
    for (TIntegerListElement*& list : lists_) {
        Free(list);
        list = nullptr;
    }
    inherited::BeforeDestruction();
}

VARDO_DESCRIBE(TBrenkManipulator)
{
    c.Float("MinSize", &Self::MinSize);
    c.String("Condition", &Self::Condition);
    c.String("BlockName", &Self::BlockName);
}

void TBrenkManipulator::SetKindFilter(TFiltrDruhuObjektu* filter)
{
    // Without this test, setting the current filter again would free it and then attach the freed
    // element.
    if (filter == filter_)
        return;
    if (filter_)
        FreeElement(filter_);
    filter_ = filter;
    // The filter becomes a child element of the reader; filter_ is a direct pointer to that child.
    if (filter)
        SetNextElement(filter);
}

void TBrenkManipulator::SetCutRectangle(TRectEntity* rect)
{
    if (rect == cut_)
        return;
    if (cut_)
        FreeElement(cut_);
    cut_ = rect;
    if (rect)
        SetNextElement(rect);
}

void TBrenkManipulator::BeforeDestruction()
{
    // Just the pointers are cleared. The filter and the rectangle were attached as child elements,
    // so their release is left to the base class.
    filter_ = nullptr;
    cut_ = nullptr;
    inherited::BeforeDestruction();
}

bool TBrenkManipulator::PassesKindFilter(const QString& letter, TElement* object)
{
    return !filter_ || filter_->Accepts(letter, object);
}

void TBrenkManipulator::ShowConditionFault()
{
    if (conditionFaults_->contains(Condition))
        return;
    // The set may be shared by several readers through ShareConditionFaults, so a text recorded by
    // one of them keeps the others quiet too.
    conditionFaults_->insert(Condition);
    platform::Ui().Error(QStringLiteral("Condition processing Error\r\n") + Condition);
}

bool TBrenkManipulator::PassesCondition(TElement* object)
{
    if (Condition.isEmpty())
        return true;
    // The text is parsed once per reader and text; the outcome is the one
    // a parse per object would give.
    if (parsedText_ != Condition || (!parsed_ && !parseFailed_)) {
        // The text is stored before parsing, so a failure is remembered as well: parseFailed_
        // stays set and the parse is not repeated for the next object until Condition changes.
        parsedText_ = Condition;
        parsed_.reset();
        parseFailed_ = false;
        try {
            TCondCreator creator;
            creator.SetCommand(Condition);
            creator.DoIt();
            parsed_.reset(dynamic_cast<TCondition*>(creator.Output()));
        } catch (const std::exception&) {
        }
        // An empty parsed_ covers both cases, a parser that threw and an output that is not a
        // TCondition.
        parseFailed_ = !parsed_;
    }
    if (parseFailed_) {
        ShowConditionFault();
        return true;
    }
    try {
        return parsed_->Holds(object);
    } catch (const std::exception&) {
        ShowConditionFault();
        return true;
    }
}

// The box holds one corner in [0] and [1] and the opposite one in [2] and [3]. Overlap is enough,
// so an object partly inside the cut rectangle passes.
bool TBrenkManipulator::BoxInCutRectangle(const TBox& box)
{
    if (!cut_)
        return true;
    T2DCoordinate a, b;
    a.SetX(box[0]);
    a.SetY(box[1]);
    b.SetX(box[2]);
    b.SetY(box[3]);
    if (TWCS* wcs = GetCoordinateSystem()) {
        wcs->CoordinateToWorld(&a);
        wcs->CoordinateToWorld(&b);
    }
    // The rectangle is rebuilt from the converted corners because the conversion may swap smaller
    // and larger. If it negates, 10 and 30 become -10 and -30, and the range must run from -30 to
    // -10.
    TRectangle r;
    r.IncludePoint(a.GetX(), a.GetY());
    r.IncludePoint(b.GetX(), b.GetY());
    return r.Overlaps(cut_->GetRectangle());
}

void TBrenkManipulator::ApplyLayerProperties(TStringListElement* properties)
{
    if (!properties)
        return;
    for (int i = 0; i < properties->GetCount(); ++i) {
        const QString name = properties->GetItemName(i);
        if (!name.startsWith(QLatin1Char('@')))
            continue;
        try {
            // An item that cannot be set is skipped, and the items after it are still applied.
            SetPropText(this, name.mid(1), properties->GetValue(i));
        } catch (const std::exception&) {
        }
    }
}

// The first marked item decides, even when it yields no filter. For a "LIN" layer, "-Druh" gives
// an excluding filter on "DRUH" with its list under L. The caller takes over the filter returned.
TFiltrDruhuObjektu* TBrenkManipulator::CreateKindFilter(const QString& layerKind, TStringListElement* properties)
{
    if (!properties)
        return nullptr;
    for (int i = 0; i < properties->GetCount(); ++i) {
        const QString name = properties->GetItemName(i);
        if (!name.startsWith(QLatin1Char('!')) && !name.startsWith(QLatin1Char('-')))
            continue;
        auto* item = dynamic_cast<TStringElement*>(properties->GetItem(i));
        TIntegerListElement* list = item ? item->GetAsIntegerList() : nullptr;
        // An item without usable values means no filter at all; the list is freed here because no
        // filter takes it over.
        if (!list || list->GetCount() == 0) {
            Free(list);
            return nullptr;
        }
        auto* filter = new TFiltrDruhuObjektu;
        filter->PropName = name.mid(1).toUpper();
        filter->Exclude = name.startsWith(QLatin1Char('-'));
        filter->SetKindList(LetterOfLayerKind(layerKind), list);
        return filter;
    }
    return nullptr;
}

void TBrenkManipulator::PostProtocol(const QString& text)
{
    TWorld* world = RunningWorld();
    TElement* tool = world ? world->GetMainTool() : nullptr;
    (tool ? tool : this)->PostTextMsg(msg::ErrorText, text, tool);
}

void TBrenkManipulator::ReportMessage(const QString& text)
{
    PostProtocol(text);
    // Pending messages run inside this call, so handlers may act while a reader is in the middle
    // of a record.
    Application().ProcessMessages();
}

VARDO_DESCRIBE(TBrenKReader)
{
    c.Object("Register", &Self::GetRegister).NotStored();
    c.Boolean("UseMemory", &Self::UseMemory);
    // Both go through their setters, so setting a value by name, as an "@Barva" item does, also
    // marks it as forced, and it then replaces the value from the record.
    c.Integer("Barva", &Self::GetBarva, &Self::SetBarva);
    c.Integer("Znacka", &Self::GetZnacka, &Self::SetZnacka);
}

// Needs path_ and recordSize_ to be set. If the file cannot be opened and the constructor throws,
// file_ keeps its former value.
void TBrenKReader::OpenFile() { file_ = std::make_unique<TRecordFile>(path_, recordSize_); }

// Null without a running world or an object model; the readers then build their objects without
// looking for known ones. Readers with the same BlockName ask for the same block, which is how one
// finds what another has registered.
TBrenkBlockRegister* TBrenKReader::GetRegister()
{
    if (TBrenkBlockRegister* cached = register_.Get())
        return cached;
    TWorld* world = RunningWorld();
    TEntity* model = world ? world->GetObjectModel() : nullptr;
    if (!model)
        return nullptr;
    auto* reg = model->FindElementOfClass<TRegister>();
    if (!reg) {
        reg = new TRegister;
        model->SetNextElement(reg);
    }
    auto* block = dynamic_cast<TBrenkBlockRegister*>(reg->GetBlock(BlockName, QStringLiteral("TBrenkBlockRegister")));
    register_ = block;
    return block;
}

bool TBrenKReader::ReadRecord(char* buffer)
{
    if (!file_ || !file_->ReadNext(buffer))
        return false;
    // The number is already one past the record just read, so reading record 49 gives 50 and
    // triggers the update. Messages are processed outside StartReading too; just the progress
    // display depends on reading_.
    const qint32 next = file_->NextRecord();
    if (next % 50 == 0) {
        if (reading_)
            ShowProgress(next);
        Application().ProcessMessages();
    }
    return true;
}

void TBrenKReader::StartReading()
{
    Application().ShowBusyCursor();
    reading_ = true;
    StartProgress(ClassName() + QStringLiteral(" (") + path_ + QStringLiteral(") "), 0, GetRecordCount());
}

void TBrenKReader::EndReading()
{
    // The guard makes a repeated call harmless: the cursor is restored and progress ended once.
    if (!reading_)
        return;
    reading_ = false;
    Application().RestoreCursor();
    EndProgress();
    Application().ProcessMessages();
}

VARDO_DESCRIBE(TBrenKObjectReader) {}

void TBrenKObjectReader::Create(const QString& blockName, TWCS* wcs)
{
    SetCoordinateSystem(wcs);
    // RecordSize and GetFileName are virtual and come from the concrete reader. Size, block name
    // and path must be in place before OpenFile below.
    recordSize_ = RecordSize();
    BlockName = blockName;
    path_ = BlockFile(blockName, GetFileName());
    UseMemory = false;
    // After a failed open in a new reader file_ stays null, which GetRecordCount reports as 0 and
    // ReadRecord as the end.
    try {
        OpenFile();
    } catch (const std::exception&) {
    }
}

} // namespace quindar::gis
