// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's commands on the page, by mouse and keys as a learner gives
// them: the menus and their French shortcuts, the pop-up, the presses on the
// scene, the quit commands, the About box, the hints and the cursors. The
// page's clock is the test's: a run, and the rest before a hint, last as long
// as the test makes them.

'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { engine } = require('./lib/browser.cjs');
const {
    RED, WHITE, LIME, PURPLE,
    advanceClock, assertOnScreen, assertSamePicture, box, canvasPixels, click, decodePicture, desktopPicture, differences,
    driveClock, finishRun, musclePixels, freshModuleEachTest, pixel, screenshot, setUp, startButtonEnabled, waitFor,
    waitForScene,
} = require('./lib/quelvane.cjs');

const shown = (page, id) => page.evaluate((elementId) => {
    const element = document.getElementById(elementId);
    if (!element || element.hidden)
        return false;
    const style = getComputedStyle(element);
    const r = element.getBoundingClientRect();
    // The window behind the About box stays for screen readers, unseen.
    return style.display !== 'none' && style.visibility !== 'hidden' && style.opacity !== '0' && r.width > 0
        && r.height > 0;
}, id);

const scope = (page) => canvasPixels(page, 'Oscillo');
const isScreen = async (page, name) => differences(await scope(page), desktopPicture(name)).count === 0;

async function playRun(page) {
    await click(page, 'ButDepart');
    await finishRun(page);
}

// A page that is all black: what a quit module leaves.
async function allBlack(page) {
    const image = await decodePicture(page, await page.screenshot({ type: 'png' }));
    for (let i = 0; i < image.data.length; i += 4)
        if (image.data[i] !== 0 || image.data[i + 1] !== 0 || image.data[i + 2] !== 0)
            return false;
    return true;
}

async function focusableCount(page) {
    return page.evaluate(() => [...document.querySelectorAll('a[href], button, input, select, textarea, [tabindex]')]
        .filter((e) => !e.disabled && e.tabIndex >= 0 && e.getClientRects().length > 0).length);
}

// The ways to end the module; after each the page is black and takes no input.
const kQuits = [
    ['the door button', async (page) => click(page, 'ButSortir')],
    ['Fichier > Quitter', async (page) => {
        await click(page, 'Fichier1');
        await click(page, 'Quitter1');
    }],
    ['the pop-up\'s Quitter ce module', async (page) => {
        await click(page, 'Panel2', { button: 'right' });
        await click(page, 'Quitter2');
    }],
    ['Alt+F4', async (page) => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('F4');
        await page.keyboard.up('Alt');
    }],
];

