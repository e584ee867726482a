// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaychoice.h"

#include "primarymonitor.h"
#include "windowlayout.h"

#include <wayland-client.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Qt's own base for its scale factor on X11: 96 dots per inch is a scale of 1.
constexpr double kBaseDpi = 96;
constexpr int kWindowWidth = sim::layout::kClientWidth;
constexpr int kWindowHeight = sim::layout::kWindowHeight;

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// What the desktop's X server says: its size and its font resolution.
struct XDesktop {
    bool reachable = false;
    int width = 0; // the primary monitor, in device pixels
    int height = 0;
    double dpi = 0; // Xft.dpi, 0 when not set
    std::string monitorName;
    int depth = 0; // of the root window's visual, which Qt's windows take, in bits a pixel
    bool trueColour = false; // that visual's pixels are colours, not indices into a palette
};

double xftDpi(std::string_view resources)
{
    constexpr std::string_view key = "Xft.dpi:";
    for (size_t at = 0; at < resources.size();) {
        const size_t end = std::min(resources.find('\n', at), resources.size());
        const std::string_view line = resources.substr(at, end - at);
        if (line.substr(0, key.size()) == key)
            return std::atof(std::string(line.substr(key.size())).c_str());
        at = end + 1;
    }
    return 0;
}

// The screen's size and its root window's visual, which Qt's windows take.
void readScreen(const xcb_screen_t &screen, XDesktop &desktop)
{
    desktop.reachable = true;
    desktop.width = screen.width_in_pixels;
    desktop.height = screen.height_in_pixels;
    desktop.depth = screen.root_depth;
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen.root_visual)
                desktop.trueColour = visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                    || visuals.data->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
        }
    }
}

// The primary monitor's size, and its name if wanted; with none active the
// whole root window's, as readScreen found it.
void readPrimaryMonitor(xcb_connection_t *connection, xcb_window_t root, bool wantName, XDesktop &desktop)
{
    const Monitors monitors = activeMonitors(connection, root);
    const xcb_randr_monitor_info_t *chosen = primaryMonitor(monitors);
    if (!chosen)
        return;
    desktop.width = chosen->width;
    desktop.height = chosen->height;
    if (!wantName)
        return;
    if (auto *name
        = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, chosen->name), nullptr)) {
        desktop.monitorName.assign(xcb_get_atom_name_name(name), size_t(xcb_get_atom_name_name_length(name)));
        std::free(name);
    }
}

XDesktop askXServer(const char *display, bool wantMonitorName)
{
    XDesktop desktop;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display, &screenNumber);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return desktop;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return desktop;
    const xcb_screen_t *screen = screens.data;
    readScreen(*screen, desktop);

    // Both questions in one round trip.
    xcb_prefetch_extension_data(connection, &xcb_randr_id);
    const xcb_get_property_cookie_t resourcesCookie = xcb_get_property(
        connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    if (auto *reply = xcb_get_property_reply(connection, resourcesCookie, nullptr)) {
        desktop.dpi = xftDpi(std::string_view(static_cast<const char *>(xcb_get_property_value(reply)),
            size_t(xcb_get_property_value_length(reply))));
        std::free(reply);
    }

    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (randr && randr->present)
        readPrimaryMonitor(connection, screen->root, wantMonitorName, desktop);
    return desktop;
}

// What a Wayland compositor says of its first output, the one Qt takes for
// the primary screen: its size in device pixels and its scale.
struct WaylandOutput {
    int width = 0;
    int height = 0;
    int scale = 1;
};

