#pragma once
// Connects the framework's application hooks that need widgets: the
// warning beep and the busy cursor of long operations. Programs call it
// once after creating their QApplication.
namespace framework {

void InstallWidgetHooks();

} // namespace framework
