#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game of one person against one Casual computer with the
keyboard only, and reads it as a screen reader would. In the New Game dialog:
types the person's name, reaches "Play Solo" with Tab, chooses "With Friends"
with Down, goes on with Tab to the second seat's list of who plays, takes
"Computer (Casual)" with Down, and Enter starts. S switches the sound off.
Each of the person's turns is played as play_by_keys.py plays one; at the
start of each of the computer's turns F finishes it at once. At the
"Quorbel - Results" window Tab and Enter press Close, which returns to the
finished table, where V opens the review of the game.
Exits 0 when all is right, 1 with the reason otherwise. Every wait is bounded.

How the two final totals are checked against the cards. The card on screen is
always the player on turn's, and it switches at each commit, so each card is
read while its player is on turn:
- The person: each box's points are taken as the box offered them (its
  preview, or 0 after "Enter 0 for your ...?"), and summed here with the
  bonus. At the start of the person's next turn, and on the final card that
  the main window shows once the game is over, every box must read what was
  summed, and the card's totals must agree with its boxes.
- The computer: at the start of each of its turns, before F, its card is
  read; its totals must agree with its boxes and with its total in the
  "Standings" list. After F the panel's spoken name must carry its choice
  as the screen shows it, and the standings must have grown by the points
  the computer announced for the box it chose (a box open on the card just
  read), or by a five of a kind's in the Quorbel box. So its final total is
  the card read at its last turn plus its last, announced choice.
Both final totals must then read the same in the "Standings" list and in the
"Results" list, and the heading must name the winner with the top total.

Runs inside the session tests/a11y/run.sh sets up, with the program started
on a fresh store.
"""

import re
import sys

import pyatspi

from check_main_window import CAPTIONS, Failed, application, names, run, spoken, wait_for, window
from play_by_keys import Card, card_total, close_by_keys, focused, key, play_turn, roll_label

PERSON = "Kay"
COMPUTER = "Computer (Casual)"  # the name the dialog offers the Casual seat
TURNS = 13
QUORBEL = CAPTIONS.index("Quorbel")
ROW = re.compile(r"^(?:(\d+)\. )?(.*): (\d+) points?(, on turn)?$")
CHOICE = re.compile(r"^%s (?:chooses (.+) for (\d+) points?|gives up (.+))\.$" % re.escape(COMPUTER))


def items(found, what):
    """The spoken rows of a list, parsed to (shown name, points, on turn)."""
    rows = []
    for child in found:
        child.clearCache()
        if child.name and child.getState().contains(pyatspi.STATE_SHOWING):
            m = ROW.match(child.name)
            if m is None:
                raise Failed("the %s list reads %r" % (what, child.name))
            rows.append((m.group(2), int(m.group(3)), bool(m.group(4))))
    return rows


class Panel:
    """The main window's side panel, found once: the "Standings" list and the
    status label beside it, whose spoken name is the latest news (what the
    screen reader is told as an alert)."""

    def __init__(self, main):
        self.list = names(main)["Standings"]
        self.status = next(o for o in self.list.parent if o is not None and o.getRole() == pyatspi.ROLE_LABEL)

    def standings(self):
        """{who: (points, on turn)}, the person's row keyed by PERSON and the
        computer's by COMPUTER (its row adds its strength)."""
        rows = items(self.list, "Standings")
        found = {}
        for name, points, on_turn in rows:
            who = PERSON if name == PERSON else COMPUTER if name.startswith(COMPUTER) else None
            if who is None or who in found:
                raise Failed("unexpected standings: %s" % rows)
            found[who] = (points, on_turn)
        if len(found) != 2:
            raise Failed("the standings lack a player: %s" % rows)
        return found

    def on_turn(self, who):
        return self.standings()[who][1]

    def news(self):
        return spoken(self.status)


def results_window():
    return window("Quorbel - Results")


