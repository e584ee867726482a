// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page under forced colours (Windows' high contrast), emulated: the
// browser paints the page in the system's few colours and drops shadows. The
// focus ring still shows, over the white scene as over the window, and the
// pictures, the legend and a menu's highlight keep their colours. Under
// chromium's automatic dark mode the page shows as it does without.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { describe, test } = require('node:test');
const { artifactsDir, launch } = require('./lib/browser.cjs');
const {
    LIME, PURPLE, WHITE, box, browserForBlock, canvasPixels, decodePicture, differences, openModule, pixel, setUp,
} = require('./lib/quelvane.cjs');

async function shot(page, name) {
    const bytes = await page.screenshot({ type: 'png' });
    if (name)
        fs.writeFileSync(path.join(artifactsDir(), `${name}.png`), bytes);
    return decodePicture(page, bytes);
}

// How many pixels of the band 3 pixels wide all round a box changed from one
// screenshot to the other.
function ringChanges(before, after, r) {
    let changed = 0;
    for (let y = Math.round(r.y) - 3; y < Math.round(r.y + r.height) + 3; ++y)
        for (let x = Math.round(r.x) - 3; x < Math.round(r.x + r.width) + 3; ++x) {
            const inside = x >= Math.round(r.x) && x < Math.round(r.x + r.width) && y >= Math.round(r.y) && y < Math.round(r.y + r.height);
            if (!inside && String(pixel(before, x, y)) !== String(pixel(after, x, y)))
                ++changed;
        }
    return changed;
}

async function tabTo(page, id) {
    for (let i = 0; i < 12; ++i) {
        await page.keyboard.press('Tab');
        if (await page.evaluate((name) => document.activeElement?.id === name, id))
            return;
    }
    throw new Error(`Tab never reached ${id}`);
}

describe('forced colours', () => {
    const browser = browserForBlock();

    for (const scheme of ['dark', 'light']) {
        test(`high contrast, ${scheme}: the focus ring shows; the pictures, the legend and a menu's highlight keep their colours`, async () => {
            const { page, cdp, consoleErrors } = await openModule(browser());
            try {
                await setUp(page, '12000', true);
                await cdp.send('Emulation.setEmulatedMedia', {
                    features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: scheme }],
                });
                assert.ok(await page.evaluate(() => window.matchMedia('(forced-colors: active)').matches));
                await page.mouse.move(0, 0);

                // The ring round a neuron over the white scene, and round a
                // button on the window: a whole ring of changed pixels at least.
                const plain = await shot(page);
                await tabTo(page, 'Shape2');
                const onNeuron = await shot(page, `contrast-${scheme}-focus-neuron`);
                const neuron = await box(page, 'Shape2');
                const perimeter = (r) => 2 * (Math.round(r.width) + Math.round(r.height)) + 4;
                assert.ok(ringChanges(plain, onNeuron, neuron) >= perimeter(neuron),
                    `a ring round neuron 2 (${ringChanges(plain, onNeuron, neuron)} pixels)`);
                await tabTo(page, 'ButEffacer');
                const onButton = await shot(page, `contrast-${scheme}-focus-button`);
                const button = await box(page, 'ButEffacer');
                assert.ok(ringChanges(onNeuron, onButton, button) >= perimeter(button),
                    `a ring round the clear-screen button (${ringChanges(onNeuron, onButton, button)} pixels)`);

                // The pictures as they are, pixel for pixel, where nothing lies over them.
                for (const id of ['Image1', 'Oscillo', 'MuscleRel']) {
                    const picture = await canvasPixels(page, id);
                    const r = await box(page, id);
                    const covers = id === 'Image1' ? [await box(page, 'PanelO'), neuron] : [];
                    let wrong = 0;
                    for (let y = 0; y < picture.height; ++y)
                        for (let x = 0; x < picture.width; ++x) {
                            const [px, py] = [r.x + x, r.y + y];
                            if (covers.some((c) => px >= c.x - 3 && px < c.x + c.width + 3 && py >= c.y - 3 && py < c.y + c.height + 3))
                                continue;
                            if (String(pixel(onButton, px, py)) !== String(pixel(picture, x, y)))
                                ++wrong;
                        }
                    assert.equal(wrong, 0, `${id}: ${wrong} pixels not the picture's`);
                }
                // The legend: its discs' colours, its grey.
                for (const [id, colour] of [['Shapeleg0', WHITE], ['Shapeleg1', LIME], ['Shapeleg2', PURPLE]]) {
                    const r = await box(page, id);
                    assert.deepEqual(pixel(onButton, Math.floor(r.x + r.width / 2), Math.floor(r.y + r.height / 2)), colour, `${id}'s colour`);
                }
                const legend = await box(page, 'PanelLegende');
                assert.deepEqual(pixel(onButton, Math.floor(legend.x + legend.width - 6), Math.floor(legend.y + legend.height - 4)),
                    [192, 192, 192], 'the legend\'s grey');

                // A menu: the item under the keyboard stands out from the others.
                await page.keyboard.down('Alt');
                await page.keyboard.press('i');
                await page.keyboard.up('Alt');
                const menu = await shot(page, `contrast-${scheme}-menu`);
                const [active, other] = [await box(page, 'Obtenirdelaide1'), await box(page, 'Aproposdecelogiciel1')];
                const at = (r) => pixel(menu, Math.floor(r.x + 4), Math.floor(r.y + r.height / 2));
                assert.notDeepEqual(at(active), at(other), 'the active item is highlighted');
                assert.deepEqual(consoleErrors, []);
            } finally {
                await page.close();
            }
        });
    }
});

