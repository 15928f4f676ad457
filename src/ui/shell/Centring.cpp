#include "ui/shell/Centring.h"

#include "core/platform/Screen.h"
#include "ui/platform/Twips.h"

namespace shell {

QPoint centredPosition(QSize screenTwips, QSize windowTwips)
{
    // Integer division truncates toward zero, as the rule wants for negative differences.
    return QPoint((screenTwips.width() - windowTwips.width()) / 2, (screenTwips.height() - windowTwips.height()) / 2);
}

void centreWindow(QWidget *window, const platform::Screen &screen, int raiseTwips)
{
    const QPoint at = centredPosition(screen.sizeInTwips(), platform::outerSizeTwips(window));
    platform::moveWindowTwips(window, at.x(), at.y() - raiseTwips);
}

} // namespace shell
