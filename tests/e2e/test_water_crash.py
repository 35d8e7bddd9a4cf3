"""A crash into water end to end: free flight on a new save, over the nearest lake at a safe
height, straight down into it; then the fail view as the player sees it: the fail panel instead
of the flight's interface, the end camera, an empty crash text (no battery message), a drone
that no longer obeys, and the fail counter stored."""

import math
import unittest

from autopilot_keyboard import CRUISE, Keys, fly_to, start_free_flight
from velkor_driver import Velkor

FREE_FLIGHT = 1  # the stored game mode of free flight


def nearest_lake(game, point):
    """The position of the "Water" object nearest to `point` across the ground."""
    lakes = [game.get(tag="Water", index=i)["position"] for i in range(len(game.find("Water")))]
    return min(lakes, key=lambda lake: math.dist(lake[::2], point[::2]))


def views(game):
    """What shows: which of the three cameras is on, and which canvases are drawn."""
    cameras = {name: game.get(name)["camera"] for name in ("Main Camera", "Cam2", "EndCamera")}
    canvases = {name: game.get(name)["canvas"] for name in ("Canvas", "CanvasFail")}
    return cameras, canvases


class WaterCrash(unittest.TestCase):
    def test_diving_into_a_lake_crashes_and_shows_the_fail_view(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            self.assertEqual(game.pref_get("velkor_gameMode", "int"), FREE_FLIGHT)
            start = game.get(tag="Player")["position"]
            cameras, canvases = views(game)
            self.assertFalse(cameras["EndCamera"], "a flight camera shows while flying")
            self.assertEqual(canvases, {"Canvas": True, "CanvasFail": False})

            lake = nearest_lake(game, start)
            keys = Keys(game)
            over = fly_to(game, keys, start, [lake[0], start[1] + CRUISE, lake[2]], settle=False,
                          tolerance=30.0)
            self.assertLess(math.dist(over["position"][::2], lake[::2]), 30.0, "over the lake")
            self.assertFalse(views(game)[1]["CanvasFail"], "no crash on the way")

            keys.steer({"ahead": 0.0, "right": 0.0, "up": -1.0})  # only descend, full strength
            for _ in range(60):
                game.frames(6)
                if game.get("CanvasFail")["canvas"]:
                    break
            keys.steer({"ahead": 0.0, "right": 0.0, "up": 0.0})
            crashed = game.get(tag="Player")["position"]
            self.assertLess(crashed[1], lake[1] + 2.0, "it crashed at the water, not before")

            cameras, canvases = views(game)
            self.assertEqual(cameras, {"Main Camera": False, "Cam2": False, "EndCamera": True})
            self.assertEqual(canvases, {"Canvas": False, "CanvasFail": True})
            self.assertTrue(game.get("CanvasFail")["raycaster"], "the fail panel takes touches")
            text = game.get("TextCrash")
            self.assertTrue(text["active"] and text["textEnabled"])
            self.assertEqual(text["text"], "", "a crash into water shows no battery message")

            # The fail counter starts again at this mode and track, and is saved at once.
            self.assertEqual(game.pref_get("velkor_failLvlType", "int"), FREE_FLIGHT)
            self.assertEqual(game.pref_get("velkor_failLvlTimes", "int"), 0)

            # The drone no longer obeys: climbing does nothing.
            game.press("Up", frames=30)
            self.assertLessEqual(game.get(tag="Player")["position"][1], crashed[1] + 0.5)
            self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
