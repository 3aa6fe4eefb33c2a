#include "framework/kernel/propaccess.h"

#include "framework/kernel/errors.h"
#include "framework/kernel/strutils.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"


namespace framework {
namespace {

using enum TTypeKind;

bool Belongs(TPersistent& object, const TPropInfo& prop) { return object.InheritsFrom(prop.Owner); }

qint64 OrdinalOf(const TPropValue& v)
{
    const auto* i = std::get_if<qint64>(&v);
    return i ? *i : 0;
}

// Reads a text that is wholly a decimal number (optional sign; one line
// end after it is let be). Checked by hand: it runs for every enumeration
// value the loader sets.
bool ReadDecimal(const QString& text, qint64* value)
{
    qsizetype end = text.size();
    if (end > 0 && text[end - 1] == QLatin1Char('\n'))
        --end;
    qsizetype i = end > 0 && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) ? 1 : 0;
    if (i >= end)
        return false;
    for (; i < end; ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

QString ReadText(TPersistent* object, const TPropInfo& prop) { return PropValueText(prop, prop.Read(*object)); }

} // namespace

QString PropValueText(const TPropInfo& prop, const TPropValue& v)
{
    switch (prop.Kind) {
    case tkInteger:
    case tkInt64:
        return QString::number(OrdinalOf(v));
    case tkChar:
        return QString(platform::DecodeChar(static_cast<unsigned char>(OrdinalOf(v)), platform::CodePage::Windows1250));
    case tkEnumeration:
        return prop.Enum ? prop.Enum->NameOf(OrdinalOf(v)) : QString::number(OrdinalOf(v));
    case tkSet:
        return QString::number(quint32(OrdinalOf(v)));
    case tkFloat: {
        const auto* d = std::get_if<double>(&v);
        return platform::FormatGeneral(d ? *d : 0.0, 15);
    }
    case tkString:
    case tkLString: {
        const auto* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    }
    case tkClass: {
        const auto* p = std::get_if<TPersistent*>(&v);
        return ObjectToText(p ? *p : nullptr);
    }
    case tkMethod: {
        const auto* m = std::get_if<TMethodValue>(&v);
        return MethodToText(m ? *m : TMethodValue{});
    }
    default:
        return {};
    }
}

namespace {

void WriteText(TPersistent* object, const TPropInfo& prop, const QString& text)
{
    switch (prop.Kind) {
    case tkInteger: {
        bool ok = false;
        const qint32 v = ReadWholeInteger(text, &ok);
        prop.Write(*object, qint64(ok ? v : 0));
        break;
    }
    case tkInt64: {
        bool ok = false;
        const qint64 v = platform::ParseInteger(text, &ok);
        prop.Write(*object, ok ? v : qint64(0));
        break;
    }
    case tkEnumeration: {
        qint64 ordinal = 0;
        if (!ReadDecimal(text, &ordinal))
            ordinal = prop.Enum ? prop.Enum->ValueOf(text) : -1;
        prop.Write(*object, ordinal);
        break;
    }
    case tkSet: {
        qint64 bits = 0;
        if (ReadDecimal(text, &bits))
            prop.Write(*object, bits);
        break;
    }
    case tkFloat:
        prop.Write(*object, StrToFloatDotOrComma(text));
        break;
    case tkString:
    case tkLString:
        prop.Write(*object, text);
        break;
    case tkClass: {
        TPersistent* target = TextToObject(text);
        const TClassRef declared = prop.RefClass();
        if (target && declared && !target->InheritsFrom(declared))
            target = nullptr;
        prop.Write(*object, target);
        break;
    }
    case tkMethod:
        prop.Write(*object, TextToMethod(text));
        break;
    default:
        break; // characters, wide strings and the other kinds are not written from text
    }
}

} // namespace

int GetPropCount(TPersistent* object) { return object ? object->ClassInfo().PropCount() : 0; }

QString GetPropNameByIndex(TPersistent* object, int index)
{
    if (!object || index < 0 || index >= GetPropCount(object))
        return {};
    return object->ClassInfo().Prop(index).Name;
}

int FindPropIndex(TPersistent* object, const QString& name)
{
    return object ? object->ClassInfo().FindProp(name) : -1;
}

QString GetPropInfoText(TPersistent* object, const TPropInfo& prop)
{
    if (!object || !prop.CanRead() || !Belongs(*object, prop))
        return {};
    try {
        return ReadText(object, prop);
    } catch (...) {
        return IsOrdinalKind(prop.Kind) ? QStringLiteral("Err Ord Value") : QStringLiteral("Err Value");
    }
}

QString GetPropTextByIndex(TPersistent* object, int index)
{
    if (!object || object->ClassInfo().PropCount() == 0)
        return {};
    return GetPropInfoText(object, object->ClassInfo().Prop(index));
}

QString GetPropText(TPersistent* object, const QString& name)
{
    if (!object || name.isEmpty())
        return {};
    const TPropInfo* prop = object->ClassInfo().FindPropInfo(name);
    return prop ? GetPropInfoText(object, *prop) : QString();
}

void SetPropInfoText(TPersistent* object, const TPropInfo& prop, const QString& text)
{
    if (!object || !prop.CanWrite() || !Belongs(*object, prop))
        return;
    try {
        WriteText(object, prop, text);
    } catch (...) {
        platform::Ui().Error(QStringLiteral("Error filling property ") + prop.Name + QStringLiteral(" by string ") + text);
    }
}

void WritePropInfoText(TPersistent& object, const TPropInfo& prop, const QString& text)
{
    if (prop.CanWrite() && Belongs(object, prop))
        WriteText(&object, prop, text);
}

void SetPropTextByIndex(TPersistent* object, int index, const QString& text)
{
    if (!object || object->ClassInfo().PropCount() == 0)
        return;
    SetPropInfoText(object, object->ClassInfo().Prop(index), text);
}

bool SetPropText(TPersistent* object, const QString& name, const QString& text)
{
    const int index = FindPropIndex(object, name);
    if (index < 0)
        return false;
    SetPropTextByIndex(object, index, text);
    return true;
}

TPersistent* GetPropObject(TPersistent* object, const QString& name)
{
    if (!object)
        return nullptr;
    const TPropInfo* prop = object->ClassInfo().FindPropInfo(name);
    if (!prop || prop->Kind != tkClass || !prop->CanRead())
        return nullptr;
    const TPropValue v = prop->Read(*object);
    const auto* p = std::get_if<TPersistent*>(&v);
    return p ? *p : nullptr;
}

bool SetPropObject(TPersistent* object, const QString& name, TPersistent* value)
{
    if (!object)
        return false;
    const TPropInfo* prop = object->ClassInfo().FindPropInfo(name);
    if (!prop || prop->Kind != tkClass || !prop->CanWrite())
        return false;
    prop->Write(*object, value);
    return true;
}

QString MethodToText(const TMethodValue& method)
{
    return QString::number(method.Code) + QLatin1Char(';') + QString::number(method.Data);
}

TMethodValue TextToMethod(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char(';'));
    TMethodValue m;
    m.Code = StrToIntOrZero(at < 0 ? text : text.left(at));
    if (at >= 0)
        m.Data = StrToIntOrZero(text.mid(at + 1, 255));
    return m;
}

TPropValue GetPropValue(TPersistent& object, const TPropInfo& prop)
{
    if (!prop.CanRead() || !Belongs(object, prop))
        return {};
    return prop.Read(object);
}

void SetPropValue(TPersistent& object, const TPropInfo& prop, const TPropValue& value)
{
    if (prop.CanWrite() && Belongs(object, prop) && !std::holds_alternative<std::monostate>(value))
        prop.Write(object, value);
}

QString ObjectToText(const TPersistent* object) { return QString::number(HandleOf(object)); }

TPersistent* TextToObject(const QString& text)
{
    qint64 handle = 0;
    return ReadDecimal(text.trimmed(), &handle) ? ObjectOfHandle(handle) : nullptr;
}

} // namespace framework
