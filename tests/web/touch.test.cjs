// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on a touch tablet (emulated: a mobile viewport with touch events):
// taps press, a long press opens the pop-up menu at the finger and shows the
// hint while the finger rests, on a phone held either way too, menu items are
// tall enough for a finger, and in portrait the whole module shows. The
// page's clock is the test's: a press is long because the test says so.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');
const { artifactsDir } = require('./lib/browser.cjs');
const { advanceClock, box, browserForBlock, finishRun, openModule, waitFor } = require('./lib/quelvane.cjs');

const kTablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, driveClock: true };

async function centre(page, id) {
    const r = await box(page, id);
    return [r.x + r.width / 2, r.y + r.height / 2];
}

const state = (page) => page.evaluate(() => window.quelvane.state());

// The hint as shown: its text, or null while hidden.
const shownHint = (page) => page.evaluate(() => {
    const hint = document.getElementById('hint');
    return hint && !hint.hidden ? hint.textContent : null;
});

const menuShown = (page, id) => page.evaluate((menuId) => !document.getElementById(menuId).hidden, id);

// A finger held as long as the page's long press (500 ms of its clock), then
// lifted; done once the click the browser ends it in has come, which a test
// of what the press left must wait for.
async function longPress(page, [x, y], whileHeld = async () => {}) {
    const clicks = await page.evaluate(() => {
        if (!('clicksHeard' in window)) {
            window.clicksHeard = 0;
            window.addEventListener('click', () => ++window.clicksHeard, true);
        }
        return window.clicksHeard;
    });
    await page.touchscreen.touchStart(x, y);
    await advanceClock(page, 500);
    await whileHeld();
    await page.touchscreen.touchEnd();
    await waitFor('the click the press ends in', () => page.evaluate((n) => window.clicksHeard > n, clicks));
}

