# SPDX-License-Identifier: GPL-3.0-or-later
"""The tasks the tour answers with the keyboard alone, as a pupil without a
mouse does: a clever-addition task (Tab to each number tile, the arrow keys
to carry it, Enter to put it down), the mirror-point search (the board's
cursor walked by the arrow keys, Space to mark) and the angle quiz (Space on
an answer). The keys go through the X server as a keyboard's do, to the
window that has the keyboard focus; the tour only reads over the
accessibility bus."""
import re
import subprocess
import time

import pyatspi

from a11ytour.atspi import extents, find_all, labels, named, shown, verdict, wait_for
from a11ytour.findings import check
from a11ytour.windows import Window, check_names


# --- Keys and where they went ----------------------------------------------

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


# --- The tasks -------------------------------------------------------------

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

