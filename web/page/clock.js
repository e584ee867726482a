// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's clock: the run's ticks, the hints' delays and a long press are
// all timed by it, through the browser's timers. A test may take it over
// (takeOver), as the desktop tests tick the window's timer: from then on the
// page's time moves only when the test moves it (advance), each timer that
// falls due running in turn, so that a busy machine decides nothing. Timers
// set before the test took over keep the browser's time.
function pageClock() {
    let driven = false;
    let now = 0;
    let nextId = 1;
    const waiting = new Map(); // id: { due, every, f }, the test's timers
    const browser = new Map(); // id: the browser's handle

    function start(f, ms, every) {
        const id = nextId++;
        if (driven)
            waiting.set(id, { due: now + Math.max(ms, 1), every: every ? Math.max(ms, 1) : 0, f });
        else
            browser.set(id, every ? setInterval(f, ms) : setTimeout(() => {
                browser.delete(id);
                f();
            }, ms));
        return id;
    }
    function stop(id) {
        if (browser.has(id)) {
            clearTimeout(browser.get(id));
            clearInterval(browser.get(id));
            browser.delete(id);
        }
        waiting.delete(id);
    }
    // The test's time moved on by ms: the timers due by then run in the
    // order they fall due, a repeating one as often as it falls due.
    function advance(ms) {
        const end = now + ms;
        for (;;) {
            let id = 0, timer = null;
            for (const [i, t] of waiting)
                if (t.due <= end && (!timer || t.due < timer.due))
                    [id, timer] = [i, t];
            if (!timer)
                break;
            now = timer.due;
            if (timer.every)
                timer.due += timer.every;
            else
                waiting.delete(id);
            timer.f();
        }
        now = end;
    }

    return {
        setTimeout: (f, ms) => start(f, ms, false),
        setInterval: (f, ms) => start(f, ms, true),
        clear: stop,
        takeOver() {
            driven = true;
        },
        advance,
    };
}
