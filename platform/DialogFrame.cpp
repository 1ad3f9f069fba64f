/*
 * Asks the X server which window manager is running and, when it is Openbox, replaces the dialog's
 * window type property. Each question is a request whose reply is waited for at once, on the
 * connection Qt already holds. A missing reply during the check counts as "not Openbox", and the
 * dialog then keeps the type it had.
 */
#include "platform/DialogFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* pConnection, const char* name) {
    // The 0 lets the server create a name it does not know yet, so a name no program has used
    // still gets an atom. The reply is malloc'ed by xcb and belongs to the caller; free accepts
    // the null of a failed request.
    xcb_intern_atom_reply_t* pReply = xcb_intern_atom_reply(
        pConnection,
        xcb_intern_atom(pConnection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (pReply) atom = pReply->atom;
    std::free(pReply);
    return atom;
}

// The one window property of the given type, or 0.
uint32_t WindowProperty(xcb_connection_t* pConnection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* pReply = xcb_get_property_reply(
        pConnection, xcb_get_property(pConnection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    uint32_t value = 0;
    // An absent property, or one of another type, comes back with no value bytes, so only a full
    // 4-byte window id is copied.
    if (pReply && xcb_get_property_value_length(pReply) == 4)
        std::memcpy(&value, xcb_get_property_value(pReply), 4);
    std::free(pReply);
    return value;
}

// The running window manager names itself on the window the root's check property names.
bool OpenboxRuns(xcb_connection_t* pConnection, xcb_window_t root) {
    const xcb_window_t check =
        WindowProperty(pConnection, root, Atom(pConnection, "_NET_SUPPORTING_WM_CHECK"));
    if (!check) return false;
    const xcb_atom_t name = Atom(pConnection, "_NET_WM_NAME");
    xcb_get_property_reply_t* pReply = xcb_get_property_reply(
        pConnection,
        xcb_get_property(pConnection, 0, check, name, Atom(pConnection, "UTF8_STRING"), 0, 16),
        nullptr);
    bool bOpenbox = false;
    if (pReply) {
        const auto* pName = static_cast<const char*>(xcb_get_property_value(pReply));
        const int nLength = xcb_get_property_value_length(pReply);
        // The name carries no terminating zero, so its length is compared first; this also keeps
        // memcmp inside the reply.
        bOpenbox = nLength == 7 && std::memcmp(pName, "Openbox", 7) == 0;
    }
    std::free(pReply);
    return bOpenbox;
}

}  // namespace

void KeepCloseBoxOnly(QWidget& dialog) {
    // Off an X server (Wayland, or the tests' offscreen windows) another platform decides the
    // frame; offscreen answers as X11 with no connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* pConnection = pX11 ? pX11->connection() : nullptr;
    if (!pConnection) return;
    // winId creates the native window if there is none yet, so the property can be set before the
    // first show.
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    const xcb_screen_t* pScreen = xcb_setup_roots_iterator(xcb_get_setup(pConnection)).data;
    if (!pScreen || !OpenboxRuns(pConnection, pScreen->root)) return;
    const std::array<xcb_atom_t, 2> types = {Atom(pConnection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                             Atom(pConnection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(pConnection, XCB_PROP_MODE_REPLACE, window,
                        Atom(pConnection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
    // The change has no reply to wait for, so without a flush it could stay in xcb's output
    // buffer.
    xcb_flush(pConnection);
}
