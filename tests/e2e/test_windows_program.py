"""The Windows build under Wine, on the same desktop as the Linux program: the tray probe (a
window of the system's own whose icon the Win32 subset places) and mojikaekko.exe, each class
in a fresh Wine prefix of its own with its program started once.

mojikaekko.exe goes through a first session as a person would: the main window as it first
opens, kana typed and converted with Shift+Enter, the result copied, the slide switched on from
the menu and a conversion with the button, the tray icon's popup menu, the history and version
windows from the menu, Esc.
The Linux program then goes through the same session on the same desktop: the settings file and
the stored history must come out byte for byte the same.
"""

import os
import pathlib
import shutil
import unittest

import wine
from desktop import (
    INPUT_BOX_TOP_LEFT, MAIN_CONVERT, RESULT_COPY, TWIPS_PER_PIXEL, Capture, Desktop,
    choose_from_menu_bar, click_below_menu, copy_program, slid_out, wait_exit, wait_for,
)
from keyboard import bind_characters

ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
LINUX_PROGRAM = pathlib.Path(os.environ["MOJIKAEKKO_PROGRAM"])
PROBE = wine.WINDOWS_BUILD / "tests" / "windows" / "tray_probe.exe"
PROGRAM = wine.WINDOWS_BUILD / "app" / "mojikaekko.exe"
SETTINGS = "りゅっく.ini"

# Wine gives keys of their own to few characters that the keyboard map lacks: five here.
JAPANESE = "かきくけこ"
ALBHED = "アチルテヨ"
ANIMATION = 0  # "アニメーション不要", the first entry of the menu 設定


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


def top_left(window):
    x, y, _, _ = window.outer_twips()
    return x, y


def bottom_left(window):
    x, y, _, height = window.outer_twips()
    return x, y + height


# Where Wine's frame of a sizable window puts the client area: its border and caption at the
# prefix's 96 DPI, in pixels.
FRAME_LEFT, FRAME_TOP = 4, 23


class LinuxClicks:
    @staticmethod
    def below_menu(desk, main, place):
        click_below_menu(desk, main, place)

    @staticmethod
    def in_client(desk, window, place):
        window.click_twips(*place)


