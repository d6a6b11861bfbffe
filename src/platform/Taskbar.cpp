// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {

namespace {
xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}
}

void zSkipTaskbar(QWidget *w)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t win = static_cast<xcb_window_t>(w->winId());
    // Each lookup waits for the X server; Open All shows a window per file. A process-wide cache
    // of the two atoms: the names keep them as long as the connection lives, so they are looked
    // up again only for another connection or after a lookup that failed.
    static xcb_connection_t *known = nullptr;
    static xcb_atom_t state = XCB_ATOM_NONE;
    static xcb_atom_t skip = XCB_ATOM_NONE;
    if (known != c || state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) {
        known = c;
        state = internAtom(c, "_NET_WM_STATE");
        skip = internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    }
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    if (!w->isVisible()) {
        // Qt merges what it finds here into the state it sets when the window is mapped.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, win, state, XCB_ATOM_ATOM, 32, 1, &skip);
    } else {
        xcb_client_message_event_t ev = {};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = win;
        ev.type = state;
        ev.data.data32[0] = 1; // add
        ev.data.data32[1] = skip;
        ev.data.data32[3] = 1; // from a normal application
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&ev));
    }
    xcb_flush(c);
}

} // namespace platform
