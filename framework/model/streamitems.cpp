#include "framework/model/streamitems.h"

#include "framework/kernel/errors.h"

namespace framework {
namespace {
template <class T, class S>
T& As(S& stream)
{
    if (auto* s = dynamic_cast<T*>(&stream))
        return *s;
    throw Exception(QStringLiteral("The stream holds no float items"));
}
} // namespace

void WriteFloatItem(TWriter& writer, double value) { As<TTaggedStreamWriter>(writer).WriteFloat(value); }
void WriteRawDouble(TWriter& writer, double value) { As<TTaggedStreamWriter>(writer).WriteRawDouble(value); }
double ReadFloatItem(TReader& reader) { return As<TTaggedStreamReader>(reader).ReadFloat(); }
void WriteBooleanItem(TWriter& writer, bool value) { As<TTaggedStreamWriter>(writer).WriteBoolean(value); }
bool ReadBooleanItem(TReader& reader) { return As<TTaggedStreamReader>(reader).ReadBoolean(); }
double ReadRawDouble(TReader& reader) { return As<TTaggedStreamReader>(reader).ReadRawDouble(); }
void WriteRawBytes(TWriter& writer, const QByteArray& bytes) { As<TTaggedStreamWriter>(writer).WriteRawBytes(bytes); }
QByteArray ReadRawBytes(TReader& reader, qsizetype count) { return As<TTaggedStreamReader>(reader).ReadRawBytes(count); }

} // namespace framework
