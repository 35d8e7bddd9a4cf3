"""Races end to end: a bot flies track 1 of each map from the start through all twenty gates in
order, as a player would, once with the keyboard and once with the touch sticks. It reads the
drone, the next gate and the progress text through the driver and steers with keys or fingers
only. At the finish it reads place, time and gold from the completion panel, claims the gold and
finds the claim, the best time and the next track stored.

In two of the races the bot hangs back before the last gate until one or both rivals have flown
the whole track on their own, so the rivals are seen finishing and the race ends 2nd or 3rd.

Each save is new except for the mark of the first run's graphics calibration, which the game
keeps once it has measured the device and which every race after a first run sees: without it
a race opens with no countdown and the rivals never start.
"""

import math
import re
import unittest

from velkor_driver import Velkor

STEP = 4  # frames between two looks at the drone
GATES = 20
GOLD_PER_GATE = 5
PLACE_BONUS = {"1st": 200, "2nd": 100, "3rd": 0}
COUNTDOWN = ["4", "3", "2", "1", "GO!"]
CLEARANCE = 3.0  # metres above a gate's centre: over the rivals' line, well inside the opening
CRUISE = 125.0  # m/s on a straight
STORED_INPUT_TYPE = {"touch": 0, "keyboard": 2}
SCENE = {"A": 2, "B": 1}
MAP_KEY = {"A": 1, "B": 0}  # velkor_currentMap


class Keys:
    """Stick mode 1 on the keyboard: W/S ahead and back, D/A right and left, Up/Down climb and
    descend, Right/Left turn."""

    KEYS = {"ahead": ("W", "S"), "right": ("D", "A"), "up": ("Up", "Down"),
            "turn": ("Right", "Left")}

    def __init__(self, game):
        self.game, self.held = game, set()

    def steer(self, commands):
        for axis, command in commands.items():
            plus, minus = self.KEYS[axis]
            for key, on in ((plus, command > 0.3), (minus, command < -0.3)):
                if on != (key in self.held):
                    self.game.key(key, on)
                    self.held ^= {key}


class Sticks:
    """Stick mode 1 on the touch sticks, one finger per axis, each as far from its square's
    centre as the push it gives: the left square climbs (top) and turns (sides), the right one
    flies ahead (top), back and sideways."""

    FINGERS = {"up": (1, "ControlBorderLeft", False), "turn": (2, "ControlBorderLeft", True),
               "ahead": (3, "ControlBorderRight", False),
               "right": (4, "ControlBorderRight", True)}

    def __init__(self, game):
        self.game, self.down = game, {}
        self.squares = {name: game.get(name) for name in ("ControlBorderLeft",
                                                          "ControlBorderRight")}

    def point(self, stick, across, command):
        """None below the stick's dead zone; else a point 0 (centre) ... 0.9 (edge) out."""
        if abs(command) < 0.25:
            return None
        (x, y), (width, height) = self.squares[stick]["screen"], self.squares[stick]["size"]
        reach = max(-0.9, min(0.9, command)) * 0.5
        return (x + reach * width, y) if across else (x, y + reach * height)

    def steer(self, commands):
        for axis, command in commands.items():
            finger, stick, across = self.FINGERS[axis]
            at, was = self.point(stick, across, command), self.down.get(finger)
            if at is None and was is not None:
                self.game.touch(finger, "up", *was)
                del self.down[finger]
            elif at is not None and at != was:
                self.game.touch(finger, "down" if was is None else "move", *at)
                self.down[finger] = at


def flat(v):
    return math.hypot(v[0], v[2])


def heading_of(v):
    """The heading (degrees) of a direction: the nose points along (sin h, 0, cos h)."""
    return math.degrees(math.atan2(v[0], v[2]))


def wrap(angle):
    return (angle + 180.0) % 360.0 - 180.0


def commands(drone, aim, speed):
    """Pushes -1 ... 1 along the drone's own axes towards the velocity that carries it to `aim`
    at `speed`, and a turn of the nose towards the way it should fly."""
    (x, y, z), velocity = drone["position"], drone["velocity"]
    offset = [aim[0] - x, aim[1] - y, aim[2] - z]
    across = max(flat(offset), 1e-6)
    wanted = [offset[0] * speed / across, max(-50.0, min(50.0, 3.0 * offset[1])),
              offset[2] * speed / across]
    push = [(w - v) / 10.0 for w, v in zip(wanted, velocity)]
    h = math.radians(drone["rotation"][1])
    sin, cos = math.sin(h), math.cos(h)
    turn = wrap(heading_of(offset) - drone["rotation"][1]) / 25.0 if across > 20.0 else 0.0
    return {"ahead": push[0] * sin + push[2] * cos, "right": push[0] * cos - push[2] * sin,
            "up": push[1], "turn": max(-1.0, min(1.0, turn))}


