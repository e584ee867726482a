// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press, a button, a menu item or a shortcut does: each forwarded to
// the core's scene model and run sequencer, then the scene copied and the
// change said, each bound from the layout. run(command) runs a menu entry's
// command by its name; press(hotspot) runs a hotspot's.
function pageCommands(core, layout, state, m) {
    const { byName, root, hint, announce } = m.view;
    const texts = layout.texts;

    // A change is said once, in the live region, whatever has the focus:
    // the control's new name (window.js) is read when it is next reached.
    function pressNeuron(n) {
        core._quelvane_shape_mouse_down(n);
        m.pictures.refreshScene();
        m.window.describeScene();
        m.window.say(texts.neuronChanges[n - 1][core._quelvane_neuron_state(n)]);
    }
    function pressElect() {
        core._quelvane_elect_mouse_down();
        m.pictures.refreshScene();
        m.window.describeScene();
        m.window.say(texts.electrodeMoves[core._quelvane_electrode_at_soma() ? 1 : 0]);
    }
    function startRun() {
        if (!state.startEnabled)
            return;
        const said = core.UTF8ToString(core._quelvane_but_depart_click());
        m.pictures.refreshScene();
        m.window.say(said);
    }
    function clearScreen() {
        m.window.say(core.UTF8ToString(core._quelvane_effacer1_click()));
    }
    // The whole scene in words, and the last result, at any moment.
    function saySummary() {
        m.window.say(core.UTF8ToString(core._quelvane_scene_summary()));
    }
    function quitModule() {
        state.quit = true;
        m.window.stopTimer();
        m.hints.hide();
        m.keyboard.stop();
        m.fit.stop();
        root.textContent = '';
        announce.remove();
        hint.remove();
        document.title = layout.title;
        if (document.activeElement)
            document.activeElement.blur();
        document.body.style.cursor = 'default';
    }
    // Every command of the layout, a menu's or a component's; a component's
    // comes with its entry of the layout, whose neuron cycleNeuron cycles.
    const table = {
        quit: quitModule,
        clearScreen: clearScreen,
        about: () => m.about.open(),
        start: startRun,
        moveElectrode: pressElect,
        cycleNeuron: (spec) => pressNeuron(spec.neuron),
        none: () => {},
    };
    const run = (command, spec) => table[command](spec);

    // Each component runs the command its entry of the layout gives it: a
    // hotspot when it is pressed (by a click, a tap or the keyboard: press()),
    // a button on its click.
    const hotspotCommands = new Map();
    for (const spec of layout.components) {
        if (spec.command === undefined)
            continue;
        const e = byName[spec.name];
        if (spec.kind === 'hotspot') {
            hotspotCommands.set(e, spec);
            continue;
        }
        e.addEventListener('click', () => {
            if (state.windowEnabled)
                run(spec.command, spec);
        });
        // Buttons take the focus from the keyboard only, as on the desktop.
        e.addEventListener('mousedown', (event) => event.preventDefault());
    }
    function press(hotspot) {
        const spec = hotspotCommands.get(hotspot);
        if (spec)
            run(spec.command, spec);
    }

    return { press, saySummary, run };
}