class WindowsClicks:
    """Clicks at places of the layouts on windows that Wine frames itself: the X window is the
    whole window, frame and all."""

    @staticmethod
    def below_menu(desk, main, place):
        # The menu bar's height: where the white input box begins below it. Wine's menu bar is
        # white too, and so is a button's lit edge: the box is the first tall white below the bar,
        # looked for right of the text typed into it.
        capture = Capture(desk, main)
        column = FRAME_LEFT + (INPUT_BOX_TOP_LEFT[0] + 3000) // TWIPS_PER_PIXEL
        white = [capture.pixel(column, y) == (255, 255, 255) for y in range(capture.height)]
        below_bar = white.index(False, FRAME_TOP)
        box = next(y for y in range(below_bar, capture.height) if all(white[y:y + 10]))
        bar = (box - FRAME_TOP) * TWIPS_PER_PIXEL - INPUT_BOX_TOP_LEFT[1]
        WindowsClicks.in_client(desk, main, (place[0], place[1] + bar))

    @staticmethod
    def in_client(desk, window, place):
        x, y, _, _ = window.outer_geometry()
        desk.click(x + FRAME_LEFT + place[0] // TWIPS_PER_PIXEL,
                   y + FRAME_TOP + place[1] // TWIPS_PER_PIXEL)


def session(test, desk, main, clicks):
    """The conversions of the session, as the two programs go through it: typed and converted
    with Shift+Enter, out at once under the main window as a first run has it, copied with the
    result window's button; the slide switched on from the menu 設定 and converted again with
    the button, the result coming down from behind the main window to rest under it."""
    main.activate()
    desk.type(JAPANESE)
    desk.set_clipboard("-")
    desk.key("shift+Return")
    result = desk.wait_window("^結果ウィンドウ$")
    wait_for("the result docked under the main window",
             lambda: top_left(result) == bottom_left(main))
    clicks.in_client(desk, result, RESULT_COPY)
    wait_for("the result on the X clipboard",
             lambda: desk.clipboard().replace("\r\n", "\n") == ALBHED)

    choose_from_menu_bar(desk, main, 1, ANIMATION)
    clicks.below_menu(desk, main, MAIN_CONVERT)
    wait_for("the result window to come down from behind the main window",
             lambda: result.is_viewable() and top_left(result)[1] < bottom_left(main)[1] - 30,
             interval=0.01)
    wait_for("the result window to come to rest", lambda: slid_out(main, result))
    test.assertEqual(top_left(result)[0], top_left(main)[0], "not aligned with the main window")
    return result


def end_with_escape(desk, main, process):
    main.activate()
    wait_for("the keyboard focus in the main window",
             lambda: desk.xdotool("getwindowfocus").strip() == main.wid)
    desk.key("Escape")
    return wait_exit(process, "Esc to end the program")


class WindowsProgramTest(WineDesktopTest):
    """One run of mojikaekko.exe through the session, its cases in order."""

    program = PROGRAM
    name = "windows_program"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        bind_characters(cls.desk, JAPANESE)
        cls.process = cls.start()
        cls.main = cls.desk.wait_window("^もじかえっこ", timeout=30)

    def test_1_first_run_opens_centred_at_its_size_with_its_icon_in_the_tray(self):
        desk, main = self.desk, self.main
        self.assertEqual(main.name(), "もじかえっこ Ver 1.4")
        # Measured at the prefix's 96 DPI, 15 twips a pixel, as the Linux program's.
        wait_for("the main window at its first size",
                 lambda: main.outer_twips()[2:] == (6930, 2760), timeout=5)
        x, y, width, height = main.outer_geometry()
        screen_width, screen_height = desk.size
        self.assertLessEqual(abs(x - (screen_width - width) // 2), 1, "not centred across")
        self.assertLessEqual(abs(y - (screen_height - height) // 2), 1, "not centred down")
        # The first run has "常駐させる" on.
        wait_for("the program's icon in the tray", lambda: wine.tray_icons(desk))
        desk.screenshot_windows(desk.artifacts / "main-window.png", main)
        desk.screenshot("first-run")

    def test_2_conversions_slide_dock_copy_and_store_the_history(self):
        result = session(self, self.desk, self.main, WindowsClicks)
        self.desk.screenshot_windows(self.desk.artifacts / "main-and-result.png", self.main, result)
        stored = self.folder / "History" / "Hist000.bak"
        self.assertEqual(stored.read_bytes(), JAPANESE.encode("cp932") + b"\r\n")

    def test_3_a_right_click_on_the_tray_icon_pops_up_the_hidden_menu(self):
        desk = self.desk
        x, y, width, height = wait_for("the icon in the tray", lambda: wine.tray_icons(desk))[0]
        desk.click(x + width // 2, y + height // 2, 3)
        wait_for("the icon's popup menu", lambda: wine.popup_menus(desk))
        desk.screenshot("tray-menu")
        desk.key("Escape")
        wait_for("the popup menu to close", lambda: not wine.popup_menus(desk))

    def test_4_history_and_version_windows_open_from_the_menu(self):
        desk, main = self.desk, self.main
        choose_from_menu_bar(desk, main, 0, 0)  # ファイル, 履歴
        history = desk.wait_window("^履歴一覧$")
        desk.screenshot_windows(desk.artifacts / "history.png", history)
        history.close()
        desk.wait_gone(history)

        main.activate()
        desk.key("alt")
        desk.key("Right", "Right", "Down", "Return")  # ヘルプ, バージョン情報
        version = desk.wait_window("^バージョン情報$")
        desk.screenshot_windows(desk.artifacts / "version.png", version)
        version.close()
        desk.wait_gone(version)

    def test_5_escape_writes_the_settings_as_the_linux_program_does(self):
        self.assertEqual(end_with_escape(self.desk, self.main, self.process), 0)
        wait_for("the icon to go", lambda: not wine.tray_icons(self.desk))
        settings = (self.folder / SETTINGS).read_bytes()
        history = (self.folder / "History" / "Hist000.bak").read_bytes()

        folder, linux = copy_program(LINUX_PROGRAM, self.addCleanup)
        process = self.desk.start(str(linux), cwd=folder)
        main = self.desk.wait_window("^もじかえっこ", pid=process.pid)
        session(self, self.desk, main, LinuxClicks)
        self.assertEqual(end_with_escape(self.desk, main, process), 0)
        self.assertEqual(settings, (folder / SETTINGS).read_bytes())
        self.assertEqual(history, (folder / "History" / "Hist000.bak").read_bytes())


if __name__ == "__main__":
    unittest.main()
