#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window (or the scenes named as arguments) into docs/screenshots/;
# with --hidpi first, at scale 2 into docs/screenshots/hidpi/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$ROOT/docs/screenshots"
# The pictures show every window as its layout has it, on a screen of
# 1280 x 1024 where each one fits; a smaller screen would scroll the largest.
screen=(1280 1024)
if [ "${1:-}" = "--hidpi" ]; then
    shift
    export QT_SCALE_FACTOR=2
    folder="$folder/hidpi"
    screen=(2560 2048)
fi
ensure_packages "${RUN_PACKAGES[@]}" poppler-utils
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
config="$(mktemp --suffix=.json)"
trap 'rm -f "$config"' EXIT
printf '{ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": %d, "height": %d } ] }\n' \
    "${screen[@]}" >"$config"
QT_QPA_PLATFORM="offscreen:configfile=$config" "$ROOT/build/tests/zifferion_screenshots" "$folder" "$@" \
    2> >(grep -vE "This plugin does not support|XDG_RUNTIME_DIR" >&2)
