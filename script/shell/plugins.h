#pragma once
// Plug-ins: the program directory's "Plugin.VRD" is a model file whose root
// is a string list; each item's value names a shared library that exports
// the registration function VardoRegisterPlugin (no arguments), which
// registers the library's element classes. The library uses the program's
// own framework, so the program exports its symbols.
#include <QString>
#include <QStringList>

namespace framework {
class TWorld;
}

namespace script {

// The name of the function every plug-in exports.
constexpr const char* PluginEntryName = "VardoRegisterPlugin";

// Reads the list into the world's element "PLUGIN" and loads every item;
// relative names are taken against `programDir`. Answers the lines for the
// memo window (missing and unloadable files); an unreadable list is shown
// as a message. Loading goes on after every failure.
QStringList LoadPluginList(framework::TWorld* world, const QString& programDir);

} // namespace script
