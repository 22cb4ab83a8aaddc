#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt for 64-bit Windows, cross-built once per machine from Debian's own qt6-base source (the same
# version as the installed Linux Qt, whose tools it uses) and kept in a cache outside the clone,
# keyed by the version, the options, the patches and the compiler. Prints the Qt prefix on
# standard output; its progress goes to standard error.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/x86_64-w64-mingw32.cmake
patches=("$root"/packaging/windows/qt-patches/*.patch)
jobs=${JOBS:-$(nproc)}
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

say() { printf 'build-qt-windows: %s\n' "$*" >&2; }
as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

cache=${TARVEL_CACHE:-/var/cache/tarvel}
if ! mkdir -p "$cache" 2>/dev/null || [[ ! -w $cache ]]; then
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarvel
    mkdir -p "$cache"
fi

# Only what the programs and their tests use: Core, Gui, Widgets and Test, the windows, offscreen
# and minimal platforms, the Windows styles. The offscreen platform draws text with FreeType.
options=(
    -release -shared
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport
    -qt-freetype -qt-harfbuzz -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-doubleconversion
)

qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_package_version%%+*}
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$({
    printf '%s\n' "$qt_package_version" "$compiler" "${options[@]}"
    cat "$toolchain" "${patches[@]}"
} | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-windows-$key

# Written last, so that a build cut short is never taken for a finished one.
complete=$prefix/.tarvel-complete
if [[ -f $complete ]]; then
    say "using the cached Qt $qt_version for Windows in $prefix"
    echo "$prefix"
    exit 0
fi

say "no Qt $qt_version for Windows in $prefix: building it (about half an hour on two free cores)"
started=$(date +%s)

# Debian's source packages come through a deb-src entry of the release this machine runs.
sources=/etc/apt/sources.list.d/tarvel.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    say "adding the deb-src entry $sources"
    as_root tee "$sources" >/dev/null <<'EOF'
# Debian's source packages, for tarvel's scripts/build-qt-windows.sh (Qt for Windows).
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    as_root apt-get -o DPkg::Lock::Timeout=600 update -q >&2
fi

# The work folder survives a failed build, so that running again resumes it.
work=$cache/work-qt-$qt_version-windows-$key
mkdir -p "$work"
source_dir=$(find "$work/" -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)
if [[ -z $source_dir ]]; then
    say "fetching Debian's qt6-base $qt_package_version source"
    (cd "$work" && apt-get -o DPkg::Lock::Timeout=600 source -q "qt6-base=$qt_package_version" >&2)
    source_dir=$(find "$work/" -maxdepth 1 -type d -name 'qt6-base-*' -print -quit)
    for patch in "${patches[@]}"; do
        say "applying $(basename "$patch")"
        patch -d "$source_dir" -p1 --forward <"$patch" >&2
    done
fi

build_dir=$work/build
if [[ ! -f $build_dir/build.ninja ]]; then
    say "configuring"
    mkdir -p "$build_dir"
    (cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr "${options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2)
fi

say "building with $jobs jobs"
cmake --build "$build_dir" --parallel "$jobs" >&2
say "installing into $prefix"
rm -rf "$prefix"
cmake --install "$build_dir" >&2
echo "$qt_package_version" >"$complete"
rm -rf "$work"
say "Qt $qt_version for Windows built in $(($(date +%s) - started)) s: $prefix"
echo "$prefix"
