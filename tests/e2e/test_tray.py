"""The notification-area icon: a right click pops up the hidden menu, a left click restores the
main window."""

import os
import pathlib
import shutil
import unittest

from desktop import (
    Desktop, copy_of_program, is_minimised, popup_menus, restore_under_the_result, tray_icon,
    unframed_windows, wait_for,
)

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def tooltips(desk):
    return [window for window, height in unframed_windows(desk) if height <= 100]


class TrayTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def click_icon(self, desk, icon, button):
        x, y, width, height = icon
        desk.click(x + width // 2, y + height // 2, button)

    def test_right_click_shows_the_menu_once_and_left_click_restores(self):
        with Desktop(ARTIFACTS) as desk:
            # No settings file: the first run has "常駐させる" on and places the icon.
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            icon = wait_for("the notification-area icon", lambda: tray_icon(desk))

            self.click_icon(desk, icon, 3)
            menus = wait_for("the popup menu", lambda: popup_menus(desk))
            self.assertEqual(len(menus), 1)
            mx, my, mw, mh = menus[0].outer_geometry()
            # At the mouse: the icon sits at the bottom right, so the menu opens above it.
            self.assertLessEqual(my + mh, icon[1] + icon[3])
            self.assertTrue(mx <= icon[0] + icon[2] and icon[0] <= mx + mw)
            desk.screenshot("tray-popup")
            desk.key("Escape")
            wait_for("the popup menu to close", lambda: not popup_menus(desk))

            before = main.outer_geometry()
            desk.xdotool("windowminimize", "--sync", main.wid)
            wait_for("the main window to be minimised", lambda: is_minimised(desk, main))
            self.click_icon(desk, icon, 1)
            wait_for(
                "the main window to be restored",
                lambda: main.is_viewable() and not is_minimised(desk, main),
            )
            # Where it was, once the window manager's restore animation has ended.
            wait_for("the main window in its place", lambda: main.outer_geometry() == before)
            self.assertFalse(popup_menus(desk))
            desk.screenshot("tray-restored")

            # Resting on the icon shows the application's title as its tooltip.
            x, y, width, height = icon
            desk.move_pointer(x + width // 2 - 1, y + height // 2)
            wait_for("the tooltip", lambda: tooltips(desk))
            desk.screenshot("tray-tooltip")

    def test_a_right_click_soon_after_the_last_one_shows_the_menu_again(self):
        # The second press comes within the double-click time: still the button's release.
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            icon = wait_for("the notification-area icon", lambda: tray_icon(desk))
            for attempt in ("first", "second"):
                self.click_icon(desk, icon, 3)
                wait_for(f"the popup menu at the {attempt} right click", lambda: popup_menus(desk))
                desk.key("Escape")
                wait_for("the popup menu to close", lambda: not popup_menus(desk))
            self.assertIsNone(process.poll())

    def test_left_click_restores_the_main_window_under_the_result_window(self):
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            icon = wait_for("the notification-area icon", lambda: tray_icon(desk))
            restore_under_the_result(
                desk, process, main, lambda button: self.click_icon(desk, icon, button)
            )

    def test_a_tray_that_starts_later_and_restarts_gets_the_icon(self):
        with Desktop(ARTIFACTS, tray=False) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            desk.start_tray()
            wait_for("the icon in the tray started after the program", lambda: tray_icon(desk))
            desk.stop_tray()
            desk.start_tray()
            wait_for("the icon in the restarted tray", lambda: tray_icon(desk))
            desk.screenshot("tray-late")


if __name__ == "__main__":
    unittest.main()
