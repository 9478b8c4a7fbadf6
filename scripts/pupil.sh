#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the randomized pupil for longer than the test suite does:
#   scripts/pupil.sh [actions] [seed]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
QT_QPA_PLATFORM=offscreen ZIFFERION_PUPIL_ACTIONS="${1:-20000}" ZIFFERION_PUPIL_SEED="${2:-20261217}" \
    "$ROOT/build/tests/test_pupil" randomPupil 2>&1 | grep -vE "^QWARN|This plugin does not support"
