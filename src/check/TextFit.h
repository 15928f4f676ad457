// Whether a banner, a question or an answer shows whole in the exam sheet's boxes, in the sheet's own fonts.
#pragma once

#include <QString>

namespace check {

struct Fit
{
    bool fits = true;
    // How much the text takes and how much room there is: pixels across for a banner and
    // an answer, lines for a question.
    int needed = 0;
    int room = 0;
};

class TextFit
{
public:
    virtual ~TextFit() = default;
    virtual Fit banner(const QString &text) const = 0;
    virtual Fit question(const QString &text) const = 0;
    virtual Fit answer(const QString &text) const = 0;
};

// Measures with the fonts installed on this machine; needs a QGuiApplication.
class FontTextFit : public TextFit
{
public:
    Fit banner(const QString &text) const override;
    Fit question(const QString &text) const override;
    Fit answer(const QString &text) const override;
};

} // namespace check