def text(obj):
    obj.clearCache()
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def start_game():
    """The New Game dialog from the keyboard: the person against a Casual computer."""
    dialog = wait_for("the New Game dialog", lambda: window("Quorbel - New Game"))
    found = names(dialog)
    first, solo = found["Player 1 name"], found["Play Solo"]
    wait_for("the Player 1 name field to have the focus", lambda: focused(first))
    for letter in PERSON:
        key(letter)
    for _ in range(6):  # from the name field round to the options
        key("Tab")
        if focused(solo):
            break
    wait_for("Play Solo to have the focus", lambda: focused(solo))
    key("Down")
    wait_for("With Friends to be chosen", lambda: fresh_state(found["With Friends"], pyatspi.STATE_CHECKED))
    # The seats are built when friends are first shown.
    second = wait_for("the second seat's name field", lambda: names(dialog).get("Player 2 name"))
    plays = wait_for("the second seat", lambda: fresh_state(second, pyatspi.STATE_SHOWING) and seat_kind(second))
    for _ in range(6):  # on through the seats to the second seat's kind
        key("Tab")
        if focused(plays):
            break
    wait_for("the second seat's kind to have the focus", lambda: focused(plays))
    key("Down")
    wait_for("the computer's name to be offered", lambda: text(second) == COMPUTER and spoken(plays) == COMPUTER)
    key("Return")
    wait_for("the dialog to close", lambda: window("Quorbel - New Game") is None)
    return wait_for("the main window", lambda: window("Quorbel"))


def seat_kind(name_field):
    """The list of who plays a seat: the combo box after the seat's name field.
    (Its spoken name is the kind chosen; see the report on the seat lists'
    names.)"""
    row = list(name_field.parent)
    at = row.index(name_field)
    kind = row[at + 1] if at + 1 < len(row) else None
    return kind if kind is not None and kind.getRole() == pyatspi.ROLE_COMBO_BOX else None


def fresh_state(obj, state):
    obj.clearCache()
    return obj.getState().contains(state)


def check_person_card(card, offered):
    """The person's card on screen holds the points summed so far; returns
    the boxes' points. A box scored by five of a kind (offered None) is taken
    from the card."""
    points, grand = card_total(card)
    for box, expected in offered.items():
        if box not in points or (expected is not None and points[box] != expected):
            raise Failed("%s reads %r, offered %s" % (CAPTIONS[box], spoken(card.boxes[box]), expected))
    if set(points) - set(offered):
        raise Failed("the person's card has boxes not chosen: %s" % sorted(points))
    offered.update(points)  # a five of a kind's Quorbel box, as the card reads it
    return grand


def computer_turn(panel, card, seen):
    """Reads the computer's card at the start of its turn, checks it against
    the card read at its turn before (`seen`: points by box and total) and
    against its standing, and finishes the turn with F. Returns the card read."""
    before = panel.standings()[COMPUTER]
    points, grand = card_total(card)
    if panel.standings()[COMPUTER] != before or not before[1]:
        raise Failed("the computer's turn moved on while its card was read")
    if grand != before[0]:
        raise Failed("the computer's card totals %d, its standing reads %d" % (grand, before[0]))
    # One box more, or a five of a kind's 100 in the Quorbel box; the rest as before.
    new = set(points) - set(seen[0])
    grown = [b for b in seen[0] if points.get(b) != seen[0][b]]
    if len(new) + len(grown) > 1 or grown not in ([], [QUORBEL]) or grand < seen[1]:
        raise Failed("the computer's card went from %s to %s" % (seen, (points, grand)))
    said = panel.news()
    if said.split("\n")[-1] != "%s's turn" % COMPUTER:
        raise Failed("the status reads %r on the computer's turn" % said)
    key("f")
    wait_for("the computer's turn to end", lambda: results_window() or panel.on_turn(PERSON), seconds=15)
    if not results_window():
        chosen_as_told(panel, points, grand)
    return points, grand


def chosen_as_told(panel, points, grand):
    """After the computer's turn the panel's spoken name carries what the
    screen shows: its choice, then whose turn it is. A told choice accounts
    for the computer's new total (a five of a kind ends a turn untold)."""
    said = panel.news()
    lines = said.split("\n")
    if lines[-1] != "%s's turn" % PERSON:
        raise Failed("the status reads %r after the computer's turn" % said)
    choice = CHOICE.match(lines[0]) if len(lines) == 2 else None
    chosen = choice and (choice.group(1) or choice.group(3))
    total = panel.standings()[COMPUTER][0]
    if chosen not in [c for i, c in enumerate(CAPTIONS) if i not in points]:
        # No choice of this turn told (the line may still say the last
        # turn's): only a five of a kind ends a turn so.
        if total - grand not in (50, 100):
            raise Failed("the computer's choice is not read from the panel: %r" % said)
        return
    if total - grand != int(choice.group(2) or 0):
        raise Failed("the computer's total went from %d to %d after %r" % (grand, total, said))


