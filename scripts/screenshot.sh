#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshots: the program in a real X window on a virtual display, with traits
# rated and the confidence highlighted, as a user would set them. With --type-chosen it rates three
# traits more and chooses the leading type in the list, whose marks the rows then show. With
# --compare it grabs the comparison window instead, started with three raters' files
# (tarvel --compare).
# Usage: scripts/screenshot.sh [--language ru|en] [--type-chosen|--compare] [PROGRAM] [OUTPUT.png]
# Without --language the program follows the system. The default output is docs/screenshot.png,
# with -LANGUAGE, -type-chosen and -compare added to the name for those options.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
language=()
type_chosen=0
compare=0
usage="usage: $0 [--language ru|en] [--type-chosen|--compare] [PROGRAM] [OUTPUT.png]"
while [[ ${1:-} == --* ]]; do
    case $1 in
    --language)
        [[ $# -ge 2 ]] || { echo "$usage" >&2; exit 2; }
        language=(--language "$2")
        shift 2
        ;;
    --type-chosen)
        type_chosen=1
        shift
        ;;
    --compare)
        compare=1
        shift
        ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
suffix=${language[1]:+-${language[1]}}
((type_chosen)) && suffix+=-type-chosen
((compare)) && suffix+=-compare
program=$(realpath "${1:-$root/build/release/bin/tarvel}")
output=$(realpath -m "${2:-$root/docs/screenshot$suffix.png}")

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    options=("${language[@]}")
    ((type_chosen)) && options+=(--type-chosen)
    ((compare)) && options+=(--compare)
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        "$0" "${options[@]}" "$program" "$output"
fi

if ((compare)); then
    # Three people's ratings of one person: they agree on two traits and part on a third.
    raters=$(mktemp -d)
    echo '3|2|1|0|0|0|0|0|0|0|0|0|0|0|0' > "$raters/anna.tarvel"
    echo '2|3|-1|2|0|0|0|0|0|0|0|0|0|0|0' > "$raters/boris.tarvel"
    echo '4|1|0|1|0|0|0|0|0|0|0|0|0|0|-2' > "$raters/vera.tarvel"
    "$program" "${language[@]}" --compare "$raters"/{anna,boris,vera}.tarvel &
    pid=$!
    trap 'kill $pid 2>/dev/null || true; rm -r "$raters"' EXIT
    window=$(xdotool search --sync --onlyvisible --name '^(Сравнение оценок|Compare Ratings) — ' | head -n 1)
    sleep 1
    # The second rater's column chosen from the keyboard: Tab through the eight commands to the
    # table.
    xdotool key --window "$window" --delay 100 Tab Tab Tab Tab Tab Tab Tab Tab Right 2>/dev/null
    sleep 1
    mkdir -p "$(dirname "$output")"
    import -window "$window" "$output"
    echo "wrote $output"
    exit 0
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
