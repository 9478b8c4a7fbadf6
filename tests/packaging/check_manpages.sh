#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English and the German manual page say the same: the same sections in
# the same order, the same paragraphs and lists, the same entries under
# KEYBOARD (the same keys, named in each page's language), ENVIRONMENT,
# EXIT STATUS and FILES, and the same date. Each is also
# well-formed roff, by man's own warnings.
#
#   check_manpages.sh SOURCE_DIR
set -euo pipefail
dir="$1/packaging"

# The skeleton of a page: its structural requests, each list entry's tag, and
# its sections under their English names.
skeleton() {
    awk '
        BEGIN {
            english["BEZEICHNUNG"] = "NAME"; english["ÜBERSICHT"] = "SYNOPSIS"
            english["BESCHREIBUNG"] = "DESCRIPTION"; english["DRUCKEN"] = "PRINTING"
            english["OPTIONEN"] = "OPTIONS"; english["UMGEBUNGSVARIABLEN"] = "ENVIRONMENT"
            english["EXIT-STATUS"] = "EXIT STATUS"; english["DATEIEN"] = "FILES"
            english["TASTATUR"] = "KEYBOARD"
            # The German names of the keys, so that both pages list the same keys.
            key["Pfeiltasten"] = "arrow keys"; key["Umschalt"] = "Shift"
            key["Eingabetaste"] = "Enter"; key["Leertaste"] = "Space"
        }
        tag {
            gsub(/"/, "")
            for (word in key)
                gsub(word, key[word])
            print "  tag " $0; tag = 0; next
        }
        /^\.TH / { print $1, $2, $3, $4; next }
        /^\.SH / {
            name = substr($0, 5)
            gsub(/"/, "", name)
            print ".SH", (name in english ? english[name] : name)
            next
        }
        /^\.TP/ { print; tag = 1; next }
        /^\.(PP|RS|RE|nf|fi|SS)( |$)/ { print }
    ' "$1"
}

fail=0
for page in zifferion.6 zifferion.de.6; do
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$dir/$page" 2>&1 >/dev/null)"
    if [ -n "$warnings" ]; then
        echo "$page: $warnings" >&2
        fail=1
    fi
done
if ! diff -u --label zifferion.6 --label zifferion.de.6 \
        <(skeleton "$dir/zifferion.6") <(skeleton "$dir/zifferion.de.6"); then
    echo "the English and the German manual page differ in their structure (see above)" >&2
    fail=1
fi
[ "$fail" -eq 0 ] && echo "ok: zifferion.6 and zifferion.de.6 agree"
exit "$fail"
