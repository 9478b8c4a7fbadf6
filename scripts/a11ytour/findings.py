# SPDX-License-Identifier: GPL-3.0-or-later
"""The tour's tally. A failed check is printed at once, indented, while
its window is being read, and kept for the summary at the end of the tour."""

# Every module appends to this one list and none rebinds it, so the entry
# point reads the whole tour's failures here.
FAILURES = []


def fail(window, message):
    FAILURES.append(f"{window}: {message}")
    print(f"  FEHLER: {message}")


def check(window, condition, message):
    if not condition:
        fail(window, message)
    return condition
