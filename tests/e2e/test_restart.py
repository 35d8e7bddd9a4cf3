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

    def test_a_fresh_save_measures_the_device_once_then_flies_at_the_stored_level(self):
        with Velkor(data_dir=self.data_dir, calibrated=False,
                    extra_args=["--input", "keyboard"]) as first:
            first.frames(2)
            self.assertEqual(first.scene(), 1, "the first run measures in map B")
            self.assertNotEqual(first.pref_get("velkor_QualityTested", "int"), 1)
            first.wait_calibrated()
            self.assertEqual(first.pref_get("velkor_qsLevel", "int"), 4)
            self.assertEqual(first.pref_get("velkor_qsLevelMax", "int"), 4)
            self.assertEqual(first.pref_get("velkor_detail", "int"), 3)
            first.frames(2)
            cover = first.get("LoadingUzsklanda")
            self.assertTrue(cover["exists"])
            self.assertFalse(cover["image"], "the cover is down")
            start = first.get(tag="Player")["position"]
            first.press("Up", frames=60)  # climbs: the session flies
            self.assertGreater(first.get(tag="Player")["position"][1], start[1] + 1.0)
            self.assertEqual(first.quit(), 0)
        with Velkor(data_dir=self.data_dir, calibrated=False) as second:
            second.frames(2)
            self.assertEqual(second.pref_get("velkor_QualityTested", "int"), 1, "saved")
            second.frames(400)  # a calibration would have loaded the menu by now
            self.assertEqual(second.pref_get("velkor_qsLevel", "int"), 4)
            self.assertNotEqual(second.scene(), 0)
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
