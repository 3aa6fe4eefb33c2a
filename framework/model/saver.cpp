#include "framework/model/saver.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/modelfile.h"
#include "platform/fs/atomicfile.h"

#include <algorithm>

namespace framework {

VARDO_DESCRIBE(TVardoSaver)
{
    c.String("FileName", &Self::FileName);
}

VARDO_DESCRIBE(TStreamSaver) {}
VARDO_DESCRIBE(TSave) {}

static_assert(kMaxModelDepth <= kMaxWalkLevel, "every tree a model file holds can be walked to be saved");

namespace {
qint64 Ordinal(const TPropValue& value)
{
    const auto* n = std::get_if<qint64>(&value);
    return n ? *n : 0;
}

QString Quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

} // namespace

// Gives the current mark to an element outside the tree and to everything
// below it that is neither written already nor holds the mark (what holds
// it is in the tree and not written yet); answers what it marked, with the
// IDs they had.
std::vector<TVardoSaver::TMarked> TVardoSaver::MarkOutside(TElement* root)
{
    std::vector<TMarked> marked;
    std::vector<TElement*> pending{root};
    while (!pending.empty()) {
        TElement* e = pending.back();
        pending.pop_back();
        if (e != root && (e->ID() == mark_ || NumberOf(e) >= 0))
            continue;
        marked.push_back(TMarked{e, e->ID()});
        e->SetID(mark_);
        if (TEntity* entity = e->AsEntity())
            for (int i = 0; i < entity->GetCount(); ++i)
                if (TElement* child = entity->GetElement(i))
                    pending.push_back(child);
    }
    return marked;
}

// The writing protocol.

QString TVardoSaver::GetArgumentName(int) { return QStringLiteral("FileName"); }

bool TVardoSaver::QGoInside(TElement* element)
{
    if (!element->AsEntity())
        return false;
    if (Level() >= kMaxModelDepth && !element->IsEmpty()) {
        Fail(element, QStringLiteral("its elements are nested deeper than %1 levels").arg(kMaxModelDepth));
        return false;
    }
    return true;
}

void TVardoSaver::PostWarning(const QString& text) { PostTextMsg(msg::ErrorText, text, nullptr); }

void TVardoSaver::DoIt()
{
    failure_.clear();
    written_.clear();
    if (!Input())
        return;
    BeginSave();
    try {
        PrepareClassTable();
        counter_ = 0;
        WriteHeader();
        TRecursor::DoIt();
    } catch (...) {
        written_.clear();
        EndSave();
        throw;
    }
    written_.clear();
    EndSave();
}

void TVardoSaver::BeginSave()
{
    Application().ShowBusyCursor();
    auto* entity = dynamic_cast<TEntity*>(Input());
    const int count = entity ? entity->GetWholeCount() : 500;
    expectedElements_ = count;
    countMark_ = entity ? CurrentMark() : 0;
    if (count > 500)
        StartProgress(QStringLiteral("Ukládání modelu do souboru %1 -celkem %2 Elementů").arg(FileName).arg(count), 0,
                      count);
}

void TVardoSaver::EndSave()
{
    Application().RestoreCursor();
    EndProgress();
}

void TVardoSaver::NewClassTable()
{
    // Counting the tree has just given every element of it a new mark: that
    // mark serves, and the tree is not walked a second time.
    if (countMark_ == 0 || countMark_ != CurrentMark() || Input()->ID() != countMark_)
        Input()->MarkAll();
    mark_ = CurrentMark();
    classes_.clear();
    lastUsed_ = -1;
}

qint32 TVardoSaver::NumberOf(TElement* element) const
{
    const qint32 id = element->ID();
    return id >= 0 && id < qint32(written_.size()) && written_[size_t(id)] == element ? id : -1;
}

void TVardoSaver::ForgetNumber(TElement* element)
{
    if (const qint32 number = NumberOf(element); number >= 0)
        written_[size_t(number)] = nullptr;
}

QString TVardoSaver::CurrentPropertyName() const
{
    const auto& props = current_->ClassInfo().Props();
    return currentProperty_ >= 0 && currentProperty_ < int(props.size()) ? props[size_t(currentProperty_)]->Name
                                                                          : QString();
}

void TVardoSaver::Fail(TElement* element, const QString& why)
{
    const QString text = QStringLiteral("%1 %2 could not be saved: %3").arg(element->ClassName(),
                                                                             Quoted(element->Name()), why);
    if (failure_.isEmpty())
        failure_ = text;
    PostWarning(text);
}

void TVardoSaver::Process(TElement* element)
{
    if (!element || Failed() || NumberOf(element) >= 0)
        return;
    try {
        const qint32 number = counter_++;
        element->SetID(number);
        written_.push_back(element);
        if (counter_ % 500 == 0) {
            ShowProgress(counter_);
            ShowProgressText(QStringLiteral("Uloženo %1 elementů").arg(counter_));
            Application().ProcessMessages();
        }
        current_ = element;
        currentProperty_ = -1;
        bool added = false;
        const int classNumber = EnsureClassInTable(added);
        if (added)
            WriteClassRecord(element->ClassName(), classNumber);
        WriteElementHead(classNumber);
        WriteProperties();
        WriteChildren(!element->IsEmpty());
    } catch (const std::exception& error) {
        Fail(element, MessageOf(error));
    }
}

int TVardoSaver::EnsureClassInTable(bool& added)
{
    added = false;
    const TClassInfo* cls = &current_->ClassInfo();
    if (lastUsed_ >= 0 && classes_[size_t(lastUsed_)].cls == cls)
        return classes_[size_t(lastUsed_)].number;
    for (size_t i = 0; i < classes_.size(); ++i) {
        if (classes_[i].cls == cls) {
            lastUsed_ = int(i);
            return classes_[i].number;
        }
    }
    TVardoClasses* registry = ObjectClasses();
    if (!registry || !registry->FindClassDescription(cls->Name())) {
        PostWarning(cls->Name() + QStringLiteral(" - Unknown class !"));
        RegisterElementClass(*cls);
    }
    classes_.push_back(TTableClass{cls, int(classes_.size())});
    lastUsed_ = int(classes_.size()) - 1;
    added = true;
    return classes_.back().number;
}

void TVardoSaver::WriteProperties()
{
    const auto& props = current_->ClassInfo().Props();
    for (size_t i = 0; i < props.size(); ++i) {
        currentProperty_ = int(i);
        const TPropInfo& p = *props[i];
        if (!p.IsReadWrite() || !p.IsStoredFor(*current_))
            continue;
        switch (p.Kind) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkSet:
            if (const qint64 v = Ordinal(GetPropValue(*current_, p)); v != 0)
                WriteOrdProp(v);
            break;
        case TTypeKind::tkChar:
            WriteCharProp(Ordinal(GetPropValue(*current_, p)));
            break;
        case TTypeKind::tkFloat: {
            const TPropValue v = GetPropValue(*current_, p);
            const auto* d = std::get_if<double>(&v);
            if (d && *d != 0)
                WriteFloatProp(*d);
            break;
        }
        case TTypeKind::tkString:
        case TTypeKind::tkLString: {
            const TPropValue v = GetPropValue(*current_, p);
            const auto* s = std::get_if<QString>(&v);
            if (s && !s->isEmpty())
                WriteStringProp(*s);
            break;
        }
        case TTypeKind::tkClass: {
            TPersistent* object = nullptr;
            try {
                const TPropValue v = GetPropValue(*current_, p);
                if (const auto* o = std::get_if<TPersistent*>(&v))
                    object = *o;
            } catch (const std::exception&) {
                WriteObjectProp(nullptr);
                break;
            }
            if (auto* element = dynamic_cast<TElement*>(object))
                WriteObjectProp(element);
            break;
        }
        default:
            break;
        }
    }
}

