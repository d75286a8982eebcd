"""A new user's first two runs of the program on a real desktop, done as a person does them.

First run, from a program folder without a settings file: kana typed into the input box and
converted with Shift+Enter, the result copied with the result window's button; the direction
switched, the result pasted back and converted with the button "変換開始"; the input copied with
the main window's button; a stored text taken back from "履歴" with Enter; each of the five
options switched from the menu "設定", from the notification area's popup menu and from the
result window's check box; the version window opened and closed; the main window moved and
sized; the program ended with "終了". Second run: the options and the place and size are back.

What is looked at after every switch of an option, as a person would see it:
- the menu "設定" and the notification area's popup: the check marks of the five entries, read
  from the open menus' pixels;
- the result window: its five check boxes, read from its pixels;
- "常に手前に表示": _NET_WM_STATE_ABOVE on the main and the result window;
- "常駐させる": the icon in the notification area, there or not;
- "アニメーション不要" (after its switches, by a conversion): on, the result comes out at once,
  hanging under the main window's bottom edge; off, it comes down from behind the main window
  and stops less than 30 twips short of that edge, the last step of 30 that reaches the line;
- "カタカナ変換もする" (after its switches, by a conversion): whether the input's katakana are
  converted too;
- "サイズと位置の保持": at the next start the main window opens where it was closed.
Each run ends with the settings file holding the options of the moment and the window's place.
"""

import os
import pathlib
import shutil
import unittest

from desktop import (
    MAIN_CONVERT, MAIN_COPY, MAIN_END, MAIN_INPUT, MAIN_TO_ALBHED, MAIN_TO_JAPANESE,
    RESULT_COPY, TWIPS_PER_PIXEL, Capture, Desktop, Timeout, choose_from_menu_bar,
    click_below_menu, copy_of_program, menu_entries, popup_menus, slid_out, tray_icon,
    version_text_risen, wait_exit, wait_for,
)
from keyboard import bind_characters

PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SETTINGS = "りゅっく.ini"

JAPANESE = "かきくけこ「あいう」さしすせそカナ"
ALBHED = "アチルテヨ「あいう」ラキヌヘホカナ"  # the katakana stay as they are
ALBHED_WITH_KATAKANA = "アチルテヨ「あいう」ラキヌヘホアハ"
BACK = "かきくけこ「あいう」さしすせそわら"  # カ and ナ are the アルベド語 of わ and ら

# The options in the order of the menus and the check boxes, with their settings keys.
ANIMATION, TOPMOST, RESIDENT, KATAKANA, KEEP_PLACE = range(5)
KEYS = ("あにめ", "最前面", "常駐", "カタカナ", "位置")
FIRST_RUN = [True, False, True, False, False]


def setUpModule():
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run


def top_left(window):
    x, y, _, _ = window.outer_twips()
    return x, y


def bottom_left(window):
    x, y, _, height = window.outer_twips()
    return x, y + height


def is_above(desk, window):
    return "_NET_WM_STATE_ABOVE" in desk.run("xprop", "-id", window.wid, "_NET_WM_STATE")


