// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the page at 1x, 2x and 3x, left in the artifacts folder for a
// person to look at beside the desktop program's, with the pop-up menu and a
// hint where the pointer is. The page scales the whole
// module by the largest whole number that fits the browser window, and keeps
// its pictures sharp: on screen every picture pixel is a solid k x k block of
// its own colour, on a screen of twice the density as on a window twice as big.

'use strict';

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { launch } = require('./lib/browser.cjs');
const { decodePng } = require('./lib/png.cjs');
const {
    assertOnScreen, box, canvasPixels, click, musclePixels, openModule, screenshot, setUp, startButtonEnabled, waitFor,
} = require('./lib/quelvane.cjs');

// The black backdrop all round the window.
function assertBlackAround(shot, windowBox, k) {
    const inside = (x, y) => x >= windowBox.x * k && x < (windowBox.x + windowBox.width) * k &&
        y >= windowBox.y * k && y < (windowBox.y + windowBox.height) * k;
    let lit = 0;
    for (let y = 0; y < shot.height; ++y)
        for (let x = 0; x < shot.width; ++x) {
            const s = (y * shot.width + x) * 4;
            if (!inside(x, y) && (shot.data[s] || shot.data[s + 1] || shot.data[s + 2]))
                ++lit;
        }
    assert.equal(lit, 0, `${lit} pixels outside the window are not black`);
}

// The up-arrow pointer's picture over a hotspot, and its hot spot.
async function upArrow(page) {
    const cursor = await page.evaluate(() => getComputedStyle(document.getElementById('Shape1')).cursor);
    const match = /^url\("data:image\/png;base64,([^"]+)"\) (\d+) (\d+)/.exec(cursor);
    assert.ok(match, `an up-arrow picture of the page's own: ${cursor.slice(0, 60)}`);
    return { image: decodePng(Buffer.from(match[1], 'base64')), hot: [Number(match[2]), Number(match[3])] };
}

const kShots = [
    // name, viewport, device pixels per CSS pixel, expected page scale
    ['1x', 1024, 768, 1, 1],
    ['2x-dense', 1024, 768, 2, 1],
    ['2x-projector', 1920, 1080, 1, 2],
    ['3x-projector', 2560, 1600, 1, 3],
];

describe('screenshots', () => {
    let browser, arrowAt1x = null;
    before(async () => {
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
    });

    test('a browser window smaller than the module: 1x, nothing cut off, the page scrolls to the rest', async () => {
        const { page } = await openModule(browser, { width: 600, height: 400 });
        try {
            const windowBox = await box(page, 'FormQuelvane');
            assert.equal((await box(page, 'Image1')).width, 411);
            assert.ok(windowBox.x >= 0 && windowBox.y >= 0, `the window starts inside the page (${windowBox.x}, ${windowBox.y})`);
            const scrolls = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
            assert.ok(scrolls[0] >= windowBox.x + windowBox.width && scrolls[1] >= windowBox.y + windowBox.height,
                `the page scrolls over the whole window (${scrolls})`);
            await page.evaluate(() => window.scrollTo(10000, 10000));
            const sortir = await box(page, 'ButSortir');
            assert.ok(sortir.x + sortir.width <= 600 && sortir.y + sortir.height <= 400, 'scrolled, the door button shows');
            await click(page, 'ButSortir');
            await waitFor('the module ends', async () => !(await page.evaluate(() =>
                document.getElementById('FormQuelvane')?.getClientRects().length > 0)));
        } finally {
            await page.close();
        }
    });

    for (const [name, width, height, density, pageScale] of kShots) {
        test(`${name}: ${width} x ${height} at density ${density}, the module at ${pageScale}x and sharp`, async () => {
            const { page } = await openModule(browser, { width, height, deviceScaleFactor: density });
            try {
                await setUp(page, '11120', true);
                await click(page, 'ButDepart');
                await waitFor('the run ends', () => startButtonEnabled(page));
                await page.mouse.move(0, 0);
                const windowBox = await box(page, 'FormQuelvane');
                assert.equal((await box(page, 'Image1')).width, 411 * pageScale, 'the page\'s whole-number scale');
                assert.ok(Math.abs(windowBox.x + windowBox.width / 2 - width / 2) <= 1 &&
                    Math.abs(windowBox.y + windowBox.height / 2 - height / 2) <= 1, 'the window is centred');
                const shot = await screenshot(page, `page-${name}`);
                assert.equal(shot.width, width * density);
                const k = density * pageScale;
                // The oscilloscope's panel covers the lower right of the scene.
                const muscle = (await musclePixels(page)).front;
                const covers = { Image1: [await box(page, 'PanelO')], Oscillo: [], [muscle]: [] };
                for (const id of ['Image1', 'Oscillo', muscle])
                    assertOnScreen(shot, await canvasPixels(page, id), await box(page, id), k, id, covers[id], density);
                assertBlackAround(shot, windowBox, density);
                // The pointer grows with the module, by the same whole number.
                const arrow = await upArrow(page);
                if (pageScale === 1) {
                    arrowAt1x = arrow;
                } else if (arrowAt1x) {
                    assert.deepEqual([arrow.image.width, arrow.image.height],
                        [arrowAt1x.image.width * pageScale, arrowAt1x.image.height * pageScale], 'the up-arrow\'s size');
                    assert.equal(arrow.hot[1], 0, 'the arrow\'s tip is its hot spot');
                }

                // The pop-up opens at the pointer, and a hint just below its
                // right, at every scale.
                const neuron = await box(page, 'Shape3');
                const at = { x: Math.round(neuron.x + neuron.width / 2), y: Math.round(neuron.y + neuron.height / 2) };
                await page.mouse.click(at.x, at.y, { button: 'right' });
                await waitFor('the pop-up shows', async () => (await box(page, 'PopupMenu1')).width > 0);
                const popup = await box(page, 'PopupMenu1');
                await screenshot(page, `page-${name}-popup`);
                assert.ok(Math.abs(popup.x - at.x) <= 1 && Math.abs(popup.y - at.y) <= 1,
                    `the pop-up opens at the pointer (${popup.x},${popup.y} for ${at.x},${at.y})`);
                await page.keyboard.press('Escape');
                const other = await box(page, 'Shape2');
                const rest = { x: Math.round(other.x + other.width / 2), y: Math.round(other.y + other.height / 2) };
                await page.mouse.move(rest.x, rest.y);
                await waitFor('the hint shows', async () => (await box(page, 'hint')).width > 0);
                const hint = await box(page, 'hint');
                await screenshot(page, `page-${name}-hint`);
                assert.ok(Math.abs(hint.x - (rest.x + 2 * pageScale)) <= 1 && Math.abs(hint.y - (rest.y + 17 * pageScale)) <= 1,
                    `the hint shows below the pointer (${hint.x},${hint.y} for ${rest.x},${rest.y})`);
            } finally {
                await page.close();
            }
        });
    }
});
