#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window (or the scenes named as arguments) into docs/screenshots/;
# with --hidpi first, at scale 2 into docs/screenshots/hidpi/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$ROOT/docs/screenshots"
if [ "${1:-}" = "--hidpi" ]; then
    shift
    export QT_SCALE_FACTOR=2
    folder="$folder/hidpi"
fi
ensure_packages "${RUN_PACKAGES[@]}" poppler-utils
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
QT_QPA_PLATFORM=offscreen "$ROOT/build/tests/zifferion_screenshots" "$folder" "$@" \
    2> >(grep -vE "This plugin does not support|XDG_RUNTIME_DIR" >&2)
