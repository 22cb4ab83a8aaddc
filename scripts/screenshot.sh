#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes docs/screenshot.png for the README: the program in a real X window on a virtual display,
# with three traits rated and the confidence highlighted, as a user would set them.
# Usage: scripts/screenshot.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/bin/tarvel}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$output"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Тарвель$' | head -n 1)
sleep 1
# Rate two traits from the keyboard: Tab brings the focus to the first slider. Then switch on
# "Подсвечивать степень уверенности", the check box under the counter. (Without a window manager
# xdotool warns about the input focus; the warnings are noise.)
xdotool key --window "$window" --delay 100 Tab Left Left Left Tab Right Right 2>/dev/null
xdotool mousemove --window "$window" 470 396 click 1 2>/dev/null
sleep 1
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
