#include "framework/model/loader.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/componentstream.h"
#include "framework/model/modelfile.h"
#include "platform/ui/interaction.h"

#include <algorithm>
#include <limits>

namespace framework {

VARDO_DESCRIBE(TVardoLoader)
{
    c.String("FileName", &Self::FileName);
}

VARDO_DESCRIBE(TStreamLoader) {}
VARDO_DESCRIBE(TLoad) {}

namespace {
bool IsStringKindCode(int kind) { return kind == int(TTypeKind::tkString) || kind == int(TTypeKind::tkLString); }

bool IsIntegerTag(std::uint8_t tag)
{
    return tag == std::uint8_t(TValueTag::Int8) || tag == std::uint8_t(TValueTag::Int16) ||
           tag == std::uint8_t(TValueTag::Int32);
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
} // namespace

// The reading protocol.

QString TVardoLoader::GetArgumentName(int) { return QStringLiteral("FileName"); }

void TVardoLoader::PostWarning(const QString& text) { PostTextMsg(msg::ErrorText, text, nullptr); }

void TVardoLoader::DoIt()
{
    SetOutput(nullptr);
    BeginLoad();
    try {
        PrepareLoad();
        ReadHeader();
        AfterHeader();
        ReadElements();
        if (elements_.Count() == 0)
            throw EListError(QStringLiteral("Soubor ") + FileName + QStringLiteral(" neobsahuje žádný element!"));
        TElement* root = elements_.At(lastTopLevel_);
        SetOutput(root);
        elements_.ReleaseUnreachable(root);
        FinishLoad();
    } catch (...) {
        elements_.ReleaseUnreachable(nullptr);
        FinishLoad();
        EndLoad();
        throw;
    }
    EndLoad();
}

void TVardoLoader::BeginLoad()
{
    Application().ShowBusyCursor();
    const qint64 size = std::clamp<qint64>(GetTotalSize(), 0, std::numeric_limits<qint32>::max());
    StartProgress(QStringLiteral("Načítání modelu ze souboru ") + FileName, 0, qint32(size));
}

void TVardoLoader::EndLoad()
{
    Application().RestoreCursor();
    EndProgress();
}

void TVardoLoader::PrepareLoad()
{
    elements_.Clear();
    notes_.clear();
    CreateClassTable();
    current_ = nullptr;
    lastElementNumber_ = -1;
    lastTopLevel_ = -1;
    elementRecordsRead_ = 0;
}

void TVardoLoader::FinishLoad()
{
    elements_.Clear();
    notes_.clear();
}

void TVardoLoader::CreateClassTable()
{
    classes_.clear();
    currentClass_ = -1;
}

void TVardoLoader::BeginClass(const QString& className)
{
    TFileClass record;
    TVardoClasses* registry = ObjectClasses();
    TVardoClass* description = registry ? registry->FindClassDescription(className) : nullptr;
    if (description && description->ElementClass()) {
        record.Class = description->ElementClass();
        record.Name = record.Class->Name();
    } else {
        PostWarning(className + QStringLiteral(" - Unknown class !"));
        record.Class = &TOwnerEntity::StaticClass();
        record.Name = className + QStringLiteral(" ?");
    }
    classes_.push_back(std::move(record));
    currentClass_ = int(classes_.size()) - 1;
}

void TVardoLoader::AddClassProperty(const QString& propertyName, int kind)
{
    if (currentClass_ < 0)
        return;
    TFileClass& record = classes_[size_t(currentClass_)];
    TFileProperty descriptor{propertyName, kind, nullptr};
    const TPropInfo* live = record.Class->FindPropInfo(propertyName);
    if (!live) {
        PostWarning(record.Name + QStringLiteral(" lost property: ") + propertyName);
    } else if (kind != int(live->Kind) && !(IsStringKindCode(kind) && IsStringKind(live->Kind))) {
        PostWarning(record.Name + QStringLiteral(" property ") + Quoted(propertyName) +
                    QStringLiteral(" type error: ") + QString::number(kind));
    } else {
        descriptor.Live = live;
        if (!live->IsNeverStored()) {
            if (live->Kind == TTypeKind::tkClass && !live->RefersToElements())
                PostWarning(record.Name + QStringLiteral(" property ") + Quoted(propertyName) +
                            QStringLiteral(" is not Element!"));
            if (!live->IsReadWrite())
                PostWarning(record.Name + QStringLiteral(" property ") + Quoted(propertyName) +
                            QStringLiteral(" is Read or Write Only!"));
        }
    }
    record.Properties.push_back(std::move(descriptor));
}

void TVardoLoader::BeginElement(int classNumber)
{
    current_ = nullptr;
    currentClass_ = -1;
    record_.index = notes_.size();
    notes_.emplace_back();
    if (classNumber < 0 || classNumber >= int(classes_.size())) {
        record_.className = QStringLiteral("(class #%1)").arg(classNumber);
        elements_.Append(nullptr);
        RecordProblem(QStringLiteral("there is no class record #%1").arg(classNumber));
        return;
    }
    currentClass_ = classNumber;
    const TFileClass& record = classes_[size_t(classNumber)];
    valued_.assign(record.Properties.size(), false);
    record_.className = record.Name;
    TPersistent* object = record.Class->Create();
    // The class description tells what the object is, cheaper than a cast.
    auto* element = object && object->InheritsFrom(&TElement::StaticClass()) ? static_cast<TElement*>(object)
                                                                                : nullptr;
    if (!element) {
        Free(object);
        elements_.Append(nullptr);
        RecordProblem(QStringLiteral("the class makes no element"));
        return;
    }
    elements_.Append(element);
    current_ = element;
}

const TVardoLoader::TFileProperty* TVardoLoader::Descriptor(int propertyNumber) const
{
    if (currentClass_ < 0)
        return nullptr;
    const auto& properties = classes_[size_t(currentClass_)].Properties;
    if (propertyNumber < 0 || propertyNumber >= int(properties.size()))
        return nullptr;
    return &properties[size_t(propertyNumber)];
}

void TVardoLoader::SetPropertyValue(int propertyNumber, int kind, const TPropValue& value)
{
    if (RecordSkipped() || !current_)
        return;
    if (propertyNumber >= 0 && propertyNumber < int(valued_.size()))
        valued_[size_t(propertyNumber)] = true;
    const TFileProperty* descriptor = Descriptor(propertyNumber);
    if (!descriptor || !descriptor->Live || !descriptor->Live->IsReadWrite())
        return;
    try {
        SetPropValue(*current_, *descriptor->Live, value);
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("Property Set Error ") + current_->ClassName() + QLatin1Char(' ') +
                             descriptor->Name);
        return;
    }
    if (kind == int(TTypeKind::tkClass))
        if (const auto* object = std::get_if<TPersistent*>(&value))
            elements_.MarkReferenced(dynamic_cast<TElement*>(*object));
}

void TVardoLoader::AddChild(qint64 elementNumber)
{
    if (RecordSkipped())
        return;
    TEntity* entity = current_ ? current_->AsEntity() : nullptr;
    TElement* child = elements_.At(elementNumber);
    if (!entity) {
        RecordProblem(QStringLiteral("an element that is no entity has children"));
    } else if (!child) {
        RecordNote(QStringLiteral("there is no element #%1 for its children, left out").arg(elementNumber));
    } else if (notes_[size_t(elementNumber)].heldUnowned) {
        RecordNote(QStringLiteral("element #%1 is held by another entity and its class records no owners, left out")
                       .arg(elementNumber));
    } else {
        if (!record_.childrenStarted) {
            record_.childrenStarted = true;
            for (int i = 0; i < entity->GetCount(); ++i)
                if (TElement* held = entity->GetElement(i))
                    ++record_.heldBefore[held];
        }
        if (auto it = record_.heldBefore.find(child); it != record_.heldBefore.end() && it->second > 0)
            --it->second; // already there through a property of the element
        else
            entity->SetNextElement(child);
        if (!child->IsOwnedBy(entity))
            notes_[size_t(elementNumber)].heldUnowned = true;
        if (elementNumber < qint64(record_.index))
            elements_.MarkHeld(elementNumber);
        NoteBelow(elementNumber);
    }
}

void TVardoLoader::NoteBelow(qint64 elementNumber)
{
    if (elementNumber >= 0 && elementNumber < qint64(notes_.size()))
        record_.below = std::max(record_.below, notes_[size_t(elementNumber)].depth);
}

void TVardoLoader::SetRecordDepth()
{
    const int depth = record_.below + 1;
    if (record_.index < notes_.size())
        notes_[record_.index].depth = depth;
    if (depth > kMaxModelDepth)
        throw EModelDepthError(QStringLiteral("Elements nested deeper than %1 levels in the element record at byte %2")
                                   .arg(kMaxModelDepth)
                                   .arg(record_.position)
                                   .toStdString());
}

void TVardoLoader::BeginRecord(qsizetype bytePosition)
{
    record_.Begin(bytePosition);
}

void TVardoLoader::RecordProblem(const QString& problem)
{
    if (record_.skipped)
        return;
    record_.skipped = true;
    record_.problems << problem + QStringLiteral("; the rest of the record is skipped");
}

void TVardoLoader::ReportOmittedValues()
{
    if (RecordSkipped() || !current_ || currentClass_ < 0)
        return;
    const auto& properties = classes_[size_t(currentClass_)].Properties;
    omitted_.clear();
    for (size_t i = 0; i < properties.size(); ++i) {
        const TPropInfo* live = properties[i].Live;
        if (live && live->IsReadWrite() && live->Stored != TPropInfo::TStored::No && !valued_[i])
            omitted_.push_back(live);
    }
    if (!omitted_.empty())
        current_->ModelValuesOmitted(omitted_);
}

void TVardoLoader::RecordNote(const QString& note) { record_.problems << note; }

void TVardoLoader::EndRecord()
{
    if (record_.problems.isEmpty())
        return;
    const qint32 number = record_.number >= 0 ? record_.number : elements_.Count() - 1;
    PostWarning(QStringLiteral("%1 element record #%2 at byte %3: %4")
                    .arg(record_.className.isEmpty() ? QStringLiteral("(no class)") : record_.className)
                    .arg(number)
                    .arg(record_.position)
                    .arg(record_.problems.join(QStringLiteral("; "))));
}

// Reading from a file.

void TStreamLoader::DoIt()
{
    QByteArray bytes = ReadWholeFile(FileName, QStringLiteral("Chybné jméno souboru : "));
    const QByteArray magic = bytes.left(4);
    if (magic == kComponentMagic) {
        bytes.clear();
        LoadComponentStream();
        return;
    }
    if (magic != kModelMagic)
        throw EBadStream(FileName + QStringLiteral(" ... neznámý typ souboru"));
    reader_ = std::make_unique<TTaggedReader>(std::move(bytes));
    reader_->ReadRaw(4);
    lastReported_ = -1;
    depth_ = 0;
    try {
        TVardoLoader::DoIt();
    } catch (...) {
        reader_.reset();
        throw;
    }
    reader_.reset();
}

qint64 TStreamLoader::GetTotalSize() { return reader_ ? reader_->Size() : 0; }

void TStreamLoader::ShowLoadProgress()
{
    if (!reader_)
        return;
    constexpr qint64 kBlock = 4096;
    const qint64 size = reader_->Size();
    const qint64 streamPosition = std::min(size, (qint64(reader_->Position()) + kBlock - 1) / kBlock * kBlock);
    if (streamPosition == 0 || streamPosition % 200 != 0 || streamPosition == lastReported_)
        return;
    lastReported_ = streamPosition;
    ShowProgress(qint32(std::min<qint64>(streamPosition, std::numeric_limits<qint32>::max())));
    ShowProgressText(QStringLiteral("%1 bytů z celkových %2").arg(streamPosition).arg(size));
    Application().ProcessMessages();
}

void TStreamLoader::ReadHeader()
{
    header_.clear();
    for (int i = 0; i < 3; ++i)
        header_ << reader_->ReadString();
}

void TStreamLoader::ReadClassRecord()
{
    const QString name = reader_->ReadString();
    reader_->ReadInteger(); // the records are numbered by their position
    BeginClass(name);
    reader_->ReadListBegin();
    while (!reader_->EndOfList()) {
        const QString propertyName = reader_->ReadString();
        const int kind = reader_->ReadInteger();
        AddClassProperty(propertyName, kind);
    }
    reader_->ReadListEnd();
}

void TStreamLoader::ReadElements()
{
    struct TDepth {
        int& depth;
        explicit TDepth(int& d) : depth(d) { ++depth; }
        ~TDepth() { --depth; }
    } guard(depth_);
    if (depth_ > kMaxModelDepth)
        throw EModelDepthError(QStringLiteral("Inline elements nested deeper than %1 levels at byte %2")
                                   .arg(kMaxModelDepth)
                                   .arg(reader_->Position())
                                   .toStdString());
    reader_->ReadListBegin();
    while (!reader_->EndOfList()) {
        const qsizetype at = reader_->Position();
        const qint32 entry = reader_->ReadInteger();
        if (entry == kClassRecordEntry) {
            ReadClassRecord();
        } else {
            BeginRecord(at);
            try {
                BeginElement(entry);
                record_.number = reader_->ReadInteger();
                ReadProperties();
                ReportOmittedValues();
                ReadChildren();
                SetRecordDepth();
                lastElementNumber_ = record_.number;
                ++elementRecordsRead_;
            } catch (const EModelDepthError&) {
                throw;
            } catch (const std::exception& error) {
                RecordProblem(MessageOf(error));
            }
            if (depth_ == 1)
                lastTopLevel_ = qint64(record_.index);
            EndRecord();
        }
        ShowLoadProgress();
    }
    reader_->ReadListEnd();
}

void TStreamLoader::ReadProperties()
{
    reader_->ReadListBegin();
    while (!reader_->EndOfList()) {
        const int number = reader_->ReadInteger();
        const TFileProperty* descriptor = Descriptor(number);
        if (!descriptor) {
            if (currentClass_ >= 0)
                RecordProblem(QStringLiteral("property number %1 has no descriptor").arg(number));
            ReadUnknownValue();
            continue;
        }
        const int kind = descriptor->Kind;
        switch (TTypeKind(kind)) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet:
            SetPropertyValue(number, kind, qint64(reader_->ReadInteger()));
            break;
        case TTypeKind::tkFloat:
            SetPropertyValue(number, kind, reader_->ReadFloat());
            break;
        case TTypeKind::tkString:
        case TTypeKind::tkLString:
            SetPropertyValue(number, kind, reader_->ReadString());
            break;
        case TTypeKind::tkClass:
            if (TElement* element = ReadReference(number))
                SetPropertyValue(number, kind, static_cast<TPersistent*>(element));
            break;
        default:
            ReadUnknownValue();
        }
    }
    reader_->ReadListEnd();
}

