// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page is the simulation window: it builds itself from the layout tree
// the compiled core hands it, shows the pictures the core unpacks, forwards
// every press to the core's scene model and run sequencer, and implements the
// core's window interface (show an oscilloscope screen, bring a muscle to the
// front, timer, window and start button enabled). It owns only the run's
// timer; everything the model decides is decided in the core.
//
// This file starts the core and wires the page's modules, each a function of
// a file of its own that the build joins into the one script: they share the
// page's state (state.js) and reach one another through m, only when they act.

const CANNOT_RUN = 'Ce navigateur ne peut pas faire fonctionner ce module : ouvrez cette page '
    + 'dans une version récente de Firefox, Chrome, Edge ou Safari.';

function decodeBase64(text) {
    const raw = atob(text.trim());
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i)
        bytes[i] = raw.charCodeAt(i);
    return bytes;
}

function refuse(sentence) {
    const root = document.getElementById('module');
    root.textContent = '';
    const p = document.createElement('p');
    p.className = 'refusal';
    p.textContent = sentence;
    root.appendChild(p);
}

// The faces, Liberation Sans in its four styles, handed to the browser
// from the page itself while the core compiles.
const faces = [];
try {
    const styles = JSON.parse(document.getElementById('quelvane-faces').textContent);
    for (const [style, data] of Object.entries(styles)) {
        const face = new FontFace('Liberation Sans', decodeBase64(data), {
            weight: style.includes('Bold') ? 'bold' : 'normal',
            style: style.includes('Italic') ? 'italic' : 'normal',
        });
        document.fonts.add(face);
        faces.push(face.load());
    }
} catch (e) {
    // Without them the browser's own sans-serif face shows the texts.
}

const page = {}; // the window interface, called from the core
const api = { ready: null, state: () => ({}) };
window.quelvane = api;

let readyResolve;
api.ready = new Promise((resolve) => { readyResolve = resolve; });

// The core in WebAssembly; where the browser has none (its JavaScript
// run without compilers, as a locked-down Edge or Safari's Lockdown Mode
// runs it) or it fails, the same core compiled to plain JavaScript, which
// the page carries as text and runs only then.
let coreKind = 'wasm';
function startJavaScriptCore() {
    coreKind = 'js';
    try {
        const script = document.createElement('script');
        script.textContent = document.getElementById('quelvane-core-js').textContent;
        document.head.appendChild(script);
        // It is handed an empty binary, which it does not read, so that it
        // looks for no file of its own.
        createQuelvaneCoreJs({ wasmBinary: new Uint8Array(0), page: page }).then(started, () => refuse(CANNOT_RUN));
    } catch (e) {
        refuse(CANNOT_RUN);
    }
}
function started(core) {
    try {
        start(core);
    } catch (e) {
        refuse(CANNOT_RUN);
        throw e;
    }
}
// It is compiled at once, as the page is read (a few milliseconds: it is
// small), so that the window is built, the keyboard on neuron 1, before the
// page has loaded: a screen reader then meets the page with the focus in it,
// and reads it from there. Built after the load, the window's first focus
// came, on a busy machine, before Orca had caught up with the page's own:
// taking the later focus for the page's, Orca kept the browser's frame as
// the focus, so presented nothing as the page loaded, and then took neuron 1
// silently, as in a page it had presented. A browser that will not compile
// so large a module at once compiles it meanwhile, as before.
function compileCore(binary) {
    return (imports, receive) => {
        let module, instance;
        try {
            module = new WebAssembly.Module(binary);
        } catch (e) {
            WebAssembly.instantiate(binary, imports).then((r) => receive(r.instance, r.module), startJavaScriptCore);
            return {};
        }
        try {
            instance = new WebAssembly.Instance(module, imports);
        } catch (e) {
            startJavaScriptCore();
            return {};
        }
        receive(instance, module);
        return {};
    };
}
if (typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function') {
    try {
        const binary = decodeBase64(document.getElementById('quelvane-core').textContent);
        createQuelvaneCore({ wasmBinary: binary, instantiateWasm: compileCore(binary), page: page })
            .then(started, startJavaScriptCore);
    } catch (e) {
        startJavaScriptCore();
    }
} else {
    startJavaScriptCore();
}

function start(core) {
    const layout = JSON.parse(core.UTF8ToString(core._quelvane_layout()));
    const state = pageState();
    // The modules, in the order they build the page and take its events.
    const m = {};
    m.clock = pageClock();
    m.pictures = pagePictures(core, layout);
    m.view = pageComponents(layout, m);
    m.window = pageWindow(core, layout, state, m, page);
    m.commands = pageCommands(core, layout, state, m);
    m.pointer = pagePointer(layout, state, m);
    m.hints = pageHints(state, m);
    m.menus = pageMenus(layout, state, m);
    m.keyboard = pageKeyboard(layout, state, m);
    m.about = pageAbout(layout, state, m);
    m.fit = pageFit(layout, state, m);
    m.voice = pageVoice(layout, m);
    m.sound = pageSound(core, layout, state, m);

    // ---- For the tests and the benchmark -----------------------------------
    // The test's own time, in place of the browser's (clock.js).
    api.clock = { takeOver: m.clock.takeOver, advance: m.clock.advance };
    api.state = () => ({
        shownScope: layout.scopes[core._quelvane_shown_scope()],
        frontMuscle: layout.muscles[core._quelvane_front_muscle()],
        running: !!core._quelvane_running(),
        windowEnabled: state.windowEnabled,
        startEnabled: state.startEnabled,
        neuronStates: [1, 2, 3, 4, 5].map((n) => core._quelvane_neuron_state(n)),
        electrodeAtSoma: !!core._quelvane_electrode_at_soma(),
        netInput: core._quelvane_net_input(),
        firesPA: !!core._quelvane_fires_pa(),
        tick: state.ticks,
        scale: state.scale,
        devicePixels: state.devicePixels,
        pageZoom: state.pageZoom,
        core: coreKind,
        quit: state.quit,
        aboutShown: state.aboutShown,
        voiceOn: m.voice.isOn(),
        soundOn: state.soundOn,
    });

    // The window's first activation.
    m.window.nameComponents();
    page.bringToFront(0);
    core._quelvane_form_activate();
    m.pictures.refreshScene();
    m.window.describeScene();
    // The keyboard starts where the reading starts, as in the desktop
    // window; the ring shows once the keyboard is used (m.keyboard).
    // In another page's frame, the keyboard stays where that page has it.
    m.view.root.classList.add('unused');
    if (window.top === window || document.hasFocus())
        m.view.byName[layout.neurons[0]].focus({ preventScroll: true });
    // Shown once its faces are there, so that no text shows in another.
    Promise.allSettled(faces).then(() => requestAnimationFrame(() => {
        performance.mark('quelvane-first-frame');
        readyResolve();
    }));
}
