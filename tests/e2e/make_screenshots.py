"""Takes the README's pictures of the program on a desktop of their own:

    python3 tests/e2e/make_screenshots.py [PROGRAM [FOLDER]]

PROGRAM defaults to build/app/mojikaekko, FOLDER to docs/. Writes main-and-result.png (the main
window with the result window slid out under it) and version.png (the version window once its
text has risen), each cut to its windows and reduced to few colours.
"""

import contextlib
import pathlib
import sys
import tempfile

from desktop import (
    Desktop, choose_from_menu_bar, copy_program, slid_out, version_text_risen, wait_for,
)
from keyboard import bind_characters

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = "かきくけこ「あいう」さしすせそ"


def main():
    program = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/app/mojikaekko")
    folder = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else ROOT / "docs").resolve()
    folder.mkdir(parents=True, exist_ok=True)
    with contextlib.ExitStack() as stack:
        program_folder, copy = copy_program(program, stack.callback)
        # The slide, and no icon: the pictures show the windows alone.
        (program_folder / "りゅっく.ini").write_bytes(
            "[設定]\r\nあにめ=0\r\n常駐=0\r\n".encode("cp932")
        )
        logs = stack.enter_context(tempfile.TemporaryDirectory(prefix="mojikaekko-pictures-"))
        desk = stack.enter_context(Desktop(logs))  # stops the program too
        bind_characters(desk, SAMPLE)
        process = desk.start(str(copy), cwd=program_folder)
        window = desk.wait_window("^もじかえっこ Ver", pid=process.pid)
        window.activate()
        desk.type(SAMPLE)
        desk.key("shift+Return")
        result = desk.wait_window("^結果ウィンドウ$", pid=process.pid)
        wait_for("the result window to come to rest", lambda: slid_out(window, result))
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
