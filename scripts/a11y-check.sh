#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's tour of the trainer (scripts/a11y_tour.py, its parts in
# scripts/a11ytour/), through the accessibility (AT-SPI) bus on a private X
# server: every window the menu opens, read by role, name, table headers and
# the showing state, and a few tasks solved. It runs on a German desktop
# (LANG=de_DE.UTF-8), or on the one named in A11Y_LANG (e.g. C.UTF-8);
# A11Y_ONLY="Winkel Division" visits only the windows named. scripts/test.sh
# runs it after the tests.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" "${A11Y_PACKAGES[@]}"
export LANG="${A11Y_LANG:-de_DE.UTF-8}"
ensure_locales "$LANG"
export LC_ALL="$LANG"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ZIFFERION_BIN="$ROOT/build/zifferion" TOUR="$ROOT/scripts/a11y_tour.py"
# The accessibility bus puts its socket in XDG_RUNTIME_DIR, or without one in
# the cache folder under HOME. A socket's path may be at most 108 bytes long:
# a private folder under /tmp keeps it short wherever the checkout or the home
# folder lies. It goes again at the end.
runtime="$(mktemp -d /tmp/zifferion-a11y.XXXXXX)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# A desktop-sized screen, on which every window opens at its layout place.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    # The program looks for the accessibility bus once, as it starts: wait
    # until the launcher answers, for ten seconds at most.
    tries=0
    until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -ge 100 ]; then
            echo "a11y-check.sh: the accessibility bus did not answer within 10 seconds" >&2
            kill "$bus" 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ZIFFERION_BIN" &
    app=$!
    status=0
    /usr/bin/python3 -u "$TOUR" $A11Y_ONLY || status=$?
    kill "$app" "$bus" 2>/dev/null || true
    exit $status
'
