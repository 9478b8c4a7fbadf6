#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the number conversions and number texts with libFuzzer.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Installs what is missing (clang and its fuzzer runtime among it), builds the
# targets of fuzz/ with clang into build-fuzz/ (apart from the program's own
# build), runs each for SECONDS (default: $FUZZ_SECONDS, else 60) and prints
# per target the executions done and the findings. TARGET names a target
# without its fuzz_ prefix (e.g. int_strict); without one, all run. New
# inputs go to fuzz-out/corpus/, findings of this run to fuzz-out/findings/
# (emptied first); a finding's file is the input that broke a property:
# replay it with build-fuzz/fuzz_<target> <file>, and once it is mended keep
# it in fuzz/corpus/<target>/.
# Exits non-zero when anything was found.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_EACH="${1:-${FUZZ_SECONDS:-60}}"
if ! [[ "$SECONDS_EACH" =~ ^[1-9][0-9]*$ ]]; then
    echo "Aufruf: $0 [Sekunden je Ziel] [Ziel...]" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))

ensure_packages cmake ninja-build qt6-base-dev clang-14 libclang-rt-14-dev locales
# The German mode of the targets runs the C library in a German locale.
ensure_locales de_DE.UTF-8

BUILD="$ROOT/build-fuzz"
OUT="$ROOT/fuzz-out"
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14
fi
cmake --build "$BUILD"

if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for source in "$ROOT"/fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        targets+=("${name#fuzz_}")
    done
fi

summary=()
found=0
for target in "${targets[@]}"; do
    binary="$BUILD/fuzz_$target"
    if [ ! -x "$binary" ]; then
        echo "Kein Fuzz-Ziel namens $target" >&2
        exit 2
    fi
    corpus="$OUT/corpus/$target"
    findings="$OUT/findings/$target"
    log="$OUT/logs/$target.log"
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    echo "== fuzz_$target: $SECONDS_EACH s"
    # The first corpus folder receives new inputs; the committed seeds are
    # only read. A finding stops the run early.
    status=0
    "$binary" "$corpus" "$ROOT/fuzz/corpus/$target" \
        -dict="$ROOT/fuzz/numbers.dict" \
        -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    files=()
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find "$findings" -type f -print0 | sort -z)
    if [ "$status" -ne 0 ] && [ ${#files[@]} -eq 0 ]; then
        echo "fuzz_$target ist mit Status $status abgebrochen, siehe $log" >&2
        tail -n 20 "$log" >&2
        found=1
    fi
    if [ ${#files[@]} -gt 0 ]; then
        found=1
        grep -m 1 -E 'property broken|ERROR: |runtime error' "$log" || true
    fi
    summary+=("$(printf '%-28s %14s  %s' "fuzz_$target" "${executions:-?}" \
        "${#files[@]}${files[*]:+ (${files[*]})}")")
done

echo
# (one more column for the two-byte ü)
printf '%-28s %15s  %s\n' "Ziel" "Ausführungen" "Funde"
printf '%s\n' "${summary[@]}"
exit "$found"
