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
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

FAILURES = []


def fail(window, message):
    FAILURES.append(f"{window}: {message}")
    print(f"  FEHLER: {message}")


def check(window, condition, message):
    if not condition:
        fail(window, message)
    return condition


# --- Finding things --------------------------------------------------------

def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def find_all(node, predicate, into_tables=False):
    found = []
    stack = [node]
    while stack:
        current = stack.pop()
        if current is None:
            continue
        try:
            if predicate(current):
                found.append(current)
            if current.getRole() == pyatspi.ROLE_TABLE and not into_tables:
                continue
        except Exception:
            continue
        stack.extend(reversed(children(current)))
    return found


def wait_for(what, getter, timeout=20.0):
    end = time.time() + timeout
    while True:
        result = getter()
        if result or time.time() > end:
            break
        time.sleep(0.1)
    if not result:
        raise TimeoutError(f"nicht gefunden: {what}")
    return result


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "zifferion":
            return app
    return None


def named(root, role, name):
    hits = find_all(root, lambda n: n.getRole() == role and n.name == name)
    return hits[0] if hits else None


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown(root, role, name):
    hits = find_all(root, lambda n: n.getRole() == role and n.name == name and is_showing(n))
    return hits[0] if hits else None


def labels(window, pattern):
    return [n.name for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                     and is_showing(n)
                                     and re.fullmatch(pattern, n.name or ""))]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def press(node):
    """Presses a button by its action. Qt answers at once and lets the button
    go a moment later, which is when the click happens: so wait for that."""
    node.queryAction().doAction(0)
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        time.sleep(0.05)
        end = time.time() + 10
        while node.getState().contains(pyatspi.STATE_PRESSED) and time.time() < end:
            time.sleep(0.05)


def press_button(window, name):
    button = wait_for(f"Knopf {name}", lambda: shown(window, pyatspi.ROLE_PUSH_BUTTON, name))
    press(button)


def type_text(window, edit_name, text):
    edit = wait_for(f"Eingabefeld {edit_name}",
                    lambda: shown(window, pyatspi.ROLE_TEXT, edit_name))
    edit.queryEditableText().setTextContents(text)
    typed = edit.queryText().getText(0, -1)
    if typed != text:
        raise RuntimeError(f"{edit_name}: „{typed}“ statt „{text}“ im Eingabefeld")


def verdict(window, pattern=r"Das Ergebnis ist (richtig|falsch)"):
    try:
        return wait_for("Urteil", lambda: labels(window, pattern), timeout=10)[0]
    except TimeoutError:
        raise TimeoutError("kein Urteil; gelesen: " + " | ".join(labels(window, r".+")))


# --- Windows ---------------------------------------------------------------

TRIGGER = """
import sys
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
node = [a for a in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
        if a is not None and a.name == 'zifferion'][0]
def item(under, name):
    for i in range(under.childCount):
        child = under.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_MENU_ITEM and child.name == name:
            return child
        if child.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU,
                               pyatspi.ROLE_MENU):
            hit = item(child, name)
            if hit:
                return hit
for name in sys.argv[1:]:
    node = item(node, name)
try:
    node.queryAction().doAction(0)
except Exception:
    pass
"""


def menu_item(path):
    node = application()
    for name in path:
        hits = [n for n in find_all(node, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
                                    and n.name == name) if n is not node]
        if not hits:
            return None
        node = hits[0]
    return node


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


def alert():
    for frame in children(application()):
        if frame is not None and frame.getRole() == pyatspi.ROLE_ALERT:
            return frame
    return None


def message_text(box):
    return " ".join(labels(box, r".+"))


def dismiss(box):
    for button in find_all(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON):
        press(button)
        return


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


# --- By keyboard alone ------------------------------------------------------
# The keys go through the X server as a keyboard's do, to the window that has
# the keyboard focus; the tour only reads over the accessibility bus.

def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def settled(read, timeout=5.0):
    """What read() gives once the program has taken in the keys sent: keys
    travel through the X server, questions over the accessibility bus, and
    the program may answer a question before it has seen the last key."""
    last = read()
    end = time.time() + timeout
    while time.time() < end:
        time.sleep(0.1)
        now = read()
        if now == last:
            return now
        last = now
    return last


def until(read, wanted, timeout=5.0):
    """What read() gives once it gives what is wanted, or at the time-out."""
    end = time.time() + timeout
    value = read()
    while not wanted(value) and time.time() < end:
        time.sleep(0.05)
        value = read()
    return value


def focus_window(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                            "^" + re.escape(title) + "$"], capture_output=True, text=True)
    for window_id in found.stdout.split():
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)


