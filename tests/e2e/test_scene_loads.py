"""Scene loads the way the menu asks for them, on a fresh save: one scene's interface must not
outlive it into the next, whose drone assembler destroys objects as it sets up."""

import unittest

from velkor_driver import Velkor


class SceneLoadsOnAFreshSave(unittest.TestCase):
    def fly_on_and_quit(self, game):
        game.frames(60)
        self.assertEqual(game.scene(), 1)
        self.assertTrue(game.get(tag="Player")["exists"], "the drone is assembled")
        self.assertEqual(game.quit(), 0)

    def test_map_b_loaded_again_right_after_the_menu_handed_over(self):
        with Velkor(calibrated=False) as game:
            game.frames(1)
            self.assertEqual(game.scene(), 1, "the menu hands over at the end of its frame")
            self.assertEqual(game.load(1)["index"], 1)
            self.fly_on_and_quit(game)

    def test_the_menu_then_map_b_with_no_frame_between(self):
        with Velkor(calibrated=False) as game:
            self.assertEqual(game.load(0)["index"], 1, "the menu hands over at once")
            self.assertEqual(game.load(1)["index"], 1)
            self.fly_on_and_quit(game)


if __name__ == "__main__":
    unittest.main()
