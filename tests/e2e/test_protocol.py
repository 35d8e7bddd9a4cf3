"""The protocol as a tester meets it: a headless game on a fresh data folder, driven frame by
frame, its scenes loaded and its objects read, and the answers to lines it cannot take."""

import os
import signal
import unittest

from velkor_driver import CommandRefused, Velkor

FRAME = 1.0 / 60.0


class HeadlessSession(unittest.TestCase):
    def setUp(self):
        self.game = Velkor()
        self.addCleanup(self.game.close)

    def test_time_moves_only_when_frames_are_asked_for(self):
        start = self.game.frames(0)
        self.assertEqual((start["frame"], start["time"]), (0, 0.0))
        self.game.get("Main Camera")
        self.game.scene()
        self.assertEqual(self.game.frames(0)["frame"], 0)
        after = self.game.frames(90)
        self.assertEqual(after["frame"], 90)
        self.assertAlmostEqual(after["time"], 90 * FRAME, places=4)
        self.assertAlmostEqual(self.game.frames(30)["time"], 2.0, places=4)

    def test_scenes_load_by_index_and_answer_after_their_first_frame(self):
        self.assertEqual(self.game.scene(), 0)
        self.game.frames(5)
        for index in (1, 2):
            with self.subTest(scene=index):
                loaded = self.game.load(index)
                self.assertEqual(loaded["index"], index)
                self.assertEqual(self.game.scene(), index)
                camera = self.game.get("Main Camera")
                self.assertTrue(camera["exists"] and camera["active"])
        self.assertEqual(self.game.frames(0)["frame"], 7, "each load ran one frame")
        with self.assertRaises(CommandRefused) as refused:
            self.game.load(99)
        self.assertIn("no scene 99", refused.exception.error)
        self.assertEqual(self.game.scene(), 2)

    def test_the_main_camera_is_found_by_name_and_by_tag(self):
        self.game.frames(1)
        by_name = self.game.get("Main Camera")
        self.assertEqual(by_name["tag"], "MainCamera")
        self.assertEqual(len(by_name["position"]), 3)
        self.assertEqual(len(by_name["rotation"]), 3)
        self.assertTrue(all(0.0 <= angle < 360.0 for angle in by_name["rotation"]))
        self.assertEqual(self.game.get(tag="MainCamera"), by_name)
        self.assertEqual(self.game.find("MainCamera"), ["Main Camera"])

    def test_an_unknown_object_does_not_exist_and_cannot_be_tapped(self):
        self.assertEqual(self.game.send({"cmd": "get", "name": "NoSuchObject"}),
                         {"ok": True, "exists": False})
        self.assertEqual(self.game.find("NoSuchTag"), [])
        answer = self.game.send({"cmd": "tap", "name": "NoSuchButton"})
        self.assertFalse(answer["ok"])
        self.assertIn('no object named "NoSuchButton"', answer["error"])

    def test_bad_lines_get_error_answers_and_the_game_runs_on(self):
        self.game.frames(3)
        bad_lines = [
            ("{this is not json", "not JSON"),
            ("[\"frames\", 3]", "JSON object"),
            ('{"n": 3}', 'no "cmd"'),
            ('{"cmd": "warp"}', 'unknown command "warp"'),
            ('{"cmd": "frames", "n": "3"}', '"n" must be a whole number'),
            ('{"cmd": "frames", "n": -3}', '"n" must be a whole number'),
            ('{"cmd": "key", "key": "W", "down": 1}', '"down" must be true or false'),
            ('{"cmd": "touch", "id": 0, "phase": "down", "x": 5, "y": 99999}', '"y" must be'),
        ]
        for line, mentions in bad_lines:
            with self.subTest(line=line):
                answer = self.game.send_line(line)
                self.assertEqual(set(answer), {"ok", "error"})
                self.assertFalse(answer["ok"])
                self.assertIn(mentions, answer["error"])
        self.assertEqual(self.game.frames(1)["frame"], 4, "no bad line ran a frame")

    def test_input_commands_are_taken_between_frames(self):
        width, height = self.game.screen()
        self.game.touch(0, "down", width * 0.2, height * 0.2)
        self.game.frames(2)
        self.game.touch(0, "move", width * 0.25, height * 0.3)
        self.game.frames(2)
        self.game.touch(0, "up", width * 0.25, height * 0.3)
        self.game.press("W", frames=3)
        self.game.key("Digit4", True)
        self.game.axis("joystick4thAxis", -0.5)
        self.game.frames(2)
        with self.assertRaises(CommandRefused) as refused:
            self.game.touch(0, "move", 1, 1)
        self.assertIn("not down", refused.exception.error)

    def test_headless_screen_size_changes_with_resize_and_has_no_screenshot(self):
        self.assertEqual(self.game.screen(), (1280, 720))
        self.game.resize(720, 1280)
        self.assertEqual(self.game.screen(), (720, 1280))
        self.game.frames(1)
        path = os.path.join(self.game.data_dir, "unused.png")
        answer = self.game.send({"cmd": "screenshot", "path": path})
        self.assertFalse(answer["ok"])
        self.assertIn("window", answer["error"])
        self.assertFalse(os.path.exists(path))

    def test_stdout_carries_answers_only_and_quit_ends_with_status_zero(self):
        for _ in range(3):
            self.game.frames(10)
        self.assertEqual(self.game.quit(), 0)
        self.assertEqual(self.game.process.stdout.read(), b"", "nothing after the last answer")

    def test_sigterm_while_waiting_for_a_command_ends_in_order(self):
        self.game.pref_set("Kept", "int", 5)
        self.game.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.game.wait(), 0)
        with Velkor(data_dir=self.game.data_dir) as second:
            self.assertEqual(second.pref_get("Kept", "int"), 5)


if __name__ == "__main__":
    unittest.main()
