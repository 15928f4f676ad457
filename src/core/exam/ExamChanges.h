// What one step of the exam changed, so that a view repaints that and nothing else.
#pragma once

#include <algorithm>
#include <exception>
#include <vector>

namespace exam {

struct ExamChanges
{
    // Rows whose controls show something new, each once, in the order first changed.
    std::vector<int> rows;
    // Every row may show something new (the marking).
    bool allRows = false;
    // The banner line at the foot.
    bool banner = false;
    // The count and the running mark.
    bool score = false;
    // The time left.
    bool clock = false;
    // The animated picture's place.
    bool picture = false;
    // Not started, running or marked.
    bool state = false;
    // The sheet's place in the viewport.
    bool sheetTop = false;
    // The row whose answer box takes the focus; 0 for none.
    int focusRow = 0;
    // The row a check has just given its verdict, to be told as well as painted; 0 for none.
    int judgedRow = 0;
    // What cut the step short, if anything: raised again by the view once it has shown
    // what the step changed before it.
    std::exception_ptr failure;

    // A step touches a row or two, so the list stays short.
    void row(int r)
    {
        if (std::find(rows.begin(), rows.end(), r) == rows.end())
            rows.push_back(r);
    }
};

} // namespace exam
