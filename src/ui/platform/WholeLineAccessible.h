// A one-line box as a screen reader reads it: its text whole, to the last letter.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace platform {

// The toolkit's own reading of a one-line box reports each letter as a run of text attributes
// that ends where it begins, and a screen reader that joins the runs into the line reads it one
// letter short ("PER" for "PERU"). Here the whole text is one run; the rest is read as the
// toolkit reads it, but for the selection: a box selects its whole text as Tab comes to it, and a
// screen reader would call a placeholder, or a text that cannot be changed, "selected" every time.
class WholeLineAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface
{
public:
    explicit WholeLineAccessible(QLineEdit *box);

    // From now on every one-line box that shows its text as it is, is read this way.
    static void readEveryLineWhole();
    // The text a box shows where nothing was written yet: never told as selected.
    static void setPlaceholder(QLineEdit *box, const QString &placeholder);
    static QString placeholder(const QLineEdit *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    // Whether a selection in the box is the student's to act on.
    bool selectionTold() const;
};

} // namespace platform