// Chromium's automatic dark mode for web pages, as a phone in its dark theme
// has it: every page that does not say it is light only is recoloured, the
// white scene's panel and the inactive neuron's disc turned black and the
// buttons inverted. (With the system in its light theme the same switch
// recolours every page, whatever it says: Chromium lets no page out there.)
describe('automatic dark mode', () => {
    const kDarkMode = ['--enable-features=WebContentsForceDark', '--force-dark-mode'];
    const kSize = { width: 800, height: 600 };

    // The window with a neuron of each state, the pop-up open over it from
    // the keyboard, so that its focus ring and highlight show too.
    async function look(browser, name) {
        const { page, consoleErrors } = await openModule(browser, kSize);
        try {
            await setUp(page, '12000', false);
            await page.mouse.move(0, 0);
            await page.keyboard.down('Shift');
            await page.keyboard.press('F10');
            await page.keyboard.up('Shift');
            const picture = await shot(page, name);
            assert.deepEqual(consoleErrors, []);
            return { page, picture };
        } catch (error) {
            await page.close();
            throw error;
        }
    }

    test('the page is light only: every pixel as without the dark mode', async () => {
        const plainBrowser = await launch();
        const darkBrowser = await launch({ extraArgs: kDarkMode });
        try {
            // The switch is on: a page that says nothing of its colours is
            // recoloured, its white turned dark.
            const blank = await darkBrowser.newPage();
            await blank.setViewport({ width: 100, height: 100 });
            await blank.setContent('<!DOCTYPE html><html><body style="margin: 0; background: #fff"></body></html>');
            const recoloured = await decodePicture(blank, await blank.screenshot({ type: 'png' }));
            assert.notDeepEqual(pixel(recoloured, 50, 50), WHITE, 'chromium recolours a page that says nothing');
            await blank.close();

            const plain = await look(plainBrowser, 'dark-mode-off');
            const dark = await look(darkBrowser, 'dark-mode-on');
            const { count, first } = differences(dark.picture, plain.picture);
            assert.equal(count, 0, `${count} pixels differ in the dark mode, first ${first.join('; ')}`);
            await plain.page.close();
            await dark.page.close();
        } finally {
            await plainBrowser.close();
            await darkBrowser.close();
        }
    });
});
