// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of a run: its start and then its result reach
// the page's live region, in the same words as the desktop window says them,
// for runs started by the mouse and by the keyboard alike.

'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { advanceClock, click, freshModuleEachTest, setUp, startButtonEnabled } = require('./lib/quelvane.cjs');

const kStart = 'Simulation en cours';
const kRuns = [
    ['11100', true, 'Résultat : potentiel d\'action enregistré au niveau du corps cellulaire ; le muscle se contracte'],
    ['11100', false, 'Résultat : potentiel d\'action enregistré au niveau de l\'axone ; le muscle se contracte'],
    ['11120', false, 'Résultat : aucune variation du potentiel de membrane enregistrée au niveau de l\'axone ; le muscle reste relâché'],
    ['12000', true, 'Résultat : aucune variation du potentiel de membrane enregistrée au niveau du corps cellulaire ; le muscle reste relâché'],
    ['22222', true, 'Résultat : forte hyperpolarisation enregistrée au niveau du corps cellulaire ; le muscle reste relâché'],
    ['12100', true, 'Résultat : légère dépolarisation enregistrée au niveau du corps cellulaire ; le muscle reste relâché'],
];

// Starts a run with start() and gathers every new text of the live region,
// tick by tick of the page's clock, which the test holds, until the run has
// ended and its result has come.
async function heardDuring(page, start) {
    const heard = [];
    const listen = async () => {
        const text = (await page.evaluate(() => document.getElementById('announce').textContent)).trim();
        if (text && heard[heard.length - 1] !== text)
            heard.push(text);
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

    for (const [states, soma, result] of kRuns) {
        test(`${states} ${soma ? 'soma' : 'axon'}: "${result}"`, async () => {
            await setUp(page, states, soma);
            assert.deepEqual(await heardDuring(page, () => click(page, 'ButDepart')), [kStart, result]);
            // A second run says it all again, though the result is the same.
            assert.deepEqual(await heardDuring(page, () => click(page, 'ButDepart')), [kStart, result]);
        });
    }

    test('a run started from the keyboard is announced the same', async () => {
        await setUp(page, '11100', true);
        for (let i = 0; i < 6; ++i)
            await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ButDepart');
        assert.deepEqual(await heardDuring(page, () => page.keyboard.press('Space')), [kStart, kRuns[0][2]]);
    });
});
