#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages of packages.txt that are missing; elsewhere, says what to install.
set -euo pipefail

list="$(dirname "$0")/../packages.txt"
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$list")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Not a Debian system: install the equivalents of these packages by hand:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 0
fi

# A name that an installed package provides counts as installed, as npm does where a nodejs
# package of another origin bundles it.
mapfile -t provided < <(dpkg-query -W -f='${Status}\t${Provides}\n' 2>/dev/null |
    sed -n 's/^install ok installed\t//p' | tr ',' '\n' | sed -e 's/(.*)//' -e 's/[[:space:]]//g' |
    sed '/^$/d')
missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] && continue
    printf '%s\n' "${provided[@]}" | grep -qx -- "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
