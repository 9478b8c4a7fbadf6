#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_installer.sh SETUP VERSION [SCREENSHOT]
#
# The installer as a school's IT uses it, under Wine in a fresh prefix:
# installs silently (/S) for all users, leaves the program in Program Files,
# a Start-menu entry "Zifferion" and an entry in the list of installed
# programs; the installed trainer starts on Qt's windows platform on a German
# Windows and shows its main window, checked on a screenshot by text
# recognition (kept in SCREENSHOT); the silent uninstaller leaves none of it.
# Everything lives in a private temporary folder, removed at the end.
set -euo pipefail

setup="$1"
version="$2"
screenshot="${3:-}"

work="$(mktemp -d /tmp/zifferion-setup.XXXXXX)"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# No .NET and no Internet Explorer engine: a new prefix would otherwise offer
# to download them and wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "Installer: FEHLER: $*" >&2
    exit 1
}
ok() {
    echo "Installer: ok: $*"
}

# Wine's windows need an X server; a display number of its own choosing.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# A fresh prefix that says Windows 10, as Qt 6 expects.
wineboot -i >/dev/null 2>&1
winecfg -v win10 >/dev/null 2>&1
wineserver -w

wine "$setup" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Zifferion"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zifferion.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zifferion'
for file in zifferion.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll Qt6PrintSupport.dll \
            qt.conf plugins/platforms/qwindows.dll translations/qtbase_de.qm; do
    [ -f "$folder/$file" ] || fail "Program Files\\Zifferion\\$file is missing"
done
ok "installed into Program Files\\Zifferion"
[ -f "$link" ] || fail "no Start-menu entry \"Zifferion\" for all users"
ok "Start-menu entry \"Zifferion\""
entry="$(wine reg query "$key" 2>/dev/null | tr -d '\r')"
for value in "DisplayName REG_SZ Zifferion" "DisplayVersion REG_SZ $version" \
             "Publisher REG_SZ The Zifferion authors"; do
    grep -Eq "^[[:space:]]+${value// /[[:space:]]+}\$" <<<"$entry" ||
        fail "the list of installed programs lacks \"$value\": $entry"
done
ok "listed among the installed programs as Zifferion $version"

# The installed trainer, as a pupil starts it on a German Windows, in a Wine
# desktop window, which draws the title bars as Windows does.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 \
    wine explorer /desktop=Zifferion,1280x720 'C:\Program Files\Zifferion\zifferion.exe' \
    >"$work/trainer.log" 2>&1 &
# Read twice, as grey and as black on white, enlarged: the one reading gets
# the menu's small letters, the other the title on its coloured bar. Blanks
# are left out before comparing, since the recognition drops some.
seen=""
squeezed=""
has() { grep -qF "${1// /}" <<<"$squeezed"; }
for _ in $(seq 45); do
    sleep 2
    import -window root "$work/screen.png" 2>/dev/null || continue
    convert "$work/screen.png" -colorspace Gray -resize 400% "$work/grey.png"
    convert "$work/grey.png" -threshold 50% "$work/sharp.png"
    seen="$(tesseract "$work/grey.png" - -l deu --psm 11 2>/dev/null || true)
$(tesseract "$work/sharp.png" - -l deu --psm 11 2>/dev/null || true)"
    squeezed="$(tr -d '[:space:]' <<<"$seen")"
    if has "Mein Zifferion" && has Voreinstellungen && has "Klasse 5" && has "Klasse 6" &&
       has Auswertungen; then
        break
    fi
done
[ -n "$screenshot" ] && cp "$work/screen.png" "$screenshot"
has "Mein Zifferion" || fail "no window titled \"Mein Zifferion\"; read: $seen"
for entry in Voreinstellungen "Klasse 5" "Klasse 6" Auswertungen; do
    has "$entry" || fail "the menu bar lacks \"$entry\"; read: $seen"
done
ok "the installed trainer shows \"Mein Zifferion\" with its German menu bar"
wineserver -k 2>/dev/null || true
wineserver -w

wine "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for all of Wine.
wineserver -w
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$link" ] || fail "the uninstaller left the Start-menu entry"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the uninstaller left the entry in the list of installed programs"
fi
ok "uninstalled: no folder, no Start-menu entry, no entry in the list"
