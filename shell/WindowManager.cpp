#include "WindowManager.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>

namespace {
xcb_atom_t supportingCheckAtom(xcb_connection_t *connection)
{
    static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, /*only_if_exists=*/1, sizeof kName - 1, kName),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window that `owner`'s check property names; none if it has no such property or is gone.
std::optional<xcb_window_t> namedWindow(xcb_connection_t *connection, xcb_window_t owner,
                                        xcb_atom_t check)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, owner, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<xcb_window_t> named;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32
        && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return named;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}
} // namespace

bool windowManagerPlaces(const QWindow &window)
{
    // Other platforms may answer for X11 too (the offscreen one does, with no connection).
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_atom_t check = supportingCheckAtom(connection);
    const xcb_window_t root = rootOf(connection, xcb_window_t(window.winId()));
    if (check == XCB_ATOM_NONE || root == XCB_WINDOW_NONE)
        return false;
    // A manager that has gone leaves its root property naming a window that no longer exists.
    const std::optional<xcb_window_t> manager = namedWindow(connection, root, check);
    return manager && namedWindow(connection, *manager, check) == manager;
}
