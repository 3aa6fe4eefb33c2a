#pragma once
// The fixed parts of model files and component streams, and the exceptions
// of their readers and writers.
#include "framework/kernel/errors.h"

#include <QByteArray>
#include <QString>

namespace framework {

inline constexpr char kModelMagic[] = "VRD0";
inline constexpr char kComponentMagic[] = "TPF0";
inline const QString kModelApplicationWord = QStringLiteral("GORDANO");
inline const QString kModelFormatVersion = QStringLiteral("1.01 BETA");
inline const QString kModelNoComment = QStringLiteral("No comment");

// The entry that opens a class record; any number of 0 or more opens an
// element record of that class.
inline constexpr qint32 kClassRecordEntry = -1;
// Element references: no element, an inline element (a nested list of
// entries follows), or else the number of an element recorded earlier.
inline constexpr qint32 kNoElement = -1;
inline constexpr qint32 kInlineElement = -2;

// The deepest tree a model file may hold: an element is one level deeper
// than its deepest element and its deepest inline element. Readers refuse
// deeper files (EModelDepthError) and the saver does not write deeper trees,
// so that walking and freeing what was read stays within the stack.
inline constexpr int kMaxModelDepth = 1000;

// An empty file name.
class EBadStreamName : public Exception {
public:
    using Exception::Exception;
};

// A missing file or an unknown layout.
class EBadStream : public Exception {
public:
    using Exception::Exception;
};

// A save that did not happen: no input, an element that could not be
// written, or a file that could not be replaced. The file is left as it was.
class EModelSaveError : public Exception {
public:
    using Exception::Exception;
};

// The whole content of a file to be read; raises EBadStreamName for an empty
// name (`nameText` leads the message) and EBadStream when the file is
// missing or cannot be read.
QByteArray ReadWholeFile(const QString& fileName, const QString& nameText);

} // namespace framework
