// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures, as the core unpacks them, into canvases: the components' own,
// the oscilloscope's screens, the up-arrow pointer at the page's scale, and
// the scene, whose damaged rectangle is copied through the sixteen-colour
// table after each call into the core.
function pagePictures(core, layout) {
    const KIND = { scene: 0, scope: 1, muscle: 2, glyph: 3, cursor: 4 };

    function hexToRgb(hex) {
        return [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
    }

    // The sixteen colours as the four bytes of an opaque pixel each.
    const paletteWords = new Uint32Array(layout.palette16.map((hex) => {
        const [r, g, b] = hexToRgb(hex);
        return new Uint32Array(new Uint8Array([r, g, b, 255]).buffer)[0];
    }));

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

    // A glyph button's pictures: the glyph, and unless single its disabled
    // look beside it in the same picture.
    function glyphCanvases(button, index, single) {
        const pic = picture(KIND.glyph, index, true);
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

    // ---- The up-arrow pointer, at the page's scale ------------------------
    const cursorPicture = picture(KIND.cursor, 0, false);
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

    // ---- The oscilloscope's screens, each unpacked when first shown -------
    const scopePictures = [];
    function scopeImage(index) {
        if (!scopePictures[index]) {
            const pic = picture(KIND.scope, index, false);
            scopePictures[index] = new ImageData(pic.rgba, pic.width, pic.height);
        }
        return scopePictures[index];
    }

    // ---- The scene ---------------------------------------------------------
    const scene = { el: null, image: null, pixels: null };
    function showScene(canvas) {
        const pic = picture(KIND.scene, 0, false);
        scene.el = canvas;
        scene.image = new ImageData(pic.rgba, pic.width, pic.height);
        scene.pixels = new Uint32Array(pic.rgba.buffer);
        context2d(canvas).putImageData(scene.image, 0, 0);
    }

    let damage = 0;
    function refreshScene() {
        if (!damage)
            damage = core._malloc(16);
        core._quelvane_take_damage(damage);
        const [left, top, width, height] = core.HEAP32.subarray(damage >> 2, (damage >> 2) + 4);
        if (width <= 0 || height <= 0)
            return;
        const bits = core._quelvane_scene_bits();
        const w = scene.image.width;
        const indices = core.HEAPU8;
        for (let y = top; y < top + height; ++y)
            for (let x = left; x < left + width; ++x)
                scene.pixels[y * w + x] = paletteWords[indices[bits + y * w + x]];
        context2d(scene.el).putImageData(scene.image, 0, 0, left, top, width, height);
    }

    return {
        KIND, picture, canvasOf, context2d, paint, glyphCanvases, setCursorScale, scopeImage, showScene,
        refreshScene,
    };
}
