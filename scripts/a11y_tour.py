#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's tour of the running trainer, over the accessibility
(AT-SPI) bus: opens every window the menu opens, by the menu items' own
actions, and reads each one as a screen reader does, by role, name, table
headers and the showing state. In every window each control that takes
input has a name, and the verdict can be read; both grids report their
cells on screen where they are painted. One typed drill is solved through
the edit's text and the buttons' actions; a clever-addition task, the
mirror-point search and the angle quiz are answered with the keyboard alone.

Prints one line per window of what it read and ends with status 1 if any
check failed. Run by scripts/a11y-check.sh, which starts the bus and the
trainer on a private X server. Words given as arguments (A11Y_ONLY there)
restrict the tour to the windows whose titles or steps contain one of them.

The tour's parts live beside this file in a11ytour/: reading over the bus
(atspi), the windows it reads (windows) and the tasks it answers by keyboard
(keyboard). This file holds the order of the tour and the command line.
"""
import sys

import pyatspi
from gi.repository import Atspi

from a11ytour.atspi import (alert, application, children, dismiss, is_showing, message_text,
                            press, shown, wait_for)
from a11ytour.findings import FAILURES
from a11ytour.keyboard import (angle_quiz_by_keyboard, clever_addition_by_keyboard,
                               mirror_point_by_keyboard)
from a11ytour.windows import (board, brackets, difficulty, error_list, score_table, sheet,
                              signed_drill, typed_drill)


def known_by(step):
    """The words a step of the tour is chosen by: its name and the texts it
    names (window titles, menu items), not where its code happens to live."""
    texts = [value for value in step.__code__.co_consts if isinstance(value, str)]
    return " ".join([step.__name__, *texts])


def main():
    app = wait_for("Programm zifferion auf dem Barrierefreiheits-Bus", application)
    # The tour reads without a main loop, so no event would bring a kept copy
    # up to date: every question goes to the program itself.
    app.setCacheMask(Atspi.Cache.NONE)
    print(f"Programm gefunden: {app.name}")
    K5, K6 = "Klasse 5", "Klasse 6"
    steps = [
        difficulty,
        lambda: signed_drill([K5, "Grundrechenarten", "Addieren"], "Addieren", solve=True),
        lambda: signed_drill([K5, "Grundrechenarten", "Subtrahieren"], "Subtrahieren"),
        lambda: signed_drill([K5, "Grundrechenarten", "Gemischt"], "Addieren und Subtrahieren"),
        lambda: sheet([K5, "Schriftliches Rechnen", "Mehrfaches Subtrahieren"],
                      "Schriftliches Rechnen - Geschicktes Subtrahieren", 3,
                      r"Fehler .*von hinten\.|Das Ergebnis ist (richtig|falsch)"),
        clever_addition_by_keyboard,
        lambda: signed_drill([K5, "Negative Zahlen", "Addieren"], "Addieren mit negativen Zahlen"),
        lambda: signed_drill([K5, "Negative Zahlen", "Subtrahieren"],
                             "Subtrahieren mit negativen Zahlen"),
        lambda: signed_drill([K5, "Negative Zahlen", "Gemischt"],
                             "Addieren und Subtrahieren mit negativen Zahlen"),
        brackets,
        lambda: typed_drill([K5, "Geometrie", "Umrechnungen"], "Flächenumrechnungen",
                            ["Zahl in der neuen Einheit"]),
        lambda: typed_drill([K5, "Geometrie", "Flächenberechungen"], "Flächenberechnungen",
                            ["Flächeninhalt in cm²"]),
        lambda: typed_drill([K5, "Geometrie", "Flaechenberechnungen1"], "Flächenberechnungen1",
                            ["Flächeninhalt in cm²"]),
        lambda: typed_drill([K5, "Geometrie", "Volumenumrechnungen"], "Volumenumrechnungen",
                            ["Zahl in der neuen Einheit"]),
        lambda: board([K5, "Geometrie", "Räumliches Zeichnen"], "Räumliches Zeichnen", True),
        lambda: board([K5, "Geometrie", "Geraden zeichnen"], "Geraden zeichnen", False),
        lambda: typed_drill([K5, "Bruchrechnung", "Kürzen"], "Kürzen",
                            ["Zähler", "Nenner", "Kürzungszahl"], "1", pressed=()),
        lambda: typed_drill([K5, "Bruchrechnung", "Erweitern"], "Erweitern", ["Zähler", "Nenner"],
                            "1", pressed=()),
        lambda: typed_drill([K5, "Bruchrechnung", "Vergleichen"], "Vergleichen",
                            ["Vergleichszeichen"], "<", pressed=()),
        lambda: sheet([K6, "Dezimalzahlen", "Dividieren"], "Division mit Dezimalzahlen", 1,
                      r"Das Ergebnis ist (richtig|falsch)"),
        lambda: board([K6, "Geometrie", "Achsenspiegelung"], "Achsenspiegelung", True),
        lambda: board([K6, "Geometrie", "Punktspiegelung"], "Punktspiegelung", True),
        lambda: board([K6, "Geometrie", "Spiegelgerade suchen"], "Spiegelgerade suchen", True),
        mirror_point_by_keyboard,
        angle_quiz_by_keyboard,
        score_table,
        error_list,
    ]
    only = sys.argv[1:]
    for step in steps:
        if only and not any(word in known_by(step) for word in only):
            continue
        try:
            step()
        except Exception as error:  # one broken window must not hide the others
            FAILURES.append(str(error))
            print(f"  FEHLER: {error}")
            box = alert()
            if box is not None:
                print(f"  Meldung: {message_text(box)}")
                dismiss(box)
            for frame in children(application()):
                if frame is not None and frame.getRole() == pyatspi.ROLE_DIALOG and \
                        is_showing(frame):
                    for name in ("Schließen", "ESC", "Abbruch", "Abbrechen"):
                        button = shown(frame, pyatspi.ROLE_PUSH_BUTTON, name)
                        if button is not None:
                            press(button)
                            break
    if FAILURES:
        print(f"Rundgang: {len(FAILURES)} Prüfungen fehlgeschlagen.")
        sys.exit(1)
    print("Rundgang vollständig: jedes Fenster erreicht, benannt und gelesen.")


if __name__ == "__main__":
    main()
