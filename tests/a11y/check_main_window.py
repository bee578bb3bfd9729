#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Quorbel's main window through the accessibility bus (AT-SPI), as a
screen reader would: finds the running program, starts a game from the New
Game dialog with the dialog's own actions, checks the scorecard, the dice and
the commands by their spoken names, rolls by the roll image's press action and
checks that the names follow the dice; then holds and releases dice by the
actions of a hold button and of the dice, and commits a box by its press
action, each checked on the game's state as spoken. Exits 0 when all is
found, 1 with the reason otherwise. Every wait is bounded.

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
          "High Scores", "Sound: on", "About", "Hint", "Coach", "Review Last Game", "Statistics",
          "Help"] +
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


def press(obj, names=("press", "click")):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return
    raise Failed("%r offers no %s action" % (obj.name, names[0]))


def spoken(obj):
    obj.clearCache()
    return obj.name


def sensitive(obj):
    obj.clearCache()
    return obj.getState().contains(pyatspi.STATE_SENSITIVE)


def check_actions(main, dice):
    """The actions of a hold button, of the dice and of a box play the game."""
    objects = names(main)
    if objects.get("Roll 1") is None or objects["Roll 1"].getRole() != pyatspi.ROLE_LABEL:
        raise Failed("the roll label does not read the roll number")
    die = {n: objects[next(d for d in dice if d.startswith("Die %d: " % n))] for n in (2, 4)}
    hold2, clear = objects["Hold die 2"], objects["Clear All Holds"]

    press(hold2, ("toggle",))
    wait_for("the hold button to hold die 2", lambda: spoken(die[2]).endswith(", held")
             and spoken(hold2) == "Release die 2" and sensitive(clear))
    press(die[2])
    wait_for("die 2's action to release it", lambda: not spoken(die[2]).endswith(", held")
             and spoken(hold2) == "Hold die 2" and not sensitive(clear))
    press(die[4])
    wait_for("die 4's action to hold it", lambda: spoken(die[4]).endswith(", held") and sensitive(clear))

    chance = next(o for n, o in objects.items() if n.startswith("Chance: "))
    points = spoken(chance).split(": ")[1].split(",")[0]
    press(chance)
    app = application()
    question = wait_for("the early-finish question", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_ALERT
         and w.getState().contains(pyatspi.STATE_SHOWING)), None))
    press(names(question)["Yes"])
    # The turn is over: the box is scored, the total counts it, the next
    # turn waits for its first roll.
    wait_for("Chance to be scored", lambda: spoken(chance) == "Chance: %s, scored" % points
             and names(main).get("Grand Total: " + points) and names(main).get("Roll Dice"))
    print("acted: held and released dice, " + spoken(chance))


def check_help(main):
    """The Help button opens the help, whose text a screen reader reads."""
    press(names(main)["Help"])
    help_window = wait_for("the help window", lambda: window("Quorbel - Help"))
    text = wait_for("the help's text", lambda: names(help_window).get("Help"))
    content = text.queryText().getText(0, -1)
    for words in ("The Quorbel box", "Three of a Kind", "F1", "Points given away"):
        if words not in content:
            raise Failed("the help's text does not read %r" % words)
    press(names(help_window)["Close"])
    wait_for("the help to close", lambda: window("Quorbel - Help") is None)
    print("read the help: %d characters" % len(content))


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
    check_actions(main, dice)
    check_help(main)


def run(check_all, what):
    """Runs a check and reports it; returns the exit status."""
    try:
        check_all()
    except Failed as failure:
        print("%s failed: %s" % (what, failure), file=sys.stderr)
        return 1
    print("%s passed" % what)
    return 0


if __name__ == "__main__":
    sys.exit(run(check, "a11y check"))
