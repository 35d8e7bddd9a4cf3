"""A windowed run on SDL's offscreen driver: frames are drawn and shown, and a screenshot is
a PNG of the window's size holding a picture of the scene."""

import os
import shutil
import struct
import tempfile
import unittest
import zlib

from velkor_driver import Velkor, png_size


def distinct_colours(path, limit=64):
    """How many different RGB colours the PNG holds (counting stops at `limit`)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    previous, colours = bytearray(stride), set()
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):  # undo the PNG row filter
            left = line[i - channels] if i >= channels else 0
            up, up_left = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else up_left)) & 255
        for x in range(0, stride, channels * 7):
            colours.add(bytes(line[x:x + 3]))
        if len(colours) >= limit:
            break
        previous = line
    return len(colours)


class OffscreenWindow(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="velkor-e2e-shot-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def test_a_screenshot_is_a_png_of_the_current_frame_at_the_window_size(self):
        with Velkor(headless=False, scene=1, screensize=(320, 240)) as game:
            self.assertEqual(game.screen(), (320, 240))
            game.frames(3)
            path = os.path.join(self.folder, "shots", "frame.png")
            answer = game.screenshot(path)
            self.assertEqual((answer["width"], answer["height"]), (320, 240))
            self.assertEqual(png_size(path), (320, 240))
            self.assertGreater(distinct_colours(path), 4, "the scene is drawn, not a flat fill")
            refused = game.send({"cmd": "resize", "width": 640, "height": 480})
            self.assertFalse(refused["ok"])
            self.assertIn("--screensize", refused["error"])
            self.assertEqual(game.frames(1)["frame"], 4)
            self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
