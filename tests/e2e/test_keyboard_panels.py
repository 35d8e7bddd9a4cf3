"""The gameplay panels with the keys alone, end to end: after a tree crash Right and Enter leave
for the menu, and the pause panel's Enter flies on; the highlight is on what the keys select.
And the mouse wheel scrolls the options panel's open quality list."""

import unittest

from autopilot_keyboard import start_free_flight
from test_desktop_play import crash_into_a_tree, moved
from velkor_driver import CommandRefused, Velkor


def highlighted(game, name):
    answer = game.get(name)
    return answer["selected"] and answer["highlighted"]


class KeyboardPanels(unittest.TestCase):
    def test_after_a_crash_right_and_enter_leave_for_the_menu(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            crash_into_a_tree(self, game)
            self.assertFalse(game.get("ButtonFailMenu")["selected"], "nothing chosen yet")
            game.press("Right", frames=2)
            self.assertTrue(highlighted(game, "ButtonFailMenu"))
            self.assertFalse(game.get("ButtonFailRestart")["selected"])
            game.press("Enter", frames=1)  # the menu's scene hands over to free flight at once
            self.assertEqual(game.scene(), 0, "the menu's scene")
            self.assertEqual(game.quit(), 0)

    def test_the_pause_panels_enter_flies_on(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            game.press("Escape", frames=2)
            self.assertTrue(game.get("CanvasPause")["canvas"])
            game.press("Enter", frames=2)  # its first choice: resume
            self.assertFalse(game.get("CanvasPause")["canvas"])
            self.assertFalse(game.get("ButtonQuitNo")["selected"], "its selection went with it")
            self.assertGreater(moved(game, "Up", 30), 5.0, "resumed, it flies")
            self.assertEqual(game.quit(), 0)

    def test_the_wheel_scrolls_the_open_quality_list(self):
        with Velkor(extra_args=["--input", "keyboard"]) as game:
            start_free_flight(game)
            for name in ("MenuArrowDownButton", "ButtonProperties", "ButtonGraphics",
                         "GraphicGraphicsDropdown"):
                game.tap(name)
            first = game.get("Item 0")
            with self.assertRaises(CommandRefused):
                game.tap("Item 0")  # opened at the chosen option, the first is out of view
            x, y = game.get("Item 3")["screen"]
            game.wheel(x, y, 3)  # away from the player: up the list
            game.frames(1)
            self.assertLess(game.get("Item 0")["screen"][1], first["screen"][1])
            game.tap("Item 0")  # now in view: chosen
            self.assertEqual(game.pref_get("velkor_qsLevel", "int"), 0, "Fastest")
            self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
