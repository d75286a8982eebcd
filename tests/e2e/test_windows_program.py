"""The Windows build under Wine, on the same desktop as the Linux program: the tray probe (a
window of the system's own whose icon the Win32 subset places) and mojikaekko.exe, each class
in a fresh Wine prefix of its own, started once."""

import os
import pathlib
import shutil
import unittest

import wine
from desktop import Desktop, copy_program, wait_exit, wait_for

ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
PROBE = wine.WINDOWS_BUILD / "tests" / "windows" / "tray_probe.exe"
PROGRAM = wine.WINDOWS_BUILD / "app" / "mojikaekko.exe"


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


class WineDesktopTest(unittest.TestCase):
    """A desktop and a Wine prefix for the whole class, and the Windows program copied into a
    folder of its own (its settings and history are written beside it)."""

    program = None
    name = None

    @classmethod
    def setUpClass(cls):
        reason = wine.missing(cls.program)
        if reason:
            raise unittest.SkipTest(reason)
        cls.prefix = wine.WinePrefix()
        cls.addClassCleanup(cls.prefix.close)
        cls.prefix.make()
        cls.folder, cls.copy = copy_program(cls.program, cls.addClassCleanup)
        cls.desk = Desktop(ARTIFACTS / cls.name)
        cls.desk.__enter__()
        cls.addClassCleanup(cls.desk.__exit__, None, None, None)

    @classmethod
    def start(cls):
        return cls.desk.start("wine", str(cls.copy), env=cls.prefix.env(cls.desk), cwd=cls.folder)


class TrayProbeTest(WineDesktopTest):
    program = PROBE
    name = "tray_probe"

    def test_the_icon_comes_to_the_tray_and_its_click_through_the_window_procedure(self):
        desk = self.desk
        process = self.start()
        window = desk.wait_window("^tray probe: ", timeout=30)
        self.assertEqual(window.name(), "tray probe: placed")
        icon = wait_for("the icon in the tray", lambda: wine.tray_icons(desk))[0]
        desk.screenshot("tray-probe")

        x, y, width, height = icon
        desk.click(x + width // 2, y + height // 2)
        wait_for("the click to come back", lambda: window.name() == "tray probe: clicked")

        window.close()
        self.assertEqual(wait_exit(process, "the probe to end"), 0)
        wait_for("the icon to go with the program", lambda: not wine.tray_icons(desk))


if __name__ == "__main__":
    unittest.main()
