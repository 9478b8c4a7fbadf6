#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless: once in a
# normal build, followed by a screen reader's tour of the program over the
# accessibility bus, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on), where any report fails the run.
# Both builds treat every compiler warning as an error. checks.sh reads the
# normal build's compile commands for the format, clang-tidy, include and
# script checks. Between the two builds, the Debian package is built from
# debian/, checked by lintian and tested installed (scripts/package.sh), and
# the Windows program is cross-built, its tests run under Wine and its
# installer installed and uninstalled there (scripts/windows.sh --test; the
# first run on a machine builds Qt for Windows, later ones reuse it). Each
# stage says how long it took.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The report's print tests start a print server of their own: cupsd
# (cups-daemon), lpadmin and cupsreject (cups-client), and CUPS's pdftopdf
# filter (cups-filters-core-drivers) for a queue that writes PDF files.
# The window tests run once more under a headless weston, on Qt's Wayland
# platform (qt6-wayland).
TEST_PACKAGES=("${RUN_PACKAGES[@]}" "${A11Y_PACKAGES[@]}" desktop-file-utils appstream
               poppler-utils cups-daemon cups-client cups-filters-core-drivers
               weston qt6-wayland)
ensure_packages "${TEST_PACKAGES[@]}"
# Every test also runs on the pupils' German-speaking desktops.
ensure_locales de_DE.UTF-8 de_AT.UTF-8 de_CH.UTF-8

jobs="$(nproc)"

# Ends the stage begun before: how long it took, for the budget CI keeps.
stage_start=$SECONDS
stage_done() {
    local took=$((SECONDS - stage_start))
    echo "== $1: done in $((took / 60)) min $((took % 60)) s"
    stage_start=$SECONDS
}
trap 'echo "== in all: $((SECONDS / 60)) min $((SECONDS % 60)) s"' EXIT

echo "== Tests =="
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIFFERION_WERROR=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$jobs"
stage_done "tests"

echo "== Format, clang-tidy, includes, shellcheck =="
bash "$ROOT/scripts/checks.sh" "$ROOT/build"
stage_done "checks"

echo "== Screen-reader tour over the accessibility bus (de_DE) =="
A11Y_LANG=de_DE.UTF-8 bash "$ROOT/scripts/a11y-check.sh"
stage_done "screen-reader tour"

echo "== Debian package: built from debian/, lintian, autopkgtest =="
bash "$ROOT/scripts/package.sh"
stage_done "Debian package"

echo "== Windows: Qt, the trainer and its tests under Wine, the installer =="
bash "$ROOT/scripts/windows.sh" --test
stage_done "Windows"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
configure_and_build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZIFFERION_SANITIZE=ON \
    -DZIFFERION_BUILD_BENCH=OFF -DZIFFERION_WERROR=ON
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$jobs"
stage_done "sanitizers"
