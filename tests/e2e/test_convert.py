"""A person types kana, converts with Shift+Enter, watches the result slide out, copies it, and
converts it back."""

import os
import pathlib
import re
import unittest

from desktop import (
    MAIN_INPUT, MAIN_TO_JAPANESE, RESULT_COPY, Desktop, click_below_menu, copy_of_program,
    stacked_above, wait_for,
)
from keyboard import bind_characters

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])

JAPANESE = "かきくけこ「あ」"
ALBHED = "アチルテヨ「あ」"



def active_window(desk):
    """The window the window manager has made active."""
    out = desk.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    return int(re.findall(r"0x[0-9a-f]+", out)[0], 16)


class ConvertTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)
        # The slide is to be seen.
        (self.folder / "りゅっく.ini").write_bytes("[設定]\r\nあにめ=0\r\n".encode("cp932"))

    def wait_docked(self, main, result):
        """Waits for the result window to come to rest 30 twips above the main window's bottom,
        at the main window's left, behind it, with the main window still the active one."""

        def docked():
            _, main_top, _, main_height = main.outer_twips()
            return result.is_viewable() and result.outer_twips()[1] == main_top + main_height - 30

        # The slide stops on that line, so the window is at rest once it is there.
        wait_for("the result window to dock", docked)
        self.assertEqual(result.outer_twips()[0], main.outer_twips()[0], "the left edges differ")
        self.assertTrue(stacked_above(main.desktop, main, result), "the result is not behind")
        self.assertEqual(active_window(main.desktop), int(main.wid), "the main window is not active")

    def copy_result(self, desk, result, expected):
        result.click_twips(*RESULT_COPY)
        wait_for(f"{expected!r} on the clipboard", lambda: desk.clipboard() == expected)

    def test_type_convert_copy_and_convert_back(self):
        with Desktop(ARTIFACTS) as desk:
            bind_characters(desk, JAPANESE + ALBHED)
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()

            desk.type(JAPANESE)  # the focus is in the input box when the window opens
            desk.key("shift+Return")
            result = desk.wait_window("^結果ウィンドウ", pid=process.pid)
            self.wait_docked(main, result)
            desk.screenshot("slid-out")

            self.copy_result(desk, result, ALBHED)
            history = self.folder / "History"
            self.assertEqual(
                (history / "Hist000.bak").read_bytes(), JAPANESE.encode("cp932") + b"\r\n"
            )

            click_below_menu(desk, main, MAIN_TO_JAPANESE)
            click_below_menu(desk, main, MAIN_INPUT)
            desk.key("ctrl+a")
            desk.type(ALBHED)
            desk.key("shift+Return")
            # It goes back behind the main window and slides out again.
            _, main_top, _, main_height = main.outer_twips()
            wait_for(
                "the result window to start again from behind the main window",
                lambda: result.outer_twips()[1] < main_top + main_height - 30,
                interval=0.01,
            )
            self.assertTrue(stacked_above(desk, main, result), "the result slides in front")
            self.wait_docked(main, result)
            self.copy_result(desk, result, JAPANESE)
            self.assertEqual(
                (history / "Hist001.bak").read_bytes(), ALBHED.encode("cp932") + b"\r\n"
            )
            desk.screenshot("converted-back")

    def test_a_file_named_in_code_page_932_on_the_command_line_is_loaded(self):
        # Half-width katakana in code page 932, also valid UTF-8 ("ýı"), under a name in code
        # page 932, which is no UTF-8.
        name = self.folder / os.fsdecode(b"\x82\xa0.txt")
        name.write_bytes("ﾃｽﾄｱ".encode("cp932"))
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), os.fsencode(name), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            desk.key("shift+Return")  # stores the input box in the history
            stored = self.folder / "History" / "Hist000.bak"
            wait_for("the loaded text in the history", stored.exists)
            self.assertEqual(stored.read_bytes(), "ﾃｽﾄｱ\r\n\r\n".encode("cp932"))
            desk.screenshot("loaded")


if __name__ == "__main__":
    unittest.main()
