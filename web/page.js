// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page is the simulation window: it builds itself from the layout table
// the compiled core hands it, shows the pictures the core unpacks, forwards
// every press to the core's scene model and run sequencer, and implements the
// core's window interface (show an oscilloscope screen, bring a muscle to the
// front, timer, window and start button enabled). It owns only the run's
// timer; everything the model decides is decided in the core.
'use strict';

(function () {
    const CANNOT_RUN = 'Ce navigateur ne peut pas faire fonctionner ce module : ouvrez cette page '
        + 'dans une version récente de Firefox, Chrome, Edge ou Safari.';
    const root = document.getElementById('module');
    const announce = document.getElementById('announce');
    const hint = document.getElementById('hint');

    function decodeBase64(text) {
        const raw = atob(text.trim());
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i)
            bytes[i] = raw.charCodeAt(i);
        return bytes;
    }

    function refuse(sentence) {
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
    if (typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function') {
        try {
            createQuelvaneCore({
                wasmBinary: decodeBase64(document.getElementById('quelvane-core').textContent),
                page: page,
            }).then(started, startJavaScriptCore);
        } catch (e) {
            startJavaScriptCore();
        }
    } else {
        startJavaScriptCore();
    }

    function start(core) {
        const layout = JSON.parse(core.UTF8ToString(core._quelvane_layout()));
        // The sixteen colours as the four bytes of an opaque pixel each.
        const paletteWords = new Uint32Array(layout.palette16.map((hex) => {
            const [r, g, b] = hexToRgb(hex);
            return new Uint32Array(new Uint8Array([r, g, b, 255]).buffer)[0];
        }));
        const MENU_BAR_HEIGHT = layout.menuBarHeight;
        const HINT_DELAY_MS = 700;
        const HINT_SHOWN_MS = 10000;

        // ---- Pictures, from the core ------------------------------------
        const PICTURE = { scene: 0, scope: 1, muscle: 2, glyph: 3, cursor: 4 };

        // width, height, and RGBA pixels; the glyphs' bottom-left colour is
        // transparent.
        function picture(kind, index, transparentCorner) {
            const p = core._quelvane_picture(kind, index) >> 2;
            const width = core.HEAP32[p], height = core.HEAP32[p + 1], count = core.HEAP32[p + 2];
            const colours = core.HEAPU32.subarray(core.HEAPU32[p + 3] >> 2, (core.HEAPU32[p + 3] >> 2) + count);
            const indices = core.HEAPU8.subarray(core.HEAPU32[p + 4], core.HEAPU32[p + 4] + width * height);
            // Each colour once as the four bytes of a pixel, then one store a pixel.
            const clear = transparentCorner ? indices[(height - 1) * width] : -1;
            const bytes = new Uint8Array(4);
            const word = new Uint32Array(bytes.buffer);
            const lut = new Uint32Array(count);
            for (let c = 0; c < count; ++c) {
                bytes[0] = (colours[c] >>> 16) & 255;
                bytes[1] = (colours[c] >>> 8) & 255;
                bytes[2] = colours[c] & 255;
                bytes[3] = c === clear ? 0 : (colours[c] >>> 24) & 255;
                lut[c] = word[0];
            }
            const rgba = new Uint8ClampedArray(width * height * 4);
            const out = new Uint32Array(rgba.buffer);
            for (let i = 0; i < width * height; ++i)
                out[i] = lut[indices[i]];
            return { width, height, rgba };
        }

        function canvasOf(width, height) {
            const c = document.createElement('canvas');
            c.width = width;
            c.height = height;
            c.style.width = width + 'px';
            c.style.height = height + 'px';
            return c;
        }

        // The pictures' canvases are plain bitmaps in memory: they only ever
        // take pixels from here, and WebKit, drawing a canvas of the graphics
        // card's, lost its picture from the screen once the window had been
        // hidden for the About box and shown again.
        function context2d(canvas) {
            return canvas.getContext('2d', { willReadFrequently: true });
        }

        function paint(canvas, pic, sx, sw) {
            const ctx = context2d(canvas);
            const full = new ImageData(pic.rgba, pic.width, pic.height);
            ctx.clearRect(0, 0, canvas.width, canvas.height);
            ctx.putImageData(full, -sx, 0, sx, 0, sw, pic.height);
        }

        // ---- The up-arrow pointer, at the page's scale ------------------
        const cursorPicture = picture(PICTURE.cursor, 0, false);
        function setCursorScale(scale) {
            const c = document.createElement('canvas');
            c.width = cursorPicture.width * scale;
            c.height = cursorPicture.height * scale;
            const ctx = c.getContext('2d');
            const src = canvasOf(cursorPicture.width, cursorPicture.height);
            src.getContext('2d').putImageData(
                new ImageData(cursorPicture.rgba, cursorPicture.width, cursorPicture.height), 0, 0);
            ctx.imageSmoothingEnabled = false;
            ctx.drawImage(src, 0, 0, c.width, c.height);
            const hotX = Math.floor(cursorPicture.width / 2) * scale + Math.floor(scale / 2);
            document.documentElement.style.setProperty(
                '--uparrow', `url(${c.toDataURL('image/png')}) ${hotX} 0, default`);
        }

        // ---- State of the page --------------------------------------------
        const byName = {};
        let windowEnabled = true;
        let startEnabled = true;
        let shownScope = 0;
        let frontMuscle = 0;
        let timer = 0;
        let ticks = 0;
        let quit = false;
        let aboutShown = false;
        let scale = 1;

        // ---- Building the window from the table -------------------------
        const form = element('div', 'FormQuelvane');
        form.style.width = layout.width + 'px';
        form.style.height = (MENU_BAR_HEIGHT + layout.height) + 'px';
        root.appendChild(form);

        const client = element('div', 'ClientArea', 'client');
        client.style.top = MENU_BAR_HEIGHT + 'px';
        client.style.width = layout.width + 'px';
        client.style.height = layout.height + 'px';
        client.style.background = layout.color;
        applyFont(client, layout.font);
        form.appendChild(client);

        // The scene, the muscles and the oscilloscope, at the page's scale.
        const pictureCanvases = [];
        const scopeCanvas = { el: null };
        const sceneCanvas = { el: null, image: null, pixels: null };

        function element(tag, id, cls) {
            const e = document.createElement(tag);
            if (id) {
                e.id = id;
                byName[id] = e;
            }
            if (cls)
                e.className = cls;
            return e;
        }

        function hexToRgb(hex) {
            return [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
        }

        // An element's box in the viewport's pixels, where the pointer's
        // clientX and clientY are. WebKit's getBoundingClientRect leaves the
        // module's CSS zoom out, Chromium's and Firefox's count it: the module's
        // box against its own size says which, however the scale is applied.
        function viewportRect(e) {
            const r = e.getBoundingClientRect();
            const counted = root.getBoundingClientRect().width / (root.offsetWidth || 1);
            const k = counted > 0 ? scale / counted : 1;
            return { left: r.left * k, top: r.top * k, width: r.width * k, height: r.height * k };
        }

        // A point of the viewport in the window's own pixels, from e's corner.
        function modulePoint(e, clientX, clientY) {
            const r = viewportRect(e);
            return [(clientX - r.left) / scale, (clientY - r.top) / scale];
        }

        function applyFont(e, f) {
            e.style.fontFamily = `'${f.face}', sans-serif`;
            e.style.fontSize = f.size + 'px';
            e.style.fontWeight = f.bold ? 'bold' : 'normal';
            e.style.fontStyle = f.italic ? 'italic' : 'normal';
            e.style.textDecoration = f.underline ? 'underline' : 'none';
            e.style.color = f.color;
        }

        function place(e, p, sized) {
            e.classList.add('abs');
            e.style.left = p[0] + 'px';
            e.style.top = p[1] + 'px';
            if (sized !== false) {
                e.style.width = p[2] + 'px';
                e.style.height = p[3] + 'px';
            }
        }

        function withHint(e, text) {
            e.dataset.hint = text;
        }

        function glyphCanvases(button, index, single) {
            const pic = picture(PICTURE.glyph, index, true);
            const normal = canvasOf(16, 16);
            normal.className = 'glyph-normal';
            paint(normal, pic, 0, 16);
            button.appendChild(normal);
            if (!single) {
                const disabled = canvasOf(16, 16);
                disabled.className = 'glyph-disabled';
                paint(disabled, pic, 16, 16);
                button.appendChild(disabled);
            }
        }

        let z = 0;
        function build(parent, spec) {
            let e;
            switch (spec.kind) {
            case 'panel':
                e = element('div', spec.name, 'panel');
                place(e, spec.place);
                e.style.background = spec.face;
                if (spec.font)
                    applyFont(e, spec.font);
                if (spec.caption) {
                    const c = document.createElement('div');
                    c.className = 'caption';
                    c.setAttribute('aria-hidden', 'true');
                    c.textContent = spec.caption;
                    e.appendChild(c);
                }
                // Panels are windows of their own, in front of their siblings.
                e.style.zIndex = 1000 + (++z);
                break;
            case 'label':
                e = element('div', parent.id === 'FormAbout' ? 'FormAbout_' + spec.name : spec.name, 'label');
                e.textContent = spec.text;
                applyFont(e, spec.font);
                if (spec.wordWrap || spec.place[2] > 0) {
                    place(e, spec.place);
                    if (spec.wordWrap) {
                        e.classList.add('wrap');
                        // The desktop's line spacing: the face's height, rounded up.
                        e.style.lineHeight = Math.ceil(spec.font.size * 1.149) + 'px';
                    }
                    e.style.textAlign = spec.centred ? 'center' : 'left';
                    if (!spec.wordWrap) {
                        // A label of fixed size centres its line vertically.
                        e.style.display = 'flex';
                        e.style.alignItems = 'center';
                    }
                } else {
                    place(e, spec.place, false);
                }
                if (spec.name === 'Label8') {
                    // The module's title, as a screen reader's heading.
                    e.setAttribute('role', 'heading');
                    e.setAttribute('aria-level', '1');
                }
                e.style.zIndex = ++z;
                break;
            case 'glyphButton':
                e = element('button', spec.name, 'button');
                e.type = 'button';
                place(e, spec.place);
                glyphCanvases(e, spec.glyph, false);
                e.setAttribute('aria-label', spec.hint);
                withHint(e, spec.hint);
                if (spec.enabled) {
                    e.classList.add('uparrow');
                } else {
                    // Kept out of the Tab order but still showing its hint.
                    e.setAttribute('aria-disabled', 'true');
                    e.tabIndex = -1;
                }
                e.style.zIndex = ++z;
                break;
            case 'startButton':
                e = element('button', spec.name, 'button uparrow');
                e.type = 'button';
                place(e, spec.place);
                applyFont(e, spec.font);
                glyphCanvases(e, spec.glyph, true);
                e.appendChild(document.createTextNode(spec.caption));
                e.setAttribute('aria-label', spec.caption);
                e.setAttribute('aria-description', spec.hint);
                withHint(e, spec.hint);
                e.style.zIndex = 1000 + (++z);
                break;
            case 'scene': {
                e = canvasOf(spec.place[2], spec.place[3]);
                e.id = spec.name;
                byName[spec.name] = e;
                place(e, spec.place);
                const pic = picture(PICTURE.scene, 0, false);
                sceneCanvas.el = e;
                pictureCanvases.push(e);
                sceneCanvas.image = new ImageData(pic.rgba, pic.width, pic.height);
                sceneCanvas.pixels = new Uint32Array(pic.rgba.buffer);
                context2d(e).putImageData(sceneCanvas.image, 0, 0);
                e.style.zIndex = ++z;
                break;
            }
            case 'muscle': {
                e = canvasOf(spec.place[2], spec.place[3]);
                e.id = spec.name;
                byName[spec.name] = e;
                place(e, spec.place);
                paint(e, picture(PICTURE.muscle, spec.picture, false), 0, spec.place[2]);
                pictureCanvases.push(e);
                withHint(e, spec.hint);
                e.setAttribute('aria-hidden', 'true');
                e.style.zIndex = ++z;
                break;
            }
            case 'scope':
                e = canvasOf(spec.place[2], spec.place[3]);
                e.id = spec.name;
                byName[spec.name] = e;
                place(e, spec.place);
                scopeCanvas.el = e;
                pictureCanvases.push(e);
                e.style.zIndex = ++z;
                break;
            case 'hotspot':
                e = element('div', spec.name, 'hotspot uparrow');
                place(e, spec.place);
                withHint(e, spec.hint);
                // The neurons and the electrode take presses; the motoneuron only
                // shows its hint.
                if (spec.neuron >= 0) {
                    e.setAttribute('role', 'button');
                    e.tabIndex = 0;
                    e.setAttribute('aria-label', spec.hint);
                }
                if (spec.neuron >= 1)
                    e.dataset.neuron = spec.neuron;
                if (spec.neuron < 0)
                    e.setAttribute('aria-hidden', 'true');
                e.style.zIndex = ++z;
                break;
            case 'marker':
                e = element('div', spec.name, 'disc');
                place(e, spec.place);
                e.style.background = spec.fill;
                e.setAttribute('aria-hidden', 'true');
                e.style.zIndex = ++z;
                break;
            case 'disc':
                e = element('div', spec.name, 'disc');
                place(e, spec.place);
                e.style.background = spec.fill;
                e.style.border = '1px solid ' + spec.outline;
                e.setAttribute('aria-hidden', 'true');
                e.style.zIndex = ++z;
                break;
            case 'okButton':
                e = element('button', spec.name, 'button uparrow');
                e.type = 'button';
                place(e, spec.place);
                e.appendChild(checkMark(spec.checkMark));
                e.appendChild(document.createTextNode(spec.caption));
                e.style.gap = '4px';
                e.style.zIndex = ++z;
                break;
            default:
                return null;
            }
            parent.appendChild(e);
            return e;
        }

        function checkMark(colour) {
            const svgNs = 'http://www.w3.org/2000/svg';
            const svg = document.createElementNS(svgNs, 'svg');
            svg.setAttribute('width', '16');
            svg.setAttribute('height', '16');
            svg.setAttribute('viewBox', '0 0 16 16');
            svg.setAttribute('aria-hidden', 'true');
            const line = document.createElementNS(svgNs, 'polyline');
            line.setAttribute('points', '2.5,8.5 6.5,12.5 13.5,3.5');
            line.setAttribute('fill', 'none');
            line.setAttribute('stroke', colour);
            line.setAttribute('stroke-width', '2.4');
            line.setAttribute('stroke-linecap', 'round');
            line.setAttribute('stroke-linejoin', 'round');
            svg.appendChild(line);
            return svg;
        }

        // The tree's components, each after its parent.
        for (const spec of layout.components)
            build(byName[spec.parent], spec);

        // The Tab order: the document's order, with the stacking kept by z-index;
        // the oscilloscope, with its screen, read after « Départ ».
        for (const name of layout.tabOrder)
            byName[name].parentNode.appendChild(byName[name]);
        byName.ButDepart.after(byName.PanelO);
        byName.PanelO.after(byName.MuscleRel);
        // The screen and the muscle are reached from the keyboard too, to hear
        // what they show.
        byName.Oscillo.tabIndex = 0;
        byName.MuscleRel.tabIndex = 0;
        // Read in a sensible order too: the legend's title before its entries,
        // the help button between the two others.
        byName.ButSortir.before(byName.ButHelp);
        byName.PanelLegende.prepend(byName.Label4);

        const blocker = element('div', 'blocker');
        form.appendChild(blocker);

        // ---- The oscilloscope, the muscle, the scene ------------------------
        const scopePictures = [];
        function scopeImage(index) {
            if (!scopePictures[index]) {
                const pic = picture(PICTURE.scope, index, false);
                scopePictures[index] = new ImageData(pic.rgba, pic.width, pic.height);
            }
            return scopePictures[index];
        }

        const damage = core._malloc(16);
        function refreshScene() {
            core._quelvane_take_damage(damage);
            const [left, top, width, height] = core.HEAP32.subarray(damage >> 2, (damage >> 2) + 4);
            if (width <= 0 || height <= 0)
                return;
            const bits = core._quelvane_scene_bits();
            const w = sceneCanvas.image.width;
            const indices = core.HEAPU8;
            for (let y = top; y < top + height; ++y)
                for (let x = left; x < left + width; ++x)
                    sceneCanvas.pixels[y * w + x] = paletteWords[indices[bits + y * w + x]];
            context2d(sceneCanvas.el).putImageData(sceneCanvas.image, 0, 0, left, top, width, height);
        }

        // Names and states for screen readers, in the core's own words: the
        // components without a name of their own named as on the desktop, those
        // only seen left out.
        const texts = layout.texts;
        function nameComponents() {
            for (const [name, label] of Object.entries(texts.componentNames)) {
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
            // The picture itself is the scene panel's, named there.
            byName.Image1.setAttribute('aria-hidden', 'true');
        }

        function describeScene() {
            for (let n = 1; n <= 5; ++n) {
                const e = byName[layout.neurons[n - 1]];
                e.setAttribute('aria-label', texts.neuronNames[n - 1]);
                e.setAttribute('aria-description', texts.neuronStates[core._quelvane_neuron_state(n)]);
            }
            byName.Elect.setAttribute('aria-label', texts.electrodeName);
            byName.Elect.setAttribute('aria-description',
                texts.electrodePlaces[core._quelvane_electrode_at_soma() ? 1 : 0]);
        }

        page.showScope = (index) => {
            shownScope = index;
            context2d(scopeCanvas.el).putImageData(scopeImage(index), 0, 0);
            scopeCanvas.el.dataset.picture = layout.scopes[index];
            scopeCanvas.el.setAttribute('aria-label', core.UTF8ToString(core._quelvane_scope_name()));
        };
        page.bringToFront = (index) => {
            frontMuscle = index;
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
            clearInterval(timer);
            timer = 0;
            if (enabled) {
                ticks = 0;
                timer = setInterval(onTimer, layout.timerIntervalMs);
            }
        };
        let focusBeforeRun = null;
        page.setWindowEnabled = (enabled) => {
            windowEnabled = enabled;
            form.classList.toggle('deaf', !enabled);
            if (!enabled) {
                hideHint();
                closeMenus();
                focusBeforeRun = document.activeElement;
            } else if (focusBeforeRun && document.contains(focusBeforeRun)
                && document.activeElement !== focusBeforeRun && focusBeforeRun !== document.body) {
                focusBeforeRun.focus({ preventScroll: true });
            }
        };
        // Disabled as ARIA says it, so that the keyboard's focus may stay on it
        // through the run, as on the desktop.
        page.setStartButtonEnabled = (enabled) => {
            startEnabled = enabled;
            byName.ButDepart.setAttribute('aria-disabled', String(!enabled));
            byName.ButDepart.classList.toggle('uparrow', enabled);
        };

        function onTimer() {
            ++ticks;
            core._quelvane_timer_timer();
            refreshScene();
            if (!core._quelvane_running())
                say(core.UTF8ToString(core._quelvane_run_result()));
        }

        // The same sentence twice is told twice: it is changed by a trailing
        // no-break space, which the ear does not hear.
        function say(sentence) {
            announce.textContent = announce.textContent === sentence ? sentence + '\u00a0' : sentence;
        }

        // ---- Commands --------------------------------------------------------
        function pressNeuron(n) {
            core._quelvane_shape_mouse_down(n);
            refreshScene();
            describeScene();
            say(texts.neuronChanges[n - 1][core._quelvane_neuron_state(n)]);
        }
        function pressElect() {
            core._quelvane_elect_mouse_down();
            refreshScene();
            describeScene();
            say(texts.electrodeMoves[core._quelvane_electrode_at_soma() ? 1 : 0]);
        }
        function startRun() {
            if (!startEnabled)
                return;
            core._quelvane_but_depart_click();
            refreshScene();
            say(texts.runStart);
        }
        function clearScreen() {
            core._quelvane_effacer1_click();
            say(texts.screenCleared);
        }
        function saySummary() {
            say(core.UTF8ToString(core._quelvane_scene_summary()));
        }
        function quitModule() {
            quit = true;
            clearInterval(timer);
            timer = 0;
            hideHint();
            document.removeEventListener('keydown', onKey, true);
            window.removeEventListener('resize', fit);
            root.textContent = '';
            announce.remove();
            hint.remove();
            document.title = layout.title;
            if (document.activeElement)
                document.activeElement.blur();
            document.body.style.cursor = 'default';
        }
        const commands = {
            quit: quitModule,
            clearScreen: clearScreen,
            about: openAbout,
            none: () => {},
        };

        // ---- Pointer ---------------------------------------------------------
        // In another page's frame (a school portal's, say), a press gives the
        // frame the keyboard, as a click on a window does: the presses that
        // leave the focus where it is would leave it in the page around.
        document.addEventListener('pointerdown', () => {
            if (!document.hasFocus())
                window.focus();
        }, true);
        // Any button pressed over a hotspot counts, when it goes down. A finger
        // acts when it lifts instead (see Touch below).
        client.addEventListener('pointerdown', (e) => {
            hideHint();
            if (!windowEnabled || quit)
                return;
            closeMenus();
            const target = e.target.closest('.hotspot');
            if (target)
                e.preventDefault();
            if (e.pointerType === 'touch')
                touchDown(e);
            else if (target)
                press(target);
        });
        function press(hotspot) {
            if (hotspot.dataset.neuron)
                pressNeuron(+hotspot.dataset.neuron);
            else if (hotspot.id === 'Elect')
                pressElect();
        }
        // A right-click opens the pop-up menu when the button comes up.
        client.addEventListener('pointerup', (e) => {
            if (e.pointerType === 'touch')
                touchUp(e);
            else if (e.button === 2 && windowEnabled && !quit)
                openPopup(e.clientX, e.clientY);
        });

        // ---- Touch -----------------------------------------------------------
        // A tap presses as a click does. A finger resting on a control shows its
        // hint until it lifts; a long press opens the pop-up menu at the finger
        // when it lifts, as a right-click does, and presses nothing. A finger
        // that moves on (scrolling the page) or a second finger does neither.
        const LONG_PRESS_MS = 500;
        const TOUCH_SLOP = 10; // CSS pixels
        let touch = null;
        let clickAfterLongPress = false;
        function touchDown(e) {
            if (touch) {
                endTouch();
                return;
            }
            const t = {
                id: e.pointerId, at: [e.clientX, e.clientY], long: false,
                hotspot: e.target.closest('.hotspot'), hinted: e.target.closest('[data-hint]'),
            };
            t.timer = setTimeout(() => {
                t.long = true;
                if (t.hinted && windowEnabled) {
                    hintTarget = t.hinted;
                    lastPointer = t.at;
                    showHint(true);
                }
            }, LONG_PRESS_MS);
            touch = t;
        }
        function endTouch() {
            if (touch)
                clearTimeout(touch.timer);
            touch = null;
            hintTarget = null;
            hideHint();
        }
        function touchUp(e) {
            if (!touch || e.pointerId !== touch.id)
                return;
            const { long, hotspot } = touch;
            endTouch();
            if (!windowEnabled || quit)
                return;
            if (long) {
                clickAfterLongPress = true;
                openPopup(e.clientX, e.clientY);
            } else if (hotspot) {
                press(hotspot);
            }
        }
        client.addEventListener('pointercancel', (e) => {
            if (touch && e.pointerId === touch.id)
                endTouch();
        });
        // The click a long press may end in is not a click on what lay under it.
        form.addEventListener('pointerdown', () => {
            clickAfterLongPress = false;
        }, true);
        form.addEventListener('click', (e) => {
            if (clickAfterLongPress && !e.target.closest('.menu')) {
                clickAfterLongPress = false;
                e.preventDefault();
                e.stopPropagation();
            }
        }, true);
        document.addEventListener('contextmenu', (e) => e.preventDefault());
        byName.ButDepart.addEventListener('click', () => {
            if (windowEnabled)
                startRun();
        });
        byName.ButEffacer.addEventListener('click', () => {
            if (windowEnabled)
                clearScreen();
        });
        byName.ButSortir.addEventListener('click', () => {
            if (windowEnabled)
                quitModule();
        });
        // Buttons take the focus from the keyboard only, as on the desktop.
        for (const name of ['ButDepart', 'ButEffacer', 'ButSortir', 'ButHelp'])
            byName[name].addEventListener('mousedown', (e) => e.preventDefault());

        // ---- Hints -----------------------------------------------------------
        let hintTimer = 0;
        let hintTarget = null;
        let lastPointer = [0, 0];
        root.appendChild(hint);
        root.appendChild(announce);
        function hideHint() {
            clearTimeout(hintTimer);
            hintTimer = 0;
            hint.hidden = true;
        }
        client.addEventListener('pointermove', (e) => {
            if (e.pointerType === 'touch') {
                if (touch && e.pointerId === touch.id
                    && Math.hypot(e.clientX - touch.at[0], e.clientY - touch.at[1]) > TOUCH_SLOP)
                    endTouch();
                return;
            }
            lastPointer = [e.clientX, e.clientY];
            const target = windowEnabled ? e.target.closest('[data-hint]') : null;
            if (target !== hintTarget) {
                hintTarget = target;
                hideHint();
                if (target)
                    hintTimer = setTimeout(showHint, HINT_DELAY_MS);
            }
        });
        client.addEventListener('pointerleave', () => {
            hintTarget = null;
            hideHint();
        });
        // byTouch: above the finger, which would hide it below.
        function showHint(byTouch) {
            // No hint over an open menu, nor while the window is deaf.
            if (!hintTarget || !windowEnabled || openMenus.length)
                return;
            hint.textContent = hintTarget.dataset.hint;
            const [x, y] = modulePoint(root, lastPointer[0], lastPointer[1]);
            hint.style.left = (x + 2) + 'px';
            hint.style.top = (y + 17) + 'px';
            hint.hidden = false;
            hintTimer = setTimeout(hideHint, HINT_SHOWN_MS);
            // Kept inside the page.
            const top = modulePoint(root, 0, 0)[1];
            const [right, bottom] = modulePoint(root, window.innerWidth, window.innerHeight);
            if (x + 2 + hint.offsetWidth > right)
                hint.style.left = (right - hint.offsetWidth) + 'px';
            const gap = byTouch === true ? 32 / scale : 4;
            if (y + 17 + hint.offsetHeight > bottom || byTouch === true)
                hint.style.top = Math.max(top, y - gap - hint.offsetHeight) + 'px';
        }
        hint.style.position = 'absolute';
        // Its hint, for a control the keyboard reaches: as the mouse would
        // show it at the control's lower left.
        function showHintAt(control) {
            hideHint();
            if (!control.dataset.hint || !windowEnabled)
                return;
            const r = control.getBoundingClientRect();
            hintTarget = control;
            lastPointer = [r.left - 2 * scale, r.bottom - 17 * scale];
            showHint();
        }

        // ---- Menus -----------------------------------------------------------
        const bar = element('div', 'MainMenu1');
        bar.setAttribute('role', 'menubar');
        bar.style.width = layout.width + 'px';
        form.insertBefore(bar, client);

        function captionNodes(caption) {
            const span = document.createElement('span');
            span.className = 'caption';
            const amp = caption.indexOf('&');
            if (amp < 0) {
                span.textContent = caption;
                return { span, key: '' };
            }
            span.appendChild(document.createTextNode(caption.slice(0, amp)));
            const u = document.createElement('u');
            u.textContent = caption[amp + 1];
            span.appendChild(u);
            span.appendChild(document.createTextNode(caption.slice(amp + 2)));
            return { span, key: caption[amp + 1].toLowerCase() };
        }

        function menuItem(entry, container) {
            const item = element('div', entry.name, 'menuitem');
            item.setAttribute('role', 'menuitem');
            item.tabIndex = -1;
            const { span, key } = captionNodes(entry.caption);
            item.appendChild(span);
            item.dataset.key = key;
            item.dataset.command = entry.command;
            const shortcut = document.createElement('span');
            shortcut.className = 'shortcut';
            shortcut.textContent = entry.shortcut;
            item.appendChild(shortcut);
            if (entry.shortcut)
                item.setAttribute('aria-keyshortcuts', ariaKeys(entry.shortcut));
            container.appendChild(item);
            return item;
        }

        function ariaKeys(shown) {
            return shown.replace('Suppr', 'Delete').replace('Maj', 'Shift').replace('Ctrl', 'Control');
        }

        function newMenu(id, label) {
            const m = element('div', id, 'menu');
            m.setAttribute('role', 'menu');
            if (label)
                m.setAttribute('aria-label', label);
            m.hidden = true;
            form.appendChild(m);
            return m;
        }

        // The bar: each depth 0 entry with its submenu.
        const barItems = [];
        let currentMenu = null;
        for (const entry of layout.mainMenu) {
            if (entry.depth === 1) {
                menuItem(entry, currentMenu);
                continue;
            }
            const item = element('div', entry.name, 'baritem');
            item.setAttribute('role', 'menuitem');
            item.tabIndex = -1;
            const { span, key } = captionNodes(entry.caption);
            item.appendChild(span);
            item.dataset.key = key;
            bar.appendChild(item);
            if (entry.command === 'submenu') {
                currentMenu = newMenu(entry.name + '_menu', span.textContent);
                item.setAttribute('aria-haspopup', 'menu');
                item.setAttribute('aria-expanded', 'false');
                item._menu = currentMenu;
                barItems.push(item);
            } else {
                // The blank gap at the end of the bar: nothing to say or do.
                item.setAttribute('aria-hidden', 'true');
                item.removeAttribute('role');
            }
        }

        // The pop-up menu and its submenu.
        const popup = newMenu('PopupMenu1', '');
        let popupSub = null;
        for (const entry of layout.popupMenu) {
            if (entry.depth === 1) {
                menuItem(entry, popupSub);
                continue;
            }
            const item = menuItem(entry, popup);
            if (entry.command === 'submenu') {
                popupSub = newMenu(entry.name + '_menu', entry.caption);
                item.setAttribute('aria-haspopup', 'menu');
                item.setAttribute('aria-expanded', 'false');
                item.querySelector('.shortcut').className = 'shortcut arrow';
                item._menu = popupSub;
            }
        }

        let openBarItem = null;
        let openMenus = []; // the open menus, outermost first
        let focusBeforeMenu = null;

        function formPoint(clientX, clientY) {
            return modulePoint(form, clientX, clientY);
        }

        function showMenu(menu, x, y) {
            menu.hidden = false;
            // Kept inside the window, as far as it goes.
            const w = menu.offsetWidth, h = menu.offsetHeight;
            const fw = form.offsetWidth, fh = form.offsetHeight;
            menu.style.left = Math.max(0, Math.min(x, fw - w)) + 'px';
            menu.style.top = Math.max(0, Math.min(y, fh - h)) + 'px';
            openMenus.push(menu);
        }

        function closeMenus() {
            if (!openMenus.length && !openBarItem)
                return;
            for (const m of openMenus) {
                m.hidden = true;
                for (const it of m.querySelectorAll('.active'))
                    it.classList.remove('active');
            }
            for (const it of form.querySelectorAll('[aria-expanded="true"]'))
                it.setAttribute('aria-expanded', 'false');
            openMenus = [];
            if (openBarItem)
                openBarItem.classList.remove('open');
            openBarItem = null;
            if (focusBeforeMenu && document.contains(focusBeforeMenu))
                focusBeforeMenu.focus({ preventScroll: true });
            else if (form.contains(document.activeElement))
                document.activeElement.blur();
            focusBeforeMenu = null;
        }

        function rememberFocus() {
            if (!openMenus.length)
                focusBeforeMenu = document.activeElement !== document.body ? document.activeElement : null;
        }

        function openBarMenu(item, byKeyboard) {
            rememberFocus();
            const keep = focusBeforeMenu;
            closeMenus();
            focusBeforeMenu = keep;
            openBarItem = item;
            item.classList.add('open');
            item.setAttribute('aria-expanded', 'true');
            showMenu(item._menu, item.offsetLeft, MENU_BAR_HEIGHT);
            if (byKeyboard)
                activate(item._menu.querySelector('.menuitem'));
            else
                item._menu.focus({ preventScroll: true });
        }

        function openPopup(clientX, clientY) {
            rememberFocus();
            const keep = focusBeforeMenu;
            closeMenus();
            focusBeforeMenu = keep;
            const [x, y] = formPoint(clientX, clientY);
            showMenu(popup, x, y);
        }

        function openSubmenu(item) {
            const outer = item.parentNode;
            while (openMenus.length && openMenus[openMenus.length - 1] !== outer)
                openMenus.pop().hidden = true;
            item.setAttribute('aria-expanded', 'true');
            showMenu(item._menu, outer.offsetLeft + outer.offsetWidth - 3, outer.offsetTop + item.offsetTop);
        }

        function activate(item) {
            if (!item)
                return;
            const menu = item.parentNode;
            for (const it of menu.querySelectorAll('.active'))
                it.classList.remove('active');
            item.classList.add('active');
            item.focus({ preventScroll: true });
        }

        function choose(item) {
            if (item._menu) {
                openSubmenu(item);
                activate(item._menu.querySelector('.menuitem'));
                return;
            }
            const command = item.dataset.command;
            closeMenus();
            commands[command]();
        }

        bar.addEventListener('pointerdown', (e) => {
            if (!windowEnabled || quit || e.button !== 0)
                return;
            e.preventDefault();
            const item = e.target.closest('.baritem');
            if (!item || !item._menu) {
                closeMenus();
                return;
            }
            if (openBarItem === item)
                closeMenus();
            else
                openBarMenu(item, false);
        });
        bar.addEventListener('pointerover', (e) => {
            const item = e.target.closest('.baritem');
            if (openBarItem && item && item._menu && item !== openBarItem)
                openBarMenu(item, false);
        });
        form.addEventListener('pointerover', (e) => {
            const item = e.target.closest('.menuitem');
            if (!item || !windowEnabled)
                return;
            activate(item);
            if (item._menu)
                openSubmenu(item);
            else {
                const menu = item.parentNode;
                const index = openMenus.indexOf(menu);
                while (index >= 0 && openMenus.length > index + 1) {
                    const m = openMenus.pop();
                    m.hidden = true;
                }
            }
        });
        form.addEventListener('click', (e) => {
            const item = e.target.closest('.menuitem');
            if (item && windowEnabled)
                choose(item);
        });
        // A press outside an open menu closes it and does nothing else, as on
        // the desktop: neither the press nor the click it ends reaches the window.
        let swallowing = false;
        form.addEventListener('pointerdown', (e) => {
            swallowing = false;
            if (openMenus.length && !e.target.closest('.menu') && !e.target.closest('#MainMenu1')) {
                closeMenus();
                swallowing = true;
                e.preventDefault();
                e.stopPropagation();
            }
        }, true);
        for (const type of ['pointerup', 'click']) {
            form.addEventListener(type, (e) => {
                if (!swallowing)
                    return;
                if (type === 'click' || e.buttons === 0)
                    swallowing = type === 'pointerup' && e.button === 0;
                e.preventDefault();
                e.stopPropagation();
            }, true);
        }
        document.addEventListener('pointerdown', (e) => {
            if (openMenus.length && !form.contains(e.target))
                closeMenus();
        });

        function menuKey(e) {
            const menu = openMenus[openMenus.length - 1];
            const items = [...menu.querySelectorAll(':scope > .menuitem')];
            const current = menu.querySelector(':scope > .menuitem.active');
            const i = items.indexOf(current);
            switch (e.key) {
            case 'ArrowDown':
                activate(items[(i + 1) % items.length]);
                return true;
            case 'ArrowUp':
                activate(items[(i - 1 + items.length) % items.length]);
                return true;
            case 'ArrowRight':
                if (current && current._menu) {
                    choose(current);
                } else if (openBarItem) {
                    const j = barItems.indexOf(openBarItem);
                    openBarMenu(barItems[(j + 1) % barItems.length], true);
                }
                return true;
            case 'ArrowLeft':
                if (openMenus.length > 1) {
                    const parentItem = form.querySelector('[aria-expanded="true"].menuitem');
                    openMenus.pop().hidden = true;
                    if (parentItem) {
                        parentItem.setAttribute('aria-expanded', 'false');
                        activate(parentItem);
                    }
                } else if (openBarItem) {
                    const j = barItems.indexOf(openBarItem);
                    openBarMenu(barItems[(j - 1 + barItems.length) % barItems.length], true);
                }
                return true;
            case 'Enter':
            case ' ':
                if (current)
                    choose(current);
                return true;
            case 'Escape':
                if (openMenus.length > 1) {
                    openMenus.pop().hidden = true;
                } else {
                    closeMenus();
                }
                return true;
            case 'Tab':
                return true;
            default: {
                const k = e.key.length === 1 ? e.key.toLowerCase() : '';
                const hit = k && items.find((it) => it.dataset.key === k);
                if (hit) {
                    activate(hit);
                    choose(hit);
                    return true;
                }
                // The menus' own shortcuts still act while a menu is open.
                return false;
            }
            }
        }

        // ---- Keyboard ----------------------------------------------------------
        // The shortcuts of both menus; the browser keeps some (Alt+F4 closes
        // its window, which ends the module as well).
        const shortcuts = [];
        for (const entry of [...layout.mainMenu, ...layout.popupMenu]) {
            if (entry.shortcut && !shortcuts.find((s) => s.shown === entry.shortcut))
                shortcuts.push({ shown: entry.shortcut, command: entry.command });
        }
        function shownAs(e) {
            const names = { Delete: 'Suppr' };
            let key = names[e.key] || (e.key.length === 1 ? e.key.toUpperCase() : e.key);
            let prefix = '';
            if (e.ctrlKey)
                prefix += 'Ctrl+';
            if (e.shiftKey)
                prefix += 'Maj+';
            if (e.altKey)
                prefix += 'Alt+';
            return prefix + key;
        }

        function onKey(e) {
            if (quit)
                return;
            if (aboutShown) {
                aboutKey(e);
                return;
            }
            // The scene in words, at any moment, a run's included.
            if (e.key === texts.summaryKey && !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey) {
                e.preventDefault();
                hideHint();
                saySummary();
                return;
            }
            // During a run the window hears no key at all.
            if (!windowEnabled) {
                if (e.key !== 'F11' && e.key !== 'F5' && !(e.ctrlKey && e.key.toLowerCase() === 'r'))
                    e.preventDefault();
                e.stopPropagation();
                return;
            }
            // A hint shown for the keyboard goes with Escape, as with the next key.
            if (!hint.hidden && e.key === 'Escape') {
                e.preventDefault();
                hideHint();
                return;
            }
            hideHint();
            if (openMenus.length && menuKey(e)) {
                e.preventDefault();
                return;
            }
            const shortcut = shortcuts.find((s) => s.shown === shownAs(e));
            if (shortcut) {
                e.preventDefault();
                closeMenus();
                commands[shortcut.command]();
                return;
            }
            if (e.altKey && !e.ctrlKey && e.key.length === 1) {
                const item = barItems.find((it) => it.dataset.key === e.key.toLowerCase());
                if (item) {
                    e.preventDefault();
                    openBarMenu(item, true);
                    return;
                }
            }
            if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
                e.preventDefault();
                const target = document.activeElement && form.contains(document.activeElement)
                    ? document.activeElement : client;
                const r = viewportRect(target);
                openPopup(r.left + r.width / 2, r.top + r.height / 2);
                return;
            }
            // Tab goes round the controls in the window's order, as in the desktop window.
            if (e.key === 'Tab' && !e.ctrlKey && !e.altKey) {
                const ring = layout.tabOrder.map((name) => byName[name]);
                const i = ring.indexOf(document.activeElement);
                e.preventDefault();
                const next = i < 0 ? (e.shiftKey ? ring.length - 1 : 0)
                    : (i + (e.shiftKey ? ring.length - 1 : 1)) % ring.length;
                ring[next].focus({ preventScroll: true });
                showHintAt(ring[next]);
                return;
            }
            // Space or Enter on a hotspot presses it, as a click does.
            const hotspot = document.activeElement && document.activeElement.closest
                && document.activeElement.closest('.hotspot');
            if (hotspot && (e.key === ' ' || e.key === 'Enter')) {
                e.preventDefault();
                if (!e.repeat) {
                    if (hotspot.dataset.neuron)
                        pressNeuron(+hotspot.dataset.neuron);
                    else if (hotspot.id === 'Elect')
                        pressElect();
                }
            }
        }
        document.addEventListener('keydown', onKey, true);

        // ---- The About box --------------------------------------------------------
        const about = element('div', 'FormAbout');
        about.setAttribute('role', 'dialog');
        about.setAttribute('aria-modal', 'true');
        about.setAttribute('aria-label', layout.about.title);
        about.style.width = layout.about.width + 'px';
        about.style.height = layout.about.height + 'px';
        about.style.background = layout.about.color;
        applyFont(about, layout.about.font);
        about.hidden = true;
        root.appendChild(about);
        for (const spec of layout.about.children)
            build(about, spec);
        const ok = byName.BitBtn1;
        let focusBeforeAbout = null;
        ok.addEventListener('click', closeAbout);
        ok.addEventListener('mousedown', (e) => e.preventDefault());

        function openAbout() {
            hideHint();
            focusBeforeAbout = form.contains(document.activeElement) ? document.activeElement : null;
            form.hidden = true;
            about.hidden = false;
            aboutShown = true;
            fit();
            ok.focus({ preventScroll: true });
        }
        function closeAbout() {
            if (!aboutShown)
                return;
            about.hidden = true;
            form.hidden = false;
            aboutShown = false;
            fit();
            if (focusBeforeAbout && !focusBeforeAbout.closest('.menu'))
                focusBeforeAbout.focus({ preventScroll: true });
            else
                ok.blur();
        }
        function aboutKey(e) {
            // Enter and Space press OK; nothing else, Escape included, acts.
            if (e.key === 'Enter' || e.key === ' ') {
                e.preventDefault();
                if (!e.repeat)
                    closeAbout();
            } else if (e.key === 'Escape' || e.key === 'Tab' || e.key === 'Delete') {
                e.preventDefault();
            }
        }

        // WebKit paints a canvas on whole CSS pixels of the layer it is drawn
        // in: zoomed to a box that is not (1.5 CSS pixels a picture pixel on a
        // screen of twice the density, an iPad's), a picture is stretched to
        // the next whole CSS pixel and some of its columns land a screen pixel
        // off. Laid out at its own size and scaled by a transform, it is painted
        // on whole pixels of its own, which the transform puts on whole screen
        // pixels. WebKit is the engine whose boxes leave CSS zoom out; the
        // others paint canvases on the screen's pixels and keep the zoom.
        const boxesLeaveZoomOut = (() => {
            const probe = document.createElement('div');
            probe.style.cssText = 'position: absolute; visibility: hidden; zoom: 2; width: 10px; height: 10px';
            document.body.appendChild(probe);
            const width = probe.getBoundingClientRect().width;
            probe.remove();
            return width < 15;
        })();
        function scalePictures() {
            for (const c of pictureCanvases) {
                c.style.width = c.width / scale + 'px';
                c.style.height = c.height / scale + 'px';
                c.style.transformOrigin = '0 0';
                c.style.transform = `scale(${scale})`;
            }
        }

        // ---- The projector: the largest whole scale that fits ---------------
        // Counted in the screen's own pixels, so that every picture pixel is a
        // whole block of them: the browser's zoom and the system's display
        // scaling change the page's CSS pixels, not the window. Never below
        // what the zoom itself asks for, to the nearest whole number, so that
        // Ctrl+plus enlarges (scrolling once the module no longer fits) and
        // never shrinks. A touch tablet has no such zoom (it is pinched, and
        // the page stays as laid out): there the module shows whole.
        const coarse = window.matchMedia('(pointer: coarse)');
        let devicePixels = 1; // screen pixels per picture pixel
        function fit() {
            const ratio = window.devicePixelRatio || 1;
            const w = Math.max(layout.width, layout.about.width);
            const h = Math.max(MENU_BAR_HEIGHT + layout.height, layout.about.height);
            const view = document.documentElement;
            const screenWidth = view.clientWidth * ratio, screenHeight = view.clientHeight * ratio;
            const fits = Math.floor(Math.min(screenWidth / w, screenHeight / h) + 1e-6);
            const next = Math.max(1, fits, coarse.matches ? 1 : Math.round(ratio));
            if (next !== devicePixels || next / ratio !== scale || !root.style.zoom) {
                devicePixels = next;
                scale = next / ratio;
                root.style.zoom = String(scale);
                if (boxesLeaveZoomOut)
                    scalePictures();
                setCursorScale(Math.max(1, Math.round(scale)));
                root.style.setProperty('--finger-item', Math.max(22, Math.ceil(44 / scale)) + 'px');
            }
            // Centred, at a place that is whole in both CSS and screen pixels:
            // browsers snap a layer's place to either.
            const [sw, sh] = aboutShown ? [layout.about.width, layout.about.height]
                : [layout.width, MENU_BAR_HEIGHT + layout.height];
            let step = 1;
            while (step < 20 && Math.abs(step * ratio - Math.round(step * ratio)) > 1e-4)
                ++step;
            const place = (room, size) => Math.max(0, step * Math.floor((room - size * scale) / 2 / step));
            root.style.left = place(view.clientWidth, sw) / scale + 'px';
            root.style.top = place(view.clientHeight, sh) / scale + 'px';
        }
        // A new zoom or display scaling that leaves the window's size in CSS
        // pixels as it was fires no resize.
        function watchRatio() {
            const ratio = window.devicePixelRatio || 1;
            let query = window.matchMedia(`(resolution: ${ratio}dppx)`);
            // Safari before 16 knows only its own name for it.
            if (query.media === 'not all')
                query = window.matchMedia(`(-webkit-device-pixel-ratio: ${ratio})`);
            query.addEventListener('change', function changed() {
                query.removeEventListener('change', changed);
                if (!quit) {
                    fit();
                    watchRatio();
                }
            });
        }
        window.addEventListener('resize', fit);
        coarse.addEventListener('change', () => {
            if (!quit)
                fit();
        });
        watchRatio();
        fit();

        // ---- For the tests and the benchmark -----------------------------------
        api.state = () => ({
            shownScope: layout.scopes[shownScope],
            frontMuscle: layout.muscles[frontMuscle],
            running: !!core._quelvane_running(),
            windowEnabled,
            startEnabled,
            neuronStates: [1, 2, 3, 4, 5].map((n) => core._quelvane_neuron_state(n)),
            electrodeAtSoma: !!core._quelvane_electrode_at_soma(),
            netInput: core._quelvane_net_input(),
            firesPA: !!core._quelvane_fires_pa(),
            tick: ticks,
            scale,
            devicePixels,
            core: coreKind,
            quit,
            aboutShown,
        });

        // The window's first activation.
        nameComponents();
        page.bringToFront(0);
        core._quelvane_form_activate();
        refreshScene();
        describeScene();
        // Shown once its faces are there, so that no text shows in another.
        Promise.allSettled(faces).then(() => requestAnimationFrame(() => {
            performance.mark('quelvane-first-frame');
            readyResolve();
        }));
    }
})();
