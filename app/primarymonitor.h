// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The monitors the X server has active, as RandR lists them.
using Monitors = std::unique_ptr<xcb_randr_get_monitors_reply_t, decltype(&std::free)>;
Monitors activeMonitors(xcb_connection_t *connection, xcb_window_t root);

// The monitor Qt takes for the primary screen, where both the scale is fitted
// and the backdrop shown: the primary one, or else the first active one with a
// size. Null if none.
const xcb_randr_monitor_info_t *primaryMonitor(const Monitors &monitors);
