#pragma once
// Readable text of a model file, taken from the file's own class records:
// the header, every class record with its property descriptors, and every
// element record with its values decoded by the recorded kinds, inline
// elements indented below the property that holds them. Needs no class to
// be registered, so it shows any model file as it is.
#include <QByteArray>
#include <QString>

namespace vrddump {

struct TDumpResult {
    QString text;
    bool ok = true; // false when the file ended early or held a wrong value type
};

// `bytes` is the whole file beginning with the magic "VRD0".
TDumpResult DumpModelLayout(const QByteArray& bytes);

// The name of a type kind as model files number them ("integer", "long string", ...).
QString KindName(int kind);

} // namespace vrddump
