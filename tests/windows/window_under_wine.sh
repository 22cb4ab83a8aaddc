#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tarvel.exe from the unpacked portable zip, under wine with Qt's windows platform in a virtual X
# display, with nothing on wine's path: its window comes up titled "Тарвель" (a Russian user
# locale), and a key on the focused slider changes the list of types.
#   window_under_wine.sh ZIP PREFIX (a wine prefix of its own, made here)
set -euo pipefail
zip=$1
export WINEPREFIX=$2
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH
# xdotool matches window names as regular expressions in the locale's encoding.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
server=
cleanup() {
    wineserver -k 2>/dev/null || true
    [[ -n $server ]] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")
# Wine's desktop process keeps the display the prefix was started on: this one.
rm -rf "$WINEPREFIX"
wine wineboot --init 2>/dev/null

unzip -q "$zip" -d "$work"
cd "$work"/tarvel-*-windows-x86_64
LANG=ru_RU.UTF-8 wine tarvel.exe >"$work/log" 2>&1 &

window=
for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name '^Тарвель$' 2>/dev/null | head -1) || true
    [[ -n $window ]] && break
    sleep 0.5
done
[[ -n $window ]] || fail "no window titled Тарвель: $(cat "$work/log")"
sleep 1

types() { import -window "$window" "$1" && convert "$1" -gravity East -crop 35%x100%+0+0 +repage "$1"; }
types "$work/before.png"
xdotool windowfocus --sync "$window"
xdotool key End
sleep 1
types "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[[ $changed =~ ^[0-9]+$ && $changed -gt 100 ]] || fail "the key changed no type's line ($changed pixels)"
echo "window titled Тарвель; End on the first slider changed $changed pixels of the list"