def turn_speed(gates, index):
    """How fast to pass gate `index` (0-based): full speed where the course runs straight on,
    slower where it bends."""
    if index + 1 >= len(gates) or index == 0:
        return CRUISE
    before = [b - a for a, b in zip(gates[index - 1], gates[index])]
    after = [b - a for a, b in zip(gates[index], gates[index + 1])]
    bend = abs(wrap(heading_of(after) - heading_of(before)))
    return max(60.0, CRUISE - 1.6 * bend)


def approach_speed(gates, index, distance):
    """No faster than braking at 40 m/s² would still bring it down to the gate's own speed."""
    return min(CRUISE, math.sqrt(turn_speed(gates, index) ** 2 + 80.0 * distance))


def hold_back_point(gates):
    """Where to wait for the rivals: 60 m short of the last gate and 15 m above the line they
    fly into it, clear of them."""
    way = [b - a for a, b in zip(gates[-2], gates[-1])]
    length = math.hypot(*way)
    point = [g - 60.0 * w / length for g, w in zip(gates[-1], way)]
    return [point[0], point[1] + 15.0, point[2]]


def segment_distance(point, a, b):
    """The distance from `point` to the segment a-b."""
    ab = [q - p for p, q in zip(a, b)]
    length = sum(c * c for c in ab)
    t = 0.0 if length == 0 else max(0.0, min(1.0, sum(
        (p - q) * c for p, q, c in zip(point, a, ab)) / length))
    return math.dist(point, [p + t * c for p, c in zip(a, ab)])


def gates_passed(game):
    text = game.get(tag="CheckPCurrText")["text"]
    match = re.fullmatch(r"(\d+)/(\d+)", text)
    if not match or int(match.group(2)) != GATES:
        raise AssertionError("the progress text reads %r" % text)
    return int(match.group(1))


