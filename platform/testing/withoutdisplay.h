#pragma once
// The environment of a machine without a display, for a test that starts a
// program: this process's variables without DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM (which the tests' own environment sets).
#include <QProcessEnvironment>

namespace platform::testing {

inline QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace platform::testing
