// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The mouse and the finger on the window. Any button pressed over a hotspot
// counts, when it goes down, as on the desktop; a right-click opens the
// pop-up menu when the button comes up. A tap presses as a click does. A
// finger resting on a control shows its hint until it lifts; a long press
// opens the pop-up menu at the finger when it lifts, as a right-click does,
// and presses nothing. A finger that moves on (scrolling the page) or a
// second finger does neither. Nothing to call: it only listens.
function pagePointer(layout, state, m) {
    const { form, client, byName } = m.view;
    const LONG_PRESS_MS = 500;
    const TOUCH_SLOP = 10; // CSS pixels
    let touch = null; // the finger down, if one is
    let clickAfterLongPress = false;

    // In another page's frame (a school portal's, say), a press gives the
    // frame the keyboard, as a click on a window does: the presses that
    // leave the focus where it is would leave it in the page around. A press
    // on what takes no focus itself (the backdrop, a label, a hotspot, a
    // button) leaves the focus where it is, rather than on the document,
    // where the next Space did nothing; where it is nowhere in the module
    // (the frame's first click), it goes where the keyboard starts, to
    // neuron 1.
    const focusable = '[tabindex], button, a[href], input, select, textarea';
    document.addEventListener('pointerdown', (e) => {
        if (!document.hasFocus())
            window.focus();
        if (state.quit || state.aboutShown)
            return;
        if (!(e.target instanceof Element) || !e.target.closest(focusable))
            e.preventDefault();
        const active = document.activeElement;
        if (!active || active === document.body || !form.contains(active))
            byName[layout.neurons[0]].focus({ preventScroll: true });
    }, true);
    client.addEventListener('pointerdown', (e) => {
        m.hints.hide();
        if (!state.windowEnabled || state.quit)
            return;
        m.menus.close();
        const target = e.target.closest('.hotspot');
        if (target)
            e.preventDefault();
        if (e.pointerType === 'touch')
            touchDown(e);
        else if (target)
            m.commands.press(target);
    });
    client.addEventListener('pointerup', (e) => {
        if (e.pointerType === 'touch')
            touchUp(e);
        else if (e.button === 2 && state.windowEnabled && !state.quit)
            m.menus.openPopup(e.clientX, e.clientY);
    });

    // ---- Touch -------------------------------------------------------------
    function touchDown(e) {
        if (touch) {
            endTouch();
            return;
        }
        const t = {
            id: e.pointerId, at: [e.clientX, e.clientY], long: false,
            hotspot: e.target.closest('.hotspot'), hinted: e.target.closest('[data-hint]'),
        };
        t.timer = m.clock.setTimeout(() => {
            t.long = true;
            if (t.hinted && state.windowEnabled)
                m.hints.showAt(t.hinted, t.at);
        }, LONG_PRESS_MS);
        touch = t;
    }
    function endTouch() {
        if (touch)
            m.clock.clear(touch.timer);
        touch = null;
        m.hints.forget();
    }
    function touchUp(e) {
        if (!touch || e.pointerId !== touch.id)
            return;
        const { long, hotspot } = touch;
        endTouch();
        if (!state.windowEnabled || state.quit)
            return;
        if (long) {
            clickAfterLongPress = true;
            // The menus are built after this module.
            form.querySelectorAll('.menu').forEach(guard);
            m.menus.openPopup(e.clientX, e.clientY);
        } else if (hotspot) {
            m.commands.press(hotspot);
        }
    }
    client.addEventListener('pointercancel', (e) => {
        if (touch && e.pointerId === touch.id)
            endTouch();
    });
    client.addEventListener('pointermove', (e) => {
        if (e.pointerType === 'touch' && touch && e.pointerId === touch.id
            && Math.hypot(e.clientX - touch.at[0], e.clientY - touch.at[1]) > TOUCH_SLOP)
            endTouch();
    });
    // The click a long press may end in is not a click on what lay under it.
    form.addEventListener('pointerdown', () => {
        clickAfterLongPress = false;
    }, true);
    // Of the window's components only its buttons and the menus act on a
    // click; each hears its own (menus.js), and each is kept from the one a
    // long press ends in. The pop-up that press opens lies under the finger:
    // where the finger was on one of its items (the menu moved up to fit,
    // as on a phone), that click chose the item and closed the menu at once.
    const guarded = new WeakSet();
    function guard(e) {
        if (guarded.has(e))
            return;
        guarded.add(e);
        e.addEventListener('click', (click) => {
            if (clickAfterLongPress) {
                clickAfterLongPress = false;
                click.preventDefault();
                click.stopImmediatePropagation();
            }
        }, true);
    }
    form.querySelectorAll('.button').forEach(guard);
    document.addEventListener('contextmenu', (e) => e.preventDefault());

    return {};
}
