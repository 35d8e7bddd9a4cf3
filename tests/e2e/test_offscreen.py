"""A windowed run on SDL's offscreen driver: frames are drawn and shown, a screenshot is a PNG
of the window's size holding a picture of the scene, and a resize resizes the window."""

import os
import shutil
import struct
import tempfile
import unittest
import zlib

from velkor_driver import Velkor, png_size


def rgb_rows(path):
    """The rows of an 8-bit RGB(A) PNG, top first, each a bytearray of r, g, b triples."""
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
    previous, rows = bytearray(stride), []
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
        rows.append(bytearray(b for x in range(0, stride, channels) for b in line[x:x + 3]))
        previous = line
    return rows


def distinct_colours(rows, limit=64):
    """How many different colours the rows hold, sampling every 7th pixel (stops at `limit`)."""
    colours = set()
    for line in rows:
        for x in range(0, len(line), 3 * 7):
            colours.add(bytes(line[x:x + 3]))
        if len(colours) >= limit:
            break
    return len(colours)


def black_corners(rows):
    """The corners of the picture that are black: where nothing was drawn."""
    corners = {"top left": rows[0][:3], "top right": rows[0][-3:],
               "bottom left": rows[-1][:3], "bottom right": rows[-1][-3:]}
    return [name for name, pixel in corners.items() if pixel == b"\0\0\0"]


def stands_out(rows, widget, away_x, contrast=60):
    """Whether the widget (a get answer) shows in the picture: some pixel inside its rectangle
    differs by `contrast` from the pixel of the same row at `away_x`, where only the scene is."""
    (x, y), (w, h) = widget["screen"], widget["size"]
    top = len(rows) - y  # rows run top-down, the screen's y up
    for row in range(max(0, int(top - h / 2)), min(len(rows), int(top + h / 2))):
        line, behind = rows[row], rows[row][int(away_x) * 3:int(away_x) * 3 + 3]
        for column in range(max(0, int(x - w / 2)), min(len(line) // 3, int(x + w / 2))):
            if any(abs(line[column * 3 + i] - behind[i]) > contrast for i in range(3)):
                return True
    return False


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
            rows = rgb_rows(path)
            self.assertGreater(distinct_colours(rows), 4, "the scene is drawn, not a flat fill")
            # The battery sits top left, over the sky; a third of the way across is sky only.
            self.assertTrue(stands_out(rows, game.get("BatteryImage"), away_x=320 / 3),
                            "the interface is drawn over the scene")
            self.assertEqual(game.quit(), 0)

    def test_a_resize_resizes_the_window_its_interface_and_its_screenshots(self):
        with Velkor(headless=False, scene=1, screensize=(320, 240)) as game:
            game.frames(2)
            for width, height in ((640, 480), (360, 640), (320, 240)):
                with self.subTest(size=(width, height)):
                    answer = game.resize(width, height)
                    self.assertEqual((answer["width"], answer["height"]), (width, height))
                    self.assertEqual(game.screen(), (width, height))
                    game.frames(1)  # lays the interface out at the new size
                    # The interface is laid out for 1280 x 720 and scaled to the height.
                    stick = game.get("ControlBorderLeft")
                    self.assertAlmostEqual(stick["canvasScale"], height / 720, places=4)
                    self.assertLess(stick["screen"][0], width / 2, "the left stick stays left")
                    path = os.path.join(self.folder, "resized-%dx%d.png" % (width, height))
                    game.screenshot(path)
                    self.assertEqual(png_size(path), (width, height))
                    rows = rgb_rows(path)
                    self.assertGreater(distinct_colours(rows), 4)
                    self.assertEqual(black_corners(rows), [], "drawn over the whole window")
                    # A finger lands where the button now is.
                    camera = game.pref_get("velkor_camera", "int")
                    game.tap("ButtonCamera")
                    self.assertNotEqual(game.pref_get("velkor_camera", "int"), camera)
            self.assertEqual(game.quit(), 0)


if __name__ == "__main__":
    unittest.main()
