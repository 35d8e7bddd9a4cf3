#!/usr/bin/env python3
"""Takes the pictures of play that docs/pictures/README.md lists as taken by this script, at
1280 x 720 offscreen, through the automation driver as a player would get there:

    VELKOR_BINARY=build/release/app/velkor python3 tests/e2e/take_pictures.py docs/pictures

Not a test: it checks nothing beyond getting to each view, and writes PNGs to the folder given.
"""

import os
import sys

from autopilot_keyboard import CRUISE, Keys, fly_to, start_free_flight
import test_race_bot as race
from test_water_crash import nearest_lake
from velkor_driver import Velkor

SIZE = (1280, 720)


def press(game, key, frames=2):
    game.key(key, True)
    game.frames(frames)
    game.key(key, False)
    game.frames(frames)


def flight_and_pause(folder):
    """Free flight a second after take-off (the dials' readings), then the pause panel, and the
    pause panel with the keys' selection on its resume."""
    with Velkor(headless=False, screensize=SIZE, extra_args=["--input", "keyboard"]) as game:
        start_free_flight(game)
        game.key("Up", True)
        game.key("W", True)
        game.frames(50)
        game.key("Up", False)
        game.frames(20)
        game.screenshot(os.path.join(folder, "flight_readings.png"))
        game.key("W", False)
        press(game, "Escape")
        game.frames(30)
        game.screenshot(os.path.join(folder, "pause_panel.png"))
        press(game, "Down")  # nothing below: the first choice, resume, is selected
        game.screenshot(os.path.join(folder, "pause_panel_keyboard.png"))
        game.quit()


def crash(folder):
    """Straight down into the nearest lake: the fail panel with its reason and answers, and with
    the keys' selection moved right to the menu."""
    with Velkor(headless=False, screensize=SIZE, extra_args=["--input", "keyboard"]) as game:
        start_free_flight(game)
        start = game.get(tag="Player")["position"]
        lake = nearest_lake(game, start)
        keys = Keys(game)
        fly_to(game, keys, start, [lake[0], start[1] + CRUISE, lake[2]], settle=False,
               tolerance=30.0)
        keys.steer({"ahead": 0.0, "right": 0.0, "up": -1.0})
        for _ in range(60):
            game.frames(6)
            if game.get("CanvasFail")["canvas"]:
                break
        keys.steer({"ahead": 0.0, "right": 0.0, "up": 0.0})
        game.frames(90)
        game.screenshot(os.path.join(folder, "fail_panel.png"))
        press(game, "Right")
        game.screenshot(os.path.join(folder, "fail_panel_keyboard.png"))
        game.quit()


def completion(folder):
    """Track 1 of map B flown flat out by the race bot: the completion panel and its title."""
    bot = race.RaceBot()
    args = ["--mode", "race", "--map", "B", "--input", "keyboard"]
    with Velkor(seed=3, headless=False, screensize=SIZE, extra_args=args) as game:
        gates = bot.start(game)
        pilot = race.Keys(game)
        bot.count_down(game, pilot)
        bot.fly(game, pilot, gates, 0)
        bot.completion(game)
        game.screenshot(os.path.join(folder, "completion_title.png"))
        game.quit()


def race_start(folder):
    """The view a new save flies (the rear on-board camera) at the start of track 1 on each map,
    during the countdown; then on map B flat out past gate 1, and the chase camera switched on
    there in the air."""
    bot = race.RaceBot()
    for map_name in ("B", "A"):
        args = ["--mode", "race", "--map", map_name, "--input", "keyboard"]
        with Velkor(seed=3, headless=False, screensize=SIZE, extra_args=args) as game:
            gates = bot.start(game)
            game.frames(40)
            game.screenshot(os.path.join(folder, "chase_view_track1_map_%s.png" % map_name.lower()))
            if map_name == "B":
                pilot = race.Keys(game)
                bot.count_down(game, pilot)
                while race.gates_passed(game) < 1:
                    pilot.steer(race.commands(game.get(tag="Player"), gates[0], race.CRUISE))
                    game.frames(race.STEP)
                for _ in range(12):
                    pilot.steer(race.commands(game.get(tag="Player"), gates[1], race.CRUISE))
                    game.frames(race.STEP)
                game.screenshot(os.path.join(folder, "chase_view_flight_map_b.png"))
                game.tap("ButtonCamera")  # the rear camera's next is the chase camera
                game.screenshot(os.path.join(folder, "chase_view_chase_camera_map_b.png"))
            game.quit()


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for take in (race_start, flight_and_pause, crash, completion):
        take(folder)
        print("taken:", take.__name__)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "pictures")
