#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# deploy.sh [--strip] FOLDER QT_PREFIX GERMAN_QM PLUGIN...
#
# Puts beside the Windows programs in FOLDER everything they load: the named
# Qt plugins (platforms/qwindows, ...), Qt's German texts, qt.conf, and every
# DLL the programs and plugins import, and those import in turn, found in
# Qt's and MinGW's folders; what is found in neither is Windows's own. The
# list comes from the import tables, so a DLL is never forgotten nor carried
# along unused. --strip leaves out the debugging symbols (the runtime of
# libstdc++ shrinks from about 22 MB to 2 MB).
set -euo pipefail

strip=false
if [ "${1:-}" = "--strip" ]; then
    strip=true
    shift
fi
folder="$1"
qt="$2"
qm="$3"
shift 3

mingw=x86_64-w64-mingw32
runtime="$(dirname "$("$mingw-g++-posix" -print-file-name=libstdc++-6.dll)")"
search=("$qt/bin" "$runtime" "/usr/$mingw/lib")

copy() {
    mkdir -p "$(dirname "$2")"
    if [ ! -e "$2" ] || [ "$1" -nt "$2" ]; then
        cp "$1" "$2"
        case "$2" in
            *.dll) if $strip; then "$mingw-strip" --strip-unneeded "$2"; fi ;;
        esac
    fi
}

for plugin in "$@"; do
    copy "$qt/plugins/$plugin.dll" "$folder/plugins/$plugin.dll"
done
copy "$qm" "$folder/translations/$(basename "$qm")"
copy "$(dirname "${BASH_SOURCE[0]}")/qt.conf" "$folder/qt.conf"

if $strip; then
    for program in "$folder"/*.exe; do
        [ -e "$program" ] && "$mingw-strip" --strip-unneeded "$program"
    done
fi

declare -A seen=()
queue=()
for file in "$folder"/*.exe "$folder"/plugins/*/*.dll; do
    [ -e "$file" ] && queue+=("$file")
done
while [ ${#queue[@]} -gt 0 ]; do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    while read -r dll; do
        key="${dll,,}"
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            found="$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)"
            if [ -n "$found" ]; then
                copy "$found" "$folder/$(basename "$found")"
                queue+=("$folder/$(basename "$found")")
                break
            fi
        done
    done < <("$mingw-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
