"""The result window hangs under the main window while a person moves and resizes it; Esc ends
the program, which leaves its options and the main window's size and place in the settings
file."""

import os
import pathlib
import shutil
import subprocess
import unittest

from desktop import Desktop, copy_of_program, wait_for, window_tree

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SETTINGS = "りゅっく.ini"


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


class ResizeAndShutdownTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def start(self, desk):
        process = desk.start(str(self.program), cwd=self.folder)
        self.addCleanup(process.kill)
        main = desk.wait_window("^もじかえっこ", pid=process.pid)
        main.activate()
        return process, main

    def show_result(self, desk, main):
        """Converts a line, so that the result window shows (at once: the slide is off)."""
        desk.type("abc")
        desk.key("shift+Return")
        return desk.wait_window("^結果ウィンドウ$")

    def assert_docked(self, main, result, what):
        """The result window's top-left at the main window's bottom-left, as wide, 360 lower."""
        seen = {}

        def docked():
            seen["main"], seen["result"] = main.outer_twips(), result.outer_twips()
            left, top, width, height = seen["main"]
            return seen["result"] == (left, top + height, width, height - 360)

        try:
            wait_for(f"the result window docked {what}", docked, timeout=10)
        except AssertionError:
            self.fail(f"{what}: main {seen['main']}, result {seen['result']} (left, top, w, h)")

    def test_the_result_window_hangs_under_the_main_window_as_it_moves_and_resizes(self):
        with Desktop(ARTIFACTS) as desk:
            _, main = self.start(desk)
            result = self.show_result(desk, main)
            self.assert_docked(main, result, "after the conversion")

            desk.xdotool("windowmove", "--sync", main.wid, "150", "120")
            self.assert_docked(main, result, "after a move")
            desk.screenshot("moved")

            # The converted result took the focus; a person resizing the main window works in it.
            # Wider and higher than the least size of the layout.
            main.activate()
            desk.xdotool("windowsize", "--sync", main.wid, "700", "260")
            self.assert_docked(main, result, "after a resize")
            desk.screenshot("resized")

            desk.xdotool("windowmove", "--sync", main.wid, "300", "200")
            desk.xdotool("windowsize", "--sync", main.wid, "520", "200")
            self.assert_docked(main, result, "after a move and a smaller size")
            desk.screenshot("moved-and-shrunk")

    def test_esc_ends_the_program_and_the_settings_file_holds_the_nine_keys(self):
        with Desktop(ARTIFACTS) as desk:
            process, main = self.start(desk)
            self.show_result(desk, main)
            main.activate()
            desk.xdotool("windowmove", "--sync", main.wid, "90", "60")
            desk.xdotool("windowsize", "--sync", main.wid, "600", "240")
            wait_for("the new size", lambda: main.client_geometry()[2:] == (600, 240))
            left, top, width, height = main.outer_twips()
            # "常駐させる" is on, and still Esc ends the program.
            panel = desk.find_windows(class_name="trayer")[0]
            wait_for(
                "the program's icon in the notification area",
                lambda: '"mojikaekko"' in (window_tree(desk, panel) or ""),
            )
            desk.screenshot("before-esc")

            # The keys go where the X focus is: the main window's, not the result window below,
            # which Esc hides.
            main.activate()
            wait_for("the keyboard focus in the main window",
                     lambda: desk.xdotool("getwindowfocus").strip() == main.wid)
            desk.key("Escape")
            try:
                process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                focus = desk.xdotool("getwindowfocus").strip()
                self.fail(f"Esc did not end the program; the focus in {focus}, main {main.wid}")
            self.assertEqual(process.returncode, 0)

            lines = [
                "[設定]", "あにめ=1", "最前面=0", "常駐=1", "カタカナ=0", "位置=0",
                "[位置情報]", f"FrmHeight={height}", f"FrmWidth={width}", f"FrmTop={top}",
                f"FrmLeft={left}",
            ]
            expected = "".join(line + "\r\n" for line in lines).encode("cp932")
            self.assertEqual((self.folder / SETTINGS).read_bytes(), expected)


if __name__ == "__main__":
    unittest.main()