describe('touch', () => {
    const browser = browserForBlock();

    test('taps press: a neuron takes its next state, a double tap two, the electrode moves, Départ starts a run', async () => {
        const { page, consoleErrors } = await openModule(browser(), kTablet);
        try {
            await page.touchscreen.tap(...await centre(page, 'Shape1'));
            await waitFor('neuron 1 is excitatory', async () => (await state(page)).neuronStates[0] === 1);
            const at = await centre(page, 'Shape2');
            await page.touchscreen.tap(...at);
            await page.touchscreen.tap(...at);
            await waitFor('neuron 2 is inhibitory after a double tap', async () => (await state(page)).neuronStates[1] === 2);
            assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, 'a double tap zooms nothing');
            await page.touchscreen.tap(...await centre(page, 'Elect'));
            await waitFor('the electrode moves to the axon', async () => !(await state(page)).electrodeAtSoma);
            await page.touchscreen.tap(...await centre(page, 'ButDepart'));
            await waitFor('a run starts', async () => (await state(page)).running);
            await finishRun(page);
            assert.deepEqual(consoleErrors, []);
        } finally {
            await page.close();
        }
    });

    test('a long press shows the hint while the finger rests, and opens the pop-up menu at the finger when it lifts, pressing nothing', async () => {
        const { page, consoleErrors } = await openModule(browser(), kTablet);
        try {
            for (const id of ['Shape3', 'ButDepart']) {
                const at = await centre(page, id);
                const hint = await page.evaluate((name) => document.getElementById(name).dataset.hint, id);
                await longPress(page, at, async () => {
                    assert.equal(await shownHint(page), hint, `${id}'s hint while the finger rests`);
                    const r = await box(page, 'hint');
                    assert.ok(r.y + r.height < at[1], `${id}'s hint above the finger, not under it`);
                    fs.writeFileSync(path.join(artifactsDir(), `touch-hint-${id}.png`), await page.screenshot({ type: 'png' }));
                });
                assert.equal(await shownHint(page), null, 'the hint gone when the finger lifts');
                assert.ok(await menuShown(page, 'PopupMenu1'), `the pop-up menu opens after a long press on ${id}`);
                // At the finger, or as near it as the window lets it be.
                const menu = await box(page, 'PopupMenu1');
                const form = await box(page, 'FormQuelvane');
                assert.ok(Math.abs(menu.x - at[0]) <= 1 && (Math.abs(menu.y - at[1]) <= 1 ||
                    (menu.y < at[1] && Math.abs(menu.y + menu.height - form.y - form.height) <= 1)),
                `the pop-up menu at the finger (${menu.x}, ${menu.y}), not (${at})`);
                fs.writeFileSync(path.join(artifactsDir(), `touch-popup-${id}.png`), await page.screenshot({ type: 'png' }));
                // A tap elsewhere closes the menu, and does nothing else; what
                // the long press might have done came before.
                await page.touchscreen.tap(...await centre(page, 'Label8'));
                await waitFor('the pop-up menu closes', async () => !(await menuShown(page, 'PopupMenu1')));
                const after = await state(page);
                assert.deepEqual(after.neuronStates, [0, 0, 0, 0, 0], 'no neuron changed');
                assert.ok(!after.running, 'no run started');
            }
            // A tap on an item chooses it: the submenu, then « Effacer ».
            await longPress(page, await centre(page, 'Image1'));
            await page.touchscreen.tap(...await centre(page, 'Oscilloscope1'));
            await waitFor('the submenu opens', () => menuShown(page, 'Oscilloscope1_menu'));
            await page.touchscreen.tap(...await centre(page, 'Effacer1'));
            await waitFor('the menus close', async () => !(await menuShown(page, 'PopupMenu1')));
            assert.deepEqual(consoleErrors, []);
        } finally {
            await page.close();
        }
    });

    // A phone, 360 x 640 CSS pixels at 3 screen pixels each, held either way.
    // The pop-up opens under the finger, moved up to fit the window where
    // it would reach below it: the finger may then lie on one of its items.
    for (const [how, width, height] of [['portrait', 360, 640], ['landscape', 640, 360]]) {
        test(`a phone in ${how}: a long press opens the pop-up menu, which stays open once the finger lifts`, async () => {
            const { page, consoleErrors } = await openModule(browser(),
                { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, driveClock: true });
            try {
                for (const id of ['Shape3', 'Shape5', 'Image1', 'ButDepart']) {
                    await longPress(page, await centre(page, id));
                    assert.ok(await menuShown(page, 'PopupMenu1'), `the pop-up menu opens after a long press on ${id}`);
                    // The click the press ends in comes before the tap that follows.
                    await page.touchscreen.tap(...await centre(page, 'Label8'));
                    await waitFor('the pop-up menu closes', async () => !(await menuShown(page, 'PopupMenu1')));
                }
                const after = await state(page);
                assert.deepEqual(after.neuronStates, [0, 0, 0, 0, 0], 'no neuron changed');
                assert.ok(!after.running, 'no run started');
                fs.writeFileSync(path.join(artifactsDir(), `touch-phone-${how}.png`), await page.screenshot({ type: 'png' }));
                assert.deepEqual(consoleErrors, []);
            } finally {
                await page.close();
            }
        });
    }

    test('a finger that moves on, scrolling, presses nothing and opens nothing', async () => {
        const { page } = await openModule(browser(), kTablet);
        try {
            const [x, y] = await centre(page, 'Shape4');
            await page.touchscreen.touchStart(x, y);
            await page.touchscreen.touchMove(x + 40, y + 40);
            await advanceClock(page, 700);
            await page.touchscreen.touchEnd();
            // What it might have done came before the tap that follows.
            await page.touchscreen.tap(...await centre(page, 'Shape1'));
            await waitFor('the tap presses neuron 1', async () => (await state(page)).neuronStates[0] === 1);
            assert.deepEqual((await state(page)).neuronStates, [1, 0, 0, 0, 0]);
            assert.ok(!(await menuShown(page, 'PopupMenu1')));
            assert.equal(await shownHint(page), null);
        } finally {
            await page.close();
        }
    });

    test('menu items are tall enough for a finger; under a mouse they keep the layout\'s 22 pixels', async () => {
        for (const [how, options, least, most] of [
            ['finger', kTablet, 44, 50],
            ['finger, small tablet', { width: 600, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, 44, 50],
            ['mouse', { width: 1024, height: 768 }, 22, 22],
        ]) {
            const { page } = await openModule(browser(), options);
            try {
                await page.evaluate(() => document.getElementById('Affichage1').dispatchEvent(
                    new PointerEvent('pointerdown', { bubbles: true, button: 0 })));
                await waitFor('the menu opens', () => menuShown(page, 'Affichage1_menu'));
                const item = await box(page, 'Effacrelcran1');
                assert.ok(item.height >= least && item.height <= most,
                    `${how}: a menu item ${item.height} CSS pixels tall, not ${least} to ${most}`);
                if (how === 'finger')
                    fs.writeFileSync(path.join(artifactsDir(), 'touch-menu.png'), await page.screenshot({ type: 'png' }));
            } finally {
                await page.close();
            }
        }
    });

    test('no double-tap zoom, text selection or callout menu on the module', async () => {
        const { page } = await openModule(browser(), kTablet);
        try {
            const styles = await page.evaluate(() => {
                const module = getComputedStyle(document.getElementById('module'));
                return { touchAction: getComputedStyle(document.documentElement).touchAction, userSelect: module.userSelect || module.webkitUserSelect };
            });
            assert.deepEqual(styles, { touchAction: 'manipulation', userSelect: 'none' });
            // A long press on a text selects none of it.
            await longPress(page, await centre(page, 'Label8'));
            assert.equal(await page.evaluate(() => String(window.getSelection())), '');
        } finally {
            await page.close();
        }
    });

    // Tablets in portrait, CSS pixels and screen pixels per CSS pixel: the
    // module shows whole, at a whole number of screen pixels a pixel.
    for (const [name, width, height, density] of [
        ['ipad-portrait', 768, 1024, 2],
        ['7-inch-portrait', 600, 960, 2],
        ['8-inch-portrait', 800, 1280, 1.5],
    ]) {
        test(`${name}: ${width} x ${height} at density ${density}, the whole module shows`, async () => {
            const { page } = await openModule(browser(), { width, height, deviceScaleFactor: density, isMobile: true, hasTouch: true });
            try {
                const seen = await page.evaluate(() => ({
                    width: window.innerWidth, height: window.innerHeight, zoom: window.visualViewport.scale,
                }));
                assert.deepEqual(seen, { width, height, zoom: 1 }, 'the browser did not zoom out to a page wider than the screen');
                const w = await box(page, 'FormQuelvane');
                assert.ok(w.x >= 0 && w.y >= 0 && w.x + w.width <= width && w.y + w.height <= height,
                    `the window inside the screen (${JSON.stringify(w)})`);
                const k = (await state(page)).devicePixels;
                assert.ok(Number.isInteger(k) && Math.abs(w.width * density - 631 * k) < 1, `${k} whole screen pixels a pixel`);
                fs.writeFileSync(path.join(artifactsDir(), `touch-${name}.png`), await page.screenshot({ type: 'png' }));
            } finally {
                await page.close();
            }
        });
    }
});
