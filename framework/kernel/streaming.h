#pragma once
// The value reader and writer through which elements save and load
// themselves in component streams. The model-file layer implements them
// over tagged values.
#include <QString>
#include <QtGlobal>

namespace framework {

class TWriter {
public:
    virtual ~TWriter() = default;
    virtual void WriteInteger(qint32 value) = 0;
    virtual void WriteString(const QString& text) = 0;
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;
};

class TReader {
public:
    virtual ~TReader() = default;
    virtual qint32 ReadInteger() = 0;
    virtual QString ReadString() = 0;
    virtual void ReadListBegin() = 0;
    virtual void ReadListEnd() = 0;
    // The next item ends the list (not consumed).
    virtual bool EndOfList() = 0;
};

} // namespace framework
