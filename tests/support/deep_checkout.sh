#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test servers work from a checkout however deep it lies. A Unix socket's
# path may be at most 108 bytes long, and a teacher's clone in
# ~/Schule/Informatik/Projekte/... gives a build folder longer than that: no
# server the tests start may put its socket there. This runs one of them from
# a folder whose path is longer than 120 characters, inside the build folder:
#
#   deep_checkout.sh wayland BUILD_DIR WESTON_SH TEST_PROGRAM TEST_FUNCTION
#     starts the headless compositor with its state in the deep folder, runs
#     the window test function as its Wayland client from there, and stops it;
#   deep_checkout.sh print BUILD_DIR TEST_PROGRAM TEST_FUNCTION
#     runs the test function, which starts the tests' own print server, from
#     the deep folder with its temporary folder (TMPDIR) there as well.
#
# The deep folder, and the compositor with its socket's folder, go again at
# the end, also when the test fails.
set -euo pipefail
what="$1"
build="$2"
shift 2
case "$what" in
wayland)
    weston="$1"
    program="$2"
    function="$3"
    ;;
print)
    program="$1"
    function="$2"
    ;;
*)
    echo "usage: $0 wayland|print BUILD_DIR ..." >&2
    exit 2
    ;;
esac

top="$build/deep-checkout-$what"
deep="$top"
while [ "${#deep}" -le 120 ]; do
    deep="$deep/Schule/Informatik/Projekte"
done
socket=zifferion-deep
cleanup() {
    if [ "$what" = wayland ]; then
        "$weston" stop "$deep/wayland" "$socket" >/dev/null || true
    fi
    rm -rf "$top"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
rm -rf "$top"
mkdir -p "$deep/tmp"
echo "deep folder (${#deep} characters): $deep"
cd "$deep"

if [ "$what" = wayland ]; then
    "$weston" start "$deep/wayland" "$socket" 1280x1024
    env -u DISPLAY QT_QPA_PLATFORM=wayland QT_IM_MODULE=none \
        "$weston" run "$deep/wayland" "$socket" "$program" "$function"
else
    TMPDIR="$deep/tmp" "$program" "$function"
fi
