#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zifferion for 64-bit Windows, here on Debian, and packages it:
#
#   build-windows/dist/Zifferion-<version>-setup.exe    the installer (NSIS)
#   build-windows/dist/Zifferion-<version>-windows.zip  the same files, portable
#
# Qt for Windows is built once from Debian's own source and cached
# (scripts/windows-qt.sh); the trainer is cross-built against it with
# Debian's MinGW-w64. With --test the test programs are built too and run
# under Wine, on a German and on an English Windows, and the installer is
# installed silently into a fresh Wine prefix, the installed trainer started
# and looked at, and uninstalled again (tests/windows/check_installer.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# With --test: the test programs too, and what runs them.
run_tests=false
tests_option=OFF
what="the trainer"
packages=("${WINDOWS_BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGE_PACKAGES[@]}")
case "${1:-}" in
    "") ;;
    --test)
        run_tests=true
        tests_option=ON
        what+=" and its tests"
        packages+=("${WINDOWS_TEST_PACKAGES[@]}")
        ;;
    *)
        echo "Aufruf: $0 [--test]" >&2
        exit 2
        ;;
esac
ensure_packages "${packages[@]}"

qt="$(bash "$ROOT/scripts/windows-qt.sh" | tail -n 1)"
build="$ROOT/build-windows"

echo "== Windows: cross-building $what =="
cmake -S "$ROOT" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZIFFERION_WERROR=ON \
    -DZIFFERION_BUILD_BENCH=OFF -DZIFFERION_BUILD_TESTS="$tests_option" >/dev/null
cmake --build "$build"

echo "== Windows: installer and portable zip =="
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
stage="$build/stage"
program="$stage/Zifferion"
dist="$build/dist"
rm -rf "$stage"
mkdir -p "$dist"
cmake --install "$build" --prefix "$program" >/dev/null

# The installer's lists, made from the folder: what it installs, and what its
# uninstaller removes, file by file, then the folders deepest first.
install_list="$stage/install.nsh"
uninstall_list="$stage/uninstall.nsh"
: >"$install_list"
: >"$uninstall_list"
while read -r dir; do
    rel="${dir#"$program"}"
    printf 'SetOutPath "$INSTDIR%s"\n' "${rel//\//\\}" >>"$install_list"
    while read -r file; do
        name="${file#"$program"/}"
        printf 'File "%s"\n' "$file" >>"$install_list"
        printf 'Delete "$INSTDIR\\%s"\n' "${name//\//\\}" >>"$uninstall_list"
    done < <(find "$dir" -mindepth 1 -maxdepth 1 -type f | sort)
done < <(find "$program" -type d | sort)
while read -r dir; do
    rel="${dir#"$program"/}"
    printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$uninstall_list"
done < <(find "$program" -mindepth 1 -type d | sort -r)

setup="$dist/Zifferion-$version-setup.exe"
zip="$dist/Zifferion-$version-windows.zip"
makensis -V2 -DOUTFILE="$setup" -DINSTALL_LIST="$install_list" \
    -DUNINSTALL_LIST="$uninstall_list" "$build/zifferion.nsi"
rm -f "$zip"
(cd "$stage" && zip -q -r -X "$zip" Zifferion)
echo "Installer: $setup ($(du -k "$setup" | cut -f1) KiB)"
echo "Portable:  $zip ($(du -k "$zip" | cut -f1) KiB)"

if ! $run_tests; then
    exit 0
fi

echo "== Windows: tests under Wine (German and English Windows) =="
prefix="$build/wineprefix"
export WINEDEBUG=-all
# No .NET and no Internet Explorer engine: a new prefix would otherwise offer
# to download them and wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.ready" ]; then
    rm -rf "$prefix"
    # Qt 6 is made for Windows 10 and later; a new prefix says Windows 7.
    WINEPREFIX="$prefix" xvfb-run -a sh -c 'wineboot -i && winecfg -v win10 && wineserver -w'
    touch "$prefix/.ready"
fi
status=0
WINEPREFIX="$prefix" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true

echo "== Windows: installer under Wine =="
bash "$ROOT/tests/windows/check_installer.sh" "$setup" "$version" "$build/installed-trainer.png" ||
    status=$?
exit "$status"
