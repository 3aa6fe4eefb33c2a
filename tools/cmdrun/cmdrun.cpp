/*
 * Turns a script file into lines and runs them one after another through a single command line
 * over a single world, so a line sees whatever earlier lines created or selected. ReadScript
 * decodes and splits the file; RunLines registers the classes, builds the world and gives back one
 * numbered output line for each input line, empty ones included.
 */
#include "tools/cmdrun/cmdrun.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "framework/command/commandline.h"
#include "framework/devices/device.h"
#include "framework/files/files.h"
#include "framework/geometry/rectentity.h"
#include "framework/interpret/interpret.h"
#include "framework/interpretscript/interpretscript.h"
#include "framework/kernel/application.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"
#include "framework/registers/registers.h"
#include "framework/spatial/spatial.h"
#include "framework/system/system.h"
#include "framework/textdevice/textfiledevice.h"
#include "framework/version/fileversion.h"
#include "platform/text/codepage.h"
#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/model/hierarchy.h"
#include "programs/quindar/map/model/mapmodel.h"

#include <QFile>
#include <QRegularExpression>

namespace cmdrun {

void RegisterEveryClass()
{
    framework::RegisterKernelClasses();
    framework::RegisterCommandClasses();
    framework::RegisterGeometryClasses();
    framework::RegisterRecursorClasses();
    framework::RegisterModelClasses();
    framework::RegisterVersionClasses();
    framework::RegisterFileClasses();
    framework::RegisterSystemClasses();
    framework::RegisterSpatialClasses();
    framework::RegisterRegisterClasses();
    framework::RegisterDeviceClasses();
    framework::RegisterTextDeviceClasses();
    framework::RegisterInterpretClasses();
    framework::RegisterInterpretScriptClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
    // The GIS import and the map's model; the map's node classes stay out,
    // their names belong here to the forest model.
    quindar::gis::RegisterGisImportClasses();
    quindar::map::RegisterMapModelClasses();
    quindar::map::RegisterMapHierarchyTools();
    // The map's drawing: fonts, symbols, interpreters, desktops, tools
    // (no widgets).
    quindar::map::RegisterMapDrawClasses();
}

QStringList RunLines(const QStringList& lines)
{
    using namespace framework;
    // Scripts create elements by class name, so the classes are registered before the world exists
    // and the first line runs.
    RegisterEveryClass();
    // Declared before the command line and therefore destroyed after it, as locals go in reverse
    // order.
    TOwned<TWorld> world(new TWorld);
    world->InstallApplicationHooks();
    TOwned<TCommandLine> commands(new TCommandLine);
    commands->SetByDDE(true);
    QStringList output;
    for (int i = 0; i < lines.size(); ++i) {
        // Starts empty on each pass, so an empty script line yields just its number and a tab.
        QString results;
        // An empty line would run the whole script: it has no result.
        if (!lines[i].isEmpty()) {
            commands->SetLine(lines[i]);
            commands->DoIt();
            results = commands->GetResults().join(QLatin1Char('|'));
            // Error texts span several lines; the output keeps one a script line.
            static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
            // A whole run of breaks becomes one blank, so "a\r\nb" gives "a b" and not two blanks.
            // This comes after the join, so one replacement covers all the results of the line.
            results.replace(breaks, QStringLiteral(" "));
        }
        Application().ProcessMessages();
        output.append(QString::number(i + 1) + QLatin1Char('\t') + results);
    }
    return output;
}

bool ReadScript(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The pair \r\n must stand first: were \r tried before it, each Windows line end would count
    // as two breaks, and the empty lines between would shift the numbering.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    lines = platform::FromCp1250(file.readAll()).split(lineBreak);
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped. Only one is removed, so
    // blank lines at the end of a script still count; an empty file gives no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break that ends the last line
    return true;
}

} // namespace cmdrun
