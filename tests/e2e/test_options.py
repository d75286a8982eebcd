"""Start-up on a real desktop: the settings of a first run, a saved size and place, and a text
file named on the command line."""

import os
import pathlib
import re
import shutil
import tempfile
import unittest

from desktop import TWIPS_PER_PIXEL, Desktop, Window, wait_for, window_tree

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SETTINGS = "りゅっく.ini"


def settings_file(*lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def open_popups(desk):
    """The program's menus that are open now: unframed windows straight under the root."""
    out = desk.run("xwininfo", "-root", "-children")
    wids = re.findall(r"^\s+(0x[0-9a-f]+) .*\(\"mojikaekko\" ", out, re.MULTILINE)
    return [wid for wid in wids if Window(desk, wid).is_viewable()]


class OptionsTest(unittest.TestCase):
    def setUp(self):
        # A copy in a folder of its own: its settings file is this test's.
        folder = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-e2e-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        self.folder = folder
        self.program = folder / PROGRAM.name
        shutil.copy2(PROGRAM, self.program)

    def start(self, desk, *arguments):
        process = desk.start(str(self.program), *arguments, cwd=self.folder)
        self.addCleanup(process.kill)
        return process, desk.wait_window("^もじかえっこ", pid=process.pid)

    def wait_outer_twips(self, window, expected, slack=0):
        """Waits for the framed window's place and size, within slack twips each."""
        seen = []

        def placed():
            seen[:] = window.outer_twips()
            return all(abs(a - b) <= slack for a, b in zip(seen, expected))

        try:
            wait_for("the window's place and size", placed, timeout=10)
        except AssertionError:
            self.fail(f"outer left, top, width, height {tuple(seen)}, expected {expected}")

    def test_a_first_run_opens_centred_with_its_defaults_and_an_icon(self):
        with Desktop(ARTIFACTS) as desk:
            _, window = self.start(desk)
            width, height = (v * TWIPS_PER_PIXEL for v in desk.size)
            self.wait_outer_twips(
                window, ((width - 6930) // 2, (height - 2760) // 2, 6930, 2760)
            )
            self.assertEqual(window.name(), "もじかえっこ Ver 1.4")

            panel = desk.find_windows(class_name="trayer")[0]
            wait_for(
                "the program's icon in the notification area",
                lambda: '"mojikaekko"' in (window_tree(desk, panel) or ""),
            )

            # "ファイル", then the next menu of the bar, "設定".
            window.activate()
            window.click_twips(300, 120)
            first = wait_for("the menu ファイル", lambda: open_popups(desk))
            desk.key("Right")
            wait_for("the menu 設定", lambda: set(open_popups(desk)) - set(first))
            desk.screenshot("first-run-settings-menu")  # "アニメーション不要", "常駐させる" checked
            desk.key("Escape", "Escape")

            # Read at start-up, written only at shutdown.
            self.assertFalse((self.folder / SETTINGS).exists())

    def test_a_saved_size_and_place_is_where_the_window_opens(self):
        (self.folder / SETTINGS).write_bytes(
            settings_file(
                "[設定]", "あにめ=1", "最前面=0", "常駐=0", "カタカナ=0", "位置=1",
                "[位置情報]", "FrmHeight=3000", "FrmWidth=8000", "FrmTop=1500", "FrmLeft=2000",
            )
        )
        with Desktop(ARTIFACTS) as desk:
            _, window = self.start(desk)
            # Twips land on whole pixels of 15 twips.
            self.wait_outer_twips(window, (2000, 1500, 8000, 3000), slack=TWIPS_PER_PIXEL - 1)
            desk.screenshot("saved-size-and-place")

    def test_a_text_file_on_the_command_line_fills_the_input_box(self):
        files = {
            "cp932.txt": ("シフトJISの\r\nてすと\r\n「かっこ」", "cp932"),
            "utf8.txt": ("ユーティーエフの\r\nてすと", "utf-8"),
        }
        with Desktop(ARTIFACTS) as desk:
            for name, (text, encoding) in files.items():
                with self.subTest(name):
                    (self.folder / name).write_bytes(text.encode(encoding))
                    process, window = self.start(desk, str(self.folder / name))
                    window.activate()
                    desk.key("ctrl+a", "ctrl+c")
                    # Each line of the file ends in a line break in the box.
                    expected = text.replace("\r\n", "\n") + "\n"
                    copied = []
                    try:
                        wait_for(
                            "the input text on the clipboard",
                            lambda: copied.append(desk.clipboard()) or copied[-1] == expected,
                            timeout=10,
                        )
                    except AssertionError:
                        self.fail(f"clipboard {copied[-1:]!r}, expected {expected!r}")
                    desk.screenshot(f"command-line-{name}")
                    process.kill()
                    process.wait()

if __name__ == "__main__":
    unittest.main()
