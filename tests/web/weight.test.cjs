// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's weight: one file under 1 MB with both cores inside, and fonts
// cut to what the page shows, yet with every character the page shows in
// each face in that face: none drawn in another font.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, test } = require('node:test');
const { pageFile } = require('./lib/browser.cjs');
const { click, freshModuleEachTest, waitFor } = require('./lib/quelvane.cjs');

// Every character on the page, shown now or when a menu, a hint or the About
// box opens, by the face it is shown in (the face's name as the page's fonts
// are named: Regular, Bold, Italic, BoldItalic).
function shownByFace() {
    const faceOf = (element) => {
        const style = getComputedStyle(element);
        const bold = Number(style.fontWeight) >= 600;
        const italic = style.fontStyle !== 'normal';
        return (bold ? 'Bold' : '') + (italic ? 'Italic' : '') || 'Regular';
    };
    const shown = {};
    const add = (face, text) => {
        shown[face] = shown[face] || new Set();
        for (const ch of text)
            if (ch.trim())
                shown[face].add(ch);
    };
    const walker = document.createTreeWalker(document.getElementById('module'), NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode())
        add(faceOf(node.parentElement), node.textContent);
    // The hints are shown in the hint's own face.
    const hint = document.getElementById('hint');
    for (const e of document.querySelectorAll('[data-hint]'))
        add(faceOf(hint), e.dataset.hint);
    return Object.fromEntries(Object.entries(shown).map(([face, set]) => [face, [...set].join('')]));
}

// The characters of text that the page's own face of that name lacks: drawn
// with it first in line, a character it has comes out as wide before a
// monospaced and before a serif fallback; one it lacks is drawn by the
// fallback, whose two widths differ.
async function missingFrom(face, text) {
    const styles = JSON.parse(document.getElementById('quelvane-faces').textContent);
    const raw = atob(styles[face]);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i)
        bytes[i] = raw.charCodeAt(i);
    const family = `probe-${face}`;
    const probe = new FontFace(family, bytes);
    document.fonts.add(await probe.load());
    const context = document.createElement('canvas').getContext('2d');
    const width = (ch, fallback) => {
        context.font = `40px "${family}", ${fallback}`;
        return context.measureText(ch).width;
    };
    const bare = (ch, fallback) => {
        context.font = `40px ${fallback}`;
        return context.measureText(ch).width;
    };
    const missing = [];
    const undecided = [];
    for (const ch of text) {
        if (bare(ch, 'monospace') === bare(ch, 'serif'))
            undecided.push(ch);
        else if (width(ch, 'monospace') !== width(ch, 'serif'))
            missing.push(ch);
    }
    return { missing: missing.join(''), undecided: undecided.join('') };
}

describe('the page\'s weight', () => {
    let page;
    freshModuleEachTest((opened) => ({ page } = opened));

    test('one file under 1 MB, with both cores inside', () => {
        const size = fs.statSync(pageFile()).size;
        assert.ok(size < 1000000, `the page is ${size} bytes`);
        const text = fs.readFileSync(pageFile(), 'utf8');
        assert.match(text, /id="quelvane-core" type="application\/octet-stream">[A-Za-z0-9+/=]{1000,}</);
        assert.match(text, /id="quelvane-core-js" type="text\/plain">[^<]*createQuelvaneCoreJs/);
    });

    test('each face has every character the page shows in it, and the bold and italic faces little more', async () => {
        // The About box's texts show in its own faces once it is open.
        await click(page, 'Aide2');
        await click(page, 'Aproposdecelogiciel1');
        await waitFor('the About box shows', () => page.evaluate(() => !document.getElementById('FormAbout').hidden));
        const shown = await page.evaluate(shownByFace);
        assert.deepEqual(Object.keys(shown).sort(), ['Bold', 'BoldItalic', 'Italic', 'Regular'],
            `the page shows text in all four faces: ${JSON.stringify(shown)}`);
        for (const [face, text] of Object.entries(shown)) {
            const { missing, undecided } = await page.evaluate(missingFrom, face, text);
            assert.equal(missing, "", `the ${face} face lacks some of what it shows (${text})`);
            assert.ok(undecided.length < 3, `${face}: too many characters the test cannot tell (${undecided})`);
        }
        // Cut to what they show: no longer the whole of Latin-1.
        const faces = await page.evaluate(() => JSON.parse(document.getElementById('quelvane-faces').textContent));
        for (const face of ['Bold', 'Italic', 'BoldItalic'])
            assert.ok(faces[face].length * 3 / 4 < faces.Regular.length * 3 / 4 / 2,
                `the ${face} face is ${faces[face].length * 3 / 4} bytes, the regular ${faces.Regular.length * 3 / 4}`);
    });
});
