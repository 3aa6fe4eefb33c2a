/*
 * Keeps one process-wide register of notes about declared properties. Declaring a property adds
 * its note through NewNote; a topic later gets the same note from NoteToInstall and puts its
 * function there. The accessors look into the note at each call, so an installed function takes
 * effect without declaring the property again.
 */
#include "forest/model/propertytable.h"

#include <QHash>

#include <deque>
#include <memory>

namespace forest {
namespace {

struct TNotes {
    std::deque<TPropertyNote> all; // stable addresses: the declared functions keep pointers to their notes
    // Points into `all` and owns nothing; each list keeps declaration order.
    QHash<framework::TClassRef, std::vector<TPropertyNote*>> byClass;
};

TNotes& Notes()
{
    // Built on the first call, so a declaration made during static initialisation already finds
    // it.
    static TNotes notes;
    return notes;
}

// Searches the notes of exactly this class, not its ancestors, ignoring case; of two notes with
// the same name the first declared is returned.
TPropertyNote* Find(framework::TClassRef cls, const QString& name)
{
    const auto it = Notes().byClass.constFind(cls);
    if (it == Notes().byClass.constEnd())
        return nullptr;
    for (TPropertyNote* note : *it)
        if (note->Name.compare(name, Qt::CaseInsensitive) == 0)
            return note;
    return nullptr;
}

} // namespace

std::vector<const TPropertyNote*> PropertyNotes(framework::TClassRef cls)
{
    std::vector<const TPropertyNote*> result;
    for (TPropertyNote* note : Notes().byClass.value(cls))
        result.push_back(note);
    return result;
}

const TPropertyNote* FindPropertyNote(framework::TClassRef cls, const QString& name) { return Find(cls, name); }

TPropertySources PropertySources(const TPropertyNote& note)
{
    const bool computed = note.Origin == TOrigin::Computed;
    const framework::TPropInfo* info = note.Class->FindPropInfo(note.Name);
    const bool reads = info && info->CanRead();
    const bool writes = info && info->CanWrite();
    auto source = [&](bool has, bool installed) {
        if (!has)
            return QStringLiteral("-");
        if (installed)
            return QStringLiteral("installed");
        // A plain field answers "here"; a computed property with no installed function answers
        // "neutral" unless the entity classes compute it themselves.
        return note.InstalledHere || !computed ? QStringLiteral("here") : QStringLiteral("neutral");
    };
    TPropertySources sources{source(reads, bool(note.Reader)), source(writes, bool(note.Writer))};
    // A field written through a topic's setter is neutral until the topic installs it;
    // a computed property whose writer belongs to another topic likewise.
    if (writes && !note.Writer && !note.SetterTopic.isEmpty() && (!computed || !note.InstalledHere))
        sources.Writer = QStringLiteral("neutral");
    return sources;
}

namespace detail {

TPropertyNote& NewNote(framework::TClassRef cls, const QString& name)
{
    TNotes& notes = Notes();
    TPropertyNote& note = notes.all.emplace_back();
    note.Class = cls;
    note.Name = name;
    notes.byClass[cls].push_back(&note);
    return note;
}

// Checks that the property can take the function before handing out its note, so a wrong name or
// direction stops the installation with std::logic_error.
TPropertyNote& NoteToInstall(framework::TClassRef cls, const QString& name, bool writer)
{
    TPropertyNote* note = Find(cls, name);
    const QString where = cls->Name() + QLatin1Char('.') + name;
    if (!note)
        throw std::logic_error("no declared property " + where.toStdString());
    if (note->InstalledHere)
        throw std::logic_error("computed by the entity classes themselves: " + where.toStdString());
    const framework::TPropInfo* info = cls->FindPropInfo(name);
    if (writer) {
        // A field marked SetBy accepts a writer but no reader, a computed RW property accepts
        // both, and a plain field accepts neither.
        const bool takesWriter = note->Origin == TOrigin::Computed || !note->SetterTopic.isEmpty();
        if (!takesWriter || !info || !info->CanWrite())
            throw std::logic_error("no writer to install for " + where.toStdString());
    } else if (note->Origin != TOrigin::Computed || !info || !info->CanRead()) {
        throw std::logic_error("no reader to install for " + where.toStdString());
    }
    return *note;
}

// The value must hold the alternative that matches the kind, because FromValue picks by held type
// and turns a mismatch into an empty value.
TPropValue NeutralValue(framework::TTypeKind kind)
{
    using enum framework::TTypeKind;
    switch (kind) {
    case tkFloat:
        return TPropValue(0.0);
    case tkString:
    case tkLString:
        return TPropValue(QString());
    case tkClass:
        // The cast makes the variant hold an object pointer that is nil.
        return TPropValue(static_cast<TPersistent*>(nullptr));
    default:
        // Integers and enumerations share this zero, which a Boolean reads as false.
        return TPropValue(qint64(0));
    }
}

} // namespace detail
} // namespace forest
