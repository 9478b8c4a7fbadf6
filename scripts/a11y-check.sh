#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the trainer from outside, through the accessibility (AT-SPI) bus on a
# private X server: a screen reader can open a drill, type and read the verdict,
# and real numbers read as the desktop writes them. It runs on a German desktop
# (LANG=de_DE.UTF-8), or on the one named in A11Y_LANG (e.g. C.UTF-8).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi locales
export LANG="${A11Y_LANG:-de_DE.UTF-8}"
export LC_ALL="$LANG"
ensure_locales "$LANG"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ZIFFERION_BIN="$ROOT/build/zifferion" CHECK="$ROOT/scripts/a11y_check.py"
xvfb-run -a dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZIFFERION_BIN" &
    app=$!
    status=0
    /usr/bin/python3 "$CHECK" || status=$?
    kill "$app" "$bus" 2>/dev/null || true
    exit $status
'
