// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the web page beside a blank page (one 631 x 445 teal canvas, the
// least a page of the window's size can show) in the same browser build, in
// the same run, the two taking turns run by run:
//   node bench.cjs PAGE [runs]
// Prints figures; judges nothing.

'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { pathToFileURL } = require('node:url');
const { launch } = require('../../tests/web/lib/browser.cjs');

const pageFile = path.resolve(process.argv[2] || '');
const runs = Number(process.argv[3] || 11);
if (!fs.existsSync(pageFile)) {
    console.error(`usage: node bench.cjs PAGE [runs] (no page at ${pageFile})`);
    process.exit(2);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quelvane-webbench-'));
const blankFile = path.join(work, 'blank.html');
fs.writeFileSync(blankFile, `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>blank</title>
<style>html,body{margin:0;background:#000}canvas{display:block;margin:auto}</style></head>
<body><canvas id="c" width="631" height="445"></canvas><script>
const g = document.getElementById('c').getContext('2d');
g.fillStyle = '#008080';
g.fillRect(0, 0, 631, 445);
requestAnimationFrame(() => setTimeout(() => performance.mark('quelvane-first-frame')));
</script></body></html>
`);

const pages = [
    { name: 'page', file: pageFile, url: pathToFileURL(pageFile).href },
    { name: 'blank', file: blankFile, url: pathToFileURL(blankFile).href },
];

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The browser and every process under it.
function processTree(rootPid) {
    const children = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'latin1');
            const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
            if (!children.has(ppid))
                children.set(ppid, []);
            children.get(ppid).push(Number(entry));
        } catch {
            // the process ended meanwhile
        }
    }
    const tree = [];
    const visit = (pid) => {
        tree.push(pid);
        for (const child of children.get(pid) || [])
            visit(child);
    };
    visit(rootPid);
    return tree;
}

// Private dirty memory (pages a process wrote and shares with no other: its
// heaps, the WebAssembly memory, canvases, caches; unlike PSS it does not move
// with whatever other chromium runs on the machine) and resident size (shared
// libraries counted once per process), summed over the tree, in bytes.
function memoryOf(rootPid) {
    let dirty = 0, rss = 0;
    const tree = processTree(rootPid);
    for (const pid of tree) {
        try {
            const text = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'latin1');
            const kb = (field) => Number(new RegExp(`^${field}:\\s+(\\d+)`, 'm').exec(text)[1]) * 1024;
            dirty += kb('Private_Dirty');
            rss += kb('Rss');
        } catch {
            // the process ended meanwhile
        }
    }
    return { dirty, rss, processes: tree.length };
}

// CPU time (user and system) used so far by the tree, in milliseconds.
const ticksPerSecond = 100; // USER_HZ on Linux
function cpuMsOf(rootPid) {
    let ticks = 0;
    for (const pid of processTree(rootPid)) {
        try {
            const stat = fs.readFileSync(`/proc/${pid}/stat`, 'latin1');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            ticks += Number(fields[11]) + Number(fields[12]);
        } catch {
            // the process ended meanwhile
        }
    }
    return (ticks * 1000) / ticksPerSecond;
}

// The tab the browser opened for the address on its command line.
async function pageAt(browser, url) {
    const target = await browser.waitForTarget((t) => t.type() === 'page' && t.url() === url, { timeout: 30000 });
    return target.page();
}

async function firstFrameMark(page) {
    for (let i = 0; i < 1500; ++i) {
        const at = await page.evaluate(() => {
            const mark = performance.getEntriesByName('quelvane-first-frame')[0];
            return mark ? { start: performance.timeOrigin, mark: mark.startTime } : null;
        }).catch(() => null);
        if (at)
            return at;
        await sleep(10);
    }
    throw new Error('the page never marked its first frame (quelvane-first-frame)');
}

// A new browser with a new profile, given the page on its command line as a
// teacher opens it; measure(page, browser, at, started) is called once the
// window's first frame is marked, and the browser closed after.
async function withOpenedPage(entry, measure) {
    const started = performance.timeOrigin + performance.now();
    const browser = await launch({ extraArgs: [entry.url] });
    try {
        const page = await pageAt(browser, entry.url);
        const at = await firstFrameMark(page);
        return await measure(page, browser, at, started);
    } finally {
        await browser.close();
    }
}

// From the browser's start to the window's first frame.
function coldStart(entry) {
    return withOpenedPage(entry, async (page, browser, at, started) =>
        ({ startToFrameMs: at.start + at.mark - started, navigationToFrameMs: at.mark }));
}

// Memory once the page has settled, in a browser holding only it.
function settledMemory(entry) {
    return withOpenedPage(entry, async (page, browser) => {
        await sleep(3000);
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        const { metrics } = await cdp.send('Performance.getMetrics');
        const metric = (name) => metrics.find((m) => m.name === name)?.value ?? NaN;
        return { ...memoryOf(browser.process().pid), jsHeap: metric('JSHeapUsedSize') };
    });
}

