// What of the toolkit's own reports reaches a screen reader.
#pragma once

class QAccessibleEvent;

namespace platform {

// A box's text, caret and selection are news only in the box that has the focus: that is the
// one a screen reader reads as it changes, and it reads any other box afresh when it gets
// there. Told of changes elsewhere (every row the marking repaints, a field the focus has just
// left letting go of its selection), it falls behind, speaks noise or drops what matters.
bool worthTelling(const QAccessibleEvent &event);

// From now on only the changes worth telling go out to a screen reader.
void gateScreenReaderNews();

} // namespace platform