// Writing to a file.

void TStreamSaver::DoIt()
{
    if (FileName.isEmpty())
        throw EBadStreamName(QStringLiteral("Chybné jméno souboru : ") + FileName + QStringLiteral(" !"));
    out_ = TTaggedWriter();
    SetError(0);
    if (!Input()) {
        SetError(SaveFailed);
        throw EModelSaveError(QStringLiteral("Soubor ") + FileName +
                              QStringLiteral(" nebyl uložen: není zadán element k uložení."));
    }
    TVardoSaver::DoIt();
    out_.WriteListEnd();
    if (Failed()) {
        SetError(SaveFailed);
        throw EModelSaveError(QStringLiteral("Soubor ") + FileName + QStringLiteral(" nebyl uložen: ") +
                              FailureText());
    }
    try {
        platform::WriteFileAtomically(FileName, out_.Bytes());
    } catch (const platform::FileError& error) {
        SetError(SaveFailed);
        throw EModelSaveError(QString::fromUtf8(error.what()));
    }
}

void TStreamSaver::WriteHeader()
{
    // Elements of the suite's trees take well under 128 bytes each.
    out_.Reserve(qsizetype(std::min(expectedElements_, 8 << 20)) * 128);
    out_.WriteRaw(QByteArray(kModelMagic));
    out_.WriteString(kModelApplicationWord);
    out_.WriteString(kModelFormatVersion);
    if (comment_.isEmpty())
        comment_ = kModelNoComment;
    out_.WriteString(comment_);
    out_.WriteListBegin();
}

