#!/usr/bin/env bash
# Runs every benchmark in an optimised build and prints their figures in one
# table (the full output of each benchmark goes to build-bench/bench.log).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth
build="$ROOT/build-bench"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=Release >&2
log="$build/bench.log"
: > "$log"

run() { "$@" 2> >(grep -vE "This plugin does not support|XDG_RUNTIME_DIR" >&2) | tee -a "$log"; }
{
    QT_QPA_PLATFORM=offscreen run "$build/bench/bench_startup" 15
    xvfb-run -a env QT_QPA_PLATFORM=xcb "$build/bench/bench_startup" 15 2>/dev/null | tee -a "$log"
    QT_QPA_PLATFORM=offscreen run "$build/bench/bench_setsquare"
    QT_QPA_PLATFORM=offscreen run "$build/bench/bench_board"
    QT_QPA_PLATFORM=offscreen run "$build/bench/bench_tiledrag"
    QT_QPA_PLATFORM=offscreen ZIFFERION_PUPIL_ACTIONS="${PUPIL_ACTIONS:-20000}" \
        run "$build/tests/test_pupil" randomPupil
} > /dev/null

echo "Zifferion benchmarks, $(date -u +%Y-%m-%d), $(nproc) cores"
echo
echo "| Figure | Value |"
echo "|---|---|"
grep "^ROW|" "$log" | sed "s/^ROW|/| /; s/|\([^|]*\)$/ | \1 |/"