class RaceBot(unittest.TestCase):
    def start(self, game):
        """Runs until the race scene has its drones; returns the gates' centres."""
        game.pref_set("velkor_QualityTested", "int", 1)
        for _ in range(10):
            game.frames(1)
            if game.scene() != 0 and game.get(tag="Player")["exists"]:
                break
        self.assertNotEqual(game.scene(), 0, "the menu's stand-in starts the race")
        self.assertEqual(game.pref_get("velkor_gameMode", "int"), 0)
        self.assertEqual(len(game.find("enemy")), 2, "two rivals")
        self.assertEqual(gates_passed(game), 0)
        return [game.get("Track1Checkpoint%d" % c)["position"] for c in range(1, GATES + 1)]

    def count_down(self, game, pilot):
        """Holds a climb through the countdown: neither the drone nor the rivals may move
        before "GO!"."""
        start, rivals = game.get(tag="Player")["position"], self.rivals(game)
        pilot.steer({"up": 1.0})
        seen = []
        for _ in range(60):
            text = game.get(tag="RewardText")["text"]
            if text and (not seen or seen[-1] != text):
                seen.append(text)
            if text == "GO!":
                break
            self.assertLess(math.dist(game.get(tag="Player")["position"], start), 0.05,
                            "the drone moved during the countdown at %r" % text)
            self.assertEqual(self.rivals(game), rivals, "a rival left at %r" % text)
            game.frames(10)
        self.assertEqual(seen, COUNTDOWN)

    def rivals(self, game):
        return [game.get(tag="enemy", index=i)["position"] for i in range(2)]

    def rivals_finished(self, game, last_gate):
        """How many rivals stand still at the last gate (each aims one unit off its centre and
        stops on entering its volume)."""
        before = self.rivals(game)
        game.frames(STEP)
        return sum(a == b and math.dist(a, last_gate) < 6.0
                   for a, b in zip(before, self.rivals(game)))

    def fly(self, game, pilot, gates, rivals_first):
        """Flies the gates in order, hanging back before the last one until `rivals_first`
        rivals have finished; returns the frames at which gate 1 and gate 20 counted (each known
        to within STEP frames)."""
        passed, counted = 0, {}
        previous = game.get(tag="Player")["position"]
        for _ in range(int(120 * 60 / STEP)):
            drone = game.get(tag="Player")
            here = drone["position"]
            now = gates_passed(game)
            if now != passed:
                self.assertEqual(now, passed + 1, "a gate was skipped or counted twice")
                self.assertLess(segment_distance(gates[passed], previous, here), 15.0,
                                "gate %d counted away from its place" % now)
                passed = now
                counted[passed] = game.frames(0)["frame"]
                if passed == GATES:
                    break
                self.assertIn(game.get("TextPlayerPlace")["text"], PLACE_BONUS,
                              "the place shown after gate %d" % passed)
            self.assertFalse(game.get("CanvasFail")["canvas"],
                             "crashed before gate %d at %s" % (passed + 1, here))
            gate = gates[passed]
            aim = [gate[0], gate[1] + CLEARANCE, gate[2]]
            speed = approach_speed(gates, passed, math.dist(here, aim))
            if rivals_first and passed == GATES - 1 and "rivals" not in counted:
                if self.rivals_finished(game, gate) >= rivals_first:
                    counted["rivals"] = game.frames(0)["frame"]
                else:
                    aim = hold_back_point(gates)
                    left = flat([a - h for a, h in zip(aim, here)])
                    speed = min(speed, math.sqrt(80.0 * left), 2.5 * left)  # come to rest
            pilot.steer(commands(drone, aim, speed))
            previous = here
            game.frames(STEP)
        self.assertEqual(passed, GATES, "the bot stopped at gate %d" % (passed + 1))
        pilot.steer({axis: 0.0 for axis in ("ahead", "right", "up", "turn")})
        return counted

    def completion(self, game):
        """Runs the panel's counts to their end and reads it."""
        names = ("TextFastHeader", "TextTime", "TextFast", "TextCoins", "TextClaimDefault",
                 "GoldTextSuccess")
        shown = None
        for _ in range(20):
            game.frames(60)
            now = {name: game.get(name)["text"] for name in names}
            if now == shown:
                return now
            shown = now
        self.fail("the completion panel kept counting: %s" % shown)

    def race(self, map_name, input_type, pilot, rivals_first=0):
        """A race on a new save: track 1 of the map, `rivals_first` rivals let through first."""
        args = ["--mode", "race", "--map", map_name, "--input", input_type]
        with Velkor(seed=3, extra_args=args) as game:
            gates = self.start(game)
            self.assertEqual(game.scene(), SCENE[map_name])
            self.assertEqual(game.pref_get("velkor_inputType", "int"),
                             STORED_INPUT_TYPE[input_type])
            gold_before = game.pref_get("velkor_goldAll", "int") or 0
            lifetime_before = game.pref_get("velkor_goldAllTime", "int") or 0
            bot = pilot(game)
            self.count_down(game, bot)
            counted = self.fly(game, bot, gates, rivals_first)

            # The rivals flew on their own; those that finished stand at the last gate, and the
            # place counts them.
            done = sum(math.dist(p, gates[-1]) < 6.0 for p in self.rivals(game))
            if rivals_first:
                self.assertIn("rivals", counted, "the rivals did not reach the last gate")
                self.assertEqual(done, rivals_first)
            panel = self.completion(game)
            place = ["1st", "2nd", "3rd"][done]
            self.assertEqual(panel["TextFastHeader"], place)
            self.assertEqual(panel["TextFast"], str(PLACE_BONUS[place]))
            self.assertEqual(panel["TextCoins"], str(GATES * GOLD_PER_GATE))
            claim = PLACE_BONUS[place] + GATES * GOLD_PER_GATE
            self.assertEqual(panel["TextClaimDefault"], str(claim))
            self.assertEqual(panel["GoldTextSuccess"], str(gold_before))

            # The time runs from gate 1 to gate 20, shown as minutes:seconds, and is the best.
            minutes, seconds = map(int, panel["TextTime"].split(":"))
            shown = 60 * minutes + seconds
            flown = (counted[GATES] - counted[1]) / 60.0
            self.assertLessEqual(abs(shown - flown), 1.0 + STEP / 60.0, panel["TextTime"])
            best = "velkor_timeBest_trasa1_type0" + ("_MapA" if map_name == "A" else "")
            self.assertEqual(game.pref_get(best, "int"), shown)

            game.tap("ButtonClaimDefault")
            self.assertEqual(game.pref_get("velkor_goldAll", "int"), gold_before + claim)
            self.assertEqual(game.pref_get("velkor_goldAllTime", "int"), lifetime_before + claim)
            game.frames(claim + 10)
            self.assertEqual(game.get("GoldTextSuccess")["text"], str(gold_before + claim))
            self.assertEqual(game.pref_get("velkor_currentLvlType0_MapA", "int"), 2)
            self.assertEqual(game.pref_get("velkor_maxLvlType0_MapA", "int"), 2)
            self.assertEqual(game.pref_get("velkor_currentMap", "int"), MAP_KEY[map_name])
            self.assertEqual(game.quit(), 0)

    def test_keyboard_on_map_b_first(self):
        self.race("B", "keyboard", Keys)

    def test_sticks_on_map_b_behind_both_rivals(self):
        self.race("B", "touch", Sticks, rivals_first=2)

    def test_keyboard_on_map_a_behind_one_rival(self):
        self.race("A", "keyboard", Keys, rivals_first=1)

    def test_sticks_on_map_a_first(self):
        self.race("A", "touch", Sticks)


if __name__ == "__main__":
    unittest.main()
