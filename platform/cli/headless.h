#pragma once
// A run that opens no window (a headless command, the usage of --help, a
// test or benchmark program) needs no screen; a program that opens its
// windows needs one and says so when there is none.
#include <QString>

#include <optional>

namespace platform::cli {

// Called before the application object is made, it chooses Qt's offscreen
// platform unless QT_QPA_PLATFORM names one, so that the run starts on a
// machine without a display as on one with it, and draws its fonts,
// pictures and PDF pages the same way on both.
void ChooseWindowlessPlatform();

// Whether the platform Qt will use (QT_QPA_PLATFORM, else the system's own)
// can show windows here: a platform without a screen of its own (offscreen,
// minimal, a frame buffer) always can; X11 needs DISPLAY, Wayland needs
// WAYLAND_DISPLAY (or its socket in XDG_RUNTIME_DIR).
bool DisplayAvailable();

// The message of a program that needs a display and has none.
QString NoDisplayMessage(const QString& program);

// Before the application object of a program with windows: without a
// display, NoDisplayMessage on the standard error stream and the exit code
// 1; nothing when the windows can open.
std::optional<int> RefuseWithoutDisplay(const QString& program);

} // namespace platform::cli
