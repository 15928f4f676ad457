/*
 * Keeps a top-level window's X11 titles empty. keepUntitled clears both title properties at once
 * and installs a filter, owned by the window, that clears them again on each WinIdChange. When
 * there is no X11 connection or no native window yet, clearTitles returns without doing anything.
 */
#include "ui/platform/UntitledWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the server creates the atom if it does not have one yet. A missing
    // reply yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates the reply with malloc, so the caller must free it. free on a null pointer does
    // nothing.
    std::free(reply);
    return atom;
}

void clearTitles(QWidget *window)
{
    // Other platforms (offscreen, Wayland) may answer with an interface that has no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // A widget with no native window yet has nothing to clear; the WinIdChange filter handles it
    // once the window exists.
    if (!connection || !window->internalWinId())
        return;
    const auto id = xcb_window_t(window->internalWinId());
    const xcb_atom_t netName = atomNamed(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // xcb buffers requests, so the flush sends the property changes now instead of waiting for a
    // later request.
    xcb_flush(connection);
}

// The platform writes the titles as it makes the native window, before it tells of the new id.
class TitleKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            clearTitles(static_cast<QWidget *>(watched));
        // Returning false lets the window go on to receive the event as usual.
        return false;
    }
};

} // namespace

void keepUntitled(QWidget *window)
{
    window->installEventFilter(new TitleKeeper(window));
    clearTitles(window);
}

} // namespace platform
