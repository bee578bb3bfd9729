#!/usr/bin/python3
"""Reads Quorbel's main window through the accessibility bus (AT-SPI), as a
screen reader would: finds the running program, starts a game from the New
Game dialog with the dialog's own actions, checks the scorecard, the dice and
the commands by their spoken names, rolls by the roll image's press action and
checks that the names follow the dice. Exits 0 when all is found, 1 with the
reason otherwise. Every wait is bounded.

Runs inside the session tests/a11y/run.sh sets up, with the program started.
"""

import sys
import time

import pyatspi

WAIT = 30.0  # seconds, for each thing waited for

CAPTIONS = ["Ones", "Twos", "Threes", "Fours", "Fives", "Sixes",
            "Three of a Kind", "Four of a Kind", "Full House", "Small Straight",
            "Large Straight", "Quorbel", "Chance"]
FRESH = ([c + ": open" for c in CAPTIONS] +
         ["Upper Section Total: 0", "Bonus: 0", "Upper Total: 0", "Lower Total: 0",
          "Grand Total: 0", "Roll the dice", "Clear All Holds", "New Game",
          "High Scores", "Sound: on", "About"] +
         ["Die %d: not rolled" % n for n in range(1, 6)] +
         ["Hold die %d" % n for n in range(1, 6)])


class Failed(Exception):
    pass


def wait_for(what, probe, seconds=WAIT):
    """Calls probe until it returns something true; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the tree is still coming up
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failed("timed out waiting for " + what)
        time.sleep(0.2)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "quorbel":
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for w in app:
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def names(root):
    """The name of every object below root, read afresh from the program."""
    found = {}

    def walk(obj, depth):
        if obj is None or depth > 12:
            return
        obj.clearCache()
        if obj.name:
            found.setdefault(obj.name, obj)
        for child in obj:
            walk(child, depth + 1)

    walk(root, 0)
    return found


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            action.doAction(i)
            return
    raise Failed("%r offers no press action" % obj.name)


def start_game():
    dialog = wait_for("the New Game dialog", lambda: window("Quorbel - New Game"))
    objects = names(dialog)
    start = objects.get("Start")
    if start is None:
        raise Failed("the New Game dialog has no Start button")
    if not start.getState().contains(pyatspi.STATE_SENSITIVE):
        # No remembered name: type one into the focused name box.
        entries = [o for o in pyatspi.findAllDescendants(dialog, lambda o: o.getRole() == pyatspi.ROLE_TEXT)
                   if o.getState().contains(pyatspi.STATE_FOCUSED)]
        if not entries:
            raise Failed("the New Game dialog has no focused name box")
        entries[0].queryEditableText().setTextContents("Reader")
        wait_for("Start to be enabled", lambda: start.getState().contains(pyatspi.STATE_SENSITIVE))
    press(start)


def check():
    start_game()
    main = wait_for("the main window", lambda: window("Quorbel"))
    absent = FRESH

    def fresh():
        nonlocal absent
        have = names(main)
        absent = [n for n in FRESH if n not in have]
        return not absent
    try:
        wait_for("the fresh scorecard", fresh, seconds=10)
    except Failed:
        raise Failed("the fresh main window does not name: " + ", ".join(absent))

    roll = names(main)["Roll the dice"]
    press(roll)

    def rolled():
        have = names(main)
        dice = [n for n in have if n.startswith("Die ") and n[len("Die n: "):].isdigit()]
        return len(dice) == 5 and "Roll the dice" in have and dice
    dice = wait_for("the dice to be named with their faces", rolled)
    chance = [n for n in names(main) if n.startswith("Chance: ")]
    faces = sum(int(n.split(": ")[1]) for n in dice)
    if chance != ["Chance: %d, preview" % faces]:
        raise Failed("Chance reads %s after rolling %s" % (chance, sorted(dice)))
    print("read: " + ", ".join(sorted(dice)) + ", " + chance[0])


def main():
    try:
        check()
    except Failed as failure:
        print("a11y check failed: %s" % failure, file=sys.stderr)
        return 1
    print("a11y check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
