#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the README's screenshot: the program in a real X window on a virtual display, with three
# traits rated and the confidence highlighted, as a user would set them.
# Usage: scripts/screenshot.sh [--language ru|en] [PROGRAM] [OUTPUT.png]
# Without --language the program follows the system; the default output is docs/screenshot.png,
# or docs/screenshot-LANGUAGE.png with --language.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
language=()
if [[ ${1:-} == --language ]]; then
    [[ $# -ge 2 ]] || { echo "usage: $0 [--language ru|en] [PROGRAM] [OUTPUT.png]" >&2; exit 2; }
    language=(--language "$2")
    shift 2
fi
program=$(realpath "${1:-$root/build/release/bin/tarvel}")
default_output=$root/docs/screenshot${language[1]:+-${language[1]}}.png
output=$(realpath -m "${2:-$default_output}")

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        "$0" "${language[@]}" "$program" "$output"
fi

"$program" "${language[@]}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^(Тарвель|Tarvel)$' | head -n 1)
sleep 1
# Rate two traits from the keyboard: Tab brings the focus to the first slider. Then switch on the
# highlighting, the check box under the counter. (Without a window manager xdotool warns about the
# input focus; the warnings are noise.)
xdotool key --window "$window" --delay 100 Tab Left Left Left Tab Right Right 2>/dev/null
xdotool mousemove --window "$window" 470 396 click 1 2>/dev/null
sleep 1
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
