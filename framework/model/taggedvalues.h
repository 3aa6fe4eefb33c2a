#pragma once
// Tagged values, the item form of model files and component streams: one
// byte of value type, then the value, multi-byte numbers little-endian.
// Integers take the smallest of three widths, strings a one- or four-byte
// length, floats the 80-bit extended form; lists are a begin byte, items and
// an end byte. Strings are Windows-1250 bytes without terminator.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace framework {

enum class TValueTag : std::uint8_t {
    Null = 0x00, // end of a list
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    False = 0x08,
    True = 0x09,
    LString = 0x0C,
};

// A read past the end, or a value type where another is expected. what()
// names the byte position.
class EModelReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Elements nested deeper than a reader takes (kMaxModelDepth): the whole
// reading ends, whatever record it is in.
class EModelDepthError : public EModelReadError {
public:
    using EModelReadError::EModelReadError;
};

class TTaggedWriter {
public:
    const QByteArray& Bytes() const { return bytes_; }
    QByteArray TakeBytes() { return std::move(bytes_); }
    // Room for that many bytes more, so that a long writing does not move
    // what it wrote (pages not written to cost nothing).
    void Reserve(qsizetype more) { bytes_.reserve(bytes_.size() + more); }
    qsizetype Size() const { return bytes_.size(); }

    void WriteRaw(const QByteArray& raw) { bytes_.append(raw); }
    void WriteListBegin() { WriteTag(TValueTag::List); }
    void WriteListEnd() { WriteTag(TValueTag::Null); }
    // -128..127 in one byte, -32768..32767 in two, anything else in four.
    void WriteInteger(std::int32_t value);
    void WriteFloat(double value);
    // A value-type byte alone: False or True.
    void WriteBoolean(bool value) { WriteTag(value ? TValueTag::True : TValueTag::False); }
    // Up to 255 bytes as a short string, longer as a long string.
    void WriteStringBytes(const QByteArray& bytes);
    void WriteString(const QString& text);
    // Eight raw bytes of an IEEE double, no tag.
    void WriteRawDouble(double value);

private:
    void WriteTag(TValueTag tag) { *Extend(1) = char(tag); }
    void WriteLittleEndian(std::uint64_t value, int bytes);
    // The tag and the value's first `bytes` bytes, little-endian.
    void WriteTagged(TValueTag tag, std::uint64_t value, int bytes);
    // `count` more bytes at the end, to be filled.
    char* Extend(qsizetype count);

    QByteArray bytes_;
};

class TTaggedReader {
public:
    explicit TTaggedReader(QByteArray data) : data_(std::move(data)) {}

    qsizetype Position() const { return pos_; }
    qsizetype Size() const { return data_.size(); }
    bool AtEnd() const { return pos_ >= data_.size(); }

    QByteArray ReadRaw(qsizetype count);
    // The next value type without consuming it.
    std::uint8_t PeekTag() const;
    bool EndOfList() const { return PeekTag() == std::uint8_t(TValueTag::Null); }
    void ReadListBegin();
    void ReadListEnd();
    // Any of the three integer widths, sign-extended.
    std::int32_t ReadInteger();
    // The extended form, or any integer form.
    double ReadFloat();
    bool ReadBoolean();
    QByteArray ReadStringBytes();
    QString ReadString();
    double ReadRawDouble();
    // Consumes one whole value of any known type, a list with its items.
    void SkipValue();

private:
    // The length of the string that follows, after its type and length.
    qsizetype ReadStringLength();
    [[noreturn]] void Fail(const QString& what, qsizetype at) const;
    [[noreturn]] void WrongType(const char* expected) const;
    std::uint8_t ReadByte();
    std::uint64_t ReadLittleEndian(int bytes);
    void Need(qsizetype count) const;

    QByteArray data_;
    qsizetype pos_ = 0;
};

} // namespace framework