describe('commands of the window', () => {
    let page;
    freshModuleEachTest((opened) => ({ page } = opened), { driveClock: true });

    test('menus show their French captions, access letters and shortcuts, in order', async () => {
        const menus = await page.evaluate(() => {
            const item = (id) => {
                const element = document.getElementById(id);
                return element && {
                    caption: element.querySelector('.caption')?.textContent,
                    access: element.querySelector('.caption u')?.textContent || '',
                    // An item that opens a submenu shows an arrow there instead.
                    shortcut: element.querySelector('.shortcut:not(.arrow)')?.textContent || '',
                };
            };
            const ids = ['Fichier1', 'Quitter1', 'Affichage1', 'Effacrelcran1', 'Aide2', 'Obtenirdelaide1',
                'Aproposdecelogiciel1', 'N2', 'Enregistrerlimagedelcran1', 'Oscilloscope1', 'Effacer1', 'Aide1',
                'Quitter2'];
            return {
                items: Object.fromEntries(ids.map((id) => [id, item(id)])),
                bar: [...document.querySelectorAll('#MainMenu1 > [id], #MainMenu1 > * > [id]')].map((e) => e.id)
                    .filter((id) => ['Fichier1', 'Affichage1', 'Aide2', 'N2'].includes(id)),
            };
        });
        const expected = {
            Fichier1: ['&Fichier', ''], Quitter1: ['&Quitter', 'Alt+F4'], Affichage1: ['&Affichage', ''],
            Effacrelcran1: ['&Effacer l\'écran', 'Suppr'], Aide2: ['A&ide', ''],
            Obtenirdelaide1: ['&Obtenir de l\'aide', 'F1'], Aproposdecelogiciel1: ['A propos de ce logiciel', ''],
            N2: ['        ', ''], Enregistrerlimagedelcran1: ['Enregistrer l\'image de l\'écran', 'Ctrl+S'],
            Oscilloscope1: ['Affichage', ''], Effacer1: ['Effacer', 'Suppr'], Aide1: ['Aide', 'Maj+F1'],
            Quitter2: ['&Quitter ce module', 'Alt+F4'],
        };
        for (const [id, [caption, shortcut]] of Object.entries(expected)) {
            const item = menus.items[id];
            assert.ok(item, `#${id} is on the page`);
            assert.equal(item.caption, caption.replace('&', ''), `${id} caption`);
            const access = caption.includes('&') ? caption[caption.indexOf('&') + 1] : '';
            assert.equal(item.access, access, `${id} access letter underlined`);
            assert.equal(item.shortcut, shortcut, `${id} shortcut`);
        }
        assert.deepEqual(menus.bar, ['Fichier1', 'Affichage1', 'Aide2', 'N2']);
    });

    test('menu items clear the screen, the idle ones do nothing, the help button is deaf', async () => {
        await setUp(page, '11100');
        await playRun(page);
        assert.ok(await isScreen(page, 'Osci3'));
        const scene = await canvasPixels(page, 'Image1');
        for (const [menu, idle] of [['Aide2', 'Obtenirdelaide1'], ['Fichier1', null]]) {
            await click(page, menu);
            assert.ok(await shown(page, menu === 'Aide2' ? 'Obtenirdelaide1' : 'Quitter1'), `${menu} opens`);
            if (idle)
                await click(page, idle);
            else
                await page.keyboard.press('Escape');
            assert.ok(await isScreen(page, 'Osci3'));
            assert.ok(await shown(page, 'FormQuelvane'));
        }
        await click(page, 'Panel2', { button: 'right' });
        await click(page, 'Enregistrerlimagedelcran1');
        await click(page, 'Panel2', { button: 'right' });
        await click(page, 'Aide1');
        await click(page, 'ButHelp');
        assert.ok(await isScreen(page, 'Osci3'), 'the idle items left the screen');

        await click(page, 'Affichage1');
        await click(page, 'Effacrelcran1');
        assert.ok(await isScreen(page, 'Oscivide'), 'Affichage > Effacer l\'écran clears');
        await playRun(page);
        await click(page, 'Panel2', { button: 'right' });
        await click(page, 'Oscilloscope1');
        await click(page, 'Effacer1');
        assert.ok(await isScreen(page, 'Oscivide'), 'the pop-up\'s Affichage > Effacer clears');
        await playRun(page);
        await click(page, 'ButEffacer');
        assert.ok(await isScreen(page, 'Oscivide'), 'the brush button clears');
        assertSamePicture(await canvasPixels(page, 'Image1'), scene, 'scene after clearing');
        assert.ok(!(await shown(page, 'PopupMenu1')));
    });

    test('shortcuts: Suppr clears; F1, Maj+F1 and Ctrl+S do nothing', async () => {
        await setUp(page, '11000');
        await playRun(page);
        assert.ok(await isScreen(page, 'Osci2'));
        for (const [modifier, key] of [[null, 'F1'], ['Shift', 'F1'], ['Control', 'KeyS']]) {
            if (modifier)
                await page.keyboard.down(modifier);
            await page.keyboard.press(key);
            if (modifier)
                await page.keyboard.up(modifier);
            assert.ok(await isScreen(page, 'Osci2'), `${modifier || ''} ${key} leaves the screen`);
            assert.ok(await shown(page, 'FormQuelvane'));
        }
        await page.keyboard.press('Delete');
        assert.ok(await isScreen(page, 'Oscivide'), 'Suppr clears');
    });

    for (const [how, quit] of kQuits) {
        test(`${how} ends the module: a black page that takes no input, until a reload`, async () => {
            await quit(page);
            await waitFor('the page is black', () => allBlack(page));
            assert.equal(await focusableCount(page), 0, 'nothing left to focus');
            const middle = { x: 512, y: 384 };
            await page.mouse.click(middle.x, middle.y);
            await page.mouse.click(middle.x, middle.y, { button: 'right' });
            for (const key of ['Tab', 'Enter', 'Space', 'Delete', 'F10'])
                await page.keyboard.press(key);
            await page.keyboard.down('Alt');
            await page.keyboard.press('KeyF');
            await page.keyboard.up('Alt');
            assert.ok(await allBlack(page), 'still black after clicks and keys');
            // A reload starts the module again, from its first state.
            await page.reload({ waitUntil: 'load' });
            await waitForScene(page);
            await driveClock(page);
            assertSamePicture(await canvasPixels(page, 'Oscillo'), desktopPicture('Oscivide'), `the empty screen after a reload, ${how}`);
        });
    }

    test('any mouse button cycles a neuron, drawing its disc in the legend\'s colour', async () => {
        const discs = [[48, 40], [48, 96], [48, 152], [56, 208], [72, 264]];
        for (const button of ['left', 'middle', 'right']) {
            for (let n = 1; n <= 5; ++n) {
                for (let presses = 1; presses <= 3; ++presses) {
                    const r = await box(page, `Shape${n}`);
                    await page.mouse.move(r.x + r.width / 2, r.y + r.height / 2);
                    await page.mouse.down({ button });
                    const scene = await canvasPixels(page, 'Image1');
                    await page.mouse.up({ button });
                    if (await shown(page, 'PopupMenu1'))
                        await page.keyboard.press('Escape');
                    const [left, top] = discs[n - 1];
                    assert.deepEqual(pixel(scene, left + 8, top + 8), [WHITE, LIME, PURPLE][presses % 3],
                        `${button} press ${presses} on neuron ${n}`);
                    assert.deepEqual(pixel(scene, left, top + 8), RED, 'the disc\'s red outline');
                }
            }
        }
        assert.ok(await isScreen(page, 'Oscivide'), 'presses leave the screen alone');
    });

    test('a double-click counts as two presses', async () => {
        await click(page, 'Shape4', { count: 2 });
        const scene = await canvasPixels(page, 'Image1');
        assert.deepEqual(pixel(scene, 64, 216), PURPLE, 'neuron 4 is inhibitory');
        await page.mouse.move(0, 0);
        const before = await canvasPixels(page, 'Image1');
        await click(page, 'Elect', { at: [50, 40], count: 2 });
        assertSamePicture(await canvasPixels(page, 'Image1'), before, 'electrode there and back');
    });

    test('the electrode moves; the motoneuron\'s corner over it takes the press; bare scene does nothing', async () => {
        const atSoma = await canvasPixels(page, 'Image1');
        await click(page, 'Elect', { at: [50, 40] });
        const onAxon = await canvasPixels(page, 'Image1');
        assert.deepEqual(pixel(onAxon, 333, 224), RED);
        assert.deepEqual(pixel(onAxon, 279, 224), WHITE);
        await click(page, 'Elect', { at: [5, 4] });
        assertSamePicture(await canvasPixels(page, 'Image1'), onAxon, 'the motoneuron\'s corner');
        await click(page, 'Elect', { at: [50, 40] });
        assertSamePicture(await canvasPixels(page, 'Image1'), atSoma, 'electrode back at the cell body');
        for (const [x, y] of [[20, 20], [200, 300], [400, 100], [60, 150]])
            await click(page, 'Image1', { at: [x, y] });
        assertSamePicture(await canvasPixels(page, 'Image1'), atSoma, 'presses on the bare scene');
    });

    test('a right-click cycles a neuron on the press and opens the pop-up on the release, where the mouse is', async () => {
        const r = await box(page, 'Shape3');
        const at = { x: r.x + r.width / 2, y: r.y + r.height / 2 };
        await page.mouse.move(at.x, at.y);
        await page.mouse.down({ button: 'right' });
        assert.deepEqual(pixel(await canvasPixels(page, 'Image1'), 56, 160), LIME);
        assert.ok(!(await shown(page, 'PopupMenu1')), 'no pop-up before the release');
        await page.mouse.up({ button: 'right' });
        await waitFor('the pop-up shows', () => shown(page, 'PopupMenu1'));
        const popup = await box(page, 'PopupMenu1');
        assert.ok(Math.abs(popup.x - at.x) <= 2 && Math.abs(popup.y - at.y) <= 2,
            `the pop-up opens at the mouse (${popup.x},${popup.y} for ${at.x},${at.y})`);
        await page.keyboard.press('Escape');
        await waitFor('the pop-up closes', async () => !(await shown(page, 'PopupMenu1')));
        assert.deepEqual(pixel(await canvasPixels(page, 'Image1'), 56, 160), LIME, 'one press only');
    });

    test('a right-click anywhere in the client area opens the pop-up, but not on the menu bar', async () => {
        for (const place of ['ButHelp', 'Label8', 'PanelLegende', 'Panel2', 'Oscillo', 'ButDepart']) {
            await click(page, place, { button: 'right' });
            await waitFor(`the pop-up shows over ${place}`, () => shown(page, 'PopupMenu1'));
            await page.keyboard.press('Escape');
            await waitFor('the pop-up closes', async () => !(await shown(page, 'PopupMenu1')));
        }
        const bar = await box(page, 'MainMenu1');
        await page.mouse.click(bar.x + bar.width - 10, bar.y + bar.height / 2, { button: 'right' });
        assert.ok(!(await shown(page, 'PopupMenu1')), 'no pop-up from the menu bar');
    });

    // WebKitGTK (on GTK 4) hands every key to a hidden text field of GTK's
    // before the page hears it, to learn its editing commands; on Shift+F10 or
    // the Menu key that field opens its own Cut/Copy/Paste menu, which takes
    // the keyboard, and once it closes GTK leaves the keyboard with that
    // field, which keeps the letters and Space from the page until the next
    // click in it. No event of the page's comes first (no contextmenu event
    // at all), so no page can keep that menu away: there the first Escape
    // closes it, and the page's pop-up takes the next.
    const engineMenus = async () => (page.nativeMenus ? page.nativeMenus() : 0);
    async function shiftF10ThenEscape() {
        await page.keyboard.down('Shift');
        await page.keyboard.press('F10');
        await page.keyboard.up('Shift');
        await waitFor('the pop-up shows', () => shown(page, 'PopupMenu1'));
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'Enregistrerlimagedelcran1');
        const engineMenu = (await engineMenus()) > 0;
        if (engineMenu) {
            await page.keyboard.press('Escape');
            await waitFor('the engine\'s own menu closes', async () => !(await engineMenus()));
            assert.ok(await shown(page, 'PopupMenu1'), 'the page\'s pop-up stays open meanwhile');
        }
        await page.keyboard.press('Escape');
        await waitFor('Escape closes the pop-up', async () => !(await shown(page, 'PopupMenu1')));
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'Shape1', 'the focus back on neuron 1');
        return engineMenu;
    }
    async function spacePressesNeuron1() {
        await page.keyboard.press('Space');
        // The next key, whatever the one before did.
        await page.keyboard.press('Escape');
        return (await page.evaluate(() => window.quelvane.state().neuronStates))[0] === 1;
    }
    test('Shift+F10 opens the pop-up on its first item; Escape closes it, and the keys reach the window again', async () => {
        const engineMenu = await shiftF10ThenEscape();
        if (!engineMenu)
            assert.ok(await spacePressesNeuron1(), 'Space presses neuron 1');
    });
    if (engine() === 'webkit') {
        test('Shift+F10 opens no menu of the engine\'s own, and leaves the keyboard with the page', {
            todo: 'WebKitGTK opens its own Cut/Copy/Paste menu as well, which no page can keep away',
        }, async () => {
            assert.equal(await shiftF10ThenEscape(), false, 'no menu of the engine\'s own');
            assert.ok(await spacePressesNeuron1(), 'Space presses neuron 1');
        });
    }

    test('the About box hides the window, takes Enter and Space but not Escape, and brings the window back unchanged', async () => {
        await setUp(page, '11120', false);
        await playRun(page);
        await click(page, 'Shape5');
        const scene = await canvasPixels(page, 'Image1');
        const screen = await scope(page);
        for (const key of ['Enter', 'Space']) {
            await click(page, 'Aide2');
            await click(page, 'Aproposdecelogiciel1');
            await waitFor('the About box shows', () => shown(page, 'FormAbout'));
            assert.ok(!(await shown(page, 'FormQuelvane')), 'the window is hidden meanwhile');
            const text = await page.evaluate(() => document.getElementById('FormAbout').innerText);
            assert.match(text, /Quelvane/);
            assert.match(text, /dernière mise à jour : avril 2000/);
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'BitBtn1', 'OK holds the focus');
            await page.keyboard.press('Escape');
            assert.ok(await shown(page, 'FormAbout'), 'Escape leaves the box open');
            await page.keyboard.press(key);
            await waitFor('the About box closes', async () => !(await shown(page, 'FormAbout')));
            assert.ok(await shown(page, 'FormQuelvane'), `${key} brings the window back`);
            assertSamePicture(await canvasPixels(page, 'Image1'), scene, `scene after the About box (${key})`);
            assertSamePicture(await scope(page), screen, `screen after the About box (${key})`);
            // And on the screen, not only in the canvases.
            await page.mouse.move(0, 0);
            const shot = await screenshot(page, `after-about-${key}`);
            assertOnScreen(shot, scene, await box(page, 'Image1'), 1, `the scene on screen after the About box (${key})`,
                [await box(page, 'PanelO')]);
            assertOnScreen(shot, screen, await box(page, 'Oscillo'), 1, `the trace on screen after the About box (${key})`);
            assert.equal((await musclePixels(page)).front, 'MuscleRel');
        }
        await click(page, 'Aide2');
        await click(page, 'Aproposdecelogiciel1');
        await waitFor('the About box shows', () => shown(page, 'FormAbout'));
        await click(page, 'BitBtn1');
        await waitFor('OK closes the box', async () => !(await shown(page, 'FormAbout')));
    });

    test('hints show once the pointer rests, the disabled help button\'s too; cursors', async () => {
        const neuron = 'Neurone : cliquer pour activer / désactiver';
        const upArrow = /^url\("data:image\/[^"]+"\) \d+ \d+, (default|auto)$/;
        const rows = [
            ['ButSortir', 'Quitter ce module', upArrow],
            ['ButEffacer', 'Effacer l\'écran', upArrow],
            ['ButHelp', 'Obtenir de l\'aide', /^(default|auto)$/],
            ['ButDepart', 'Cliquer ici pour lancer la simulation', upArrow],
            ['Elect', 'Electrode : cliquer pour déplacer', upArrow],
            ['Shape1', neuron, upArrow], ['Shape2', neuron, upArrow], ['Shape3', neuron, upArrow],
            ['Shape4', neuron, upArrow], ['Shape5', neuron, upArrow],
            ['ShapeMoton', 'Motoneurone, cliquer pour diapo.', upArrow],
            ['MuscleRel', 'Muscle', /^(default|auto)$/],
        ];
        for (const [id, hint, cursor] of rows) {
            const r = await box(page, id);
            // The muscle's place is partly under no hotspot: its middle is.
            const x = r.x + r.width / 2, y = r.y + r.height / 2;
            await page.mouse.move(0, 0);
            await waitFor('the hint goes', async () => !(await shown(page, 'hint')));
            await page.mouse.move(x, y);
            const cursorThere = await page.evaluate(([px, py]) => getComputedStyle(document.elementFromPoint(px, py)).cursor, [x, y]);
            assert.match(cursorThere, cursor, `${id} cursor`);
            assert.ok(!(await shown(page, 'hint')), `no hint of ${id} before the pointer has rested`);
            await advanceClock(page, 700);
            assert.ok(await shown(page, 'hint'), `the hint of ${id} once the pointer has rested`);
            assert.equal(await page.evaluate(() => document.getElementById('hint').textContent), hint, `${id} hint`);
        }
    });

    test('during a run the pointer is the ordinary arrow and no hint shows, though it rests on a neuron', async () => {
        await setUp(page, '10000');
        await click(page, 'ButDepart');
        const r = await box(page, 'Shape2');
        const at = [r.x + r.width / 2, r.y + r.height / 2];
        await page.mouse.move(at[0], at[1]);
        const cursor = await page.evaluate(([x, y]) => getComputedStyle(document.elementFromPoint(x, y)).cursor, at);
        assert.ok(!(await startButtonEnabled(page)), 'the run was still going when the cursor was read');
        assert.match(cursor, /^(default|auto)$/);
        // The run lasts longer than the pointer has to rest for a hint.
        let ticks = 0;
        for (; !(await startButtonEnabled(page)); ++ticks) {
            assert.ok(!(await shown(page, 'hint')), `a hint showed during the run, ${ticks * 100} ms in`);
            await advanceClock(page, 100);
        }
        assert.ok(ticks * 100 > 700, `the run outlasts the rest before a hint (${ticks * 100} ms)`);
        assert.ok(!(await shown(page, 'hint')), 'a hint showed as the run ended');
    });
});
