"""The program on a dark colour scheme and at 200 %: a person types kana, converts, and reads the
typed text, the result and the status line; at 200 % the version window as well."""

import collections
import os
import pathlib
import unittest

from desktop import Capture, Desktop, copy_of_program, version_text_risen, wait_for
from keyboard import bind_characters

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])

JAPANESE = "かきくけこ"


def luminance(pixel):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in pixel)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    x, y = sorted((luminance(a), luminance(b)))
    return (y + 0.05) / (x + 0.05)


class Ink:
    """The pixels of a rectangle of a capture that stand out from its most common colour."""

    def __init__(self, capture, rect, least_contrast=3):
        pixels = list(capture.points(inside=rect))
        self.background = collections.Counter(pixels).most_common(1)[0][0]
        left, top, width, height = rect
        self.count, xs, ys = 0, [], []
        for y in range(top, min(top + height, capture.height)):
            for x in range(left, min(left + width, capture.width)):
                if contrast(capture.pixel(x, y), self.background) >= least_contrast:
                    self.count += 1
                    xs.append(x)
                    ys.append(y)
        self.width = max(xs) - min(xs) + 1 if xs else 0
        self.height = max(ys) - min(ys) + 1 if ys else 0


class ThemesAndScalingTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)
        # The result window comes at once, without its slide.
        (self.folder / "りゅっく.ini").write_bytes("[設定]\r\nあにめ=1\r\n".encode("cp932"))

    def run_on(self, kind):
        artifacts = ARTIFACTS / kind
        with Desktop(artifacts, kind=kind) as desk:
            scale = desk.scale

            def px(twips):
                return twips * scale // 15

            bind_characters(desk, JAPANESE)
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            desk.type(JAPANESE)
            desk.key("shift+Return")
            result = desk.wait_window("^結果ウィンドウ", pid=process.pid)

            # The input box is white by its layout: its first white row is below the menu bar.
            capture = Capture(desk, main)
            column = px(180) + 10 * scale
            bar = next(
                y for y in range(capture.height) if capture.pixel(column, y) == (255, 255, 255)
            ) - px(540)
            # The status line is at the foot of the window; over it, it shows its own hint.
            status_line = (0, capture.height - px(225), capture.width, px(225))
            x, y, _, _ = main.client_geometry()
            desk.move_pointer(x + px(3000), y + capture.height - px(100))

            def status_shown():
                ink = Ink(Capture(desk, main), status_line, least_contrast=2)
                return ink if ink.count > 20 * scale * scale else None

            def readable(window, box):
                """The text at the top left of a text box, once it stands out from the box."""
                left, top = box
                ink = Ink(Capture(desk, window), (left + 4 * scale, top + 2 * scale, px(2000),
                                                  px(600)))
                return ink if ink.count > 40 * scale * scale else None

            status = wait_for("the status line's hint", status_shown, timeout=5)
            typed = wait_for("the typed text to be readable",
                             lambda: readable(main, (px(180), bar + px(540))), timeout=5)
            wait_for("the result to be readable",
                     lambda: readable(result, (px(180), px(510))), timeout=5)
            desk.screenshot_windows(artifacts / "main-and-result.png", main, result, colours=256)

            self.assertLess(typed.height, px(300), "the typed text is too tall")
            # "ウィンドウのサイズを変更できます。" in 8.25 points: about as tall as the five kana
            # typed in 9 points, and no wider than 17 of them.
            self.assertLessEqual(status.height, typed.height + scale, "the status line is too tall")
            self.assertLess(status.width, 17 / 5 * typed.width * 1.1, "the status line is too wide")

            if kind == "scale2":
                self.check_version_window(desk, main, process)

    def check_version_window(self, desk, main, process):
        main.activate()
        desk.key("alt")
        desk.key("Right", "Right", "Down", "Return")
        version = desk.wait_window("^バージョン情報$", pid=process.pid)
        capture = wait_for(
            "the version text to rise into place",
            lambda: version_text_risen(desk, version, desk.scale), timeout=20,
        )
        desk.screenshot_windows(desk.artifacts / "version-window.png", version, colours=256)
        self.assertEqual((capture.width, capture.height), (254 * desk.scale, 166 * desk.scale))

    def test_dark_colour_scheme(self):
        self.run_on("dark")

    def test_200_percent(self):
        self.run_on("scale2")


if __name__ == "__main__":
    unittest.main()
