#include "dialogs/utils/exeversion.h"

#include "framework/version/fileversion.h"
#include "platform/fs/paths.h"

namespace dialogs {

QString GetExeFileVersion()
{
    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    return version.FileVersion();
}

} // namespace dialogs
