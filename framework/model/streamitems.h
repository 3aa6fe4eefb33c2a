#pragma once
// The kernel's reader and writer of component streams over tagged values,
// with the two further items that element classes with data of their own
// append: extended floats, Booleans and raw IEEE doubles (eight untagged
// bytes).
#include "framework/kernel/streaming.h"
#include "framework/model/taggedvalues.h"

namespace framework {

class TTaggedStreamWriter : public TWriter {
public:
    explicit TTaggedStreamWriter(TTaggedWriter& out) : out_(out) {}
    void WriteInteger(qint32 value) override { out_.WriteInteger(value); }
    void WriteString(const QString& text) override { out_.WriteString(text); }
    void WriteListBegin() override { out_.WriteListBegin(); }
    void WriteListEnd() override { out_.WriteListEnd(); }
    void WriteFloat(double value) { out_.WriteFloat(value); }
    void WriteBoolean(bool value) { out_.WriteBoolean(value); }
    void WriteRawDouble(double value) { out_.WriteRawDouble(value); }
    void WriteRawBytes(const QByteArray& bytes) { out_.WriteRaw(bytes); }

private:
    TTaggedWriter& out_;
};

class TTaggedStreamReader : public TReader {
public:
    explicit TTaggedStreamReader(TTaggedReader& in) : in_(in) {}
    qint32 ReadInteger() override { return in_.ReadInteger(); }
    QString ReadString() override { return in_.ReadString(); }
    void ReadListBegin() override { in_.ReadListBegin(); }
    void ReadListEnd() override { in_.ReadListEnd(); }
    bool EndOfList() override { return in_.EndOfList(); }
    double ReadFloat() { return in_.ReadFloat(); }
    bool ReadBoolean() { return in_.ReadBoolean(); }
    double ReadRawDouble() { return in_.ReadRawDouble(); }
    QByteArray ReadRawBytes(qsizetype count) { return in_.ReadRaw(count); }

private:
    TTaggedReader& in_;
};

// Float and raw-double items on any component-stream writer or reader;
// raise framework::Exception when the stream is not one of the above.
void WriteFloatItem(TWriter& writer, double value);
void WriteRawDouble(TWriter& writer, double value);
double ReadFloatItem(TReader& reader);
void WriteBooleanItem(TWriter& writer, bool value);
bool ReadBooleanItem(TReader& reader);
double ReadRawDouble(TReader& reader);
// A fixed block of untagged bytes (records of a fixed layout).
void WriteRawBytes(TWriter& writer, const QByteArray& bytes);
QByteArray ReadRawBytes(TReader& reader, qsizetype count);

} // namespace framework
