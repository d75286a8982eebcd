#!/usr/bin/env bash
# How long the program takes from its start to its main window painted, with its opening zoom
# and with the desktop's animations off (no zoom), against a bare Qt Widgets window with a
# button, a text box and a Japanese label. Each is started in turn on one Xvfb desktop (openbox,
# trayer, a session bus as every desktop session has), RUNS rounds, and timed by
# bench/first_paint from the X server's map and damage events. Prints the medians, their ratios
# to the bare window, and the processor time each took until then (steadier on a busy machine).
# The program starts as on a first run (no settings file), so its start-up places the
# notification-area icon.
#   bench/startup_time.sh [BUILD]   (BUILD: a build folder with app/mojikaekko,
#   bench/bare_qt_window and bench/first_paint; without it: builds Release in build-release)
#   RUNS=20 sets the number of rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
    build=$(realpath "$1")
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    cmake --build build-release --target mojikaekko bare_qt_window first_paint >/dev/null
    build=$PWD/build-release
fi
export BUILD=$build RUNS=${RUNS:-20}
export PYTHONPATH=$PWD/tests/e2e
exec python3 -B - <<'PYTHON'
import contextlib
import os
import pathlib
import statistics
import subprocess
import tempfile

from desktop import Desktop, copy_program, wait_for

build = pathlib.Path(os.environ["BUILD"])
first_paint = str(build / "bench/first_paint")


def time_to_paint(title, command, cwd, env):
    """{mapped, painted, cpu} in ms from the start of command to its window titled title."""
    result = subprocess.run(
        [first_paint, title, *command], env=env, cwd=cwd, capture_output=True, text=True,
        timeout=60,
    )
    if result.returncode != 0:
        raise SystemExit(result.stderr.strip())
    words = result.stdout.split()
    return {key: float(value) for key, value in zip(words[::2], words[1::2])}


runs = int(os.environ["RUNS"])
with contextlib.ExitStack() as stack:
    folder, program = copy_program(build / "app/mojikaekko", stack.callback)
    artifacts = stack.enter_context(tempfile.TemporaryDirectory())
    desk = stack.enter_context(Desktop(artifacts))
    # Without a session bus every Qt program would first have one launched for it.
    bus = pathlib.Path(artifacts) / "bus"
    desk.start("dbus-daemon", "--session", "--nofork", f"--address=unix:path={bus}")
    wait_for("the session bus", bus.exists)
    desk.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={bus}"
    # The desktop's animations off, as KDE writes it.
    quiet = pathlib.Path(artifacts) / "quiet-config"
    quiet.mkdir()
    (quiet / "kdeglobals").write_text("[KDE]\nAnimationDurationFactor=0\n")
    kinds = {
        "with zoom": ("もじかえっこ Ver", [str(program)], desk.env),
        "without zoom": ("もじかえっこ Ver", [str(program)],
                         {**desk.env, "XDG_CONFIG_HOME": str(quiet)}),
        "bare Qt window": ("bare", [str(build / "bench/bare_qt_window")], desk.env),
    }
    times = {kind: [] for kind in kinds}
    for round in range(runs + 1):  # the first round warms the caches and is dropped
        for kind, (title, command, env) in kinds.items():
            (folder / "りゅっく.ini").unlink(missing_ok=True)
            measured = time_to_paint(title, command, folder, env)
            if round:
                times[kind].append(measured)



def median(kind, key):
    return statistics.median(m[key] for m in times[kind])


for kind, measured in times.items():
    painted = [m["painted"] for m in measured]
    print(f"{kind:<15} painted median {median(kind, 'painted'):6.1f} ms"
          f" (min {min(painted):6.1f}, max {max(painted):6.1f}, mapped {median(kind, 'mapped'):6.1f})"
          f"   ratio {median(kind, 'painted') / median('bare Qt window', 'painted'):4.2f} x"
          f"   cpu {median(kind, 'cpu'):6.1f} ms"
          f" ({median(kind, 'cpu') / median('bare Qt window', 'cpu'):4.2f} x)")
print(f"medians of {runs} interleaved rounds")
PYTHON
