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

#include <unordered_map>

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

void Tree(TElement* element, int depth, std::unordered_map<TElement*, int>& seen, QStringList& lines)
{
    const QString indent(depth * 4, QLatin1Char(' '));
    if (auto it = seen.find(element); it != seen.end()) {
        lines << indent + QStringLiteral("#%1 again").arg(it->second);
        return;
    }
    const int number = int(seen.size());
    seen[element] = number;
    lines << indent + QStringLiteral("#%1 %2 \"%3\" (ID %4)").arg(number).arg(element->ClassName(), element->Name())
                          .arg(element->ID());
    for (const TPropInfo* p : element->ClassInfo().Props())
        if (p->IsReadWrite() && p->IsStoredFor(*element) && p->Name != QLatin1String("Name"))
            lines << indent + QStringLiteral("    %1 %2").arg(p->Name, ValueText(element, *p));
    if (auto* entity = dynamic_cast<TEntity*>(element))
        for (int i = 0; i < entity->GetCount(); ++i)
            if (TElement* child = entity->GetElement(i))
                Tree(child, depth + 1, seen, lines);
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
        std::unordered_map<TElement*, int> seen;
        QStringList lines{QStringLiteral("magic TPF0")};
        Tree(root.get(), 0, seen, lines);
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
