#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian changelog says what the release notes say: the same releases
# with the same dates, newest first, each with the same notes. The release
# notes are the one place a release is written down; this check prints the
# changelog they make, so a new release is added by pasting it.
#
#   check_changelog.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
notes="$source_dir/packaging/release-notes"
maintainer="$(sed -n 's/^Maintainer: //p' "$source_dir/debian/control")"

expected="$(
    in_release=0
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ -z "$line" || "$line" == '#'* ]]; then
            continue
        elif [[ "$line" =~ ^([0-9]+(\.[0-9]+)*)\ ([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]]; then
            [ "$in_release" -eq 1 ] && printf '\n -- %s  %s\n\n' "$maintainer" "$date"
            printf 'zifferion (%s) unstable; urgency=medium\n\n' "${BASH_REMATCH[1]}"
            date="$(LC_ALL=C TZ=UTC date -R -d "${BASH_REMATCH[3]}")"
            in_release=1
        elif [[ "$in_release" -eq 1 && "$line" =~ ^-\ (.+)$ ]]; then
            printf '  * %s\n' "${BASH_REMATCH[1]}"
        elif [[ "$in_release" -eq 1 && "$line" =~ ^\ \ ([^ ].*)$ ]]; then
            printf '    %s\n' "${BASH_REMATCH[1]}"
        else
            echo "$notes: cannot read the line \"$line\"" >&2
            exit 1
        fi
    done <"$notes"
    [ "$in_release" -eq 1 ] && printf '\n -- %s  %s\n' "$maintainer" "$date"
)"

if ! diff -u --label debian/changelog --label "made from packaging/release-notes" \
        "$source_dir/debian/changelog" <(printf '%s\n' "$expected"); then
    echo "debian/changelog and packaging/release-notes disagree (see above)" >&2
    exit 1
fi
echo "ok: debian/changelog agrees with packaging/release-notes"
