"""The history window lists the stored texts newest first and puts the chosen one back."""

import os
import pathlib
import unittest

from desktop import Desktop, TWIPS_PER_PIXEL, Window, copy_of_program, wait_for

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])

# As three conversions leave them: the input text and CR LF, in code page 932.
TEXTS = ["いちばんめ", "にばんめ", "さんばんめ\r\nにぎょうめ"]


def pixels(twips):
    """Twips to whole pixels, halves away from zero, as the toolkit rounds them."""
    return int(twips / TWIPS_PER_PIXEL + 0.5)


def mapped_windows(desk, pid):
    """The program's mapped windows, popup menus included (they have no name to search by)."""
    out = desk.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False, quiet=True)
    return out.split()


class HistoryTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)
        history = self.folder / "History"
        history.mkdir()
        for number, text in enumerate(TEXTS):
            (history / f"Hist{number:03d}.bak").write_bytes((text + "\r\n").encode("cp932"))

    def open_from_menu(self, desk, main, pid):
        """ファイル, then 履歴, with the mouse."""
        x, y, _, _ = main.client_geometry()
        before = set(mapped_windows(desk, pid))
        desk.click(x + 20, y + 8)
        popup = wait_for(
            "the menu ファイル to open",
            lambda: [wid for wid in mapped_windows(desk, pid) if wid not in before],
        )[0]
        desk.screenshot("history-menu")
        px, py, _, _ = Window(desk, popup).client_geometry()
        desk.click(px + 20, py + 12)

    def test_opens_in_its_place_and_size_each_time(self):
        """Its Load centres it from the outer sizes, and its top and left are its frame's corner,
        the first time the program opens a window of its kind as later."""
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            screen_width, screen_height = (v * TWIPS_PER_PIXEL for v in desk.size)
            for opening in range(3):
                with self.subTest(opening=opening):
                    self.open_from_menu(desk, main, process.pid)
                    history = desk.wait_window("^履歴一覧$", pid=process.pid)
                    _, _, main_width, main_height = main.outer_twips()
                    placed = []

                    def in_place():
                        placed[:] = history.outer_geometry()
                        width, height = (v * TWIPS_PER_PIXEL for v in placed[2:])
                        top = round((screen_height - main_height - height / 2) / 2)
                        left = round((screen_width - main_width + width / 2) / 2)
                        client = history.client_geometry()[2:]
                        return (placed[:2] == [pixels(left), pixels(top)]
                                and client == (4680 // TWIPS_PER_PIXEL, 3330 // TWIPS_PER_PIXEL))

                    try:
                        wait_for("the history window in its place", in_place, timeout=5)
                    except AssertionError:
                        self.fail(f"outer {tuple(placed)}, client {history.client_geometry()}")
                    history.close()
                    desk.wait_gone(history)
            main.close()

    def test_lists_three_texts_newest_first_and_enter_puts_the_chosen_one_back(self):
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            self.open_from_menu(desk, main, process.pid)
            history = desk.wait_window("^履歴一覧$", pid=process.pid)
            wait_for("the history window to be active",
                     lambda: desk.xdotool("getactivewindow").strip() == history.wid)
            desk.screenshot("history-window")

            # The top entry is the newest text; Enter puts it into the input box and closes.
            history.click_twips(600, 8 * TWIPS_PER_PIXEL)
            desk.screenshot("history-selected")
            desk.key("Return")
            desk.wait_gone(history)

            main.activate()
            desk.key("ctrl+a", "ctrl+c")
            copied = wait_for("the input text on the clipboard", desk.clipboard)
            self.assertEqual(copied.replace("\r\n", "\n"), "さんばんめ\nにぎょうめ\n")

            main.close()
            process.wait(timeout=15)

    def test_down_and_enter_put_the_newest_text_back(self):
        """The keyboard path: the first Down selects the newest entry, not the one below it."""
        with Desktop(ARTIFACTS) as desk:
            process = desk.start(str(self.program), cwd=self.folder)
            main = desk.wait_window("^もじかえっこ", pid=process.pid)
            main.activate()
            self.open_from_menu(desk, main, process.pid)
            history = desk.wait_window("^履歴一覧$", pid=process.pid)
            wait_for("the history window to be active",
                     lambda: desk.xdotool("getactivewindow").strip() == history.wid)
            desk.key("Down")
            desk.screenshot("history-down")
            desk.key("Return")
            desk.wait_gone(history)

            main.activate()
            desk.key("ctrl+a", "ctrl+c")
            copied = wait_for("the input text on the clipboard", desk.clipboard)
            self.assertEqual(copied.replace("\r\n", "\n"), "さんばんめ\nにぎょうめ\n")

            main.close()
            process.wait(timeout=15)


if __name__ == "__main__":
    unittest.main()
