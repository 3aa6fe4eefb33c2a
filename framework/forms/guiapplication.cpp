#include "framework/forms/guiapplication.h"

#include "framework/kernel/application.h"

#include <stdexcept>

namespace framework {

bool TGuiApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Application().HandleException(error);
    } catch (...) {
        Application().HandleException(std::runtime_error("Neznámá chyba"));
    }
    return false;
}

} // namespace framework
