"""The version window opens from the menu bar with the keyboard, shows its risen text over the
moving dots, and closes on Esc."""

import os
import pathlib
import subprocess
import unittest

from desktop import TWIPS_PER_PIXEL, Desktop, copy_program, version_text_risen, wait_for

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])


def px(twips):
    return twips // TWIPS_PER_PIXEL


# Client-area rectangles (x, y, width, height) in pixels.
TEXT_AT_REST = (px(930), px(270), px(2595), px(2331))
ICON = (px(150), px(420), px(480), px(480))
OK_LABEL = (px(3150), px(2130), px(465), px(225))


class VersionWindowTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_program(PROGRAM, self.addCleanup)

    def test_opens_from_the_help_menu_shows_the_risen_text_over_dots_and_closes_on_esc(self):
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            # ヘルプ is the third menu of the bar; Enter chooses バージョン情報, and its
            # release reaches the new window, which stays open.
            desk.key("alt")
            desk.key("Right", "Right", "Down", "Return")
            version = desk.wait_window("^バージョン情報$", pid=process.pid)

            # The first window of its kind: its Load centres it by outer measures, frame and all.
            screen_width, screen_height = (v * TWIPS_PER_PIXEL for v in desk.size)
            _, _, main_width, main_height = main.outer_twips()
            seen = []

            def centred():
                seen[:] = version.outer_twips()
                left = (screen_width - main_width + seen[2]) // 2
                top = (screen_height - main_height) // 2
                return all(abs(a - b) < TWIPS_PER_PIXEL for a, b in zip(seen, (left, top)))

            try:
                wait_for("the version window in its place", centred, timeout=5)
            except AssertionError:
                self.fail(f"outer left, top, width, height {tuple(seen)}")

            capture = wait_for(
                "the version text to rise into place",
                lambda: version_text_risen(desk, version), timeout=20,
            )
            desk.screenshot("version-window")
            self.assertEqual((capture.width, capture.height), (254, 166))

            rest = list(capture.points(outside=(TEXT_AT_REST, ICON, OK_LABEL)))
            black = sum(p == (0, 0, 0) for p in rest)
            stars = [p for p in rest if p != (0, 0, 0)]
            self.assertGreater(black, 0.95 * len(rest), "the background is black")
            self.assertGreater(len(stars), 0, "some dots are in view")
            for p in stars:
                self.assertTrue(p[0] == p[1] == p[2], f"a dot is grey or white: {p}")

            desk.key("Escape")
            desk.wait_gone(version)
            self.assertTrue(main.is_viewable())

            main.close()
            try:
                process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.fail("the program did not end when its main window was closed")
            self.assertEqual(process.returncode, 0)


if __name__ == "__main__":
    unittest.main()
