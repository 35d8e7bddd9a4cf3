"""The two autopilot examples, written from docs/automation.md alone, fly their round trip: 500 m
ahead of the drone's start and back, one on the keyboard and one on the touch sticks, without a
crash. Each also checks that the game flew with the input type asked for, so the sticks'
autopilot cannot pass on keys."""

import unittest

from autopilot_keyboard import Keys, out_and_back
from autopilot_sticks import Sticks
from velkor_driver import Velkor

STORED_INPUT_TYPE = {"touch": 0, "keyboard": 2}


class Autopilot(unittest.TestCase):
    def fly(self, input_type, pilot):
        with Velkor(extra_args=["--input", input_type]) as game:
            result = out_and_back(game, pilot(game))
            self.assertEqual(game.pref_get("velkor_inputType", "int"),
                             STORED_INPUT_TYPE[input_type])
            self.assertGreater(result["out"], 480.0, "it flew out the whole way")
            self.assertLess(result["far"], 15.0, "it reached the far point")
            self.assertLess(result["home"], 20.0, "it came back over the start")
            self.assertFalse(game.get("CanvasFail")["canvas"], "no crash on the way")
            self.assertEqual(game.quit(), 0)

    def test_keyboard(self):
        self.fly("keyboard", Keys)

    def test_sticks(self):
        self.fly("touch", Sticks)


if __name__ == "__main__":
    unittest.main()
