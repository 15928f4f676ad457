// The sheet's rows as controls: made only for the rows in sight and the row holding the
// focus, and reused as rows leave the view. What the student does in them is told by signals.
#pragma once

#include "core/exam/ExamModel.h"

#include <QColor>
#include <QObject>

#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform {
class LineControl;
}

namespace exam {

inline const QColor notJudgedPink{0xFF, 0xC0, 0xFF};
inline const QColor solvedGreen{0x00, 0xFF, 0x00};
inline const QColor wrongRed{0xFF, 0x00, 0x00};
inline const QColor highlightBlue{0x00, 0x00, 0xFF};

QColor verdictColour(Verdict verdict);
// A row number is navy as laid out, and black once its highlight has moved on.
QColor numberColour(const ExamRow &row);
// The marking reveals a question in red, whatever its highlight.
QColor questionColour(const ExamRow &row);
// The key the marking puts back is written in white.
QColor answerTextColour(const ExamRow &row);

class RowPool : public QObject
{
    Q_OBJECT

public:
    // Lays the hidden template row on `sheet`; every row's controls copy it.
    explicit RowPool(QWidget *sheet);

    // The rule under the headings reaches past the answer boxes, and every row's rule with it.
    void stretchRule();
    // How tall the sheet must be for `rows` rows.
    float sheetHeightFor(int rows) const;
    // Gives controls to the rows in sight, to the row holding the focus and to `needed`,
    // and takes them from every other row.
    void sync(const ExamModel &model, int needed = 0);
    bool hasControls(int row) const;
    // Everything row r's controls show, from the model.
    void paintRow(const ExamModel &model, int row);
    void paintAll(const ExamModel &model);
    // A row without controls cannot take the focus: a run-time error, as a missing member
    // of a control family would be.
    void focusAnswer(int row);
    // The marked sheet: every row read-only from now on, and the focus out of the rows.
    void closeToWriting();

Q_SIGNALS:
    // A click into a row's answer box, once the box has the focus it gave.
    void answerClicked(int row);
    void keyPressed(int row, exam::SheetKey key);
    void answerEdited(int row, const QString &text);
    void questionEdited(int row, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One row's four controls.
    struct Controls
    {
        QLabel *number = nullptr;
        QPlainTextEdit *question = nullptr;
        QLineEdit *answer = nullptr;
        platform::LineControl *rule = nullptr;
    };

    void makeTemplate();
    static void closeToWriting(const Controls &controls);
    Controls makeControls();
    void giveControls(const ExamModel &model, int row);
    void takeControls(int row);
    // The row whose control holds the keyboard focus, or 0.
    int focusedRow() const;

    QWidget *m_sheet;
    Controls m_template;
    // The rows that have controls now, in row order, and controls no row uses.
    std::map<int, Controls> m_rows;
    std::vector<Controls> m_spare;
    // The release that ends a double click is not a second click of the box.
    bool m_doubleClicked = false;
};

} // namespace exam
