#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running trainer through the accessibility bus, as a screen
reader user would: opens "Addieren" from the menu, finds the result edit by its
accessible name, types the sum, presses "Prüfen" and reads the verdict. Then
reads two real-number texts as the desktop's locale writes them: the
correction of a wrong area answer and the task row of the written division.

Run by scripts/a11y-check.sh, which starts the AT-SPI bus and the trainer.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi


def find_all(node, predicate, found=None, depth=0):
    found = [] if found is None else found
    if node is None or depth > 40:
        return found
    try:
        if predicate(node):
            found.append(node)
        for i in range(node.childCount):
            find_all(node.getChildAtIndex(i), predicate, found, depth + 1)
    except Exception:
        pass
    return found


def wait_for(what, getter, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        result = getter()
        if result:
            return result
        time.sleep(0.2)
    sys.exit(f"nicht gefunden: {what}")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "zifferion":
            return app
    return None


def named(root, role, name):
    hits = find_all(root, lambda n: n.getRole() == role and n.name == name)
    return hits[0] if hits else None


def press(node):
    action = node.queryAction()
    action.doAction(0)


def open_window(menu_item, title):
    """Chooses a menu command and waits for its window. The command shows its
    window modally and answers only when the window closes, so it is sent
    from a process of its own."""
    app = application()
    wait_for(f"Menüpunkt {menu_item}", lambda: named(app, pyatspi.ROLE_MENU_ITEM, menu_item))
    trigger = subprocess.Popen([sys.executable, "-c", TRIGGER, menu_item])
    window = wait_for(f"Fenster {title}",
                      lambda: named(application(), pyatspi.ROLE_DIALOG, title))
    print(f"Fenster offen: {window.name}")
    return window, trigger


def close_window(window, trigger):
    for name in ("Abbrechen", "ESC", "Schließen"):
        button = named(window, pyatspi.ROLE_PUSH_BUTTON, name)
        if button is not None:
            press(button)
            break
    trigger.wait(timeout=20)


def labels(window, pattern):
    return [n.name for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                     and re.fullmatch(pattern, n.name or ""))]


def comma_desktop():
    name = os.environ.get("LC_ALL") or os.environ.get("LC_NUMERIC") or os.environ.get("LANG", "")
    return name.startswith(("de_DE", "de_AT"))


def check_addition():
    window, trigger = open_window("Addieren", "Addieren")
    press(wait_for("Knopf Neu", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Neu")))
    numbers = wait_for("Aufgabe", lambda: [int(n) for n in labels(window, r"\s*\d+")])
    operator = labels(window, r"[+-]")
    print(f"Aufgabe gelesen: {numbers[0]} {operator[0]} {numbers[1]}")
    answer = str(numbers[0] + numbers[1])
    edit = wait_for("Eingabefeld Ergebnis", lambda: named(window, pyatspi.ROLE_TEXT, "Ergebnis"))
    edit.queryEditableText().setTextContents(answer)
    print(f"Eingegeben: {answer}")
    press(wait_for("Knopf Prüfen", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Prüfen")))
    verdict = wait_for("Urteil", lambda: labels(window, r"Das Ergebnis ist .*"))
    print(f"Urteil gelesen: {verdict[0]}")
    close_window(window, trigger)
    if verdict[0] != "Das Ergebnis ist richtig":
        sys.exit("falsches Urteil")


def check_area_correction():
    """A wrong answer's correction shows the area with the desktop's separator."""
    window, trigger = open_window("Flächenberechungen", "Flächenberechnungen")
    press(wait_for("Knopf Neu", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Neu")))
    edit = wait_for("Eingabefeld Fläche",
                    lambda: named(window, pyatspi.ROLE_TEXT, "Flächeninhalt in cm²"))
    edit.queryEditableText().setTextContents("0")
    press(wait_for("Knopf Prüfen", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Prüfen")))
    correction = wait_for("Berichtigung", lambda: labels(window, r"Richtig: .*"))[0]
    print(f"Berichtigung gelesen: {correction}")
    close_window(window, trigger)
    separator = "," if comma_desktop() else "."
    if not re.fullmatch(r"Richtig: \d+(%s\d+)? cm²" % re.escape(separator), correction):
        sys.exit(f"Zahl nicht wie auf diesem Desktop geschrieben: {correction}")


def check_division_row():
    """The task row of the written division: one digit a cell, a comma
    attached to the digit before it, then ":" and "=" in cells of their own."""
    window, trigger = open_window("Dividieren", "Division mit Dezimalzahlen")
    press(wait_for("Knopf Neu", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Neu")))
    sheet = wait_for("Rechenblatt", lambda: named(window, pyatspi.ROLE_TABLE, "Rechenblatt"))
    table = sheet.queryTable()

    def task_row():
        cells = [(table.getAccessibleAt(0, c).name or "") for c in range(table.nColumns)]
        while cells and not cells[-1]:
            cells.pop()
        return cells

    row = wait_for("Aufgabenzeile", task_row)
    print("Aufgabenzeile gelesen: " + " ".join(f"[{cell}]" for cell in row))
    close_window(window, trigger)
    if not all(re.fullmatch(r"\d,?|[:=]", cell) for cell in row) or \
            not re.fullmatch(r"\d+,?\d*:\d+,?\d*=", "".join(row)):
        sys.exit("Aufgabenzeile falsch aufgebaut")


def main():
    app = wait_for("Programm zifferion auf dem Barrierefreiheits-Bus", application)
    print(f"Programm gefunden: {app.name}")
    check_addition()
    check_area_correction()
    check_division_row()
    print("Barrierefreiheit geprüft: Aufgabe, Eingabe, Prüfen und Urteil erreichbar; "
          "Zahlen wie auf diesem Desktop geschrieben.")


TRIGGER = """
import sys
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
app = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)
       if desktop.getChildAtIndex(i) and desktop.getChildAtIndex(i).name == 'zifferion'][0]
def walk(n):
    if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == sys.argv[1]:
        return n
    for i in range(n.childCount):
        hit = walk(n.getChildAtIndex(i))
        if hit:
            return hit
item = walk(app)
try:
    item.queryAction().doAction(0)
except Exception:
    pass
"""

if __name__ == "__main__":
    main()
