// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK, the engine of Safari and of every browser of an iPad, driven as a
// person uses it: each page a window of its own (webkit-page.py) on a private
// Xvfb, the pointer and the keys sent by the X server (xdotool), screenshots
// read from the X screen (xwd). A screenshot of the engine's own (WebDriver's)
// draws the page afresh and so would not show a page that is drawn wrong on
// the screen. The page object offers what the tests use of puppeteer's.

'use strict';

const { execFile, spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

// Big enough for the largest window the tests open, 2560 x 1600.
const kScreen = [2560, 1600];

function run(program, args, options = {}) {
    return new Promise((resolve, reject) => {
        execFile(program, args, { encoding: 'buffer', maxBuffer: 64 << 20, ...options }, (error, stdout, stderr) => {
            if (error)
                reject(new Error(`${program} ${args.join(' ')}: ${error.message} ${stderr}`));
            else
                resolve(stdout);
        });
    });
}

// An X server of its own, on the display number it picks itself.
function startXvfb() {
    return new Promise((resolve, reject) => {
        const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${kScreen[0]}x${kScreen[1]}x24`,
            '-nolisten', 'tcp', '-br', '-noreset'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
        let errors = '';
        server.stderr.on('data', (d) => { errors = (errors + d).slice(-4000); });
        // Said in any failure of a page shown on it, should it end first.
        server.ended = () => (server.exitCode === null && server.signalCode === null ? ''
            : ` (Xvfb ended with ${server.exitCode ?? server.signalCode}: ${errors})`);
        let number = '';
        server.stdio[3].on('data', (d) => {
            number += d;
            if (number.includes('\n'))
                resolve({ server, display: ':' + number.trim() });
        });
        server.on('exit', (code) => reject(new Error(`Xvfb ended (${code}): ${errors}`)));
    });
}

// The X screen's pixels from xwd's dump (depth 24, in 24 or 32 bits a pixel),
// the top-left width x height of it, as RGBA.
function readXwd(dump, width, height) {
    const header = (i) => dump.readUInt32BE(i * 4);
    const headerSize = header(0), byteOrder = header(7), bitsPerPixel = header(11), bytesPerLine = header(12);
    const colours = header(19);
    if (bitsPerPixel !== 32 && bitsPerPixel !== 24)
        throw new Error(`xwd gave ${bitsPerPixel} bits a pixel`);
    const step = bitsPerPixel / 8;
    const start = headerSize + colours * 12;
    // Byte by byte, the red, green and blue of each pixel's low three bytes:
    // a screen of 2560 x 1600 is four million pixels, read for every shot.
    const [red, green, blue] = byteOrder === 0 ? [2, 1, 0] : [step - 3, step - 2, step - 1];
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0, o = 0; y < height; ++y)
        for (let x = 0, at = start + y * bytesPerLine; x < width; ++x, at += step, o += 4) {
            data[o] = dump[at + red];
            data[o + 1] = dump[at + green];
            data[o + 2] = dump[at + blue];
            data[o + 3] = 255;
        }
    return { width, height, data };
}

// RGBA pixels as a PNG file's bytes, for a person to look at.
function encodePng(image) {
    const chunk = (type, body) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(body.length, 0);
        head.write(type, 4, 'latin1');
        const crc = Buffer.alloc(4);
        crc.writeUInt32BE(zlib.crc32(Buffer.concat([head.subarray(4), body])), 0);
        return Buffer.concat([head, body, crc]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(image.width, 0);
    header.writeUInt32BE(image.height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const stride = image.width * 4;
    const raw = Buffer.alloc((stride + 1) * image.height);
    for (let y = 0; y < image.height; ++y)
        image.data.copy(raw, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw, { level: 1 })), chunk('IEND', Buffer.alloc(0))]);
}

const kButtons = { left: 1, middle: 2, right: 3 };
const kKeys = {
    Enter: 'Return', Space: 'space', ' ': 'space', Escape: 'Escape', Delete: 'Delete', Tab: 'Tab',
    ArrowDown: 'Down', ArrowUp: 'Up', ArrowLeft: 'Left', ArrowRight: 'Right', ContextMenu: 'Menu',
    Shift: 'Shift_L', Alt: 'Alt_L', Control: 'Control_L', Backspace: 'BackSpace',
};
function keysym(key) {
    if (kKeys[key])
        return kKeys[key];
    if (/^Key[A-Z]$/.test(key))
        return key.slice(3).toLowerCase();
    if (/^Digit[0-9]$/.test(key))
        return key.slice(5);
    return key; // F1 ... F12, single characters
}

class WebKitPage {
    constructor(browser, { width, height, deviceScaleFactor }) {
        this.browser = browser;
        this.width = width;
        this.height = height;
        this.density = deviceScaleFactor;
        this.zoom = 1;
        this.listeners = { console: [], pageerror: [] };
        this.waiting = new Map();
        this.nextId = 1;
        this.x = 0;
        this.y = 0;
        this.mouse = {
            move: (x, y) => this.input(['mousemove', ...this.at(x, y)]),
            down: ({ button = 'left' } = {}) => this.input(['mousedown', String(kButtons[button])]),
            up: ({ button = 'left' } = {}) => this.input(['mouseup', String(kButtons[button])]),
            click: (x, y, { button = 'left', count = 1 } = {}) => this.input(['mousemove', ...this.at(x, y),
                'click', '--repeat', String(count), '--delay', '60', String(kButtons[button])]),
        };
        this.keyboard = {
            press: (key) => this.input(['key', '--delay', '0', keysym(key)]),
            down: (key) => this.input(['keydown', keysym(key)]),
            up: (key) => this.input(['keyup', keysym(key)]),
        };
    }

    async start() {
        // In WebKit's sandbox, as in a browser: its own network namespace,
        // where the page's process reaches the X server by its socket file in
        // /tmp/.X11-unix. No test's X server can replace that file: a build
        // in a network namespace of its own has a socket folder of its own
        // (tests/package/sourcetarball.sh).
        const env = { ...process.env, DISPLAY: this.browser.display, GDK_SCALE: String(this.density),
            GDK_BACKEND: 'x11', NO_AT_BRIDGE: '1', GTK_A11Y: 'none' };
        this.process = spawn('/usr/bin/python3', [path.join(__dirname, 'webkit-page.py'),
            String(this.width), String(this.height)], { env, stdio: ['pipe', 'ignore', 'pipe', 'pipe'] });
        this.stderr = '';
        this.process.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
        let ready;
        const readyNow = new Promise((resolve) => { ready = resolve; });
        let line = '';
        this.process.stdio[3].on('data', (d) => {
            line += d;
            let newline;
            while ((newline = line.indexOf('\n')) >= 0) {
                const message = JSON.parse(line.slice(0, newline));
                line = line.slice(newline + 1);
                if (message.event === 'ready')
                    ready(message.window);
                else if (message.event === 'console')
                    for (const f of this.listeners.pageerror)
                        f(new Error(message.text));
                else if (message.event === 'ended')
                    this.ended = `${message.reason}${this.browser.serverEnded()}`;
                else
                    this.answer(message);
            }
        });
        this.exited = new Promise((resolve) => this.process.on('exit', resolve));
        this.exited.then(() => {
            for (const [, { reject }] of this.waiting)
                reject(new Error(`the WebKit page ended: ${this.stderr}${this.browser.serverEnded()}`));
            this.waiting.clear();
        });
        this.window = await Promise.race([readyNow, this.exited.then(() => {
            throw new Error(`the WebKit page did not start: ${this.stderr}${this.browser.serverEnded()}`);
        })]);
        // The keyboard's focus, as a window manager gives it to a new window.
        await run('xdotool', ['windowfocus', '--sync', String(this.window)], { env: { ...process.env, DISPLAY: this.browser.display } });
    }

    answer(message) {
        const waiter = this.waiting.get(message.id);
        if (!waiter)
            return;
        this.waiting.delete(message.id);
        if ('error' in message)
            waiter.reject(new Error(this.ended ? `${this.ended}: ${message.error}` : message.error));
        else
            waiter.resolve(message.value);
    }

    ask(op, fields = {}) {
        const id = this.nextId++;
        return new Promise((resolve, reject) => {
            this.waiting.set(id, { resolve, reject });
            this.process.stdin.write(JSON.stringify({ id, op, ...fields }) + '\n');
        });
    }

    on(event, f) {
        this.listeners[event]?.push(f);
    }

    at(x, y) {
        this.x = x;
        this.y = y;
        const k = this.density * this.zoom;
        return [String(Math.round(x * k)), String(Math.round(y * k))];
    }

    // The browser's zoom, as Safari's Cmd+plus sets it: WebKit's page zoom.
    async setZoom(level) {
        await this.ask('zoom', { level });
        this.zoom = level;
    }

    // The X server keeps input in order, and so do GTK and WebKit: input is
    // waited for only before the page is next looked at.
    async input(args) {
        await run('xdotool', args, { env: { ...process.env, DISPLAY: this.browser.display } });
        this.unsynced = true;
    }

    async settle() {
        if (this.unsynced) {
            this.unsynced = false;
            await this.ask('sync');
        }
    }

    async goto(url) {
        await this.ask('goto', { url });
    }

    async reload() {
        await this.ask('reload');
    }

    async evaluate(f, ...args) {
        const call = typeof f === 'function'
            ? `(${f})(...${JSON.stringify(args)})`
            : `(0, eval)(${JSON.stringify(f)})`;
        await this.settle();
        const text = await this.ask('eval', { body: `return JSON.stringify({ v: await ${call} });` });
        return JSON.parse(text).v;
    }

    // The window's pixels on the X screen, and as a PNG file's bytes.
    async screenshotPixels() {
        this.unsynced = true;
        await this.settle();
        // What the engine drew reaches the X window after its frame.
        await new Promise((resolve) => setTimeout(resolve, 100));
        const dump = await run('xwd', ['-root', '-silent'], { env: { ...process.env, DISPLAY: this.browser.display } });
        const image = readXwd(dump, this.width * this.density, this.height * this.density);
        return { image, png: encodePng(image) };
    }

    // How many menus of the engine's own (GTK's popovers) show over the page,
    // once the input sent so far is handled.
    async nativeMenus() {
        await this.settle();
        return this.ask('menus');
    }

    async screenshot() {
        return (await this.screenshotPixels()).png;
    }

    async bringToFront() {}

    async close() {
        if (this.process.exitCode === null && this.process.signalCode === null) {
            this.ask('close').catch(() => {});
            const timer = setTimeout(() => this.process.kill(), 5000);
            await this.exited;
            clearTimeout(timer);
        }
    }
}

// A browser: the X server its pages are shown on, one page at a time.
// screenScale: the screen's pixels per CSS pixel, GTK's own whole scale.
async function launchWebKit({ screenScale = null } = {}) {
    if (screenScale !== null && !Number.isInteger(screenScale))
        throw new Error(`GTK scales windows by whole numbers only, not ${screenScale}`);
    const { server, display } = await startXvfb();
    // Not left behind by a test that ends without closing its browser.
    const stop = () => server.kill();
    process.on('exit', stop);
    const pages = new Set();
    return {
        display,
        serverEnded: server.ended,
        async newPage({ width, height, deviceScaleFactor }) {
            const page = new WebKitPage(this, { width, height, deviceScaleFactor: deviceScaleFactor ?? screenScale ?? 1 });
            pages.add(page);
            const close = page.close.bind(page);
            page.close = async () => {
                pages.delete(page);
                await close();
            };
            await page.start();
            return page;
        },
        async close() {
            await Promise.all([...pages].map((p) => p.close()));
            process.off('exit', stop);
            const ended = new Promise((resolve) => server.on('exit', resolve));
            server.kill();
            await ended;
        },
    };
}

module.exports = { launchWebKit };
