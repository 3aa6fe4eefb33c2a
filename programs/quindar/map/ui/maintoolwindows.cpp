/*
 * Turns a code list element into its table for the modal data viewer, and plugs that viewer and
 * the options dialog into the main tool as callbacks, after registering the classes it makes by
 * name.
 */
#include "programs/quindar/map/ui/maintoolwindows.h"

#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/ui/optionsdialog.h"

#include "forest/codelists/databaseclass.h"
#include "script/dataview/viewdata.h"
#include "script/explorer/explorer.h"
#include "script/explorer/propertyeditor.h"

namespace quindar::map {

platform::db::TTable* TableOfElement(framework::TElement* element)
{
    auto* codeList = dynamic_cast<forest::TDatabaseClass*>(element);
    // The tests run in this order so that PripravData is called only on a code list whose source
    // is a table, and before Table is read.
    if (!codeList || codeList->DataSourceType() != forest::TDSType::dstTable || !codeList->PripravData())
        return nullptr;
    return codeList->Table();
}

void InstallMainToolWindows()
{
    script::RegisterExplorerClasses();
    script::RegisterPropertyEditorClasses();
    TMainTool::TWindows windows;
    windows.ShowTable = [](framework::TElement* data) {
        platform::db::TTable* table = TableOfElement(data);
        // False reports that no viewer was opened for the element.
        if (!table)
            return false;
        auto* viewer = new script::TF_ViewData(*table); // frees itself when closed
        viewer->exec();
        return true;
    };
    windows.EditOptions = &EditMainToolOptions;
    TMainTool::SetWindows(std::move(windows));
}

} // namespace quindar::map
