#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
"""One page of WebKitGTK, the engine of Safari, in a window of its own at the
top left of the X display named by DISPLAY, with the engine's defaults
(hardware acceleration as a browser has it). The tests talk to it in JSON
lines, commands on stdin and answers on file descriptor 3; the pointer and
the keyboard are the X server's own (xdotool), and the screenshots are the X
screen's, so that what is tested is what a person would see.

    webkit-page.py WIDTH HEIGHT

Commands: {"id": N, "op": "goto", "url": U}, {"id": N, "op": "reload"},
{"id": N, "op": "eval", "body": JS} (the body of an async function whose
result is a string), {"id": N, "op": "sync"} (the X events sent so far
handled, then two frames drawn), {"id": N, "op": "zoom", "level": Z} (the
page zoom, as a browser's zoom command sets it), {"id": N, "op": "menus"} (how
many menus of WebKit's or GTK's own show over the page), {"id": N, "op":
"close"}. Answers:
{"id": N, "value": V} or {"id": N, "error": E}; and unasked
{"event": "ready", "window": XID}, {"event": "console", "text": T},
{"event": "ended", "reason": R} (the page's web process ended)."""

import json
import os
import sys

import gi

gi.require_version("Gdk", "4.0")
gi.require_version("GdkX11", "4.0")
gi.require_version("Gtk", "4.0")
gi.require_version("WebKit", "6.0")
from gi.repository import Gdk, GdkX11, GLib, Gtk, WebKit  # noqa: E402

out = os.fdopen(3, "w", buffering=1, encoding="utf-8")


def send(message):
    out.write(json.dumps(message) + "\n")


# Errors of the page's own, caught before any of its scripts runs.
CONSOLE_HOOK = """
(() => {
    const post = (text) => window.webkit.messageHandlers.quelvaneConsole.postMessage(String(text));
    const error = console.error.bind(console);
    console.error = (...args) => { post(args.join(' ')); error(...args); };
    addEventListener('error', (e) => post(e.message));
    addEventListener('unhandledrejection', (e) => post('unhandled rejection: ' + e.reason));
})();
"""

TWO_FRAMES = ("await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));"
              "return '';")


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    Gtk.init()
    loop = GLib.MainLoop()

    manager = WebKit.UserContentManager()
    manager.add_script(WebKit.UserScript.new(
        CONSOLE_HOOK, WebKit.UserContentInjectedFrames.TOP_FRAME,
        WebKit.UserScriptInjectionTime.START, None, None))
    manager.register_script_message_handler("quelvaneConsole", None)
    manager.connect("script-message-received::quelvaneConsole",
                    lambda _m, value: send({"event": "console", "text": value.to_string()}))
    view = WebKit.WebView(user_content_manager=manager)
    # A file:// page may not read other files; it never tries to.
    view.get_settings().set_allow_file_access_from_file_urls(False)

    window = Gtk.Window()
    window.set_decorated(False)
    window.set_resizable(False)
    window.set_default_size(width, height)
    window.set_child(view)
    window.connect("close-request", lambda _w: loop.quit() or False)

    pending_load = []

    def on_load(_view, event):
        if event == WebKit.LoadEvent.FINISHED and pending_load:
            send({"id": pending_load.pop(0), "value": ""})

    def on_load_failed(_view, _event, uri, error):
        if pending_load:
            send({"id": pending_load.pop(0), "error": f"{uri}: {error.message}"})
        return False

    view.connect("load-changed", on_load)
    view.connect("load-failed", on_load_failed)

    # A call still waiting when the page's web process ends (it crashed, or
    # lost the X server) is given WebKit's "Unsupported result type", and so is
    # every call after; a load waits for good: what is answered then is why.
    ended = []

    def on_terminated(_view, reason):
        ended.append(f"the page's web process ended ({reason.value_nick})")
        send({"event": "ended", "reason": ended[0]})
        while pending_load:
            send({"id": pending_load.pop(0), "error": ended[0]})

    view.connect("web-process-terminated", on_terminated)

    def evaluate(ident, body):
        def done(v, result):
            try:
                value = v.call_async_javascript_function_finish(result)
            except GLib.Error as error:
                # The termination is told after the calls it cut short.
                GLib.idle_add(lambda: send({"id": ident, "error": ended[0] if ended else error.message}) and False)
                return
            if value.is_string():
                send({"id": ident, "value": value.to_string()})
            else:
                send({"id": ident, "error": f"the script gave {value.to_string()}, not a string"})
        view.call_async_javascript_function(body, -1, None, None, None, None, done)

    def command(message):
        ident, op = message["id"], message["op"]
        if op == "goto":
            pending_load.append(ident)
            view.load_uri(message["url"])
        elif op == "reload":
            pending_load.append(ident)
            view.reload()
        elif op == "eval":
            evaluate(ident, message["body"])
        elif op == "sync":
            # The round trip to the server brings every event it made for
            # the input sent before; below the events' own priority, they
            # are handed to the page before the frames are waited for.
            Gdk.Display.get_default().sync()
            GLib.idle_add(lambda: evaluate(ident, TWO_FRAMES) and False, priority=GLib.PRIORITY_LOW)
        elif op == "zoom":
            view.set_zoom_level(message["level"])
            send({"id": ident, "value": ""})
        elif op == "menus":
            send({"id": ident, "value": menus_shown(window)})
        elif op == "close":
            send({"id": ident, "value": ""})
            loop.quit()
        else:
            send({"id": ident, "error": f"no command {op}"})

    def menus_shown(widget):
        shown = 1 if isinstance(widget, Gtk.Popover) and widget.get_visible() else 0
        child = widget.get_first_child()
        while child:
            shown += menus_shown(child)
            child = child.get_next_sibling()
        return shown

    buffered = bytearray()

    def on_input(fd, condition):
        chunk = os.read(fd, 65536)
        if not chunk:
            loop.quit()
            return False
        buffered.extend(chunk)
        while b"\n" in buffered:
            line, _, rest = bytes(buffered).partition(b"\n")
            buffered[:] = rest
            if line.strip():
                command(json.loads(line))
        return True

    GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, sys.stdin.fileno(), GLib.IOCondition.IN | GLib.IOCondition.HUP,
                          on_input)

    def on_map(_w):
        surface = window.get_surface()
        send({"event": "ready", "window": GdkX11.X11Surface.get_xid(surface)})

    window.connect("map", on_map)
    window.present()
    loop.run()


if __name__ == "__main__":
    main()
