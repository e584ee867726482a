// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the system's chromium, headless, with a new empty profile, and opens
// pages in it while recording every request they make.

'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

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

// Where tests leave what a person should look at (screenshots, failures).
function artifactsDir() {
    const dir = process.env.QUELVANE_WEB_ARTIFACTS || path.join(os.tmpdir(), 'quelvane-web');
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

// extraArgs: more chromium switches (say, to take WebAssembly away);
// screenScale: the screen's own pixels per CSS pixel, as the system's display
// scaling or the browser's zoom sets it, which the browser then lays pages out
// in (a scale emulated for a page through the DevTools protocol is laid out in
// CSS pixels and only drawn larger: it places things otherwise).
async function launch({ extraArgs = [], screenScale = null } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvane-chromium-'));
    const args = [...kFlags, ...extraArgs];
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
// them. deviceScaleFactor null keeps the browser's own screen scale.
async function open(browser, url, { width = 1024, height = 768, deviceScaleFactor = 1, isMobile = false, hasTouch = false,
    javaScript = true } = {}) {
    const page = await browser.newPage();
    const requests = [];
    const consoleErrors = [];
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    cdp.on('Network.requestWillBeSent', (event) => requests.push(event.request.url));
    cdp.on('Network.webSocketCreated', (event) => requests.push(event.url));
    page.on('console', (message) => {
        if (message.type() === 'error')
            consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => consoleErrors.push(String(error)));
    if (deviceScaleFactor === null)
        await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 0, mobile: false });
    else
        await page.setViewport({ width, height, deviceScaleFactor, isMobile, hasTouch });
    if (!javaScript)
        await page.setJavaScriptEnabled(false);
    await page.goto(url, { waitUntil: 'load' });
    // The tab in front holds the keyboard focus, as the one a person looks at.
    await page.bringToFront();
    return { page, cdp, requests, consoleErrors };
}

module.exports = { artifactsDir, chromiumPath, launch, open, pageFile, pageUrl };
