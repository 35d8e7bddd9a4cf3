"""A whole session repeats exactly: on each map the race bot flies track 1 to the finish with the
keyboard while every key it presses is recorded with its frame; a second game with the same seed
is then given the same keys at the same frames, and the state of the whole scene (every active
object's pose and every body's motion, the `hash` command) must be the same at every hundredth
frame, to the last bit. A different seed must lead somewhere else: the hash does see the game."""

import unittest

import test_race_bot as race  # the module, so that its own tests are not run again here
from velkor_driver import Velkor

EVERY = 100  # frames between two looks at the state
SEED = 3


class Recorder:
    """Stands in front of the game for the bot: keys pass through and are written down with the
    frame they were pressed before, and the state is read every hundredth frame."""

    def __init__(self, game):
        self.game, self.keys, self.hashes, self.frame = game, [], {}, 0

    def __getattr__(self, name):
        return getattr(self.game, name)

    def key(self, key, down=True):
        self.keys.append((self.frame, key, down))
        return self.game.key(key, down)

    def frames(self, n):
        while n > 0:
            step = min(n, EVERY - self.frame % EVERY)
            answer = self.game.frames(step)
            self.frame, n = answer["frame"], n - step
            if self.frame % EVERY == 0:
                self.hashes[self.frame] = self.game.send({"cmd": "hash"})["hash"]
        return self.game.frames(0)


def replay(game, keys, last_frame):
    """The recorded keys at their frames; the state every hundredth frame up to `last_frame`."""
    hashes, frame, pending = {}, game.frames(0)["frame"], list(keys)
    while frame < last_frame:
        while pending and pending[0][0] == frame:
            _, key, down = pending.pop(0)
            game.key(key, down)
        following = min([last_frame, (frame // EVERY + 1) * EVERY] +
                        ([pending[0][0]] if pending else []))
        frame = game.frames(following - frame)["frame"]
        if frame % EVERY == 0:
            hashes[frame] = game.send({"cmd": "hash"})["hash"]
    return hashes


class Determinism(unittest.TestCase):
    def session(self, map_name, seed=SEED):
        args = ["--mode", "race", "--map", map_name, "--input", "keyboard"]
        return Velkor(seed=seed, extra_args=args)

    def fly_and_replay(self, map_name):
        bot = race.RaceBot()
        with self.session(map_name) as game:
            recorder = Recorder(game)
            gates = bot.start(recorder)
            pilot = race.Keys(recorder)
            bot.count_down(recorder, pilot)
            bot.fly(recorder, pilot, gates, 0)
            recorder.frames(EVERY * 3)  # the completion panel's counts
            recorded, keys = recorder.hashes, recorder.keys
        self.assertGreater(len(recorded), 20, "a whole race was flown")
        self.assertEqual(len(set(recorded.values())), len(recorded), "the state moves on")
        last = max(recorded)

        with self.session(map_name) as game:
            game.pref_set("velkor_QualityTested", "int", 1)  # as the bot's start does
            replayed = replay(game, keys, last)
        for frame in sorted(recorded):
            self.assertEqual(replayed.get(frame), recorded[frame], "frame %d" % frame)

        with self.session(map_name, seed=SEED + 4) as game:
            game.pref_set("velkor_QualityTested", "int", 1)
            other = replay(game, keys, last)
        self.assertNotEqual(other, recorded, "another seed flies another race")

    def test_a_race_on_map_b_repeats_exactly(self):
        self.fly_and_replay("B")

    def test_a_race_on_map_a_repeats_exactly(self):
        self.fly_and_replay("A")


if __name__ == "__main__":
    unittest.main()
