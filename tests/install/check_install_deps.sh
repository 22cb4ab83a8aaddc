#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The install step against a stubbed dpkg and apt: a name that an installed package provides
# (npm inside another origin's nodejs) is never asked of apt, and only missing names are. The
# stub lists enough packages for an early-exiting reader to have broken the check at random, so
# the run is repeated.
set -euo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin"
cp "$script" "$work/scripts/"
printf '%s\n' '# comment line' 'npm   # provided by nodejs' 'present-lib' 'absent-tool' \
    >"$work/packages.txt"

cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
filler() {
    for i in $(seq "$1" "$2"); do
        printf 'install ok installed\tlib%s\tname%s (= 1)\n' "$i" "$i"
    done
}
filler 1 200
printf 'install ok installed\tnodejs\tnodejs-dev, nodejs-legacy, npm\n'
filler 201 3000
printf 'install ok installed\tpresent-lib\t\n'
printf 'deinstall ok config-files\tabsent-tool\t\n'
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
[[ $1 == update ]] || printf '%s\n' "$@" >>"$APT_LOG"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

export APT_LOG=$work/apt.log
for run in $(seq 20); do
    : >"$APT_LOG"
    PATH="$work/bin:$PATH" "$work/scripts/$(basename "$script")" >/dev/null
    asked=$(grep -vx -e install -e -y -e -q "$APT_LOG" || true)
    if [[ $asked != absent-tool ]]; then
        echo "run $run asked apt for: ${asked:-nothing}" >&2
        exit 1
    fi
done
echo "only the missing package was installed, 20 runs out of 20"
