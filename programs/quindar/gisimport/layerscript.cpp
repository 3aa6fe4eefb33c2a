/*
 * Turns script lines into a tree of layers and resolves each layer's description into the paths to
 * read. The creator collects layers line by line, with property lines going to the layer added
 * last, and its run expands the descriptions against the data directory and hands the script on as
 * output. Expansion uses a directory walker when a description asks for a search and otherwise
 * joins the path directly. The reverse tool flattens a script back into key and value lines.
 */
#include "programs/quindar/gisimport/layerscript.h"

#include "framework/kernel/strutils.h"
#include "framework/kernel/typedvalues.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace quindar::gis {

using namespace framework;

namespace {
const QString kPath = QStringLiteral("PATH");

// Trimmed of blanks and NUL characters at both ends (tabs stay).
QString TrimLine(const QString& text)
{
    qsizetype a = 0, b = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0); };
    while (a < b && blank(text[a]))
        ++a;
    while (b > a && blank(text[b - 1]))
        --b;
    return text.mid(a, b - a);
}

bool SplitLine(const QString& line, QString& key, QString& value)
{
    // Only the first equals sign splits, so "LIN=a=b" gives the key LIN and the value "a=b"; a
    // line with nothing before the sign is refused.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = TrimLine(line.left(eq));
    value = TrimLine(line.mid(eq + 1));
    return !key.isEmpty();
}

bool IsAbsolute(const QString& path)
{
    return path.contains(QLatin1Char(':')) || path.startsWith(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'));
}

// Directory part (without the separator) and last part.
void SplitPath(const QString& path, QString& dir, QString& last)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    dir = cut < 0 ? QString() : path.left(cut);
    last = cut < 0 ? path : path.mid(cut + 1);
    // A path directly under the root, such as "\x", keeps its separator as the directory; an empty
    // one would be taken for the data directory.
    if (cut == 0)
        dir = path.left(1);
}

bool IsLayerKey(const QString& upper)
{
    static const QStringList keys = {QStringLiteral("LIN"), QStringLiteral("ARE"), QStringLiteral("PNT"),
                                     QStringLiteral("TXT"), QStringLiteral("LINSYM"), QStringLiteral("ELEMENT"),
                                     QStringLiteral("RAS")};
    return keys.contains(upper);
}

bool IsPropertyKey(const QString& key)
{
    return !key.isEmpty() && QStringLiteral("!-@+<>").contains(key[0]);
}
} // namespace

bool IsBlockLayerKind(const QString& kind)
{
    static const QStringList kinds = {QStringLiteral("LIN"), QStringLiteral("PNT"), QStringLiteral("ARE"),
                                      QStringLiteral("TXT"), QStringLiteral("LINSYM")};
    return kinds.contains(kind);
}

