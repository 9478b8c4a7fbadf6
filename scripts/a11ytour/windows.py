# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows of the trainer as the tour reads them over the accessibility
bus: a window opened by its menu command, the checks every window gets (each
control that takes input has a name; a grid's cells lie where they are
painted), and one reader per kind of window, which opens it, works a task
through the edits' text and the buttons' actions, prints one line of what it
read and closes it again."""
import os
import re
import subprocess
import sys

import pyatspi

from a11ytour.atspi import (TRIGGER, alert, application, children, dismiss, extents,
                            find_all, inside, is_showing, labels, menu_item,
                            message_text, named, press, press_button, shown, type_text,
                            verdict, wait_for)
from a11ytour.findings import check, fail


# --- A window from the menu ------------------------------------------------

class Window:
    """A window opened by a menu command. The command shows its window
    modally and answers only when the window closes, so its action is sent
    from a process of its own."""

    def __init__(self, path, title):
        self.title = title
        wait_for("Menüpunkt " + " › ".join(path), lambda: menu_item(path))
        self.trigger = subprocess.Popen([sys.executable, "-c", TRIGGER, *path])
        self.node = wait_for(f"Fenster {title}", lambda: self.find())

    def find(self):
        app = application()
        for frame in children(app):
            if frame is not None and frame.getRole() == pyatspi.ROLE_DIALOG and \
                    frame.name == self.title and is_showing(frame):
                return frame
        return None

    def close(self):
        message = alert()
        if message is not None:
            fail(self.title, f"Meldung offen: {message_text(message)}")
            dismiss(message)
        for name in ("Schließen", "ESC", "Abbruch", "Abbrechen"):
            button = shown(self.node, pyatspi.ROLE_PUSH_BUTTON, name)
            if button is not None:
                press(button)
                break
        try:
            self.trigger.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail(self.title, "Fenster schließt nicht")
            self.trigger.kill()


# --- Checks every window gets ----------------------------------------------

INPUT_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
               pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
               pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
               pyatspi.ROLE_TOGGLE_BUTTON}


def takes_input(node):
    """Controls, editable cells, and whatever else the keyboard can reach
    (the number tiles, the board); a table's cells that can only be read
    are read by their headers."""
    role = node.getRole()
    if role in INPUT_ROLES:
        return True
    state = node.getState()
    if state.contains(pyatspi.STATE_EDITABLE):
        return True
    return state.contains(pyatspi.STATE_FOCUSABLE) and role != pyatspi.ROLE_TABLE_CELL


def check_names(window):
    """Every control that takes input, shown or not, has a name; returns how
    many there are."""
    controls = find_all(window.node, lambda n: n is not window.node and takes_input(n),
                        into_tables=True)
    for control in controls:
        check(window.title, (control.name or "").strip(),
              f"{control.getRoleName()} ohne Namen")
    return len(controls)


def check_cells(window, table, expect_rows, expect_columns):
    """The cells the table reports showing lie inside it and in line with
    their row and column; the others report no place on the screen. Returns
    the number of cells showing and the showing cells of row 0."""
    cells = table.queryTable()
    box = extents(table)
    check(window.title, (cells.nRows, cells.nColumns) == (expect_rows, expect_columns),
          f"Tabelle hat {cells.nRows} × {cells.nColumns} Zellen")
    lefts, tops, count, first_row = {}, {}, 0, []
    for r in range(cells.nRows):
        for c in range(cells.nColumns):
            cell = cells.getAccessibleAt(r, c)
            place = extents(cell)
            if is_showing(cell):
                count += 1
                check(window.title, inside(place, box), f"Zelle ({r}, {c}) außerhalb: {place}")
                check(window.title, lefts.setdefault(c, place[0]) == place[0],
                      f"Spalte {c} nicht in einer Flucht")
                check(window.title, tops.setdefault(r, place[1]) == place[1],
                      f"Zeile {r} nicht in einer Flucht")
                if r == 0:
                    first_row.append(cell.name)
            else:
                check(window.title, place[2] <= 0 or place[3] <= 0 or not inside(place, box),
                      f"Zelle ({r}, {c}) verdeckt, aber mit Platz {place}")
            if cell.getState().contains(pyatspi.STATE_EDITABLE):
                check(window.title, (cell.name or "").strip(), f"Zelle ({r}, {c}) ohne Namen")
    # The cells shown fill the table from its first row and column: nothing
    # painted is reported hidden.
    check(window.title, count > 0 and 0 in lefts and 0 in tops,
          "erste Zeile oder Spalte nicht auf dem Schirm")
    return count, first_row


# --- The windows -----------------------------------------------------------

def signed_drill(path, title, solve=False):
    window = Window(path, title)
    named_controls = check_names(window)
    press_button(window.node, "Neu")
    numbers = wait_for("Aufgabe", lambda: labels(window.node, r"\s*\d+"))
    operator = labels(window.node, r"[+-]")
    signs = labels(window.node, r"\s*-?")
    if solve:
        answer = str(int(numbers[0]) + int(numbers[1]))
        task = f"{numbers[0].strip()} {operator[0]} {numbers[1].strip()}"
    else:
        answer, task = "0", f"{len(numbers)} Zahlen, {len(signs)} Vorzeichen"
    type_text(window.node, "Ergebnis", answer)
    press_button(window.node, "Prüfen")
    said = verdict(window.node)
    print(f"{title}: {named_controls} Bedienelemente benannt; Aufgabe {task}; "
          f"eingegeben {answer}; Urteil „{said}“")
    if solve:
        check(title, said == "Das Ergebnis ist richtig", "richtige Summe nicht als richtig gelesen")
    window.close()


def typed_drill(path, title, edits, answer="0", pressed=("Neu",),
                pattern=r"Das Ergebnis ist (richtig|falsch)"):
    window = Window(path, title)
    named_controls = check_names(window)
    for name in pressed:
        press_button(window.node, name)
    for edit in edits:
        type_text(window.node, edit, answer)
    press_button(window.node, "Prüfen")
    said = verdict(window.node, pattern)
    correction = labels(window.node, r"Richtig.*")
    if correction and title.startswith("Flächenberechnungen"):
        # The right area is written as the desktop writes numbers.
        separator = "," if os.environ.get("LANG", "").startswith(("de_DE", "de_AT")) else "."
        check(title, re.fullmatch(r"Richtig: \d+(%s\d+)? cm²" % re.escape(separator),
                                  correction[0]) is not None,
              f"Zahl nicht wie auf diesem Desktop geschrieben: {correction[0]}")
    print(f"{title}: {named_controls} Bedienelemente benannt; "
          f"{', '.join(edits)} := {answer}; gelesen „{said}“"
          + (f", „{correction[0]}“" if correction else ""))
    window.close()


def brackets():
    title = "Mit Klammern rechnen"
    window = Window(["Klasse 5", "Negative Zahlen", "Mit Klammern rechnen"], title)
    named_controls = check_names(window)
    press_button(window.node, "Neu")
    before = labels(window.node, r".+")
    press_button(window.node, "Prüfen")
    solution = wait_for("Lösung", lambda: [t for t in labels(window.node, r"\s*-?\d+")
                                          if labels(window.node, r".+").count(t) > before.count(t)])
    print(f"{title}: {named_controls} Bedienelemente benannt; Lösung gelesen: {solution[0]}")
    window.close()


def difficulty():
    title = "Schwierigkeitsgrad"
    window = Window(["Voreinstellungen", "Schwierigkeitsgrad"], title)
    named_controls = check_names(window)
    chosen = [n.name for n in find_all(window.node, lambda n: n.getRole() ==
                                       pyatspi.ROLE_RADIO_BUTTON and
                                       n.getState().contains(pyatspi.STATE_CHECKED))]
    check(title, len(chosen) == 1, f"gewählt: {chosen}")
    print(f"{title}: {named_controls} Bedienelemente benannt; gewählt „{', '.join(chosen)}“")
    window.close()


def score_table():
    title = "Gesamtauswertung"
    window = Window(["Auswertungen", "Gesamtauswertung"], title)
    named_controls = check_names(window)
    table = wait_for("Tabelle", lambda: named(window.node, pyatspi.ROLE_TABLE, title))
    cells = table.queryTable()
    box = extents(table)
    columns = ["Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."]
    rows = ["Addieren", "Subtrahieren", "Geschickt R.", "Flächenberechnungen", "Umrechnungen",
            "Kürzen", "Erweitern"]
    headers = []
    for c in range(cells.nColumns):
        header = cells.getColumnHeader(c)
        headers.append(header.name if header else None)
        if header:
            check(title, is_showing(header) and inside(extents(header), box),
                  f"Spaltenkopf {header.name} nicht auf dem Schirm")
    row_headers = []
    for r in range(cells.nRows):
        header = cells.getRowHeader(r)
        row_headers.append(header.name if header else None)
        if header:
            check(title, is_showing(header) and inside(extents(header), box),
                  f"Zeilenkopf {header.name} nicht auf dem Schirm")
    check(title, headers == columns, f"Spaltenköpfe {headers}")
    check(title, row_headers == rows, f"Zeilenköpfe {row_headers}")
    count, _ = check_cells(window, table, len(rows), len(columns))
    check(title, count == len(rows) * len(columns), f"nur {count} Zellen auf dem Schirm")
    wrong = cells.getAccessibleAt(0, 2)
    print(f"{title}: {named_controls} Bedienelemente benannt; Spalten {', '.join(map(str, headers))}; "
          f"Zeilen {', '.join(map(str, row_headers))}; {count} Zellen auf dem Schirm; "
          f"(Addieren, Falsch) = {wrong.name}")
    window.close()


def error_list():
    title = "Fehlerliste"
    window = Window(["Auswertungen", "Fehlerliste"], title)
    named_controls = check_names(window)
    memo = wait_for("Fehlerliste", lambda: named(window.node, pyatspi.ROLE_TEXT, title))
    text = memo.queryText().getText(0, -1)
    lines = [line for line in text.splitlines() if line.strip()]
    check(title, len(lines) >= 1, "keine Zeile der falschen Antworten")
    print(f"{title}: {named_controls} Bedienelemente benannt; {len(lines)} Zeilen, "
          f"die letzte „{lines[-1] if lines else ''}“")
    window.close()


def sheet(path, title, task_rows, pattern):
    window = Window(path, title)
    named_controls = check_names(window)
    press_button(window.node, "Neu")
    table = wait_for("Rechenblatt", lambda: named(window.node, pyatspi.ROLE_TABLE, "Rechenblatt"))
    cells = table.queryTable()
    headers = [cells.getColumnHeader(c) for c in range(cells.nColumns)]
    check(title, not any(headers), "Spaltenköpfe, die niemand sieht")
    count, first_row = check_cells(window, table, cells.nRows, cells.nColumns)
    wait_for("Aufgabenzeile", lambda: "".join(cells.getAccessibleAt(0, c).name or ""
                                               for c in range(cells.nColumns)))
    below = extents(cells.getAccessibleAt(task_rows, 0))
    for r in range(task_rows):
        task = cells.getAccessibleAt(r, 0)
        check(title, is_showing(task) and inside(extents(task), extents(table)),
              f"Aufgabenzeile {r} nicht auf dem Schirm")
        check(title, extents(task)[1] < below[1], f"Aufgabenzeile {r} nicht über dem Rechenfeld")
    row = [name for name in first_row]
    while row and not re.fullmatch(r"\S+", row[-1]):
        row.pop()
    if title.startswith("D"):
        check(title, re.fullmatch(r"\d+,?\d*:\d+,?\d*=", "".join(row)) is not None,
              f"Aufgabenzeile falsch aufgebaut: {row}")
    press_button(window.node, "Prüfen")
    said = verdict(window.node, pattern)
    print(f"{title}: {named_controls} Bedienelemente benannt; {cells.nRows} × {cells.nColumns} "
          f"Kästchen, {count} auf dem Schirm; Aufgabenzeile "
          + " ".join(f"[{cell}]" for cell in row) + f"; gelesen „{said}“")
    window.close()


def board(path, title, check_button):
    window = Window(path, title)
    named_controls = check_names(window)
    canvas = wait_for("Zeichenfläche", lambda: named(window.node, pyatspi.ROLE_IMAGE, "Zeichenfläche")
                      or find_all(window.node, lambda n: n.name == "Zeichenfläche"))
    hint = wait_for("Hinweis", lambda: labels(window.node, r".{10,}"))
    if check_button:
        press_button(window.node, "Prüfen")
    print(f"{title}: {named_controls} Bedienelemente benannt; Hinweis „{hint[0]}“")
    window.close()
