/*
 * DoIt runs either line_ or the stored script, and both routes reach ExecuteLine, which has
 * EvaluatePath fill left_ and right_ before a query or an assignment uses them. A plain script
 * runs in one loop inside DoIt; in SmartMode each NextScriptLine message runs one line and posts
 * the next. index_ and line_ are members because the error report reads them, so they must still
 * describe the failed line at that moment. results_ is both the output of a query and the buffer
 * through which Assign reads a textual right side. With a scope set, the Require methods raise on
 * whatever it refuses.
 */
#include "framework/command/commandline.h"

#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "framework/kernel/stringlist.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QRegularExpression>

namespace framework {

VARDO_DESCRIBE(TVar) { c.Object("Element", &Self::Element, &Self::SetElement); }

VARDO_DESCRIBE(TCommandLine)
{
    c.String("Line", &Self::GetLine, &Self::SetLine);
    c.Action("NextLine", &Self::SetNextLine);
    c.String("ActualDirectory", &Self::GetActualDirectory, &Self::SetActualDirectory);
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.Object("Vars", &Self::GetVars, nullptr).NotStored();
    c.Object("ActualVar", &Self::GetActualVar, &Self::SetActualVar);
    c.Boolean("ByDDE", &Self::GetByDDE, &Self::SetByDDE);
    c.Boolean("SmartMode", &Self::GetSmartMode, &Self::SetSmartMode);
}

void RegisterCommandClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterElementClass(TCommandLine::StaticClass());
}

TCommandLine::TCommandLine() { activeElement_ = World(); }

// The world holds the class registry as its element "ObjectClasses", so the
// registry's owner of class TWorld is the program's world.
TPersistent* TCommandLine::World()
{
    if (scope_)
        return scope_->World();
    TVardoClasses* registry = ObjectClasses();
    return registry ? registry->FindOwnerByClass(&TWorld::StaticClass()) : nullptr;
}

void TCommandLine::SetScope(TCommandScope* scope)
{
    // World() reads scope_, so it must be set first. A null scope makes the program's world the
    // active element again.
    scope_ = scope;
    activeElement_ = World();
}

// Null passes, so a path that reached nothing is left to the caller's own error code instead of
// raising here.
void TCommandLine::RequireInScope(TPersistent* object)
{
    if (scope_ && object && !scope_->Contains(object))
        throw Exception(QStringLiteral("Skript nemá přístup k objektu mimo svůj model"));
}

void TCommandLine::RequireClassInScope(TClassRef cls, const QString& word)
{
    if (scope_ && cls && !scope_->AllowsClass(cls))
        throw Exception(QStringLiteral("Skript nemá přístup ke třídě ") + word);
}

void TCommandLine::RequireWriteInScope(TPersistent* target, const QString& property)
{
    RequireInScope(target);
    if (scope_ && !scope_->AllowsWrite(target, property))
        throw Exception(QStringLiteral("Skript nemá přístup k property ") + property);
}

void TCommandLine::SetActualDirectory(const QString& directory)
{
    QString path = directory;
    actualDirectory_ = AppendBackslash(path);
}

// DoIt prefers a non-empty line_ and reads the file only while scriptLines_ is empty, so both are
// cleared to make the new file run. Lines given through NextLine before this call are lost; set
// the file name first.
void TCommandLine::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    line_.clear();
    scriptLines_.clear();
}

// vars_ is a weak reference, so if the entity has been freed a fresh, empty one is made on the
// next call.
TEntity* TCommandLine::GetVars()
{
    if (TEntity* vars = vars_.Get())
        return vars;
    auto* vars = new TOwnerEntity;
    vars->SetName(QStringLiteral("VAR:"));
    vars_ = vars;
    SetNextElement(vars);
    return vars;
}

// Goes to vars_ directly and not through GetVars, so that looking up a word never creates the
// variables entity.
TVar* TCommandLine::FindVar(const QString& name)
{
    TEntity* vars = vars_.Get();
    return vars ? dynamic_cast<TVar*>(vars->FindElementByName(name)) : nullptr;
}

