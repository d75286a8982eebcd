"""The desktop's window-animation setting, served over XSETTINGS, decides whether the opening zoom
plays: the zoom's outline is an unframed window of the program mapped before the main window."""

import os
import pathlib
import select
import shutil
import subprocess
import unittest

from desktop import Desktop, Timeout, copy_of_program, wait_for

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
FIRST_PAINT = pathlib.Path(os.environ["MOJIKAEKKO_BUILD"]) / "bench" / "first_paint"


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def serve_animations(desk, value):
    """Runs a settings manager on the desktop that gives Gtk/EnableAnimations the value."""
    config = desk.artifacts / f"xsettingsd-{value}.conf"
    config.write_text(f"Gtk/EnableAnimations {value}\n")
    desk.start("xsettingsd", "-c", str(config))
    wait_for(
        "the settings manager",
        lambda: f"Gtk/EnableAnimations {value}" in desk.run("dump_xsettings", check=False),
    )


class DesktopAnimationsTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def test_the_setting_decides_whether_the_opening_zoom_plays(self):
        for value, zoom in (("0", False), ("1", True)):
            with self.subTest(enable_animations=value), Desktop(ARTIFACTS) as desk:
                serve_animations(desk, value)
                # It reports once the main window is painted; the program runs on till it ends.
                watcher = subprocess.Popen(
                    [str(FIRST_PAINT), "--stay", "もじかえっこ Ver", str(self.program)],
                    env=desk.env, cwd=self.folder, stdout=subprocess.PIPE, text=True,
                    stderr=open(desk.artifacts / "first_paint.log", "a"),
                )
                try:
                    if not select.select([watcher.stdout], [], [], 30)[0]:
                        raise Timeout("timed out waiting for the main window to be painted")
                    words = watcher.stdout.readline().split()
                    desk.screenshot(f"main-window-animations-{value}")
                finally:
                    watcher.terminate()
                    watcher.wait(timeout=15)
                report = dict(zip(words[::2], words[1::2]))
                self.assertIn("outlines", report, "the main window was not painted")
                self.assertEqual(int(report["outlines"]) > 0, zoom, report)


if __name__ == "__main__":
    unittest.main()
