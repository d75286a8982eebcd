"""A real X desktop for end-to-end tests: Xvfb, openbox and trayer, driven with xdotool.

Every process started here is stopped by its PID when the desktop closes.
"""

import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import time

TWIPS_PER_PIXEL = 15  # Xvfb runs at 96 DPI


class Timeout(AssertionError):
    pass


def copy_program(program, cleanups):
    """Copies the program into a fresh folder of its own, so that its settings and history stay
    out of the build tree; cleanups(function, *args) is told how to remove the folder. Returns
    (folder, copy)."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-e2e-"))
    cleanups(shutil.rmtree, folder, ignore_errors=True)
    copy = folder / pathlib.Path(program).name
    shutil.copy2(program, copy)
    return folder, copy


def wait_for(what, condition, timeout=15.0, interval=0.05):
    """Polls condition until it returns something true; fails with what after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(interval)


def wait_exit(process, what, timeout=15.0):
    """Waits for a started process to end and returns its exit status; fails with what."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Timeout(f"timed out waiting for {what}") from None


def copy_of_program(test, program):
    """A copy of program in a fresh folder of its own, removed after test, so that its settings
    and history stay out of the build tree. Returns (folder, copy)."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-e2e-"))
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    copy = folder / program.name
    shutil.copy2(program, copy)
    return folder, copy


def _free_display():
    for number in range(90, 200):
        if not pathlib.Path(f"/tmp/.X{number}-lock").exists() and not pathlib.Path(
            f"/tmp/.X11-unix/X{number}"
        ).exists():
            return number
    raise RuntimeError("no free X display number")


class Window:
    def __init__(self, desktop, wid):
        self.desktop = desktop
        self.wid = wid

    def __repr__(self):
        return f"Window({self.wid})"

    def name(self):
        return self.desktop.xdotool("getwindowname", self.wid).strip()

    def client_geometry(self):
        """(x, y, width, height) of the client area in screen pixels."""
        out = self.desktop.run("xwininfo", "-id", self.wid)
        values = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            values[key] = int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
        return (
            values["Absolute upper-left X"],
            values["Absolute upper-left Y"],
            values["Width"],
            values["Height"],
        )

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's frame in pixels."""
        out = self.desktop.run("xprop", "-id", self.wid, "_NET_FRAME_EXTENTS")
        numbers = re.findall(r"-?\d+", out.split("=", 1)[-1]) if "=" in out else []
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def outer_geometry(self):
        """(x, y, width, height) of the framed window in screen pixels."""
        x, y, width, height = self.client_geometry()
        left, right, top, bottom = self.frame_extents()
        return (x - left, y - top, width + left + right, height + top + bottom)

    def outer_twips(self):
        return tuple(v * TWIPS_PER_PIXEL for v in self.outer_geometry())

    def is_viewable(self):
        out = self.desktop.run("xwininfo", "-id", self.wid, check=False)
        return "IsViewable" in out

    def activate(self):
        self.desktop.xdotool("windowactivate", "--sync", self.wid)

    def click_twips(self, x_twips, y_twips, button=1):
        """Clicks at a place given in twips from the top-left corner of the client area."""
        x, y, _, _ = self.client_geometry()
        self.desktop.xdotool(
            "mousemove",
            "--sync",
            str(x + x_twips // TWIPS_PER_PIXEL),
            str(y + y_twips // TWIPS_PER_PIXEL),
        )
        self.desktop.xdotool("click", str(button))

    def close(self):
        """Closes the window through the window manager, as the close box does."""
        self.desktop.run("wmctrl", "-i", "-c", self.wid)


class Desktop:
    """Use as a context manager: `with Desktop(artifacts) as desk: ...`."""

    def __init__(self, artifacts, width=1280, height=1024):
        self.artifacts = pathlib.Path(artifacts)
        self.artifacts.mkdir(parents=True, exist_ok=True)
        self.size = (width, height)
        self.processes = []
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-e2e-home-"))
        self.env = None

    def __enter__(self):
        number = _free_display()
        self.display = f":{number}"
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home / "runtime"),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_DATA_HOME": str(self.home / "data"),
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }
        (self.home / "runtime").mkdir(mode=0o700)
        try:
            self.start(
                "Xvfb", self.display, "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                "-nolisten", "tcp", "-dpi", "96",
            )
            wait_for("Xvfb", lambda: self.run("xdpyinfo", check=False, quiet=True))
            self.start("openbox", "--sm-disable")
            wait_for("openbox", self._window_manager_running)
            self.start(
                "trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                "--width", "160", "--heighttype", "pixel", "--height", "32",
                "--SetDockType", "true", "--transparent", "false",
            )
            wait_for("trayer", lambda: self.find_windows(class_name="trayer"))
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.home, ignore_errors=True)
        return False

    def _window_manager_running(self):
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False, quiet=True)
        return "window id" in out

    def start(self, *command, env=None, cwd=None):
        """Starts a process on this desktop; it is stopped when the desktop closes."""
        log = open(self.artifacts / f"{pathlib.Path(command[0]).name}.log", "ab")
        process = subprocess.Popen(
            command, env=env or self.env, cwd=cwd, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL,
        )
        log.close()
        self.processes.append(process)
        return process

    def run(self, *command, check=True, quiet=False):
        result = subprocess.run(
            command, env=self.env, capture_output=True, text=True, timeout=30
        )
        if check and result.returncode != 0:
            raise AssertionError(f"{command} failed: {result.stderr.strip()}")
        return result.stdout if result.returncode == 0 or not quiet else ""

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def find_windows(self, name=None, class_name=None, pid=None, visible=True):
        args = ["search"]
        if visible:
            args.append("--onlyvisible")
        if pid is not None:
            args += ["--all", "--pid", str(pid)]  # without --all, any one condition matches
        if class_name is not None:
            args += ["--class", class_name]
        else:
            args += ["--name", name if name is not None else "."]
        out = self.run("xdotool", *args, check=False, quiet=True)
        return [Window(self, wid) for wid in out.split()]

    def wait_window(self, name, pid=None, timeout=15.0):
        """Waits for a mapped window whose title matches the regular expression name."""
        found = wait_for(
            f"a window named {name!r}",
            lambda: [w for w in self.find_windows(name=name, pid=pid)],
            timeout,
        )
        return found[0]

    def wait_gone(self, window, timeout=15.0):
        wait_for(f"{window} to go", lambda: not window.is_viewable(), timeout)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "50", *keys)

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", check=False)

    def screenshot(self, name):
        path = self.artifacts / f"{name}.png"
        self.run("import", "-window", "root", str(path))
        return path
