// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's own voice, which V turns on and off: once on, it says through
// the browser's speech synthesis, in French, what the page tells screen
// readers (window.js's say), a control the keyboard reaches and the About
// box; each sentence cuts the one before, as screen readers do. Nothing of
// the synthesis is touched before V. A browser with no voice is said once,
// in the live region, to have none.
function pageVoice(layout, m) {
    const texts = layout.texts;
    // How long a browser that has listed no voice yet is given to list one,
    // in the browser's own time rather than the page's clock: it is the
    // browser that is waited for.
    const VOICES_WAIT_MS = 5000;
    let on = false;
    let synth = null;
    let french = null;
    let spoken = false; // an utterance has started: there is a voice
    let told = false;

    function unavailable() {
        if (told)
            return;
        told = true;
        m.window.say(texts.voiceUnavailable);
    }
    function frenchVoice() {
        return synth.getVoices().find((v) => /^fr(\b|[-_])/i.test(v.lang)) || null;
    }
    function reach() {
        synth = typeof speechSynthesis === 'object' && typeof SpeechSynthesisUtterance === 'function'
            ? speechSynthesis : null;
        if (!synth)
            return;
        // Some browsers list their voices a while after they are first asked.
        if (!synth.getVoices().length) {
            synth.onvoiceschanged = () => { french = frenchVoice(); };
            setTimeout(() => {
                if (!spoken && !synth.getVoices().length)
                    unavailable();
            }, VOICES_WAIT_MS);
        }
    }
    // The utterance still in the browser's hands, and the sentence that is to
    // follow it. Firefox drops an utterance spoken straight after cancel()
    // while the one cancelled has not yet ended: the new sentence, the one
    // that matters, was lost when two came close together (a neuron pressed
    // twice, S pressed twice). So a sentence that cuts another waits for the
    // one cut to end, and only the latest waits.
    let current = null;
    let waiting = null;
    // In the browser's own time: it is the browser that is waited for.
    const CUT_WAIT_MS = 400;
    function utter(sentence) {
        const utterance = new SpeechSynthesisUtterance(sentence);
        utterance.lang = 'fr-FR';
        french = french || frenchVoice();
        if (french)
            utterance.voice = french;
        let done = false;
        const ended = () => {
            if (done)
                return;
            done = true;
            if (current === utterance)
                current = null;
            if (waiting !== null && current === null) {
                const next = waiting;
                waiting = null;
                utter(next);
            }
        };
        utterance.onstart = () => { spoken = true; };
        utterance.onend = ended;
        utterance.onerror = (e) => {
            if (e.error !== 'interrupted' && e.error !== 'canceled')
                unavailable();
            ended();
        };
        utterance.cut = () => {
            synth.cancel();
            // A browser that never tells the end of what it cancelled is not
            // waited for long.
            setTimeout(ended, CUT_WAIT_MS);
        };
        current = utterance;
        synth.speak(utterance);
    }
    function speak(sentence) {
        if (!on || !synth)
            return;
        if (current === null) {
            utter(sentence);
            return;
        }
        const cutting = waiting === null;
        waiting = sentence;
        if (cutting)
            current.cut();
    }
    function silence() {
        waiting = null;
        current = null;
        synth.cancel();
    }
    function toggle() {
        on = !on;
        if (on && !synth)
            reach();
        if (!on && synth)
            silence();
        // Turned on, it says so itself; off, the live region tells.
        m.window.say(on ? texts.voiceOn : texts.voiceOff);
        if (on && !synth)
            unavailable();
    }
    // A control the keyboard reaches: its name, with its state, then its
    // hint, which a name that is only the hint does not say twice (as the
    // core's reachedSentence joins them for the desktop window).
    function reached(control) {
        const name = control.getAttribute('aria-label') || control.textContent.trim();
        const hint = control.dataset.hint || '';
        speak(hint && hint !== name ? name + '. ' + hint : name);
    }

    return { toggle, speak, reached, isOn: () => on };
}
