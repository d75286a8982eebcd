"""A person turns on "漢字もかなに変換" in the menu 設定, converts a text with kanji, and finds
the option kept in the settings file after closing with Esc."""

import os
import pathlib
import subprocess
import unittest

from desktop import (
    RESULT_COPY, Desktop, copy_of_program, popup_menus, wait_exit, wait_for,
)
from keyboard import bind_characters

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
ALBHED = pathlib.Path(os.environ["MOJIKAEKKO_BUILD"]) / "cli" / "albhed"

TEXT = "今日はいい天気"
KANA = "きょうはいいてんき"  # the dictionary's reading


class KanjiTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    def test_kanji_are_read_before_the_conversion_and_the_option_is_kept(self):
        expected = subprocess.run(
            [str(ALBHED)], input=KANA.encode(), capture_output=True, check=True
        ).stdout.decode()
        with Desktop(ARTIFACTS) as desk:
            bind_characters(desk, TEXT)
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)

            main.activate()
            desk.key("alt")
            desk.key("Right", "Down", *["Down"] * 5)  # the sixth entry of 設定
            wait_for("the menu 設定", lambda: popup_menus(desk))
            desk.screenshot("settings-menu")  # the entry highlighted, its hint below
            desk.key("Return")
            wait_for("the menu to close", lambda: not popup_menus(desk))
            desk.type(TEXT)  # back in the input box
            desk.key("shift+Return")
            result = desk.wait_window("^結果ウィンドウ", pid=process.pid)
            wait_for("the result window", result.is_viewable)
            result.click_twips(*RESULT_COPY)
            wait_for(f"{expected!r} on the clipboard", lambda: desk.clipboard() == expected)
            desk.screenshot("converted")

            main.activate()
            desk.key("Escape")
            self.assertEqual(wait_exit(process, "the program to end"), 0)

        settings = (self.folder / "りゅっく.ini").read_bytes().decode("cp932")
        self.assertIn("位置=0\r\n漢字=1\r\n[位置情報]", settings)
        history = (self.folder / "History" / "Hist000.bak").read_bytes()
        self.assertEqual(history, (TEXT + "\r\n").encode("cp932"))


if __name__ == "__main__":
    unittest.main()
