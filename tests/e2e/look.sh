#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's look is its own: on a bare X server it is the reference, and a
# dark platform theme, a style asked for by the environment, a desktop's font
# settings (fontconfig, GTK, Xft) or options on the command line change no
# pixel of the screen: the window, a menu of the menu bar, the pop-up menu and
# a hint, each compared with the reference's screen.
#   look.sh path/to/quelvane
set -uo pipefail

app="$1"
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs xwd xrdb

# A desktop's font settings: a user's fontconfig file that aliases the faces
# away and turns hinting, sub-pixel colours and anti-aliasing its own way, and
# a GTK font.
desktop_home="$work/home"
mkdir -p "$desktop_home/.config/fontconfig" "$desktop_home/.config/gtk-3.0"
cat >"$desktop_home/.config/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias binding="strong"><family>Liberation Sans</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
EOF
printf '[Settings]\ngtk-font-name=DejaVu Serif 14\n' >"$desktop_home/.config/gtk-3.0/settings.ini"
xft_settings=$'Xft.antialias: 0\nXft.hinting: 1\nXft.hintstyle: hintfull\nXft.rgba: rgb'

# The states compared: the window, the file menu open, the pop-up menu open,
# the door button's hint shown. Screens are kept as raw RGB bytes (an X window
# dump's own may differ in their unused padding), each state once two in a row
# agree.
dump() { xwd -root -silent | convert xwd:- -depth 8 "rgb:$1"; }
to_png() { convert -size "${width}x$height" -depth 8 "rgb:$1" "$2"; }
settled() { # file
    local previous="$work/previous.rgb" now="$work/now.rgb"
    dump "$previous"
    for _ in $(seq "$patience"); do
        sleep 0.1
        dump "$now"
        cmp -s "$now" "$previous" && mv "$now" "$1" && return 0
        mv "$now" "$previous"
    done
    return 1
}
# await DESCRIPTION same|differs FILE: polls until the screen is or is not FILE.
await() {
    local now="$work/now.rgb"
    for _ in $(seq "$patience"); do
        dump "$now"
        if cmp -s "$now" "$3"; then [ "$2" = same ] && return 0; else [ "$2" = differs ] && return 0; fi
        sleep 0.1
    done
    to_png "$now" "$work/screen.png"
    fail "timed out waiting until $1"
    return 1
}

# The pointer rests on bare scene, where no hotspot shows a hint.
rest_pointer() { xdotool mousemove "$(client_x 200)" "$(client_y 120)"; }

# take_states PREFIX: the four states of the program just started, as
# PREFIX-window.rgb and so on.
take_states() {
    local prefix="$1"
    rest_pointer
    settled "$prefix-window.rgb"

    xdotool mousemove "$(client_x 25)" "$((WY + MB / 2))" click 1
    await "the file menu opens" differs "$prefix-window.rgb" && settled "$prefix-menu.rgb"
    # Escape closes the menu and leaves its title highlighted, the keyboard on
    # the bar; a second Escape leaves the bar.
    xdotool key Escape
    await "the file menu closes" differs "$prefix-menu.rgb"
    xdotool key Escape
    rest_pointer
    await "the menu bar is plain again" same "$prefix-window.rgb"

    # A right-click there: a hotspot would take the press.
    xdotool click 3
    await "the pop-up menu opens" differs "$prefix-window.rgb" && settled "$prefix-popup.rgb"
    xdotool key Escape
    await "the pop-up menu closes" same "$prefix-window.rgb"

    # The hint comes after a rest of the pointer on the door button, below
    # and right of it, on its pale yellow.
    xdotool mousemove "$(client_x 600)" "$(client_y 410)"
    xdotool mousemove "$(client_x 601)" "$(client_y 411)"
    wait_until "the door button's hint shows" is "$(client_x 605)" "$(client_y 429)" "255 255 220" &&
        settled "$prefix-hint.rgb"
}

compare_states() { # name
    local state
    for state in window menu popup hint; do
        if [ ! -s "$work/$1-$state.rgb" ]; then
            fail "$1: $state never showed"
        elif cmp -s "$work/$1-$state.rgb" "$work/bare-$state.rgb"; then
            pass "$1: $state as on a bare X server"
        else
            # Kept for a look: the bare X server's screen on the left.
            to_png "$work/bare-$state.rgb" "$work/left.png" && to_png "$work/$1-$state.rgb" "$work/right.png" &&
                convert "$work/left.png" "$work/right.png" +append "$work/screen.png"
            fail "$1: $state differs from the bare X server's"
        fi
    done
}

quit_app() {
    xdotool mousemove "$(client_x 300)" "$(client_y 100)" key alt+F4
    expect_exit_zero "$1: Alt+F4"
}

start_app || finish
take_states "$work/bare"
quit_app "bare X server"

# A name, then what start_app runs the program under; sh -c puts options
# after the program ($0).
variants=(
    "dark GTK theme|env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark"
    "style from the environment|env QT_STYLE_OVERRIDE=windows"
    "-reverse -style fusion|sh -c 'exec \"\$0\" -reverse -style fusion'"
    "-platform offscreen and others|sh -c 'exec \"\$0\" -platform offscreen -style windows -stylesheet /dev/null -name other'"
    "desktop font settings|env HOME=$desktop_home XDG_CURRENT_DESKTOP=XFCE QT_QPA_PLATFORMTHEME=gtk3"
)
for variant in "${variants[@]}"; do
    name="${variant%%|*}"
    command="${variant#*|}"
    [ "$name" = "desktop font settings" ] && printf '%s\n' "$xft_settings" | xrdb -merge
    eval "start_app $command" || continue
    take_states "$work/$name"
    compare_states "$name"
    quit_app "$name"
done

finish
