#pragma once
// Declaring a class's published properties, one line a property.
//
//   class TDrevina : public TLesniPrvek {
//       VARDO_CLASS(TDrevina, TLesniPrvek)
//   public:
//       ...
//   private:
//       qint32 ZAST_ = 0;
//   };
//
//   VARDO_DESCRIBE(TDrevina)
//   {
//       c.Integer("ZAST", &Self::ZAST_);                       // field, read and write
//       c.Integer("BON_A", &Self::BON_A_, &Self::SetBON_A);    // read field, write through a setter
//       c.Float("HMOT", &Self::GetHMOT);                       // read only
//       c.Action("NextElement", &Self::SetNextElement);        // write only, not stored
//       c.String("Name", &Self::GetName, &Self::SetName).StoredWhen(&Self::IsNameStored);
//   }
//
// Getters are data members or member functions (const or not); setters are
// data members or member functions taking one value; nullptr stands for no
// access. The kind fixes the text form (propaccess.h); for integers the C++
// type gives the type name (quint8 "Byte", quint16 "Word", ...). Properties
// are stored unless declared otherwise. Give every field an initial value
// where it is declared: the bare construction (TBare) runs no constructor body.
#include "framework/kernel/classinfo.h"

#include <type_traits>

namespace framework {

template <class T>
class TClassBuilder;

namespace detail {

struct TDefaultAccess {};

template <class X>
struct TWeakRefTraits : std::false_type {};
template <class U>
struct TWeakRefTraits<TWeakRef<U>> : std::true_type {
    using Target = U;
};

template <class X>
auto RefClassFn()
{
    if constexpr (TWeakRefTraits<X>::value)
        return &TWeakRefTraits<X>::Target::StaticClass;
    else
        return &std::remove_cv_t<std::remove_pointer_t<X>>::StaticClass;
}

template <class T, class G>
decltype(auto) ReadMember(T& object, G get)
{
    if constexpr (std::is_member_object_pointer_v<G>)
        return (object.*get);
    else
        return (object.*get)();
}

template <class T, class G>
using GetterValue = std::remove_cvref_t<decltype(ReadMember(std::declval<T&>(), std::declval<G>()))>;

template <class S>
struct TSetterArg;
template <class U, class R, class A>
struct TSetterArg<R (U::*)(A)> {
    using Type = std::remove_cvref_t<A>;
};

template <class T, class S>
struct TSetterValue {
    using Type = typename TSetterArg<S>::Type;
};
template <class T, class U, class M>
    requires(!std::is_function_v<M>)
struct TSetterValue<T, M U::*> {
    using Type = std::remove_cv_t<M>;
};

template <class X>
QString OrdinalTypeName()
{
    if constexpr (std::is_same_v<X, bool>)
        return QStringLiteral("Boolean");
    else if constexpr (std::is_same_v<X, char>)
        return QStringLiteral("Char");
    else if constexpr (std::is_same_v<X, qint8> || std::is_same_v<X, signed char>)
        return QStringLiteral("ShortInt");
    else if constexpr (std::is_same_v<X, quint8>)
        return QStringLiteral("Byte");
    else if constexpr (std::is_same_v<X, qint16>)
        return QStringLiteral("SmallInt");
    else if constexpr (std::is_same_v<X, quint16>)
        return QStringLiteral("Word");
    else if constexpr (std::is_same_v<X, quint32>)
        return QStringLiteral("Cardinal");
    else if constexpr (sizeof(X) == 8)
        return QStringLiteral("Int64");
    else
        return QStringLiteral("Integer");
}

template <TTypeKind K, class X>
TPropValue Box(const X& x)
{
    using enum TTypeKind;
    if constexpr (K == tkFloat)
        return TPropValue(double(x));
    else if constexpr (K == tkString || K == tkLString || K == tkWString)
        return TPropValue(QString(x));
    else if constexpr (K == tkClass) {
        if constexpr (TWeakRefTraits<X>::value)
            return TPropValue(static_cast<TPersistent*>(x.Get()));
        else
            return TPropValue(static_cast<TPersistent*>(const_cast<std::remove_const_t<std::remove_pointer_t<X>>*>(x)));
    } else if constexpr (K == tkMethod)
        return TPropValue(TMethodValue(x));
    else if constexpr (std::is_enum_v<X>)
        return TPropValue(qint64(static_cast<std::underlying_type_t<X>>(x)));
    else if constexpr (std::is_same_v<X, char>)
        return TPropValue(qint64(static_cast<unsigned char>(x)));
    else
        return TPropValue(qint64(x));
}

template <TTypeKind K, class X>
X Unbox(const TPropValue& v)
{
    using enum TTypeKind;
    if constexpr (K == tkFloat) {
        if (const auto* d = std::get_if<double>(&v))
            return X(*d);
        if (const auto* i = std::get_if<qint64>(&v))
            return X(*i);
        return X{};
    } else if constexpr (K == tkString || K == tkLString || K == tkWString) {
        const auto* s = std::get_if<QString>(&v);
        return s ? X(*s) : X{};
    } else if constexpr (K == tkClass) {
        const auto* p = std::get_if<TPersistent*>(&v);
        TPersistent* object = p ? *p : nullptr;
        if constexpr (TWeakRefTraits<X>::value)
            return X(dynamic_cast<typename TWeakRefTraits<X>::Target*>(object));
        else
            return dynamic_cast<X>(object);
    } else if constexpr (K == tkMethod) {
        const auto* m = std::get_if<TMethodValue>(&v);
        return m ? X(*m) : X{};
    } else {
        const auto* i = std::get_if<qint64>(&v);
        const qint64 n = i ? *i : 0;
        if constexpr (std::is_same_v<X, bool>)
            return n != 0;
        else if constexpr (std::is_enum_v<X>)
            return static_cast<X>(static_cast<std::underlying_type_t<X>>(n));
        else
            return static_cast<X>(n);
    }
}

template <class T>
TClassInfo::TFactory Factory()
{
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return []() -> TPersistent* { return new T(); };
}

template <class T>
TClassInfo::TFactory BareFactory()
{
    if constexpr (std::is_abstract_v<T> || !std::is_constructible_v<T, TBare>)
        return nullptr;
    else
        return []() -> TPersistent* { return new T(TBare{}); };
}

} // namespace detail

// The modifiers of one declared property.
template <class T>
class TPropBuilder {
public:
    explicit TPropBuilder(TPropInfo& info) : info_(info) {}

