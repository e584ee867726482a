// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar, the pop-up menu and their submenus, from the layout's menu
// tables: opened by the mouse, a finger or the keyboard, each item running
// its command. close() closes whatever is open; key(e) takes a key while a
// menu is open, saying whether it did.
function pageMenus(layout, state, m) {
    const { form, client, element } = m.view;
    const MENU_BAR_HEIGHT = layout.menuBarHeight;

    const bar = element('div', 'MainMenu1');
    bar.setAttribute('role', 'menubar');
    bar.style.width = layout.width + 'px';
    form.insertBefore(bar, client);

    function captionNodes(caption) {
        const span = document.createElement('span');
        span.className = 'caption';
        const amp = caption.indexOf('&');
        if (amp < 0) {
            span.textContent = caption;
            return { span, key: '' };
        }
        span.appendChild(document.createTextNode(caption.slice(0, amp)));
        const u = document.createElement('u');
        u.textContent = caption[amp + 1];
        span.appendChild(u);
        span.appendChild(document.createTextNode(caption.slice(amp + 2)));
        return { span, key: caption[amp + 1].toLowerCase() };
    }

    // An item of the bar (cls 'baritem') or of a menu ('menuitem'): its
    // caption, with the letter that picks it underlined.
    function itemOf(entry, cls) {
        const item = element('div', entry.name, cls);
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        const { span, key } = captionNodes(entry.caption);
        item.appendChild(span);
        item.dataset.key = key;
        return item;
    }

    function menuItem(entry, container) {
        const item = itemOf(entry, 'menuitem');
        item.dataset.command = entry.command;
        const shortcut = document.createElement('span');
        shortcut.className = 'shortcut';
        shortcut.textContent = entry.shortcut;
        item.appendChild(shortcut);
        if (entry.shortcut)
            item.setAttribute('aria-keyshortcuts', ariaKeys(entry.shortcut));
        container.appendChild(item);
        return item;
    }

    function ariaKeys(shown) {
        return shown.replace('Suppr', 'Delete').replace('Maj', 'Shift').replace('Ctrl', 'Control');
    }

    // Clicks are heard by the menus and the buttons themselves, never by the
    // window around them: browsers tell screen readers that whatever lies
    // inside an element that hears clicks is clickable, and the
    // oscilloscope's screen and the muscle were said « cliquable ».
    function onMenuClick(e) {
        const item = e.target.closest('.menuitem');
        if (item && state.windowEnabled && !state.aboutShown)
            choose(item);
    }

    function newMenu(id, label) {
        const menu = element('div', id, 'menu');
        menu.setAttribute('role', 'menu');
        if (label)
            menu.setAttribute('aria-label', label);
        menu.hidden = true;
        menu.addEventListener('click', onMenuClick);
        form.appendChild(menu);
        return menu;
    }

    // A menu table: each depth 0 entry made and placed by top(entry), each
    // depth 1 entry an item of the submenu of the depth 0 entry before it.
    function buildMenus(entries, top) {
        let submenu = null;
        for (const entry of entries) {
            if (entry.depth === 1) {
                menuItem(entry, submenu);
                continue;
            }
            const item = top(entry);
            if (entry.command === 'submenu') {
                submenu = newMenu(entry.name + '_menu', item.querySelector('.caption').textContent);
                item.setAttribute('aria-haspopup', 'menu');
                item.setAttribute('aria-expanded', 'false');
                item._menu = submenu;
            }
        }
    }

    // The bar and its menus.
    const barItems = [];
    buildMenus(layout.mainMenu, (entry) => {
        const item = itemOf(entry, 'baritem');
        bar.appendChild(item);
        if (entry.command === 'submenu') {
            barItems.push(item);
        } else {
            // The blank gap at the end of the bar: nothing to say or do.
            item.setAttribute('aria-hidden', 'true');
            item.removeAttribute('role');
        }
        return item;
    });

    // The pop-up menu and its submenu.
    const popup = newMenu('PopupMenu1', '');
    buildMenus(layout.popupMenu, (entry) => {
        const item = menuItem(entry, popup);
        if (entry.command === 'submenu')
            item.querySelector('.shortcut').className = 'shortcut arrow';
        return item;
    });

    function showMenu(menu, x, y) {
        menu.hidden = false;
        // Kept inside the window, as far as it goes.
        const w = menu.offsetWidth, h = menu.offsetHeight;
        const fw = form.offsetWidth, fh = form.offsetHeight;
        menu.style.left = Math.max(0, Math.min(x, fw - w)) + 'px';
        menu.style.top = Math.max(0, Math.min(y, fh - h)) + 'px';
        state.openMenus.push(menu);
    }

    function closeMenus() {
        if (!state.openMenus.length && !state.openBarItem)
            return;
        for (const menu of state.openMenus) {
            menu.hidden = true;
            for (const it of menu.querySelectorAll('.active'))
                it.classList.remove('active');
        }
        for (const it of form.querySelectorAll('[aria-expanded="true"]'))
            it.setAttribute('aria-expanded', 'false');
        state.openMenus = [];
        if (state.openBarItem)
            state.openBarItem.classList.remove('open');
        state.openBarItem = null;
        if (state.focusBeforeMenu && document.contains(state.focusBeforeMenu))
            state.focusBeforeMenu.focus({ preventScroll: true });
        else if (form.contains(document.activeElement))
            document.activeElement.blur();
        state.focusBeforeMenu = null;
    }

    function rememberFocus() {
        if (!state.openMenus.length)
            state.focusBeforeMenu = document.activeElement !== document.body ? document.activeElement : null;
    }

    function openBarMenu(item, byKeyboard) {
        rememberFocus();
        const keep = state.focusBeforeMenu;
        closeMenus();
        state.focusBeforeMenu = keep;
        state.openBarItem = item;
        item.classList.add('open');
        item.setAttribute('aria-expanded', 'true');
        showMenu(item._menu, item.offsetLeft, MENU_BAR_HEIGHT);
        if (byKeyboard)
            activate(item._menu.querySelector('.menuitem'));
        else
            item._menu.focus({ preventScroll: true });
    }

    // byKeyboard: on its first item, which takes the focus, as a menu of the
    // bar opened from the keyboard does: a screen reader then works the menu
    // itself, in browse mode too.
    function openPopup(clientX, clientY, byKeyboard) {
        rememberFocus();
        const keep = state.focusBeforeMenu;
        closeMenus();
        state.focusBeforeMenu = keep;
        const [x, y] = m.fit.modulePoint(form, clientX, clientY);
        showMenu(popup, x, y);
        if (byKeyboard)
            activate(popup.querySelector('.menuitem'));
    }

    function openSubmenu(item) {
        const outer = item.parentNode;
        const open = state.openMenus;
        while (open.length && open[open.length - 1] !== outer)
            open.pop().hidden = true;
        item.setAttribute('aria-expanded', 'true');
        showMenu(item._menu, outer.offsetLeft + outer.offsetWidth - 3, outer.offsetTop + item.offsetTop);
    }

    function activate(item) {
        if (!item)
            return;
        const menu = item.parentNode;
        for (const it of menu.querySelectorAll('.active'))
            it.classList.remove('active');
        item.classList.add('active');
        item.focus({ preventScroll: true });
    }

    function choose(item) {
        if (item._menu) {
            openSubmenu(item);
            activate(item._menu.querySelector('.menuitem'));
            return;
        }
        const command = item.dataset.command;
        // The About box closes the menu as it closes itself (about.js).
        if (command !== 'about')
            closeMenus();
        m.commands.run(command);
    }

    bar.addEventListener('pointerdown', (e) => {
        if (!state.windowEnabled || state.quit || e.button !== 0)
            return;
        e.preventDefault();
        const item = e.target.closest('.baritem');
        if (!item || !item._menu) {
            closeMenus();
            return;
        }
        if (state.openBarItem === item)
            closeMenus();
        else
            openBarMenu(item, false);
    });
    bar.addEventListener('pointerover', (e) => {
        const item = e.target.closest('.baritem');
        if (state.openBarItem && item && item._menu && item !== state.openBarItem)
            openBarMenu(item, false);
    });
    form.addEventListener('pointerover', (e) => {
        const item = e.target.closest('.menuitem');
        if (!item || !state.windowEnabled)
            return;
        activate(item);
        if (item._menu)
            openSubmenu(item);
        else {
            const menu = item.parentNode;
            const open = state.openMenus;
            const index = open.indexOf(menu);
            while (index >= 0 && open.length > index + 1) {
                const sub = open.pop();
                sub.hidden = true;
            }
        }
    });
    // A press outside an open menu closes it and does nothing else, as on
    // the desktop: neither the press nor the click it ends reaches the window.
    let swallowing = false;
    form.addEventListener('pointerdown', (e) => {
        swallowing = false;
        if (state.openMenus.length && !e.target.closest('.menu') && !e.target.closest('#MainMenu1')) {
            closeMenus();
            swallowing = true;
            e.preventDefault();
            e.stopPropagation();
        }
    }, true);
    function swallow(e) {
        if (!swallowing)
            return;
        if (e.type === 'click' || e.buttons === 0)
            swallowing = e.type === 'pointerup' && e.button === 0;
        e.preventDefault();
        e.stopImmediatePropagation();
    }
    form.addEventListener('pointerup', swallow, true);
    // Of the window's components only its buttons act on a click.
    for (const button of form.querySelectorAll('.button'))
        button.addEventListener('click', swallow, true);
    document.addEventListener('pointerdown', (e) => {
        if (state.openMenus.length && !form.contains(e.target) && !state.aboutShown)
            closeMenus();
    });

    // A key while a menu is open: true if the menu took it.
    function menuKey(e) {
        const open = state.openMenus;
        const menu = open[open.length - 1];
        const items = [...menu.querySelectorAll(':scope > .menuitem')];
        const current = menu.querySelector(':scope > .menuitem.active');
        const i = items.indexOf(current);
        switch (e.key) {
        case 'ArrowDown':
            activate(items[(i + 1) % items.length]);
            return true;
        case 'ArrowUp':
            activate(items[(i - 1 + items.length) % items.length]);
            return true;
        case 'ArrowRight':
            if (current && current._menu) {
                choose(current);
            } else if (state.openBarItem) {
                const j = barItems.indexOf(state.openBarItem);
                openBarMenu(barItems[(j + 1) % barItems.length], true);
            }
            return true;
        case 'ArrowLeft':
            if (open.length > 1) {
                const parentItem = form.querySelector('[aria-expanded="true"].menuitem');
                open.pop().hidden = true;
                if (parentItem) {
                    parentItem.setAttribute('aria-expanded', 'false');
                    activate(parentItem);
                }
            } else if (state.openBarItem) {
                const j = barItems.indexOf(state.openBarItem);
                openBarMenu(barItems[(j - 1 + barItems.length) % barItems.length], true);
            }
            return true;
        case 'Enter':
        case ' ':
            if (current)
                choose(current);
            return true;
        case 'Escape':
            if (open.length > 1) {
                open.pop().hidden = true;
            } else {
                closeMenus();
            }
            return true;
        case 'Tab':
            return true;
        default: {
            const k = e.key.length === 1 ? e.key.toLowerCase() : '';
            const hit = k && items.find((it) => it.dataset.key === k);
            if (hit) {
                activate(hit);
                choose(hit);
                return true;
            }
            // The menus' own shortcuts still act while a menu is open.
            return false;
        }
        }
    }

    return {
        close: closeMenus,
        openPopup,
        // The bar's item whose underlined letter is key, if any.
        barItem: (key) => barItems.find((it) => it.dataset.key === key),
        openBar: openBarMenu,
        key: menuKey,
    };
}
