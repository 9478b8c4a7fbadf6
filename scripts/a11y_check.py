#!/usr/bin/python3
"""Drives the running trainer through the accessibility bus, as a screen
reader user would: opens "Addieren" from the menu, finds the result edit by its
accessible name, types the sum, presses "Prüfen" and reads the verdict.

Run by scripts/a11y-check.sh, which starts the AT-SPI bus and the trainer.
"""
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


def main():
    app = wait_for("Programm zifferion auf dem Barrierefreiheits-Bus", application)
    print(f"Programm gefunden: {app.name}")
    item = wait_for("Menüpunkt Addieren",
                    lambda: named(app, pyatspi.ROLE_MENU_ITEM, "Addieren"))
    # The menu command shows its window modally and answers only when the
    # window closes, so it is sent from a process of its own.
    print(f"Menüpunkt gefunden: {item.name}")
    trigger = subprocess.Popen([sys.executable, "-c", TRIGGER])
    window = wait_for("Fenster Addieren",
                      lambda: named(application(), pyatspi.ROLE_DIALOG, "Addieren"))
    print(f"Fenster offen: {window.name}")
    press(wait_for("Knopf Neu", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Neu")))
    numbers = wait_for("Aufgabe", lambda: [
        int(n.name) for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                      and re.fullmatch(r"\s*\d+", n.name or ""))])
    operator = [n.name for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                         and n.name in ("+", "-"))]
    print(f"Aufgabe gelesen: {numbers[0]} {operator[0]} {numbers[1]}")
    answer = str(numbers[0] + numbers[1])
    edit = wait_for("Eingabefeld Ergebnis", lambda: named(window, pyatspi.ROLE_TEXT, "Ergebnis"))
    edit.queryEditableText().setTextContents(answer)
    print(f"Eingegeben: {answer}")
    press(wait_for("Knopf Prüfen", lambda: named(window, pyatspi.ROLE_PUSH_BUTTON, "Prüfen")))
    verdict = wait_for("Urteil", lambda: [
        n.name for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                 and (n.name or "").startswith("Das Ergebnis ist"))])
    print(f"Urteil gelesen: {verdict[0]}")
    press(named(window, pyatspi.ROLE_PUSH_BUTTON, "Abbrechen"))
    trigger.wait(timeout=20)
    if verdict[0] != "Das Ergebnis ist richtig":
        sys.exit("falsches Urteil")
    print("Barrierefreiheit geprüft: Aufgabe, Eingabe, Prüfen und Urteil erreichbar.")


TRIGGER = """
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
app = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)
       if desktop.getChildAtIndex(i) and desktop.getChildAtIndex(i).name == 'zifferion'][0]
def walk(n):
    if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == 'Addieren':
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
