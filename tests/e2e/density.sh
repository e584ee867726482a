#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'équipe Quelvane
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at the desktop's scale (Xft.dpi, QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS, the desktop entry's projector action): enlarged in
# whole steps only, each picture pixel for pixel the bare server's enlarged,
# and never larger than lets the window fit the primary screen, where it is
# centred whole.
#   density.sh path/to/quelvane
set -uo pipefail

app="$1"
width=2048
height=1536
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
needs xrdb xrandr

# The scene's neurons and the oscilloscope screen, in the window's own
# coordinates at scale 1: left, top, width, height (below the menu bar).
pictures=("16 8 200 248" "216 280 240 148")
picture_crop() { # scale menu-bar-height index file
    local l t w h
    read -r l t w h <<<"${pictures[$3]}"
    crop $((WX + $1 * l)) $((WY + $1 * ($2 + t))) $(($1 * w)) $(($1 * h)) "$4"
}

# run_scaled ENV...: starts the program with that environment and waits until
# its scene is drawn, wherever and however large the window is.
run_scaled() {
    launch_app env "$@" || return 1
    scale=$((WW / client_width))
    MB=$((WH / scale - client_height))
    # The wire's red at the cell body, in every device pixel of it.
    drawn() { shot && is $((WX + scale * (16 + 279))) $((WY + scale * (MB + 8 + 224))) "$RED"; }
    wait_until "$*: the scene is drawn" drawn
}
quit_scaled() {
    xdotool key alt+F4
    expect_exit_zero "$1" >/dev/null
}

# --- The bare server's pictures, at scale 1 -----------------------------------------
run_scaled || exit 1
for i in "${!pictures[@]}"; do picture_crop 1 "$MB" "$i" "$work/bare-$i.png"; done
crop "$WX" "$WY" "$WW" "$WH" "$work/bare-window.png"
quit_scaled "the reference run"

# check SCREEN-W SCREEN-H EXPECTED-SCALE ENV...: the window at that scale,
# centred on the primary monitor, each picture the bare one enlarged.
check() {
    local sw=$1 sh=$2 expected=$3 what
    shift 3
    what="Xft.dpi $current_dpi $* on ${sw}x${sh}"
    run_scaled "$@" || return
    local ok=1
    [ "$scale" -eq "$expected" ] && [ "$WW" -eq $((client_width * expected)) ] || { fail "$what: scale $scale (window ${WW}x$WH), expected $expected"; ok=0; }
    # Centred to within one pixel of the scaled screen's own.
    local dx=$((2 * WX - (sw - WW))) dy=$((2 * WY - (sh - WH)))
    [ "${dx#-}" -le $((2 * scale)) ] && [ "${dy#-}" -le $((2 * scale)) ] && [ "$WX" -ge 0 ] && [ "$WY" -ge 0 ] ||
        { fail "$what: window at $WX,$WY, not centred whole on the screen"; ok=0; }
    for i in "${!pictures[@]}"; do
        convert "$work/bare-$i.png" -filter point -resize "$((100 * expected))%" "$work/expected-$i.png"
        picture_crop "$scale" "$MB" "$i" "$work/now-$i.png"
        same_image "$work/now-$i.png" "$work/expected-$i.png" || { fail "$what: picture $i is not the bare one enlarged $expected times"; ok=0; }
    done
    if [ "$expected" -eq 1 ]; then
        crop "$WX" "$WY" "$WW" "$WH" "$work/now.png"
        same_image "$work/now.png" "$work/bare-window.png" || { fail "$what: the window differs from the bare server's"; ok=0; }
    fi
    [ "$ok" -eq 1 ] && pass "$what: scale $expected, at $WX,$WY, pictures pixel for pixel"
    quit_scaled "$what"
}
dpi() {
    current_dpi=$1
    echo "Xft.dpi: $1" | xrdb -merge
}

# --- A 1024 x 768 primary monitor: asked for 2, the window fits only at 1 ------------
xrandr --setmonitor '*small' 1024/270x768/203+0+0 none
dpi 192
check 1024 768 1
dpi 96
check 1024 768 1 QT_SCALE_FACTOR=2
check 1024 768 1 QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=2
check 1024 768 1 QT_SCREEN_SCALE_FACTORS=2
xrandr --delmonitor small

# --- The whole 2048 x 1536 screen ---------------------------------------------------
dpi 192
check "$width" "$height" 2
dpi 144
check "$width" "$height" 1
dpi 96
for factor in "1.25 1" "1.5 1" "1.75 2"; do
    read -r asked step <<<"$factor"
    check "$width" "$height" "$step" QT_SCALE_FACTOR="$asked"
done
check "$width" "$height" 2 QT_SCREEN_SCALE_FACTORS=1.75
# The desktop entry's projector action: the largest whole step that fits.
action="$(sed -n '/^\[Desktop Action projecteur\]/,/^\[/s/^Exec=env //p' "$(dirname "${BASH_SOURCE[0]}")/../../data/org.quelvane.Quelvane.desktop")"
read -ra action_env <<<"${action% quelvane}"
check "$width" "$height" 3 "${action_env[@]}"

finish
