#!/usr/bin/env bash
# Renders every window (or the scenes named as arguments) into docs/screenshots/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
QT_QPA_PLATFORM=offscreen "$ROOT/build/tests/zifferion_screenshots" "$ROOT/docs/screenshots" "$@"
