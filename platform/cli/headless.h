#pragma once
// A run that opens no window (a headless command, the usage of --help, a
// test or benchmark program) needs no screen. Called before the
// application object is made, it chooses Qt's offscreen platform unless
// QT_QPA_PLATFORM names one, so that the run starts on a machine without a
// display as on one with it, and draws its fonts, pictures and PDF pages
// the same way on both.
namespace platform::cli {

void ChooseWindowlessPlatform();

} // namespace platform::cli
