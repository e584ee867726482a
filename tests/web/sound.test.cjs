// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscilloscope's sound on the page, heard: chromium plays to a sound
// server of the test's own (tests/sound/soundserver.sh), whose output parec
// records and tests/sound/measure.py measures, as the desktop program's
// sound is (tests/e2e/sound.sh). Silent until S; then each run heard, an
// excitatory input brighter than an inhibitory one, and silence after. S
// itself: said, from every control and during a run, ignored in an open
// menu, and where the browser has no Web Audio, said to be unavailable while
// the module goes on.

'use strict';

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { launch } = require('./lib/browser.cjs');
const {
    click, driveClock, finishRun, freshModuleEachTest, openModule, setUp, startButtonEnabled, waitFor,
} = require('./lib/quelvane.cjs');

const kSoundTools = path.join(__dirname, '..', 'sound');
const kOn = 'Son activé';
const kOff = 'Son coupé';
const kUnavailable = 'Son indisponible\u00a0: aucune sortie audio ne répond';

const said = (page) => page.evaluate(() => document.getElementById('announce').textContent.trim());
const soundOn = (page) => page.evaluate(() => window.quelvane.state().soundOn);
async function playRun(page) {
    await click(page, 'ButDepart');
    await waitFor('the run ends', () => startButtonEnabled(page), 20000);
}

const installed = (tool) => spawnSync('sh', ['-c', `command -v ${tool}`]).status === 0;
const missing = ['pulseaudio', 'parec', 'python3'].filter((tool) => !installed(tool));
const skipHeard = missing.length && process.env.QUELVANE_TESTS_COMPLETE !== '1'
    ? `not installed: ${missing.join(' ')}` : false;

describe('the page\'s sound, heard', { skip: skipHeard }, () => {
    let dir, server, browser;
    before(async () => {
        dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvane-sound-'));
        server = spawn(path.join(kSoundTools, 'soundserver.sh'), [dir], { stdio: 'ignore' });
        await waitFor('the sound server listens', () => fs.existsSync(path.join(dir, 'socket')));
        process.env.PULSE_SERVER = `unix:${path.join(dir, 'socket')}`;
        browser = await launch({ audible: true });
    });
    after(async () => {
        await browser?.close();
        server?.kill();
        delete process.env.PULSE_SERVER;
        fs.rmSync(dir, { recursive: true, force: true });
    });

    test('silent until S; then an excitatory and an inhibitory run heard unlike, and silence after', async () => {
        const recording = path.join(dir, 'heard.raw');
        const out = fs.openSync(recording, 'w');
        const parec = spawn('parec', ['--device=lab.monitor', '--raw', '--format=s16le', '--rate=44100',
            '--channels=1', '--latency-msec=20'], { stdio: ['ignore', out, 'ignore'] });
        const recorded = () => fs.statSync(recording).size / 88200;
        try {
            const { page } = await openModule(browser);
            await setUp(page, '10000');
            await playRun(page); // before S
            const turnedOn = recorded();
            await page.keyboard.press('s');
            await waitFor('S is said', async () => (await said(page)) === kOn);
            await playRun(page);
            const inhibitoryFrom = recorded();
            await click(page, 'Shape1');
            await playRun(page);
            const ended = recorded();
            await waitFor('the time after the run is recorded', () => recorded() > ended + 1.5);
            await page.close();
            const measures = spawnSync('python3', [path.join(kSoundTools, 'measure.py'), recording],
                { encoding: 'utf8' }).stdout;
            const sounds = measures.split('\n').filter((l) => l.startsWith('sound ')).map((l) => l.split(' ').slice(1).map(Number));
            const [lastEnd, end] = measures.match(/^silence_after (.*)$/m)[1].split(' ').map(Number);
            assert.equal(sounds.length, 2, `two runs heard after S, at ${turnedOn} s:\n${measures}`);
            const [[eStart, eEnd, eRms, , eBright], [iStart, , iRms, , iBright]] = sounds;
            assert.ok(eStart > turnedOn, `nothing before S:\n${measures}`);
            assert.ok(eEnd < inhibitoryFrom + 0.5 && iStart > inhibitoryFrom, `each run when it played:\n${measures}`);
            assert.ok(eRms > 0.01 && eRms < 0.5 && iRms > 0.01 && iRms < 0.5, `at a moderate level:\n${measures}`);
            assert.ok(eBright > 2 * iBright, `an excitatory input brighter than an inhibitory one:\n${measures}`);
            assert.ok(end - lastEnd > 1, `silence after the run:\n${measures}`);
        } finally {
            parec.kill();
            fs.closeSync(out);
        }
    });
});

describe('S on the page', () => {
    let page;
    freshModuleEachTest((opened) => ({ page } = opened));

    test('off at start; S turns the sound on and off from every control, and says so', async () => {
        assert.equal(await soundOn(page), false);
        // The window's Tab order (sim/windowlayout.h).
        const controls = ['Shape1', 'Shape2', 'Shape3', 'Shape4', 'Shape5', 'Elect', 'ButDepart', 'Oscillo', 'MuscleRel',
            'ButEffacer', 'ButSortir'];
        let on = false;
        for (const control of controls) {
            await page.focus(`#${control}`);
            await page.keyboard.press('s');
            on = !on;
            assert.equal(await soundOn(page), on, control);
            assert.equal(await said(page), on ? kOn : kOff, control);
        }
        assert.deepEqual(await page.evaluate(() => window.quelvane.state().neuronStates), [0, 0, 0, 0, 0]);
    });

    test('S works during a run, and an open menu keeps its letters', async () => {
        // The run waits for the test's S, however busy the machine.
        await driveClock(page);
        await setUp(page, '11100');
        await click(page, 'ButDepart');
        await page.keyboard.press('s');
        assert.equal(await soundOn(page), true);
        assert.equal(await said(page), kOn);
        assert.equal(await page.evaluate(() => window.quelvane.state().running), true, 'S came during the run');
        await finishRun(page);
        await page.keyboard.down('Alt');
        await page.keyboard.press('f');
        await page.keyboard.up('Alt');
        await waitFor('the menu opens', () => page.evaluate(() => !!document.querySelector('[role="menu"]:not([hidden])')));
        await page.keyboard.press('s');
        assert.equal(await soundOn(page), true);
        await page.keyboard.press('Escape');
    });
});

test('without Web Audio, S says the sound is unavailable and the module goes on', async () => {
    const browser = await launch();
    try {
        const { page, consoleErrors } = await openModule(browser, {
            beforeLoad: () => {
                delete window.AudioContext;
                delete window.webkitAudioContext;
            },
        });
        await page.keyboard.press('s');
        assert.equal(await said(page), kUnavailable);
        assert.equal(await soundOn(page), false);
        await setUp(page, '11100');
        await playRun(page);
        assert.equal((await page.evaluate(() => window.quelvane.state())).frontMuscle, 'MuscleCont');
        assert.deepEqual(consoleErrors, []);
    } finally {
        await browser.close();
    }
});
