#!/usr/bin/env bash
# How long the program takes from its start to its main window on the screen, against a bare Qt
# Widgets window: starts each in turn on an Xvfb desktop (openbox, trayer) RUNS times and prints
# the times until the window is mapped, and their ratio. The program starts as on a first run
# (no settings file), so its start-up places the notification-area icon and plays the opening
# zoom, which alone takes about 200 ms.
#   bench/startup_time.sh [MOJIKAEKKO BARE_QT_WINDOW]   (without them: builds Release in
#   build-release)   RUNS=20 sets the number of starts of each.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 2 ]; then
    program=$(realpath "$1")
    bare=$(realpath "$2")
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    cmake --build build-release --target mojikaekko bare_qt_window >/dev/null
    program=$PWD/build-release/app/mojikaekko
    bare=$PWD/build-release/bench/bare_qt_window
fi
export PROGRAM=$program BARE=$bare RUNS=${RUNS:-20}
export PYTHONPATH=$PWD/tests/e2e
exec python3 -B - <<'PYTHON'
import contextlib
import os
import statistics
import subprocess
import tempfile
import time

from desktop import Desktop, copy_program


def time_to_map(desk, command, cwd, title):
    """Seconds from the start of command until its window titled title is mapped."""
    start = time.monotonic()
    process = desk.start(*command, cwd=cwd)
    try:
        while True:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--all", "--pid", str(process.pid),
                 "--name", title],
                env=desk.env, capture_output=True, text=True,
            ).stdout.split()
            if found:
                return time.monotonic() - start
            if process.poll() is not None:
                raise SystemExit(f"{command[0]} ended before its window showed")
            if time.monotonic() - start > 30:
                raise SystemExit(f"no window of {command[0]} in 30 s")
    finally:
        process.terminate()
        process.wait(timeout=15)


def summary(times):
    ms = [1000 * t for t in times]
    return statistics.median(ms), min(ms), max(ms)


runs = int(os.environ["RUNS"])
with contextlib.ExitStack() as stack:
    folder, program = copy_program(os.environ["PROGRAM"], stack.callback)
    artifacts = stack.enter_context(tempfile.TemporaryDirectory())
    with Desktop(artifacts) as desk:
        ours, bare = [], []
        for _ in range(runs + 1):  # the first start of each warms the caches and is dropped
            (folder / "りゅっく.ini").unlink(missing_ok=True)
            ours.append(time_to_map(desk, [str(program)], folder, "^もじかえっこ Ver"))
            bare.append(time_to_map(desk, [os.environ["BARE"]], folder, "^bare$"))
        ours, bare = ours[1:], bare[1:]

for label, times in (("mojikaekko", ours), ("bare Qt window", bare)):
    median, low, high = summary(times)
    print(f"{label:<16} median {median:6.1f} ms   min {low:6.1f}   max {high:6.1f}   ({runs} starts)")
print(f"{'ratio':<16} {summary(ours)[0] / summary(bare)[0]:.2f} x (medians)")
PYTHON