    TPropBuilder& NotStored() { return Stored(false); }
    TPropBuilder& Stored(bool stored)
    {
        info_.Stored = stored ? TPropInfo::TStored::Yes : TPropInfo::TStored::No;
        info_.StoredCondition = nullptr;
        return *this;
    }
    // Stored when the member function answers true for the object.
    template <class M>
    TPropBuilder& StoredWhen(M condition)
    {
        info_.Stored = TPropInfo::TStored::Condition;
        info_.StoredCondition = [condition](TPersistent& o) { return bool((static_cast<T&>(o).*condition)()); };
        return *this;
    }
    TPropBuilder& Default(qint64 value)
    {
        info_.Default = value;
        return *this;
    }
    // A field property that is only read.
    TPropBuilder& ReadOnly()
    {
        info_.Write = nullptr;
        return *this;
    }
    TPropBuilder& ShortString()
    {
        info_.Kind = TTypeKind::tkString;
        return *this;
    }
    TPropBuilder& TypeName(const QString& name)
    {
        info_.TypeName = name;
        return *this;
    }
    TPropInfo& Info() { return info_; }

private:
    TPropInfo& info_;
};

template <class T>
class TClassBuilder {
public:
    using Default = detail::TDefaultAccess;

    explicit TClassBuilder(TClassInfo& info) : info_(info) {}

