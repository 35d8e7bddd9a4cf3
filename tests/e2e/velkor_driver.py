"""Steer a running Velkor from Python over its automation protocol (docs/automation.md).

Standard library only. A session starts the game with --automation on a fresh data folder,
sends one JSON command a line and reads one JSON answer a line:

    with Velkor() as game:                 # headless; Velkor(headless=False) opens a window
        game.frames(60)                    # one second of game time
        camera = game.get("Main Camera")   # {"ok": true, "exists": true, "position": [...], ...}
        game.pref_set("Coins", "int", 12)
        game.quit()                        # saves and waits for the process to end

The game binary comes from the argument `binary` or the environment variable VELKOR_BINARY.
Commands that the game refuses raise CommandRefused (with the game's error text); send() gives
the raw answer instead. Every answer is waited for at most `timeout` seconds.

A new save starts as one whose first-run graphics calibration has run (what a headless run
measures: level 4), so a session flies at once; Velkor(calibrated=False) leaves it to the game,
which measures the device in map B first and then loads the menu (wait_calibrated()).
"""

import json
import os
import selectors
import shutil
import subprocess
import tempfile
import time


class CommandRefused(Exception):
    """The game answered {"ok": false, "error": ...}."""

    def __init__(self, command, error):
        super().__init__(f"{command!r} was refused: {error}")
        self.command = command
        self.error = error


class GameEnded(Exception):
    """The game's process ended, or fell silent, before it answered."""


HEADLESS_QUALITY = 4  # the level a headless calibration picks: it always measures 60 a second