QStringList ReadScriptLines(const QString& fileName, bool* ok)
{
    QFile file(platform::MapPath(fileName));
    const bool opened = QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return {};
    QStringList lines = platform::FromCp1250(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final line break leaves one empty piece after the split: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last is dropped. Empty lines elsewhere stay.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

VARDO_DESCRIBE(TModelScript) {}

VARDO_DESCRIBE(TLayerScript)
{
    c.String("Description", &Self::Description);
    c.Boolean("GoIntoDirs", &Self::GetGoIntoDirs, &Self::SetGoIntoDirs).NotStored();
}

// The flag has no field of its own: it is the leading plus of Description, so changing it edits
// that text, and setting it twice adds no second plus.
void TLayerScript::SetGoIntoDirs(bool go)
{
    if (go && !GetGoIntoDirs())
        Description.prepend(QLatin1Char('+'));
    else if (!go && GetGoIntoDirs())
        Description.remove(0, 1);
}

TPropertyList* TLayerScript::GetOrCreateProperties()
{
    if (!properties_)
        SetProperties(new TPropertyList);
    return properties_;
}

void TLayerScript::SetProperties(TPropertyList* properties)
{
    if (properties == properties_)
        return;
    // The old list is freed as an element of this layer before the new one takes its place, so a
    // caller must not keep a pointer to it.
    if (properties_)
        FreeElement(properties_);
    properties_ = properties;
    if (properties)
        SetNextElement(properties);
}

void TLayerScript::FreeAll()
{
    // Cleared before the inherited call frees the elements, the property list among them, so that
    // no dangling pointer is left.
    properties_ = nullptr;
    Description.clear();
    inherited::FreeAll();
}

void TLayerScript::SetElementToRemove(TElement* element)
{
    // The list can also be removed through the general element calls; forgetting it here lets
    // GetOrCreateProperties make a new one later.
    if (element == properties_)
        properties_ = nullptr;
    inherited::SetElementToRemove(element);
}

QStringList TLayerScript::Paths()
{
    QStringList paths;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* path = dynamic_cast<TPathElement*>(GetElement(i)); path && path->OwnName() == kPath)
            paths << path->GetAsString();
    return paths;
}

// The whole search runs in the constructor, so the result is complete once the object exists.
TDirSurfer::TDirSurfer(const QString& start, const QString& mask, TWanted wanted, bool recursive)
    : mask_(mask), wanted_(wanted), recursive_(recursive)
{
    const QString dir = QFileInfo(platform::MapPath(start)).absoluteFilePath();
    Walk(dir, 0);
}

void TDirSurfer::Walk(const QString& dir, int depth)
{
    // A tree deeper than this is a loop the file system does not show as one.
    if (depth > 256)
        return;
    QDir d(dir);
    // The mask is matched here against the whole name, ignoring case on every platform, rather
    // than passed to QDir as a filter.
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask_),
                                     QRegularExpression::CaseInsensitiveOption);
    const QDir::Filters kind = wanted_ == Directories ? QDir::Dirs : QDir::Files;
    QFileInfoList matches = d.entryInfoList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList found;
    for (const QFileInfo& info : matches)
        if (pattern.match(info.fileName()).hasMatch())
            found << info.absoluteFilePath();
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    result_ += found;
    if (!recursive_)
        return;
    // Subdirectories are entered whether or not their own names match the mask, so "K*" also finds
    // K1 inside a directory named Data.
    for (const QFileInfo& sub : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                QDir::Unsorted))
        if (!sub.isSymLink())
            Walk(sub.absoluteFilePath(), depth + 1);
}

VARDO_DESCRIBE(TModelScriptCreator)
{
    c.String("DataDirectory", &Self::DataDirectory);
    c.String("NextLayer", nullptr, &Self::SetNextLayer);
    c.String("NextLayerProperty", nullptr, &Self::SetNextLayerProperty);
    c.Object("Layers", nullptr, &Self::SetLayers);
}

// Layer kinds are recognised in either letter case and open a new layer; keys starting with a
// property sign go to the current one. Other lines are dropped and leave the current layer as it
// was.
void TModelScriptCreator::SetNextLayer(const QString& line)
{
    QString key, value;
    if (!SplitLine(line, key, value))
        return;
    if (IsLayerKey(key.toUpper())) {
        if (!script_)
            script_ = new TModelScript;
        current_ = new TLayerScript;
        current_->SetName(key);
        current_->Description = value;
        script_->SetNextElement(current_);
    } else if (IsPropertyKey(key)) {
        SetNextLayerProperty(line);
    }
}

void TModelScriptCreator::SetNextLayerProperty(const QString& line)
{
    QString key, value;
    // A property that comes before the first layer has nowhere to go and is dropped.
    if (!SplitLine(line, key, value) || !current_)
        return;
    current_->GetOrCreateProperties()->AddItem(key, value);
}

void TModelScriptCreator::SetLayers(TStringListElement* lines)
{
    if (!lines)
        return;
    // Name and value are joined again so that list items take the same route as single lines.
    for (int i = 0; i < lines->GetCount(); ++i)
        SetNextLayer(lines->GetItemName(i) + QLatin1Char('=') + lines->GetValue(i));
}

