"""A real X desktop for end-to-end tests: Xvfb, openbox and trayer, driven with xdotool.

Every process started here is stopped by its PID when the desktop closes.
"""

import os
import pathlib
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

TWIPS_PER_PIXEL = 15  # Xvfb runs at 96 DPI
INPUT_BOX_TOP_LEFT = (180, 540)  # of the main window, in twips below its menu bar

# Places in twips from the window layouts, below the menu bar: the centre of a control. The
# frame of the main window is where the window's Resize puts it at the first width, 6930.
MAIN_CONVERT = (180 + 1245 // 2, 90 + 375 // 2)
MAIN_COPY = (4161 + 1245 // 2, 90 + 375 // 2)
MAIN_END = (5490 + 1245 // 2, 90 + 375 // 2)
MAIN_INPUT = (180 + 4200 // 2, 540 + 1215 // 2)
MAIN_TO_ALBHED = (4560 + 180 + 1875 // 2, 540 + 300 + 345 // 2)  # in the frame "言語切り替え設定"
MAIN_TO_JAPANESE = (4560 + 180 + 1905 // 2, 540 + 690 + 345 // 2)
RESULT_COPY = (3135 + 1245 // 2, 60 + 375 // 2)

# The version window's first line of text where it comes to rest, a client rectangle in pixels.
VERSION_FIRST_LINE = tuple(t // TWIPS_PER_PIXEL for t in (930, 270, 2595, 180))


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
    """A copy of program in a fresh folder of its own, removed after test. Returns (folder, copy)."""
    return copy_program(program, test.addCleanup)


def _read_display(fd, timeout):
    """The display number Xvfb writes to fd once it accepts connections."""
    deadline = time.monotonic() + timeout
    text = b""
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout("timed out waiting for Xvfb")
        chunk = os.read(fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb ended before it took a display")
        text += chunk
    return int(text)


def _read_line(fd, what, timeout):
    """The first line a started process writes to fd."""
    deadline = time.monotonic() + timeout
    text = b""
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Timeout(f"timed out waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} ended before it wrote a line")
        text += chunk
    return text.decode().strip()


# One panel at the bottom right of the screen holding the status tray alone.
XFCE_PANEL_CHANNEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=1200;y=1008"/>
      <property name="length" type="uint" value="1"/>
      <property name="length-adjust" type="bool" value="true"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
"""


class Capture:
    """A window's client area as the X server shows it, pixel by pixel."""

    def __init__(self, desk, window):
        _, _, self.width, self.height = window.client_geometry()
        self.raw = subprocess.run(
            ["import", "-window", window.wid, "-depth", "8", "rgb:-"],
            env=desk.env, capture_output=True, timeout=30, check=True,
        ).stdout

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.raw[i:i + 3])

    def points(self, inside=None, outside=()):
        for y in range(self.height):
            for x in range(self.width):
                if inside and not contains(inside, x, y):
                    continue
                if any(contains(r, x, y) for r in outside):
                    continue
                yield self.pixel(x, y)


def contains(rect, x, y):
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def menu_bar_twips(desk, window):
    """The height of the main window's menu bar: where the white input box begins below it."""
    _, _, width, height = window.client_geometry()
    capture = Capture(desk, window)
    column = INPUT_BOX_TOP_LEFT[0] // TWIPS_PER_PIXEL + 20
    for row in range(height):
        if capture.pixel(column, row) == (255, 255, 255):
            return row * TWIPS_PER_PIXEL - INPUT_BOX_TOP_LEFT[1]
    raise AssertionError("no input box in the main window")


def click_below_menu(desk, window, place):
    """Clicks at a place of the main window's layout, in twips below its menu bar."""
    bar = menu_bar_twips(desk, window)
    window.click_twips(place[0], place[1] + bar)


def choose_from_menu_bar(desk, main, menu, entry):
    """Chooses an entry of the main window's menu bar with the keyboard, both counted from 0."""
    main.activate()
    desk.key("alt")
    desk.key(*["Right"] * menu, "Down", *["Down"] * entry, "Return")


def slid_out(main, result):
    """Whether the result window has come to rest at the end of its slide: on the first step of
    30 twips that reaches the line 30 twips above the main window's bottom edge, so still behind
    the main window."""
    _, top, _, height = main.outer_twips()
    return result.is_viewable() and top + height - 30 <= result.outer_twips()[1] < top + height


def version_text_risen(desk, window, scale=1):
    """The version window's pixels once its text has risen into place, else None; scale is the
    screen's pixels in one of the program's."""
    capture = Capture(desk, window)
    line = tuple(v * scale for v in VERSION_FIRST_LINE)
    lit = sum(max(p) > 96 for p in capture.points(inside=line))
    return capture if lit > 60 * scale * scale else None


def menu_entries(desk, menu):
    """The entries of an open popup menu from its pixels, top to bottom, as (y of the centre in
    the menu, checked). An entry is a band of rows with text in it (a separator is thinner); it
    is checked when its check column holds the dark pixels of a check mark."""
    capture = Capture(desk, menu)
    width, height = capture.width, capture.height
    text_columns, check_columns = range(28, width - 8), range(3, 24)

    def has_text(y):
        background = capture.pixel(width - 4, y)  # also the colour of a highlighted entry
        return any(
            max(abs(a - b) for a, b in zip(capture.pixel(x, y), background)) > 80
            for x in text_columns
        )

    bands, start = [], None
    for y in range(height + 1):
        if y < height and has_text(y):
            start = y if start is None else start
        elif start is not None:
            if y - start >= 6:
                bands.append((start, y))
            start = None
    entries = []
    for top, bottom in bands:
        dark = sum(
            max(capture.pixel(x, y)) < 100
            for y in range(max(0, top - 3), min(height, bottom + 3))
            for x in check_columns
        )
        entries.append(((top + bottom) // 2, dark >= 5))
    return entries


def window_tree(desk, window=None):
    """xwininfo's tree of the windows under window, else under the root window. A window that
    goes away while xwininfo walks the tree fails the walk: the tree is walked again. None once
    window itself is gone."""
    target = ["-id", window.wid] if window else ["-root"]
    for _ in range(20):
        tree = desk.run("xwininfo", "-tree", *target, check=False, quiet=True)
        if tree:
            return tree
    return None


def tray_icon(desk):
    """(x, y, width, height) on the screen of the program's icon embedded in trayer, or None."""
    for panel in desk.find_windows(class_name="trayer"):
        tree = window_tree(desk, panel) or ""
        found = re.search(
            r'"もじかえっこ": \("mojikaekko" [^)]*\)\s+(\d+)x(\d+)\S*\s+\+(-?\d+)\+(-?\d+)', tree
        )
        if found:
            width, height, x, y = (int(v) for v in found.groups())
            return (x, y, width, height)
    return None


def stacked_above(desk, upper, lower):
    """Whether the window manager stacks upper above lower."""
    out = desk.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    order = [int(wid, 16) for wid in re.findall(r"0x[0-9a-f]+", out)]  # bottom to top
    return order.index(int(upper.wid)) > order.index(int(lower.wid))


def is_minimised(desk, window):
    state = desk.run("xprop", "-id", window.wid, "_NET_WM_STATE", "WM_STATE", check=False)
    return "_NET_WM_STATE_HIDDEN" in state or "Iconic" in state


def restore_under_the_result(desk, process, main, click_icon):
    """Converts, minimises the main window and clicks the icon with the left button: the main
    window comes back under the result window, as when it was only covered. click_icon(button)
    clicks the notification-area icon."""
    main.activate()
    desk.type("abc")
    desk.key("shift+Return")
    result = desk.wait_window("^結果ウィンドウ", pid=process.pid)
    wait_for("the result window above the main window", lambda: stacked_above(desk, result, main))
    desk.xdotool("windowminimize", "--sync", main.wid)
    wait_for("the main window to be minimised", lambda: is_minimised(desk, main))
    click_icon(1)
    wait_for(
        "the main window to be restored",
        lambda: main.is_viewable() and not is_minimised(desk, main),
    )
    wait_for(
        "the result window above the restored main window",
        lambda: stacked_above(desk, result, main),
        timeout=3,
    )
    desk.screenshot_windows(desk.artifacts / "restored-under-result.png", main, result)


def panel_icon(desk):
    """(x, y, width, height) on the screen of the one icon in the xfce panel, or None. The panel
    draws the icons of its status tray itself: the icon is where its pixels differ from the
    panel's own."""
    for panel in desk.find_windows(class_name="xfce4-panel"):
        x, y, width, height = panel.client_geometry()
        if width < 8 or height < 8:
            continue
        capture = Capture(desk, panel)
        background = capture.pixel(width - 1, height - 1)
        drawn = [
            (px, py)
            for py in range(height)
            for px in range(width)
            if max(abs(a - b) for a, b in zip(capture.pixel(px, py), background)) > 60
        ]
        if len(drawn) >= 40:
            left, right = min(p[0] for p in drawn), max(p[0] for p in drawn)
            top, bottom = min(p[1] for p in drawn), max(p[1] for p in drawn)
            return (x + left, y + top, right - left + 1, bottom - top + 1)
    return None


def host_menus(desk):
    """Menus drawn by another program, such as the panel's menu of an icon, opened now."""
    tree = window_tree(desk)
    found = []
    top_level = r'^     (0x[0-9a-f]+) [^\n]*?\(("[^"]*")?[^)\n]*\)\s+(\d+)x(\d+)'
    for wid, cls, width, height in re.findall(top_level, tree, re.M):
        # The window manager's edges of the screen are thin.
        if cls == '"mojikaekko"' or int(width) <= 60 or int(height) <= 100:
            continue
        info = desk.run("xwininfo", "-id", wid, check=False)
        if "Override Redirect State: yes" in info and "IsViewable" in info:
            found.append(Window(desk, wid))
    return found


def unframed_windows(desk):
    """The program's windows on the screen that the window manager does not frame: popup menus
    and tooltips, as (window, height in pixels)."""
    tree = window_tree(desk)
    found = []
    for wid in re.findall(r'^     (0x[0-9a-f]+) "[^"]*": \("mojikaekko"', tree, re.M):
        info = desk.run("xwininfo", "-id", wid, check=False)
        height = re.search(r"Height: (\d+)", info)
        if "Override Redirect State: yes" in info and "IsViewable" in info and height:
            found.append((Window(desk, wid), int(height.group(1))))
    return found


def popup_menus(desk):
    """Tall enough for the eight entries of the notification-area menu; a tooltip is not."""
    return [window for window, height in unframed_windows(desk) if height > 100]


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
        self.desktop.click(x + x_twips // TWIPS_PER_PIXEL, y + y_twips // TWIPS_PER_PIXEL, button)

    def close(self):
        """Closes the window through the window manager, as the close box does."""
        self.desktop.run("wmctrl", "-i", "-c", self.wid)


class Desktop:
    """Use as a context manager: `with Desktop(artifacts) as desk: ...`.

    kind "openbox": openbox and trayer (XEmbed); "xfwm4": xfwm4 and trayer; "xfce": xfwm4 and
    xfce4-panel with its status tray (StatusNotifierItem and XEmbed), both on a session bus of
    their own; "weston": weston headless with XWayland, no tray; "dark": the openbox desktop
    with a dark GTK colour scheme for Qt programs; "scale2": the openbox desktop at 200 %
    (QT_SCALE_FACTOR=2), where a program's pixel is `scale` pixels of the screen. Without tray,
    the notification area is left for start_tray(). Each desktop has a D-Bus session bus of its
    own."""

    def __init__(self, artifacts, width=1280, height=1024, kind="openbox", tray=True):
        if not hasattr(self, f"_start_{kind}"):
            raise ValueError(f"no desktop of kind {kind!r}")
        self.kind = kind
        self.scale = 2 if kind == "scale2" else 1
        self.artifacts = pathlib.Path(artifacts)
        self.artifacts.mkdir(parents=True, exist_ok=True)
        self.size = (width, height)
        self.with_tray = tray
        self.tray_process = None
        self.processes = []
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-e2e-home-"))
        self.env = None

    def __enter__(self):
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home / "runtime"),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_DATA_HOME": str(self.home / "data"),
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }
        (self.home / "runtime").mkdir(mode=0o700)
        try:
            getattr(self, f"_start_{self.kind}")()
            if self.with_tray and self.kind != "weston":
                self.start_tray()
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

    def _start_xvfb(self):
        # Xvfb takes a free display itself: desktops of other test runs on the same machine
        # start at the same time, and a number chosen beforehand could be taken meanwhile.
        # Without -noreset a server that loses its last client resets, and a client that
        # connects meanwhile fails.
        readable, writable = os.pipe()
        try:
            self.start(
                "Xvfb", "-displayfd", str(writable), "-screen", "0",
                f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-dpi", "96",
                "-noreset", pass_fds=(writable,),
            )
        finally:
            os.close(writable)
        try:
            self.display = f":{_read_display(readable, timeout=15)}"
        finally:
            os.close(readable)
        self.env["DISPLAY"] = self.display

    def _start_openbox(self):
        self._start_xvfb()
        # Without a session bus, the program's first use of D-Bus would launch one for the display,
        # which outlives the desktop.
        self._start_session_bus()
        self.start("openbox", "--sm-disable")
        wait_for("openbox", self._window_manager_running)

    def _start_xfce(self):
        # The panel's first start asks which layout to take unless it finds one: a panel at the
        # bottom right holding only the status tray.
        channel = self.home / "config/xfce4/xfconf/xfce-perchannel-xml"
        channel.mkdir(parents=True)
        (channel / "xfce4-panel.xml").write_text(XFCE_PANEL_CHANNEL)
        self._start_xvfb()
        self._start_session_bus()
        self.start("xfwm4", "--compositor=off")
        wait_for("xfwm4", self._window_manager_running)

    def _start_xfwm4(self):
        """Xvfb, xfwm4 without its compositor on a D-Bus session of its own (for its settings),
        and trayer."""
        self._start_xvfb()
        self._start_session_bus()
        self.start("xfwm4", "--compositor=off", "--sm-client-disable")
        wait_for("xfwm4", lambda: self._window_manager_named("Xfwm4"))

    def _start_session_bus(self):
        self.env["NO_AT_BRIDGE"] = "1"  # no accessibility bus beside the session bus
        readable, writable = os.pipe()
        try:
            self.start(
                "dbus-daemon", "--session", "--nofork", f"--print-address={writable}",
                pass_fds=(writable,),
            )
        finally:
            os.close(writable)
        try:
            address = _read_line(readable, "the D-Bus session", timeout=15)
        finally:
            os.close(readable)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_weston(self):
        """Weston headless with XWayland: weston's own window manager frames and places the X
        windows, and the program, finding WAYLAND_DISPLAY and DISPLAY, picks X11 itself."""
        if not shutil.which("weston") or not shutil.which("Xwayland"):
            raise unittest.SkipTest("weston or Xwayland is not installed")
        del self.env["QT_QPA_PLATFORM"]
        self._start_session_bus()  # none launched for the display, as on openbox
        socket = f"wayland-mojikaekko-{os.getpid()}-{id(self):x}"
        log = self.artifacts / "weston.log"
        log.unlink(missing_ok=True)
        weston = self.start(
            "weston", "--backend=headless-backend.so", "--xwayland", "--use-pixman",
            f"--socket={socket}", f"--width={self.size[0]}", f"--height={self.size[1]}",
            "--idle-time=0", "--debug",
        )

        def display():
            if weston.poll() is not None:
                raise unittest.SkipTest(f"weston cannot start here (status {weston.returncode})")
            text = log.read_text("utf-8", "replace") if log.exists() else ""
            found = re.search(r"xserver listening on display (:\d+)", text)
            return found and found.group(1)

        try:
            self.display = wait_for("weston's XWayland display", display)
            self.env["WAYLAND_DISPLAY"] = socket
            self.env["DISPLAY"] = self.display
            # XWayland starts with the first X client, weston's window manager with it.
            wait_for("weston's window manager", lambda: self._window_manager_named("Weston WM"))
        except Timeout as failure:
            raise unittest.SkipTest(f"weston cannot start XWayland here: {failure}") from None

    def weston_screenshot(self):
        """Weston's own picture of its output (X shows no root window under XWayland)."""
        if shutil.which("weston-screenshooter"):
            subprocess.run(
                ["weston-screenshooter"], env=self.env, cwd=self.artifacts, timeout=30,
                capture_output=True,
            )

    def _window_manager_named(self, name):
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False, quiet=True)
        found = re.search(r"window id # (0x[0-9a-f]+)", out)
        if not found:
            return False
        out = self.run("xprop", "-id", found.group(1), "_NET_WM_NAME", check=False, quiet=True)
        return f'"{name}"' in out

    def start_tray(self):
        """Starts the notification area and waits until it takes icons."""
        if self.kind == "xfce":
            self.tray_process = self.start("xfce4-panel", "--disable-wm-check")
            wait_for("the panel's status tray", self._status_notifier_host_running)
            return
        self.tray_process = self.start(
            "trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
            "--width", "160", "--heighttype", "pixel", "--height", "32",
            "--SetDockType", "true", "--transparent", "false",
        )
        wait_for("trayer", lambda: self.find_windows(class_name="trayer"))

    def stop_tray(self):
        """Ends the notification area, as a panel that crashes or restarts."""
        self.tray_process.terminate()
        wait_exit(self.tray_process, "the notification area to end")
        if self.kind == "xfce":
            wait_for("the status tray to go", lambda: not self._status_notifier_host_running())

    def _status_notifier_host_running(self):
        out = self.run(
            "dbus-send", "--session", "--print-reply", "--dest=org.kde.StatusNotifierWatcher",
            "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
            "string:org.kde.StatusNotifierWatcher", "string:IsStatusNotifierHostRegistered",
            check=False, quiet=True,
        )
        return "boolean true" in out

    def status_notifier_items(self):
        """The items the watcher has been given, as "service/path"."""
        out = self.run(
            "dbus-send", "--session", "--print-reply", "--dest=org.kde.StatusNotifierWatcher",
            "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
            "string:org.kde.StatusNotifierWatcher", "string:RegisteredStatusNotifierItems",
            check=False, quiet=True,
        )
        return re.findall(r'string "([^"]+)"', out)

    def _start_dark(self):
        self.env.update(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark")
        self._start_openbox()

    def _start_scale2(self):
        self.env["QT_SCALE_FACTOR"] = "2"
        self._start_openbox()

    def _window_manager_running(self):
        # Openbox names itself first and sets the work area once it manages the screen.
        out = self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA", check=False, quiet=True
        )
        return "window id" in out and "_NET_WORKAREA(CARDINAL)" in out

    def start(self, *command, env=None, cwd=None, pass_fds=()):
        """Starts a process on this desktop; it is stopped when the desktop closes."""
        log = open(self.artifacts / f"{pathlib.Path(command[0]).name}.log", "ab")
        process = subprocess.Popen(
            command, env=env or self.env, cwd=cwd, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, pass_fds=pass_fds,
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

    def pointer(self):
        """Where the pointer is on the screen, (x, y)."""
        out = self.xdotool("getmouselocation", "--shell")
        return tuple(int(re.search(rf"^{axis}=(-?\d+)$", out, re.M).group(1)) for axis in "XY")

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y) on the screen and returns once the server has it there.
        xdotool's --sync waits for the pointer to leave the place it had, for many seconds in
        vain when that is the place asked for: there the pointer is left alone."""
        x, y = (min(max(v, 0), size - 1) for v, size in zip((x, y), self.size))  # as X keeps it
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1):
        """Clicks with a button of the mouse at (x, y) on the screen; returns at once, without
        xdotool's pause after a click."""
        self.move_pointer(x, y)
        self.xdotool("click", "--delay", "0", str(button))

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "50", *keys)

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", check=False)

    def set_clipboard(self, text):
        """Puts text on the clipboard; xclip serves it until another program takes it."""
        subprocess.run(
            ["xclip", "-i", "-selection", "clipboard"], input=text, env=self.env, text=True,
            timeout=30, check=True,
        )
        wait_for("xclip to hold the clipboard", lambda: self.clipboard() == text)

    def screenshot(self, name):
        path = self.artifacts / f"{name}.png"
        self.run("import", "-window", "root", str(path))
        return path

    def screenshot_windows(self, path, *windows, colours=64):
        """Saves the part of the screen that the framed windows cover, in few colours."""
        rects = [w.outer_geometry() for w in windows]
        left, top = min(r[0] for r in rects), min(r[1] for r in rects)
        right = max(r[0] + r[2] for r in rects)
        bottom = max(r[1] + r[3] for r in rects)
        self.run(
            "import", "-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
            "+repage", "-colors", str(colours), "-strip", f"PNG8:{path}",
        )
        return path