// CPU over one run of the page (three excitatory neurons, so that the
// motoneuron fires and every pass draws dots), against the same page idling
// for as long; for the blank page, its idling alone.
function cpuPerTick(entry) {
    return withOpenedPage(entry, async (page, browser) => {
        // Past the start's own work (the WebAssembly compiler's second tier, say).
        await sleep(3000);
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        let scriptAt = 0;
        const taskMs = async () => {
            const { metrics } = await cdp.send('Performance.getMetrics');
            scriptAt = metrics.find((m) => m.name === 'ScriptDuration').value * 1000;
            return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
        };
        const pid = browser.process().pid;
        // Both windows last 3 s, longer than a run's 2.4 s, and nothing asks
        // the page anything meanwhile, so that only the page's own work counts.
        const windowMs = 3000;
        const idleCpu0 = cpuMsOf(pid), idleTask0 = await taskMs(), idleScript0 = scriptAt;
        await sleep(windowMs);
        const idle = { cpu: cpuMsOf(pid) - idleCpu0, task: (await taskMs()) - idleTask0, script: scriptAt - idleScript0 };
        if (entry.name === 'blank')
            return { idle };

        const clickCentre = async (id) => {
            const r = await page.evaluate((i) => {
                const b = document.getElementById(i).getBoundingClientRect();
                return [b.x + b.width / 2, b.y + b.height / 2];
            }, id);
            await page.mouse.click(r[0], r[1]);
        };
        for (const id of ['Shape1', 'Shape3', 'Shape4'])
            await clickCentre(id);
        const enabled = () => page.evaluate(() => {
            const b = document.getElementById('ButDepart');
            return !b.disabled && b.getAttribute('aria-disabled') !== 'true';
        });
        await sleep(300);
        const cpu0 = cpuMsOf(pid), task0 = await taskMs(), script0 = scriptAt;
        await clickCentre('ButDepart');
        await page.mouse.move(0, 0);
        await sleep(windowMs);
        const run = { cpu: cpuMsOf(pid) - cpu0, task: (await taskMs()) - task0, script: scriptAt - script0 };
        if (!(await enabled()))
            throw new Error('the run had not ended 3 s after its start');
        return { idle, run };
    });
}

function mb(bytes) {
    return (bytes / 1e6).toFixed(1) + ' MB';
}

async function main() {
    console.log(`Machine: ${os.cpus().length} cores, ${os.cpus()[0].model}; ${(await browserVersion())}`);
    console.log('Page weight:');
    for (const entry of pages) {
        const bytes = fs.readFileSync(entry.file);
        console.log(`  ${entry.name.padEnd(5)} ${bytes.length} bytes (${(bytes.length / 1024).toFixed(0)} KiB), ` +
            `${zlib.gzipSync(bytes, { level: 9 }).length} bytes gzipped`);
    }

    const cold = { page: [], blank: [] };
    for (let i = 0; i < runs; ++i)
        for (const entry of pages)
            cold[entry.name].push(await coldStart(entry));
    console.log(`Time to the first frame of the window, median of ${runs} cold starts each (new browser, new profile):`);
    for (const entry of pages) {
        const r = cold[entry.name];
        console.log(`  ${entry.name.padEnd(5)} browser start to frame ${median(r.map((x) => x.startToFrameMs)).toFixed(0)} ms, ` +
            `navigation to frame ${median(r.map((x) => x.navigationToFrameMs)).toFixed(1)} ms`);
    }

    const memory = { page: [], blank: [] };
    const memoryRuns = Math.max(3, Math.min(runs, 5));
    for (let i = 0; i < memoryRuns; ++i)
        for (const entry of pages)
            memory[entry.name].push(await settledMemory(entry));
    console.log(`Memory 3 s after the first frame, the browser holding only that tab, median of ${memoryRuns}:`);
    console.log('  (private dirty and resident memory summed over every process of the browser, from /proc/PID/smaps_rollup; JS heap from the DevTools protocol\'s Performance metrics)');
    for (const entry of pages) {
        const r = memory[entry.name];
        console.log(`  ${entry.name.padEnd(5)} private dirty ${mb(median(r.map((x) => x.dirty)))}, RSS ${mb(median(r.map((x) => x.rss)))}, ` +
            `${median(r.map((x) => x.processes))} processes, JS heap used ${mb(median(r.map((x) => x.jsHeap)))}`);
    }

    const cpuRuns = Math.max(3, Math.min(runs, 5));
    const cpu = { page: [], blank: [] };
    for (let i = 0; i < cpuRuns; ++i)
        for (const entry of pages)
            cpu[entry.name].push(await cpuPerTick(entry));
    console.log(`CPU, median of ${cpuRuns} (all the browser's processes from /proc, and the tab's main-thread task time from the DevTools protocol):`);
    const p = cpu.page, b = cpu.blank;
    console.log(`  blank idle for 3 s, 3 s after its first frame: ${median(b.map((x) => x.idle.cpu))} ms CPU, ${median(b.map((x) => x.idle.task)).toFixed(1)} ms tasks`);
    console.log(`  page  idle for 3 s, 3 s after its first frame: ${median(p.map((x) => x.idle.cpu))} ms CPU, ${median(p.map((x) => x.idle.task)).toFixed(1)} ms tasks`);
    console.log(`  page  3 s from the start of a run (24 ticks): ${median(p.map((x) => x.run.cpu))} ms CPU, ` +
        `${median(p.map((x) => x.run.task)).toFixed(1)} ms tasks`);
    const perTick = (field) => median(p.map((x) => (x.run[field] - x.idle[field]) / 24)).toFixed(2);
    console.log(`  page  per tick, idling taken away: ${perTick('cpu')} ms CPU across processes, ` +
        `${perTick('task')} ms main-thread tasks, of which ${perTick('script')} ms script`);
}

async function browserVersion() {
    const browser = await launch();
    try {
        return await browser.version();
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
}).finally(() => fs.rmSync(work, { recursive: true, force: true }));