// Lines from the input list are added after the layers already set through the properties. Without
// any layer there is no output.
void TModelScriptCreator::DoIt()
{
    inherited::DoIt();
    if (auto* list = dynamic_cast<TStringListElement*>(Input()))
        SetLayers(list);
    if (!script_)
        return;
    // Expansion joins paths by plain concatenation, so the directory must end in a separator.
    if (!DataDirectory.endsWith(QLatin1Char('\\')) && !DataDirectory.endsWith(QLatin1Char('/')))
        DataDirectory += QLatin1Char('\\');
    try {
        // An exception ends the expansion but not the run: the script is still output, with the
        // paths resolved so far.
        ExpandScript(script_, DataDirectory);
    } catch (const std::exception&) {
    }
    SetOutput(script_);
    // The output now holds the script; forgetting it here makes the next layer line start a new
    // one.
    script_ = nullptr;
    current_ = nullptr;
}

void TModelScriptCreator::ExpandScript(TModelScript* script, const QString& dataDirectory)
{
    for (int i = 0; script && i < script->GetCount(); ++i)
        if (auto* layer = dynamic_cast<TLayerScript*>(script->GetElement(i)))
            ExpandPaths(layer, dataDirectory);
}

void TModelScriptCreator::ExpandPaths(TLayerScript* layer, const QString& d)
{
    if (!layer || layer->Name() == QLatin1String("ELEMENT"))
        return;
    // Earlier results are removed first, so a script can be expanded again without doubled paths.
    // Counting down keeps the remaining indices valid while elements are freed.
    for (int i = layer->GetCount() - 1; i >= 0; --i)
        if (auto* path = dynamic_cast<TPathElement*>(layer->GetElement(i)); path && path->OwnName() == kPath)
            layer->FreeElement(path);
    if (layer->Description.isEmpty())
        return;
    // Block layers name directories, while the other kinds name files.
    const TDirSurfer::TWanted wanted = IsBlockLayerKind(layer->Name()) ? TDirSurfer::Directories : TDirSurfer::Files;
    const auto add = [&](const QString& text) {
        auto* path = new TPathElement;
        path->SetName(kPath);
        path->SetAsString(text);
        layer->InsertElement(0, path);
    };
    const auto searchDir = [&](const QString& dir) {
        if (dir.isEmpty())
            return d;
        return IsAbsolute(dir) ? dir : d + dir;
    };
    QString dir, last;
    if (layer->GetGoIntoDirs()) {
        // The plus is cut off before splitting: with the data directory "C:\data\", "+sub\K*"
        // searches "C:\data\sub" and everything below it for "K*".
        SplitPath(layer->Description.mid(1), dir, last);
        const TDirSurfer surfer(searchDir(dir), last, wanted, true);
        for (const QString& found : surfer.Result())
            add(found);
        return;
    }
    SplitPath(layer->Description, dir, last);
    // Only an asterisk calls for a search here. An absolute path without one is taken as written,
    // without a check that it exists.
    if (!dir.isEmpty() && IsAbsolute(dir) && !last.contains(QLatin1Char('*'))) {
        add(layer->Description);
        return;
    }
    if (!last.contains(QLatin1Char('*'))) {
        // A relative path is joined in full: "sub\K1" under "C:\data\" gives "C:\data\sub\K1".
        add(d + (dir.isEmpty() ? last : layer->Description));
        return;
    }
    const TDirSurfer surfer(searchDir(dir), last, wanted, false);
    for (const QString& found : surfer.Result())
        add(found);
}

VARDO_DESCRIBE(TStringListFromModelScript) {}

namespace {
void AddLines(TElement* element, TStringListElement* out)
{
    if (auto* layer = dynamic_cast<TLayerScript*>(element))
        out->AddItem(layer->Name(), layer->Description);
    else if (element && typeid(*element) == typeid(TStringElement))
        out->AddItem(element->Name(), static_cast<TStringElement*>(element)->GetAsString());
    // Children follow their parent's line, which keeps a layer's properties behind the layer they
    // belong to.
    if (auto* entity = dynamic_cast<TEntity*>(element))
        for (int i = 0; i < entity->GetCount(); ++i)
            AddLines(entity->GetElement(i), out);
}
} // namespace

void TStringListFromModelScript::DoIt()
{
    auto* script = dynamic_cast<TModelScript*>(Input());
    if (!script)
        return;
    auto* out = new TStringListElement;
    SetOutput(out);
    AddLines(script, out);
}

} // namespace quindar::gis
