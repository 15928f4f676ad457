// A window with no title, also where the desktop would name an untitled window after the program.
#pragma once

class QWidget;

namespace platform {

// The X11 platform names every window without a title after the application in the title that
// window managers show first (_NET_WM_NAME); this keeps both of a window's titles empty, each
// time its native window is made.
void keepUntitled(QWidget *window);

} // namespace platform
