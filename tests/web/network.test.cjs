// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page is one self-contained file: opened from the disk or from a static
// server, no request leaves it, through a whole session of use.

'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { pageFile, pageUrl } = require('./lib/browser.cjs');
const { serveFile } = require('./lib/server.cjs');
const { browserForBlock, click, openModule, setUp, startButtonEnabled, waitFor } = require('./lib/quelvane.cjs');

// A little of everything: a firing run, the electrode moved, the pop-up and
// the About box, the hints.
async function useEverything(page) {
    await setUp(page, '11100', true);
    await click(page, 'ButDepart');
    await waitFor('the run ends', () => startButtonEnabled(page));
    await click(page, 'Elect');
    await page.mouse.move(0, 0);
    await click(page, 'Shape2');
    await page.hover('#Shape4');
    await waitFor('a hint shows', () => page.evaluate(() => {
        const hint = document.getElementById('hint');
        return hint && !hint.hidden && getComputedStyle(hint).display !== 'none' && hint.textContent !== '';
    }));
    await click(page, 'Aide2');
    await click(page, 'Aproposdecelogiciel1');
    await page.keyboard.press('Enter');
    await click(page, 'ButEffacer');
}

// Every request is the page itself, or data: and blob: URLs, which never leave it.
function outsideRequests(requests, url) {
    return requests.filter((r) => r !== url && !r.startsWith('data:') && !r.startsWith('blob:'));
}

describe('no request leaves the page', () => {
    const browser = browserForBlock();

    test('opened from the disk', async () => {
        const url = pageUrl();
        const { page, requests, consoleErrors } = await openModule(browser());
        await useEverything(page);
        assert.deepEqual(outsideRequests(requests, url), []);
        assert.equal(requests.filter((r) => r === url).length, 1, 'the page is read once');
        assert.deepEqual(consoleErrors, []);
        await page.close();
    });

    test('served by a static web server on this machine', async () => {
        const server = await serveFile(pageFile());
        try {
            const { page, requests, consoleErrors } = await openModule(browser(), { url: server.url });
            await useEverything(page);
            assert.deepEqual(outsideRequests(requests, server.url), []);
            await page.close();
            // The browser's own requests (an icon, say) show at the server, not in the page's events.
            assert.deepEqual(server.served, ['/' + require('node:path').basename(pageFile())]);
            assert.deepEqual(consoleErrors, []);
        } finally {
            await server.close();
        }
    });
});
