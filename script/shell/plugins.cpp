/*
 * Turns the plug-in list of the program directory into loaded shared libraries. The list file is
 * read into a model element, which is hung into the world under the name PLUGIN and then looked up
 * there again by that name. Its items are taken in list order, and a failing item adds a text line
 * to the answer, while a list that cannot be read goes to the user as an error instead.
 */
#include "script/shell/plugins.h"

#include "framework/kernel/stringlist.h"
#include "framework/kernel/world.h"
#include "framework/model/loader.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace script {

QStringList LoadPluginList(framework::TWorld* world, const QString& programDir)
{
    QStringList lines;
    if (!world)
        return lines;
    const QString listFile = QDir(programDir).filePath(QStringLiteral("Plugin.VRD"));
    if (QFileInfo::exists(listFile)) {
        framework::TOwned<framework::TLoad> loader(new framework::TLoad);
        loader->FileName = listFile;
        try {
            loader->DoIt();
            if (framework::TElement* root = loader->Output()) {
                root->SetName(QStringLiteral("PLUGIN"));
                world->SetNextElement(root);
            }
        } catch (const std::exception&) {
            platform::Ui().Error(QStringLiteral("Chyba inicializace Plug Ins: ") + QFileInfo(listFile).absoluteFilePath());
        }
    }
    // The lookup does not depend on the file: a PLUGIN element that is already in the world serves
    // as well. A root that is no string list gives null here, so nothing is loaded.
    auto* list = dynamic_cast<framework::TStringListElement*>(world->FindElementByName(QStringLiteral("PLUGIN")));
    if (!list)
        return lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        const QString name = list->GetValue(i);
        const QString path = QDir(programDir).filePath(name);
        if (!QFileInfo::exists(path)) {
            lines << QStringLiteral("Plug-In file: ") + name + QStringLiteral(" not found!");
            continue;
        }
        QLibrary library(path);
        // Has to be set before load(). It offers the symbols of this library to those loaded after
        // it, so the order of the list can matter.
        library.setLoadHints(QLibrary::ExportExternalSymbolsHint);
        QString reason;
        if (!library.load()) {
            reason = library.errorString();
        } else if (auto entry = reinterpret_cast<void (*)()>(library.resolve(PluginEntryName))) {
            entry();
            continue; // the library stays loaded for the program's life
        } else {
            reason = QStringLiteral("no function ") + QLatin1String(PluginEntryName);
            library.unload();
        }
        lines << QStringLiteral("Plug-In file: ") + name + QStringLiteral(" cannot be loaded: ") + reason;
    }
    return lines;
}

} // namespace script
