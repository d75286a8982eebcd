"""Windows programs under Wine on a test desktop (desktop.py's Desktop).

A WinePrefix is a Wine installation of its own in a fresh folder, used by every program started
in it. wineboot costs seconds: the first prefix of a run is made by it, the others are copies of
that one as it was made. It runs in the Japanese locale, so that the system's ANSI code page is
932, draws "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" with the IPA fonts, and frames its windows itself
as Windows does.
"""

import atexit
import os
import pathlib
import re
import shutil
import subprocess
import tempfile

WINDOWS_BUILD = pathlib.Path(
    os.environ.get("MOJIKAEKKO_WINDOWS_BUILD", pathlib.Path(__file__).parents[2] / "build-windows")
)
LOCALE = "ja_JP.UTF-8"

# The fonts the program asks for by name, and the faces that draw them here.
FONT_REPLACEMENTS = {
    "ＭＳ ゴシック": "IPAGothic",
    "ＭＳ Ｐゴシック": "IPAPGothic",
    "MS Gothic": "IPAGothic",
    "MS PGothic": "IPAPGothic",
}


def missing(*programs):
    """Why Windows programs cannot run here, or None: no wine, no Japanese locale, or one of
    programs (paths) not built."""
    if not shutil.which("wine") or not shutil.which("wineboot"):
        return "wine is not installed (scripts/packages.sh WINDOWS_PACKAGES)"
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "ja_JP.utf8" not in locales:
        return "the ja_JP.UTF-8 locale is missing (scripts/windows_tests.sh makes it)"
    for program in programs:
        if not pathlib.Path(program).is_file():
            return f"{program} is not built (bash scripts/windows.sh)"
    return None


def _registry_file(path):
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in (
        r"HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements",
        r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes",
    ):
        lines.append(f"[{key}]")
        lines += [f'"{name}"="{face}"' for name, face in FONT_REPLACEMENTS.items()]
        lines.append("")
    # Windows' own frames and captions, drawn by Wine, not the window manager's: a window's X
    # geometry is then its outer rectangle as the program sets and reads it.
    lines += [r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]", '"Decorated"="N"', ""]
    # regedit reads a file in UTF-16 after its mark.
    path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-16")


_made = []  # the first prefix as wineboot made it, copied for the others


def _remove_made():
    for prefix in _made:
        shutil.rmtree(prefix.parent, ignore_errors=True)


atexit.register(_remove_made)


class WinePrefix:
    def __init__(self):
        self.path = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-wine-"))
        self.wine_env = {
            "WINEPREFIX": str(self.path / "prefix"),
            "LC_ALL": LOCALE,
            # No Mono or Gecko to offer, no debug chatter.
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
            "WINEDEBUG": "-all",
        }
        # Made without a display: no window of wineboot's.
        self.base_env = dict(
            self.wine_env, PATH=os.environ.get("PATH", "/usr/bin:/bin"), HOME=str(self.path)
        )

    def make(self):
        """Makes the prefix (without a display), its fonts mapped."""
        if not _made:
            _made.append(self._boot())
        shutil.copytree(_made[0], self.wine_env["WINEPREFIX"], symlinks=True)

    def _boot(self):
        made = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-wine-made-")) / "prefix"
        env = dict(self.base_env, WINEPREFIX=str(made))
        subprocess.run(
            ["wineboot", "-i"], env=env, check=True, capture_output=True, timeout=120
        )
        fonts = made.parent / "fonts.reg"
        _registry_file(fonts)
        subprocess.run(
            ["wine", "regedit", "/S", str(fonts)], env=env, check=True, capture_output=True,
            timeout=60,
        )
        # Ended now, its registry saved: a program starts an explorer on its own display.
        subprocess.run(["wineserver", "-k"], env=env, timeout=60)
        return made

    def env(self, desk):
        """The environment of a program started in this prefix on desk."""
        return dict(desk.env, **self.wine_env)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.base_env, capture_output=True, timeout=60)
        shutil.rmtree(self.path, ignore_errors=True)


# Wine's explorer embeds each icon as a window of its own.
_EXPLORER_WINDOW = re.compile(
    r'\("explorer\.exe" "explorer\.exe"\)\s+(\d+)x(\d+)\S*\s+\+(-?\d+)\+(-?\d+)'
)


def tray_icons(desk):
    """(x, y, width, height) on the screen of each icon Wine has embedded in trayer."""
    icons = []
    for panel in desk.find_windows(class_name="trayer"):
        tree = desk.run("xwininfo", "-id", panel.wid, "-tree", check=False, quiet=True)
        for width, height, x, y in _EXPLORER_WINDOW.findall(tree):
            icons.append((int(x), int(y), int(width), int(height)))
    return icons



def popup_menus(desk):
    """The popup menus on the screen: top-level windows the window manager does not frame, tall
    enough for a menu of several entries (a tooltip is not)."""
    tree = desk.run("xwininfo", "-root", "-tree", check=False, quiet=True)
    menus = []
    for wid, height in re.findall(r"^     (0x[0-9a-f]+) .*\s\d+x(\d+)[+-]", tree, re.M):
        if int(height) <= 100:
            continue
        info = desk.run("xwininfo", "-id", wid, check=False, quiet=True)
        if "Override Redirect State: yes" in info and "IsViewable" in info:
            menus.append(wid)
    return menus
