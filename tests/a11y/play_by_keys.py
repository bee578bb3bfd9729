#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of Quorbel with the keyboard only, as a player without a
mouse would, and reads the results as a screen reader would: types a name and
starts with Enter in the New Game dialog, switches the sound off with S, rolls
with R, holds and releases with 1 and C, asks for a hint with I, walks the scorecard with Down and Up
and chooses with Enter, answers the questions with N, Y and Enter, and at the
result screen leaves with Tab and Enter. Checks that the final total agrees
with the scorecard and with the result screen. Exits 0 when all is right, 1
with the reason otherwise. Every wait is bounded.

Runs inside the session tests/a11y/run.sh sets up, with the program started
on a fresh store.
"""

import sys
import time

import pyatspi

from check_main_window import CAPTIONS, Failed, application, names, run, spoken, wait_for, window

ROLL_CAPTIONS = ("Roll Dice", "Roll 1", "Roll 2", "Roll 3", "Game Over")
KEYSYMS = {"Down": 0xff54, "Up": 0xff52, "Return": 0xff0d, "Tab": 0xff09, "Escape": 0xff1b}


def key(name):
    """Presses and releases one key, by its X key name or its letter."""
    keysym = KEYSYMS.get(name, ord(name) if len(name) == 1 else None)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.05)


def fresh(obj):
    obj.clearCache()
    return obj


def focused(obj):
    return fresh(obj).getState().contains(pyatspi.STATE_FOCUSED)


def other_window(main):
    """A window of the program other than the main one (a question, the
    celebration, the result screen), or None."""
    app = application()
    for w in app or []:
        if w is not None and w != main and fresh(w).getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def text_of(win):
    return " ".join(n for n in names(win) if n != win.name)


class Card:
    """The main window's controls, found once by their spoken names."""

    def __init__(self, main):
        self.main = main
        found = names(main)
        self.boxes = [found[c + ": open"] for c in CAPTIONS]
        self.dice = [found["Die %d: not rolled" % n] for n in range(1, 6)]
        self.holds = [found["Hold die %d" % n] for n in range(1, 6)]
        self.clear = found["Clear All Holds"]
        self.grand = found["Grand Total: 0"]
        self.upper = found["Upper Total: 0"]
        self.lower = found["Lower Total: 0"]
        self.at = None  # the box the keyboard is on, if any

    def scored(self):
        return [spoken(b).endswith(", scored") for b in self.boxes]

    def settled(self):
        return all(not spoken(d).endswith("rolling") for d in self.dice)


def roll_label(main):
    for n, obj in names(main).items():
        if n in ROLL_CAPTIONS and obj.getRole() == pyatspi.ROLE_LABEL:
            return obj
    return None


def start_game():
    wait_for("the New Game dialog", lambda: window("Quorbel - New Game"))
    for letter in "Kay":
        key(letter)
    key("Return")
    wait_for("the dialog to close", lambda: window("Quorbel - New Game") is None)
    return wait_for("the main window", lambda: window("Quorbel"))


def answer(main, expect, keys):
    """Waits for the question whose text holds `expect` and answers it."""
    box = wait_for("the question " + repr(expect),
                   lambda: (lambda w: w if w and expect in text_of(w) else None)(other_window(main)))
    for k in keys:
        key(k)
    wait_for("the question to close", lambda: other_window(main) != box)


