#pragma once
// Run-time descriptions of classes and their published properties. Every
// class has one static TClassInfo (made by VARDO_DESCRIBE, classbuilder.h):
// its name, its parent, its factory and its published properties in
// declaration order, ancestors first. Property access by name, model files,
// expressions and grids all read this one description.
#include "framework/kernel/persistent.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace framework {

// The kind codes of properties, as model files store them.
enum class TTypeKind : quint8 {
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3, // Boolean included
    tkFloat = 4,
    tkString = 5,      // short string
    tkSet = 6,
    tkClass = 7,       // object reference
    tkMethod = 8,      // event reference
    tkWChar = 9,
    tkLString = 10,    // long string
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17,
};

bool IsOrdinalKind(TTypeKind kind);
bool IsStringKind(TTypeKind kind); // short and long strings
QString TypeKindName(TTypeKind kind); // "tkInteger", ...

// The member names of an enumeration (or of the members of a set).
struct TEnumInfo {
    QString TypeName;
    QStringList Names;
    // The member's name; the decimal ordinal when it names no member.
    QString NameOf(qint64 ordinal) const;
    // The ordinal of a name (ASCII case ignored); -1 when none.
    qint64 ValueOf(const QString& name) const;
};
const TEnumInfo& BooleanEnum(); // "Boolean": False, True

// An event reference as two numbers, code and data. The framework never
// calls through it; the class that publishes it gives the numbers meaning.
struct TMethodValue {
    qint64 Code = 0;
    qint64 Data = 0;
    bool operator==(const TMethodValue&) const = default;
};

// A property value by kind: ordinals as qint64, floats as double, strings as
// QString, object references as TPersistent*, methods as TMethodValue;
// monostate for "no value".
using TPropValue = std::variant<std::monostate, qint64, double, QString, TPersistent*, TMethodValue>;

struct TPropInfo {
    enum class TStored { Yes, No, Condition };

    QString Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    QString TypeName;                    // "Integer", "Byte", "Boolean", "Double", ...
    const TEnumInfo* Enum = nullptr;     // enumerations and sets
    const TClassInfo& (*RefClassOf)() = nullptr; // class kind: the declared class
    int Index = -1;                      // the property's number in its class
    TClassRef Owner = nullptr;           // the class that declares it
    std::function<TPropValue(TPersistent&)> Read;           // empty: no read access
    std::function<void(TPersistent&, const TPropValue&)> Write; // empty: no write access
    TStored Stored = TStored::Yes;
    std::function<bool(TPersistent&)> StoredCondition;
    std::optional<qint64> Default;

    bool CanRead() const { return bool(Read); }
    bool CanWrite() const { return bool(Write); }
    bool IsReadWrite() const { return CanRead() && CanWrite(); }
    // Declared never stored (a condition counts as stored).
    bool IsNeverStored() const { return Stored == TStored::No; }
    // The stored rule evaluated on an object.
    bool IsStoredFor(TPersistent& object) const;
    // The declared class of a class-kind property, nullptr for other kinds.
    TClassRef RefClass() const { return RefClassOf ? &RefClassOf() : nullptr; }
    // The declared class of a class-kind property descends from TElement.
    bool RefersToElements() const;
};

class TClassInfo {
public:
    using TFactory = TPersistent* (*)();

    TClassInfo(QString name, TClassRef parent, int instanceSize, TFactory create, TFactory createBare);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const QString& Name() const { return name_; }
    TClassRef Parent() const { return parent_; }
    int InstanceSize() const { return instanceSize_; }
    // This class or one of its ancestors is `cls`. Class tests run on every
    // member walk and owner search: one look into the table of ancestors by
    // the depth of `cls` answers it.
    bool InheritsFrom(TClassRef cls) const
    {
        return cls && cls->depth_ <= depth_ && ancestors_[size_t(cls->depth_)] == cls;
    }
    bool IsElementClass() const;

    // The virtual constructor: a new object with its creation logic run;
    // nullptr for abstract classes.
    TPersistent* Create() const { return create_ ? create_() : nullptr; }
    // A new object in its bare state (see TBare).
    TPersistent* CreateBare() const;
    bool CanCreate() const { return create_ != nullptr; }

    int PropCount() const { return int(props_.size()); }
    const TPropInfo& Prop(int index) const { return *props_.at(size_t(index)); }
    const std::vector<const TPropInfo*>& Props() const { return props_; }
    // The number of the property of that name (ASCII case ignored), -1 when none.
    int FindProp(const QString& name) const;
    const TPropInfo* FindPropInfo(const QString& name) const;

    // Declares a property; a name that an ancestor publishes is redeclared
    // in the ancestor's place. Used while the class is described.
    TPropInfo& AddProp(TPropInfo prop);

private:
    QString name_;
    TClassRef parent_;
    int depth_ = 0; // the number of ancestors
    std::vector<TClassRef> ancestors_; // by depth, from the root to this class
    int instanceSize_;
    TFactory create_;
    TFactory createBare_;
    std::deque<TPropInfo> own_;
    std::vector<const TPropInfo*> props_;
    QHash<QString, int> byName_;         // by the upper-cased name
    QHash<QString, int> byDeclaredName_; // by every spelling a declaration used
};

inline bool TPersistent::InheritsFrom(TClassRef cls) const { return ClassInfo().InheritsFrom(cls); }

} // namespace framework
