#include "dialogs/forms/widgetsupport.h"

#include "dialogs/utils/alarm.h"

#include <QApplication>
#include <QLineEdit>

namespace dialogs {

void InstallWidgetBeep()
{
    SetBeepHandler([] { QApplication::beep(); });
}

void ShowStatusText(const QString& text, QLineEdit* edit)
{
    if (edit) {
        edit->setText(text);
        if (edit->isVisible())
            edit->repaint();
    }
    QCoreApplication::processEvents();
}

} // namespace dialogs