def play_turn(main, card, label, turn, ended=None):
    """Plays one turn of the person on turn: a single roll, then the first
    open box. `ended` tells that the turn is over; by default (solo play) the
    next turn's roll label. Returns the box chosen and the points it was
    offered for, or (None, None) when five of a kind scored the turn at once.
    With `ended` given, the turn is over once it holds: the card on screen may
    then be another player's."""
    solo = ended is None
    if solo:
        ended = lambda: spoken(label) in ("Roll Dice", "Game Over")
    before = card.scored()
    wait_for("the turn to start", lambda: spoken(label) == "Roll Dice")
    key("r")
    wait_for("the roll to start", lambda: spoken(label) != "Roll Dice")
    wait_for("the roll to end", lambda: other_window(main) is None and (ended() or card.settled()))
    if ended() or spoken(label) != "Roll 1":
        return None, None  # five of a kind: scored in the Quorbel box at once

    if turn == 1:
        # Holding and releasing from the keyboard, read back as spoken.
        key("1")
        wait_for("die 1 to be held", lambda: spoken(card.dice[0]).endswith(", held")
                 and spoken(card.holds[0]) == "Release die 1"
                 and card.clear.getState().contains(pyatspi.STATE_SENSITIVE))
        key("c")
        wait_for("the holds to clear", lambda: not spoken(card.dice[0]).endswith(", held")
                 and spoken(card.holds[0]) == "Hold die 1")
        # A hint, spoken: the best move and its expected final score.
        key("i")
        wait_for("the hint to be spoken", lambda: any(n.startswith("Best: ") and "expected final score" in n
                                                      for n in names(main)))

    # The way to the first open box. Without a window manager the main
    # window is not the active one, so the keys reach its focused control but
    # no focus is reported: the walk follows the rules instead. C left the
    # focus outside the card; Enter leaves it on the chosen box.
    target = before.index(False)
    if turn == 1:
        card.at = None
    if card.at is None:
        key("Down")  # into the card: its first open box
        card.at = target
    while card.at != target:
        key("Down" if card.at < target else "Up")
        card.at += 1 if card.at < target else -1

    preview = spoken(card.boxes[target])
    shown = preview.endswith("preview")
    key("Return")
    early = "You still have more rolls."
    if CAPTIONS[target] in ("Full House", "Small Straight", "Large Straight"):
        pass  # no early-finish question for a fixed score
    elif turn == 1:
        answer(main, early, ["n"])  # No: nothing changes
        if card.scored() != before or spoken(card.boxes[target]) != preview:
            raise Failed("No to the question changed the scorecard")
        key("Return")
        answer(main, early, ["y"])
    else:
        answer(main, early, ["Return"])
    if not shown:
        answer(main, "Enter 0 for your %s?" % CAPTIONS[target], ["Return"])
    if solo:
        wait_for("%s to be scored" % CAPTIONS[target],
                 lambda: spoken(card.boxes[target]).endswith(", scored"))
    else:
        wait_for("the turn to end after %s" % CAPTIONS[target], ended)
    return target, number(preview) if shown else 0


def close_by_keys(result, what):
    """Leaves a result window from the keyboard: New Game has the focus, Tab
    reaches Close and Enter presses it."""
    found = names(result)
    new_game, close = found.get("New Game"), found.get("Close")
    if new_game is None or close is None:
        raise Failed("the %s lacks its buttons: %s" % (what, sorted(found)))
    wait_for("New Game to have the focus", lambda: focused(new_game))
    key("Tab")
    wait_for("Close to have the focus", lambda: focused(close))
    key("Return")


def number(spoken):
    return int(spoken.split(": ")[1].split(",")[0])


def card_total(card):
    """The card on screen: its scored boxes' points by box and the grand
    total, which with the upper and lower totals must agree with the boxes
    (the bonus counted once the upper boxes reach 63)."""
    points = {}
    for i, b in enumerate(card.boxes):
        name = spoken(b)
        if name.endswith(", scored"):
            points[i] = number(name)
    upper = sum(p for i, p in points.items() if i < 6)
    lower = sum(p for i, p in points.items() if i >= 6)
    bonus = 35 if upper >= 63 else 0
    grand = number(spoken(card.grand))
    if (number(spoken(card.upper)), number(spoken(card.lower)), grand) != (upper + bonus, lower, upper + bonus + lower):
        raise Failed("totals %s, %s, %s disagree with the boxes (%d + %d bonus, %d)" % (
            spoken(card.upper), spoken(card.lower), spoken(card.grand), upper, bonus, lower))
    return points, grand


def check():
    main = start_game()
    card = wait_for("the fresh scorecard", lambda: Card(main))
    label = wait_for("the roll label", lambda: roll_label(main))
    key("s")
    wait_for("the sound to go off", lambda: names(main).get("Sound: off"))

    for turn in range(1, 14):
        if spoken(label) == "Game Over":
            break
        play_turn(main, card, label, turn)

    result = wait_for("the result screen", lambda: window("Quorbel - High Scores"))
    if spoken(label) != "Game Over":
        raise Failed("the roll label reads %r at the end" % spoken(label))
    if not all(card.scored()):
        raise Failed("not every box is scored: %s" % [spoken(b) for b in card.boxes])
    grand = card_total(card)[1]
    card_names = [spoken(b) for b in card.boxes]
    caption = "Kay's Score %d" % grand
    if caption not in names(result):
        raise Failed("the result screen does not read %r: %s" % (caption, sorted(names(result))))

    close_by_keys(result, "result screen")  # and the program ends
    print("scored: " + ", ".join(card_names) + "; " + caption)
    wait_for("the program to end", lambda: application() is None)


if __name__ == "__main__":
    sys.exit(run(check, "keyboard game"))
