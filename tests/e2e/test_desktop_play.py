"""Playing on a desktop with a keyboard and no touch screen, end to end: a new save flies with the
keys at once and draws no touch sticks; the sticks show only for touch; a crash ends on a fail
panel whose Restart flies again and whose Menu leaves for the menu, and whose pause never brings
the crashed drone back to life; a window that loses the focus pauses, and nothing moves until
the player resumes."""

import math
import unittest

from autopilot_keyboard import Keys, commands, start_free_flight
from velkor_driver import Velkor

KEYBOARD = 2  # the stored input type of the keys
TREE_BASE_DROP = 55.0  # the light trees that replace the spruces stand this far above their origin


def moved(game, key, frames):
    """How far the drone goes while `key` is held for `frames` frames."""
    before = game.get(tag="Player")["position"]
    game.press(key, frames=frames)
    return math.dist(before, game.get(tag="Player")["position"])


def stick_frames_drawn(game):
    return [game.get(name)["image"] for name in ("ControlBorderLeft", "ControlBorderRight")]


def nearest_tree(game, point):
    """The foot of the tree nearest to `point` across the ground (the trees of a session are the
    light replacements, whose origin is below their foot)."""
    names = game.find("egle")
    trees = [game.get(tag="egle", index=i)["position"] for i in range(min(len(names), 400))]
    tree = min(trees, key=lambda t: math.dist(t[::2], point[::2]))
    return [tree[0], tree[1] + TREE_BASE_DROP, tree[2]]


def crash_into_a_tree(test, game):
    """From the apron: up to 8 m over the nearest tree's foot, then straight through its crown
    until the fail panel shows."""
    start = game.get(tag="Player")["position"]
    tree = nearest_tree(game, start)
    height = tree[1] + 8.0
    game.key("Up", True)
    for _ in range(120):
        game.frames(1)
        if game.get(tag="Player")["position"][1] >= height:
            break
    game.key("Up", False)
    beyond = [start[0] + 3.0 * (tree[0] - start[0]), height, start[2] + 3.0 * (tree[2] - start[2])]
    keys = Keys(game)
    for _ in range(200):
        if game.get("CanvasFail")["canvas"]:
            break
        keys.steer(commands(game.get(tag="Player"), start, beyond))
        game.frames(3)
    keys.steer({"ahead": 0.0, "right": 0.0, "up": 0.0})
    test.assertTrue(game.get("CanvasFail")["canvas"], "the drone crashed into the tree")
    game.frames(10)


class DesktopPlay(unittest.TestCase):
    def test_a_new_save_without_a_touch_screen_flies_with_the_keys_at_once(self):
        with Velkor() as game:  # headless: no touch screen, no controller
            start_free_flight(game)
            self.assertEqual(game.pref_get("velkor_inputType", "int"), KEYBOARD)
            self.assertEqual(stick_frames_drawn(game), [False, False])
            self.assertGreater(moved(game, "W", 30), 5.0, "W flies ahead in half a second")

    def test_the_sticks_show_for_touch_and_go_when_the_keys_take_over(self):
        with Velkor(extra_args=["--input", "touch"]) as game:
            start_free_flight(game)
            self.assertEqual(stick_frames_drawn(game), [True, True])
            self.assertGreater(moved(game, "W", 30), 5.0, "a key takes over from the sticks")
            self.assertEqual(game.pref_get("velkor_inputType", "int"), KEYBOARD)
            self.assertEqual(stick_frames_drawn(game), [False, False])

    def test_a_crash_ends_on_the_fail_panel_whose_restart_flies_and_whose_menu_leaves(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            apron = game.get(tag="Player")["position"]
            crash_into_a_tree(self, game)
            title = game.get("TextFailTitle")
            self.assertEqual((title["text"], title["textEnabled"]), ("Crashed!", True))
            self.assertEqual(game.get("TextCrash")["text"], "")

            # The back key asks the quit question; its "no" goes back to the fail view, dead.
            game.press("Escape", frames=2)
            self.assertTrue(game.get("CanvasPause")["canvas"])
            game.tap("ButtonQuitNo")
            self.assertTrue(game.get("CanvasFail")["canvas"])
            self.assertFalse(game.get("CanvasPause")["canvas"])
            fallen = game.get(tag="Player")["position"]
            game.press("Up", frames=30)
            self.assertLessEqual(game.get(tag="Player")["position"][1], fallen[1] + 0.5)

            game.tap("ButtonFailRestart")
            game.frames(30)
            self.assertEqual(game.scene(), 1)
            self.assertFalse(game.get("CanvasFail")["canvas"])
            self.assertLess(math.dist(game.get(tag="Player")["position"], apron), 1.0)
            self.assertGreater(moved(game, "W", 30), 5.0, "the restarted session flies")

            game.frames(120)  # let it settle on the ground ahead
            crash_into_a_tree(self, game)
            game.tap("ButtonFailMenu")
            self.assertEqual(game.scene(), 0, "the menu's scene")
            self.assertEqual(game.quit(), 0)

    def test_losing_the_focus_pauses_and_nothing_moves_until_the_player_resumes(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            game.key("Up", True)
            game.frames(30)
            game.focus(False)
            game.frames(1)
            self.assertTrue(game.get("CanvasPause")["canvas"])
            self.assertTrue(game.pref_save()["persistent"])
            held = game.get(tag="Player")["position"]
            battery = game.get("BatteryImage")
            game.frames(120)
            game.focus(True)
            game.frames(120)
            self.assertEqual(game.get(tag="Player")["position"], held, "nothing moves")
            self.assertEqual(game.get("BatteryImage"), battery, "the battery waits")
            self.assertTrue(game.get("CanvasPause")["canvas"], "coming back does not resume")

            game.tap("ButtonQuitNo")
            self.assertGreater(moved(game, "Up", 30), 5.0, "resumed, it flies")
            self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
