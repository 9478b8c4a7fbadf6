#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

TEST_PACKAGES=("${RUN_PACKAGES[@]}" xvfb xauth)
ensure_packages "${TEST_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

cd "$ROOT/build"
ctest --output-on-failure -j "$(nproc)"
