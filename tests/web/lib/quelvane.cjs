// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's landmarks, as the desktop tests know the window's: its pictures
// read back from their canvases, clicks on its components by name, polling
// waits, and the desktop program's own pictures to compare with.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, afterEach, before, beforeEach } = require('node:test');
const { artifactsDir, launch, open, pageUrl } = require('./browser.cjs');

const RED = [255, 0, 0], WHITE = [255, 255, 255], LIME = [0, 255, 0], PURPLE = [128, 0, 128];

// waitFor(what, condition): polls condition (async) every 20 ms until it is
// truthy; fails naming what it waited for.
async function waitFor(what, condition, timeoutMs = 15000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
        const value = await condition();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error(`timed out waiting until ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// A PNG (a screenshot, a data URL's picture) decoded by the browser, in the
// page: { width, height, data } in RGBA, as a canvas's getImageData gives it.
async function decodePicture(page, png) {
    const { width, height, bytes } = await page.evaluate(async (base64) => {
        const binary = atob(base64);
        const file = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i)
            file[i] = binary.charCodeAt(i);
        const bitmap = await createImageBitmap(new Blob([file], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        // A canvas of the document, never shown: every engine has one.
        const canvas = document.createElement('canvas');
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        let text = '';
        for (let i = 0; i < pixels.length; i += 0x8000)
            text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
        return { width: bitmap.width, height: bitmap.height, bytes: btoa(text) };
    }, Buffer.from(png).toString('base64'));
    return { width, height, data: Buffer.from(bytes, 'base64') };
}

// A canvas's own pixels, as { width, height, data } in RGBA.
async function canvasPixels(page, id) {
    const { width, height, bytes } = await page.evaluate((canvasId) => {
        const canvas = document.getElementById(canvasId);
        if (!(canvas instanceof HTMLCanvasElement))
            throw new Error(`no canvas #${canvasId}`);
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < pixels.data.length; i += 0x8000)
            text += String.fromCharCode.apply(null, pixels.data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, bytes: btoa(text) };
    }, id);
    return { width, height, data: Buffer.from(bytes, 'base64') };
}

function pixel(image, x, y) {
    const at = (y * image.width + x) * 4;
    return [image.data[at], image.data[at + 1], image.data[at + 2]];
}

// The pixels where two pictures differ, at most limit of them listed.
function differences(actual, expected, limit = 5) {
    if (actual.width !== expected.width || actual.height !== expected.height)
        return { count: Infinity, first: [`size ${actual.width}x${actual.height}, not ${expected.width}x${expected.height}`] };
    let count = 0;
    const first = [];
    for (let y = 0; y < actual.height; ++y)
        for (let x = 0; x < actual.width; ++x) {
            const a = pixel(actual, x, y), e = pixel(expected, x, y);
            if (a[0] !== e[0] || a[1] !== e[1] || a[2] !== e[2]) {
                if (first.length < limit)
                    first.push(`(${x},${y}) is ${a} not ${e}`);
                ++count;
            }
        }
    return { count, first };
}

// Asserts that two pictures are equal pixel for pixel; on failure leaves both
// in the artifacts folder under name.
function assertSamePicture(actual, expected, name) {
    const { count, first } = differences(actual, expected);
    if (count === 0)
        return;
    const dir = artifactsDir();
    if (Number.isFinite(count)) {
        writeRaw(path.join(dir, `${name}-page.pam`), actual);
        writeRaw(path.join(dir, `${name}-expected.pam`), expected);
    }
    assert.fail(`${name}: ${count} pixel(s) differ, ${first.join('; ')} (pictures in ${dir})`);
}

// Raw RGBA pixels in a PAM file, as the desktop program's picture tool writes
// them: a few lines of text, then the pixels.
function readRaw(file) {
    const bytes = fs.readFileSync(file);
    const end = bytes.indexOf('ENDHDR\n');
    const header = bytes.toString('latin1', 0, end);
    const field = (name) => Number(new RegExp(`^${name} (\\d+)$`, 'm').exec(header)?.[1]);
    const width = field('WIDTH'), height = field('HEIGHT');
    if (!header.startsWith('P7\n') || field('DEPTH') !== 4 || field('MAXVAL') !== 255)
        throw new Error(`${file} is not a PAM file of RGBA bytes`);
    return { width, height, data: bytes.subarray(end + 7, end + 7 + width * height * 4) };
}

function writeRaw(file, image) {
    const header = `P7\nWIDTH ${image.width}\nHEIGHT ${image.height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n`;
    fs.writeFileSync(file, Buffer.concat([Buffer.from(header, 'latin1'), Buffer.from(image.data)]));
}

// The desktop program's pictures, written at their own size by its picture
// tool.
function desktopPicture(name) {
    const dir = process.env.QUELVANE_DESKTOP_PICTURES;
    if (!dir)
        throw new Error('QUELVANE_DESKTOP_PICTURES is not set: run the browser tests through ctest');
    return readRaw(path.join(dir, `${name}.pam`));
}

