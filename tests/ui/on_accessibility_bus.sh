#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a test program as a screen reader's desktop would: in an X session of its own (Xvfb), where
# Qt's AT-SPI bridge runs, with a session bus that starts the accessibility bus and its registry,
# and with the bridge on although no screen reader is listening.
set -euo pipefail

if [[ ${INSIDE_VIRTUAL_DISPLAY:-} != 1 ]]; then
    INSIDE_VIRTUAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY
exec "$@"
