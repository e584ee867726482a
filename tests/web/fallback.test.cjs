// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The core is compiled as the page is read, so that the window is there, the
// keyboard on neuron 1, when the page has loaded; a browser that will not
// compile it at once compiles it meanwhile. Where WebAssembly is missing (V8
// without its compilers, --jitless, exposes none, as browsers locked down that
// way do) or fails, the module runs on the same core compiled to plain
// JavaScript: a whole run, pictures pixel for pixel. A browser that cannot run
// the module at all shows one clear French sentence, not a blank page: with
// script turned off, and with neither WebAssembly nor what the JavaScript core
// needs of the language.

'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { launch, open, pageUrl } = require('./lib/browser.cjs');
const {
    assertSamePicture, canvasPixels, click, desktopPicture, musclePixels, openModule, setUp, startButtonEnabled, waitFor,
} = require('./lib/quelvane.cjs');

const onlyThePage = (requests) => requests.every((r) => r === pageUrl() || r.startsWith('data:') || r.startsWith('blob:'));

// how, chromium's switches, a script run before the page's
const kJavaScriptCore = [
    ['no WebAssembly (--jitless)', ['--js-flags=--jitless'], null],
    ['WebAssembly failing to compile', [], () => {
        WebAssembly.Module = function Module() {
            throw new WebAssembly.CompileError('refused by policy');
        };
        WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('refused by policy'));
    }],
];

// A screen reader meets the page as it has loaded: Orca, on a busy machine,
// said nothing of a page whose window came after the load. Where the browser
// will not compile the core at once (as Chromium would not, once, a module
// of more than a few kilobytes), the same core comes a moment later.
const kCoreStarts = [
    // how, a script run before the page's, whether the window is there at the load (null: either)
    ['compiled at once', () => {
        window.addEventListener('load', () => {
            window.atLoad = { built: !!document.getElementById('Shape1'), focused: document.activeElement?.id ?? null };
        });
    }, true],
    ['not compiled at once', () => {
        WebAssembly.Module = function Module() {
            throw new RangeError('too large to compile at once');
        };
    }, null],
];

for (const [how, beforeLoad, builtAtLoad] of kCoreStarts) {
    test(`the WebAssembly core ${how}: the window opens with the keyboard on neuron 1`, async () => {
        const browser = await launch();
        try {
            const { page, consoleErrors } = await openModule(browser, { beforeLoad });
            assert.equal(await page.evaluate(() => window.quelvane.state().core), 'wasm');
            assert.equal(await page.evaluate(() => document.activeElement?.id), 'Shape1');
            if (builtAtLoad)
                assert.deepEqual(await page.evaluate(() => window.atLoad), { built: true, focused: 'Shape1' });
            assert.deepEqual(consoleErrors, []);
        } finally {
            await browser.close();
        }
    });
}

for (const [how, launchArgs, beforeLoad] of kJavaScriptCore) {
    test(`${how}: the module runs on its JavaScript core, a whole run as with WebAssembly`, async () => {
        const browser = await launch({ extraArgs: launchArgs });
        try {
            const { page, requests, consoleErrors } = await openModule(browser, { beforeLoad });
            assert.equal(await page.evaluate(() => window.quelvane.state().core), 'js');
            if (!beforeLoad)
                assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
            await setUp(page, '11100', true);
            const scene = await canvasPixels(page, 'Image1');
            await click(page, 'ButDepart');
            assert.ok(!(await startButtonEnabled(page)), 'the run starts');
            await waitFor('the run ends', () => startButtonEnabled(page));
            assertSamePicture(await canvasPixels(page, 'Oscillo'), desktopPicture('Osci3'), `Osci3, ${how}`);
            const muscle = await musclePixels(page);
            assert.equal(muscle.front, 'MuscleCont');
            assertSamePicture(muscle.image, desktopPicture('MuscleCont'), `MuscleCont, ${how}`);
            assertSamePicture(await canvasPixels(page, 'Image1'), scene, `the scene after the run, ${how}`);
            assert.ok(onlyThePage(requests), `nothing asked of the network: ${requests}`);
            assert.deepEqual(consoleErrors, []);
        } finally {
            await browser.close();
        }
    });
}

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

// An engine older than the JavaScript core: no WebAssembly, and none of the
// integer arithmetic the core is compiled to.
function tooOld() {
    delete Math.imul;
    delete Math.clz32;
}

for (const [how, launchArgs, javaScript, beforeLoad] of [
    ['script turned off', [], false, null],
    ['no WebAssembly, and a language too old for the JavaScript core', ['--js-flags=--jitless'], true, tooOld],
]) {
    test(`${how}: one French sentence instead of the module`, async () => {
        const browser = await launch({ extraArgs: launchArgs });
        try {
            const { page, requests } = await open(browser, pageUrl(), { javaScript, beforeLoad });
            if (javaScript)
                assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
            const { text, windowShown } = await waitFor('a sentence shows', async () => {
                const now = await seen(page);
                return now.text ? now : null;
            });
            assert.match(text, frenchSentence);
            assert.ok(!windowShown, 'no half-made window');
            assert.ok(onlyThePage(requests), `nothing asked of the network: ${requests}`);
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
