# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs what is missing and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages needed to build and run the trainer.
# libcups2-dev: the report goes to the print system through libcups.
# The scripts that source this file use these lists.
# shellcheck disable=SC2034
RUN_PACKAGES=(cmake g++ ninja-build qt6-base-dev qt6-translations-l10n
              fonts-liberation2 fonts-dejavu-core libxcb1-dev libcups2-dev)
# What checks.sh runs over the sources and scripts: clang-tidy brings
# run-clang-tidy, clazy brings clazy-standalone, iwyu brings include-what-you-use
# and iwyu_tool.
# shellcheck disable=SC2034
CHECK_PACKAGES=(git python3 clang-format clang-tidy clazy iwyu shellcheck)

# What the screen-reader tour needs: a private X server, a session bus with
# the accessibility bus on it, its Python client, and keys sent as a keyboard
# sends them.
# shellcheck disable=SC2034
A11Y_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi xdotool locales)

# What the Windows build needs on the host: Debian's MinGW-w64 with POSIX
# threads, the host's Qt tools of the same version as the Qt source it
# cross-builds (moc, uic, rcc and their CMake files), dpkg-source to unpack
# that source.
# shellcheck disable=SC2034
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
                        binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools dpkg-dev
                        xz-utils)
# What makes the installer and the portable zip: NSIS, zip, and Qt's German
# texts (qt6-translations-l10n), which ship with the program.
# shellcheck disable=SC2034
WINDOWS_PACKAGE_PACKAGES=(nsis zip qt6-translations-l10n)
# What runs the Windows tests: Wine (its X driver needs an X server even for
# the offscreen platform: Xvfb), the fonts of the Linux runs, and for the
# installed program's screenshot ImageMagick's import and tesseract's German
# text recognition.
# shellcheck disable=SC2034
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xauth fonts-liberation2 fonts-dejavu-core imagemagick
                       tesseract-ocr tesseract-ocr-deu)

# Installs the named Debian packages that are not installed yet; does nothing
# (and asks nothing) when all are there.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null)" != "install ok installed" ]; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installiere fehlende Pakete: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Fehlende Pakete (${missing[*]}) und weder root noch sudo verfügbar." >&2
            return 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates the named UTF-8 locales (e.g. de_DE.UTF-8) that the C library
# does not have yet; does nothing when all are there.
ensure_locales() {
    local have
    have="$(locale -a 2>/dev/null)"
    local name
    for name in "$@"; do
        # locale -a spells the codeset in lower case without the hyphen.
        if ! grep -qx "${name%%.*}.utf8" <<<"$have"; then
            echo "Erzeuge Gebietsschema $name"
            local sudo=()
            [ "$(id -u)" -ne 0 ] && sudo=(sudo)
            "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
        fi
    done
}

# configure_and_build BUILD_DIR [cmake options...]
# Configures every time, so the options given also reach a build folder that
# was configured before without them.
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
}
