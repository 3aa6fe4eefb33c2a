#include "tools/vrddump/dumpfile.h"

#include "framework/geometry/rectentity.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/componentstream.h"
#include "framework/model/modelfile.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace vrddump {
namespace {
using namespace framework;

void RegisterClasses()
{
    RegisterKernelClasses();
    RegisterGeometryClasses();
    RegisterRecursorClasses();
    RegisterModelClasses();
}

QString ValueText(TElement* element, const TPropInfo& prop)
{
    if (prop.Kind == TTypeKind::tkClass) {
        auto* ref = dynamic_cast<TElement*>(GetPropObject(element, prop.Name));
        return ref ? QStringLiteral("-> %1 \"%2\"").arg(ref->ClassName(), ref->Name()) : QStringLiteral("-> none");
    }
    QString text = GetPropInfoText(element, prop);
    if (prop.Kind == TTypeKind::tkString || prop.Kind == TTypeKind::tkLString || prop.Kind == TTypeKind::tkChar)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QStringLiteral("= ") + text;
}

// The tree is walked through an explicit list of pending elements, so that
// no depth of tree exhausts the stack.
void Tree(TElement* root, QStringList& lines)
{
    std::unordered_map<TElement*, int> seen;
    struct TPending {
        TElement* element;
        int depth;
    };
    std::vector<TPending> pending{{root, 0}};
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        // Deep trees stay readable: past kMaxIndent levels the level is named.
        constexpr int kMaxIndent = 64;
        QString indent(std::min(depth, kMaxIndent) * 4, QLatin1Char(' '));
        if (depth > kMaxIndent)
            indent += QStringLiteral("(level %1) ").arg(depth);
        if (auto it = seen.find(element); it != seen.end()) {
            lines << indent + QStringLiteral("#%1 again").arg(it->second);
            continue;
        }
        const int number = int(seen.size());
        seen[element] = number;
        lines << indent + QStringLiteral("#%1 %2 \"%3\" (ID %4)").arg(number).arg(element->ClassName(), element->Name())
                              .arg(element->ID());
        for (const TPropInfo* p : element->ClassInfo().Props())
            if (p->IsReadWrite() && p->IsStoredFor(*element) && p->Name != QLatin1String("Name"))
                lines << indent + QStringLiteral("    %1 %2").arg(p->Name, ValueText(element, *p));
        if (auto* entity = dynamic_cast<TEntity*>(element))
            for (int i = entity->GetCount() - 1; i >= 0; --i)
                if (TElement* child = entity->GetElement(i))
                    pending.push_back({child, depth + 1});
    }
}
} // namespace

TDumpResult DumpComponentStream(const QString& path)
{
    RegisterClasses();
    TDumpResult result;
    try {
        TOwned<TLoader> loader(new TLoader());
        loader->SetName(path);
        loader->DoIt();
        TOwned<TElement> root(loader->Output());
        if (!root) {
            result.ok = false;
            result.text = QStringLiteral("ERROR the component stream could not be read\n");
            return result;
        }
        QStringList lines{QStringLiteral("magic TPF0")};
        Tree(root.get(), lines);
        result.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    } catch (const std::exception& error) {
        result.ok = false;
        result.text = QStringLiteral("ERROR ") + MessageOf(error) + QLatin1Char('\n');
    }
    return result;
}

TDumpResult DumpFile(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = ReadWholeFile(path, QStringLiteral("Chybné jméno souboru : "));
    } catch (const std::exception& error) {
        return {QStringLiteral("ERROR ") + MessageOf(error) + QLatin1Char('\n'), false};
    }
    const QByteArray magic = bytes.left(4);
    if (magic == kModelMagic)
        return DumpModelLayout(bytes);
    if (magic == kComponentMagic)
        return DumpComponentStream(path);
    return {QStringLiteral("ERROR ") + path + QStringLiteral(" ... neznámý typ souboru\n"), false};
}

} // namespace vrddump
