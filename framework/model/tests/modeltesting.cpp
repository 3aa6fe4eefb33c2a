#include "framework/model/tests/modeltesting.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/tool.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QCoreApplication>
#include <QFile>

#include <unordered_map>

namespace framework::testing {

const TEnumInfo& ShadeEnum()
{
    static const TEnumInfo info{QStringLiteral("TShade"),
                                {QStringLiteral("Light"), QStringLiteral("Dark"), QStringLiteral("Mixed")}};
    return info;
}

const TEnumInfo& OptionsEnum()
{
    static const TEnumInfo info{QStringLiteral("TOptions"),
                                {QStringLiteral("opA"), QStringLiteral("opB"), QStringLiteral("opC")}};
    return info;
}

VARDO_DESCRIBE(TSample)
{
    c.Integer("Number", &Self::Number);
    c.Boolean("Flag", &Self::Flag);
    c.Float("Ratio", &Self::Ratio);
    c.Char("Letter", &Self::Letter);
    c.String("Label", &Self::Label);
    c.String("Code", &Self::Code).ShortString();
    c.Enum("Shade", ShadeEnum(), &Self::Shade);
    c.Set("Options", OptionsEnum(), &Self::Options);
    c.Integer("Fixed", &Self::Fixed);
    c.Object("Link", &Self::GetLink, &Self::SetLink);
    c.Object("Attached", &Self::GetAttached, &Self::SetAttached);
}

void TSample::SetAttached(TElement* element)
{
    TElement* field = attached_.Get();
    ReplaceElement(field, element);
    attached_ = element;
}

VARDO_DESCRIBE(TTouchy)
{
    c.String("Value", &Self::GetValue, &Self::SetValue);
    c.Integer("Broken", &Self::GetBroken, &Self::SetBroken);
    c.Integer("Other", &Self::Other);
}

void TTouchy::SetValue(const QString& value)
{
    if (value == QLatin1String("bad"))
        throw Exception(QStringLiteral("bad value"));
    value_ = value;
}

qint32 TTouchy::GetBroken() const
{
    if (broken_)
        throw Exception(QStringLiteral("broken getter"));
    return broken_;
}

VARDO_DESCRIBE(TUnlisted) {}

void RegisterAllClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKernelClasses();
    RegisterGeometryClasses();
    RegisterRecursorClasses();
    RegisterModelClasses();
    RegisterElementClass(TSample::StaticClass());
    RegisterElementClass(TTouchy::StaticClass());
}

TPostedMessages::TPostedMessages()
{
    Application().SetMessageHook([this](TVardoMessage*& message, bool&) {
        if (auto* progress = dynamic_cast<TProgressMessage*>(message)) {
            if (progress->Message() == msg::ProgressStart)
                progress_ << QStringLiteral("start ") + progress->ProcessName;
            else if (progress->Message() == msg::ProgressEnd)
                progress_ << QStringLiteral("end");
        } else if (auto* text = dynamic_cast<TVardoTextMessage*>(message)) {
            if (text->Message() == msg::ErrorText)
                warnings_ << text->GetText();
            else if (text->Message() == msg::ProgressText)
                progress_ << QStringLiteral("text ") + text->GetText();
        } else if (message->Message() == msg::ProgressEnd) {
            progress_ << QStringLiteral("end");
        }
        Free(message);
        message = nullptr;
    });
}

TPostedMessages::~TPostedMessages()
{
    Deliver();
    Application().SetMessageHook(nullptr);
}

void TPostedMessages::Deliver() { QCoreApplication::processEvents(); }

QStringList TPostedMessages::Warnings()
{
    Deliver();
    return std::exchange(warnings_, {});
}

QStringList TPostedMessages::Progress()
{
    Deliver();
    return std::exchange(progress_, {});
}

namespace {
void DescribeInto(TElement* e, int depth, std::unordered_map<TElement*, int>& seen, QStringList& out)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    if (auto it = seen.find(e); it != seen.end()) {
        out << indent + QStringLiteral("= #%1").arg(it->second);
        return;
    }
    const int number = int(seen.size());
    seen[e] = number;
    QStringList values;
    for (const TPropInfo* p : e->ClassInfo().Props()) {
        if (!p->IsReadWrite() || !p->IsStoredFor(*e))
            continue;
        if (p->Kind == TTypeKind::tkClass) {
            auto* ref = dynamic_cast<TElement*>(GetPropObject(e, p->Name));
            values << p->Name + QStringLiteral("->") + (ref ? ref->ClassName() + QLatin1Char(':') + ref->Name()
                                                            : QStringLiteral("nil"));
        } else {
            QString text = GetPropInfoText(e, *p);
            for (int i = text.size() - 1; i >= 0; --i)
                if (text[i].unicode() < 0x20)
                    text.replace(i, 1, QStringLiteral("\\x%1").arg(text[i].unicode(), 2, 16, QLatin1Char('0')));
            values << p->Name + QLatin1Char('=') + text;
        }
    }
    out << indent + QStringLiteral("#%1 %2 [%3]").arg(number).arg(e->ClassName(), values.join(QLatin1Char(' ')));
    if (auto* entity = dynamic_cast<TEntity*>(e))
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* child = entity->GetElement(i))
                DescribeInto(child, depth + 1, seen, out);
}
} // namespace

QString Describe(TElement* root)
{
    if (!root)
        return QStringLiteral("(nil)");
    std::unordered_map<TElement*, int> seen;
    QStringList out;
    DescribeInto(root, 0, seen, out);
    return out.join(QLatin1Char('\n'));
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace framework::testing