TElement* TStreamLoader::ReadReference(int propertyNumber)
{
    const qint32 reference = reader_->ReadInteger();
    if (reference == kNoElement)
        return nullptr;
    if (reference == kInlineElement)
        return ReadInlineElement();
    TElement* element = Elements().At(reference);
    if (!element) {
        const TFileProperty* descriptor = Descriptor(propertyNumber);
        RecordProblem(QStringLiteral("there is no element #%1 for property %2")
                          .arg(reference)
                          .arg(Quoted(descriptor ? descriptor->Name : QString::number(propertyNumber))));
    }
    return element;
}

TElement* TStreamLoader::ReadInlineElement()
{
    // The nested entries are read as the top-level ones; what was being read
    // here is put aside meanwhile.
    struct TPutAside {
        TStreamLoader& loader;
        TRecordState record;
        std::vector<bool> valued;
        TElement* current;
        int currentClass;
        explicit TPutAside(TStreamLoader& l)
            : loader(l), record(l.record_), valued(l.valued_), current(l.current_), currentClass(l.currentClass_)
        {
        }
        ~TPutAside()
        {
            loader.record_ = std::move(record);
            loader.valued_ = std::move(valued);
            loader.current_ = current;
            loader.currentClass_ = currentClass;
        }
    };
    const int before = elementRecordsRead_;
    TElement* element = nullptr;
    {
        TPutAside aside(*this);
        ReadElements();
        if (elementRecordsRead_ > before)
            element = Elements().At(lastElementNumber_);
    }
    if (element) {
        element->SetID(-1);
        NoteBelow(lastElementNumber_);
    } else {
        RecordProblem(QStringLiteral("an inline element could not be read"));
    }
    return element;
}

void TStreamLoader::ReadUnknownValue()
{
    if (IsIntegerTag(reader_->PeekTag())) {
        const qint32 value = reader_->ReadInteger();
        if (value == kInlineElement && !reader_->AtEnd() && reader_->PeekTag() == std::uint8_t(TValueTag::List))
            ReadInlineElement();
        return;
    }
    reader_->SkipValue();
}

void TStreamLoader::ReadChildren()
{
    const qint32 flag = reader_->ReadInteger();
    if ((flag & 0xFF) == 0)
        return;
    reader_->ReadListBegin();
    while (!reader_->EndOfList())
        AddChild(reader_->ReadInteger());
    reader_->ReadListEnd();
}

void TStreamLoader::LoadComponentStream()
{
    TOwned<TLoader> loader(new TLoader());
    loader->SetName(FileName);
    loader->DoIt();
    SetOutput(loader->Output());
}

} // namespace framework
