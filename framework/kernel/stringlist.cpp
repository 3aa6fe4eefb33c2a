#include "framework/kernel/stringlist.h"

#include "framework/kernel/classcast.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"

#include <QFile>

namespace framework {

VARDO_DESCRIBE(TStringList) {}
VARDO_DESCRIBE(TIntegerListElement) {}

namespace {

qint32 HodnotaPrvku(TElement* e)
{
    auto* i = dynamic_cast<TIntegerElement*>(e);
    return i ? i->GetAsInteger() : 0;
}

} // namespace

bool TIntegerListElement::ContainsValue(qint32 value)
{
    for (int i = 0; i < GetCount(); ++i)
        if (dynamic_cast<TIntegerElement*>(GetElement(i)) && HodnotaPrvku(GetElement(i)) == value)
            return true;
    return false;
}

void TIntegerListElement::AddValuesFromText(const QString& text)
{
    if (text.isEmpty())
        return;
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint32 value = part.trimmed().toInt(&ok);
        if (ok)
            AddValue(value);
    }
}

TIntegerListElement* TStringElement::GetAsIntegerList()
{
    auto* list = new TIntegerListElement;
    qsizetype pos = 0;
    qint32 value = 0;
    while (ReadNextInteger(value_, pos, value))
        list->AddValue(value);
    if (list->GetCount() == 0) {
        Free(list);
        return nullptr;
    }
    return list;
}

TElement* TIntegerListElement::AddValue(qint32 value)
{
    if (Serazeny && !Duplicity && ContainsValue(value))
        return nullptr;
    auto* novy = new TIntegerElement;
    novy->SetAsInteger(value);
    if (!Serazeny) {
        SetNextElement(novy);
        return novy;
    }
    for (int i = 0; i < GetCount(); ++i)
        if (HodnotaPrvku(GetElement(i)) > value) {
            InsertElement(i, novy);
            return novy;
        }
    SetNextElement(novy);
    return novy;
}

VARDO_DESCRIBE(TStringListElement)
{
    c.Action("NextValue", &Self::SetNextValue);
    c.Action("NextName", &Self::SetNextName);
    c.Action("NextNameIsValue", &Self::SetNextNameIsValue);
    c.Action("NextStringList", &Self::SetNextStringListObject);
    c.Action("LoadFromFile", &Self::SetLoadFromFile);
    c.Action("SaveToFile", &Self::SetSaveToFile);
}

VARDO_DESCRIBE(TPropertyList)
{
    c.Object("Element", nullptr, &Self::SetElement);
    c.String("Catenation", &Self::GetCatenation);
    c.String("Delimiter", &Self::delimiter_);
}

QString TStringListElement::AsciiUpperName(const QString& name) { return AsciiUpper(name); }

namespace {
TTypeElement* AsValue(TElement* item) { return ClassCast<TTypeElement>(item); }

QString OwnNameOf(TElement* item) { return item ? item->OwnName() : QString(); }
} // namespace

QString TStringListElement::GetValue(int index)
{
    TTypeElement* item = AsValue(GetItem(index));
    return item ? item->GetAsString() : QString();
}

void TStringListElement::SetValue(int index, const QString& text)
{
    if (TTypeElement* item = AsValue(GetItem(index)))
        item->SetAsString(text);
}

QString TStringListElement::GetItemName(int index) { return OwnNameOf(GetItem(index)); }

void TStringListElement::SetItemName(int index, const QString& name)
{
    if (TElement* item = GetItem(index))
        item->SetName(name);
}

void TStringListElement::SplitNameValues()
{
    for (int i = 0; i < GetCount(); ++i) {
        const QString value = GetValue(i);
        const qsizetype at = value.indexOf(QLatin1Char('='));
        if (at < 0)
            continue;
        SetItemName(i, value.left(at).trimmed());
        SetValue(i, value.mid(at + 1).trimmed());
    }
}

TElement* TStringListElement::FindItem(const QString& name)
{
    const QString upper = AsciiUpper(name);
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* item = GetItem(i); item && AsciiUpper(OwnNameOf(item)) == upper)
            return item;
    return nullptr;
}

QString TStringListElement::GetValueByName(const QString& name)
{
    TTypeElement* item = AsValue(FindItem(name));
    return item ? item->GetAsString() : QString();
}

qint32 TStringListElement::GetIntegerByName(const QString& name)
{
    return FindItem(name) ? StrToIntOrZero(GetValueByName(name)) : 0;
}

void TStringListElement::SetValueByName(const QString& name, const QString& text)
{
    if (TElement* item = FindItem(name)) {
        if (TTypeElement* value = AsValue(item))
            value->SetAsString(text);
        return;
    }
    AddItem(name, text);
}

TStringElement* TStringListElement::AddItem(const QString& name, const QString& value)
{
    auto* item = new TStringElement(name, value);
    SetNextElement(item);
    return item;
}

void TStringListElement::SetNextValue(const QString& text) { SetNextElement(new TStringElement(text)); }

void TStringListElement::SetNextName(const QString& text) { AddItem(text, QString()); }

void TStringListElement::SetNextNameIsValue(const QString& text)
{
    if (text.contains(QLatin1Char('=')))
        SetNextElement(TStringElement::CreateFromNameValue(text));
}

void TStringListElement::SetNextStringList(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line.contains(QLatin1Char('=')))
            SetNextNameIsValue(line);
        else
            SetNextName(line);
    }
}

void TStringListElement::SetNextStringListObject(TStringList* list)
{
    if (list)
        SetNextStringList(list->Lines);
}

void TStringListElement::SetLoadFromFile(const QString& fileName)
{
    const QString path = platform::MapPath(fileName);
    QFile file(path);
    if (fileName.isEmpty() || !file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Soubor ") + fileName + QStringLiteral(" nelze otevřít."));
    QString text = platform::FromCp1250(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    SetNextStringList(lines);
}

void TStringListElement::SetSaveToFile(const QString& fileName)
{
    QString text;
    for (int i = 0; i < GetCount(); ++i)
        text += GetItemName(i) + QLatin1Char('=') + GetValue(i) + QStringLiteral("\r\n");
    platform::WriteFileAtomically(platform::MapPath(fileName), platform::ToCp1250(text));
}

QStringList TStringListElement::Values()
{
    QStringList values;
    for (int i = 0; i < GetCount(); ++i)
        values.append(GetValue(i));
    return values;
}

void TStringListElement::SetElement(TElement* element)
{
    if (IsEmpty() || !element)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        TTypeElement* item = AsValue(GetItem(i));
        if (!item)
            continue;
        QString name = OwnNameOf(item);
        const bool negate = name.startsWith(QLatin1Char('-'));
        if (negate)
            name = name.mid(1, 255);
        QString value = element->GetPropertyAsString(name);
        if (negate)
            value = value.startsWith(QLatin1Char('-')) ? value.mid(1) : QLatin1Char('-') + value;
        item->SetAsString(value);
    }
}

QString TStringListElement::GetPropertyAsString(const QString& name)
{
    const QString text = inherited::GetPropertyAsString(name);
    return text.isEmpty() ? GetValueByName(name) : text;
}

void TStringListElement::SetPropertyAsString(const QString& name, const QString& text)
{
    if (HasProperty(name))
        inherited::SetPropertyAsString(name, text);
    else
        SetValueByName(name, text);
}

QString TPropertyList::GetCatenation() { return Values().join(delimiter_); }

} // namespace framework
