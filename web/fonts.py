#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts Liberation Sans down to what the page shows in each of its faces.
The regular face keeps printable Latin-1 and the two punctuation marks the
texts use: the menus, hints and sentences are in it. The bold, italic and
bold-italic faces show only a few labels; which characters those are is read
from the window's layout as the compiled core hands it to the page (run here
under node), each text in the font of its component or, without one, of
the component it sits in, so that a changed caption brings its characters
with it."""

import argparse
import json
import os
import subprocess

from fontTools import subset

REGULAR = "U+0020-007E,U+00A0-00FF,U+2019,U+2026"

# Loads the core compiled to JavaScript, as the page would, and prints the
# layout's JSON.
LAYOUT = """
const create = require(process.argv[1]);
create({ wasmBinary: new Uint8Array(0), page: {} }).then((core) => {
    process.stdout.write(core.UTF8ToString(core._quelvane_layout()));
}, (error) => { console.error(error); process.exit(1); });
"""


def style_of(font):
    return ("Bold" if font.get("bold") else "") + ("Italic" if font.get("italic") else "") or "Regular"


def shown_texts(layout):
    """(style, text) for every text of the window and the About box."""
    windows = [(layout["components"], "ClientArea", layout["font"]),
               (layout["about"]["children"], "FormAbout", layout["about"]["font"])]
    for components, root, root_font in windows:
        fonts = {root: root_font}
        by_name = {c["name"]: c for c in components}

        def font_of(component):
            if component.get("font"):
                return component["font"]
            parent = component.get("parent", root)
            if parent in fonts:
                return fonts[parent]
            return font_of(by_name[parent]) if parent in by_name else root_font

        for c in components:
            fonts[c["name"]] = font_of(c)
            for key in ("text", "caption"):
                if c.get(key):
                    yield style_of(fonts[c["name"]]), c[key]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--node", required=True)
    ap.add_argument("--core-js", required=True)
    ap.add_argument("--fonts-dir", required=True)
    ap.add_argument("--output-dir", required=True)
    a = ap.parse_args()

    layout = json.loads(subprocess.run([a.node, "-e", LAYOUT, os.path.abspath(a.core_js)], check=True,
                                       capture_output=True, text=True).stdout)
    texts = {"Bold": set(" "), "Italic": set(" "), "BoldItalic": set(" ")}
    for style, text in shown_texts(layout):
        if style in texts:
            texts[style].update(ch for ch in text if ch.isprintable())

    os.makedirs(a.output_dir, exist_ok=True)
    for style in ("Regular", "Bold", "Italic", "BoldItalic"):
        chosen = [f"--unicodes={REGULAR}"] if style == "Regular" else [
            "--unicodes=" + ",".join(f"U+{ord(ch):04X}" for ch in sorted(texts[style]))]
        output = os.path.join(a.output_dir, f"LiberationSans-{style}.woff2")
        # FontForge's time stamp (FFTM), which fontTools cannot subset, is
        # dropped by name: fontTools drops it anyway, with a warning that is
        # no news; the fonts come out the same.
        subset.main([os.path.join(a.fonts_dir, f"LiberationSans-{style}.ttf"), *chosen, "--flavor=woff2",
                     "--desubroutinize", "--drop-tables+=FFTM", f"--output-file={output}"])


if __name__ == "__main__":
    main()