void TStreamSaver::WriteClassRecord(const QString& className, int classNumber)
{
    out_.WriteInteger(kClassRecordEntry);
    out_.WriteString(className);
    out_.WriteInteger(classNumber);
    out_.WriteListBegin();
    for (const TPropInfo* p : current_->ClassInfo().Props()) {
        out_.WriteString(p->Name);
        out_.WriteInteger(int(p->Kind));
        if (!p->IsStoredFor(*current_))
            continue;
        if (!p->IsReadWrite())
            PostWarning(className + QStringLiteral(" property ") + Quoted(p->Name) +
                        QStringLiteral(" is Read or Write Only!"));
        if (p->Kind == TTypeKind::tkClass && !p->RefersToElements())
            PostWarning(className + QStringLiteral(" property ") + Quoted(p->Name) +
                        QStringLiteral(" is not Element!"));
    }
    out_.WriteListEnd();
}

void TStreamSaver::WriteElementHead(int classNumber)
{
    out_.WriteInteger(classNumber);
    out_.WriteInteger(current_->ID());
}

void TStreamSaver::WriteProperties()
{
    out_.WriteListBegin();
    TVardoSaver::WriteProperties();
    out_.WriteListEnd();
}

void TStreamSaver::WriteChildren(bool hasChildren)
{
    TEntity* entity = current_->AsEntity();
    if (!hasChildren || !entity) {
        out_.WriteInteger(0);
        return;
    }
    out_.WriteInteger(1);
    out_.WriteListBegin();
    for (int i = 0; i < entity->GetCount(); ++i) {
        TElement* child = entity->GetElement(i);
        if (!child)
            continue;
        qint32 number = NumberOf(child);
        if (number < 0) {
            PostWarning(child->Name() + QStringLiteral(": ") + QString::number(child->ID()) + QLatin1Char('\r'));
            number = child->ID();
        }
        out_.WriteInteger(number);
    }
    out_.WriteListEnd();
}

void TStreamSaver::WriteOrdProp(qint64 value)
{
    out_.WriteInteger(currentProperty_);
    out_.WriteInteger(qint32(value));
}

void TStreamSaver::WriteCharProp(qint64 code)
{
    out_.WriteInteger(currentProperty_);
    out_.WriteInteger(qint32(code & 0xFF));
}

void TStreamSaver::WriteFloatProp(double value)
{
    out_.WriteInteger(currentProperty_);
    out_.WriteFloat(value);
}

void TStreamSaver::WriteStringProp(const QString& value)
{
    out_.WriteInteger(currentProperty_);
    out_.WriteString(value);
}

void TStreamSaver::WriteObjectProp(TElement* element)
{
    out_.WriteInteger(currentProperty_);
    if (!element) {
        out_.WriteInteger(kNoElement);
        return;
    }
    if (const qint32 number = NumberOf(element); number >= 0) {
        out_.WriteInteger(number);
        return;
    }
    if (IsInTreeUnwritten(element)) {
        out_.WriteInteger(kNoElement);
        PostWarning(QStringLiteral("%1 %2 property %3 refers to %4 %5, which is saved after it: "
                                   "the reference is saved as no element!")
                        .arg(current_->ClassName(), Quoted(current_->Name()), Quoted(CurrentPropertyName()),
                             element->ClassName(), Quoted(element->Name())));
        if (Error() == 0)
            SetError(ReferencesLost);
        return;
    }
    // An element outside the tree is written here, with everything below it,
    // and becomes a new element at each reference on reading.
    out_.WriteInteger(kInlineElement);
    out_.WriteListBegin();
    // Everything below it that is not part of the tree is written with it
    // and forgotten afterwards as well, so that each further reference
    // writes a copy with its own elements, under new numbers; elements of
    // the tree below it keep theirs.
    TElement* referrer = current_;
    const int property = currentProperty_;
    const std::vector<TMarked> marked = MarkOutside(element);
    if (QGoInside(element))
        GoInside(element);
    Process(element);
    out_.WriteListEnd();
    for (const TMarked& m : marked) {
        ForgetNumber(m.element);
        m.element->SetID(m.id);
    }
    element->SetID(-1);
    current_ = referrer;
    currentProperty_ = property;
}

} // namespace framework