void TCommandLine::SetInput(TElement* input)
{
    TTool::SetInput(input);
    if (input)
        activeElement_ = input;
}

// The names returned match properties described above, so a positional argument can be stored by
// property name.
QString TCommandLine::GetArgumentName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("FileName");
    case 1: return QStringLiteral("ActualDirectory");
    default: return {};
    }
}

// --- running ---

void TCommandLine::DoIt()
{
    TTool::DoIt();
    index_ = 0;
    // Fixed before anything runs, because RunScript fills line_ with the current script line and
    // the catch block must still know which mode was started.
    const bool script = line_.isEmpty();
    try {
        if (!script) {
            ExecuteLine(line_);
            return;
        }
        // Lines already present win over the file, and a script once loaded is not read again
        // until SetFileName clears it.
        if (scriptLines_.isEmpty() && !fileName_.isEmpty() && !LoadScript())
            return;
        RunScript();
    } catch (const std::exception& error) {
        ReportLineError(error);
        if (script) { // the next run starts the script again, not its failed line
            index_ = 0;
            line_.clear();
        }
    }
}

bool TCommandLine::LoadScript()
{
    // Joined without a separator: SetActualDirectory has already ended the directory with a
    // backslash. If no directory was ever set, the file name stands alone.
    const QString path = actualDirectory_ + fileName_;
    QFile file(platform::MapPath(path));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("Skriptový soubor ") + path + QStringLiteral(" nenalezen !"), 1);
        return false;
    }
    QString text = platform::FromCp1250(file.readAll());
    // The pair must come first in the pattern, or a Windows line end would count as two breaks and
    // shift the reported line numbers. "a\r\nb\r\n" splits into "a", "b" and an empty last part,
    // which is removed, leaving 2 lines. Blank lines inside the script stay, so index_ still
    // matches the file.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    scriptLines_ = text.split(lineBreak);
    if (!scriptLines_.isEmpty() && scriptLines_.last().isEmpty())
        scriptLines_.removeLast(); // the break that ends the last line
    return true;
}

void TCommandLine::RunScript()
{
    // Only the first message is posted here; DoIt returns before any line has run, so errors of
    // this mode are caught in ExecuteNextLine and not in DoIt.
    if (smartMode_) {
        SetBusy(true);
        index_ = 0;
        PostMsg(msg::NextScriptLine, this, nullptr);
        return;
    }
    // The size is read again on every pass, so a line that appends to the script through NextLine
    // extends the running loop.
    for (index_ = 0; index_ < scriptLines_.size(); ++index_) {
        line_ = scriptLines_.at(index_);
        if (line_.isEmpty())
            continue;
        ExecuteLine(line_);
        Application().ProcessMessages();
    }
    index_ = 0;
    line_.clear();
}

void TCommandLine::HandleMessage(TVardoMessage*& message, bool& handled)
{
    TTool::HandleMessage(message, handled);
    if (!handled && message && message->Message() == msg::NextScriptLine)
        ExecuteNextLine();
}

void TCommandLine::ExecuteNextLine()
{
    // Blank lines are passed over here without a message round of their own.
    while (index_ < scriptLines_.size() && scriptLines_.at(index_).isEmpty())
        ++index_;
    if (index_ >= scriptLines_.size()) {
        index_ = 0;
        line_.clear();
        SetBusy(false);
        PostMsg(msg::ToolRequest, nullptr, nullptr); // the end of the script, to the main tool
        return;
    }
    line_ = scriptLines_.at(index_);
    try {
        ExecuteLine(line_);
    } catch (const std::exception& error) {
        ReportLineError(error);
        // Moved only after the report, which needs the failed index. With 5 lines the index
        // becomes 5, then 6 below, and the message posted next finds it past the end and takes the
        // normal closing branch, which clears the busy state.
        index_ = int(scriptLines_.size());
    }
    ++index_;
    PostMsg(msg::NextScriptLine, this, nullptr);
}

void TCommandLine::Report(const QString& text, int code)
{
    // The code is filled in before the text is appended, so a "%1" inside the user's line is not
    // replaced.
    if (byDDE_)
        results_.append(QStringLiteral("ERROR %1: ").arg(code) + text);
    else
        platform::Ui().Error(text);
}

