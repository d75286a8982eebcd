#!/usr/bin/env bash
# How much processor time the version window's animation costs: starts the real program on an
# Xvfb desktop, measures it idle with only the main window, then with the version window open,
# and prints the CPU share (of one core) of the program and of the X server for each phase.
#   bench/version_window_cpu.sh [MOJIKAEKKO]   (without it: builds Release in build-release)
#   SECONDS_OPEN=20 sets the length of the measured phase with the window open.
# The figures come from utime + stime in /proc/PID/stat.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
    program=$(realpath "$1")
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    cmake --build build-release --target mojikaekko >/dev/null  # fails if the build did
    program=$PWD/build-release/app/mojikaekko
fi
export PROGRAM=$program SECONDS_OPEN=${SECONDS_OPEN:-20}
export PYTHONPATH=$PWD/tests/e2e
exec python3 -B - <<'EOF'
import contextlib
import os
import pathlib
import tempfile
import time

from desktop import Desktop, copy_program

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def measure(pids, seconds):
    before = [cpu_seconds(pid) for pid in pids]
    start = time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - start
    return [100 * (cpu_seconds(pid) - b) / elapsed for pid, b in zip(pids, before)]


with contextlib.ExitStack() as stack:
    folder, program = copy_program(os.environ["PROGRAM"], stack.callback)
    artifacts = stack.enter_context(tempfile.TemporaryDirectory())
    with Desktop(artifacts) as desk:
        xvfb = desk.processes[0].pid
        process = desk.start(str(program), cwd=folder)
        main = desk.wait_window("^もじかえっこ", pid=process.pid)
        time.sleep(2)  # start-up settles
        pids = [process.pid, xvfb]
        idle = measure(pids, 5)

        main.activate()
        desk.key("alt")
        desk.key("Right", "Right", "Down", "Return")  # ヘルプ → バージョン情報
        version = desk.wait_window("^バージョン情報$", pid=process.pid)
        time.sleep(1)
        seconds = float(os.environ["SECONDS_OPEN"])
        animating = measure(pids, seconds)
        still_open = version.is_viewable()
        desk.key("Escape")
        desk.wait_gone(version)
        main.close()
        process.wait(timeout=15)

    for label, (own, server) in (("main window only, 5 s", idle),
                                 (f"version window open, {seconds:g} s", animating)):
        print(f"{label:<30} program {own:5.1f} %   X server {server:5.1f} %   (of one core)")
    print(f"{'animation alone':<30} program {animating[0] - idle[0]:5.1f} %")
    if not still_open:
        raise SystemExit("the version window closed before the measurement ended")
EOF
