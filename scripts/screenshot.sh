#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots: the program in a real X window on a virtual display, with traits
# rated and the confidence highlighted, as a user would set them. With --type-chosen it rates three
# traits more and chooses the leading type in the list, whose marks the rows then show.
# Usage: scripts/screenshot.sh [--language ru|en] [--type-chosen] [PROGRAM] [OUTPUT.png]
# Without --language the program follows the system. The default output is docs/screenshot.png,
# with -LANGUAGE and -type-chosen added to the name for those options.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
language=()
type_chosen=0
while [[ ${1:-} == --* ]]; do
    case $1 in
    --language)
        [[ $# -ge 2 ]] || { echo "usage: $0 [--language ru|en] [--type-chosen] [PROGRAM] [OUTPUT.png]" >&2; exit 2; }
        language=(--language "$2")
        shift 2
        ;;
    --type-chosen)
        type_chosen=1
        shift
        ;;
    *)
        echo "usage: $0 [--language ru|en] [--type-chosen] [PROGRAM] [OUTPUT.png]" >&2
        exit 2
        ;;
    esac
done
suffix=${language[1]:+-${language[1]}}
((type_chosen)) && suffix+=-type-chosen
program=$(realpath "${1:-$root/build/release/bin/tarvel}")
output=$(realpath -m "${2:-$root/docs/screenshot$suffix.png}")

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    options=("${language[@]}")
    ((type_chosen)) && options+=(--type-chosen)
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        "$0" "${options[@]}" "$program" "$output"
fi

"$program" "${language[@]}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^(Тарвель|Tarvel)$' | head -n 1)
sleep 1
# The designed client area is 439 pixels high; the menu bar above it takes the rest of the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((HEIGHT - 439))
# Rate two traits from the keyboard: Tab brings the focus to the first slider. (Without a window
# manager xdotool warns about the input focus; the warnings are noise.)
xdotool key --window "$window" --delay 100 Tab Left Left Left Tab Right Right 2>/dev/null
# Three more, "Решительность" against the leading type, so that it shows every kind of mark.
if ((type_chosen)); then
    xdotool key --window "$window" --delay 100 Tab Right Tab Right Right \
        Tab Tab Tab Tab Tab Tab Tab Tab Right 2>/dev/null
fi
# Switch on "Подсвечивать степень уверенности", the check box under the counter.
xdotool mousemove --window "$window" 470 $((top + 396)) click 1 2>/dev/null
if ((type_chosen)); then
    # The first row of the result list.
    xdotool mousemove --window "$window" 540 $((top + 112)) click 1 2>/dev/null
fi
sleep 1
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
