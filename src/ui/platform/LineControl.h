// A thin straight line between two points given in twips of its parent.
#pragma once

#include <QWidget>

namespace platform {

class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(QWidget *parent);

    void setEnds(float x1, float y1, float x2, float y2);
    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

} // namespace platform
