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

    // Each of the keys below takes the key and says so, or leaves it to the
    // next, in this order.
    const plain = (e) => !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey;

    // The scene in words, at any moment, a run's included.
    function summaryKey(e) {
        if (e.key !== layout.texts.summaryKey || !plain(e))
            return false;
        e.preventDefault();
        m.hints.hide();
        m.commands.saySummary();
        return true;
    }
    // A letter that turns the voice or the sound on and off, at any moment,
    // a run's included, but in an open menu, which takes plain letters.
    function switchKey(letter, turn) {
        return (e) => {
            if (e.key.toUpperCase() !== letter || !plain(e) || state.openMenus.length)
                return false;
            e.preventDefault();
            m.hints.hide();
            if (!e.repeat)
                turn();
            return true;
        };
    }
    const voiceKey = switchKey(layout.texts.voiceKey, () => m.voice.toggle());
    const soundKey = switchKey(layout.texts.soundKey, () => m.sound.switchSound());
    // During a run the window hears no key at all.
    function duringRun(e) {
        if (state.windowEnabled)
            return false;
        if (e.key !== 'F11' && e.key !== 'F5' && !(e.ctrlKey && e.key.toLowerCase() === 'r'))
            e.preventDefault();
        e.stopPropagation();
        return true;
    }
    // A hint shown for the keyboard goes with Escape, as with the next key.
    function hintKey(e) {
        const escaped = m.hints.shown() && e.key === 'Escape';
        if (escaped)
            e.preventDefault();
        m.hints.hide();
        return escaped;
    }
    function openMenuKey(e) {
        if (!state.openMenus.length || !m.menus.key(e))
            return false;
        e.preventDefault();
        return true;
    }
    function shortcutKey(e) {
        const shortcut = shortcuts.find((s) => s.shown === shownAs(e));
        if (!shortcut)
            return false;
        e.preventDefault();
        m.menus.close();
        m.commands.run(shortcut.command);
        return true;
    }
    // Alt and a menu's letter opens it.
    function menuLetterKey(e) {
        const item = e.altKey && !e.ctrlKey && e.key.length === 1 && m.menus.barItem(e.key.toLowerCase());
        if (!item)
            return false;
        e.preventDefault();
        m.menus.openBar(item, true);
        return true;
    }
    function popupKey(e) {
        if (e.key !== 'ContextMenu' && !(e.shiftKey && e.key === 'F10'))
            return false;
        e.preventDefault();
        const target = document.activeElement && form.contains(document.activeElement)
            ? document.activeElement : client;
        const r = m.fit.viewportRect(target);
        keyboardUsed();
        m.menus.openPopup(r.left + r.width / 2, r.top + r.height / 2, true);
        return true;
    }
    // Tab goes round the controls in the window's order, as in the desktop
    // window, and shows the hint of the control it reaches.
    function tabKey(e) {
        if (e.key !== 'Tab' || e.ctrlKey || e.altKey)
            return false;
        const ring = layout.tabOrder.map((name) => byName[name]);
        const i = ring.indexOf(document.activeElement);
        e.preventDefault();
        const next = i < 0 ? (e.shiftKey ? ring.length - 1 : 0)
            : (i + (e.shiftKey ? ring.length - 1 : 1)) % ring.length;
        keyboardUsed();
        ring[next].focus({ preventScroll: true });
        m.hints.showFor(ring[next]);
        m.voice.reached(ring[next]);
        return true;
    }
    // Space or Enter on a control acts on it as a click does; on a hotspot,
    // pressing it.
    function pressKey(e) {
        if (e.key !== ' ' && e.key !== 'Enter')
            return false;
        if (layout.tabOrder.some((name) => byName[name] === document.activeElement))
            keyboardUsed();
        const hotspot = document.activeElement && document.activeElement.closest
            && document.activeElement.closest('.hotspot');
        if (!hotspot)
            return false;
        e.preventDefault();
        if (!e.repeat)
            m.commands.press(hotspot);
        return true;
    }
    const keys = [summaryKey, voiceKey, soundKey, duringRun, hintKey, openMenuKey, shortcutKey, menuLetterKey, popupKey,
        tabKey, pressKey];

    function onKey(e) {
        if (state.quit)
            return;
        if (state.aboutShown)
            m.about.key(e);
        else
            keys.some((take) => take(e));
    }
    document.addEventListener('keydown', onKey, true);

    return { stop: () => document.removeEventListener('keydown', onKey, true) };
}
