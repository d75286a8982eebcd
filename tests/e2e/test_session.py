"""How the program ends when it is not closed through its window: a signal (the end of the
session, kill, timeout, a closed terminal), the X server going away, or no usable display at
start; and that its command line reaches it, not the toolkit."""

import os
import pathlib
import shutil
import signal
import subprocess
import unittest

from desktop import (MAIN_CONVERT, TWIPS_PER_PIXEL, Capture, Desktop, click_below_menu,
                     copy_of_program, menu_bar_twips, tray_icon, wait_exit, wait_for)

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SETTINGS = "りゅっく.ini"


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def menu_bar_mirrored(desk, window):
    """Whether the menu bar holds text in its right third: its menus begin at the left, unless
    the toolkit lays it out right to left."""
    capture = Capture(desk, window)
    rows = range(menu_bar_twips(desk, window) // TWIPS_PER_PIXEL)
    columns = range(capture.width * 2 // 3, capture.width)
    return any(max(capture.pixel(x, y)) < 100 for y in rows for x in columns)


class SessionEndTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def start(self, desk, *arguments):
        """The program started and settled: its window shown and its icon in the notification
        area (the option "常駐させる" is on at a first start)."""
        process = desk.start(str(self.program), *arguments, cwd=self.folder)
        self.addCleanup(process.kill)
        window = desk.wait_window("^もじかえっこ", pid=process.pid)
        wait_for("the program's icon in the notification area", lambda: tray_icon(desk))
        return process, window

    def test_a_signal_runs_the_shutdown_once_and_ends_with_status_0(self):
        # kill and timeout send SIGTERM, a closed terminal SIGHUP, Ctrl+C SIGINT; a second one
        # during the shutdown starts no second shutdown.
        with Desktop(ARTIFACTS) as desk:
            for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
                with self.subTest(signal=number.name):
                    settings = self.folder / SETTINGS
                    settings.unlink(missing_ok=True)
                    process, _ = self.start(desk)
                    desk.screenshot(f"before-{number.name}")
                    process.send_signal(number)
                    process.send_signal(number)
                    self.assertEqual(wait_exit(process, f"the program to end on {number.name}"), 0)
                    text = settings.read_bytes().decode("cp932")
                    self.assertTrue(text.startswith("[設定]\r\nあにめ=1\r\n"), text)
                    self.assertIn("[位置情報]\r\nFrmHeight=", text)
                    wait_for("the icon to go", lambda: not tray_icon(desk))

    def test_the_x_server_going_away_ends_the_program_with_status_1(self):
        with Desktop(ARTIFACTS / "display-lost") as desk:
            process, _ = self.start(desk)
            desk.screenshot("before-the-server-goes")
            server = desk.processes[0]  # Xvfb
            server.send_signal(signal.SIGTERM)
            server.wait(timeout=15)
            status = wait_exit(process, "the program to end without its X server")
        log = (ARTIFACTS / "display-lost" / f"{self.program.name}.log").read_text(errors="replace")
        self.assertEqual(status, 1, log)  # not -11, a crash among the static objects
        self.assertFalse((self.folder / "core").exists())

    def test_the_command_line_is_a_file_name_even_when_it_looks_like_a_toolkit_option(self):
        # Qt would mirror the window, restyle it, or run it on another display.
        cases = [["-reverse"], ["-style=Windows"], ["-platform", "offscreen"]]
        with Desktop(ARTIFACTS / "arguments") as desk:
            for arguments in cases:
                with self.subTest(arguments=arguments):
                    history = self.folder / "History" / "Hist000.bak"
                    history.unlink(missing_ok=True)
                    (self.folder / " ".join(arguments)).write_text("abc")
                    process, window = self.start(desk, *arguments)
                    window.activate()
                    self.assertFalse(menu_bar_mirrored(desk, window))
                    # Mirrored, this place would be the button "終了".
                    click_below_menu(desk, window, MAIN_CONVERT)
                    wait_for("a history file", history.is_file)
                    self.assertEqual(history.read_bytes(), b"abc\r\n\r\n")
                    desk.screenshot("converted-" + "_".join(arguments))
                    process.send_signal(signal.SIGTERM)
                    self.assertEqual(wait_exit(process, "the program to end"), 0)


class NoDisplayTest(unittest.TestCase):
    """Without a display it can use, the program says so in one line and ends with status 1,
    quickly, instead of the toolkit's abort."""

    def test_each_display_that_is_not_there_gives_one_line_and_status_1(self):
        folder, program = copy_of_program(self, PROGRAM)
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(folder),
                "LANG": "C.UTF-8"}
        cases = [
            ("no display at all", {}, "DISPLAY"),
            ("an X display nobody serves", {"DISPLAY": ":999"}, ":999"),
            ("a Wayland display nobody serves", {"WAYLAND_DISPLAY": "nothing"}, "Wayland"),
            ("both, neither served", {"WAYLAND_DISPLAY": "nothing", "DISPLAY": ":999"}, ":999"),
            ("X11 chosen, not served", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":998"}, ":998"),
        ]
        for what, env, named in cases:
            with self.subTest(what):
                result = subprocess.run(
                    [str(program)], env={**base, **env}, cwd=folder, capture_output=True,
                    text=True, timeout=30,
                )
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(named, result.stderr)
                self.assertIn("画面", result.stderr)
                self.assertIn("display", result.stderr)


if __name__ == "__main__":
    unittest.main()
