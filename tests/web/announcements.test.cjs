// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of a run: the run told as it goes and then its
// result reach the page's live region, each on its tick, in the same words as
// the desktop window says them (the runs' table), for runs started by the
// mouse and by the keyboard alike.

'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { advanceClock, click, freshModuleEachTest, runTable, setUp, startButtonEnabled } = require('./lib/quelvane.cjs');

// A firing run at each place, below threshold, at rest, and inhibited.
const kRuns = runTable().filter((run) =>
    ['11100 soma', '11100 axon', '12100 soma', '11120 soma', '11120 axon', '12200 soma', '00000 soma'].includes(run.name));

// Starts a run with start() and gathers every text the live region takes,
// with the tick it came on, tick by tick of the page's clock, which the test
// holds, until the run has ended.
async function heardDuring(page, start) {
    const heard = [];
    const region = () => page.evaluate(() => ({
        text: document.getElementById('announce').textContent, tick: window.quelvane.state().tick,
    }));
    let last = (await region()).text;
    const listen = async () => {
        const { text, tick } = await region();
        if (text !== last)
            heard.push({ tick, sentence: text.trim() });
        last = text;
    };
    await start();
    await listen();
    for (let tick = 0; !(await startButtonEnabled(page)); ++tick) {
        assert.ok(tick < 1000, 'the run ends');
        await advanceClock(page, 100);
        await listen();
    }
    return heard;
}

describe('the run in the live region', () => {
    let page;
    freshModuleEachTest((opened) => ({ page } = opened), { driveClock: true });

    test('the live region is polite and says nothing at start', async () => {
        const live = await page.evaluate(() => {
            const region = document.getElementById('announce');
            return region && { mode: region.getAttribute('aria-live'), text: region.textContent.trim() };
        });
        assert.deepEqual(live, { mode: 'polite', text: '' });
    });

    for (const run of kRuns) {
        test(`${run.name}: told as it goes, then "${run.said[run.said.length - 1].sentence}"`, async () => {
            await setUp(page, run.states, run.soma);
            assert.deepEqual(await heardDuring(page, () => click(page, 'ButDepart')), run.said);
            // A second run says it all again, though the words are the same.
            assert.deepEqual(await heardDuring(page, () => click(page, 'ButDepart')), run.said);
        });
    }

    test('a run started from the keyboard is told the same', async () => {
        const run = kRuns[0];
        await setUp(page, run.states, run.soma);
        for (let i = 0; i < 6; ++i)
            await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ButDepart');
        assert.deepEqual(await heardDuring(page, () => page.keyboard.press('Space')), run.said);
    });
});