void TCommandLine::ReportLineError(const std::exception& error)
{
    Report(QStringLiteral("Soubor ") + fileName_ + QStringLiteral(", řádek.č.") + QString::number(index_ + 1)
               + QStringLiteral(":\r\n\"") + line_ + QStringLiteral("\"\r\r\nChyba: ") + MessageOf(error),
           2);
}

// --- one line ---

void TCommandLine::ExecuteLine(const QString& line)
{
    results_.clear();
    left_ = {};
    right_ = {};
    const TSplit parts = SplitNameValue(line);
    if (parts.Left.startsWith(u';'))
        return;
    // The flag is a member because a block spans several calls. The first "*" line sets it and
    // returns, the lines between are skipped, and the next "*" line clears it. The ";" test comes
    // earlier, so a ";" line never toggles a block.
    if (parts.Left.startsWith(u'*')) {
        commentBlock_ = !commentBlock_;
        if (commentBlock_)
            return; // the closing line of a block runs as an ordinary line
    } else if (commentBlock_) {
        return;
    }

    // The whole left side is compared, so "ACTIVEELEMENT.Name = x" is still an ordinary
    // assignment. The bare word is not evaluated as a path, since that would give the present
    // active element and not the place to store a new one.
    const bool activeAssignment = AsciiUpper(parts.Left) == QLatin1String("ACTIVEELEMENT");
    if (activeAssignment) {
        if (!parts.Found) {
            Report(QStringLiteral("Chyba .. nastavení aktivního elementu: ") + line, 3);
            return;
        }
    } else {
        EvaluatePath(parts.Left, left_);
    }
    if (!parts.Found) {
        OutputValues(left_);
        return;
    }
    // The left path is evaluated first, so a declaration or call on the left has taken effect
    // before the right side is read.
    EvaluatePath(parts.Right, right_);
    if (activeAssignment)
        AssignActiveElement(line);
    else
        Assign(line);
}

void TCommandLine::AssignActiveElement(const QString& line)
{
    if (right_.List) {
        Report(QStringLiteral("Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo ELEMENT nahraďte "
                              "názvem property): ")
                   + line,
               4);
        return;
    }
    TPersistent* object = right_.Object.Get();
    if (right_.Text.isEmpty()) {
        if (!object) {
            Report(QStringLiteral("výsledný objekt na pravé straně výrazu je chybný ") + line, 6);
            return;
        }
        RequireInScope(object);
        activeElement_ = object;
        return;
    }
    // EvaluatePath leaves the last word unresolved in Text. For "WORLD.Foo" it yields the world
    // and "Foo", so the word is looked up here, first as an object property and then as an element
    // name.
    TPersistent* found = GetPropObject(object, right_.Text);
    if (!found)
        if (auto* entity = dynamic_cast<TEntity*>(object))
            found = entity->FindElementByName(right_.Text);
    if (!found) {
        Report(QStringLiteral("Chyba .. Nemohu nalézt objekt ") + right_.Text, 5);
        return;
    }
    // The scope check inside EvaluatePath covered only the object before the last word, so the
    // object found here needs its own.
    RequireInScope(found);
    activeElement_ = found;
}

namespace {

// The value of the right side of an assignment.
struct TValue {
    // Kind tells which of the other members holds the value. List is owned by this struct; Element
    // is only borrowed.
    enum class TKind { Text, List, Element } Kind = TKind::Text;
    QString Text;
    TOwned<TStringList> List;
    TPersistent* Element = nullptr;
};

void Store(TPersistent* target, const QString& name, const TValue& value)
{
    switch (value.Kind) {
    case TValue::TKind::List:
        SetPropObject(target, name, value.List.get());
        break;
    case TValue::TKind::Element:
        SetPropObject(target, name, value.Element);
        break;
    case TValue::TKind::Text:
        if (auto* element = dynamic_cast<TElement*>(target))
            element->SetPropertyAsString(name, value.Text);
        else
            SetPropText(target, name, value.Text);
        break;
    }
}

} // namespace

