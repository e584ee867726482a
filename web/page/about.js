// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box, a modal dialog in the window's place, built from its own
// layout tree. open() shows it with the focus on OK, close() gives the
// window back with its focus; key(e) takes every key while it shows.
//
// Meanwhile the window is behind it, unseen and out of the pointer's way,
// but still there for screen readers, with the menu the box was chosen from
// still open: a reader tells that the focus has entered a dialog only when
// what it came from is still there to compare (Orca, in Chromium and in
// Firefox, read « OK bouton » alone when the window went away with it).
function pageAbout(layout, state, m) {
    const { root, form, byName, element, applyFont, build } = m.view;

    const about = element('div', 'FormAbout');
    about.setAttribute('role', 'dialog');
    about.setAttribute('aria-modal', 'true');
    about.setAttribute('aria-label', layout.about.title);
    about.style.width = layout.about.width + 'px';
    about.style.height = layout.about.height + 'px';
    about.style.background = layout.about.color;
    applyFont(about, layout.about.font);
    about.hidden = true;
    root.appendChild(about);
    for (const spec of layout.about.children)
        build(about, spec);
    const ok = byName.BitBtn1;
    ok.addEventListener('click', closeAbout);
    ok.addEventListener('mousedown', (e) => e.preventDefault());

    function openAbout() {
        m.hints.hide();
        state.focusBeforeAbout = form.contains(document.activeElement) ? document.activeElement : null;
        form.classList.add('behind');
        about.hidden = false;
        state.aboutShown = true;
        m.fit.fit();
        ok.focus({ preventScroll: true });
        m.voice.speak(layout.texts.aboutBox);
    }
    function closeAbout() {
        if (!state.aboutShown)
            return;
        about.hidden = true;
        form.classList.remove('behind');
        state.aboutShown = false;
        m.fit.fit();
        // A menu it was chosen from gives the focus back to where it was
        // before the menu opened.
        m.menus.close();
        if (state.focusBeforeAbout && document.contains(state.focusBeforeAbout)
            && !state.focusBeforeAbout.closest('.menu'))
            state.focusBeforeAbout.focus({ preventScroll: true });
        else if (document.activeElement === ok)
            ok.blur();
    }
    function aboutKey(e) {
        // Enter and Space press OK; nothing else, Escape included, acts.
        if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            if (!e.repeat)
                closeAbout();
        } else if (e.key === 'Escape' || e.key === 'Tab' || e.key === 'Delete') {
            e.preventDefault();
        }
    }

    return { open: openAbout, close: closeAbout, key: aboutKey };
}
