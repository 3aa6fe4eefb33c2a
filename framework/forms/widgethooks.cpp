#include "framework/forms/widgethooks.h"

#include "framework/kernel/application.h"

#include <QApplication>
#include <QCursor>

namespace framework {

void InstallWidgetHooks()
{
    Application().SetBeepHook([] { QApplication::beep(); });
    Application().SetCursorHooks([] { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); },
                                 [] { QApplication::restoreOverrideCursor(); },
                                 [] {
                                     while (QApplication::overrideCursor())
                                         QApplication::restoreOverrideCursor();
                                 });
}

} // namespace framework
