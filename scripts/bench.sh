#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark at a screen scale of 1 and of 2 and prints their figures
# in one table, a column per scale (the full output of each benchmark goes to
# bench.log in the build directory). BENCH_BUILD_DIR names an existing build to
# measure instead of build-bench/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages "${RUN_PACKAGES[@]}" xvfb xauth
build="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
log="$build/bench.log"
rows="$build/bench.rows"
: > "$log"
: > "$rows"

# run SCALE command...: one benchmark at one screen scale; its table rows are
# kept, tagged with the scale.
run() {
    local scale="$1"
    shift
    echo "== scale $scale: ${*##*/}" >> "$log"
    QT_SCALE_FACTOR="$scale" "$@" 2> >(grep -vE "This plugin does not support|XDG_RUNTIME_DIR" >&2) \
        | tee -a "$log" | sed -n "s/^ROW|/$scale|/p" >> "$rows"
}
for scale in 1 2; do
    run "$scale" env QT_QPA_PLATFORM=offscreen "$build/bench/bench_startup" 15
    run "$scale" xvfb-run -a env QT_QPA_PLATFORM=xcb "$build/bench/bench_startup" 15
    run "$scale" env QT_QPA_PLATFORM=offscreen "$build/bench/bench_setsquare"
    run "$scale" env QT_QPA_PLATFORM=offscreen "$build/bench/bench_board"
    run "$scale" env QT_QPA_PLATFORM=offscreen "$build/bench/bench_tiledrag"
    run "$scale" env QT_QPA_PLATFORM=offscreen ZIFFERION_PUPIL_ACTIONS="${PUPIL_ACTIONS:-20000}" \
        "$build/tests/test_pupil" randomPupil
done

echo "Zifferion benchmarks, $(date -u +%Y-%m-%d), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Figure | scale 1 | scale 2 |"
echo "|---|---|---|"
awk -F'|' '
    { if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 } value[$1, $2] = $3 }
    END { for (i = 1; i <= n; ++i) printf "| %s | %s | %s |\n", order[i], value[1, order[i]], value[2, order[i]] }
' "$rows"
