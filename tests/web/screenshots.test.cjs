// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the page at every scale, left in the artifacts folder for a
// person to look at beside the desktop program's, with the pop-up menu and a
// hint where the pointer is. The page scales the whole
// module by the largest whole number of the screen's own pixels that fits the
// browser window, and keeps its pictures sharp: on screen every picture pixel
// is a solid k x k block of its own colour, on a screen of twice the density
// as on a window twice as big, at the system's display scaling of 125 % as at
// 100 %. The browser's zoom (Ctrl+plus) never makes it smaller.

'use strict';

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { engine, launch } = require('./lib/browser.cjs');
const {
    assertOnScreen, box, canvasPixels, click, decodePicture, musclePixels, openModule, screenPixels, screenshot, setUp,
    startButtonEnabled, waitFor,
} = require('./lib/quelvane.cjs');

// The black backdrop all round the window.
function assertBlackAround(shot, windowBox, k) {
    const [left, top] = [Math.round(windowBox.x * k), Math.round(windowBox.y * k)];
    const [right, bottom] = [Math.round((windowBox.x + windowBox.width) * k), Math.round((windowBox.y + windowBox.height) * k)];
    const inside = (x, y) => x >= left && x < right && y >= top && y < bottom;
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
    return { image: await decodePicture(page, Buffer.from(match[1], 'base64')), hot: [Number(match[2]), Number(match[3])] };
}

const kShots = [
    // name, viewport in CSS pixels, screen pixels per CSS pixel, expected
    // screen pixels per picture pixel
    ['1x', 1024, 768, 1, 1],
    ['2x-dense', 1024, 768, 2, 3],
    ['2x-projector', 1920, 1080, 1, 2],
    ['3x-projector', 2560, 1600, 1, 3],
];

// A 1920 x 1080 screen, the browser's zoom or the system's display scaling at
// 110 % to 300 % (the page cannot tell one from the other): two screen pixels
// a pixel, the largest that fits, until the zoom itself asks for more.
const kZooms = [[1.1, 2], [1.25, 2], [1.5, 2], [1.75, 2], [2, 2], [2.5, 3], [3, 3]];

// The thickness in screen rows of each horizontal line of the oscilloscope's
// grid, right of its captions: every one k rows on a sharp screen.
function gridLines(shot, place, density) {
    const left = Math.round((place.x + place.width * 0.4) * density), right = Math.round((place.x + place.width) * density);
    const top = Math.round(place.y * density), bottom = Math.min(shot.height, Math.round((place.y + place.height) * density));
    const lines = [];
    let run = 0;
    for (let y = top; y < bottom; ++y) {
        let lit = false;
        for (let x = left; x < right && !lit; ++x)
            lit = shot.data[(y * shot.width + x) * 4] > 128;
        if (lit) {
            ++run;
        } else if (run) {
            lines.push(run);
            run = 0;
        }
    }
    return lines;
}

