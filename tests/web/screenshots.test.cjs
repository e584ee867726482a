// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the page at 1x and 2x, left in the artifacts folder for a
// person to look at beside the desktop program's. The page scales the whole
// module by the largest whole number that fits the browser window, and keeps
// its pictures sharp: on screen every picture pixel is a solid k x k block of
// its own colour, on a screen of twice the density as on a window twice as big.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { artifactsDir, launch } = require('./lib/browser.cjs');
const { decodePng } = require('./lib/png.cjs');
const { box, canvasPixels, click, musclePixels, openModule, setUp, startButtonEnabled, waitFor } = require('./lib/quelvane.cjs');

// The screenshot's pixels over a canvas are the canvas's, each k x k times,
// where no panel lies over it (covers: boxes in CSS pixels).
function assertSharp(shot, canvas, place, k, name, covers = [], density = 1) {
    const covered = (x, y) => covers.some((c) => x >= c.x * density && x < (c.x + c.width) * density &&
        y >= c.y * density && y < (c.y + c.height) * density);
    const left = place.x * density, top = place.y * density;
    assert.ok(Number.isInteger(left) && Number.isInteger(top), `${name} sits on whole device pixels (${left}, ${top})`);
    let wrong = 0, first = '';
    for (let y = 0; y < canvas.height * k; ++y)
        for (let x = 0; x < canvas.width * k; ++x) {
            if (covered(left + x, top + y))
                continue;
            const s = ((top + y) * shot.width + left + x) * 4;
            const c = (Math.floor(y / k) * canvas.width + Math.floor(x / k)) * 4;
            if (shot.data[s] !== canvas.data[c] || shot.data[s + 1] !== canvas.data[c + 1] || shot.data[s + 2] !== canvas.data[c + 2]) {
                if (!wrong)
                    first = `(${x},${y}) is ${[...shot.data.subarray(s, s + 3)]}, picture ${[...canvas.data.subarray(c, c + 3)]}`;
                ++wrong;
            }
        }
    assert.equal(wrong, 0, `${name} at ${k}x: ${wrong} screen pixels are not their picture's, first ${first}`);
}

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
                const file = path.join(artifactsDir(), `page-${name}.png`);
                fs.writeFileSync(file, await page.screenshot({ type: 'png' }));
                const shot = decodePng(fs.readFileSync(file));
                assert.equal(shot.width, width * density);
                const k = density * pageScale;
                // The oscilloscope's panel covers the lower right of the scene.
                const muscle = (await musclePixels(page)).front;
                const covers = { Image1: [await box(page, 'PanelO')], Oscillo: [], [muscle]: [] };
                for (const id of ['Image1', 'Oscillo', muscle])
                    assertSharp(shot, await canvasPixels(page, id), await box(page, id), k, id, covers[id], density);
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
            } finally {
                await page.close();
            }
        });
    }
});
