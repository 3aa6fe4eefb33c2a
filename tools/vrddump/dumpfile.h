#pragma once
// The readable text of one file: model files record by record, component
// streams as the element tree that the registered classes read from them.
#include "tools/vrddump/modeldump.h"

namespace vrddump {

TDumpResult DumpFile(const QString& path);

// The element tree of a component stream, loaded through the framework's
// registered classes: class, own name and stored values of each element,
// its elements indented below it (past 64 levels the level is named); an
// element met again shows its number.
TDumpResult DumpComponentStream(const QString& path);

} // namespace vrddump