WaylandOutput askWaylandCompositor()
{
    struct Asked {
        wl_output *output = nullptr;
        WaylandOutput answer;
    } asked;
    static const wl_output_listener outputListener = {
        [](void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *, const char *,
            int32_t) {},
        [](void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t) {
            if (flags & WL_OUTPUT_MODE_CURRENT) {
                static_cast<WaylandOutput *>(data)->width = width;
                static_cast<WaylandOutput *>(data)->height = height;
            }
        },
        [](void *, wl_output *) {},
        [](void *data, wl_output *, int32_t factor) { static_cast<WaylandOutput *>(data)->scale = factor; },
        [](void *, wl_output *, const char *) {},
        [](void *, wl_output *, const char *) {},
    };
    static const wl_registry_listener registryListener = {
        [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
            auto *found = static_cast<Asked *>(data);
            if (found->output || std::strcmp(interface, wl_output_interface.name) != 0)
                return;
            // Version 2 has the output's scale.
            found->output = static_cast<wl_output *>(
                wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
            wl_output_add_listener(found->output, &outputListener, &found->answer);
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &asked);
    // The globals, then what the output says of itself.
    wl_display_roundtrip(display);
    if (asked.output)
        wl_display_roundtrip(display);
    if (asked.output)
        wl_output_destroy(asked.output);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    asked.answer.scale = std::max(1, asked.answer.scale);
    return asked.answer;
}

// The primary screen's entry of QT_SCREEN_SCALE_FACTORS: "2;1" by position,
// the primary screen coming first, or "HDMI-1=2;DP-1=1" by name.
double screenScaleFactor(const char *factors, const std::string &primaryName)
{
    const std::string_view list(factors);
    size_t at = 0;
    int index = 0;
    while (at <= list.size()) {
        const size_t end = std::min(list.find(';', at), list.size());
        const std::string_view entry = list.substr(at, end - at);
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            if (index == 0)
                return std::atof(std::string(entry).c_str());
        } else if (entry.substr(0, equals) == primaryName) {
            return std::atof(std::string(entry.substr(equals + 1)).c_str());
        }
        ++index;
        at = end + 1;
    }
    return 1;
}

void setVariable(const char *name, int value) { setenv(name, std::to_string(value).c_str(), 1); }

} // namespace

int wholeScale(double requested, int screenWidth, int screenHeight)
{
    // 1.5 becomes 1 and 1.75 becomes 2: the nearest step, halves down, as Qt's
    // own rounding that prefers the smaller step.
    int step = std::max(1, int(std::ceil(requested - 0.5)));
    if (screenWidth > 0 && screenHeight > 0)
        step
            = std::min(step, std::max(1, std::min(screenWidth / kWindowWidth, screenHeight / kWindowHeight)));
    return step;
}

ChosenDisplay chooseDisplayAndScale()
{
    const char *platform = variable("QT_QPA_PLATFORM");
    const char *display = variable("DISPLAY");
    const bool wayland = variable("WAYLAND_DISPLAY") != nullptr;
    const bool onX11 = platform ? std::strncmp(platform, "xcb", 3) == 0 : display != nullptr;
    const char *screenFactors = variable("QT_SCREEN_SCALE_FACTORS");

    XDesktop desktop;
    if (onX11)
        desktop = askXServer(display, screenFactors && std::strchr(screenFactors, '='));
    // On a screen of 256 colours Qt paints nothing and says so without end.
    // 15 bits of true colour are enough: a remote desktop's 16 show every
    // colour of the pictures but for a shade.
    if (desktop.reachable && (!desktop.trueColour || desktop.depth < kFewestBitsPerPixel))
        return {false, desktop.depth};
    // A Wayland session's X server, when it answers, is the one to use: there
    // the windows can be placed, and the backdrop kept under the window.
    if (!platform && wayland && desktop.reachable)
        setenv("QT_QPA_PLATFORM", "xcb", 1);

    const bool highDensity
        = !variable("QT_ENABLE_HIGHDPI_SCALING") || std::atoi(variable("QT_ENABLE_HIGHDPI_SCALING"));
    const double platformFactor = highDensity && desktop.dpi > 0 ? desktop.dpi / kBaseDpi : 1.0;
    const char *scaleFactor = variable("QT_SCALE_FACTOR");
    double requested = platformFactor;
    if (scaleFactor)
        requested *= std::atof(scaleFactor);
    if (screenFactors)
        requested *= screenScaleFactor(screenFactors, desktop.monitorName);
    if (requested == 1.0)
        return {}; // nothing asked: Qt's own defaults, untouched

    // Qt is then told the whole step itself, with its own scaling from the
    // font resolution off. Its own scaling would have taken the font
    // resolution into the scale and left fonts and the style's measures at
    // 96 dots per inch: so do they stay.
    int screenWidth = desktop.reachable ? desktop.width : 0;
    int screenHeight = desktop.height;
    // Natively on Wayland, the compositor's output: its own scale stays
    // outside Qt's, which is set to 1 for it here, so the step is what fits
    // in the output's size at its scale.
    if (!desktop.reachable && wayland && (!platform || std::strncmp(platform, "wayland", 7) == 0)) {
        const WaylandOutput output = askWaylandCompositor();
        screenWidth = output.width / output.scale;
        screenHeight = output.height / output.scale;
    }
    const int step = wholeScale(requested, screenWidth, screenHeight);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setVariable("QT_SCALE_FACTOR", step);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    if (highDensity && desktop.dpi > 0 && !variable("QT_FONT_DPI"))
        setVariable("QT_FONT_DPI", int(kBaseDpi));
    return {};
}
