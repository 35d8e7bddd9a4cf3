"""Free flight end to end: a first run starts in the menu's scene, which starts free flight on
map B; fingers on the touch sticks fly the player's drone up, forward and round to the right. A gameplay scene
started directly on a new save flies free too. Headless runs have no touch screen, so the sticks
are chosen as a player on a phone has them."""

import math
import unittest

from velkor_driver import Velkor


def stick_point(game, name, up=False, right=False):
    """A point well inside the top (or, with `right`, the right) triangle of the named stick
    square."""
    frame = game.get(name)
    x, y = frame["screen"]
    width, height = frame["size"]
    return (x + 0.35 * width, y) if right else (x, y + (0.35 if up else -0.35) * height)


def hold(game, touch_id, point, frames):
    game.touch(touch_id, "down", *point)
    game.frames(frames)
    game.touch(touch_id, "up", *point)
    game.frames(1)


class FreeFlight(unittest.TestCase):
    def test_the_sticks_fly_the_drone_up_forward_and_round(self):
        with Velkor(seed=7, extra_args=["--input", "touch"]) as game:
            for _ in range(10):
                if game.scene() == 1:
                    break
                game.frames(1)
            self.assertEqual(game.scene(), 1, "the menu's stand-in starts map B")
            self.assertEqual(game.pref_get("velkor_gameMode", "int"), 1)
            game.frames(30)  # the set-ups, and the drone settles on the apron

            drone = game.get(tag="Player")
            self.assertTrue(drone["exists"])
            start = drone["position"]

            # Stick mode 1 (a first run's): the left stick climbs and yaws, the right one moves.
            hold(game, 1, stick_point(game, "ControlBorderLeft", up=True), 60)
            lifted = game.get(tag="Player")["position"]
            self.assertGreater(lifted[1] - start[1], 2.0, "the left stick's top climbs")

            hold(game, 2, stick_point(game, "ControlBorderRight", up=True), 90)
            moved = game.get(tag="Player")["position"]
            across = math.hypot(moved[0] - lifted[0], moved[2] - lifted[2])
            self.assertGreater(across, 5.0, "the right stick's top flies it forward")

            heading = game.get(tag="Player")["rotation"][1]
            hold(game, 1, stick_point(game, "ControlBorderLeft", right=True), 60)
            turned = (game.get(tag="Player")["rotation"][1] - heading) % 360.0
            self.assertTrue(20.0 < turned < 180.0, "the left stick's right turns it right: %.1f"
                            % turned)
            self.assertEqual(game.quit(), 0)

    def test_a_gameplay_scene_started_directly_on_a_new_save_flies_free(self):
        # With or without choices given on the command line, which write the first-run values
        # before any scene does.
        for extra in ([], ["--input", "keyboard"], ["--map", "A", "--drone", "2"]):
            with Velkor(scene=2, extra_args=extra) as game:
                game.frames(2)
                self.assertEqual(game.pref_get("velkor_gameMode", "int"), 1, extra)
                drone = "drone2" if "--drone" in extra else "drone1"
                self.assertEqual(game.get(tag="Player")["name"], drone)
                self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