class Velkor:
    def __init__(self, binary=None, data_dir=None, headless=True, scene=None, seed=None,
                 screensize=None, extra_args=(), env=None, timeout=30.0, calibrated=True):
        """Starts the game under the driver.

        data_dir: the save folder; None makes a fresh one, removed again by close().
        headless: no window; False opens one (SDL_VIDEODRIVER=offscreen is set unless `env`
            or the environment already names a video driver, so no display is needed).
        calibrated: a save folder without a save gets the calibration's result (--quality 4).
        """
        self.binary = binary or os.environ.get("VELKOR_BINARY")
        if not self.binary:
            raise ValueError("name the game binary, or set VELKOR_BINARY")
        self.timeout = timeout
        self._own_data_dir = data_dir is None
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="velkor-e2e-")
        args = [self.binary, "--automation", "--data-dir", self.data_dir]
        if headless:
            args.append("--headless")
        if scene is not None:
            args += ["--scene", str(scene)]
        if seed is not None:
            args += ["--seed", str(seed)]
        if screensize is not None:
            args += ["--screensize", "%dx%d" % tuple(screensize)]
        if calibrated and not os.path.exists(os.path.join(self.data_dir, "settings.db")):
            args += ["--quality", str(HEADLESS_QUALITY)]
        args += list(extra_args)
        environment = dict(os.environ)
        if not headless:
            environment.setdefault("SDL_VIDEODRIVER", "offscreen")
            # Mesa's driver leaves a few blocks behind when it is unloaded at exit, where no
            # suppression can name them; the unit tests check for leaks, windowed runs do not.
            asan = environment.get("ASAN_OPTIONS", "")
            environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        environment.update(env or {})
        self._log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self._log, env=environment)
        self._pending = b""
        self._selector = selectors.DefaultSelector()
        self._selector.register(self.process.stdout, selectors.EVENT_READ)

    # --- The protocol ------------------------------------------------------------------------
    def send_line(self, text):
        """Sends one raw line (without its line break) and returns the parsed answer."""
        try:
            self.process.stdin.write(text.encode("utf-8") + b"\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise GameEnded("the game stopped reading commands\n" + self.log()) from None
        return json.loads(self._read_line())

    def send(self, command):
        """Sends a command (a dict with "cmd") and returns the answer as it came."""
        return self.send_line(json.dumps(command, separators=(",", ":")))

    def call(self, cmd, **fields):
        """Sends {"cmd": cmd, **fields}; returns the answer, or raises CommandRefused."""
        command = {"cmd": cmd, **fields}
        answer = self.send(command)
        if not answer.get("ok"):
            raise CommandRefused(command, answer.get("error"))
        return answer

    # --- Commands ----------------------------------------------------------------------------
    def frames(self, n=1):
        return self.call("frames", n=n)

    def scene(self):
        return self.call("scene")["index"]

    def load(self, index):
        return self.call("load", index=index)

    def get(self, name=None, tag=None, index=None):
        """The object of that name or tag; `index` n: the n-th active one, as find lists them."""
        fields = {"name": name} if tag is None else {"tag": tag}
        if index is not None:
            fields["index"] = index
        return self.call("get", **fields)

    def find(self, tag):
        return self.call("find", tag=tag)["names"]

    def wait_calibrated(self, max_frames=1200, step=30):
        """Runs until the first run's calibration has stored its level and a gameplay scene has
        its player's drone again; returns the frames it took."""
        frames = 0
        while frames < max_frames:
            self.frames(step)
            frames += step
            if (self.pref_get("velkor_QualityTested", "int") == 1 and self.scene() != 0
                    and self.get(tag="Player")["exists"]):
                return frames
        raise AssertionError("the calibration did not end within %d frames" % max_frames)

    def tap(self, name):
        return self.call("tap", name=name)

    def type(self, name, text):
        return self.call("type", name=name, text=text)

    def touch(self, id, phase, x, y):
        return self.call("touch", id=id, phase=phase, x=x, y=y)

    def key(self, key, down=True):
        return self.call("key", key=key, down=down)

    def press(self, key, frames=1):
        """Holds a key for `frames` frames, then lets it go."""
        self.key(key, True)
        self.frames(frames)
        return self.key(key, False)

    def axis(self, name, value):
        return self.call("axis", name=name, value=value)

    def wheel(self, x, y, notches):
        """Turns the mouse wheel over (x, y): positive notches away from the player (scroll up)."""
        return self.call("wheel", x=x, y=y, notches=notches)

    def focus(self, focused):
        """The window gains or loses the focus, as when the player looks at another window."""
        return self.call("focus", focused=focused)

    def pref_get(self, key, type):
        """The stored value, or None when the key is not stored."""
        answer = self.call("pref.get", key=key, type=type)
        return answer["value"] if answer["exists"] else None

    def pref_set(self, key, type, value):
        return self.call("pref.set", key=key, type=type, value=value)

    def pref_save(self):
        return self.call("pref.save")

    def screen(self):
        answer = self.call("screen")
        return answer["width"], answer["height"]

    def resize(self, width, height):
        return self.call("resize", width=width, height=height)

    def screenshot(self, path):
        return self.call("screenshot", path=str(path))

    def quit(self):
        """Asks the game to quit; returns its exit status once the process has ended."""
        self.call("quit")
        return self.wait()

    # --- The process -------------------------------------------------------------------------
    def end_input(self):
        """Closes the game's standard input, which it takes as an orderly quit."""
        self.process.stdin.close()

    def wait(self):
        """Waits for the process to end and returns its exit status."""
        try:
            return self.process.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise GameEnded("the game did not end in time\n" + self.log()) from None

    def log(self):
        """What the game wrote on standard error so far."""
        self._log.seek(0)
        return self._log.read().decode("utf-8", "replace")

    def close(self):
        """Ends the process if it still runs and removes a data folder made for it."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            if stream and not stream.closed:
                stream.close()
        self._selector.close()
        self._log.close()
        if self._own_data_dir:
            shutil.rmtree(self.data_dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _read_line(self):
        deadline = time.monotonic() + self.timeout
        fd = self.process.stdout.fileno()
        while b"\n" not in self._pending:
            left = deadline - time.monotonic()
            if left <= 0 or not self._selector.select(timeout=left):
                raise GameEnded(f"no answer within {self.timeout} s\n" + self.log())
            chunk = os.read(fd, 65536)
            if not chunk:
                self.process.wait()
                raise GameEnded(
                    f"the game ended (status {self.process.returncode}) without an answer\n"
                    + self.log())
            self._pending += chunk
        line, self._pending = self._pending.split(b"\n", 1)
        return line.decode("utf-8")


def png_size(path):
    """(width, height) of a PNG file, read from its header; raises ValueError otherwise."""
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
