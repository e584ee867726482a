// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The hints: a control's, shown below the mouse pointer once it has rested
// there, for a while; above a finger that rests (showAt, from the touch
// handling). hide() takes the one shown away; forget() forgets the control
// as well, so that no hint comes for it until the pointer comes back.
function pageHints(state, m) {
    const { root, client, hint } = m.view;
    const HINT_DELAY_MS = 700;
    const HINT_SHOWN_MS = 10000;
    let hintTimer = 0;
    let hintTarget = null;
    let lastPointer = [0, 0];

    function hideHint() {
        m.clock.clear(hintTimer);
        hintTimer = 0;
        hint.hidden = true;
    }
    function forget() {
        hintTarget = null;
        hideHint();
    }
    // Fingers are followed by the touch handling.
    client.addEventListener('pointermove', (e) => {
        if (e.pointerType === 'touch')
            return;
        lastPointer = [e.clientX, e.clientY];
        const target = state.windowEnabled ? e.target.closest('[data-hint]') : null;
        if (target !== hintTarget) {
            hintTarget = target;
            hideHint();
            if (target)
                hintTimer = m.clock.setTimeout(showHint, HINT_DELAY_MS);
        }
    });
    client.addEventListener('pointerleave', forget);
    // byTouch: above the finger, which would hide it below.
    function showHint(byTouch) {
        // No hint over an open menu, nor while the window is deaf.
        if (!hintTarget || !state.windowEnabled || state.openMenus.length)
            return;
        const { modulePoint } = m.fit;
        hint.textContent = hintTarget.dataset.hint;
        const [x, y] = modulePoint(root, lastPointer[0], lastPointer[1]);
        hint.style.left = (x + 2) + 'px';
        hint.style.top = (y + 17) + 'px';
        hint.hidden = false;
        hintTimer = m.clock.setTimeout(hideHint, HINT_SHOWN_MS);
        // Kept inside the page.
        const top = modulePoint(root, 0, 0)[1];
        const [right, bottom] = modulePoint(root, window.innerWidth, window.innerHeight);
        if (x + 2 + hint.offsetWidth > right)
            hint.style.left = (right - hint.offsetWidth) + 'px';
        const gap = byTouch === true ? 32 / state.scale : 4;
        if (y + 17 + hint.offsetHeight > bottom || byTouch === true)
            hint.style.top = Math.max(top, y - gap - hint.offsetHeight) + 'px';
    }

    return {
        hide: hideHint,
        forget,
        shown: () => !hint.hidden,
        // A control the keyboard reaches: its hint as the mouse would show it
        // at the control's lower left.
        showFor(control) {
            hideHint();
            if (!control.dataset.hint || !state.windowEnabled)
                return;
            const r = m.fit.viewportRect(control);
            hintTarget = control;
            lastPointer = [r.left - 2 * state.scale, r.top + r.height - 17 * state.scale];
            showHint();
        },
        showAt(target, at) {
            hintTarget = target;
            lastPointer = at;
            showHint(true);
        },
    };
}
