/*
 * Implements the desktop side of the dialog, screen, random and process seams with Qt message
 * boxes, the primary screen's size, a clock-seeded Mersenne Twister and an immediate process exit.
 */
#include "ui/platform/DesktopServices.h"

#include "core/platform/RuntimeError.h"
#include "ui/platform/Twips.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

bool DesktopDialogs::confirm(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavelin"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void DesktopDialogs::showRuntimeError(const RuntimeError &error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavelin"), error.message(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("RuntimeErrorBox"));
    box.exec();
}

QSize DesktopScreen::sizeInTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, a size of 800 by 600 pixels is converted to twips instead.
    const QSize pixels = screen ? screen->geometry().size() : QSize(800, 600);
    return QSize(toTwips(pixels.width()), toTwips(pixels.height()));
}

void ClockRandom::seedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folding the high half of the tick count into the low half lets both halves change the 32-bit
    // seed.
    m_engine.seed(std::mt19937::result_type(ticks ^ (ticks >> 32)));
}

float ClockRandom::next()
{
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return float(m_engine() >> 8) * (1.0f / 16777216.0f);
}

void DesktopProcess::endNow(int status)
{
    // Buffered output is flushed by hand because _Exit skips the normal exit cleanup.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace platform
