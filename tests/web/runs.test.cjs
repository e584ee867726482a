// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs' table, played on the page by clicks: for each
// configuration the oscilloscope screen and the muscle equal the desktop
// program's pictures, the scene comes back pixel for pixel, and the window
// takes no input while the run goes on. The page's clock is the test's: the
// run waits for the input thrown at it, however busy the machine.

'use strict';

const assert = require('node:assert/strict');
const { after, describe, test } = require('node:test');
const { launch } = require('./lib/browser.cjs');
const {
    advanceClock, assertSamePicture, box, canvasPixels, click, desktopPicture, differences, finishRun, musclePixels,
    openModule, runTable, setUp,
} = require('./lib/quelvane.cjs');

// The table every edition plays: the screen each run shows, and whether the
// muscle contracts.
const kRuns = runTable();

// A run goes on while the start button is disabled; with no button at all
// (the input thrown at a run that had already ended quit the module) it does
// not.
const running = (page) => page.evaluate(() => {
    const button = document.getElementById('ButDepart');
    return !!button && (button.disabled || button.getAttribute('aria-disabled') === 'true');
});

// Where the input goes: the middle of each component, found before the run.
async function targetsOf(page) {
    const targets = {};
    for (const id of ['Shape1', 'Shape2', 'Shape3', 'Shape5', 'Elect', 'ButDepart', 'ButEffacer', 'ButSortir', 'Fichier1']) {
        const r = await box(page, id);
        targets[id] = [r.x + r.width / 2, r.y + r.height / 2];
    }
    return targets;
}

// Everything a learner could do to the window, by mouse and keyboard; none of
// it may act while a run goes on.
async function tryEverything(page, targets) {
    for (const id of ['Shape1', 'Shape2', 'Elect', 'ButDepart', 'ButEffacer', 'ButSortir'])
        await page.mouse.click(...targets[id]);
    await page.mouse.click(...targets.Shape5, { button: 'right' });
    await page.mouse.click(...targets.Fichier1);
    await page.mouse.click(...targets.Shape3, { count: 2 });
    await page.keyboard.press('Delete');
    await page.keyboard.down('Alt');
    await page.keyboard.press('F4');
    await page.keyboard.press('KeyF');
    await page.keyboard.up('Alt');
    await page.keyboard.press('Enter');
    await page.mouse.move(1, 1);
}

async function noMenuOrHintShows(page) {
    return page.evaluate(() => ['PopupMenu1', 'hint', 'FormAbout'].every((id) => {
        const element = document.getElementById(id);
        return !element || element.hidden || getComputedStyle(element).display === 'none' ||
            getComputedStyle(element).visibility === 'hidden';
    }) && !document.querySelector('#MainMenu1 [aria-expanded="true"]'));
}

// A whole run with input thrown at it, between its start and its first tick,
// and again once the trace shows.
async function playWithInput(page, emptyScope) {
    const targets = await targetsOf(page);
    await click(page, 'ButDepart');
    assert.ok(await running(page), 'the start button is disabled as the run starts');
    await tryEverything(page, targets);
    assert.ok(await running(page), 'the run is still going, its clock stopped');
    assert.ok(await noMenuOrHintShows(page), 'no menu, pop-up, hint or About box opened during the run');
    // The trace shows before the run ends; a clear then must not take it away.
    while (differences(await canvasPixels(page, 'Oscillo'), emptyScope).count === 0) {
        assert.ok(await running(page), 'the trace shows before the run ends');
        await advanceClock(page, 100);
    }
    assert.ok(await running(page), 'the trace shows before the run ends');
    await click(page, 'ButEffacer');
    await page.keyboard.press('Delete');
    await finishRun(page);
}

// Runs go side by side, each in a browser of its own: a tab behind another is
// hidden, and a hidden page draws no frames.
const kBrowsers = 3;

describe('a run played on the page', { concurrency: kBrowsers }, () => {
    const idle = [];
    const all = [];
    const takeBrowser = async () => {
        if (idle.length)
            return idle.pop();
        const browser = await launch();
        all.push(browser);
        return browser;
    };
    after(async () => {
        await Promise.all(all.map((b) => b.close()));
    });

    for (const run of kRuns) {
        const name = `${run.states} ${run.soma ? 'soma' : 'axon'}: ${run.scope}, muscle ${run.fires ? 'contracts' : 'stays relaxed'}`;
        test(name, async () => {
            const emptyScope = desktopPicture('Oscivide');
            const browser = await takeBrowser();
            const { page, consoleErrors } = await openModule(browser, { driveClock: true });
            try {
                await setUp(page, run.states, run.soma);
                const scene = await canvasPixels(page, 'Image1');
                await playWithInput(page, emptyScope);
                assertSamePicture(await canvasPixels(page, 'Image1'), scene, `${name}, scene after`);
                assertSamePicture(await canvasPixels(page, 'Oscillo'), desktopPicture(run.scope), `${name}, ${run.scope}`);
                const muscle = await musclePixels(page);
                const shown = run.fires ? 'MuscleCont' : 'MuscleRel';
                assert.equal(muscle.front, shown);
                assertSamePicture(muscle.image, desktopPicture(shown), `${name}, ${shown}`);
                assert.ok(await noMenuOrHintShows(page), 'nothing opened by the input of the run');

                // The next run starts with the muscle relaxed and the old trace still shown.
                await click(page, 'ButDepart');
                assert.equal((await musclePixels(page)).front, 'MuscleRel');
                assertSamePicture(await canvasPixels(page, 'Oscillo'), desktopPicture(run.scope), `${name}, ${run.scope} at the next start`);
                await finishRun(page);
                assertSamePicture(await canvasPixels(page, 'Image1'), scene, `${name}, scene after a second run`);
                assert.deepEqual(consoleErrors, []);
            } finally {
                await page.close();
                idle.push(browser);
            }
        });
    }
});
