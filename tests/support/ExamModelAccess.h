// The exam's figures that no view reads, for the tests that pin them: the model's, and the
// question files the sheet lists.
#pragma once

#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"
#include "ui/exam/ExamSheet.h"

#include <cstdint>
#include <vector>

namespace testing {

class ExamModelAccess
{
public:
    static exam::ExamModel &model(exam::ExamSheet &sheet) { return sheet.m_model; }
    static const platform::FileList &questionFiles(const exam::ExamSheet &sheet) { return sheet.m_questionFiles; }

    static std::int16_t highlightedRow(const exam::ExamModel &model) { return model.m_highlightedRow; }
    static bool answerEntered(const exam::ExamModel &model) { return model.m_answerEntered; }
    static std::int32_t correctCount(const exam::ExamModel &model) { return model.m_correctCount; }
    static std::int16_t topMark(const exam::ExamModel &model) { return model.m_topMark; }
    static std::int16_t secondsLeft(const exam::ExamModel &model) { return model.m_secondsLeft; }
    static std::int16_t pictureStep(const exam::ExamModel &model) { return model.m_pictureStep; }
    // The list positions the draw chose, slot r - 1 for row r.
    static const std::vector<std::int32_t> &drawn(const exam::ExamModel &model) { return model.m_drawn; }

    // A row's key, changed after the row was read.
    static void setKey(exam::ExamModel &model, int row, const QString &key) { model.rowAt(row).key = key; }
    // What a student's earlier moves would have left behind.
    static void setLeftovers(exam::ExamModel &model, std::int16_t currentRow, std::int16_t highlightedRow,
                             std::int32_t correctCount, bool answerEntered, std::int32_t pictureLeft)
    {
        model.m_currentRow = currentRow;
        model.m_highlightedRow = highlightedRow;
        model.m_correctCount = correctCount;
        model.m_answerEntered = answerEntered;
        model.m_pictureLeft = pictureLeft;
    }
    static void setCurrentRow(exam::ExamModel &model, std::int16_t row) { model.m_currentRow = row; }
    // The check alone, as leaving the current row runs it.
    static exam::ExamChanges checkAnswer(exam::ExamModel &model)
    {
        return model.step([&] { model.checkAnswer(); });
    }
};

} // namespace testing
