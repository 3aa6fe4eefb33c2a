#include "framework/model/taggedvalues.h"

#include "framework/model/extended80.h"
#include "platform/text/codepage.h"

#include <bit>
#include <cstring>
#include <limits>

namespace framework {

char* TTaggedWriter::Extend(qsizetype count)
{
    // The buffer grows in place (its room is reserved): cheaper than an
    // append, which handles every kind of insertion.
    const qsizetype at = bytes_.size();
    bytes_.resize(at + count);
    return bytes_.data() + at;
}

void TTaggedWriter::WriteTagged(TValueTag tag, std::uint64_t value, int bytes)
{
    char* out = Extend(1 + bytes);
    out[0] = char(tag);
    for (int i = 0; i < bytes; ++i)
        out[1 + i] = char(std::uint8_t(value >> (8 * i)));
}

void TTaggedWriter::WriteLittleEndian(std::uint64_t value, int bytes)
{
    char* out = Extend(bytes);
    for (int i = 0; i < bytes; ++i)
        out[i] = char(std::uint8_t(value >> (8 * i)));
}

void TTaggedWriter::WriteInteger(std::int32_t value)
{
    const auto raw = std::uint32_t(value);
    if (value >= -128 && value <= 127)
        WriteTagged(TValueTag::Int8, raw, 1);
    else if (value >= -32768 && value <= 32767)
        WriteTagged(TValueTag::Int16, raw, 2);
    else
        WriteTagged(TValueTag::Int32, raw, 4);
}

void TTaggedWriter::WriteFloat(double value)
{
    const TExtended80 ext = EncodeExtended80(value);
    char* out = Extend(1 + qsizetype(ext.size()));
    out[0] = char(TValueTag::Extended);
    std::memcpy(out + 1, ext.data(), ext.size());
}

void TTaggedWriter::WriteStringBytes(const QByteArray& bytes)
{
    if (bytes.size() <= 255)
        WriteTagged(TValueTag::String, std::uint64_t(bytes.size()), 1);
    else
        WriteTagged(TValueTag::LString, std::uint64_t(bytes.size()), 4);
    std::memcpy(Extend(bytes.size()), bytes.constData(), size_t(bytes.size()));
}

void TTaggedWriter::WriteString(const QString& text) { WriteStringBytes(platform::ToCp1250(text)); }

void TTaggedWriter::WriteRawDouble(double value)
{
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void TTaggedReader::Fail(const QString& what, qsizetype at) const
{
    throw EModelReadError(QStringLiteral("Model file read error at byte %1: %2").arg(at).arg(what).toStdString());
}

void TTaggedReader::WrongType(const char* expected) const
{
    Fail(QStringLiteral("value type 0x%1 where %2 is expected")
             .arg(unsigned(PeekTag()), 2, 16, QChar('0'))
             .arg(QLatin1String(expected)),
         pos_);
}

void TTaggedReader::Need(qsizetype count) const
{
    if (count < 0 || data_.size() - pos_ < count)
        Fail(QStringLiteral("unexpected end of file"), pos_);
}

std::uint8_t TTaggedReader::ReadByte()
{
    Need(1);
    return std::uint8_t(data_[pos_++]);
}

std::uint64_t TTaggedReader::ReadLittleEndian(int bytes)
{
    Need(bytes);
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(data_[pos_ + i]);
    pos_ += bytes;
    return value;
}

QByteArray TTaggedReader::ReadRaw(qsizetype count)
{
    Need(count);
    QByteArray out = data_.mid(pos_, count);
    pos_ += count;
    return out;
}

std::uint8_t TTaggedReader::PeekTag() const
{
    Need(1);
    return std::uint8_t(data_[pos_]);
}

void TTaggedReader::ReadListBegin()
{
    if (PeekTag() != std::uint8_t(TValueTag::List))
        WrongType("a list");
    ++pos_;
}

void TTaggedReader::ReadListEnd()
{
    if (PeekTag() != std::uint8_t(TValueTag::Null))
        WrongType("the end of a list");
    ++pos_;
}

std::int32_t TTaggedReader::ReadInteger()
{
    switch (TValueTag(PeekTag())) {
    case TValueTag::Int8:
        ++pos_;
        return std::int8_t(ReadLittleEndian(1));
    case TValueTag::Int16:
        ++pos_;
        return std::int16_t(ReadLittleEndian(2));
    case TValueTag::Int32:
        ++pos_;
        return std::int32_t(std::uint32_t(ReadLittleEndian(4)));
    default:
        WrongType("an integer");
    }
}

double TTaggedReader::ReadFloat()
{
    const auto tag = TValueTag(PeekTag());
    if (tag == TValueTag::Int8 || tag == TValueTag::Int16 || tag == TValueTag::Int32)
        return ReadInteger();
    if (tag != TValueTag::Extended)
        WrongType("a float");
    ++pos_;
    Need(10);
    const double value = DecodeExtended80(reinterpret_cast<const std::uint8_t*>(data_.constData() + pos_));
    pos_ += 10;
    return value;
}

bool TTaggedReader::ReadBoolean()
{
    const auto tag = TValueTag(PeekTag());
    if (tag != TValueTag::False && tag != TValueTag::True)
        WrongType("a Boolean");
    ++pos_;
    return tag == TValueTag::True;
}

QByteArray TTaggedReader::ReadStringBytes() { return ReadRaw(ReadStringLength()); }

QString TTaggedReader::ReadString()
{
    // Decoded where the bytes stand, without copying them first.
    const qsizetype length = ReadStringLength();
    Need(length);
    const QString text = platform::FromCp1250(QByteArray::fromRawData(data_.constData() + pos_, length));
    pos_ += length;
    return text;
}

qsizetype TTaggedReader::ReadStringLength()
{
    const auto tag = TValueTag(PeekTag());
    qsizetype length = 0;
    if (tag == TValueTag::String) {
        ++pos_;
        length = qsizetype(ReadLittleEndian(1));
    } else if (tag == TValueTag::LString) {
        ++pos_;
        const qsizetype at = pos_;
        const std::uint32_t raw = std::uint32_t(ReadLittleEndian(4));
        if (raw > std::uint32_t(std::numeric_limits<std::int32_t>::max()))
            Fail(QStringLiteral("string length %1 out of range").arg(raw), at);
        length = qsizetype(raw);
    } else {
        WrongType("a string");
    }
    return length;
}

double TTaggedReader::ReadRawDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

void TTaggedReader::SkipValue()
{
    // Iterative, so that a file of nested lists cannot exhaust the stack.
    qsizetype depth = 0;
    do {
        switch (TValueTag(PeekTag())) {
        case TValueTag::List:
            ++pos_;
            ++depth;
            break;
        case TValueTag::Null:
            if (depth == 0)
                WrongType("a value");
            ++pos_;
            --depth;
            break;
        case TValueTag::Int8:
        case TValueTag::Int16:
        case TValueTag::Int32:
            ReadInteger();
            break;
        case TValueTag::Extended:
            ReadFloat();
            break;
        case TValueTag::False:
        case TValueTag::True:
            ReadBoolean();
            break;
        case TValueTag::String:
        case TValueTag::LString:
            ReadStringBytes();
            break;
        default:
            WrongType("a value");
        }
    } while (depth > 0);
}

} // namespace framework
