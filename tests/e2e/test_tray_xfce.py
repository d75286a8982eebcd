"""The notification-area icon on the xfce panel, whose status tray draws the icon and its menu
itself (StatusNotifierItem): the menu holds the popup menu's entries, a left click restores the
main window, and the icon comes to a panel that starts late or again."""

import os
import pathlib
import re
import shutil
import unittest

from desktop import (
    Desktop, copy_of_program, host_menus, menu_entries, panel_icon, restore_under_the_result,
    wait_for, window_tree,
)

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])

# A first run: "アニメーション不要" and "常駐させる" on; five options, "ヘルプ", "終了" (the
# separator is no entry).
FIRST_RUN_CHECKS = [True, False, True, False, False, False, False]


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)


def is_above(desk, window):
    return "_NET_WM_STATE_ABOVE" in desk.run("xprop", "-id", window.wid, "_NET_WM_STATE")


class XfceTrayTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def click_icon(self, desk, button):
        x, y, width, height = wait_for("the icon in the panel", lambda: panel_icon(desk))
        desk.click(x + width // 2, y + height // 2, button)

    def open_menu(self, desk):
        self.click_icon(desk, 3)
        return wait_for("the panel's menu of the icon", lambda: host_menus(desk))[0]

    def test_the_panels_menu_holds_the_popup_menu_and_chooses_an_option(self):
        with Desktop(ARTIFACTS, kind="xfce") as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            self.assertEqual(len(desk.status_notifier_items()), 1)

            menu = self.open_menu(desk)
            checks = lambda: [checked for _, checked in menu_entries(desk, menu)]
            wait_for("the entries with their checks", lambda: checks() == FIRST_RUN_CHECKS)
            desk.screenshot("panel-menu")
            desk.key("Down", "Down", "Return")  # "常に手前に表示"
            wait_for("the main window on top", lambda: is_above(desk, main))

            # The check follows the option.
            menu = self.open_menu(desk)
            expected = list(FIRST_RUN_CHECKS)
            expected[1] = True
            wait_for("the new check in the menu", lambda: checks() == expected)
            desk.screenshot("panel-menu-checked")
            desk.key("Escape")
            wait_for("the menu to close", lambda: not host_menus(desk))

    def test_left_click_restores_the_main_window_under_the_result_window(self):
        with Desktop(ARTIFACTS, kind="xfce") as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            restore_under_the_result(desk, process, main, lambda button: self.click_icon(desk, button))

    def test_a_panel_that_starts_later_and_restarts_gets_the_icon(self):
        with Desktop(ARTIFACTS, kind="xfce", tray=False) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            desk.wait_window("^もじかえっこ Ver", pid=process.pid)
            for start in ("late", "restarted"):
                if start == "restarted":
                    desk.stop_tray()
                desk.start_tray()
                wait_for(f"the icon in the panel {start}", lambda: panel_icon(desk))
                # Once, as the panel's own item: not also embedded in its XEmbed tray.
                self.assertEqual(len(desk.status_notifier_items()), 1)
                tree = window_tree(desk)
                self.assertFalse(re.search(r'^\s{9,}\S+ "もじかえっこ": \("mojikaekko"', tree, re.M))
            desk.screenshot("panel-restarted")


if __name__ == "__main__":
    unittest.main()
