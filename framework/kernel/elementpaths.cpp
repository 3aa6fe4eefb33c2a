// Element paths: short texts that walk from an element through class-typed
// properties and entity searches to another element, to the text of a
// property, or to a list of texts, e.g. "Vstup.FINDELEMENTBYNAME(Odd 1).Name".
#include "framework/kernel/classes.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"

namespace framework {
namespace {

const QString kDelimiters = QStringLiteral("().");

// The walk shared by the three path operations.
class TPathWalk {
public:
    TPathWalk(TElement* start, const QString& path) : current_(start), path_(path) {}

    TPersistent* Current() const { return current_; }
    TToken Scan()
    {
        TToken t = NextToken(path_, kDelimiters, position_);
        position_ = t.Next;
        return t;
    }

    void RequireObject() const
    {
        if (!current_)
            throw Exception(QStringLiteral("Chyba ... nenalezl jsem objekt ") + lastArgument_);
    }

    void PropertyStep(const QString& name) { current_ = GetPropObject(current_, name); }

    // A function step after "name(": searches the current entity. With
    // `needFullStop` the text behind ")" must end with "."; the answer tells
    // whether that text ended the path.
    bool FunctionStep(const TToken& function, bool needFullStop)
    {
        auto* entity = dynamic_cast<TEntity*>(current_);
        if (!entity)
            throw Exception(QStringLiteral("Objekt na pozici ") + QString::number(function.Next - 2) +
                            QStringLiteral(" není Entita ... nelze prohledávat"));
        const TToken argument = Scan();
        const QString upper = function.Token.toUpper();
        TElement* result = nullptr;
        if (upper == QLatin1String("FINDELEMENTBYNAME"))
            result = entity->FindElementByName(argument.Token);
        else if (upper == QLatin1String("FINDELEMENTBYCLASS"))
            result = entity->FindElementByClass(GetElementClass(argument.Token));
        if (argument.Delimiter != QLatin1Char(')'))
            throw Exception(QStringLiteral("Chyba syntaxe. .. na pozici ") + QString::number(argument.Next - 1) +
                            QStringLiteral(" očekávám \")\""));
        lastArgument_ = argument.Token;
        const TToken behind = Scan();
        if (needFullStop && behind.Delimiter != QLatin1Char('.'))
            throw Exception(QStringLiteral("Chyba syntaxe. .. na pozici ") + QString::number(argument.Next - 1) +
                            QStringLiteral(" očekávám \".\""));
        current_ = result;
        return behind.AtEnd();
    }

    QString PropertyText(const QString& name) const
    {
        if (auto* element = dynamic_cast<TElement*>(current_))
            return element->GetPropertyAsString(name);
        return GetPropText(current_, name);
    }

private:
    TPersistent* current_;
    const QString& path_;
    int position_ = 1;
    QString lastArgument_;
};

} // namespace

QString TElement::GetPathValue(const QString& path)
{
    TPathWalk walk(this, path);
    for (;;) {
        walk.RequireObject();
        const TToken t = walk.Scan();
        if (t.AtEnd())
            return walk.PropertyText(t.Token);
        if (t.Delimiter == QLatin1Char('('))
            walk.FunctionStep(t, true);
        else if (t.Delimiter == QLatin1Char('.'))
            walk.PropertyStep(t.Token);
    }
}

TPersistent* TElement::FindByPath(const QString& path)
{
    TPathWalk walk(this, path);
    for (;;) {
        walk.RequireObject();
        const TToken t = walk.Scan();
        if (t.AtEnd()) {
            walk.PropertyStep(t.Token);
            return walk.Current();
        }
        if (t.Delimiter == QLatin1Char('(')) {
            if (walk.FunctionStep(t, false))
                return walk.Current();
        } else if (t.Delimiter == QLatin1Char('.')) {
            walk.PropertyStep(t.Token);
        }
    }
}

QStringList TElement::GetPathValues(const QString& path)
{
    TPathWalk walk(this, path);
    for (;;) {
        walk.RequireObject();
        const TToken t = walk.Scan();
        if (t.AtEnd())
            return {walk.PropertyText(t.Token)};
        if (t.Delimiter == QLatin1Char('(')) {
            walk.FunctionStep(t, true);
        } else if (t.Delimiter == QLatin1Char('.') && t.Token.toUpper() == QLatin1String("ELEMENT")) {
            auto* entity = dynamic_cast<TEntity*>(walk.Current());
            if (!entity) {
                if (dynamic_cast<TElement*>(walk.Current()))
                    throw Exception(QStringLiteral("Poslední objekt není Entita - nelze vytvořit seznam !"));
                throw Exception(QStringLiteral("Poslední objekt není ani Element, natož Entita !"));
            }
            const TToken name = walk.Scan();
            if (!name.AtEnd())
                throw Exception(QStringLiteral("Chybné zakončení příkazu: ") + name.Delimiter);
            QStringList values;
            for (int i = 0; i < entity->GetCount(); ++i) {
                TElement* e = entity->GetElement(i);
                values.append(e ? e->GetPropertyAsString(name.Token) : QString());
            }
            return values;
        } else if (t.Delimiter == QLatin1Char('.')) {
            walk.PropertyStep(t.Token);
        }
    }
}

} // namespace framework
