#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless: once in a
# normal build, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on), where any report fails the run.
# Between the two, the Debian package is built from debian/, checked by
# lintian and tested installed (scripts/package.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The report's tests start a print server of their own: cupsd (cups-daemon),
# lpadmin and cupsreject (cups-client), and CUPS's pdftopdf filter
# (cups-filters-core-drivers) for a queue that writes PDF files.
# The window tests run once more under a headless weston, on Qt's Wayland
# platform (qt6-wayland).
TEST_PACKAGES=("${RUN_PACKAGES[@]}" xvfb xauth desktop-file-utils appstream locales
               poppler-utils cups-daemon cups-client cups-filters-core-drivers
               weston qt6-wayland)
ensure_packages "${TEST_PACKAGES[@]}"
# Every test also runs on the pupils' German-speaking desktops.
ensure_locales de_DE.UTF-8 de_AT.UTF-8 de_CH.UTF-8

jobs="$(nproc)"

echo "== Tests =="
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$ROOT/build" --output-on-failure -j "$jobs"

echo "== Debian package: built from debian/, lintian, autopkgtest =="
bash "$ROOT/scripts/package.sh"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
configure_and_build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZIFFERION_SANITIZE=ON \
    -DZIFFERION_BUILD_BENCH=OFF
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$jobs"
