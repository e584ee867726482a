// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's components, built from the layout tree the core hands over:
// the form, its client area and every panel, label, button, picture and
// hotspot in it, each found by its name in byName. build() makes one
// component of the tree; the About box builds its own with it.
function pageComponents(layout, m) {
    const { picture, canvasOf, paint, glyphCanvases, showScene, KIND } = m.pictures;
    const MENU_BAR_HEIGHT = layout.menuBarHeight;
    const byName = {};
    const view = {
        root: document.getElementById('module'),
        hint: document.getElementById('hint'),
        announce: document.getElementById('announce'),
        byName,
        form: null,
        client: null,
        scope: null, // the oscilloscope's canvas
        pictures: [], // the scene's, the muscles' and the oscilloscope's canvases
        element,
        applyFont,
        build,
    };

    function named(e, id) {
        e.id = id;
        byName[id] = e;
        return e;
    }

    function element(tag, id, cls) {
        const e = document.createElement(tag);
        if (id)
            named(e, id);
        if (cls)
            e.className = cls;
        return e;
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

    function button(spec, cls) {
        const e = element('button', spec.name, cls);
        e.type = 'button';
        place(e, spec.place);
        return e;
    }

    // The scene's, a muscle's or the oscilloscope's canvas, which the module's
    // scale keeps sharp.
    function pictureCanvas(spec) {
        const e = named(canvasOf(spec.place[2], spec.place[3]), spec.name);
        place(e, spec.place);
        view.pictures.push(e);
        return e;
    }

    // A box of the layout's, at its place.
    function box(spec, cls) {
        const e = element('div', spec.name, cls);
        place(e, spec.place);
        return e;
    }

    function panel(spec) {
        const e = box(spec, 'panel');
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
        return e;
    }

    function label(spec, parent) {
        const e = element('div', parent.id === 'FormAbout' ? 'FormAbout_' + spec.name : spec.name, 'label');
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
        return e;
    }

    function glyphButton(spec) {
        const e = button(spec, 'button');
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
        return e;
    }

    function startButton(spec) {
        const e = button(spec, 'button uparrow');
        applyFont(e, spec.font);
        glyphCanvases(e, spec.glyph, true);
        e.appendChild(document.createTextNode(spec.caption));
        e.setAttribute('aria-label', spec.caption);
        e.setAttribute('aria-description', spec.hint);
        withHint(e, spec.hint);
        return e;
    }

    function muscle(spec) {
        const e = pictureCanvas(spec);
        paint(e, picture(KIND.muscle, spec.picture, false), 0, spec.place[2]);
        withHint(e, spec.hint);
        e.setAttribute('aria-hidden', 'true');
        return e;
    }

    function hotspot(spec) {
        const e = box(spec, 'hotspot uparrow');
        withHint(e, spec.hint);
        // The neurons and the electrode take presses; the motoneuron only
        // shows its hint.
        if (spec.command !== 'none') {
            e.setAttribute('role', 'button');
            e.tabIndex = 0;
            e.setAttribute('aria-label', spec.hint);
        } else {
            e.setAttribute('aria-hidden', 'true');
        }
        return e;
    }

    // A legend's disc, outlined, or the marker hidden behind the
    // oscilloscope's panel.
    function disc(spec) {
        const e = box(spec, 'disc');
        e.style.background = spec.fill;
        if (spec.outline)
            e.style.border = '1px solid ' + spec.outline;
        e.setAttribute('aria-hidden', 'true');
        return e;
    }

    function okButton(spec) {
        const e = button(spec, 'button uparrow');
        e.appendChild(checkMark(spec.checkMark));
        e.appendChild(document.createTextNode(spec.caption));
        e.style.gap = '4px';
        return e;
    }

    // What each kind of the layout is made as.
    const makers = {
        panel,
        label,
        glyphButton,
        startButton,
        scene: (spec) => {
            const e = pictureCanvas(spec);
            showScene(e);
            return e;
        },
        muscle,
        scope: (spec) => (view.scope = pictureCanvas(spec)),
        hotspot,
        marker: disc,
        disc,
        okButton,
    };
    // Among siblings a later component lies in front; panels and « Départ »
    // are windows of their own, in front of their other siblings.
    const OWN_WINDOW = ['panel', 'startButton'];
    let z = 0;
    function build(parent, spec) {
        const make = makers[spec.kind];
        if (!make)
            return null;
        const e = make(spec, parent);
        e.style.zIndex = (OWN_WINDOW.includes(spec.kind) ? 1000 : 0) + (++z);
        parent.appendChild(e);
        return e;
    }

    // ---- The window, built from the tree ----------------------------------
    const form = element('div', 'FormQuelvane');
    form.style.width = layout.width + 'px';
    form.style.height = (MENU_BAR_HEIGHT + layout.height) + 'px';
    view.root.appendChild(form);
    view.form = form;

    const client = element('div', 'ClientArea', 'client');
    client.style.top = MENU_BAR_HEIGHT + 'px';
    client.style.width = layout.width + 'px';
    client.style.height = layout.height + 'px';
    client.style.background = layout.color;
    applyFont(client, layout.font);
    form.appendChild(client);
    view.client = client;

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

    form.appendChild(element('div', 'blocker'));
    view.root.appendChild(view.hint);
    view.root.appendChild(view.announce);
    view.hint.style.position = 'absolute';

    return view;
}
