// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside another page's frame, as a school portal embeds it: the
// keyboard is in the portal's search field, and one click on the module hands
// it to the module's frame, on neuron 1, so that Space, Tab and Suppr act at
// once; and on the page itself, a click on the backdrop or a label leaves the
// keyboard where it was.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { artifactsDir, launch, open, pageUrl } = require('./lib/browser.cjs');
const { box, click, openModule, waitFor } = require('./lib/quelvane.cjs');

describe('in a frame', () => {
    let browser, dir, portal;
    before(async () => {
        browser = await launch();
        // Another folder: the frame is of another origin than the page around it.
        dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvane-portal-'));
        portal = path.join(dir, 'portal.html');
        fs.writeFileSync(portal, `<!DOCTYPE html><html lang="fr"><body style="margin: 8px">
<input id="search" autofocus>
<iframe id="module" src="${pageUrl()}" width="700" height="520"></iframe>
</body></html>`);
    });
    after(async () => {
        await browser?.close();
        fs.rmSync(dir, { recursive: true, force: true });
    });

    // A hotspot, a button, a label and the backdrop: none takes the focus
    // itself when pressed. (id null: the frame's corner, on the backdrop.)
    for (const [what, id] of [['a neuron', 'Shape1'], ['the clear-screen button', 'ButEffacer'], ['a label', 'Label8'],
        ['the backdrop', null]]) {
        test(`a click on ${what} gives the frame the keyboard, on neuron 1: Space, Tab and Suppr act at once`, async () => {
            const { page, consoleErrors } = await open(browser, `file://${portal}`, { width: 800, height: 600 });
            try {
                await waitFor('the search field has the keyboard', () =>
                    page.evaluate(() => document.activeElement?.id === 'search'));
                const frame = await waitFor('the module in its frame', async () => {
                    const found = page.frames().find((f) => f.url() === pageUrl());
                    return found && (await found.evaluate(() => !!window.quelvane)) ? found : null;
                });
                await frame.evaluate(() => window.quelvane.ready);
                await frame.evaluate(() => {
                    window.keysHeard = [];
                    document.addEventListener('keydown', (e) => window.keysHeard.push(e.key), true);
                });
                const offset = await page.evaluate(() => {
                    const r = document.getElementById('module').getBoundingClientRect();
                    return [r.x + 2, r.y + 2]; // inside the frame's border
                });
                const target = id ? await frame.evaluate((name) => {
                    const r = document.getElementById(name).getBoundingClientRect();
                    return [r.x + r.width / 2, r.y + r.height / 2];
                }, id) : [3, 3];
                await page.mouse.click(offset[0] + target[0], offset[1] + target[1]);
                await waitFor('neuron 1 in the frame has the keyboard', () =>
                    frame.evaluate(() => document.activeElement?.id === 'Shape1'));
                const before = (await frame.evaluate(() => window.quelvane.state())).neuronStates[0];
                await page.keyboard.press('Space');
                await waitFor('Space presses neuron 1', async () =>
                    (await frame.evaluate(() => window.quelvane.state())).neuronStates[0] === (before + 1) % 3);
                await page.keyboard.press('Tab');
                await waitFor('Tab reaches neuron 2', () => frame.evaluate(() => document.activeElement?.id === 'Shape2'));
                await page.keyboard.press('Delete');
                assert.deepEqual(await frame.evaluate(() => window.keysHeard), [' ', 'Tab', 'Delete']);
                assert.equal(await page.evaluate(() => document.getElementById('search').value), '', 'nothing typed in the search field');
                fs.writeFileSync(path.join(artifactsDir(), `frame-${id || 'backdrop'}.png`), await page.screenshot({ type: 'png' }));
                assert.deepEqual(consoleErrors, []);
            } finally {
                await page.close();
            }
        });
    }
});

describe('on the page itself', () => {
    let browser;
    before(async () => {
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
    });

    test('a click on the backdrop or a label leaves the keyboard where it was: the next Space acts on it', async () => {
        const { page, consoleErrors } = await openModule(browser);
        try {
            const state = () => page.evaluate(() => window.quelvane.state().neuronStates);
            const form = await box(page, 'FormQuelvane');
            await page.mouse.click(form.x / 2, form.y + form.height / 2);
            await page.keyboard.press('Space');
            assert.deepEqual(await state(), [1, 0, 0, 0, 0], 'Space after a click on the backdrop presses neuron 1');
            await page.keyboard.press('Tab');
            await click(page, 'Label8');
            await page.keyboard.press('Space');
            assert.deepEqual(await state(), [1, 1, 0, 0, 0], 'Space after a click on a label presses neuron 2, which had the keyboard');
            assert.deepEqual(consoleErrors, []);
        } finally {
            await page.close();
        }
    });
});
