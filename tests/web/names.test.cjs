// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds on the page, read from the browser's own
// accessibility tree: the controls are buttons named for what they are, the
// neurons' and the electrode's names with their states, which follow the
// scene, each press says what it changed, and the muscle and the oscilloscope
// say what they show. The page's clock is the test's, so that what is read
// during a run is read during the run.

'use strict';

const assert = require('node:assert/strict');
const { describe, test } = require('node:test');
const { click, finishRun, freshModuleEachTest } = require('./lib/quelvane.cjs');

// The browser's accessible node of an element: role, name, description...
async function node(page, id) {
    const element = await page.$(`#${id}`);
    assert.ok(element, `#${id} is on the page`);
    const found = await page.accessibility.snapshot({ root: element, interestingOnly: false });
    await element.dispose();
    return found || {};
}

const said = (page) => page.evaluate(() => document.getElementById('announce').textContent.trim());

// A state is never a description: Firefox tells a reader of a changed
// description only when the reader next reads it (Orca then said the new
// state twice when the focus came back, and nothing at the change).
const kControls = [
    // id, name, description, pressable
    ['Shape1', 'Neurone 1\u00a0: inactif', null, true],
    ['Shape3', 'Neurone 3\u00a0: inactif', null, true],
    ['Shape5', 'Neurone 5\u00a0: inactif', null, true],
    ['Elect', 'Électrode sur le corps cellulaire du motoneurone', null, true],
    ['ButDepart', 'Départ', 'Cliquer ici pour lancer la simulation', true],
    ['ButEffacer', 'Effacer l\'écran', null, true],
    ['ButSortir', 'Quitter ce module', null, true],
    ['ButHelp', 'Obtenir de l\'aide', null, false],
];

describe('names and states for screen readers', () => {
    let page;
    freshModuleEachTest((opened) => ({ page } = opened), { driveClock: true });

    test('the controls are buttons named for what they are', async () => {
        for (const [id, name, description, pressable] of kControls) {
            const n = await node(page, id);
            assert.equal(n.role, 'button', `${id} role`);
            assert.equal(n.name, name, `${id} name`);
            assert.equal(n.description || null, description, `${id} description`);
            assert.equal(!n.disabled, pressable, `${id} ${pressable ? 'enabled' : 'disabled'}`);
        }
        const moton = await node(page, 'ShapeMoton');
        assert.ok(!moton.role || moton.role === 'none' || moton.role === 'generic' || moton.role === 'presentation',
            'the motoneuron, which does nothing, is no control');
    });

    test('a press changes its own control and says it once, by mouse and by keyboard', async () => {
        await click(page, 'Shape3');
        assert.equal((await node(page, 'Shape3')).name, 'Neurone 3\u00a0: excitateur');
        assert.equal(await said(page), 'Neurone 3\u00a0: excitateur');
        for (const other of ['Shape1', 'Shape2', 'Shape4', 'Shape5'])
            assert.equal((await node(page, other)).name, `Neurone ${other.slice(-1)}\u00a0: inactif`, other);
        await click(page, 'Shape3');
        assert.equal((await node(page, 'Shape3')).name, 'Neurone 3\u00a0: inhibiteur');
        assert.equal(await said(page), 'Neurone 3\u00a0: inhibiteur');
        await click(page, 'Elect');
        assert.equal((await node(page, 'Elect')).name, 'Électrode sur l’axone du motoneurone');
        assert.equal(await said(page), 'Électrode sur l’axone du motoneurone');
        // From the keyboard the change is said the same, in the live region:
        // readers leave the focused control's new name unsaid.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Shape1');
        await page.keyboard.press('Space');
        assert.equal((await node(page, 'Shape1')).name, 'Neurone 1\u00a0: excitateur');
        assert.equal((await node(page, 'Shape1')).description || null, null);
        assert.equal(await said(page), 'Neurone 1\u00a0: excitateur');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Space');
        assert.equal((await node(page, 'Shape2')).name, 'Neurone 2\u00a0: excitateur');
        assert.equal(await said(page), 'Neurone 2\u00a0: excitateur');
    });

    test('the muscle and the oscilloscope are named with what they show, and clearing is said', async () => {
        // One muscle for screen readers, as on the desktop, whichever picture is in front.
        const muscle = () => node(page, 'MuscleRel');
        const screen = () => node(page, 'Oscillo');
        assert.equal((await muscle()).name, 'Muscle relâché');
        assert.equal((await screen()).name, 'Écran de l’oscilloscope\u00a0: vide');
        for (const n of ['Shape1', 'Shape2', 'Shape3'])
            await click(page, n);
        await click(page, 'ButDepart');
        await finishRun(page);
        assert.equal((await muscle()).name, 'Muscle contracté');
        const atSoma = 'Écran de l’oscilloscope\u00a0: potentiel d’action enregistré au niveau du corps cellulaire, '
            + 'la somme des dépolarisations monte';
        assert.ok((await screen()).name.startsWith(atSoma), (await screen()).name);
        // Named for where it was recorded, wherever the electrode goes next.
        await click(page, 'Elect');
        assert.ok((await screen()).name.startsWith(atSoma));
        await click(page, 'ButEffacer');
        assert.equal((await screen()).name, 'Écran de l’oscilloscope\u00a0: vide');
        assert.equal(await said(page), 'Écran de l’oscilloscope effacé');
        await click(page, 'ButDepart');
        assert.equal((await muscle()).name, 'Muscle relâché', 'the next run starts with the muscle relaxed');
        await finishRun(page);
        assert.ok((await screen()).name.startsWith(
            'Écran de l’oscilloscope\u00a0: potentiel d’action enregistré au niveau de l’axone, le potentiel d’action seul'));
    });

    test('F2 says the whole scene and the last result, during a run too', async () => {
        await page.keyboard.press('F2');
        assert.equal(await said(page), 'Aucun neurone excitateur. Aucun neurone inhibiteur. Électrode sur le corps '
            + 'cellulaire du motoneurone. Aucune simulation lancée');
        for (const n of ['Shape1', 'Shape2', 'Shape2', 'Shape3'])
            await click(page, n);
        await click(page, 'Elect');
        await click(page, 'ButDepart');
        await page.keyboard.press('F2');
        const scene = 'Neurones excitateurs\u00a0: 1 et 3. Neurone inhibiteur\u00a0: 2. Électrode sur l’axone du motoneurone. ';
        assert.equal(await said(page), scene + 'Simulation en cours');
        await finishRun(page);
        await click(page, 'ButEffacer');
        await page.keyboard.press('F2');
        assert.equal(await said(page), scene + 'Dernier résultat\u00a0: aucune variation du potentiel de membrane '
            + 'enregistrée au niveau de l’axone, le tracé reste plat au repos, à moins 70\u00a0millivolts\u202f; le muscle '
            + 'reste relâché');
    });

    test('the scene\'s picture is named as on the desktop, with its caption, that is only pixels', async () => {
        const picture = await node(page, 'Image1');
        assert.equal(picture.role, 'image');
        assert.equal(picture.name, 'Schéma\u00a0: cinq neurones présynaptiques reliés à un motoneurone');
        assert.equal(picture.description, 'Dans ce modèle, les 5 neurones ont la même force ...');
    });
});