def focused(window):
    hits = find_all(window.node, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return hits[-1] if hits else None


def tab_to(window, predicate, what, limit=40):
    """Presses Tab until the keyboard focus is on what the predicate wants."""
    current = focused(window)
    for _ in range(limit):
        if current is not None and predicate(current):
            return current
        before = current.path if current is not None else None
        keys("Tab")
        current = until(lambda: focused(window),
                        lambda now: now is not None and now.path != before, timeout=2)
    raise TimeoutError(f"mit Tab nicht erreicht: {what}")


def centre(node):
    x, y, w, h = extents(node)
    return x + w / 2, y + h / 2


def carry(tile, target):
    """Moves the focused tile with the arrow keys (Shift: faster) until its
    middle is over the target, then puts it down with Enter."""
    for _ in range(6):
        x, y = settled(lambda: centre(tile))
        dx, dy = round(target[0] - x), round(target[1] - y)
        if abs(dx) < 5 and abs(dy) < 5:
            break
        steps = []
        for delta, plus, minus in ((dx, "Right", "Left"), (dy, "Down", "Up")):
            key = plus if delta > 0 else minus
            steps += ["shift+" + key] * (abs(delta) // 25) + [key] * (abs(delta) % 25 // 5)
        keys(*steps)
    keys("Return")


def pairs_of(values):
    """The two pairs whose sums are multiples of twenty, and the fifth."""
    for a in range(5):
        for b in range(a + 1, 5):
            for c in range(5):
                for d in range(c + 1, 5):
                    if len({a, b, c, d}) == 4 and (values[a] + values[b]) % 20 == 0 and \
                            (values[c] + values[d]) % 20 == 0:
                        return (a, b), (c, d), ({0, 1, 2, 3, 4} - {a, b, c, d}).pop()
    return None


def clever_addition_by_keyboard():
    """Sets the paired tiles into the brackets and types the sum, all by
    keyboard: Tab to each tile, arrow keys to carry it, Enter to put it
    down; Tab to the sum, type it, Alt+P for "Prüfen"."""
    title = "Geschicktes Rechnen"
    window = Window(["Klasse 5", "Geschickes Rechnen"], title)
    named_controls = check_names(window)
    focus_window(title)
    if shown(window.node, pyatspi.ROLE_PUSH_BUTTON, "Neu") is not None:
        keys("alt+n")
        wait_for("Knopf Prüfen", lambda: shown(window.node, pyatspi.ROLE_PUSH_BUTTON, "Prüfen"))
    tiles = find_all(window.node, lambda n: re.match(r"Zahl \d+, ", n.name or "") is not None)
    check(title, len(tiles) == 5, f"{len(tiles)} Kärtchen statt 5")
    values = [int(re.match(r"Zahl (\d+)", t.name).group(1)) for t in tiles]
    grouping = pairs_of(values)
    if not check(title, grouping is not None, f"keine Paare in {values}"):
        window.close()
        return
    row_y = centre(named(window.node, pyatspi.ROLE_LABEL, "("))[1]
    texts = sorted((n for n in find_all(window.node, lambda n: n.getRole() == pyatspi.ROLE_LABEL
                                        and n.name in ("(", "+", ")")
                                        and abs(centre(n)[1] - row_y) < 5)),
                   key=lambda n: extents(n)[0])
    edges = [(extents(n)[0], extents(n)[0] + extents(n)[2]) for n in texts]
    gaps = [(edges[0][1] + edges[1][0]) / 2, (edges[1][1] + edges[2][0]) / 2,
            (edges[4][1] + edges[5][0]) / 2, (edges[5][1] + edges[6][0]) / 2,
            edges[7][1] + 40]
    (a, b), (c, d), e = grouping
    places = ["in der ersten Klammer links", "in der ersten Klammer rechts",
              "in der zweiten Klammer links", "in der zweiten Klammer rechts",
              "hinter den Klammern"]
    for gap, index in enumerate((a, b, c, d, e)):
        tile = tiles[index]
        tab_to(window, lambda n: n.path == tile.path, tile.name)
        carry(tile, (gaps[gap], row_y))
        name = until(lambda: tile.name, lambda now: now.endswith(places[gap]))
        check(title, name == f"Zahl {values[index]}, {places[gap]}",
              f"Kärtchen steht nicht {places[gap]}: {name}")
    tab_to(window, lambda n: n.name == "Gesamtsumme", "Gesamtsumme")
    total = sum(values)
    type_keys(str(total))
    keys("alt+p")
    said = verdict(window.node)
    check(title, said == "Das Ergebnis ist richtig", f"Summe {total} nicht als richtig gelesen")
    print(f"{title} (Tastatur): {named_controls} Bedienelemente benannt; "
          + "; ".join(t.name for t in tiles) + f"; Summe {total} getippt; Urteil „{said}“")
    window.close()


def cursor_of(board):
    """The board's cursor as its description tells it: boxes and pixels."""
    found = re.match(r"Cursor bei Kästchen (\d+), (\d+)(?:, ([^.]*))?", board.description or "")
    if found is None:
        return None
    x, y = int(found.group(1)) * 20, int(found.group(2)) * 20
    beyond = found.group(3) or ""
    right = re.search(r"(\d+) Pixel weiter rechts", beyond)
    down = re.search(r"(\d+) Pixel weiter unten", beyond)
    return x + (int(right.group(1)) if right else 0), y + (int(down.group(1)) if down else 0)


def mirror_point_by_keyboard():
    """Finds the mirror point of the two triangles, by keyboard: Tab to the
    point tool and Space to choose it, Tab to the board, the arrow keys (with
    Shift a pixel) to bring its cursor to the point, Space to mark it, Alt+P
    to show the solution. Through a point reflection the triangles' mirror
    point is the middle of the board, (400, 300)."""
    title = "Suche den Spiegelpunkt"
    window = Window(["Klasse 6", "Geometrie", "Suche den Spiegelpunkt"], title)
    named_controls = check_names(window)
    focus_window(title)
    tab_to(window, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == "Punkt",
           "Werkzeug Punkt")
    keys("space")
    hint = wait_for("Hinweis des Werkzeugs Punkt", lambda: labels(
        window.node, r"Klicke mit der linken Maustaste auf den Punkt"))[0]
    board = tab_to(window, lambda n: n.name == "Zeichenfläche", "Zeichenfläche")
    start = cursor_of(board)
    if not check(title, start is not None, f"Cursor nicht beschrieben: {board.description}"):
        window.close()
        return
    walked = []
    keys("Right", "Down")
    walked.append(until(lambda: cursor_of(board), lambda at: at != start))
    check(title, walked[-1] == (start[0] + 20, start[1] + 20),
          f"Pfeiltasten: Cursor bei {walked[-1]}, erwartet ein Kästchen weiter")
    keys("shift+Right")
    walked.append(until(lambda: cursor_of(board), lambda at: at != walked[-1]))
    check(title, walked[-1][0] == walked[-2][0] + 1, f"Umschalt+Pfeil: Cursor bei {walked[-1]}")
    for _ in range(4):
        x, y = settled(lambda: cursor_of(board))
        dx, dy = 400 - x, 300 - y
        if (dx, dy) == (0, 0):
            break
        steps = []
        for delta, plus, minus in ((dx, "Right", "Left"), (dy, "Down", "Up")):
            key = plus if delta > 0 else minus
            steps += [key] * (abs(delta) // 20) + ["shift+" + key] * (abs(delta) % 20)
        keys(*steps)
    at = until(lambda: cursor_of(board), lambda now: now == (400, 300))
    check(title, at == (400, 300), f"Cursor nicht beim Spiegelpunkt: {at}")
    keys("space")
    keys("alt+p")
    # "Prüfen" shows the solution and says so in the window's title.
    window.title = "Suche zu den Dreiecken den Spiegelpunkt"
    wait_for("Lösung", window.find, timeout=10)
    print(f"{title} (Tastatur): {named_controls} Bedienelemente benannt; Werkzeug „Punkt“ "
          f"per Leertaste, Hinweis „{hint}“; Cursor {start} → {walked} → {at}, "
          f"„{board.description.split('.')[0]}“; Punkt gesetzt, Lösung gezeigt "
          f"(Titel „{window.title}“)")
    window.close()


def angle_quiz_by_keyboard():
    """Answers the angle quiz with the keyboard: Tab into the answers, Space
    on one of them; the verdict is read where the task's hint was."""
    title = "Winkelarten"
    window = Window(["Klasse 6", "Geometrie", "Winkelarten"], title)
    named_controls = check_names(window)
    answers = ("rechter Winkel", "gestreckter Winkel", "spitzer Winkel", "stumpfer Winkel",
               "überstumpfer Winkel")
    focus_window(title)
    chosen = tab_to(window, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and
                    n.name in answers, "eine Winkelart")
    keys("space")
    said = verdict(window.node)
    print(f"{title} (Tastatur): {named_controls} Bedienelemente benannt; "
          f"„{chosen.name}“ per Leertaste gewählt; Urteil „{said}“")
    window.close()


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
        if only and not any(word in repr(step.__code__.co_consts) + step.__name__
                            for word in only):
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
