#!/usr/bin/env python3
"""Autopilot on the keyboard: free flight on a new save, up to a safe height, to a point 500 m
ahead and back above the start, steering only with held keys and reading only `get` of the
drone. autopilot_sticks.py flies the same trip with fingers on the touch sticks.

    VELKOR_BINARY=build/dev/app/velkor python3 tests/e2e/autopilot_keyboard.py

Written from docs/automation.md alone ("Flying the drone"); the e2e suite test_autopilot.py runs
it. Exits 0 when the drone came back to within 20 m of the point above its start.
"""

import math
import sys

from velkor_driver import Velkor

STEP = 6  # frames between two looks at the drone (0.1 s)
CRUISE = 150.0  # metres above the start: clear of trees, masts and turbines


class Keys:
    """Stick mode 1 on the keyboard: W/S ahead and back, D/A right and left, Up/Down climb."""

    KEYS = {"ahead": ("W", "S"), "right": ("D", "A"), "up": ("Up", "Down")}

    def __init__(self, game):
        self.game, self.held = game, set()

    def steer(self, commands):
        for axis, command in commands.items():
            plus, minus = self.KEYS[axis]
            for key, on in ((plus, command > 0.3), (minus, command < -0.3)):
                if on != (key in self.held):
                    self.game.key(key, on)
                    self.held ^= {key}


def start_free_flight(game):
    """A new save starts in the menu's scene, which hands over to free flight on map B."""
    for _ in range(60):
        if game.scene() == 1:
            break
        game.frames(1)
    else:
        raise RuntimeError("the menu did not hand over to free flight")
    game.frames(30)  # the drone settles on its apron


def commands(drone, start, target):
    """-1 ... 1 on each axis of the drone (ahead, right, up): a push towards the velocity that
    brings it straight to the target and to rest there; low over the start it only creeps."""
    (x, y, z), velocity = drone["position"], drone["velocity"]
    offset = [target[0] - x, target[1] - y, target[2] - z]
    across = max(math.hypot(offset[0], offset[2]), 1e-6)
    # Full speed, slower while still low over the start, and braking in time for the target.
    speed = min(140.0, 4.0 * (y - start[1]), math.sqrt(160.0 * across), 2.5 * across)
    speed = max(0.0, speed)
    wanted = [offset[0] * speed / across, max(-60.0, min(60.0, 2.5 * offset[1])),
              offset[2] * speed / across]
    push = [(w - v) / 10.0 for w, v in zip(wanted, velocity)]
    heading = math.radians(drone["rotation"][1])  # the nose points along (sin, 0, cos)
    sin, cos = math.sin(heading), math.cos(heading)
    return {"ahead": push[0] * sin + push[2] * cos, "right": push[0] * cos - push[2] * sin,
            "up": push[1]}


def fly_to(game, pilot, start, target, settle, tolerance=15.0, limit=400):
    """Steers towards `target` until the drone is near it (and, to `settle`, hangs still
    there); returns the drone."""
    for _ in range(limit):
        drone = game.get(tag="Player")
        if math.dist(drone["position"], target) < tolerance and \
                (not settle or math.dist(drone["velocity"], (0, 0, 0)) < 5.0):
            break
        pilot.steer(commands(drone, start, target))
        game.frames(STEP)
    return game.get(tag="Player")


def out_and_back(game, pilot):
    """Flies the round trip; returns how near it came to the far point and to the start."""
    start_free_flight(game)
    drone = game.get(tag="Player")
    start, heading = drone["position"], math.radians(drone["rotation"][1])
    above = [start[0], start[1] + CRUISE, start[2]]
    far = [start[0] + 500.0 * math.sin(heading), above[1], start[2] + 500.0 * math.cos(heading)]
    there = fly_to(game, pilot, start, far, settle=False)["position"]
    back = fly_to(game, pilot, start, above, settle=True)["position"]
    return {"far": math.dist(there, far), "home": math.dist(back, above),
            "out": math.dist(there[::2], start[::2])}


def main(input_type, pilot):
    with Velkor(extra_args=["--input", input_type]) as game:
        result = out_and_back(game, pilot(game))
        print("%(out).0f m out, within %(far).1f m of the far point; back within %(home).1f m "
              "of the start" % result)
        game.quit()
    return 0 if result["home"] < 20.0 else 1


if __name__ == "__main__":
    sys.exit(main("keyboard", Keys))
