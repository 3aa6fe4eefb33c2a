// Paths of the command language: steps from the active element, calls,
// literals and declarations.
#include "framework/command/commandline.h"

#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"

namespace framework {

namespace {

const QString kPathDelimiters = QStringLiteral("\"'(),.:");
// Quotes, dots and colons are absent, so an argument such as "a.b" or "Name:path" arrives whole
// and is taken apart later by CallTool.
const QString kArgumentDelimiters = QStringLiteral("(),");

[[noreturn]] void Raise(const QString& message) { throw Exception(message); }

QString Position(int position) { return QString::number(position); }

TEntity* RequireEntity(TPersistent* object, int position)
{
    auto* entity = dynamic_cast<TEntity*>(object);
    if (!entity)
        Raise(QStringLiteral("Objekt na pozici ") + Position(position) + QStringLiteral(" není Entita"));
    return entity;
}

// The registered class of a user word (with "T" put in front when missing).
TClassRef ClassOfWord(QString word)
{
    EnsureTPrefix(word);
    return GetElementClass(word); // raises "Vardo nenašel třídu "
}

} // namespace

void TCommandLine::EvaluatePath(const QString& path, TPropertyInfo& side)
{
    // Evaluation starts at the active element and moves side.Object one step at a time. For
    // "WORLD.ELEMENT.Name", Step sets the world, then the List flag, and the last word ends in
    // Text unresolved, because only the caller knows whether it will be read or written. If there
    // is no active element, or a step reaches null, the loop stops and side stays as it is.
    side = {};
    side.Object = activeElement_.Get();
    int position = 1;
    bool finished = false;
    while (!finished && side.Object.Get()) {
        const TToken token = NextToken(path, kPathDelimiters, position);
        position = token.Next;
        const QString upper = AsciiUpper(token.Token);
        if (token.AtEnd()) {
            if (upper == QLatin1String("WORLD")) {
                side.Object = World();
            } else if (upper == QLatin1String("ACTIVEELEMENT")) {
                side.Object = activeElement_.Get();
            } else if (upper == QLatin1String("VAR")) {
            } else if (TVar* var = FindVar(token.Token)) {
                // A variable hides a property of the same name as the last word. Variable is set
                // only here and not in Step, so "X = ..." replaces the variable's element while
                // "X.Name = ..." writes to a property of that element.
                side.Object = var->Element();
                side.Variable = true;
                side.Var = var;
                actualVar_ = var;
            } else {
                side.Text = token.Token;
            }
            RequireInScope(side.Object.Get());
            break;
        }
        switch (token.Delimiter.unicode()) {
        case u'"':
            // Whatever stands before the opening quote in this token is dropped, and nothing after
            // the closing quote is read.
            side.Text = NextTokenRaw(path, QStringLiteral("\""), position).Token;
            side.Literal = true;
            finished = true;
            break;
        case u'\'':
            side.Text = NextToken(path, QStringLiteral("'"), position).Token;
            side.Literal = true;
            finished = true;
            break;
        case u'(':
            position = Call(token.Token, path, position, position - 2, side, finished);
            break;
        case u'.':
            Step(token.Token, side);
            break;
        case u':':
            Declare(token.Token, path, position);
            finished = true;
            break;
        default: // ")" and "," are ignored
            break;
        }
        // Checked after each step, so an object outside the scope raises before the next step can
        // use it.
        RequireInScope(side.Object.Get());
    }
}

// Resolves a word followed by a dot. Reserved words win over variables, variables over properties,
// and properties over element names, so a new reserved word would hide existing names. The caller
// guarantees that side.Object is not null.
void TCommandLine::Step(const QString& token, TPropertyInfo& side)
{
    const QString upper = AsciiUpper(token);
    if (upper == QLatin1String("ELEMENT")) {
        // Only marks the path; the object stays the entity whose elements the caller will go
        // through.
        side.List = true;
        return;
    }
    if (upper == QLatin1String("WORLD")) {
        side.Object = World();
        return;
    }
    if (upper == QLatin1String("ACTIVEELEMENT")) {
        side.Object = activeElement_.Get();
        return;
    }
    if (upper == QLatin1String("SELF")) {
        side.Object = this;
        return;
    }
    if (TVar* var = FindVar(token)) {
        side.Object = var->Element();
        actualVar_ = var;
        return;
    }
    TPersistent* current = side.Object.Get();
    TPersistent* next = GetPropObject(current, token);
    if (!next) {
        auto* element = dynamic_cast<TElement*>(current);
        // The property may hold its object as handle text instead of as an object property, so the
        // text is read as a number and looked up.
        const QString text = element ? element->GetPropertyAsString(token) : GetPropText(current, token);
        next = ObjectOfHandle(StrToIntOrZero(text));
    }
    if (!next)
        if (auto* entity = dynamic_cast<TEntity*>(current))
            next = entity->FindElementByName(token);
    if (!next)
        Raise(QStringLiteral("Nemohu nalézt element ") + token);
    side.Object = next;
}

// Runs one call on the object reached so far and returns the position from which the path goes on.
// Built-ins that leave side.Object alone, such as DOIT, let the path continue from the same
// object; the others replace it.
int TCommandLine::Call(const QString& token, const QString& path, int start, int callPosition, TPropertyInfo& side,
                       bool& finished)
{
    QStringList arguments;
    TToken argument;
    int position = start;
    do {
        argument = NextToken(path, kArgumentDelimiters, position);
        position = argument.Next;
        // Empty arguments are dropped and later ones move up: "(a,,b)" gives two arguments, with b
        // at index 1.
        if (!argument.Token.isEmpty())
            arguments.append(argument.Token);
    } while (!argument.AtEnd() && argument.Delimiter != u')');
    if (argument.Delimiter != u')') // checked before the call runs: a syntax error changes nothing
        Raise(QStringLiteral("Syntaktická chyba - na pozici ") + Position(int(path.size()) + 1)
              + QStringLiteral(" očekávám  \")\""));
    const QString first = arguments.value(0);
    // A missing second argument repeats the first, so CREATE(Entity) makes a TEntity named
    // "Entity".
    const QString second = arguments.size() > 1 ? arguments.at(1) : first;

    TPersistent* current = side.Object.Get();
    const QString upper = AsciiUpper(token);
    const auto classOf = [&](const QString& word) {
        const TClassRef cls = ClassOfWord(word);
        RequireClassInScope(cls, word);
        return cls;
    };
    // Asked before any branch, so a refused call has no effect. Tool class names pass through here
    // too, and CallTool then checks the class itself.
    if (scope_ && !scope_->AllowsCall(upper))
        Raise(QStringLiteral("Skript nemá přístup k volání ") + token);
    if (upper == QLatin1String("CLOSE")) {
        PostMsg(msg::CloseRequest, nullptr, nullptr); // to the main tool
    } else if (upper == QLatin1String("FREE")) {
        // Cleared before the object is destroyed; with null here the loop in EvaluatePath ends,
        // even when more path follows.
        side.Object = nullptr;
        Free(current);
    } else if (upper == QLatin1String("FREEALL")) {
        RequireEntity(current, callPosition)->FreeAll();
    } else if (upper == QLatin1String("DOIT")) {
        auto* tool = dynamic_cast<TTool*>(current);
        if (!tool)
            Raise(QStringLiteral("Objekt na pozici ") + Position(callPosition) + QStringLiteral(" není Tool"));
        tool->DoIt();
    } else if (upper == QLatin1String("FINDELEMENTBYNAME")) {
        // When nothing is found the object is null and the path ends without raising. Assign then
        // reports code 6 for the right side, or 9 for a plain left side.
        side.Object = RequireEntity(current, callPosition)->FindElementByName(first);
    } else if (upper == QLatin1String("FINDELEMENTBYCLASS")) {
        TEntity* entity = RequireEntity(current, callPosition);
        side.Object = entity->FindElementByClass(classOf(first));
    } else if (upper == QLatin1String("CREATE")) {
        TPersistent* created = classOf(first)->Create();
        if (auto* element = dynamic_cast<TElement*>(created))
            element->SetName(second);
        side.Object = created; // attached to nothing
    } else if (upper == QLatin1String("CREATEELEMENT")) {
        const TClassRef cls = classOf(first);
        RequireEntity(current, callPosition)->CreateElement(cls->Name(), second);
    } else if (upper == QLatin1String("CREATETOOL")) {
        const TClassRef cls = classOf(first);
        auto* technology = dynamic_cast<TTechnology*>(current);
        if (!technology)
            Raise(QStringLiteral("Objekt na pozici ") + Position(callPosition) + QStringLiteral(" není Technology"));
        technology->CreateTool(cls->Name(), second);
    } else if (upper == QLatin1String("CALL")) {
        TOwned<TCommandLine> called(new TCommandLine);
        called->SetActiveElement(activeElement_.Get());
        called->SetFileName(first);
        called->DoIt();
    } else {
        CallTool(token, arguments, side);
    }

    // After ")" only a dot or the end of the path is allowed. This is tested after the call has
    // run, so its effects remain when the error is raised.
    const TToken after = NextToken(path, kPathDelimiters, position);
    if (after.AtEnd())
        finished = true;
    else if (after.Delimiter != u'.')
        Raise(QStringLiteral("Syntaktická chyba - na pozici ") + Position(after.Next - 1)
              + QStringLiteral(" očekávám očekávám \".\" nebo nic"));
    return after.Next;
}

// Reached for each word that is not a built-in, so a misspelt built-in ends up as the "chybná
// funkce" error. The tool lives only for this call.
void TCommandLine::CallTool(const QString& token, const QStringList& arguments, TPropertyInfo& side)
{
    QString className = token;
    EnsureTPrefix(className);
    const TClassRef cls = FindElementClass(className);
    // The inheritance test is what makes the static_cast below valid.
    if (!cls || !cls->InheritsFrom(&TTool::StaticClass()) || !cls->CanCreate())
        Raise(QStringLiteral("chybná funkce: ") + token);
    RequireClassInScope(cls, token);
    TOwned<TTool> tool(static_cast<TTool*>(cls->Create()));
    auto* current = dynamic_cast<TElement*>(side.Object.Get());
    // A current object that is not an element, or none at all, is replaced by the active element
    // as the input.
    tool->SetInput(current ? current : dynamic_cast<TElement*>(activeElement_.Get()));

    // i counts named arguments as well: in "(x,Prop:y,z)" the last one goes to index 2, not 1.
    // Values are evaluated from the active element, not from the object the tool is called on.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const int colon = argument.indexOf(u':');
        // A leading quote makes the argument a literal, so the colon in "C:\data" is not taken as
        // the end of a property name.
        const bool quoted = argument.startsWith(u'"') || argument.startsWith(u'\'');
        if (quoted || colon < 0) {
            TPropertyInfo value;
            EvaluatePath(argument, value);
            SetArgument(tool.get(), i, TextValue(value));
        } else if (argument.mid(colon + 1).startsWith(u':')) {
            SetArgument(tool.get(), i, argument); // "name::value" is passed whole
        } else {
            TPropertyInfo value;
            EvaluatePath(argument.mid(colon + 1), value);
            tool->SetPropertyAsString(TrimSpaces(argument.left(colon)), TextValue(value));
        }
    }
    tool->DoIt();
    // Output and result are put into side before the tool goes out of scope at the end of this
    // method.
    side.Object = tool->Output();
    if (auto* result = dynamic_cast<TResultTool*>(tool.get())) {
        side.Text = result->Result;
        // Marks Text as a finished value; otherwise TextValue would look for a property with that
        // name.
        side.Literal = true;
    }
}

void TCommandLine::Declare(const QString& name, const QString& path, int start)
{
    // The class word runs up to ";" and, unlike in calls, gets no "T" put in front here.
    const QString className = NextToken(path, QStringLiteral(";"), start).Token;
    TVardoClasses* registry = ObjectClasses();
    const TClassRef cls = registry ? registry->FindClassRef(className) : nullptr;
    if (!cls)
        Raise(QStringLiteral("Neexistující třída: ") + className);
    RequireClassInScope(cls, className);
    // Declaring a name again keeps the existing variable with its class and element. The class is
    // checked earlier, so an unknown one raises even for a known name.
    if (FindVar(name))
        return;
    auto* var = new TVar;
    var->SetName(name.toUpper());
    var->SetDeclaredClass(cls);
    GetVars()->SetNextElement(var);
    actualVar_ = var;
}

} // namespace framework
