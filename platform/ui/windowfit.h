#pragma once
// Windows that fit the screen. Every program installs the fitter on its
// application object at start; from then on each top-level window, as it is
// shown:
// - never opens larger than the available screen: a window whose size (or
//   minimum size) would reach past it keeps its layout inside a scrolling
//   client area and opens as large as the screen allows;
// - a main window opens wide enough for its whole menu bar, and one sized
//   by its layout also for the texts its fields already hold (within the
//   screen);
// - opens wholly on the screen, the frame the window system draws around
//   it (title bar included) as well: one placed off it is centred on its
//   owner (or on the screen without one) and then kept inside the screen.
//   Before a window is mapped its frame is not known yet and a usual one
//   is assumed; once the window system has framed it, the place is checked
//   again with the real frame.
#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

namespace platform {

// Installs the fitter as an event filter of the application (once).
void InstallWindowFitting(QApplication& app);

// Fits one top-level window as the fitter does when it is shown.
void FitWindowToScreen(QWidget& window);

// Moves the window (with its frame) to the middle of the screen area it may take.
void CentreOnScreen(QWidget& window);

// The frame the window system draws around the window's client area; a
// title bar and borders are assumed while the window has none yet.
QMargins WindowFrame(const QWidget& window);

// Whether Qt runs on a platform that shows no window to a user (offscreen,
// minimal): it draws no frames, and nobody answers a dialog there.
bool WindowlessPlatform();

// Where the client area `client` of a window goes so that its frame
// (`frame` around the client) lies on `area`: the client's top-left. A
// frame wholly on the area stays; one that is not is centred on `around`
// (the owner's frame, or the area) and then pushed onto the area; a frame
// larger than the area keeps its left edge and title bar on it.
QPoint PlacedClientPosition(const QRect& area, const QMargins& frame, const QRect& client, const QRect& around);

// The screen area a window may take (the work area of its owner's screen,
// or of the primary screen).
QRect AvailableArea(const QWidget& window);

} // namespace platform
