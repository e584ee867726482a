// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The projector: the module at the largest whole scale that fits, centred,
// kept so as the window, the zoom or the display scaling change. fit() lays
// it out again (the About box shown or closed); viewportRect and modulePoint
// turn the pointer's place into the window's own pixels; stop() no longer
// follows the window once the module has been left.
function pageFit(layout, state, m) {
    const { root } = m.view;
    const MENU_BAR_HEIGHT = layout.menuBarHeight;

    // An element's box in the viewport's pixels, where the pointer's
    // clientX and clientY are. WebKit's getBoundingClientRect leaves the
    // module's CSS zoom out, Chromium's and Firefox's count it: the module's
    // box against its own size says which, however the scale is applied.
    function viewportRect(e) {
        const r = e.getBoundingClientRect();
        const counted = root.getBoundingClientRect().width / (root.offsetWidth || 1);
        const k = counted > 0 ? state.scale / counted : 1;
        return { left: r.left * k, top: r.top * k, width: r.width * k, height: r.height * k };
    }

    // A point of the viewport in the window's own pixels, from e's corner.
    function modulePoint(e, clientX, clientY) {
        const r = viewportRect(e);
        return [(clientX - r.left) / state.scale, (clientY - r.top) / state.scale];
    }

    // Counted in the screen's own pixels, so that every picture pixel is a
    // whole block of them: the browser's zoom and the system's display
    // scaling change the page's CSS pixels, not the window. Never below
    // what the zoom itself asks for, to the nearest whole number, so that
    // Ctrl+plus enlarges (scrolling once the module no longer fits) and
    // never shrinks. A touch tablet has no such zoom (it is pinched, and
    // the page stays as laid out): there the module shows whole.
    const coarse = window.matchMedia('(pointer: coarse)');
    function fit() {
        const ratio = window.devicePixelRatio || 1;
        const w = Math.max(layout.width, layout.about.width);
        const h = Math.max(MENU_BAR_HEIGHT + layout.height, layout.about.height);
        const view = document.documentElement;
        const screenWidth = view.clientWidth * ratio, screenHeight = view.clientHeight * ratio;
        const fits = Math.floor(Math.min(screenWidth / w, screenHeight / h) + 1e-6);
        const next = Math.max(1, fits, coarse.matches ? 1 : Math.round(ratio));
        if (next !== state.devicePixels || next / ratio !== state.scale || !root.style.zoom) {
            state.devicePixels = next;
            state.scale = next / ratio;
            root.style.zoom = String(state.scale);
            m.pictures.setCursorScale(Math.max(1, Math.round(state.scale)));
            root.style.setProperty('--finger-item', Math.max(22, Math.ceil(44 / state.scale)) + 'px');
        }
        // Centred, at a place that is whole in both CSS and screen pixels:
        // browsers snap a layer's place to either.
        const [sw, sh] = state.aboutShown ? [layout.about.width, layout.about.height]
            : [layout.width, MENU_BAR_HEIGHT + layout.height];
        let step = 1;
        while (step < 20 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-4)
            ++step;
        const place = (room, size) => Math.max(0, step * Math.floor((room - size * state.scale) / 2 / step));
        root.style.left = place(view.clientWidth, sw) / state.scale + 'px';
        root.style.top = place(view.clientHeight, sh) / state.scale + 'px';
    }
    // A new zoom or display scaling that leaves the window's size in CSS
    // pixels as it was fires no resize.
    function watchRatio() {
        const ratio = window.devicePixelRatio || 1;
        let query = window.matchMedia(`(resolution: ${ratio}dppx)`);
        // Safari before 16 knows only its own name for it.
        if (query.media === 'not all')
            query = window.matchMedia(`(-webkit-device-pixel-ratio: ${ratio})`);
        query.addEventListener('change', function changed() {
            query.removeEventListener('change', changed);
            if (!state.quit) {
                fit();
                watchRatio();
            }
        });
    }
    window.addEventListener('resize', fit);
    coarse.addEventListener('change', () => {
        if (!state.quit)
            fit();
    });
    watchRatio();
    fit();

    return { fit, viewportRect, modulePoint, stop: () => window.removeEventListener('resize', fit) };
}
