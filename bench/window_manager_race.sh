#!/usr/bin/env bash
# Whether the program's record of its windows' places ever ends wrong: starts it STARTS times on
# each window manager (openbox, xfwm4), each time as on a first run, converts once, ends it with
# Esc, and counts the starts where the result window did not hang under the main window or the
# saved FrmTop/FrmLeft/FrmHeight/FrmWidth were not where the main window really was. LOAD=n keeps
# n processor-bound processes running meanwhile, as on a busy machine.
#   bench/window_manager_race.sh [MOJIKAEKKO]   (without it: builds in build)
#   STARTS=200 per window manager, KINDS="openbox xfwm4", LOAD=2
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
    program=$(realpath "$1")
else
    cmake --build build --target mojikaekko >/dev/null
    program=$PWD/build/app/mojikaekko
fi
export PROGRAM=$program STARTS=${STARTS:-200} KINDS=${KINDS:-openbox xfwm4} LOAD=${LOAD:-2}
export PYTHONPATH=$PWD/tests/e2e
exec python3 -B - <<'PYTHON'
import contextlib
import os
import re
import subprocess
import tempfile

from desktop import Desktop, copy_program, wait_for

STARTS, LOAD = int(os.environ["STARTS"]), int(os.environ["LOAD"])


def one_start(desk, folder, copy):
    """'' when all was right, else what was wrong."""
    for old in [folder / "りゅっく.ini", *folder.glob("History/*")]:
        old.unlink(missing_ok=True)
    process = desk.start(str(copy), cwd=folder)
    try:
        main = desk.wait_window("^もじかえっこ", pid=process.pid)
        main.activate()
        desk.type("a")
        desk.key("shift+Return")
        result = desk.wait_window("^結果ウィンドウ$", pid=process.pid)

        def docked():
            left, top, width, height = main.outer_twips()
            return result.outer_twips() == (left, top + height, width, height - 360)

        try:
            wait_for("the docking", docked, timeout=5)
        except AssertionError:
            return f"result {result.outer_geometry()} under main {main.outer_geometry()}"
        left, top, width, height = main.outer_twips()
        main.activate()
        desk.key("Escape")
        process.wait(timeout=15)
        text = (folder / "りゅっく.ini").read_bytes().decode("cp932")
        saved = dict(re.findall(r"^(Frm\w+)=(-?\d+)\r$", text, re.M))
        real = {"FrmTop": str(top), "FrmLeft": str(left), "FrmHeight": str(height),
                "FrmWidth": str(width)}
        return "" if saved == real else f"saved {saved}, really {real}"
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


with contextlib.ExitStack() as stack:
    hogs = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(LOAD)]
    for hog in hogs:
        stack.callback(hog.wait)
        stack.callback(hog.kill)
    for kind in os.environ["KINDS"].split():
        logs = tempfile.mkdtemp(prefix=f"mojikaekko-race-{kind}-")
        folder, copy = copy_program(os.environ["PROGRAM"], stack.callback)
        wrong = []
        with Desktop(logs, kind=kind) as desk:
            for n in range(STARTS):
                try:
                    what = one_start(desk, folder, copy)
                except Exception as failure:  # a start that hangs counts as wrong too
                    what = f"{type(failure).__name__}: {failure}"
                if what:
                    wrong.append(f"start {n + 1}: {what}")
        print(f"{kind}: {len(wrong)} of {STARTS} starts ended wrong (load {LOAD})")
        for line in wrong[:10]:
            print("  " + line)
PYTHON
