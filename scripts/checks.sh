#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The habits the test command checks, so that none is a matter of memory, by
# the names that select them (quoted: a comment line that starts with the
# word shellcheck would be read by shellcheck as a directive):
#   "format"     every tracked C++ file as clang-format (.clang-format) writes it
#   "clang-tidy" the findings of the checks .clang-tidy names
#   "clazy"      clazy's findings on Qt usage (its levels 0 and 1, less
#                those named below with their reasons)
#   "includes"   no include of the project's own headers that a file does not
#                use (include-what-you-use)
#   "shellcheck" what shellcheck finds in the scripts
# clang-tidy, clazy and include-what-you-use read the compile commands of a
# configured and built BUILD_DIR (the generated layouts must exist) and look at
# the program's own sources: not the tests, benchmarks or generated files.
# Warnings as errors are the builds' own (ZIFFERION_WERROR, which test.sh turns
# on). Prints one line per check, the findings of a failed one below it, and
# exits non-zero if any failed.
#
#   scripts/checks.sh [BUILD_DIR [CHECK...]]   (default: build, every check)
# e.g. scripts/checks.sh build format shellcheck before a commit.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="$(realpath "${1:-$ROOT/build}")"
shift $(($# > 0 ? 1 : 0))
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(format clang-tidy clazy includes shellcheck)
selected() { [[ " ${wanted[*]} " == *" $1 "* ]]; }
if { selected clang-tidy || selected clazy || selected includes; } && [ ! -f "$build/compile_commands.json" ]; then
    echo "checks.sh: $build/compile_commands.json fehlt; erst konfigurieren und bauen." >&2
    exit 2
fi
ensure_packages "${CHECK_PACKAGES[@]}"

cd "$ROOT"
jobs="$(nproc)"
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT
failed=()

# report NAME STATUS: one line for the check; a failed one shows its findings.
report() {
    if [ "$2" -eq 0 ]; then
        echo "ok:     $1"
    else
        echo "FAILED: $1"
        sed 's/^/    /' "$log/$1"
        failed+=("$1")
    fi
}

mapfile -t cxx_files < <(git ls-files -- '*.cpp' '*.h')
mapfile -t shell_files < <(git ls-files -- '*.sh' .ci/run)

# The program's own translation units: compiled in this build, tracked in the
# repository, outside the tests and benchmarks.
sources=()
[ -f "$build/compile_commands.json" ] &&
    mapfile -t sources < <(python3 - "$build/compile_commands.json" "$ROOT" <<'EOF'
import json, os, subprocess, sys
commands, root = sys.argv[1], sys.argv[2]
tracked = set(subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True,
                             check=True).stdout.split())
for entry in json.load(open(commands)):
    path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
    if path in tracked and not path.startswith(("tests/", "bench/", "fuzz/")):
        print(os.path.join(root, path))
EOF
)
# The checks read each source as it stands, without the Qt headers the build
# compiles ahead (CMakeLists.txt): clang's tools cannot read GCC's compiled
# headers, and a source must name every header it needs itself. Their compile
# commands are the build's, less those two options.
database="$log/database"
if [ -f "$build/compile_commands.json" ]; then
    mkdir -p "$database"
    python3 - "$build/compile_commands.json" "$database/compile_commands.json" <<'EOF'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r" -Winvalid-pch -include \S+/cmake_pch\.hxx", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"), indent=1)
EOF
fi

# Their headers are looked at too: those in the folders the sources live in,
# which each layer includes through a link in the build folder
# (cmake/layers.cmake), so a header's path may run through either.
folders="$(printf '%s\n' "${sources[@]#"$ROOT"/}" | cut -d/ -f1 | sort -u | paste -sd'|')"
header_filter="^($ROOT|$build/layers/[a-z]+)/($folders)/"

if selected format; then
    status=0
    clang-format --dry-run -Werror "${cxx_files[@]}" >"$log/format" 2>&1 || status=1
    report format "$status"
fi

if selected clang-tidy; then
    # One clang-tidy run over all sources, spread over the cores; the findings are
    # errors (.clang-tidy: WarningsAsErrors).
    status=0
    run-clang-tidy -quiet -p "$database" -j "$jobs" -header-filter="$header_filter" "${sources[@]}" \
        >"$log/clang-tidy.all" 2>&1 || status=1
    # Keep the findings and the notes that explain them, not the progress lines.
    # run-clang-tidy always asks for colours; the log has none.
    sed -i 's/\x1b\[[0-9;]*m//g' "$log/clang-tidy.all"
    grep -E '(error|warning|note):' "$log/clang-tidy.all" >"$log/clang-tidy" || true
    [ "$status" -eq 0 ] || [ -s "$log/clang-tidy" ] || cp "$log/clang-tidy.all" "$log/clang-tidy"
    report clang-tidy "$status"
fi

if selected clazy; then
    # Left out: qproperty-without-notify, since our properties are there for
    # the layouts, which set them once, and nothing watches them change.
    # Every finding fails the check, whatever the build's warning flags.
    status=0
    printf '%s\n' "${sources[@]}" |
        xargs -P "$jobs" -n 8 clazy-standalone -p "$database/compile_commands.json" \
            -checks=level0,level1,no-qproperty-without-notify -header-filter="$header_filter" \
            >"$log/clazy.all" 2>&1 || status=1
    grep -E '(error|warning|note):|\[-Wclazy-' "$log/clazy.all" >"$log/clazy" || true
    [ -s "$log/clazy" ] && status=1
    [ "$status" -eq 0 ] || [ -s "$log/clazy" ] || cp "$log/clazy.all" "$log/clazy"
    report clazy "$status"
fi

if selected includes; then
    # include-what-you-use knows which includes a file needs; only its advice to
    # remove one of our own headers fails the check. Its advice on Qt and the
    # standard library depends on mapping tables that lag behind Qt 6, so it is
    # not followed.
    status=0
    iwyu_tool -p "$database" -j "$jobs" "${sources[@]}" -- -Xiwyu --no_fwd_decls \
        >"$log/includes.all" 2>&1 || true
    python3 - "$log/includes.all" "$ROOT" >"$log/includes" <<'EOF' || status=1
import re, sys
text, root = open(sys.argv[1]).read(), sys.argv[2]
stale = []
# A file it could not read (a missing header) fails the check as well.
broken = [line for line in text.splitlines() if re.search(r": (fatal )?error:", line)]
ran = "should remove these lines:" in text or "has correct #includes" in text
for block in text.split("\n\n"):
    lines = block.strip().splitlines()
    if lines and lines[0].endswith(" should remove these lines:"):
        target = lines[0][: -len(" should remove these lines:")]
        for line in lines[1:]:
            match = re.match(r'- #include "([^"]+)"\s*// lines (\d+)', line)
            if match:
                stale.append(f"{target.removeprefix(root + '/')}:{match[2]}: "
                             f"unneeded #include \"{match[1]}\"")
for line in stale + broken:
    print(line)
if not ran:
    print("include-what-you-use gave no result:\n" + text[-4000:])
sys.exit(1 if stale or broken or not ran else 0)
EOF
    report includes "$status"
fi

if selected shellcheck; then
    status=0
    shellcheck "${shell_files[@]}" >"$log/shellcheck" 2>&1 || status=1
    report shellcheck "$status"
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "Prüfungen fehlgeschlagen: ${failed[*]}" >&2
    exit 1
fi
