"""The program starts on a desktop, shows its main window, and ends when the window is closed."""

import os
import pathlib
import shutil
import subprocess
import unittest

from desktop import Desktop, copy_of_program, wait_exit, wait_for

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def colour_count(desk, window):
    """How many colours the window shows: one while it is still unpainted."""
    out = subprocess.run(
        ["import", "-window", window.wid, "-format", "%k", "info:"],
        env=desk.env, capture_output=True, text=True, timeout=30,
    ).stdout
    return int(out) if out.strip().isdigit() else 0


# Bits of _MOTIF_WM_HINTS: functions, then decorations.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64


def motif_hints(desk, window):
    """(functions, decorations) the window asks of the window manager."""
    out = desk.run("xprop", "-id", window.wid, "_MOTIF_WM_HINTS")
    values = [int(v, 0) for v in out.split("=", 1)[1].split(",")]
    return values[1], values[2]


class StartTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def test_main_window_opens_and_closes_through_the_window_manager(self):
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            window = desk.wait_window("^もじかえっこ", pid=process.pid)
            wait_for("the main window to be painted", lambda: colour_count(desk, window) > 8)
            desk.screenshot("main-window")

            # A minimise box and no maximise box. Openbox draws every button whatever a window
            # asks, so the request itself is checked.
            functions, decorations = motif_hints(desk, window)
            self.assertTrue(functions & MWM_FUNC_MINIMIZE and decorations & MWM_DECOR_MINIMIZE)
            self.assertFalse(functions & MWM_FUNC_MAXIMIZE or decorations & MWM_DECOR_MAXIMIZE)

            window.close()
            status = wait_exit(process, "the program to end when its main window was closed")
            self.assertEqual(status, 0)

    def test_without_a_display_it_says_so_and_fails(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(self.folder)}
        result = subprocess.run(
            [str(self.program)], env=env, cwd=self.folder, capture_output=True, text=True,
            timeout=30,
        )
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("display", result.stderr)


if __name__ == "__main__":
    unittest.main()
