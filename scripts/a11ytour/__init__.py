# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader's tour of the trainer (scripts/a11y_tour.py) in its
parts, each importing only those listed before it:

findings  the tally of failed checks, printed where they happen
atspi     reading the program over the accessibility bus: finding nodes by
          role and name, the showing state and screen rectangles, pressing
          buttons and menu items, typing into edits, message boxes
windows   a window opened from the menu, the checks every window gets, and
          the readers of the windows the tour reads through the bus alone
keyboard  keys sent through the X server, and the tasks answered with the
          keyboard alone
"""
