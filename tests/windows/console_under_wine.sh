#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Both programs on a console, as a user starts them from cmd.exe: tarvel.exe, a windowed program,
# prints --version and --help to the console it was started from, and tarvel-estimate.exe shows
# Russian readably there. script(1) gives wine a terminal, which wine turns into the console.
#   console_under_wine.sh WINE_RUN BIN_DIR VERSION
set -euo pipefail
wine_run=$1
bin=$2
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

# What the console shows, its control sequences and blanks left out (wine's console moves the
# cursor over blanks rather than writing them).
on_console() {
    script -qec "$(printf '%q ' "$wine_run" cmd /c "$@")" /dev/null |
        sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d ' \r\t'
}

cd "$bin"
[[ $(on_console tarvel.exe --version) == "tarvel$version" ]] ||
    fail "tarvel.exe --version did not reach the console"
grep -q '^Usage:tarvel.exe' <<<"$(on_console tarvel.exe --help)" ||
    fail "tarvel.exe --help did not reach the console"
echo '0|0|0|0|0|0|0|0|0|0|0|0|0|0|0' >"$bin/console-input.txt"
shown=$(on_console 'tarvel-estimate.exe < console-input.txt')
rm "$bin/console-input.txt"
grep -q '^ДонКихот,ENTP6%$' <<<"$shown" || fail "Russian on the console reads: $shown"
echo "tarvel.exe prints to its console; tarvel-estimate.exe shows Russian there"
