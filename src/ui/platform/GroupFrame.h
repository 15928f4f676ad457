// A framed area of a window that a screen reader reads as part of the window.
#pragma once

#include <QFrame>

namespace platform {

// The toolkit reads a plain frame as a window of its own, and a screen reader's review of the
// window then stops at its border; this one reads as a group of the controls inside it.
class GroupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit GroupFrame(QWidget *parent);
};

} // namespace platform
