// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page is at any moment, in one place: the modules read and change
// it here rather than each keeping a part of it. What only one module uses
// (a timer's handle, a press in progress) stays in that module.
function pageState() {
    return {
        windowEnabled: true, // false during a run: the window hears nothing
        startEnabled: true, // « Départ »
        ticks: 0, // the run timer's ticks since it started
        quit: false, // the module has been left
        aboutShown: false,
        soundOn: false, // the oscilloscope's sound, off until S
        scale: 1, // the module's CSS zoom
        devicePixels: 1, // screen pixels per picture pixel
        pageZoom: 1, // the browser's zoom that devicePixelRatio leaves out (WebKit's)
        openMenus: [], // the open menus, outermost first
        openBarItem: null, // the menu bar's item whose menu is open
        // Where the keyboard's focus goes back to when a menu closes, a run
        // ends or the About box closes.
        focusBeforeMenu: null,
        focusBeforeRun: null,
        focusBeforeAbout: null,
    };
}
