#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of packages.txt that are missing; elsewhere, says what to install.
set -euo pipefail

list="$(dirname "$0")/../packages.txt"
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$list")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Not a Debian system: install the equivalents of these packages by hand:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 0
fi

# A name that an installed package provides counts as installed, as npm does where a nodejs
# package of another origin bundles it. The names go into a set: a pipeline into `grep -q` would
# fail at random under pipefail when grep stops reading early.
declare -A installed=()
while IFS=$'\t' read -r status package provides; do
    [[ $status == "install ok installed" ]] || continue
    installed[$package]=1
    IFS=',' read -ra names <<<"$provides"
    for name in "${names[@]}"; do
        name=${name%%(*}
        name=${name//[[:space:]]/}
        if [[ -n $name ]]; then installed[$name]=1; fi
    done
done < <(dpkg-query -W -f='${Status}\t${Package}\t${Provides}\n' 2>/dev/null)
missing=()
for package in "${wanted[@]}"; do
    [[ -v installed[$package] ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
