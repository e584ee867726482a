// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The window the core drives: its window interface (show an oscilloscope
// screen, bring a muscle to the front, the run's timer, the window and
// « Départ » enabled), set on page, and what screen readers are told of the
// scene, in the core's own words.
function pageWindow(core, layout, state, m, page) {
    const { byName, form, announce } = m.view;
    const texts = layout.texts;
    let timer = 0;

    // Names and states for screen readers: the components without a name of
    // their own named as on the desktop, those only seen left out.
    function nameComponents() {
        for (const [name, label] of Object.entries(texts.componentNames)) {
            // The menu bar alone goes unnamed: Orca takes a named bar for one
            // object, and reading with the arrows in browse mode came back
            // from it to its first title at every Down, never past it.
            if (name === 'MainMenu1')
                continue;
            const e = byName[name];
            if (!e.hasAttribute('role'))
                e.setAttribute('role', e.tagName === 'CANVAS' ? 'img' : 'group');
            e.setAttribute('aria-label', label);
            e.removeAttribute('aria-hidden');
        }
        for (const name of texts.onScreenOnly) {
            byName[name].setAttribute('aria-hidden', 'true');
            byName[name].removeAttribute('role');
            byName[name].removeAttribute('aria-label');
        }
        // The picture, as the desktop names it, with what its caption says
        // in pixels only.
        byName.Image1.setAttribute('role', 'img');
        byName.Image1.setAttribute('aria-label', texts.scenePicture);
        byName.Image1.setAttribute('aria-description', texts.sceneCaption);
        byName.Image1.removeAttribute('aria-hidden');
    }

    // A control's state is part of its name (« Neurone 3 : excitateur »),
    // never its description: Firefox tells a reader of a description that
    // changed only once the reader next reads it, so that Orca said nothing
    // at the change and the new state twice when the focus came back. A
    // reader leaves the focused control's new name unsaid; the live region
    // says the change (commands.js).
    function describeScene() {
        for (let n = 1; n <= 5; ++n)
            byName[layout.neurons[n - 1]].setAttribute('aria-label',
                texts.neuronChanges[n - 1][core._quelvane_neuron_state(n)]);
        byName.Elect.setAttribute('aria-label', texts.electrodeMoves[core._quelvane_electrode_at_soma() ? 1 : 0]);
    }

    // The same sentence twice is told twice: it is changed by a trailing
    // no-break space, which the ear does not hear. The voice, when on, says it too.
    function say(sentence) {
        announce.textContent = announce.textContent === sentence ? sentence + '\u00a0' : sentence;
        m.voice.speak(sentence);
    }

    page.showScope = (index) => {
        m.pictures.context2d(m.view.scope).putImageData(m.pictures.scopeImage(index), 0, 0);
        m.view.scope.dataset.picture = layout.scopes[index];
        m.view.scope.setAttribute('aria-label', core.UTF8ToString(core._quelvane_scope_name()));
    };
    page.bringToFront = (index) => {
        const front = byName[layout.muscles[index]];
        const back = byName[layout.muscles[1 - index]];
        const zFront = Math.max(+front.style.zIndex, +back.style.zIndex);
        const zBack = Math.min(+front.style.zIndex, +back.style.zIndex);
        front.style.zIndex = zFront;
        back.style.zIndex = zBack;
        front.dataset.front = 'true';
        back.dataset.front = 'false';
        // One muscle for screen readers, named with how it is.
        byName.MuscleRel.setAttribute('aria-label', texts.muscleNames[index]);
    };
    page.setTimerEnabled = (enabled) => {
        m.clock.clear(timer);
        timer = 0;
        if (enabled) {
            state.ticks = 0;
            timer = m.clock.setInterval(onTimer, layout.timerIntervalMs);
        }
    };
    page.setWindowEnabled = (enabled) => {
        state.windowEnabled = enabled;
        form.classList.toggle('deaf', !enabled);
        if (!enabled) {
            m.hints.hide();
            m.menus.close();
            state.focusBeforeRun = document.activeElement;
        } else if (state.focusBeforeRun && document.contains(state.focusBeforeRun)
            && document.activeElement !== state.focusBeforeRun && state.focusBeforeRun !== document.body) {
            state.focusBeforeRun.focus({ preventScroll: true });
        }
    };
    // Disabled as ARIA says it, so that the keyboard's focus may stay on it
    // through the run, as on the desktop.
    page.setStartButtonEnabled = (enabled) => {
        state.startEnabled = enabled;
        byName.ButDepart.setAttribute('aria-disabled', String(!enabled));
        byName.ButDepart.classList.toggle('uparrow', enabled);
    };

    // The run told as it goes: the core gives what a tick says, on the few
    // that say something, the last one its result.
    function onTimer() {
        ++state.ticks;
        const said = core.UTF8ToString(core._quelvane_timer_timer());
        m.pictures.refreshScene();
        m.sound.tick();
        if (said)
            say(said);
    }

    return { nameComponents, describeScene, say, stopTimer: () => page.setTimerEnabled(false) };
}
