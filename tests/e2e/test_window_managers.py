"""The main and the result window where each window manager puts them: start, slide, docking on
a move and a resize (also back to where the window started), the active window after a
conversion, and the size and place shutdown saves."""

import os
import pathlib
import re
import shutil
import time
import unittest

from desktop import Desktop, choose_from_menu_bar, copy_of_program, slid_out, wait_exit, wait_for

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SETTINGS = "りゅっく.ini"
START = (409, 420, 462, 184)  # 6930 × 2760 twips centred on the 1280 × 1024 screen, in pixels


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def saved_geometry(folder):
    text = (folder / SETTINGS).read_bytes().decode("cp932")
    return {k: int(v) for k, v in re.findall(r"^(Frm\w+)=(-?\d+)\r$", text, re.M)}


def history(folder):
    return [p.read_bytes() for p in sorted((folder / "History").glob("Hist*.bak"))]


class WindowManagerTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def start(self, desk, settings=None):
        if settings is not None:
            (self.folder / SETTINGS).write_bytes(settings.encode("cp932"))
        process = desk.start(str(self.program), cwd=self.folder)
        self.addCleanup(process.kill)
        return process, desk.wait_window("^もじかえっこ", pid=process.pid)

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

    def converted(self, what, texts):
        wait_for(what, lambda: history(self.folder) == [t.encode() for t in texts])

    def check_saved(self, desk, process, main, expected_twips):
        desk.key("Escape")
        self.assertEqual(wait_exit(process, "the program to end on Esc"), 0)
        left, top, width, height = expected_twips
        self.assertEqual(
            saved_geometry(self.folder),
            {"FrmHeight": height, "FrmWidth": width, "FrmTop": top, "FrmLeft": left},
        )

    def run_on_x_window_manager(self, kind):
        with Desktop(ARTIFACTS / kind, kind=kind) as desk:
            process, main = self.start(desk)  # a first run: the result comes out at once
            wait_for("the main window centred", lambda: main.outer_geometry() == START)
            start_client = main.client_geometry()
            # A new user types at once, converts, and goes on typing: the keys stay in the
            # input box, the main window stays active.
            wait_for("the input box to take keys", lambda: desk.xdotool("getwindowfocus"))
            desk.type("abc")
            desk.key("shift+Return")
            result = desk.wait_window("^結果ウィンドウ$")
            self.assert_docked(main, result, "after the conversion")
            desk.type("d")
            desk.key("shift+Return")
            self.converted("both inputs in the history", ["abc\r\n", "abcd\r\n"])
            self.assertEqual(desk.xdotool("getactivewindow").strip(), main.wid)
            # The slide, from the menu "設定": "アニメーション不要" off.
            choose_from_menu_bar(desk, main, 1, 0)
            desk.key("shift+Return")
            wait_for("the slide to end", lambda: slid_out(main, result))
            self.assertEqual(desk.xdotool("getactivewindow").strip(), main.wid)
            desk.screenshot("slid-out")

            desk.xdotool("windowmove", "--sync", main.wid, "150", "120")
            self.assert_docked(main, result, "after a move")
            desk.xdotool("windowsize", "--sync", main.wid, "700", "260")
            self.assert_docked(main, result, "after a resize")
            desk.screenshot("moved-and-resized")
            # Back to the first size and the first place: each a change of its own.
            desk.xdotool("windowsize", "--sync", main.wid, *map(str, start_client[2:]))
            self.assert_docked(main, result, "back at the first size")
            desk.xdotool("windowmove", "--sync", main.wid, *map(str, start_client[:2]))
            wait_for("the first place again", lambda: main.outer_geometry() == START)
            self.assert_docked(main, result, "back at the first place")
            desk.screenshot("back-at-the-start")
            self.check_saved(desk, process, main, tuple(v * 15 for v in START))

    def test_openbox(self):
        self.run_on_x_window_manager("openbox")

    def test_xfwm4(self):
        self.run_on_x_window_manager("xfwm4")

    def test_weston(self):
        """Weston's own window manager places X windows itself, keeps none on top and takes no
        place from requests; the windows still come as large as asked and the result window
        comes out under the main window."""
        with Desktop(ARTIFACTS / "weston", kind="weston") as desk:
            process, main = self.start(desk)
            # Weston frames the window in a frame of its own that it does not publish.
            wait_for(
                "the main window as large as asked",
                lambda: main.client_geometry()[2:] == START[2:],
            )
            # Weston's headless output has no keyboard: keys go to the window directly.
            desk.xdotool("type", "--window", main.wid, "abc")
            desk.xdotool("key", "--window", main.wid, "shift+Return")
            result = desk.wait_window("^結果ウィンドウ$")
            self.converted("the input in the history", ["abc\r\n"])
            desk.xdotool("type", "--window", main.wid, "d")
            desk.xdotool("key", "--window", main.wid, "shift+Return")
            self.converted("both inputs in the history", ["abc\r\n", "abcd\r\n"])
            # Weston takes a window's place from where it maps.
            hints = desk.run("xprop", "-id", result.wid, "WM_NORMAL_HINTS")
            self.assertIn(f"user specified location: {START[0]}, {START[1] + START[3]}", hints)
            self.assertIn(f"user specified size: {START[2]} by {START[3] - 24}", hints)
            # Weston repaints what the opening zoom's outline covered a moment later, and X
            # cannot tell when: the picture waits that moment.
            time.sleep(1)
            desk.weston_screenshot()
            desk.xdotool("key", "--window", main.wid, "Escape")
            self.assertEqual(wait_exit(process, "the program to end on Esc"), 0)
            self.assertEqual(
                saved_geometry(self.folder),
                {"FrmHeight": 2760, "FrmWidth": 6930, "FrmTop": 6300, "FrmLeft": 6135},
            )


if __name__ == "__main__":
    unittest.main()
