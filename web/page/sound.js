// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The oscilloscope's sound, off until S: the core renders each tick's
// samples, the same as the desktop program's, and the page plays them
// through the Web Audio API one after another, a little ahead, so that a
// tick that comes late leaves no gap. The audio context is made on the first
// S, the key press browsers ask for before a page may sound. switchSound()
// turns it on or off and says so; tick() plays the tick just run.
function pageSound(core, layout, state, m) {
    const texts = layout.texts;
    // How far ahead of the clock the next tick's sound is set to start.
    const kAheadSeconds = 0.15;
    let context = null;
    let unavailable = false;
    let next = 0; // when the next samples start, on the context's clock

    function makeContext() {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return null;
        try {
            return new Context();
        } catch (error) {
            return null;
        }
    }

    function play(pointer, count) {
        const rate = core._quelvane_sound_format(0);
        const buffer = context.createBuffer(1, count, rate);
        buffer.getChannelData(0).set(core.HEAPF32.subarray(pointer >> 2, (pointer >> 2) + count));
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        if (next < context.currentTime + 0.01)
            next = context.currentTime + kAheadSeconds;
        source.start(next);
        next += count / rate;
    }

    function switchSound() {
        if (!unavailable && !context) {
            context = makeContext();
            unavailable = !context;
        }
        if (unavailable) {
            m.window.say(texts.soundUnavailable);
            return;
        }
        state.soundOn = !state.soundOn;
        if (state.soundOn) {
            // A context made before the page had a gesture of the user's
            // waits suspended.
            if (context.state === 'suspended' && context.resume)
                context.resume();
        } else {
            // What is still to be heard ends in a fade rather than a click.
            const fade = core._quelvane_sound_fade();
            if (next > context.currentTime)
                play(fade, core._quelvane_sound_format(2));
        }
        m.window.say(state.soundOn ? texts.soundOn : texts.soundOff);
    }

    function tick() {
        if (state.soundOn)
            play(core._quelvane_sound_tick(), core._quelvane_sound_format(1));
    }

    return { switchSound, tick };
}
