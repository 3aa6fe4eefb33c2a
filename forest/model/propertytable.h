#pragma once
// Declaring the published properties of the forest entities, one line a
// property, in the order in which the class publishes them (that order is
// the property numbering of model files and the default column order of
// grids):
//
//   VARDO_DESCRIBE(TDrevina)
//   {
//       TPropertyTable t(c);
//       t.Integer("ZAST", &Self::ZAST);                                   // a field
//       t.Integer("BON_A", &Self::BON_A).SetBy("volumes");                // written through that topic's setter
//       t.Integer("ROCNIKY_JEHLIC", &Self::POC_JEHL).Alias("POC_JEHL");   // a second name of a field
//       t.Integer("DR_ZAS_HA", RW, "accessors");                          // computed by that topic's code
//       t.Object("PoskozeniMN", &Self::PoskozeniMN).Topic("sets");        // computed here
//   }
//
// Fields are written to model files; aliases and computed properties are
// not (every value is written once, under its own name) unless a line says
// Stored() or StoredIn(field) (a computed value kept in a field of its own).
//
// A computed property declared by its topic alone answers through the
// function that the topic's code installs with InstallReader and
// InstallWriter; until then it reads 0, an empty text, false or nil and
// ignores what is written. A field marked SetBy is written through the
// installed writer of its topic, and stored as given until there is one.
// Every declared property leaves a note (PropertyNotes) that says where its
// value comes from.
#include "framework/kernel/element.h"

#include <QString>

#include <concepts>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace forest {

using framework::TPersistent;
using framework::TPropValue;

enum class TAccess { R, W, RW };
inline constexpr TAccess R = TAccess::R;
inline constexpr TAccess W = TAccess::W;
inline constexpr TAccess RW = TAccess::RW;

enum class TOrigin { Field, Alias, Computed };

// Where the value of one published property comes from.
struct TPropertyNote {
    framework::TClassRef Class = nullptr; // the class that declares it
    QString Name;
    TOrigin Origin = TOrigin::Field;
    QString AliasOf;     // Alias: the property whose value it names ("TClass.Name" for an ancestor's)
    QString Topic;       // Computed: the topics whose code computes it, "+"-joined
    QString SetterTopic; // a field written through, or a computed property written by, that topic
    QString WritesTo;    // a computed property whose writing stores straight into that value
    bool InstalledHere = false; // computed by this library's own code
    bool Backed = false;        // answers its backing field until the topic installs its functions

    // Installed by the topic's code; empty until then.
    std::function<TPropValue(TPersistent&)> Reader;
    std::function<void(TPersistent&, const TPropValue&)> Writer;
};

// Where reading and writing a property is answered, as the notes list it:
// "installed" (a topic's function), "here" (the entity classes' own
// accessor, or a field), "neutral" (the fallback: a neutral value, or a
// store straight into a field that the topic has not taken over yet), "-"
// (the property is not read, or not written).
struct TPropertySources {
    QString Reader, Writer;
};
TPropertySources PropertySources(const TPropertyNote& note);

// The notes of the properties a class declares, in declaration order.
std::vector<const TPropertyNote*> PropertyNotes(framework::TClassRef cls);
// The note of a property declared by exactly that class; nullptr when none.
const TPropertyNote* FindPropertyNote(framework::TClassRef cls, const QString& name);

