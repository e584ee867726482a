// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own voice, through the browser's speech synthesis. With a
// private speech-dispatcher that writes down each sentence it is asked to
// say (QUELVANE_SAID, started by speech.sh), V turns the voice on and it
// says, word for word and in French, S turning the sound on and off, a
// control reached by Tab, a firing run and its result, F2's summary and the
// About box; V again stops it. In a
// browser with no voice at all (chromium without speech-dispatcher), V says
// once in the live region that there is none, and the module works on. The
// words expected are the core's, printed by spoken-texts.

'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { before, describe, test } = require('node:test');
const { engine } = require('./lib/browser.cjs');
const { browserForBlock, click, openModule, setUp, startButtonEnabled, waitFor } = require('./lib/quelvane.cjs');

// The spaces the ear does not tell apart, as plain ones.
const spoken = (text) => text.replace(/[\u00a0\u202f]/g, ' ').replace(/ +/g, ' ').trim();

const printed = execFileSync(process.env.QUELVANE_SPOKEN_TEXTS, { encoding: 'utf8' })
    .split('\n').filter(Boolean).map((line) => line.split('\t')).map(([what, text]) => [what, spoken(text)]);
const words = Object.fromEntries(printed);
// What a firing run says as it goes, before its result.
const narration = printed.filter(([what]) => what === 'narration').map(([, text]) => text);

const announced = (page) => page.evaluate(() => document.getElementById('announce').textContent);

describe('the voice, heard through speech-dispatcher', { skip: !process.env.QUELVANE_SAID }, () => {
    const said = process.env.QUELVANE_SAID;
    // "LANGUAGE|SENTENCE" lines
    const lines = () => fs.readFileSync(said, 'utf8').split('\n').filter(Boolean)
        .map((line) => ({ language: line.slice(0, line.indexOf('|')), words: spoken(line.slice(line.indexOf('|') + 1)) }));
    let heard = 0;
    // Waits until the voice says sentence (or orSentence), after what it said
    // so far; gives what it said in between.
    async function next(sentence, orSentence = sentence) {
        const at = await waitFor(`the voice says « ${sentence} » (it said: ${lines().slice(heard).map((l) => l.words).join(' | ')})`,
            () => {
                const i = lines().findIndex((l, n) => n >= heard && (l.words === sentence || l.words === orSentence));
                return i < 0 ? null : i + 1;
            });
        const between = lines().slice(heard, at - 1).map((l) => l.words);
        heard = at;
        return between;
    }

    const browser = browserForBlock({ extraArgs: ['--enable-speech-dispatcher'] });
    let opened;
    before(async () => {
        opened = await openModule(browser());
    });

    test('V turns the voice on, and it says so, in French', async () => {
        const { page } = opened;
        await page.keyboard.press('v');
        assert.deepEqual(await next(words['voice-on']), []);
        assert.ok(lines().every((l) => /^fr/.test(l.language)), JSON.stringify(lines()));
        assert.equal(await page.evaluate(() => window.quelvane.state().voiceOn), true);
    });

    // A browser with no sound says so next, which may come before the voice
    // has begun the first sentence: it then says only that.
    test('S turning the sound on and off is said', async () => {
        await opened.page.keyboard.press('s');
        await next(words['sound-on'], words['sound-unavailable']);
        await opened.page.keyboard.press('s');
        await next(words['sound-off'], words['sound-unavailable']);
    });

    test('a control reached by Tab is said with its state and its hint', async () => {
        await opened.page.keyboard.press('Tab');
        await next(words.tab);
    });

    test('a firing run is told as it goes, then its result, and F2 says the scene', async () => {
        const { page } = opened;
        await setUp(page, '10110', true);
        await next('Neurone 4 : excitateur');
        // Told as it goes, each sentence well before the next, then its result.
        await click(page, 'ButDepart');
        for (const sentence of narration)
            await next(sentence);
        await next(words.result);
        await waitFor('the run ends', () => startButtonEnabled(page));
        await page.keyboard.press('F2');
        await next(words.summary);
    });

    test('the About box is read through', async () => {
        const { page } = opened;
        await page.keyboard.down('Alt');
        await page.keyboard.press('i');
        await page.keyboard.up('Alt');
        await page.keyboard.press('ArrowUp');
        await page.keyboard.press('Enter');
        await next(words.about);
        await page.keyboard.press('Enter');
        await waitFor('the About box closes', async () => !(await page.evaluate(() => window.quelvane.state().aboutShown)));
    });

    test('V turns it off: what follows is not said, until V turns it on again', async () => {
        const { page } = opened;
        await page.keyboard.press('v');
        assert.equal(spoken(await announced(page)), words['voice-off']);
        await page.keyboard.press('F2');
        await page.keyboard.press('v');
        assert.deepEqual(await next(words['voice-on']), []);
        assert.deepEqual(opened.consoleErrors, []);
    });
});

describe('a browser with no voice', { skip: engine() !== 'chromium' }, () => {
    const browser = browserForBlock();
    let opened;
    before(async () => {
        opened = await openModule(browser());
    });

    test('V is left to an open menu, as other plain letters are', async () => {
        const { page } = opened;
        const popupShown = () => page.evaluate(() => document.getElementById('PopupMenu1').getClientRects().length > 0);
        await page.keyboard.down('Shift');
        await page.keyboard.press('F10');
        await page.keyboard.up('Shift');
        assert.ok(await popupShown());
        await page.keyboard.press('v');
        assert.equal(await page.evaluate(() => window.quelvane.state().voiceOn), false);
        await page.keyboard.press('Escape');
        assert.ok(!(await popupShown()));
    });

    test('V says once in the live region that there is no voice, and the module works on', async () => {
        const { page } = opened;
        await page.keyboard.press('v');
        await waitFor('the page says there is no voice', async () => spoken(await announced(page)) === words.unavailable);
        await setUp(page, '10110', true);
        await click(page, 'ButDepart');
        await page.keyboard.press('v');
        await page.keyboard.press('v');
        await waitFor('the run ends and its result is said', async () =>
            (await startButtonEnabled(page)) && spoken(await announced(page)) === words.result);
        const state = await page.evaluate(() => window.quelvane.state());
        assert.equal(state.frontMuscle, 'MuscleCont');
        assert.equal(state.voiceOn, true);
        assert.deepEqual(opened.consoleErrors, []);
    });
});
