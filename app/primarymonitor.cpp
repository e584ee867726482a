// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "primarymonitor.h"

#include <cstdlib>

// Asks the X server for its monitors, waiting for the answer, then picks one by walking that reply
// in place: the pick points into the reply, so the Monitors must outlive it.
Monitors activeMonitors(xcb_connection_t *connection, xcb_window_t root)
{
    return Monitors(
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr),
        &std::free);
}

const xcb_randr_monitor_info_t *primaryMonitor(const Monitors &monitors)
{
    // A failed request leaves a null reply, which the iterator below would dereference.
    if (!monitors)
        return nullptr;
    const xcb_randr_monitor_info_t *chosen = nullptr;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        if (it.data->width == 0 || it.data->height == 0)
            continue;
        // The first sized monitor stands in until a primary one turns up: of 0x0, 1920x1080 and a
        // primary 1280x1024, the second is taken, then replaced by the third.
        if (!chosen || it.data->primary)
            chosen = it.data;
        if (it.data->primary)
            break;
    }
    return chosen;
}
