#!/usr/bin/env python3
"""Takes the pictures of play that docs/pictures/README.md lists as taken by this script, at
1280 x 720 offscreen, through the automation driver as a player would get there:

    VELKOR_BINARY=build/release/app/velkor python3 tests/e2e/take_pictures.py docs/pictures

Not a test: it checks nothing beyond getting to each view, and writes PNGs to the folder given.
"""

import os
import sys

from autopilot_keyboard import CRUISE, Keys, fly_to, start_free_flight
from test_race_bot import RaceBot, Keys as RaceKeys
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
    bot = RaceBot()
    args = ["--mode", "race", "--map", "B", "--input", "keyboard"]
    with Velkor(seed=3, headless=False, screensize=SIZE, extra_args=args) as game:
        gates = bot.start(game)
        pilot = RaceKeys(game)
        bot.count_down(game, pilot)
        bot.fly(game, pilot, gates, 0)
        bot.completion(game)
        game.screenshot(os.path.join(folder, "completion_title.png"))
        game.quit()


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for take in (flight_and_pause, crash, completion):
        take(folder)
        print("taken:", take.__name__)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "pictures")