describe('screenshots', () => {
    let browser, arrowAt1x = null;
    // One browser for each screen scale, started when first needed.
    const scaled = new Map();
    const browserAt = (screenScale) => {
        if (!scaled.has(screenScale))
            scaled.set(screenScale, launch({ screenScale }));
        return scaled.get(screenScale);
    };
    before(async () => {
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
        for (const started of scaled.values())
            await (await started).close();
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

    for (const [name, width, height, density, k] of kShots) {
        test(`${name}: ${width} x ${height} at density ${density}, the module at ${k} screen pixels a pixel and sharp`, async () => {
            const { page } = density === 1 ? await openModule(browser, { width, height })
                : await openModule(await browserAt(density), { width, height, deviceScaleFactor: null });
            try {
                await setUp(page, '11120', true);
                await click(page, 'ButDepart');
                await waitFor('the run ends', () => startButtonEnabled(page));
                await page.mouse.move(0, 0);
                const windowBox = await box(page, 'FormQuelvane');
                const pageScale = k / density;
                assert.equal(screenPixels((await box(page, 'Image1')).width, density, 'the scene\'s width'), 411 * k,
                    'the page\'s whole-number scale');
                assert.ok(Math.abs(windowBox.x + windowBox.width / 2 - width / 2) <= 1 &&
                    Math.abs(windowBox.y + windowBox.height / 2 - height / 2) <= 1, 'the window is centred');
                const shot = await screenshot(page, `page-${name}`);
                assert.equal(shot.width, Math.round(width * density));
                // The oscilloscope's panel covers the lower right of the scene.
                const muscle = (await musclePixels(page)).front;
                const covers = { Image1: [await box(page, 'PanelO')], Oscillo: [], [muscle]: [] };
                for (const id of ['Image1', 'Oscillo', muscle])
                    assertOnScreen(shot, await canvasPixels(page, id), await box(page, id), k, id, covers[id], density);
                assertBlackAround(shot, windowBox, density);
                // The pointer grows with the module, by the nearest whole number
                // of CSS pixels, in which the browser draws it.
                const arrow = await upArrow(page);
                const arrowScale = Math.max(1, Math.round(pageScale));
                if (k === 1) {
                    arrowAt1x = arrow;
                } else if (arrowAt1x) {
                    assert.deepEqual([arrow.image.width, arrow.image.height],
                        [arrowAt1x.image.width * arrowScale, arrowAt1x.image.height * arrowScale], 'the up-arrow\'s size');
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

    // Fractional scales are chromium's alone here: GTK scales WebKit's
    // windows by whole numbers.
    for (const [zoom, k] of engine() === 'chromium' ? kZooms : []) {
        const name = `zoom-${Math.round(zoom * 100)}`;
        test(`${name}: a 1920 x 1080 screen at ${zoom} screen pixels per CSS pixel, the module at ${k} and sharp`, async () => {
            const width = Math.round(1920 / zoom), height = Math.round(1080 / zoom);
            const { page } = await openModule(await browserAt(zoom), { width, height, deviceScaleFactor: null });
            try {
                assert.equal(await page.evaluate(() => window.quelvane.state().devicePixels), k);
                const windowBox = await box(page, 'FormQuelvane');
                if (463 * k <= 1080) {
                    assert.ok(Math.abs(windowBox.y + windowBox.height / 2 - height / 2) <= 10 &&
                        Math.abs(windowBox.x + windowBox.width / 2 - width / 2) <= 10, `the window is centred (${JSON.stringify(windowBox)})`);
                } else {
                    // Too big for the window: from its top left corner, all of
                    // it within the page's scrolling.
                    assert.ok(windowBox.x >= 0 && windowBox.y >= 0, `the window starts inside the page (${windowBox.x}, ${windowBox.y})`);
                    const extent = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
                    assert.ok(extent[0] >= windowBox.x + windowBox.width - 0.5 && extent[1] >= windowBox.y + windowBox.height - 0.5,
                        `the page scrolls over the whole window (${extent})`);
                }
                const shot = await screenshot(page, `page-${name}`);
                const muscle = (await musclePixels(page)).front;
                for (const id of ['Oscillo', muscle])
                    assertOnScreen(shot, await canvasPixels(page, id), await box(page, id), k, id, [], zoom);
                const oscillo = await box(page, 'Oscillo');
                if ((oscillo.y + oscillo.height) * zoom <= shot.height) {
                    const lines = gridLines(shot, oscillo, zoom);
                    assert.equal(lines.length, 7, `the grid's seven lines (${lines})`);
                    assert.ok(lines.every((rows) => rows === k), `every grid line ${k} screen pixels thick (${lines})`);
                }
            } finally {
                await page.close();
            }
        });
    }

    // Ctrl+plus on the open page, in a 1920 x 1080 window: the browser gives
    // the page fewer and larger CSS pixels in the same window, and the module
    // refits at once, never smaller; Ctrl+0 brings it back. (The emulated
    // scale is only drawn larger, so its pixels are looked at above.)
    test('zooming the open page from 100 % to 300 % and back: never smaller, scrolling once too big', { skip: engine() !== 'chromium' && 'the browser\'s zoom is emulated in chromium only' }, async () => {
        const { page } = await openModule(browser, { width: 1920, height: 1080 });
        try {
            let before = 0;
            for (const [zoom, k] of [[1, 2], ...kZooms, [1, 2]]) {
                const name = `${Math.round(zoom * 100)} %`;
                await page.setViewport({ width: Math.round(1920 / zoom), height: Math.round(1080 / zoom), deviceScaleFactor: zoom });
                await waitFor(`${name}: the module refitted`, async () =>
                    Math.abs((await page.evaluate(() => window.quelvane.state().scale)) - k / zoom) < 1e-6);
                const width = (await box(page, 'Image1')).width * zoom;
                assert.ok(Math.abs(width - 411 * k) < 1, `${name}: ${k} screen pixels a pixel (the scene ${width} wide)`);
                if (zoom !== 1 || !before)
                    assert.ok(width >= before - 1, `${name}: the module is not smaller than before (${width} < ${before})`);
                before = width;
                const windowBox = await box(page, 'FormQuelvane');
                assert.ok(windowBox.x >= 0 && windowBox.y >= 0, `${name}: the window starts inside the page`);
            }
        } finally {
            await page.close();
        }
    });
});
