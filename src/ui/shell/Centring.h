// Where a window places itself on the screen.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {
class Screen;
}

namespace shell {

// Half of each difference, the remainder dropped toward zero; all in twips.
QPoint centredPosition(QSize screenTwips, QSize windowTwips);

// Centres a top-level window on the whole screen by its outer size, raised by `raiseTwips`.
void centreWindow(QWidget *window, const platform::Screen &screen, int raiseTwips = 0);

} // namespace shell
