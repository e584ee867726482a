// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page printed (Ctrl+P) from a projector's full screen, where the module
// shows twice as big: to PDF on A4 with the browser's usual margins, then the
// PDF drawn at 96 dots per inch by poppler's pdftoppm and looked at. The
// module is whole on one page, at its own size, in its own colours, on white,
// whether or not the print dialog's "background graphics" is ticked.
//
// needs: pdftoppm pdfinfo (poppler-utils), which run.sh asks for.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { artifactsDir, launch } = require('./lib/browser.cjs');
const { LIME, PURPLE, box, canvasPixels, openModule, pixel, setUp } = require('./lib/quelvane.cjs');

// A binary PPM file, as pdftoppm writes it, in RGBA as a canvas gives it.
function readPpm(file) {
    const bytes = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.toString('latin1', 0, 64));
    if (!header)
        throw new Error(`${file} is not a PPM file of 8-bit RGB`);
    const [width, height] = [Number(header[1]), Number(header[2])];
    const rgb = bytes.subarray(header[0].length);
    const data = Buffer.alloc(width * height * 4, 255);
    for (let i = 0; i < width * height; ++i)
        rgb.copy(data, i * 4, i * 3, i * 3 + 3);
    return { width, height, data };
}

// The box of the pixels that are not white paper.
function inkBox(image) {
    let left = image.width, top = image.height, right = -1, bottom = -1;
    for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x) {
            const [r, g, b] = pixel(image, x, y);
            if (r < 250 || g < 250 || b < 250) {
                left = Math.min(left, x);
                right = Math.max(right, x);
                top = Math.min(top, y);
                bottom = Math.max(bottom, y);
            }
        }
    return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
}

describe('printed', () => {
    let browser, opened;
    before(async () => {
        browser = await launch();
        opened = await openModule(browser, { width: 1920, height: 1080 });
        // Neuron 1 excitatory, neuron 2 inhibitory: their discs in the scene.
        await setUp(opened.page, '12000', true);
    });
    after(async () => {
        await opened?.page.close();
        await browser?.close();
    });

    for (const background of [false, true]) {
        test(`on A4, background graphics ${background ? 'ticked' : 'not ticked'}: the whole module on one page, in its colours`, async () => {
            const { page } = opened;
            assert.equal(await page.evaluate(() => window.quelvane.state().devicePixels), 2, 'twice as big on screen');
            const name = `print-${background ? 'background' : 'plain'}`;
            const pdf = path.join(artifactsDir(), `${name}.pdf`);
            fs.writeFileSync(pdf, await page.pdf({
                format: 'A4', printBackground: background,
                margin: { top: '10mm', right: '10mm', bottom: '10mm', left: '10mm' },
            }));
            const pages = /Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }));
            assert.equal(pages?.[1], '1', 'one page');
            execFileSync('pdftoppm', ['-r', '96', '-singlefile', pdf, path.join(artifactsDir(), name)]);
            const paper = readPpm(path.join(artifactsDir(), `${name}.ppm`));
            assert.ok(Math.abs(paper.width - 794) <= 1, `A4 at 96 dots per inch (${paper.width} pixels wide)`);

            // The window at its own size, whole, inside the margins.
            const ink = inkBox(paper);
            const margin = Math.floor(10 / 25.4 * 96);
            assert.deepEqual([ink.width, ink.height], [631, 463], `the window's size on paper (${JSON.stringify(ink)})`);
            assert.ok(ink.x >= margin && ink.y >= margin && ink.x + ink.width <= paper.width - margin,
                `inside the margins (${JSON.stringify(ink)})`);
            let black = 0;
            for (let i = 0; i < paper.width * paper.height; ++i)
                if (paper.data[i * 4] < 16 && paper.data[i * 4 + 1] < 16 && paper.data[i * 4 + 2] < 16)
                    ++black;
            assert.ok(black < paper.width * paper.height * 0.05, `white paper, not black (${black} black pixels)`);

            // In the window's own colours: on screen a pixel is 2 x 2.
            const form = await box(page, 'FormQuelvane');
            const onPaper = async (id, [dx, dy]) => {
                const r = await box(page, id);
                return pixel(paper, ink.x + Math.floor((r.x - form.x) / 2) + dx, ink.y + Math.floor((r.y - form.y) / 2) + dy);
            };
            const teal = await page.evaluate(() => getComputedStyle(document.getElementById('ClientArea')).backgroundColor);
            assert.equal(`rgb(${(await onPaper('ClientArea', [1, 200])).join(', ')})`, teal, 'the window\'s teal');
            const legend = async (id) => {
                const r = await box(page, id);
                return onPaper(id, [Math.floor(r.width / 4), Math.floor(r.height / 4)]);
            };
            assert.deepEqual(await legend('Shapeleg1'), LIME, 'the legend\'s excitatory disc');
            assert.deepEqual(await legend('Shapeleg2'), PURPLE, 'the legend\'s inhibitory disc');
            // The scene, the neurons' discs in it, pixel for pixel: drawn again
            // four times finer, each of its pixels read at its middle (the
            // module may sit half a pixel off the 96 dots' grid).
            const fine = 4;
            const crop = [ink.x * fine - 8, ink.y * fine - 8, ink.width * fine + 16, ink.height * fine + 16];
            execFileSync('pdftoppm', ['-r', String(96 * fine), '-singlefile', '-x', String(crop[0]), '-y', String(crop[1]),
                '-W', String(crop[2]), '-H', String(crop[3]), pdf, path.join(artifactsDir(), `${name}-fine`)]);
            const close = readPpm(path.join(artifactsDir(), `${name}-fine.ppm`));
            const edge = inkBox(close);
            const scene = await canvasPixels(page, 'Image1');
            const sceneBox = await box(page, 'Image1');
            const [sx, sy] = [(sceneBox.x - form.x) / 2, (sceneBox.y - form.y) / 2];
            const panel = await box(page, 'PanelO');
            const under = (x, y) => x >= (panel.x - sceneBox.x) / 2 && y >= (panel.y - sceneBox.y) / 2;
            let wrong = 0, first = '';
            for (let y = 0; y < scene.height; ++y)
                for (let x = 0; x < scene.width; ++x) {
                    if (under(x, y))
                        continue;
                    const a = pixel(close, edge.x + Math.floor((sx + x + 0.5) * fine), edge.y + Math.floor((sy + y + 0.5) * fine));
                    const e = pixel(scene, x, y);
                    // The PDF's colour profile may move a channel by one.
                    if (a.some((v, i) => Math.abs(v - e[i]) > 2)) {
                        if (!wrong)
                            first = `(${x},${y}) is ${a} not ${e}`;
                        ++wrong;
                    }
                }
            assert.equal(wrong, 0, `the scene on paper: ${wrong} pixels differ, first ${first}`);
        });
    }
});
