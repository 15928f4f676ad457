/*
 * Gives a frame the grouping role through the shared accessibility role factory.
 */
#include "ui/platform/GroupFrame.h"

#include "ui/platform/Accessibility.h"

namespace platform {

GroupFrame::GroupFrame(QWidget *parent) : QFrame(parent)
{
    setAccessibleRole(this, QAccessible::Grouping);
}

} // namespace platform
