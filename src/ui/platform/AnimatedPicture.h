// The animated picture at the foot of the exam sheet: an animated GIF that can be
// given a file, shown, moved by its left edge and hidden, and nothing else.
#pragma once

#include <QLabel>

class QBuffer;
class QMovie;

namespace platform {

class AnimatedPicture : public QLabel
{
    Q_OBJECT

public:
    explicit AnimatedPicture(QWidget *parent);

    // Loads the file and animates it from then on. A file that cannot be loaded
    // leaves the control empty; that is no error.
    void setPictureFile(const QByteArray &path);
    void showPicture();
    void moveLeft(float leftTwips);
    void hidePicture();

private:
    QBuffer *m_data = nullptr;
    QMovie *m_movie = nullptr;
};

} // namespace platform
