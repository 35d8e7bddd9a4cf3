#!/usr/bin/env python3
"""Autopilot on the touch sticks: the trip of autopilot_keyboard.py (500 m ahead and back above
the start), flown with up to three fingers on the two on-screen sticks, each finger as far from
its stick's centre as the push it gives.

    VELKOR_BINARY=build/dev/app/velkor python3 tests/e2e/autopilot_sticks.py

Written from docs/automation.md alone ("Flying the drone"); the e2e suite test_autopilot.py runs
it. Exits 0 when the drone came back to within 20 m of the point above its start.
"""

import sys

from autopilot_keyboard import main

# Stick mode 1: the left stick climbs (top) and descends, the right one flies ahead (top), back,
# right and left. axis: (finger, stick, along x?)
FINGERS = {"up": (1, "ControlBorderLeft", False), "ahead": (2, "ControlBorderRight", False),
           "right": (3, "ControlBorderRight", True)}


class Sticks:
    def __init__(self, game):
        self.game, self.down, self.squares = game, {}, {}  # finger -> where it is down

    def point(self, stick, across, command):
        """Where a finger pushes `command` (-1 ... 1) along one axis of a stick: from 0 at its
        centre to 1 at its edge; None below 0.2, where a stick gives nothing."""
        if abs(command) < 0.2:
            return None
        if stick not in self.squares:  # read once the flight's interface is laid out
            self.squares[stick] = self.game.get(stick)
        (x, y), (width, height) = self.squares[stick]["screen"], self.squares[stick]["size"]
        reach = max(-0.9, min(0.9, command)) * 0.5
        return (x + reach * width, y) if across else (x, y + reach * height)

    def steer(self, commands):
        for axis, command in commands.items():
            finger, stick, across = FINGERS[axis]
            at, was = self.point(stick, across, command), self.down.get(finger)
            if at is None and was is not None:
                self.game.touch(finger, "up", *was)
                del self.down[finger]
            elif at is not None:
                self.game.touch(finger, "down" if was is None else "move", *at)
                self.down[finger] = at


if __name__ == "__main__":
    sys.exit(main("touch", Sticks))
