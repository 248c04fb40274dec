#pragma once
// Whether a window manager answers for the window's place and size on this desktop.
//
// Under X11 a window manager that follows the EWMH names a window of its own on the root
// window (_NET_SUPPORTING_WM_CHECK), and that window names itself while the manager lives.
// Where one runs, a window only asks for full screen and the manager fills the screen; a
// geometry request sent meanwhile would make it drop the full-screen state. Where none runs,
// the program places the window itself.

class QWindow;

// True when a live EWMH window manager runs on the X11 display of `window`; false on every
// other platform and on a bare X server.
bool windowManagerPlaces(const QWindow &window);
