#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together as one file: the template with the style sheet,
the fonts and the core itself as base64, the compiled core's glue and the
page's script (its modules joined) inlined, so that it asks nothing of the network
and works from file:// as well as from any server."""

import argparse
import base64
import json
import os
import re


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def page_script(paths):
    """The page's modules as one script: each file defines one function, and
    the last starts the page. Joined in one function's scope, they add no
    name to the page's globals, and no browser needs to know modules."""
    parts = [read(path).rstrip("\n") + "\n" for path in paths]
    return "'use strict';\n\n(function () {\n" + "\n".join(parts) + "})();\n"


def main():
    ap = argparse.ArgumentParser()
    for name in ("template", "css", "core-js", "core-js-fallback", "wasm", "output"):
        ap.add_argument("--" + name, required=True)
    ap.add_argument("--page-js", nargs="+", required=True)
    ap.add_argument("--fonts", nargs="+", required=True)
    a = ap.parse_args()

    # The faces go to the script, which hands them to the browser as they
    # are: no address to load, not even a data: one.
    faces = {}
    for path in a.fonts:
        style = re.search(r"-(\w+)\.woff2$", path).group(1)
        faces[style] = base64.b64encode(read(path, "rb")).decode("ascii")

    wasm = base64.b64encode(read(a.wasm, "rb")).decode("ascii")
    # No script may close the element it sits in by accident.
    def script(text):
        return text.replace("</script", "<\\/script")

    page = read(a.template)
    parts = {
        "@FONTS@": json.dumps(faces),
        "@CSS@": read(a.css),
        "@CORE_JS@": script(read(a.core_js)),
        # Kept as text, run only where WebAssembly is missing or fails.
        "@CORE_JS_FALLBACK@": script(read(a.core_js_fallback)),
        "@WASM_BASE64@": wasm,
        "@PAGE_JS@": script(page_script(a.page_js)),
    }
    for key, value in parts.items():
        if key not in page:
            raise SystemExit(f"assemble.py: {key} missing from the template")
        page = page.replace(key, value, 1)

    tmp = a.output + ".tmp"
    os.makedirs(os.path.dirname(os.path.abspath(a.output)), exist_ok=True)
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(tmp, a.output)


if __name__ == "__main__":
    main()