    template <class G, class S = Default>
    TPropBuilder<T> Integer(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkInteger>(name, get, set, nullptr);
    }
    template <class G, class S = Default>
    TPropBuilder<T> Int64(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkInt64>(name, get, set, nullptr);
    }
    // An 8-bit character (Windows-1250 code).
    template <class G, class S = Default>
    TPropBuilder<T> Char(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkChar>(name, get, set, nullptr);
    }
    template <class G, class S = Default>
    TPropBuilder<T> Boolean(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkEnumeration>(name, get, set, &BooleanEnum());
    }
    // A scoped enumeration with a fixed underlying type.
    template <class G, class S = Default>
    TPropBuilder<T> Enum(const QString& name, const TEnumInfo& members, G get, S set = {})
    {
        return Add<TTypeKind::tkEnumeration>(name, get, set, &members);
    }
    // A set as an unsigned bit mask over the members.
    template <class G, class S = Default>
    TPropBuilder<T> Set(const QString& name, const TEnumInfo& members, G get, S set = {})
    {
        return Add<TTypeKind::tkSet>(name, get, set, &members);
    }
    template <class G, class S = Default>
    TPropBuilder<T> Float(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkFloat>(name, get, set, nullptr);
    }
    template <class G, class S = Default>
    TPropBuilder<T> String(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkLString>(name, get, set, nullptr);
    }
    // A reference to an object of a described class (raw pointer or TWeakRef).
    template <class G, class S = Default>
    TPropBuilder<T> Object(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkClass>(name, get, set, nullptr);
    }
    template <class G, class S = Default>
    TPropBuilder<T> Method(const QString& name, G get, S set = {})
    {
        return Add<TTypeKind::tkMethod>(name, get, set, nullptr);
    }
    // A write-only action property: writing runs the setter. Its kind comes
    // from the setter's argument. Not stored.
    template <class S>
    TPropBuilder<T> Action(const QString& name, S set)
    {
        using A = typename detail::TSetterArg<S>::Type;
        using enum TTypeKind;
        if constexpr (std::is_pointer_v<A> || detail::TWeakRefTraits<A>::value)
            return Add<tkClass>(name, nullptr, set, nullptr).NotStored();
        else if constexpr (std::is_same_v<A, bool>)
            return Add<tkEnumeration>(name, nullptr, set, &BooleanEnum()).NotStored();
        else if constexpr (std::is_floating_point_v<A>)
            return Add<tkFloat>(name, nullptr, set, nullptr).NotStored();
        else if constexpr (std::is_same_v<A, QString>)
            return Add<tkLString>(name, nullptr, set, nullptr).NotStored();
        else
            return Add<tkInteger>(name, nullptr, set, nullptr).NotStored();
    }

private:
    template <class G, class S>
    static auto ValueTag()
    {
        if constexpr (!std::is_null_pointer_v<G>)
            return std::type_identity<detail::GetterValue<T, G>>{};
        else
            return std::type_identity<typename detail::TSetterValue<T, S>::Type>{};
    }

    template <TTypeKind K, class G, class S>
    TPropBuilder<T> Add(const QString& name, G get, S set, const TEnumInfo* members)
    {
        using X = typename decltype(ValueTag<G, S>())::type;
        using enum TTypeKind;
        TPropInfo p;
        p.Name = name;
        p.Kind = K;
        p.Enum = members;
        if constexpr (K == tkInteger) {
            static_assert(sizeof(X) <= 4, "a 64-bit value is an Int64 property");
            p.TypeName = detail::OrdinalTypeName<X>();
        } else if constexpr (K == tkInt64 || K == tkChar)
            p.TypeName = detail::OrdinalTypeName<X>();
        else if constexpr (K == tkEnumeration || K == tkSet)
            p.TypeName = members->TypeName;
        else if constexpr (K == tkFloat)
            p.TypeName = sizeof(X) == 4 ? QStringLiteral("Single") : QStringLiteral("Double");
        else if constexpr (K == tkLString)
            p.TypeName = QStringLiteral("String");
        else if constexpr (K == tkMethod)
            p.TypeName = QStringLiteral("TMethod");
        if constexpr (K == tkClass)
            p.RefClassOf = detail::RefClassFn<X>(); // resolved on use: a class may refer to itself
        p.Read = MakeReader<K>(get);
        p.Write = MakeWriter<K>(get, set);
        return TPropBuilder<T>(info_.AddProp(std::move(p)));
    }

