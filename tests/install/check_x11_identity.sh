#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program in an X session of its own (Xvfb): its main window is titled exactly "Тарвель" (Qt
# appends the display name only to titles that do not end in it), and its window class is the
# ASCII name that the desktop entry's StartupWMClass gives.
set -euo pipefail
program=$1

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

titled=$(timeout 30 xdotool search --sync --onlyvisible --name '^Тарвель$')
titled=${titled%%$'\n'*}
if ! xdotool search --class '^tarvel$' | grep -x "$titled" >/dev/null; then
    echo "the window titled Тарвель does not have the class tarvel" >&2
    exit 1
fi
