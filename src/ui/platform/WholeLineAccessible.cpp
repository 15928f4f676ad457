/*
 * Gives screen readers a one-line box's text through its own accessible interface.
 * readEveryLineWhole installs a factory that returns a WholeLineAccessible for each QLineEdit in
 * Normal echo mode. Every text, caret, geometry and editing call reads or writes the QLineEdit
 * directly, so nothing is cached. Selections reach the screen reader only through selectionTold,
 * which hides them in read-only boxes and on a shown placeholder. The placeholder itself lives in
 * a dynamic property on the box.
 */
#include "ui/platform/WholeLineAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace platform {

namespace {

constexpr const char *placeholderProperty = "tavelinPlaceholder";

QAccessibleInterface *wholeLine(const QString &className, QObject *object)
{
    // The factory is consulted for each accessible object. Returning null lets the toolkit build
    // its own interface instead.
    if (className != QLatin1StringView("QLineEdit"))
        return nullptr;
    // The cast relies on the class-name check above, which lets only objects whose class name is
    // exactly QLineEdit through.
    auto *box = static_cast<QLineEdit *>(object);
    // A hidden text keeps the toolkit's reading, which does not give it away.
    return box->echoMode() == QLineEdit::Normal ? new WholeLineAccessible(box) : nullptr;
}

} // namespace

void WholeLineAccessible::readEveryLineWhole()
{
    QAccessible::installFactory(&wholeLine);
}

void WholeLineAccessible::setPlaceholder(QLineEdit *box, const QString &placeholder)
{
    box->setProperty(placeholderProperty, placeholder);
}

QString WholeLineAccessible::placeholder(const QLineEdit *box)
{
    return box->property(placeholderProperty).toString();
}

WholeLineAccessible::WholeLineAccessible(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *WholeLineAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

void *WholeLineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The same object is handed back for each interface, so the text and editing calls all act on
    // the one box.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString WholeLineAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State WholeLineAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // A read-only box is reported as readOnly and any other box as editable. Both kinds remain
    // selectableText.
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

bool WholeLineAccessible::selectionTold() const
{
    if (!box()->hasSelectedText() || box()->isReadOnly())
        return false;
    const QString shown = placeholder(box());
    // With a placeholder set, the selection is hidden only while the text equals it. With
    // placeholder "PERU", the text "PERU" reports no selection, while "PERUX" reports it.
    return shown.isEmpty() || box()->text() != shown;
}

void WholeLineAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 exists. Any other index, or a selection that is not told, comes back as 0 to 0.
    if (selectionIndex != 0 || !selectionTold())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int WholeLineAccessible::selectionCount() const
{
    return selectionTold() ? 1 : 0;
}

void WholeLineAccessible::addSelection(int startOffset, int endOffset)
{
    // The box holds a single selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void WholeLineAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void WholeLineAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int WholeLineAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void WholeLineAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString WholeLineAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = box()->text();
    const auto start = std::clamp<qsizetype>(startOffset, 0, whole.size());
    // A negative end means the end of the text. For "PERU", (1, -1) gives "ERU". For (3, 1), the
    // end is clamped up to 3, which gives "".
    const auto end = endOffset < 0 ? whole.size() : std::clamp<qsizetype>(endOffset, start, whole.size());
    return whole.mid(start, end - start);
}

int WholeLineAccessible::characterCount() const
{
    return int(box()->text().size());
}

// Where the letter lies as the box draws its text: centred or from the left, when it fits.
QRect WholeLineAccessible::characterRect(int offset) const
{
    const QString whole = box()->text();
    // An offset outside the text gets an empty rectangle.
    if (offset < 0 || offset >= whole.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
    int left = inside.left();
    if (box()->alignment() & Qt::AlignHCenter)
        left += std::max(0, (inside.width() - metrics.horizontalAdvance(whole)) / 2);
    // x is the advance of the letters before the offset, and y centres one line height in the box.
    // The result is mapped to screen coordinates.
    const QRect letter(left + metrics.horizontalAdvance(whole.left(offset)),
                       inside.top() + (inside.height() - metrics.height()) / 2,
                       metrics.horizontalAdvance(whole.at(offset)), metrics.height());
    return QRect(box()->mapToGlobal(letter.topLeft()), letter.size());
}

int WholeLineAccessible::offsetAtPoint(const QPoint &point) const
{
    // The point arrives in screen coordinates and is mapped into the box before the lookup.
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void WholeLineAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret goes to the end first and then to the start, so the box scrolls to show the end
    // and finally the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// A box has no attributes of its own: its whole text is one run.
QString WholeLineAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

// A screen reader writes as the student would: not into a read-only box.
void WholeLineAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting and inserting both go through replaceText, with an empty text or an empty range, so
    // the read-only check lives in one place.
    replaceText(startOffset, endOffset, QString());
}

void WholeLineAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void WholeLineAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // On a read-only box the edit is dropped without any notice.
    if (box()->isReadOnly())
        return;
    QString whole = box()->text();
    const auto start = std::clamp<qsizetype>(startOffset, 0, whole.size());
    // Offsets are clamped to the text. For "PERU", replaceText(2, 9, "X") replaces "RU" and gives
    // "PEX".
    const auto end = std::clamp<qsizetype>(endOffset, start, whole.size());
    whole.replace(start, end - start, text);
    box()->setText(whole);
}

} // namespace platform
