"""Takes the README's pictures of the program on a desktop of their own:

    python3 tests/e2e/make_screenshots.py [PROGRAM [FOLDER]]

PROGRAM defaults to build/app/mojikaekko, FOLDER to docs/. Writes main-and-result.png (the main
window with the result window under it, as a first run shows them: no slide, the icon in the
notification area) and version.png (the version window once its text has risen), each cut to its
windows and reduced to few colours.
"""

import contextlib
import pathlib
import sys
import tempfile

from desktop import (
    Capture, Desktop, choose_from_menu_bar, copy_program, version_text_risen, wait_for,
)
from keyboard import bind_characters

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = "かきくけこ「あいう」さしすせそ"


def docked(main, result):
    """Whether the result window stands at the main window's bottom edge, as a first run, which
    needs no slide, puts it."""
    _, top, _, height = main.outer_twips()
    if not result.is_viewable() or result.outer_twips()[1] != top + height:
        return False
    capture = Capture(main.desktop, result)  # painted: no longer the black of a new window
    return any(capture.pixel(x, capture.height // 2) != (0, 0, 0) for x in range(capture.width))


def main():
    program = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/app/mojikaekko")
    folder = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ROOT / "docs").resolve()
    folder.mkdir(parents=True, exist_ok=True)
    with contextlib.ExitStack() as stack:
        program_folder, copy = copy_program(program, stack.callback)
        logs = stack.enter_context(tempfile.TemporaryDirectory(prefix="mojikaekko-pictures-"))
        desk = stack.enter_context(Desktop(logs))  # stops the program too
        bind_characters(desk, SAMPLE)
        process = desk.start(str(copy), cwd=program_folder)
        window = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
        window.activate()
        desk.type(SAMPLE)
        desk.key("shift+Return")
        result = desk.wait_window("^結果ウィンドウ$", pid=process.pid)
        wait_for("the result window under the main window", lambda: docked(window, result))
        desk.move_pointer(0, 0)  # no hovered control
        desk.screenshot_windows(folder / "main-and-result.png", window, result)

        choose_from_menu_bar(desk, window, 2, 0)
        version = desk.wait_window("^バージョン情報$", pid=process.pid)
        wait_for(
            "the version text to rise into place",
            lambda: version_text_risen(desk, version), timeout=20,
        )
        desk.screenshot_windows(folder / "version.png", version)
    for name in ("main-and-result.png", "version.png"):
        print(folder / name)


if __name__ == "__main__":
    main()
