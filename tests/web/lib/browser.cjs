// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a browser of the system's, with a new empty profile, and opens pages
// in it. The engine is QUELVANE_ENGINE's: chromium (headless, the default,
// every request a page makes recorded), firefox (Firefox ESR, headless,
// through WebDriver BiDi) or webkit (WebKitGTK on a private X server, see
// webkit.cjs).

'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');
const { launchWebKit } = require('./webkit.cjs');

const kEngines = ['chromium', 'firefox', 'webkit'];
function engine() {
    const name = process.env.QUELVANE_ENGINE || 'chromium';
    if (!kEngines.includes(name))
        throw new Error(`QUELVANE_ENGINE is ${name}, not one of ${kEngines.join(', ')}`);
    return name;
}

// The browser is the system's: QUELVANE_CHROMIUM if set, else chromium on PATH.
function chromiumPath() {
    if (process.env.QUELVANE_CHROMIUM)
        return process.env.QUELVANE_CHROMIUM;
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(dir, 'chromium');
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    throw new Error('chromium is not on PATH (install Debian\'s chromium, or set QUELVANE_CHROMIUM)');
}

// The page under test, built by the web build before the tests run. A missing
// page is a failure, never a skip: the tests would otherwise pass on nothing.
function pageFile() {
    const file = process.env.QUELVANE_WEB_PAGE;
    if (!file)
        throw new Error('QUELVANE_WEB_PAGE is not set: run the browser tests through ctest');
    if (!fs.existsSync(file))
        throw new Error(`the page ${file} is missing: the web build did not write it`);
    return file;
}

function pageUrl() {
    return pathToFileURL(pageFile()).href;
}

// Where tests leave what a person should look at (screenshots, failures), a
// folder for each engine and test file, so that files run side by side never
// write over each other's pictures.
function artifactsDir() {
    const file = path.basename(require.main?.filename || 'other', '.test.cjs');
    const dir = path.join(process.env.QUELVANE_WEB_ARTIFACTS || path.join(os.tmpdir(), 'quelvane-web'), engine(), file);
    fs.mkdirSync(dir, { recursive: true });
    return dir;
}

const kFlags = [
    '--headless',
    '--hide-scrollbars',
    '--mute-audio',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
];

// Firefox ESR, as Debian installs it: puppeteer makes its profile. Its
// screen scale is its own setting of CSS pixels to the screen's.
function launchFirefox(screenScale) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: process.env.QUELVANE_FIREFOX || '/usr/bin/firefox-esr',
        headless: true,
        defaultViewport: null,
        protocolTimeout: 60000,
        extraPrefsFirefox: {
            // Nothing of the network's: no updates, reports or first-run pages.
            'app.update.enabled': false,
            'datareporting.policy.dataSubmissionEnabled': false,
            'browser.startup.homepage_override.mstone': 'ignore',
            ...(screenScale ? { 'layout.css.devPixelsPerPx': String(screenScale) } : {}),
        },
    });
}

// extraArgs: more chromium switches (say, to take WebAssembly away);
// screenScale: the screen's own pixels per CSS pixel, as the system's display
// scaling or the browser's zoom sets it, which the browser then lays pages out
// in (a scale emulated for a page through the DevTools protocol is laid out in
// CSS pixels and only drawn larger: it places things otherwise); audible:
// chromium plays its sound to the sound server PULSE_SERVER names, instead of
// muting it.
async function launch({ extraArgs = [], screenScale = null, audible = false } = {}) {
    if (engine() === 'firefox')
        return launchFirefox(screenScale);
    if (engine() === 'webkit')
        return launchWebKit({ screenScale });
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvane-chromium-'));
    const args = [...kFlags.filter((flag) => !audible || flag !== '--mute-audio'), ...extraArgs];
    if (screenScale)
        args.push(`--force-device-scale-factor=${screenScale}`);
    // Chromium's sandbox refuses to start as root; anyone else keeps it.
    if (process.getuid?.() === 0)
        args.push('--no-sandbox');
    let browser;
    try {
        browser = await puppeteer.launch({
            executablePath: chromiumPath(),
            headless: false, // the flags above say --headless themselves
            userDataDir: profile,
            args,
            defaultViewport: null,
            protocolTimeout: 60000,
        });
    } catch (error) {
        fs.rmSync(profile, { recursive: true, force: true });
        throw error;
    }
    const close = browser.close.bind(browser);
    browser.close = async () => {
        try {
            await close();
        } finally {
            fs.rmSync(profile, { recursive: true, force: true });
        }
    };
    return browser;
}

// Opens url in a new tab of the given size and scale. Every request the page
// makes, from the document itself on, is recorded through the DevTools
// protocol's network events, which see data: and blob: requests and service
// workers' too; requests is filled as they come.
// A touch tablet is isMobile and hasTouch, as puppeteer's setViewport takes
// them. deviceScaleFactor null keeps the browser's own screen scale. (Only
// chromium records requests and emulates a tablet.)
// beforeLoad: a function run in the page before any of its scripts.
async function open(browser, url, { width = 1024, height = 768, deviceScaleFactor = 1, isMobile = false, hasTouch = false,
    javaScript = true, beforeLoad = null } = {}) {
    const consoleErrors = [];
    if (engine() === 'webkit') {
        const page = await browser.newPage({ width, height, deviceScaleFactor });
        page.on('pageerror', (error) => consoleErrors.push(String(error)));
        await page.goto(url);
        return { page, cdp: null, requests: null, consoleErrors };
    }
    const page = await browser.newPage();
    let cdp = null, requests = null;
    if (engine() === 'chromium') {
        requests = [];
        cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        cdp.on('Network.requestWillBeSent', (event) => requests.push(event.request.url));
        cdp.on('Network.webSocketCreated', (event) => requests.push(event.url));
    }
    page.on('console', (message) => {
        if (message.type() === 'error')
            consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => consoleErrors.push(String(error)));
    if (engine() === 'firefox') {
        // WebDriver BiDi knows the space bar by its character only.
        for (const method of ['press', 'down', 'up']) {
            const f = page.keyboard[method].bind(page.keyboard);
            page.keyboard[method] = (key, ...rest) => f(key === 'Space' ? ' ' : key, ...rest);
        }
    }
    if (deviceScaleFactor === null && cdp)
        await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 0, mobile: false });
    else if (deviceScaleFactor === null)
        await page.setViewport({ width, height });
    else
        await page.setViewport({ width, height, deviceScaleFactor, isMobile, hasTouch });
    if (!javaScript)
        await page.setJavaScriptEnabled(false);
    if (beforeLoad)
        await page.evaluateOnNewDocument(beforeLoad);
    await page.goto(url, { waitUntil: 'load' });
    // The tab in front holds the keyboard focus, as the one a person looks at.
    await page.bringToFront();
    return { page, cdp, requests, consoleErrors };
}

module.exports = { artifactsDir, chromiumPath, engine, launch, open, pageFile, pageUrl };
