#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: once in a
# normal build, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak checking on), where any report fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

TEST_PACKAGES=("${RUN_PACKAGES[@]}" xvfb xauth desktop-file-utils appstream
               poppler-utils)
ensure_packages "${TEST_PACKAGES[@]}"

jobs="$(nproc)"

echo "== Tests =="
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$ROOT/build" --output-on-failure -j "$jobs"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
configure_and_build "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZIFFERION_SANITIZE=ON \
    -DZIFFERION_BUILD_BENCH=OFF
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$jobs"