void TCommandLine::Assign(const QString& line)
{
    TValue value;
    // With no text the path means the object it reached, as after CREATE(...). Literal is tested
    // too, so that an empty quoted text or tool result still counts as text and not as an object.
    if (!right_.Text.isEmpty() || right_.Literal) {
        // Leaves the assigned text in results_, where GetResult can read it after the line.
        OutputValues(right_);
        if (right_.List) {
            value.Kind = TValue::TKind::List;
            value.List.reset(new TStringList(results_)); // setters copy the lines
        } else {
            value.Text = results_.value(0);
        }
    } else {
        value.Kind = TValue::TKind::Element;
        value.Element = right_.Object.Get();
        if (!value.Element) {
            Report(QStringLiteral("výsledný objekt na pravé straně výrazu je chybný ") + line, 6);
            return;
        }
        RequireInScope(value.Element);
    }

    TPersistent* target = left_.Object.Get();
    if (left_.List) {
        auto* entity = dynamic_cast<TEntity*>(target);
        if (!entity) {
            Report(QStringLiteral("Chyba .. Základ seznamu na levé straně není entita (nebo je objekt poškozen) : ")
                       + line,
                   7);
            return;
        }
        std::vector<TWeakRef<TElement>> elements; // a setter may change the entity meanwhile
        for (int i = 0; i < entity->GetCount(); ++i)
            elements.emplace_back(entity->GetElement(i));
        // The scope is asked just before each store, so elements handled before a refusal keep
        // their new value.
        for (const auto& element : elements)
            if (TElement* e = element.Get()) {
                RequireWriteInScope(e, left_.Text);
                Store(e, left_.Text, value);
            }
        return;
    }
    if (left_.Variable) {
        // Read from the weak reference only now, because the right side was evaluated in between
        // and may have freed the variable.
        TVar* var = left_.Var.Get();
        TElement* element = nullptr;
        bool isElement = false;
        if (value.Kind == TValue::TKind::Element) {
            element = dynamic_cast<TElement*>(value.Element);
            isElement = element != nullptr;
        } else if (value.Kind == TValue::TKind::Text) {
            // Text is accepted when it is a whole number, taken as an object handle. For "X =
            // WORLD.Foo", TextValue turns the element Foo into its handle text and this turns it
            // back. A number whose object is not an element passes as well and sets the variable
            // to null.
            ReadWholeInteger(value.Text, &isElement);
            element = isElement ? dynamic_cast<TElement*>(TextToObject(value.Text)) : nullptr;
        }
        if (!isElement) {
            Report(QStringLiteral("Chyba .. objekt na pravé straně výrazu není element: ") + line, 8);
            return;
        }
        RequireInScope(element);
        if (var)
            var->SetElement(element);
        return;
    }
    if (!target || left_.Text.isEmpty()) {
        Report(QStringLiteral("Chyba .. Chybný objekt nebo properta na levé straně výrazu : ") + line, 9);
        return;
    }
    RequireWriteInScope(target, left_.Text);
    Store(target, left_.Text, value);
}

void TCommandLine::OutputValues(const TPropertyInfo& side)
{
    results_.clear();
    if (!side.List) {
        results_.append(TextValue(side));
        return;
    }
    // One result line per element, in entity order; an object that is not an entity gives no
    // lines.
    if (auto* entity = dynamic_cast<TEntity*>(side.Object.Get()))
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* element = entity->GetElement(i))
                results_.append(element->GetPropertyAsString(side.Text));
}

QString TCommandLine::TextValue(const TPropertyInfo& side)
{
    if (side.Literal)
        return side.Text;
    TPersistent* object = side.Object.Get();
    if (!object)
        return {};
    auto* element = dynamic_cast<TElement*>(object);
    const QString text = element ? element->GetPropertyAsString(side.Text) : GetPropText(object, side.Text);
    // An empty property value falls back to a contained element of that name, given as handle
    // text, so a query can return elements as well as properties.
    if (text.isEmpty())
        if (auto* entity = dynamic_cast<TEntity*>(object))
            return ObjectToText(entity->FindElementByName(side.Text));
    return text;
}

} // namespace framework
