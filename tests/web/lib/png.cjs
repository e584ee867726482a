// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the PNG files that the desktop program's picture tool writes (8 bits a
// sample, not interlaced) into RGBA pixels, the form a canvas's getImageData
// gives, so that the two can be compared byte for byte.

'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Returns { width, height, data } with data RGBA, 4 bytes a pixel, rows top down.
function decodePng(bytes, file = 'the picture') {
    if (bytes.readUInt32BE(0) !== 0x89504e47)
        throw new Error(`${file} is not a PNG file`);
    let offset = 8;
    let width, height, depth, colourType, interlace;
    let palette = null, transparency = null;
    const compressed = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset);
        const type = bytes.toString('latin1', offset + 4, offset + 8);
        const body = bytes.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            depth = body[8];
            colourType = body[9];
            interlace = body[12];
        } else if (type === 'PLTE') {
            palette = body;
        } else if (type === 'tRNS') {
            transparency = body;
        } else if (type === 'IDAT') {
            compressed.push(body);
        } else if (type === 'IEND') {
            break;
        }
        offset += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colourType];
    if (depth !== 8 || interlace !== 0 || channels === undefined)
        throw new Error(`${file}: only 8-bit, non-interlaced PNG is read here`);
    const raw = zlib.inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const samples = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = samples.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? samples.subarray((y - 1) * stride, y * stride) : null;
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? out[i - channels] : 0;
            const b = up ? up[i] : 0;
            const c = up && i >= channels ? up[i - channels] : 0;
            const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
            if (predictor === undefined)
                throw new Error(`${file}: bad filter ${filter} on row ${y}`);
            out[i] = (line[i] + predictor) & 0xff;
        }
    }
    const data = Buffer.alloc(width * height * 4);
    for (let p = 0; p < width * height; ++p) {
        const s = samples.subarray(p * channels, (p + 1) * channels);
        let rgba;
        if (colourType === 0)
            rgba = [s[0], s[0], s[0], 255];
        else if (colourType === 2)
            rgba = [s[0], s[1], s[2], 255];
        else if (colourType === 3)
            rgba = [palette[s[0] * 3], palette[s[0] * 3 + 1], palette[s[0] * 3 + 2],
                transparency && s[0] < transparency.length ? transparency[s[0]] : 255];
        else if (colourType === 4)
            rgba = [s[0], s[0], s[0], s[1]];
        else
            rgba = [s[0], s[1], s[2], s[3]];
        data.set(rgba, p * 4);
    }
    return { width, height, data };
}

// Keeps one pixel of every scale x scale block: undoes an enlargement made
// without smoothing.
function shrink(image, scale) {
    const width = image.width / scale, height = image.height / scale;
    if (!Number.isInteger(width) || !Number.isInteger(height))
        throw new Error(`a ${image.width} x ${image.height} picture is not ${scale} times anything`);
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x)
            image.data.copy(data, (y * width + x) * 4, ((y * scale) * image.width + x * scale) * 4,
                ((y * scale) * image.width + x * scale) * 4 + 4);
    return { width, height, data };
}

function readPng(file) {
    return decodePng(fs.readFileSync(file), file);
}

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k)
            crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return (crc ^ 0xffffffff) >>> 0;
}

// RGBA pixels as the bytes of a PNG file.
function encodePng(image) {
    const chunk = (type, body) => {
        const head = Buffer.alloc(8);
        head.writeUInt32BE(body.length, 0);
        head.write(type, 4, 'latin1');
        const crc = Buffer.alloc(4);
        crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
        return Buffer.concat([head, body, crc]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(image.width, 0);
    header.writeUInt32BE(image.height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const stride = image.width * 4;
    const raw = Buffer.alloc((stride + 1) * image.height);
    for (let y = 0; y < image.height; ++y)
        Buffer.from(image.data.buffer, image.data.byteOffset + y * stride, stride).copy(raw, y * (stride + 1) + 1);
    return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw, { level: 1 })), chunk('IEND', Buffer.alloc(0))]);
}

// Writes RGBA pixels as a PNG file, for a person to look at.
function writePng(file, image) {
    fs.writeFileSync(file, encodePng(image));
}

module.exports = { decodePng, encodePng, readPng, shrink, writePng };
