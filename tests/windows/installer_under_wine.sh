#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under wine, silently and in a wine prefix of its own: it installs for the user
# alone, the installed programs start from their folder, .tarvel files open in tarvel.exe with
# its icon, Windows' settings learn its size, and the uninstaller takes all of it away again. A
# chosen folder that already holds the user's files gets a folder of its own for the program,
# and the uninstaller leaves whatever the user keeps there, in either folder.
#   installer_under_wine.sh SETUP.EXE PREFIX VERSION
set -euo pipefail
setup=$1
export WINEPREFIX=$2
version=$3
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }
registry() { wine reg query "$@" 2>/dev/null | tr -d '\r'; }
# Whether a registry value holds a text; read whole first, since `grep -q` on a pipe may stop the
# writer early and pipefail would count that as a failure.
registry_holds() {
    local text=$1
    shift
    grep -qF -- "$text" <<<"$(registry "$@")"
}

rm -rf "$WINEPREFIX"
wine wineboot --init
wine "$setup" /S
wineserver --wait

user=$(wine cmd /c 'echo %USERNAME%' | tr -d '\r')
home=$WINEPREFIX/drive_c/users/$user
folder=$home/AppData/Local/Programs/Tarvel
[[ -f $folder/tarvel.exe && -f $folder/uninstall.exe ]] || fail "nothing installed in $folder"
[[ -f $folder/platforms/qwindows.dll && -f $folder/Qt6Widgets.dll ]] || fail "Qt is missing"
[[ -f "$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тарвель.lnk" ]] ||
    fail "no Start-menu entry"

# The DLLs beside the programs are all they need.
[[ $(wine "$folder/tarvel-estimate.exe" --version | tr -d '\r') == "tarvel-estimate (tarvel) $version" ]] ||
    fail "the installed tarvel-estimate.exe does not start"
[[ $(wine "$folder/tarvel.exe" --version | tr -d '\r') == "tarvel $version" ]] ||
    fail "the installed tarvel.exe does not start"

# The user's own file types, which Windows merges into HKEY_CLASSES_ROOT (wine does not merge them).
classes='HKCU\Software\Classes'
registry_holds 'Tarvel.Ratings' "$classes\.tarvel" /ve || fail ".tarvel is not associated"
registry_holds 'AppData\Local\Programs\Tarvel\tarvel.exe" "%1"' \
    "$classes\Tarvel.Ratings\shell\open\command" /ve || fail "no open command"
registry_holds 'tarvel.exe,0' "$classes\Tarvel.Ratings\DefaultIcon" /ve || fail "no icon"
registry_holds 'uninstall.exe" /S' \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvel' /v QuietUninstallString ||
    fail "Windows' settings do not list the uninstaller"
# Nothing went where only an administrator writes.
registry 'HKLM\Software\Classes\.tarvel' /ve && fail "the association went to HKLM"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvel'
# In KiB, as Windows reads it: what the installed files hold, within a hundredth.
size=$(registry "$uninstall_key" /v EstimatedSize | awk '/EstimatedSize/ { print $3 }' || true)
[[ -n $size ]] || fail "Windows' settings get no size"
installed=$(($(find "$folder" -type f -printf '%s+')0))
((size * 1024 * 100 >= installed * 99 && size * 1024 * 100 <= installed * 101)) ||
    fail "EstimatedSize is $((size)) KiB, the files hold $((installed / 1024)) KiB"

# The uninstaller copies itself aside and returns at once; the files go a moment later.
uninstall() {
    local folder=$1
    wine "$folder/uninstall.exe" /S
    wineserver --wait
    for _ in $(seq 60); do
        [[ -e $folder/uninstall.exe || -e $folder/tarvel.exe ]] || break
        sleep 0.5
    done
    sleep 1
}
uninstall "$folder"
[[ ! -e $folder ]] || fail "$folder is still there"
[[ ! -e "$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тарвель.lnk" ]] ||
    fail "the Start-menu entry is still there"
registry "$classes\.tarvel" /ve && fail ".tarvel is still associated"
registry "$classes\Tarvel.Ratings" && fail "the file type is still there"
registry "$uninstall_key" && fail "the uninstaller is still listed"

# A folder of the user's, chosen for the program: the program goes into a folder of its own there.
data=$WINEPREFIX/drive_c/Данные
mkdir "$data"
echo '3|-2|0|4|0|-1|0|0|2|0|0|0|0|0|0' >"$data/мой.tarvel"
wine "$setup" /S '/D=C:\Данные'
wineserver --wait
[[ -f $data/Tarvel/tarvel.exe ]] || fail "not installed into a folder of its own in $data"
[[ ! -e $data/tarvel.exe ]] || fail "installed among the user's files in $data"
# A file the user saves in the program's folder, and one in a folder of the program's.
cp "$data/мой.tarvel" "$data/Tarvel/анна.tarvel"
cp "$data/мой.tarvel" "$data/Tarvel/platforms/борис.tarvel"
uninstall "$data/Tarvel"
for kept in мой.tarvel Tarvel/анна.tarvel Tarvel/platforms/борис.tarvel; do
    cmp -s "$data/мой.tarvel" "$data/$kept" || fail "the uninstaller took the user's $kept"
done
left=$(cd "$data/Tarvel" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
[[ $left == './platforms/борис.tarvel ./анна.tarvel ' ]] || fail "the uninstaller left $left"
# Installed again there: into the same folder of its own, which the user's files do not make
# anyone else's.
wine "$setup" /S '/D=C:\Данные'
wineserver --wait
[[ -f $data/Tarvel/tarvel.exe && ! -e $data/Tarvel/Tarvel ]] ||
    fail "installed again elsewhere than $data/Tarvel"
cmp -s "$data/мой.tarvel" "$data/Tarvel/анна.tarvel" || fail "installing again took анна.tarvel"
uninstall "$data/Tarvel"
echo "installed, associated and uninstalled silently; the user's files stay"
