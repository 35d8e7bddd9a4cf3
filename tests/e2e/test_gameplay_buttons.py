"""The flight's buttons tapped as a finger taps them: the camera button cycling the stored camera,
pause (by its button or the back key) and its "no" (the drone frozen, then flying again), the
fold-out row and its restart, and the refusal to tap a button whose row is folded away."""

import math
import unittest

from autopilot_keyboard import start_free_flight
from velkor_driver import CommandRefused, Velkor

CAMERAS = ("Main Camera", "Cam2", "EndCamera")


def camera_on(game):
    """The one camera that shows."""
    on = [name for name in CAMERAS if game.get(name)["camera"]]
    assert len(on) == 1, on
    return on[0]


def climb(game, frames=20):
    """How far holding climb lifts the drone."""
    before = game.get(tag="Player")["position"][1]
    game.press("Up", frames=frames)
    return game.get(tag="Player")["position"][1] - before


class GameplayButtons(unittest.TestCase):
    def setUp(self):
        self.game = Velkor(extra_args=["--input", "keyboard"])
        self.addCleanup(self.game.close)
        start_free_flight(self.game)

    def test_the_camera_button_cycles_the_stored_camera(self):
        game = self.game
        self.assertEqual(game.pref_get("velkor_camera", "int"), 6, "a new save flies rear")
        # code, camera shown, on board: ahead of the drone (front) or behind it (rear)
        for code, camera, ahead in ((0, "Main Camera", None), (5, "Cam2", True),
                                    (6, "Cam2", False), (0, "Main Camera", None)):
            with self.subTest(code=code):
                game.tap("ButtonCamera")
                self.assertEqual(game.pref_get("velkor_camera", "int"), code)
                self.assertEqual(camera_on(game), camera)
                if ahead is not None:
                    drone, eye = game.get(tag="Player"), game.get("Cam2")
                    heading = math.radians(drone["rotation"][1])
                    along = (eye["position"][0] - drone["position"][0]) * math.sin(heading) + \
                        (eye["position"][2] - drone["position"][2]) * math.cos(heading)
                    self.assertEqual(along > 0, ahead, along)

    def test_pause_freezes_the_drone_and_no_flies_on(self):
        game = self.game
        pauses = (("the pause button", lambda: game.tap("ButtonPause")),
                  ("the back key", lambda: game.press("Escape")))
        for way, pause in pauses:
            with self.subTest(way):
                self.assertGreater(climb(game), 1.0)
                pause()
                self.assertEqual(camera_on(game), "EndCamera")
                self.assertFalse(game.get("Canvas")["canvas"], "the flight's interface is hidden")
                panel = game.get("CanvasPause")
                self.assertTrue(panel["canvas"] and panel["raycaster"])
                self.assertEqual(climb(game), 0.0, "frozen while paused")

                game.tap("ButtonQuitNo")
                self.assertEqual(camera_on(game), "Cam2", "back to the stored rear camera")
                self.assertTrue(game.get("Canvas")["canvas"])
                self.assertFalse(game.get("CanvasPause")["raycaster"])
                self.assertGreater(climb(game), 1.0, "flying again")

    def test_the_folded_row_hides_restart_until_it_is_folded_out(self):
        game = self.game
        start = game.get(tag="Player")["position"]
        self.assertGreater(climb(game), 1.0)
        with self.assertRaises(CommandRefused) as refused:
            game.tap("ButtonRestart")
        self.assertIn('"ButtonRestart" is hidden (its canvas "CanvasButtons" is not shown)',
                      refused.exception.error)

        game.tap("MenuArrowDownButton")
        self.assertTrue(game.get("CanvasButtons")["canvas"])
        arrow = game.get("MenuArrowDownButton")
        self.assertFalse(arrow["image"] or arrow["button"], "the arrow gives way to the row")
        game.tap("MenuArrowUpButton")
        self.assertFalse(game.get("CanvasButtons")["canvas"])
        self.assertTrue(game.get("MenuArrowDownButton")["button"])

        game.tap("MenuArrowDownButton")
        game.tap("ButtonRestart")
        game.frames(1)  # the scene loaded again starts
        self.assertEqual(game.scene(), 1)
        self.assertLess(math.dist(game.get(tag="Player")["position"], start), 0.5,
                        "back on the apron")
        self.assertFalse(game.get("CanvasButtons")["canvas"])


if __name__ == "__main__":
    unittest.main()