// The page's box of an element, in CSS pixels of the viewport, where the
// pointer goes. WebKit's getBoundingClientRect leaves CSS zoom out (a probe
// says whether this engine does); there the box is scaled by the zoom of the
// element and its ancestors.
async function box(page, id) {
    const rect = await page.evaluate((elementId) => {
        const element = document.getElementById(elementId);
        if (!element)
            return null;
        const probe = document.createElement('div');
        probe.style.cssText = 'position: absolute; zoom: 2; width: 10px; height: 10px';
        document.body.appendChild(probe);
        const zoomCounted = probe.getBoundingClientRect().width === 20;
        probe.remove();
        let zoom = 1;
        for (let e = element; e && !zoomCounted; e = e.parentElement)
            zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
        const r = element.getBoundingClientRect();
        return { x: r.x * zoom, y: r.y * zoom, width: r.width * zoom, height: r.height * zoom };
    }, id);
    if (!rect)
        throw new Error(`no element #${id} on the page`);
    return rect;
}

// The page's scale: how many CSS pixels one pixel of the window takes.
async function scale(page) {
    const scene = await box(page, 'Image1');
    return scene.width / 411;
}

// A press and release of a mouse button at the centre of a component (or at
// a point given in its own pixels), as a real pointer makes them.
async function click(page, id, { button = 'left', at = null, count = 1 } = {}) {
    const r = await box(page, id);
    const s = at ? await scale(page) : 1;
    const x = at ? r.x + (at[0] + 0.5) * s : r.x + r.width / 2;
    const y = at ? r.y + (at[1] + 0.5) * s : r.y + r.height / 2;
    await page.mouse.click(x, y, { button, count });
}

async function startButtonEnabled(page) {
    return page.evaluate(() => {
        const button = document.getElementById('ButDepart');
        return !button.disabled && button.getAttribute('aria-disabled') !== 'true';
    });
}

// Waits until the scene is initialised: the electrode's red wire drawn from
// (279, 224); the page may still be building its window.
async function waitForScene(page) {
    await waitFor('the scene is initialised', async () => {
        const ready = await page.evaluate(() => document.getElementById('Image1') instanceof HTMLCanvasElement);
        return ready && String(pixel(await canvasPixels(page, 'Image1'), 279, 224)) === String(RED);
    });
}

// The page's clock in the test's hands: from then on the page's timers (the
// run's ticks, the hints, a long press) wait for advanceClock, so that what
// happens during a run, or before a hint, is never left to the machine's load.
async function driveClock(page) {
    await page.evaluate(() => window.quelvane.clock.takeOver());
}

// The page's time moved on by ms, every timer due by then run.
async function advanceClock(page, ms) {
    await page.evaluate((t) => window.quelvane.clock.advance(t), ms);
}

// With the clock driven: the run played to its end, tick by tick (100 ms),
// until « Départ » is enabled again.
async function finishRun(page) {
    const ticks = await page.evaluate(() => {
        let n = 0;
        for (; n < 1000 && window.quelvane.state().running; ++n)
            window.quelvane.clock.advance(100);
        return n;
    });
    assert.ok(ticks < 1000, 'the run ends');
    assert.ok(await startButtonEnabled(page), '« Départ » is enabled once the run has ended');
}

// Opens the page and waits until its scene is initialised; with driveClock,
// hands the page's clock to the test.
async function openModule(browser, options = {}) {
    const opened = await open(browser, options.url || pageUrl(), options);
    await waitForScene(opened.page);
    if (options.driveClock)
        await driveClock(opened.page);
    return opened;
}

// In the calling describe block: one browser for the block, started (with
// launch's options) before its first test and closed after its last; the
// function returned gives it.
function browserForBlock(options = {}) {
    let browser;
    before(async () => {
        browser = await launch(options);
    });
    after(async () => {
        await browser?.close();
    });
    return () => browser;
}

// In the calling describe block: one browser for the block, and for each test
// the module opened afresh (with the options of openModule) and handed to use
// (which keeps its page); a test fails if the page logged an error.
function freshModuleEachTest(use, options = {}) {
    const browser = browserForBlock();
    let opened;
    beforeEach(async () => {
        opened = await openModule(browser(), options);
        use(opened);
    });
    afterEach(async () => {
        assert.deepEqual(opened.consoleErrors, []);
        await opened.page.close();
    });
}