def last_choice(panel, seen):
    """The computer's last choice, told as the game ended, accounts for its
    final total beyond the card read at its last turn (`seen`). Returns the
    final total."""
    points, grand = seen
    total = panel.standings()[COMPUTER][0]
    said = panel.news()
    choice = CHOICE.match(said.split("\n")[0])
    chosen = choice and (choice.group(1) or choice.group(3))
    if chosen in [c for i, c in enumerate(CAPTIONS) if i not in points]:
        if total - grand != int(choice.group(2) or 0):
            raise Failed("the computer's total went from %d to %d after %r" % (grand, total, said))
    else:
        # No choice told: only five of a kind ends a turn so, 50 in the open
        # Quorbel box, 100 more in one that holds points.
        quorbel = points.get(QUORBEL)
        if quorbel == 0 or total - grand != (50 if quorbel is None else 100):
            raise Failed("the computer's last turn is not told: %r; its total went from %d to %d"
                         % (said, grand, total))
    return total


def check():
    main = start_game()
    card = wait_for("the fresh scorecard", lambda: Card(main))
    label = wait_for("the roll label", lambda: roll_label(main))
    panel = wait_for("the standings", lambda: Panel(main))
    # Sound off (S): the sounds play one after another as they come, so with
    # them F would take seconds to finish the computer's turn.
    key("s")
    wait_for("the sound to go off", lambda: names(main).get("Sound: off"))
    offered = {}  # the person's boxes: the points each was offered
    seen = ({}, 0)  # the computer's card as read at its last turn
    over = lambda: results_window() is not None
    computer_on = lambda: over() or panel.on_turn(COMPUTER)

    for turn in range(1, TURNS + 1):
        wait_for("the person's turn %d" % turn, lambda: panel.on_turn(PERSON))
        said = panel.news()
        if said.split("\n")[-1] != "%s's turn" % PERSON:
            raise Failed("the status reads %r on the person's turn %d" % (said, turn))
        grand = check_person_card(card, offered)
        if panel.standings()[PERSON][0] != grand:
            raise Failed("the person's standing %s disagrees with the card's %d" % (panel.standings(), grand))
        box, points = play_turn(main, card, label, turn, ended=computer_on)
        if box is not None:
            offered[box] = points
        else:
            offered[QUORBEL] = None  # five of a kind: read from the card
        wait_for("the computer's turn %d" % turn, computer_on)
        if over():
            raise Failed("the game ended after the person's turn %d" % turn)
        seen = computer_turn(panel, card, seen)

    result = wait_for("the result window", results_window)
    computer = last_choice(panel, seen)
    # The game is over: the card shows the person's again, final.
    person = check_person_card(card, offered)
    final = panel.standings()
    if (final[PERSON][0], final[COMPUTER][0]) != (person, computer):
        raise Failed("the final standings %s disagree with the cards (%d, %d)" % (final, person, computer))
    rows = items(names(result)["Results"], "Results")
    totals = {PERSON if name == PERSON else COMPUTER if name.startswith(COMPUTER) else name: p
              for name, p, _ in rows}
    if totals != {PERSON: person, COMPUTER: computer}:
        raise Failed("the result window reads %s; the cards total %d and %d" % (rows, person, computer))
    top = max(person, computer)
    heading = [n for n in names(result) if n.endswith(" %d points" % top) and ("wins" in n or "share" in n)]
    winner = PERSON if person > computer else COMPUTER
    if not heading or (person != computer and not heading[0].startswith(winner)):
        raise Failed("the result window's heading does not name %s with %d points: %s" % (
            winner, top, sorted(names(result))))

    close_by_keys(result, "result window")
    print("%s; %s" % (heading[0], ", ".join("%s %d" % (n, p) for n, p, _ in rows)))
    # Closed, the results leave the finished table, whose review still opens.
    wait_for("the results to close", lambda: results_window() is None)
    if application() is None or window("Quorbel") is None:
        raise Failed("closing the results ended the program")
    key("v")
    wait_for("the review of the finished game", lambda: window("Quorbel - Review"))
    key("Escape")
    wait_for("the review to close", lambda: window("Quorbel - Review") is None)


if __name__ == "__main__":
    sys.exit(run(check, "game against the computer"))
