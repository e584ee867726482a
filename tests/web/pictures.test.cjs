// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page shows the desktop program's own pictures, pixel for pixel: the
// scene as it starts and once set up, the empty oscilloscope, the relaxed
// muscle and the button glyphs. (Each trace and the contracted muscle are
// compared in the run table.)

'use strict';

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { launch } = require('./lib/browser.cjs');
const {
    assertSamePicture, canvasPixels, click, desktopPicture, musclePixels, openModule, pixel, setUp,
} = require('./lib/quelvane.cjs');

// Where the state discs are drawn (Ellipse rectangles, right and bottom excluded).
const kDiscs = [[48, 40], [48, 96], [48, 152], [56, 208], [72, 264]];

function withinDisc(x, y) {
    return kDiscs.some(([left, top]) => x >= left && x < left + 16 && y >= top && y < top + 16);
}

// The scene as the window first shows it: the desktop's scene once set up,
// with the bare picture where its discs lie (before any press no disc shows).
function initialScene() {
    const setUpScene = desktopPicture('scene-set-up');
    const bare = desktopPicture('scene');
    const data = Buffer.from(setUpScene.data);
    for (let y = 0; y < bare.height; ++y)
        for (let x = 0; x < bare.width; ++x)
            if (withinDisc(x, y))
                bare.data.copy(data, (y * bare.width + x) * 4, (y * bare.width + x) * 4, (y * bare.width + x) * 4 + 4);
    return { width: bare.width, height: bare.height, data };
}

describe('the page shows the desktop program\'s pictures', () => {
    let browser, page;
    before(async () => {
        browser = await launch();
        ({ page } = await openModule(browser));
    });
    after(async () => {
        await browser?.close();
    });

    test('at start: the scene with its wire and no disc, the empty screen, the relaxed muscle', async () => {
        assertSamePicture(await canvasPixels(page, 'Image1'), initialScene(), 'scene at start');
        assertSamePicture(await canvasPixels(page, 'Oscillo'), desktopPicture('Oscivide'), 'Oscillo at start');
        const muscle = await musclePixels(page);
        assert.equal(muscle.front, 'MuscleRel');
        assertSamePicture(muscle.image, desktopPicture('MuscleRel'), 'MuscleRel');
        assertSamePicture(await canvasPixels(page, 'MuscleCont'), desktopPicture('MuscleCont'), 'MuscleCont behind');
    });

    test('the glyphs of the four buttons, normal and disabled, their bottom-left colour transparent', async () => {
        const rows = [
            // button, which images it has, which one shows
            ['ButSortir', ['glyph-normal', 'glyph-disabled'], 'glyph-normal'],
            ['ButHelp', ['glyph-normal', 'glyph-disabled'], 'glyph-disabled'],
            ['ButEffacer', ['glyph-normal', 'glyph-disabled'], 'glyph-normal'],
            ['ButDepart', ['glyph-normal'], 'glyph-normal'],
        ];
        for (const [id, images, seen] of rows) {
            const glyph = desktopPicture(id);
            const corner = pixel(glyph, 0, glyph.height - 1);
            for (const [half, kind] of images.entries()) {
                const shown = await page.evaluate((selector) => {
                    const canvas = document.querySelector(selector);
                    if (!canvas)
                        return null;
                    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
                    return { width: data.width, height: data.height, data: [...data.data],
                        visible: getComputedStyle(canvas).display !== 'none' && getComputedStyle(canvas).visibility !== 'hidden' };
                }, `#${id} canvas.${kind}`);
                assert.ok(shown, `#${id} has its ${kind} image`);
                assert.equal(shown.visible, kind === seen, `#${id} shows its ${seen} image`);
                assert.deepEqual([shown.width, shown.height], [16, 16]);
                for (let y = 0; y < 16; ++y)
                    for (let x = 0; x < 16; ++x) {
                        const at = (y * 16 + x) * 4;
                        const expected = pixel(glyph, half * 16 + x, y);
                        if (String(expected) === String(corner)) {
                            assert.equal(shown.data[at + 3], 0, `${id} ${kind} (${x},${y}) transparent`);
                        } else {
                            assert.deepEqual([...shown.data.slice(at, at + 4)], [...expected, 255],
                                `${id} ${kind} at (${x},${y})`);
                        }
                    }
            }
        }
    });

    test('neurons set up as the desktop picture tool sets them, the electrode there and back', async () => {
        // The tool presses neuron n 1 + n % 2 times: inhibitory, excitatory, inhibitory...
        await setUp(page, '21212', true);
        await click(page, 'Elect');
        await click(page, 'Elect');
        assertSamePicture(await canvasPixels(page, 'Image1'), desktopPicture('scene-set-up'), 'scene set up');
    });
});