def check_boxes(desk, result):
    """The result window's check boxes from its pixels, top to bottom, as (centre x, centre y in
    the client area, checked): the white squares in its right half above the status line, checked
    when a dark check mark is inside."""
    capture = Capture(desk, result)
    columns = range(capture.width // 2, capture.width)
    rows = []
    for y in range(capture.height - 20):
        xs = [x for x in columns if capture.pixel(x, y) == (255, 255, 255)]
        # A check mark may cross a row of the square; its white edges stay.
        rows.append((min(xs), max(xs)) if xs and max(xs) - min(xs) >= 8 else None)
    boxes, start = [], None
    for y, row in enumerate(rows + [None]):
        if row and start is None:
            start = y
        elif not row and start is not None:
            left = min(rows[r][0] for r in range(start, y))
            right = max(rows[r][1] for r in range(start, y))
            dark = sum(
                max(capture.pixel(x, r)) < 100
                for r in range(start, y)
                for x in range(left, right + 1)
            )
            boxes.append(((left + right) // 2, (start + y) // 2, dark >= 5))
            start = None
    return boxes


def settings_of(options):
    """The section "設定" that the options are written as."""
    return {key: "1" if on else "0" for key, on in zip(KEYS, options)}


def read_settings(folder):
    """The settings file's sections as dictionaries of texts."""
    sections, section = {}, None
    for line in (folder / SETTINGS).read_bytes().decode("cp932").split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            section = sections.setdefault(line[1:-1], {})
        elif "=" in line and section is not None:
            key, value = line.split("=", 1)
            section[key] = value
    return sections


class RunThroughTest(unittest.TestCase):
    def setUp(self):
        self.folder, self.program = copy_of_program(self, PROGRAM)

    # ---- starting and ending

    def start(self, desk):
        self.process = desk.start(str(self.program), cwd=self.folder)
        self.addCleanup(self.process.kill)
        return desk.wait_window("^もじかえっこ Ver", pid=self.process.pid)

    def wait_ended(self):
        self.assertEqual(wait_exit(self.process, "the program to end"), 0)

    # ---- the input box, the conversion and the clipboard

    def wait_clipboard(self, desk, expected):
        seen = []
        try:
            wait_for(
                f"{expected!r} on the clipboard",
                lambda: seen.append(desk.clipboard().replace("\r\n", "\n")) or seen[-1] == expected,
            )
        except Timeout:
            self.fail(f"clipboard {seen[-1:]!r}, expected {expected!r}")

    def convert(self, desk, main, result, expected, slides, by_button=False):
        """Converts the input, watches the result come out and copies it with the result window's
        button. Returns the result window."""
        desk.set_clipboard("-")  # not the result, so that its copy is seen
        if by_button:
            click_below_menu(desk, main, MAIN_CONVERT)
        else:
            click_below_menu(desk, main, MAIN_INPUT)
            desk.key("shift+Return")
        if result is None:
            result = desk.wait_window("^結果ウィンドウ$", pid=self.process.pid)
        if slides:
            wait_for(
                "the result window to come down from behind the main window",
                lambda: result.is_viewable()
                and top_left(result)[1] < bottom_left(main)[1] - 30,
                interval=0.01,
            )
            wait_for("the result window to come to rest", lambda: slid_out(main, result))
        result.click_twips(*RESULT_COPY)
        self.wait_clipboard(desk, expected)
        if not slides:
            # Out at once: a slide would still run behind the main window now.
            self.assertEqual(top_left(result), bottom_left(main), "not hanging under the main")
        self.assertEqual(top_left(result)[0], top_left(main)[0], "not aligned with the main")
        return result

    # ---- the three places of every option

    def open_settings_menu(self, desk, main):
        main.activate()
        desk.key("alt")
        desk.key("Right", "Down")  # "設定" is the second menu of the bar
        return wait_for("the menu 設定 to open", lambda: popup_menus(desk))[0]

    def close_settings_menu(self, desk):
        desk.key("Escape")
        wait_for("the menu 設定 to close", lambda: not popup_menus(desk))
        desk.key("Escape")  # out of the menu bar, back to the input box

    def open_tray_menu(self, desk):
        x, y, width, height = wait_for("the notification-area icon", lambda: tray_icon(desk))
        desk.click(x + width // 2, y + height // 2, 3)
        return wait_for("the popup menu of the icon", lambda: popup_menus(desk))[0]

    def menu_checks(self, desk, menu):
        entries = menu_entries(desk, menu)
        self.assertGreaterEqual(len(entries), 5, "the entries of the menu")
        return [checked for _, checked in entries[:5]]

    def switch(self, desk, main, result, option, place):
        if place == "menu":
            choose_from_menu_bar(desk, main, 1, option)
        elif place == "tray":
            menu = self.open_tray_menu(desk)
            y = menu_entries(desk, menu)[option][0]
            x0, y0, _, _ = menu.client_geometry()
            desk.click(x0 + 60, y0 + y)
        else:
            boxes = check_boxes(desk, result)
            self.assertEqual(len(boxes), 5, "the check boxes of the result window")
            x0, y0, _, _ = result.client_geometry()
            desk.click(x0 + boxes[option][0], y0 + boxes[option][1])
        wait_for("the menu to close", lambda: not popup_menus(desk))
        desk.move_pointer(0, 0)  # no hovered box or entry in the pictures

    def assert_agree(self, desk, main, result, expected, what):
        """The check boxes, the menus, the icon and the topmost state all show expected."""
        wanted = {
            "check boxes": expected,
            "topmost": (expected[TOPMOST], expected[TOPMOST]),
            "icon": expected[RESIDENT],
        }
        seen = {}

        def shown():
            boxes = check_boxes(desk, result)
            seen["check boxes"] = [checked for _, _, checked in boxes]
            seen["box centres"] = [(x, y) for x, y, _ in boxes]  # for the message
            seen["topmost"] = (is_above(desk, main), is_above(desk, result))
            seen["icon"] = tray_icon(desk) is not None
            return all(seen[key] == value for key, value in wanted.items())

        try:
            wait_for(what, shown)
        except Timeout:
            self.fail(f"{what}: seen {seen}, expected {expected}")
        menu = self.open_settings_menu(desk, main)
        self.assertEqual(self.menu_checks(desk, menu), expected, f"{what}: the menu 設定")
        self.close_settings_menu(desk)
        if expected[RESIDENT]:
            menu = self.open_tray_menu(desk)
            self.assertEqual(self.menu_checks(desk, menu), expected, f"{what}: the icon's menu")
            desk.key("Escape")
            wait_for("the icon's menu to close", lambda: not popup_menus(desk))

    # ---- the run-through

    def test_first_run_and_the_next_start(self):
        with Desktop(ARTIFACTS) as desk:
            bind_characters(desk, JAPANESE)
            options, place = self.first_run(desk, self.start(desk))
            self.next_start(desk, self.start(desk), options, place)

    def first_run(self, desk, main):
        # Typed into the input box, which has the focus; converted with Shift+Enter.
        main.activate()
        desk.type(JAPANESE)
        result = self.convert(desk, main, None, ALBHED, slides=False)
        desk.screenshot("first-conversion")

        # Back the other way: the copied result pasted over the input, converted with the
        # button. The paste is done before the click that converts, which comes after it.
        click_below_menu(desk, main, MAIN_TO_JAPANESE)
        click_below_menu(desk, main, MAIN_INPUT)
        desk.key("ctrl+a", "ctrl+v")
        self.convert(desk, main, result, BACK, slides=False, by_button=True)

        # The main window's copy button takes the whole input.
        click_below_menu(desk, main, MAIN_COPY)
        self.wait_clipboard(desk, ALBHED)

        # "履歴" lists the newest text first; the older one is taken back with Enter.
        choose_from_menu_bar(desk, main, 0, 0)
        history = desk.wait_window("^履歴一覧$", pid=self.process.pid)
        wait_for("the history window to be active",
                 lambda: desk.xdotool("getactivewindow").strip() == history.wid)
        desk.key("Down", "Down")
        desk.screenshot("history")
        desk.key("Return")
        desk.wait_gone(history)
        click_below_menu(desk, main, MAIN_COPY)
        self.wait_clipboard(desk, JAPANESE + "\n")  # each line read back ends in a line break

        # Every option from its three places, each change seen in all of them.
        click_below_menu(desk, main, MAIN_TO_ALBHED)
        state = list(FIRST_RUN)
        self.assert_agree(desk, main, result, state, "the options of a first run")
        for option in (ANIMATION, TOPMOST, KATAKANA, KEEP_PLACE, RESIDENT):
            # The icon and its menu are gone while "常駐させる" is off.
            places = ("menu", "box", "tray") if option == RESIDENT else ("menu", "tray", "box")
            for place in places:
                self.switch(desk, main, result, option, place)
                state[option] = not state[option]
                what = f"{KEYS[option]} switched from the {place} to {state[option]}"
                self.assert_agree(desk, main, result, state, what)
                if option in (ANIMATION, KATAKANA):
                    converted = ALBHED_WITH_KATAKANA if state[KATAKANA] else ALBHED
                    self.convert(desk, main, result, converted + "\n",
                                 slides=not state[ANIMATION])
            desk.screenshot(f"options-after-{KEYS[option]}")

        # The version window, closed with Esc once its text has risen.
        choose_from_menu_bar(desk, main, 2, 0)
        version = desk.wait_window("^バージョン情報$", pid=self.process.pid)
        wait_for("the version text to rise into place",
                 lambda: version_text_risen(desk, version), timeout=20)
        desk.screenshot_windows(ARTIFACTS / "version.png", version)
        wait_for("the version window to be active",
                 lambda: desk.xdotool("getactivewindow").strip() == version.wid)
        desk.key("Escape")
        desk.wait_gone(version)

        # Moved and sized by the person; the result window follows under it.
        main.activate()
        before = main.outer_twips()
        desk.xdotool("windowmove", main.wid, "200", "150")
        desk.xdotool("windowsize", main.wid, "560", "230")

        def pair_placed():
            left, top, width, height = main.outer_twips()
            return (
                (left, top) != before[:2] and (width, height) != before[2:]
                and result.outer_twips() == (left, top + height, width, height - 360)
            )

        wait_for("the result window under the moved and sized main window", pair_placed)
        place = main.outer_twips()
        desk.screenshot("moved-and-sized")

        click_below_menu(desk, main, MAIN_END)
        self.wait_ended()
        settings = read_settings(self.folder)
        self.assertEqual(settings["設定"], settings_of(state))
        position = settings["位置情報"]
        self.assertEqual(
            tuple(int(position[k]) for k in ("FrmLeft", "FrmTop", "FrmWidth", "FrmHeight")), place
        )
        return state, place

    def next_start(self, desk, main, state, place):
        seen = []
        try:
            wait_for(
                "the main window where it was closed",
                lambda: seen.append(main.outer_twips()) or all(
                    abs(a - b) < TWIPS_PER_PIXEL for a, b in zip(seen[-1], place)
                ),
            )
        except Timeout:
            self.fail(f"the main window at {seen[-1]}, closed at {place}")
        wait_for("the main window to be topmost", lambda: is_above(desk, main))

        # The options of the last run: a slide, the katakana converted, no icon.
        main.activate()
        desk.type(JAPANESE)
        result = self.convert(desk, main, None, ALBHED_WITH_KATAKANA, slides=True)
        self.assert_agree(desk, main, result, state, "the options at the next start")
        desk.screenshot_windows(ARTIFACTS / "main-and-result.png", main, result)

        main.close()
        self.wait_ended()
        self.assertEqual(read_settings(self.folder)["設定"], settings_of(state))


if __name__ == "__main__":
    unittest.main()
