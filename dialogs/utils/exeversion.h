#pragma once
// The version of the running program, as its information panel shows it.
#include <QString>

namespace dialogs {

// The file version text of the running program's own file; empty when the
// file carries no version data.
QString GetExeFileVersion();

} // namespace dialogs
