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
    // WebKit's zoom (Safari's Cmd+plus) leaves devicePixelRatio as it was:
    // the page only gets fewer and larger CSS pixels, and a resize while the
    // window keeps its size. The zoom is the part of that change that
    // devicePixelRatio does not follow: none in Chromium and Firefox, whose
    // ratio follows their zoom. A pinch (the visual viewport's own scale) or a
    // new size of the window is no zoom. A page opened already zoomed cannot
    // tell.
    let lastView = null;
    function followZoom() {
        const vv = window.visualViewport;
        const now = {
            outer: [window.outerWidth, window.outerHeight],
            size: vv ? [vv.width, vv.height] : [window.innerWidth, window.innerHeight],
            pinched: vv ? Math.abs(vv.scale - 1) > 1e-3 : false,
            ratio: window.devicePixelRatio || 1,
        };
        const was = lastView;
        lastView = now;
        if (!was || now.pinched || was.pinched || now.outer[0] !== was.outer[0] || now.outer[1] !== was.outer[1])
            return;
        const across = was.size[0] / now.size[0], down = was.size[1] / now.size[1];
        const leftOut = across * was.ratio / now.ratio;
        if (Math.abs(across - down) <= 1e-3 * across && Math.abs(leftOut - 1) > 0.01)
            // Rid of the visual viewport's float rounding, which would tip a
            // ratio of 3.5 (175 % on a screen of twice the density) under.
            state.pageZoom = Math.round(state.pageZoom * leftOut * 1e6) / 1e6;
    }

    // WebKit paints a canvas on whole CSS pixels of the layer it is drawn in:
    // zoomed to a box that is not (1.5 CSS pixels a picture pixel on a screen
    // of twice the density, an iPad's), a picture is stretched to the next
    // whole CSS pixel and some of its columns land a screen pixel off. Laid
    // out at its own size and scaled by a transform, it is painted on whole
    // pixels of its own, which the transform puts on whole screen pixels.
    // WebKit's own zoom counts as the module's. WebKit is the engine whose
    // boxes leave CSS zoom out; the others paint canvases on the screen's
    // pixels and keep the zoom.
    const boxesLeaveZoomOut = (() => {
        const probe = document.createElement('div');
        probe.style.cssText = 'position: absolute; visibility: hidden; zoom: 2; width: 10px; height: 10px';
        document.body.appendChild(probe);
        const width = probe.getBoundingClientRect().width;
        probe.remove();
        return width < 15;
    })();
    function scalePictures() {
        const zoom = state.scale * state.pageZoom;
        for (const c of m.view.pictures) {
            c.style.width = c.width / zoom + 'px';
            c.style.height = c.height / zoom + 'px';
            c.style.transformOrigin = '0 0';
            c.style.transform = `scale(${zoom})`;
        }
    }

    function fit() {
        followZoom();
        const ratio = (window.devicePixelRatio || 1) * state.pageZoom;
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
            if (boxesLeaveZoomOut)
                scalePictures();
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
