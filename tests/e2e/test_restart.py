"""Restart from the store: what one run saved, the next run on the same data folder sees."""

import shutil
import tempfile
import unittest

from velkor_driver import Velkor


class RestartFromTheStore(unittest.TestCase):
    def setUp(self):
        self.data_dir = tempfile.mkdtemp(prefix="velkor-e2e-restart-")
        self.addCleanup(shutil.rmtree, self.data_dir, True)

    def test_a_second_process_sees_what_the_first_saved(self):
        with Velkor(data_dir=self.data_dir) as first:
            self.assertIsNone(first.pref_get("BestTimeMapB", "float"), "a fresh folder")
            first.frames(30)
            first.pref_set("BestTimeMapB", "float", 73.25)
            first.pref_set("Coins", "int", 1200)
            first.pref_set("PlayerName", "string", "Rūta")
            self.assertTrue(first.pref_save()["persistent"])
            first.pref_set("Unsaved", "int", 1)  # held until the orderly exit of quit
            self.assertEqual(first.quit(), 0)
        with Velkor(data_dir=self.data_dir) as second:
            self.assertEqual(second.pref_get("BestTimeMapB", "float"), 73.25)
            self.assertEqual(second.pref_get("Coins", "int"), 1200)
            self.assertEqual(second.pref_get("PlayerName", "string"), "Rūta")
            self.assertEqual(second.pref_get("Unsaved", "int"), 1)
            self.assertIsNone(second.pref_get("Never", "int"))
            second.quit()

    def test_the_end_of_input_is_an_orderly_quit_that_saves(self):
        with Velkor(data_dir=self.data_dir) as first:
            first.pref_set("Coins", "int", 7)
            first.end_input()
            self.assertEqual(first.wait(), 0)
        with Velkor(data_dir=self.data_dir) as second:
            self.assertEqual(second.pref_get("Coins", "int"), 7)


if __name__ == "__main__":
    unittest.main()