// Sets the neurons to the states given as five digits (0, 1 or 2 presses each)
// and moves the electrode to the axon if asked; the page starts all inactive.
// The runs every edition plays, from the table the core's and the desktop
// window's tests read too (tests/runs.tsv): the presses on each neuron, the
// electrode at the cell body (soma) or not, the screen, whether the muscle
// contracts, and what the run says, each sentence with its tick.
function runTable() {
    const text = require('node:fs').readFileSync(require('node:path').join(__dirname, '..', '..', 'runs.tsv'), 'utf8');
    return text.split('\n').filter((line) => line && !line.startsWith('#')).map((line) => {
        const [states, place, net, scope, muscle, ...said] = line.split('\t');
        return {
            states, soma: place === 'soma', netInput: Number(net), scope, fires: muscle === 'contracté',
            said: said.map((field) => ({ tick: Number(field.slice(0, field.indexOf(' '))), sentence: field.slice(field.indexOf(' ') + 1) })),
            name: `${states} ${place}`,
        };
    });
}

async function setUp(page, states, electrodeAtSoma = true) {
    for (let n = 1; n <= 5; ++n)
        for (let presses = Number(states[n - 1]); presses > 0; --presses)
            await click(page, `Shape${n}`);
    if (!electrodeAtSoma)
        await click(page, 'Elect', { at: [52, 40] });
}

// The muscle picture that is seen: of the two at the same place, the one in
// front at the centre of their place.
async function musclePixels(page) {
    const r = await box(page, 'MuscleRel');
    const front = await page.evaluate(([x, y]) => {
        const muscle = document.elementsFromPoint(x, y).find((e) => e.id === 'MuscleRel' || e.id === 'MuscleCont');
        return muscle ? muscle.id : null;
    }, [r.x + r.width / 2, r.y + r.height / 2]);
    if (!front)
        throw new Error('no muscle picture shows at its place');
    return { front, image: await canvasPixels(page, front) };
}

// A CSS length in screen pixels, which the page keeps whole: layout rounds
// CSS pixels to 1/64, so a whole number of screen pixels may come back a
// hair off.
function screenPixels(cssPixels, density, what) {
    const exact = cssPixels * density;
    const whole = Math.round(exact);
    assert.ok(Math.abs(exact - whole) < 0.05, `${what} sits on whole screen pixels (${exact})`);
    return whole;
}

// The screenshot's pixels over a canvas are the canvas's, each k x k times,
// where no panel lies over it (covers: boxes in CSS pixels) and the screenshot
// reaches (a module larger than the browser window is partly scrolled away).
function assertOnScreen(shot, canvas, place, k, name, covers = [], density = 1) {
    // On whole screen pixels too, give or take layout's rounding.
    const edge = (cssPixels) => Math.round(cssPixels * density);
    const covered = (x, y) => covers.some((c) => x >= edge(c.x) && x < edge(c.x + c.width) &&
        y >= edge(c.y) && y < edge(c.y + c.height));
    const left = screenPixels(place.x, density, `${name}'s left`), top = screenPixels(place.y, density, `${name}'s top`);
    assert.equal(screenPixels(place.width, density, `${name}'s width`), canvas.width * k, `${name}: ${k} screen pixels a pixel`);
    let wrong = 0, seen = 0, first = '';
    for (let y = 0; y < canvas.height * k; ++y)
        for (let x = 0; x < canvas.width * k; ++x) {
            if (left + x < 0 || top + y < 0 || left + x >= shot.width || top + y >= shot.height || covered(left + x, top + y))
                continue;
            ++seen;
            const s = ((top + y) * shot.width + left + x) * 4;
            const c = (Math.floor(y / k) * canvas.width + Math.floor(x / k)) * 4;
            if (shot.data[s] !== canvas.data[c] || shot.data[s + 1] !== canvas.data[c + 1] || shot.data[s + 2] !== canvas.data[c + 2]) {
                if (!wrong)
                    first = `(${x},${y}) is ${[...shot.data.subarray(s, s + 3)]}, picture ${[...canvas.data.subarray(c, c + 3)]}`;
                ++wrong;
            }
        }
    assert.ok(seen > 0, `${name} shows`);
    assert.equal(wrong, 0, `${name} at ${k}x: ${wrong} screen pixels are not their picture's, first ${first}`);
}

// The page as it shows, decoded; kept in the artifacts folder as name.png.
// (WebKit's pages read the X screen's pixels themselves.)
async function screenshot(page, name) {
    if (page.screenshotPixels) {
        const { png, image } = await page.screenshotPixels();
        fs.writeFileSync(path.join(artifactsDir(), `${name}.png`), png);
        return image;
    }
    const bytes = Buffer.from(await page.screenshot({ type: 'png' }));
    fs.writeFileSync(path.join(artifactsDir(), `${name}.png`), bytes);
    return decodePicture(page, bytes);
}

module.exports = {
    RED, WHITE, LIME, PURPLE,
    advanceClock, assertOnScreen, assertSamePicture, box, browserForBlock, canvasPixels, click, decodePicture,
    desktopPicture, differences, driveClock, finishRun, freshModuleEachTest, musclePixels, openModule, pixel, runTable, scale,
    screenPixels, screenshot, setUp, startButtonEnabled, waitFor, waitForScene,
};
