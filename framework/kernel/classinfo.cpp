#include "framework/kernel/classinfo.h"

#include "framework/kernel/element.h"
#include "framework/kernel/strutils.h"

namespace framework {

bool IsOrdinalKind(TTypeKind kind)
{
    using enum TTypeKind;
    return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet || kind == tkWChar ||
           kind == tkInt64;
}

bool IsStringKind(TTypeKind kind) { return kind == TTypeKind::tkString || kind == TTypeKind::tkLString; }

QString TypeKindName(TTypeKind kind)
{
    static const char* const names[] = {"tkUnknown", "tkInteger", "tkChar",  "tkEnumeration", "tkFloat",
                                        "tkString",  "tkSet",     "tkClass", "tkMethod",      "tkWChar",
                                        "tkLString", "tkWString", "tkVariant", "tkArray",     "tkRecord",
                                        "tkInterface", "tkInt64", "tkDynArray"};
    const auto i = size_t(kind);
    return i < std::size(names) ? QString::fromLatin1(names[i]) : QString::number(int(kind));
}

QString TEnumInfo::NameOf(qint64 ordinal) const
{
    if (ordinal >= 0 && ordinal < Names.size())
        return Names[qsizetype(ordinal)];
    return QString::number(ordinal);
}

qint64 TEnumInfo::ValueOf(const QString& name) const
{
    const QString upper = AsciiUpper(name);
    for (qsizetype i = 0; i < Names.size(); ++i)
        if (AsciiUpper(Names[i]) == upper)
            return i;
    return -1;
}

const TEnumInfo& BooleanEnum()
{
    static const TEnumInfo info{QStringLiteral("Boolean"), {QStringLiteral("False"), QStringLiteral("True")}};
    return info;
}

bool TPropInfo::IsStoredFor(TPersistent& object) const
{
    switch (Stored) {
    case TStored::Yes:
        return true;
    case TStored::No:
        return false;
    case TStored::Condition:
        return StoredCondition && StoredCondition(object);
    }
    return true;
}

bool TPropInfo::RefersToElements() const
{
    const TClassRef cls = RefClass();
    return cls && cls->IsElementClass();
}

TClassInfo::TClassInfo(QString name, TClassRef parent, int instanceSize, TFactory create, TFactory createBare)
    : name_(std::move(name)), parent_(parent), instanceSize_(instanceSize), create_(create), createBare_(createBare)
{
    if (parent_) {
        props_ = parent_->props_;
        byName_ = parent_->byName_;
        byDeclaredName_ = parent_->byDeclaredName_;
        depth_ = parent_->depth_ + 1;
        ancestors_ = parent_->ancestors_;
    }
    ancestors_.push_back(this);
}

bool TClassInfo::IsElementClass() const { return InheritsFrom(&TElement::StaticClass()); }

TPersistent* TClassInfo::CreateBare() const
{
    if (createBare_)
        return createBare_();
    return Create();
}

int TClassInfo::FindProp(const QString& name) const
{
    // Names are mostly asked for as they are declared: that costs no
    // upper-cased copy.
    if (const auto it = byDeclaredName_.constFind(name); it != byDeclaredName_.cend())
        return *it;
    return byName_.value(AsciiUpper(name), -1);
}

const TPropInfo* TClassInfo::FindPropInfo(const QString& name) const
{
    const int i = FindProp(name);
    return i < 0 ? nullptr : props_[size_t(i)];
}

TPropInfo& TClassInfo::AddProp(TPropInfo prop)
{
    prop.Owner = this;
    const QString key = AsciiUpper(prop.Name);
    const int inherited = byName_.value(key, -1);
    prop.Index = inherited >= 0 ? inherited : int(props_.size());
    own_.push_back(std::move(prop));
    TPropInfo& added = own_.back();
    if (inherited >= 0) {
        props_[size_t(inherited)] = &added;
    } else {
        props_.push_back(&added);
        byName_.insert(key, added.Index);
    }
    byDeclaredName_.insert(added.Name, added.Index);
    return added;
}

} // namespace framework
