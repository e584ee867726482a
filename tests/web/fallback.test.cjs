// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// A browser that cannot run the module shows one clear French sentence, not
// a blank page: with script turned off, and with WebAssembly missing (V8
// without its compilers, --jitless, exposes no WebAssembly, as in browsers
// locked down that way).

'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { launch, open, pageUrl } = require('./lib/browser.cjs');

// What a person sees: the page's visible text, and whether the window shows.
async function seen(page) {
    return page.evaluate(() => {
        const window = document.getElementById('FormQuelvane');
        const r = window?.getBoundingClientRect();
        return {
            text: document.body.innerText.trim(),
            windowShown: !!window && getComputedStyle(window).display !== 'none' &&
                getComputedStyle(window).visibility !== 'hidden' && r.width > 0,
        };
    });
}

const frenchSentence = /^[A-ZÀÉ][^\n]*(navigateur|JavaScript|WebAssembly)[^\n]*[.!]$/;

for (const [how, launchArgs, javaScript] of [
    ['script turned off', [], false],
    ['no WebAssembly', ['--js-flags=--jitless'], true],
]) {
    test(`${how}: one French sentence instead of the module`, async () => {
        const browser = await launch({ extraArgs: launchArgs });
        try {
            const { page, requests } = await open(browser, pageUrl(), { javaScript });
            if (javaScript)
                assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
            const { text, windowShown } = await seen(page);
            assert.match(text, frenchSentence);
            assert.ok(!windowShown, 'no half-made window');
            assert.ok(requests.every((r) => r === pageUrl() || r.startsWith('data:') || r.startsWith('blob:')));
            // Lit: the sentence is not black on black.
            const colours = await page.evaluate(() => {
                const element = [...document.querySelectorAll('body *')].find((e) => e.innerText?.trim() === document.body.innerText.trim() && e.children.length === 0) || document.body;
                return [getComputedStyle(element).color, getComputedStyle(document.body).backgroundColor];
            });
            assert.notEqual(colours[0], colours[1], 'the sentence stands out from the background');
        } finally {
            await browser.close();
        }
    });
}
