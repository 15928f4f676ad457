/*
 * Wraps a label that plays an animated picture read whole into memory; the label ignores the
 * mouse, and showing, hiding and moving only change its visibility or its left edge in twips.
 */
#include "ui/platform/AnimatedPicture.h"

#include "core/platform/Files.h"
#include "ui/platform/Twips.h"

#include <QBuffer>
#include <QMovie>

namespace platform {

AnimatedPicture::AnimatedPicture(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
}

void AnimatedPicture::setPictureFile(const QByteArray &path)
{
    QByteArray bytes;
    try {
        bytes = readWholeFile(path);
    } catch (const std::exception &) {
        return;
    }
    // The old movie is stopped and deleted before the buffer it reads from.
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        delete m_data;
        m_movie = nullptr;
        m_data = nullptr;
    }
    // The movie reads from memory so that a path of any encoding works.
    m_data = new QBuffer(this);
    m_data->setData(bytes);
    m_data->open(QIODevice::ReadOnly);
    m_movie = new QMovie(m_data, QByteArray(), this);
    // Bytes the movie cannot decode leave no movie at all, since the old one is already gone.
    if (!m_movie->isValid()) {
        delete m_movie;
        delete m_data;
        m_movie = nullptr;
        m_data = nullptr;
        return;
    }
    setMovie(m_movie);
    m_movie->start();
}

void AnimatedPicture::showPicture()
{
    setVisible(true);
}

void AnimatedPicture::moveLeft(float leftTwips)
{
    TwipRect rect = twipRect(this);
    rect.left = leftTwips;
    setTwipRect(this, rect);
}

void AnimatedPicture::hidePicture()
{
    setVisible(false);
}

} // namespace platform
