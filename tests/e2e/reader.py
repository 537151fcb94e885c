#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader's side of the game: a client of the desktop's accessibility bus that follows
the focus and the names it is told of, as a screen reader does, while xdotool presses the keys.
It reads the focused cell's name after arrow keys and after a swap, counts the events a swap
sends, reads the definition of a hint asked by keys, and finds the save panel's column headers
offered as text, with nothing to press. It creates the file named by its first argument once it listens, and waits for the
file named by its second, which tells that the player's name is typed. Exits with 1 and a word on
what it missed."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

focus = []  # the objects that took the focus, in order
renamed = []  # the new names and the notifications the game told of, in order
told = []  # every event the game sent, in order


def on_event(event):
    told.append(event.type)
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1:
            focus.append(event.source)
    elif event.type.startswith("object:property-change:accessible-name"):
        renamed.append(event.source.name)
    elif event.type.startswith("object:state-changed:showing") and event.detail1:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            renamed.append(event.source.name)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def fail(what):
    print("FAIL: " + what, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        if condition():
            return
    fail(what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)
    pump(0.5)


def the_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and (app.name or "").lower() == "zelvo":
            return app
    return None


def reads_focus(name, after):
    """The reader says the name of the control that now holds the focus, and its description,
    as a screen reader presents a control."""
    wait_for(lambda: focus and focus[-1].name == name,
             "after %s the focused control reads %r, not %r"
             % (after, focus[-1].name if focus else None, name))
    print("reader, after %s: %s %s" % (after, name, focus[-1].description))


def hears(name, after):
    """The reader is told of a new name, or a notification that says it."""
    wait_for(lambda: any(name in heard for heard in renamed),
             "after %s nobody told of %r (heard %r)" % (after, name, renamed[-5:]))
    print("reader, after %s, hears: %s" % (after, name))


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def actions_of(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def save_panel():
    game = the_game()
    for obj in descendants(game) if game else []:
        if obj.getRoleName() == "dialog" and obj.name == "Запись":
            return obj
    return None


HEADERS = ["Имя Игрока", "Уровень", "Игра", "Ходов", "Рейтинг"]


def main(ready, named):
    # Listening before the game starts, so that it knows from its first moment what to tell.
    pyatspi.Registry.registerEventListener(on_event, "object")
    pump(0.5)
    open(ready, "w").close()
    wait_for(lambda: os.path.exists(named), "the name was not typed", 60)
    wait_for(lambda: the_game() is not None, "the game is not on the accessibility bus")

    keys("Return")
    reads_focus("Строка 1, столбец 1: А, не на месте", "the name")
    keys("Right")
    reads_focus("Строка 1, столбец 2: А, на своем месте", "Right")
    keys("Left", "space")
    hears("Строка 1, столбец 1: А, не на месте, выбрана", "a pick")
    # Keys faster than the reader, which presented none of the cells between: the row it comes
    # to is read whole, and the cell says where the focus stands in it.
    keys("Down", "Down", "Right")
    reads_focus("столбец 2: П, не на месте", "Down Down Right")
    if focus[-1].description != "Фокус в столбце 2: П.":
        fail("after Down Down Right the cell says %r" % focus[-1].description)
    before = len(told)
    keys("space")
    hears("Строка 3, столбец 2: А, на своем месте", "the swap")
    # A swap tells its result in a handful of events, not one for every cell of the board.
    pump(1)
    swap = told[before:]
    if len(swap) > 8:
        fail("a swap sent %d events: %r" % (len(swap), swap))
    print("reader, the events of a swap: %r" % swap)
    if focus[-1].name != "столбец 2: А, на своем месте":
        fail("after the swap the focused cell reads %r" % focus[-1].name)
    print("reader, the focused cell after the swap: " + focus[-1].name)

    # The hint mode on the hint label, back to the board, over to cell 0's right half: its row.
    keys("shift+Tab")
    reads_focus("Подсказка", "Shift+Tab")
    keys("space")
    hears("В каких строках или столбцах?", "Space on the hint label")
    keys("Tab", "Up", "Up", "Left")
    reads_focus("Строка 1, столбец 1: П, на своем месте", "Tab Up Up Left")
    description = focus[-1].description
    if not description.endswith("Эта строка ?"):
        fail("cell 0 says it asks %r, not for its row" % description)
    print("reader, what cell 0 asks: " + description)
    keys("space")
    hears("родственник", "a hint asked by Space")

    # The save panel's column headers share a click handler that does nothing there: they are
    # text to read, and only its buttons offer a press.
    keys("ctrl+s")
    wait_for(lambda: save_panel() is not None, "the save panel is not on the accessibility bus")
    shown = list(descendants(save_panel()))
    headers = [obj for obj in shown if obj.name in HEADERS]
    if sorted(obj.name for obj in headers) != sorted(HEADERS):
        fail("the save panel's headers read %r" % [obj.name for obj in headers])
    for header in headers:
        if header.getRoleName() == "push button" or actions_of(header):
            fail("the header %r is a %s offering %r"
                 % (header.name, header.getRoleName(), actions_of(header)))
    print("reader, the save panel's headers: %s, nothing to press"
          % ", ".join("%s (%s)" % (obj.name, obj.getRoleName()) for obj in headers))
    yes = [obj for obj in shown if obj.name == "Да"]
    if not yes or not actions_of(yes[0]):
        fail("the save panel's Да offers nothing to press")
    print("reader, the save panel's Да offers: %r" % actions_of(yes[0]))
    print("PASS: the reader follows the focus, the swap and the hint, and presses only what acts")


main(sys.argv[1], sys.argv[2])
