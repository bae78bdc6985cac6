#!/usr/bin/env bash
# Screenshots of the Windows program under Wine, to look at: the main window and the About box
# at 96, 120 and 144 pixels per inch, with 台南市(D) and 南投縣(M) chosen; at 96 the dropped
# region list and the flat About button under the pointer.
# Run on a display with a window manager, after ./windows.sh test has made the prefix:
#   scripts/with-desktop.sh bash -c 'source scripts/setup.sh && nadrevo_wine_prefix &&
#       scripts/wine-screenshots.sh DIR'
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/wine-screenshots.sh DIR}
mkdir -p "$out"
program=build-windows/app/nadrevo.exe

# The id of the visible window of that title, once it has one.
window_of()
{
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep . && return
        sleep 0.1
    done
    echo "no window $1" >&2
    return 1
}

# A click at a point of the layout (pixels at 96 per inch) of the window's client area.
click_at()
{
    local window=$1 x=$2 y=$3 dpi=$4
    xdotool mousemove --window "$window" $((x * dpi / 96)) $((y * dpi / 96)) click 1
    sleep 0.5
}

# Alt+F4 to the window, made the active one first: Wine takes keys from the focus alone.
close()
{
    xdotool windowactivate --sync "$1" key alt+F4
    sleep 0.5
}

shot()
{
    sleep 0.5
    import -window root -crop "$(xdotool getwindowgeometry --shell "$1" |
        awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} /^X/{x=$2} /^Y/{y=$2} END{print w+40 "x" h+60 "+" x-20 "+" y-40}')" +repage "$2"
}

for dpi in 96 120 144; do
    scripts/wine-dpi.sh "$dpi" "$program" &
    runner=$!
    main=$(window_of "Nadrevo 1.21")
    shot "$main" "$out/main-$dpi.png"
    click_at "$main" 82 26 "$dpi" # the drop-down arrow
    [ "$dpi" = 96 ] && import -window root -crop 320x320+300+240 +repage "$out/list-dropped-96.png"
    xdotool key Down Down Down Down Return
    sleep 0.5
    shot "$main" "$out/chosen-D-$dpi.png"
    xdotool key Down Down Down Down Down Down Down Down Down
    shot "$main" "$out/chosen-M-$dpi.png"
    if [ "$dpi" = 96 ]; then
        xdotool mousemove --window "$main" 104 96 # over the flat About button: its frame shows
        shot "$main" "$out/about-button-hot-96.png"
    fi
    click_at "$main" 104 96 "$dpi" # About
    about=$(window_of About)
    shot "$about" "$out/about-$dpi.png"
    close "$about"
    close "$main"
    wait "$runner"
done
ls "$out"
