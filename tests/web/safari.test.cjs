// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The page keeps to what Safari 15.0 has (an iPad left on iPadOS 15 runs it,
// and every browser of an iPad is Safari's engine): its scripts, both cores'
// glue included, and its style sheet, as built, hold none of the features
// that came to Safari later, and where it uses one that Safari 15.0 lacks but
// can do without, it says what to do instead. Read from the page's text;
// no Safari runs here.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const { pageFile } = require('./lib/browser.cjs');

// feature, the first Safari that has it, what finds it in the page's scripts
const kScript = [
    ['Array.prototype.at, String.prototype.at', '15.4', /\.at\(/],
    ['structuredClone', '15.4', /\bstructuredClone\b/],
    ['Object.hasOwn', '15.4', /\bObject\.hasOwn\b/],
    ['findLast, findLastIndex', '15.4', /\.findLast(Index)?\(/],
    ['crypto.randomUUID', '15.4', /\brandomUUID\b/],
    ['<dialog> and showModal', '15.4', /\bshowModal\b|HTMLDialogElement/],
    ['the inert attribute', '15.5', /\.inert\b/],
    ['AbortSignal.timeout', '16', /AbortSignal\.timeout/],
    ['toSorted, toReversed, toSpliced', '16', /\.to(Sorted|Reversed|Spliced)\(/],
    ['OffscreenCanvas', '16.4', /\bOffscreenCanvas\b/],
    ['regular expressions looking behind', '16.4', /\(\?<[=!]/],
    ['class static blocks', '16.4', /\bstatic\s*\{/],
    ['navigator.userActivation', '16.4', /\buserActivation\b/],
    ['Promise.withResolvers', '17.4', /\bwithResolvers\b/],
    ['Object.groupBy, Map.groupBy', '17.4', /\b(Object|Map)\.groupBy\b/],
    ['Element.checkVisibility', '17.4', /\bcheckVisibility\b/],
    ['requestIdleCallback', 'none', /\brequestIdleCallback\b/],
    ['ResizeObserver\'s device pixel box', 'none', /devicePixelContentBox/],
];

// In the style sheet.
const kStyle = [
    [':has()', '15.4', /:has\(/],
    ['cascade layers', '15.4', /@layer\b/],
    ['accent-color', '15.4', /\baccent-color\s*:/],
    ['dynamic viewport units', '15.4', /\d(dvh|svh|lvh|dvw|svw|lvw)\b/],
    ['container queries', '16', /@container\b|\bcontainer(-type|-name)?\s*:/],
    ['overscroll-behavior', '16', /\boverscroll-behavior\b/],
    ['color-mix()', '16.2', /\bcolor-mix\(/],
    ['nested style rules', '16.5', /&\s*[.:#[>+~\w]/],
    ['@property', '16.4', /@property\b/],
    ['text-wrap', '17.4', /\btext-wrap\s*:/],
];

// What Safari 15.0 lacks but the page may use with a way round it there:
// feature, what finds it, what must then be there too.
const kGuarded = [
    ['the resolution media feature (Safari 16), with Safari\'s -webkit-device-pixel-ratio', 'script',
        /\(resolution:/, /-webkit-device-pixel-ratio/],
    ['AudioContext (Safari 14.1), with the webkitAudioContext of the Safari before it', 'script',
        /\bAudioContext\b/, /\bwebkitAudioContext\b/],
    [':focus-visible (Safari 15.4), with a ring on :focus where it is missing', 'style',
        /:focus-visible/, /@supports not selector\(:focus-visible\)\s*\{[^}]*:focus\s*\{[^}]*box-shadow/],
];

// The page's scripts (the one kept as text too) and style sheets.
function pageParts() {
    const html = fs.readFileSync(pageFile(), 'utf8');
    const blocks = (tag) => [...html.matchAll(new RegExp(`<${tag}([^>]*)>([\\s\\S]*?)</${tag}>`, 'g'))];
    const script = blocks('script')
        .filter(([, attributes]) => !/type="application\/(octet-stream|json)"/.test(attributes))
        .map(([, , text]) => text).join('\n');
    const style = blocks('style').map(([, , text]) => text).join('\n');
    assert.ok(script.includes('createQuelvaneCoreJs') && script.includes('createQuelvaneCore('), 'both cores\' glue is read');
    return { script, style };
}

// A selector list where one selector is unknown to an engine drops the whole
// rule there: :focus-visible is kept apart from the others.
function mixedFocusVisible(style) {
    const rules = [...style.replace(/\/\*[\s\S]*?\*\//g, '').matchAll(/([^{}]+)\{[^{}]*\}/g)].map((m) => m[1].trim());
    return rules.filter((selectors) => {
        const list = selectors.split(',');
        return list.length > 1 && list.some((s) => s.includes(':focus-visible')) && list.some((s) => !s.includes(':focus-visible'));
    });
}

test('the page keeps to what Safari 15.0 has', () => {
    const parts = pageParts();
    const found = [];
    for (const [where, table] of [['script', kScript], ['style', kStyle]])
        for (const [feature, since, pattern] of table) {
            const match = pattern.exec(parts[where]);
            if (match)
                found.push(`${feature} (Safari ${since}): …${parts[where].slice(Math.max(0, match.index - 40), match.index + 40)}…`);
        }
    for (const [feature, where, pattern, guard] of kGuarded)
        if (pattern.test(parts[where]) && !guard.test(parts[where]))
            found.push(`${feature}: no way round it`);
    for (const rule of mixedFocusVisible(parts.style))
        found.push(`:focus-visible in a list with other selectors, which Safari before 15.4 drops whole: ${rule}`);
    assert.deepEqual(found, []);
});
