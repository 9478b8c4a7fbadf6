#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window (or the scenes named as arguments) into docs/screenshots/;
# with --hidpi first, at scale 2 into docs/screenshots/hidpi/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$ROOT/docs/screenshots"
# The pictures show every window as its layout has it, on the screen the window
# tests use, 1280 x 1024, where each one fits; a smaller screen would scroll the
# largest. tests/CMakeLists.txt writes the offscreen platform's file for it.
size=1280x1024
if [ "${1:-}" = "--hidpi" ]; then
    shift
    export QT_SCALE_FACTOR=2
    folder="$folder/hidpi"
    size=2560x2048
fi
ensure_packages "${RUN_PACKAGES[@]}" poppler-utils
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
config="$ROOT/build/screens/$size.json"
if [ ! -f "$config" ]; then
    echo "$config is missing: configure $ROOT/build with ZIFFERION_BUILD_TESTS=ON," \
         "whose tests/CMakeLists.txt writes the screen of $size." >&2
    exit 1
fi
QT_QPA_PLATFORM="offscreen:configfile=$config" "$ROOT/build/tests/zifferion_screenshots" "$folder" "$@" \
    2> >(grep -vE "This plugin does not support|XDG_RUNTIME_DIR" >&2)