namespace detail {

TPropertyNote& NewNote(framework::TClassRef cls, const QString& name);
TPropertyNote& NoteToInstall(framework::TClassRef cls, const QString& name, bool writer);
TPropValue NeutralValue(framework::TTypeKind kind);

template <class X>
TPropValue ToValue(const X& x)
{
    if constexpr (std::is_same_v<X, QString>)
        return TPropValue(x);
    else if constexpr (std::is_floating_point_v<X>)
        return TPropValue(double(x));
    else if constexpr (std::is_enum_v<X>)
        return TPropValue(qint64(static_cast<std::underlying_type_t<X>>(x)));
    else if constexpr (std::is_integral_v<X>)
        return TPropValue(qint64(x));
    else if constexpr (std::is_pointer_v<X>)
        return TPropValue(static_cast<TPersistent*>(const_cast<std::remove_cv_t<std::remove_pointer_t<X>>*>(x)));
    else
        static_assert(sizeof(X) == 0, "no property kind for this type");
}

template <class X>
X FromValue(const TPropValue& v)
{
    if constexpr (std::is_same_v<X, QString>) {
        const auto* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    } else if constexpr (std::is_floating_point_v<X>) {
        if (const auto* d = std::get_if<double>(&v))
            return X(*d);
        const auto* i = std::get_if<qint64>(&v);
        return i ? X(*i) : X{};
    } else if constexpr (std::is_pointer_v<X>) {
        const auto* p = std::get_if<TPersistent*>(&v);
        return p ? dynamic_cast<X>(*p) : nullptr;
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

} // namespace detail

// One declared property: modifiers that say where its value comes from.
template <class T>
class TPropertyLine {
public:
    TPropertyLine(framework::TPropBuilder<T> builder, TPropertyNote& note) : builder_(builder), note_(note) {}

    // A second name of the value of `of` (a property of this class, or
    // "TClass.Name" of an ancestor's).
    TPropertyLine& Alias(const char* of)
    {
        note_.Origin = TOrigin::Alias;
        note_.AliasOf = QString::fromLatin1(of);
        builder_.NotStored();
        return *this;
    }
    // A field written through the installed writer of the topic.
    TPropertyLine& SetBy(const char* topic)
    {
        note_.SetterTopic = QString::fromLatin1(topic);
        auto& info = builder_.Info();
        auto fallback = info.Write;
        TPropertyNote* note = &note_;
        info.Write = [note, fallback](TPersistent& o, const TPropValue& v) {
            if (note->Writer)
                note->Writer(o, v);
            else if (fallback)
                fallback(o, v);
        };
        return *this;
    }
    // Computed by this library's own accessors, on behalf of the topic.
    TPropertyLine& Topic(const char* topic)
    {
        note_.Origin = TOrigin::Computed;
        note_.Topic = QString::fromLatin1(topic);
        note_.InstalledHere = true;
        builder_.NotStored();
        return *this;
    }
    // The writer of a computed property belongs to another topic.
    TPropertyLine& WriterTopic(const char* topic)
    {
        note_.SetterTopic = QString::fromLatin1(topic);
        return *this;
    }
    // Writing stores straight into a field (named `target` in the notes)
    // unless the topic installs a writer.
    template <class M, class U>
        requires std::is_base_of_v<U, T>
    TPropertyLine& Writes(const char* target, M U::*field)
    {
        note_.WritesTo = QString::fromLatin1(target);
        TPropertyNote* note = &note_;
        builder_.Info().Write = [note, field](TPersistent& o, const TPropValue& v) {
            if (note->Writer)
                note->Writer(o, v);
            else
                static_cast<T&>(o).*field = detail::FromValue<std::remove_cv_t<M>>(v);
        };
        return *this;
    }
    // A reference to an object of the class that `cls` answers when asked
    // (a class that a library above this one registers).
    TPropertyLine& RefersTo(const framework::TClassInfo& (*cls)())
    {
        builder_.Info().RefClassOf = cls;
        return *this;
    }
    // Written to model files after all.
    TPropertyLine& Stored()
    {
        builder_.Stored(true);
        return *this;
    }
    // A computed property whose value is kept in a field of its own: written
    // to model files, and reading and writing the field while its topic has
    // installed no function, so that the value survives a model file either way.
    template <class M, class U>
        requires std::is_base_of_v<U, T>
    TPropertyLine& StoredIn(M U::*field)
    {
        TPropertyNote* note = &note_;
        auto& info = builder_.Info();
        if (info.Read)
            info.Read = [note, field](TPersistent& o) {
                return note->Reader ? note->Reader(o) : detail::ToValue(static_cast<T&>(o).*field);
            };
        if (info.Write)
            info.Write = [note, field](TPersistent& o, const TPropValue& v) {
                if (note->Writer)
                    note->Writer(o, v);
                else
                    static_cast<T&>(o).*field = detail::FromValue<std::remove_cv_t<M>>(v);
            };
        note_.Backed = true;
        return Stored();
    }

private:
    framework::TPropBuilder<T> builder_;
    TPropertyNote& note_;
};

template <class T>
class TPropertyTable {
public:
    explicit TPropertyTable(framework::TClassBuilder<T>& c) : c_(c) {}

    // Fields and this library's own accessors (member pointers, as the
    // framework's class builder takes them).
    template <class G, class S = framework::TClassBuilder<T>::Default>
        requires std::is_member_pointer_v<G>
    TPropertyLine<T> Integer(const char* name, G get, S set = {})
    {
        return Line(name, c_.Integer(QString::fromLatin1(name), get, set));
    }
    template <class G, class S = framework::TClassBuilder<T>::Default>
        requires std::is_member_pointer_v<G>
    TPropertyLine<T> Double(const char* name, G get, S set = {})
    {
        return Line(name, c_.Float(QString::fromLatin1(name), get, set));
    }
    template <class G, class S = framework::TClassBuilder<T>::Default>
        requires std::is_member_pointer_v<G>
    TPropertyLine<T> String(const char* name, G get, S set = {})
    {
        return Line(name, c_.String(QString::fromLatin1(name), get, set));
    }
    template <class G, class S = framework::TClassBuilder<T>::Default>
        requires std::is_member_pointer_v<G>
    TPropertyLine<T> Boolean(const char* name, G get, S set = {})
    {
        return Line(name, c_.Boolean(QString::fromLatin1(name), get, set));
    }
    template <class G, class S = framework::TClassBuilder<T>::Default>
        requires std::is_member_pointer_v<G>
    TPropertyLine<T> Object(const char* name, G get, S set = {})
    {
        return Line(name, c_.Object(QString::fromLatin1(name), get, set));
    }

    // Computed by a topic's code that installs its functions later.
    TPropertyLine<T> Integer(const char* name, TAccess access, const char* topic)
    {
        return Computed(name, access, topic, framework::TTypeKind::tkInteger, QStringLiteral("Integer"));
    }
    TPropertyLine<T> Double(const char* name, TAccess access, const char* topic)
    {
        return Computed(name, access, topic, framework::TTypeKind::tkFloat, QStringLiteral("Double"));
    }
    TPropertyLine<T> String(const char* name, TAccess access, const char* topic)
    {
        return Computed(name, access, topic, framework::TTypeKind::tkLString, QStringLiteral("String"));
    }
    TPropertyLine<T> Boolean(const char* name, TAccess access, const char* topic)
    {
        auto line = Computed(name, access, topic, framework::TTypeKind::tkEnumeration, QStringLiteral("Boolean"));
        last_->Enum = &framework::BooleanEnum();
        return line;
    }
    TPropertyLine<T> Enum(const char* name, const framework::TEnumInfo& members, TAccess access, const char* topic)
    {
        auto line = Computed(name, access, topic, framework::TTypeKind::tkEnumeration, members.TypeName);
        last_->Enum = &members;
        return line;
    }
    // A reference to an object of class C.
    template <class C>
    TPropertyLine<T> Object(const char* name, TAccess access, const char* topic)
    {
        return Object(name, &C::StaticClass, access, topic);
    }
    // A reference to an object of the class that `cls` answers when asked
    // (a class that a library above this one registers).
    TPropertyLine<T> Object(const char* name, const framework::TClassInfo& (*cls)(), TAccess access,
                            const char* topic)
    {
        auto line = Computed(name, access, topic, framework::TTypeKind::tkClass, QString());
        last_->RefClassOf = cls;
        return line;
    }

private:
    TPropertyLine<T> Line(const char* name, framework::TPropBuilder<T> builder)
    {
        // The class is being described: its description is the property's owner.
        return TPropertyLine<T>(builder, detail::NewNote(builder.Info().Owner, QString::fromLatin1(name)));
    }

    TPropertyLine<T> Computed(const char* name, TAccess access, const char* topic, framework::TTypeKind kind,
                              const QString& typeName)
    {
        // Declared first as a read-only integer, then given its kind and the
        // functions that answer through the installed ones.
        auto builder = c_.Integer(QString::fromLatin1(name), &framework::TElement::ID);
        framework::TPropInfo& info = builder.Info();
        TPropertyNote& note = detail::NewNote(info.Owner, QString::fromLatin1(name));
        note.Origin = TOrigin::Computed;
        note.Topic = QString::fromLatin1(topic);
        TPropertyNote* n = &note;
        info.Kind = kind;
        info.TypeName = typeName;
        info.Read = nullptr;
        info.Write = nullptr;
        if (access != TAccess::W)
            info.Read = [n, kind](TPersistent& o) { return n->Reader ? n->Reader(o) : detail::NeutralValue(kind); };
        if (access != TAccess::R)
            info.Write = [n](TPersistent& o, const TPropValue& v) {
                if (n->Writer)
                    n->Writer(o, v);
            };
        builder.NotStored();
        last_ = &info;
        return TPropertyLine<T>(builder, note);
    }

    framework::TClassBuilder<T>& c_;
    framework::TPropInfo* last_ = nullptr;
};

// Installs the function that computes a property of T: `read(T&)` returns
// its value. Raises std::logic_error when T declares no computed property
// of that name or it is not readable.
template <class T, class F>
void InstallReader(const char* name, F read)
{
    using X = std::remove_cvref_t<std::invoke_result_t<F, T&>>;
    TPropertyNote& note = detail::NoteToInstall(&T::StaticClass(), QString::fromLatin1(name), false);
    note.Reader = [read](TPersistent& o) { return detail::ToValue<X>(read(static_cast<T&>(o))); };
}

// Installs the function that takes a written value: `write(T&, value)`.
// For computed properties and for fields that are written through a setter.
template <class T, class X, class F>
void InstallWriter(const char* name, F write)
{
    TPropertyNote& note = detail::NoteToInstall(&T::StaticClass(), QString::fromLatin1(name), true);
    note.Writer = [write](TPersistent& o, const TPropValue& v) {
        write(static_cast<T&>(o), detail::FromValue<X>(v));
    };
}

// Installs the writer of a property whose writing stores the value as
// given into a field (the store that the property's declaration names).
template <class T, class M, class U>
    requires std::is_base_of_v<U, T>
void InstallFieldWriter(const char* name, M U::*field)
{
    InstallWriter<T, std::remove_cv_t<M>>(name, [field](T& e, const std::remove_cv_t<M>& v) { e.*field = v; });
}

} // namespace forest