    template <TTypeKind K, class G>
    static std::function<TPropValue(TPersistent&)> MakeReader(G get)
    {
        if constexpr (std::is_null_pointer_v<G>)
            return {};
        else
            return [get](TPersistent& o) -> TPropValue {
                return detail::Box<K, detail::GetterValue<T, G>>(detail::ReadMember(static_cast<T&>(o), get));
            };
    }

    template <TTypeKind K, class F>
    static std::function<void(TPersistent&, const TPropValue&)> FieldWriter(F field)
    {
        using M = detail::GetterValue<T, F>;
        return [field](TPersistent& o, const TPropValue& v) { static_cast<T&>(o).*field = detail::Unbox<K, M>(v); };
    }

    template <TTypeKind K, class G, class S>
    static std::function<void(TPersistent&, const TPropValue&)> MakeWriter(G get, S set)
    {
        if constexpr (std::is_same_v<S, Default>) {
            if constexpr (std::is_member_object_pointer_v<G>)
                return FieldWriter<K>(get);
            else
                return {};
        } else if constexpr (std::is_null_pointer_v<S>)
            return {};
        else if constexpr (std::is_member_object_pointer_v<S>)
            return FieldWriter<K>(set);
        else {
            using A = typename detail::TSetterArg<S>::Type;
            return [set](TPersistent& o, const TPropValue& v) { (static_cast<T&>(o).*set)(detail::Unbox<K, A>(v)); };
        }
    }

    TClassInfo& info_;
};

// Makes the description of T: parent T::inherited, T's factories, and the
// properties that `describe` declares.
template <class T>
const TClassInfo& MakeClassInfo(const char* name, void (*describe)(TClassBuilder<T>&))
{
    auto* info = new TClassInfo(QString::fromUtf8(name), &T::inherited::StaticClass(), int(sizeof(T)),
                                detail::Factory<T>(), detail::BareFactory<T>());
    TClassBuilder<T> builder(*info);
    describe(builder);
    return *info;
}

} // namespace framework

// In the class body: the class's description, `Self`, `inherited` and the
// base's constructors (among them the bare one).
#define VARDO_CLASS(Class, Base)                                                                                   \
public:                                                                                                            \
    using Self = Class;                                                                                            \
    using inherited = Base;                                                                                        \
    using Base::Base;                                                                                              \
    static const ::framework::TClassInfo& StaticClass();                                                          \
    const ::framework::TClassInfo& ClassInfo() const override { return StaticClass(); }                           \
                                                                                                                   \
private:                                                                                                           \
    static void DescribeProperties(::framework::TClassBuilder<Class>& c);                                          \
                                                                                                                   \
public:

// In the source file, followed by the block that declares the properties
// through the builder `c`. The class is named as written.
#define VARDO_DESCRIBE(Class) VARDO_DESCRIBE_AS(Class, #Class)
#define VARDO_DESCRIBE_AS(Class, NameText)                                                                         \
    const ::framework::TClassInfo& Class::StaticClass()                                                            \
    {                                                                                                              \
        static const ::framework::TClassInfo& info =                                                               \
            ::framework::MakeClassInfo<Class>(NameText, &Class::DescribeProperties);                               \
        return info;                                                                                               \
    }                                                                                                              \
    void Class::DescribeProperties([[maybe_unused]] ::framework::TClassBuilder<Class>& c)
