// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard, heard by the whole page: the menus' shortcuts, Alt and a
// menu's letter, the pop-up menu's key, Tab round the controls, and Space or
// Enter on a hotspot; the About box and an open menu take their own keys
// first. stop() leaves the keyboard alone once the module has been left.
function pageKeyboard(layout, state, m) {
    const { form, client, byName, root } = m.view;

    // The focus ring shows once the keyboard has been used on the window's
    // controls, and a press of the mouse or a finger hides it again, as in
    // the desktop window; the focus itself stays where it is.
    const keyboardUsed = () => root.classList.remove('unused');
    document.addEventListener('pointerdown', () => root.classList.add('unused'), true);

    // The shortcuts of both menus; the browser keeps some (Alt+F4 closes
    // its window, which ends the module as well).
    const shortcuts = [];
    for (const entry of [...layout.mainMenu, ...layout.popupMenu]) {
        if (entry.shortcut && !shortcuts.find((s) => s.shown === entry.shortcut))
            shortcuts.push({ shown: entry.shortcut, command: entry.command });
    }
    function shownAs(e) {
        const names = { Delete: 'Suppr' };
        let key = names[e.key] || (e.key.length === 1 ? e.key.toUpperCase() : e.key);
        let prefix = '';
        if (e.ctrlKey)
            prefix += 'Ctrl+';
        if (e.shiftKey)
            prefix += 'Maj+';
        if (e.altKey)
            prefix += 'Alt+';
        return prefix + key;
    }

    function onKey(e) {
        if (state.quit)
            return;
        if (state.aboutShown) {
            m.about.key(e);
            return;
        }
        // The scene in words, at any moment, a run's included.
        if (e.key === layout.texts.summaryKey && !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey) {
            e.preventDefault();
            m.hints.hide();
            m.commands.saySummary();
            return;
        }
        // The sound, at any moment but in an open menu, whose letters are its own.
        if (e.key.toUpperCase() === layout.texts.soundKey && !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey
            && !state.openMenus.length) {
            e.preventDefault();
            m.hints.hide();
            if (!e.repeat)
                m.sound.switchSound();
            return;
        }
        // During a run the window hears no key at all.
        if (!state.windowEnabled) {
            if (e.key !== 'F11' && e.key !== 'F5' && !(e.ctrlKey && e.key.toLowerCase() === 'r'))
                e.preventDefault();
            e.stopPropagation();
            return;
        }
        // A hint shown for the keyboard goes with Escape, as with the next key.
        if (m.hints.shown() && e.key === 'Escape') {
            e.preventDefault();
            m.hints.hide();
            return;
        }
        m.hints.hide();
        if (state.openMenus.length && m.menus.key(e)) {
            e.preventDefault();
            return;
        }
        const shortcut = shortcuts.find((s) => s.shown === shownAs(e));
        if (shortcut) {
            e.preventDefault();
            m.menus.close();
            m.commands.run(shortcut.command);
            return;
        }
        if (e.altKey && !e.ctrlKey && e.key.length === 1) {
            const item = m.menus.barItem(e.key.toLowerCase());
            if (item) {
                e.preventDefault();
                m.menus.openBar(item, true);
                return;
            }
        }
        if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
            e.preventDefault();
            const target = document.activeElement && form.contains(document.activeElement)
                ? document.activeElement : client;
            const r = m.fit.viewportRect(target);
            keyboardUsed();
            m.menus.openPopup(r.left + r.width / 2, r.top + r.height / 2, true);
            return;
        }
        // Tab goes round the controls in the window's order, as in the
        // desktop window, and shows the hint of the control it reaches.
        if (e.key === 'Tab' && !e.ctrlKey && !e.altKey) {
            const ring = layout.tabOrder.map((name) => byName[name]);
            const i = ring.indexOf(document.activeElement);
            e.preventDefault();
            const next = i < 0 ? (e.shiftKey ? ring.length - 1 : 0)
                : (i + (e.shiftKey ? ring.length - 1 : 1)) % ring.length;
            keyboardUsed();
            ring[next].focus({ preventScroll: true });
            m.hints.showFor(ring[next]);
            return;
        }
        // Space or Enter on a control acts on it as a click does; on a
        // hotspot, pressing it.
        if ((e.key === ' ' || e.key === 'Enter') && layout.tabOrder.some((name) => byName[name] === document.activeElement))
            keyboardUsed();
        const hotspot = document.activeElement && document.activeElement.closest
            && document.activeElement.closest('.hotspot');
        if (hotspot && (e.key === ' ' || e.key === 'Enter')) {
            e.preventDefault();
            if (!e.repeat)
                m.commands.press(hotspot);
        }
    }
    document.addEventListener('keydown', onKey, true);

    return { stop: () => document.removeEventListener('keydown', onKey, true) };
}
