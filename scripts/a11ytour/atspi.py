# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the trainer as a screen reader does, over the accessibility
(AT-SPI) bus: nodes found by role and name, the showing state and screen
rectangles, buttons pressed and menu items chosen by their actions, text set
into edits, message boxes read and dismissed. Nothing here knows a window of
the trainer; the bus is asked afresh each time (the entry point turns the
cache off), so every answer is the program's own of the moment."""
import re
import time

import pyatspi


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


# --- Menu items and message boxes ------------------------------------------

# Chooses the menu item at the end of the path given as its arguments
# (python3 -c TRIGGER Klasse 5 ...). A window's menu command answers only when
# the window closes again, so the tour sends it from a process of its own
# (windows.Window) and reads the window meanwhile.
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
