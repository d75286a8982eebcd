"""An installed copy: what `cmake --install` puts where, the filter and its manual page run from
the prefix, and where the program keeps its settings and history."""

import configparser
import os
import pathlib
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

from desktop import Desktop, copy_of_program, wait_exit, wait_for

BUILD = pathlib.Path(os.environ["MOJIKAEKKO_BUILD"])
CMAKE = os.environ.get("MOJIKAEKKO_CMAKE", "cmake")
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])

SETTINGS = "りゅっく.ini"
APP_ID = "io.github.mojikaekko.mojikaekko"  # the desktop entry's name and the metadata's id
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PREFIX = None
HOME = None  # for the filter and man, so nothing they cache lands in the prefix


def setUpModule():
    global PREFIX, HOME
    shutil.rmtree(ARTIFACTS, ignore_errors=True)  # no screenshot or log of an earlier run
    PREFIX = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-prefix-"))
    HOME = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-home-"))
    result = subprocess.run(
        [CMAKE, "--install", str(BUILD), "--prefix", str(PREFIX)],
        capture_output=True, text=True, timeout=60,
    )
    if result.returncode != 0:
        raise AssertionError(f"cmake --install failed: {result.stdout}{result.stderr}")


def tearDownModule():
    shutil.rmtree(PREFIX, ignore_errors=True)
    shutil.rmtree(HOME, ignore_errors=True)


def files_under(folder):
    return sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if not p.is_dir())


def png_size(path):
    """(width, height) from a PNG's header."""
    data = path.read_bytes()[:24]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def filter_env():
    """The prefix's bin first on PATH, UTF-8, and a home of its own."""
    return {"PATH": f"{PREFIX / 'bin'}:{os.environ.get('PATH', '/usr/bin:/bin')}",
            "LANG": "C.UTF-8", "MANWIDTH": "80", "HOME": str(HOME)}


def run(command, stdin=b""):
    return subprocess.run(command, input=stdin, capture_output=True, env=filter_env(), timeout=30)


class InstalledFilesTest(unittest.TestCase):
    def test_everything_lands_in_the_standard_folders_and_nothing_else_does(self):
        expected = sorted(
            ["bin/albhed", "bin/mojikaekko", f"share/applications/{APP_ID}.desktop",
             "share/doc/mojikaekko/LICENSE", "share/man/man1/albhed.1",
             "share/man/man1/mojikaekko.1",
             f"share/metainfo/{APP_ID}.metainfo.xml", "share/mojikaekko/installed"]
            + [f"share/icons/hicolor/{n}x{n}/apps/mojikaekko.png" for n in ICON_SIZES]
        )
        self.assertEqual(files_under(PREFIX), expected)
        for program in ("albhed", "mojikaekko"):
            self.assertTrue(os.access(PREFIX / "bin" / program, os.X_OK), program)

    def test_each_theme_size_holds_the_icon_drawn_in_that_size(self):
        for n in ICON_SIZES:
            with self.subTest(size=n):
                icon = PREFIX / f"share/icons/hicolor/{n}x{n}/apps/mojikaekko.png"
                self.assertEqual(png_size(icon), (n, n))

    def test_software_centre_metadata_is_valid_and_names_the_desktop_entry(self):
        metainfo = PREFIX / f"share/metainfo/{APP_ID}.metainfo.xml"
        self.assertTrue(shutil.which("appstreamcli"), "appstream is missing")
        result = run(["appstreamcli", "validate", "--pedantic", "--no-net", str(metainfo)])
        self.assertEqual(result.returncode, 0, (result.stdout + result.stderr).decode())
        self.assertNotIn(b"P: ", result.stdout)  # not even a pedantic remark
        text = metainfo.read_text(encoding="utf-8")
        self.assertIn(f"<id>{APP_ID}</id>", text)
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', text)
        self.assertIn('<release version="1.4.0.7"', text)

    def test_desktop_entry_is_valid_and_starts_the_installed_program_on_one_file(self):
        entry = PREFIX / f"share/applications/{APP_ID}.desktop"
        self.assertTrue(shutil.which("desktop-file-validate"), "desktop-file-utils is missing")
        result = run(["desktop-file-validate", str(entry)])
        # Warnings and hints leave the exit status at 0; only silence is a clean entry.
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, b""))

        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entry, encoding="utf-8")
        fields = parser["Desktop Entry"]
        program, *arguments = fields["Exec"].split()
        self.assertTrue((PREFIX / "bin" / program).is_file(), program)
        self.assertEqual(arguments, ["%f"])  # a file manager's "open with" passes one path
        self.assertTrue(
            (PREFIX / f"share/icons/hicolor/48x48/apps/{fields['Icon']}.png").is_file())


class InstalledFilterTest(unittest.TestCase):
    def test_the_installed_filter_converts_a_sample_in_either_encoding(self):
        # The filter itself is tested in tests/unit; this is the copy in the prefix.
        cases = [([], "あいう「あい」かき\n", "ワミフ「あい」アチ\n", "utf-8"),
                 (["-r", "-e", "cp932"], "ワミフ漢字\r\n", "あいう漢字\r\n", "cp932")]
        for options, text, converted, encoding in cases:
            with self.subTest(options=options):
                result = run(["albhed", *options], text.encode(encoding))
                self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
                self.assertEqual(result.stdout.decode(encoding), converted)

    def test_manual_pages_render_cleanly_and_list_every_option_of_the_help(self):
        pages = {
            "albhed": ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES",
                       "SEE ALSO"),
            "mojikaekko": ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "SEE ALSO"),
        }
        for program, headings in pages.items():
            with self.subTest(program=program):
                self.check_manual_page(program, headings)

    def check_manual_page(self, program, headings):
        page = PREFIX / f"share/man/man1/{program}.1"
        result = run(["man", "-l", str(page)])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode(), "")
        text = result.stdout.decode()
        for heading in headings:
            self.assertRegex(text, rf"(?m)^{heading}$")
        self.assertIn("アルベド語", text)
        other = "mojikaekko" if program == "albhed" else "albhed"
        self.assertIn(f"{other}(1)", text.split("SEE ALSO")[-1])

        # The page must not fall behind the options the program itself lists; the desktop
        # program prints them without a display.
        help_text = run([program, "--help"]).stdout.decode()
        options = sorted(set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", help_text)))
        self.assertIn("--version", options)
        for option in options:
            with self.subTest(option=option):
                self.assertRegex(text, rf"(?<![\w-]){re.escape(option)}(?![\w-])")

        # groff's own warnings, stricter than man's defaults.
        strict = run(["groff", "-k", "-man", "-Tutf8", "-ww", "-z", str(page)])
        self.assertEqual((strict.returncode, strict.stderr.decode()), (0, ""))

    def test_manual_page_examples_print_what_they_show(self):
        source = (PREFIX / "share/man/man1/albhed.1").read_text(encoding="utf-8")
        checked = 0
        for block in re.findall(r"(?ms)^\.EX\n(.*?)^\.EE\n", source):
            lines = block.replace("\\-", "-").splitlines()
            command, expected = lines[0].removeprefix("$ "), lines[1:]
            if not expected:
                continue  # writes a file of its own
            with self.subTest(command=command):
                result = run(["sh", "-c", command])
                self.assertEqual(result.returncode, 0, result.stderr.decode())
                self.assertEqual(result.stdout.decode().splitlines(), expected)
            checked += 1
        self.assertGreater(checked, 0)


class InstalledProgramTest(unittest.TestCase):
    """Converts once, so that a history file is stored, and closes the program through the window
    manager, so that it writes its settings; then looks where both went."""

    def convert_and_close(self, desk, program, settings, data):
        process = desk.start(str(program), cwd=desk.home)
        window = desk.wait_window("^もじかえっこ", pid=process.pid)
        window.activate()
        desk.type("abc")  # the focus is in the input box when the window opens
        desk.key("shift+Return")
        wait_for(f"a history file in {data}", (data / "History" / "Hist000.bak").is_file)
        desk.screenshot("converted")
        window.close()
        status = wait_exit(process, "the program to end when its main window was closed")
        self.assertEqual(status, 0)
        self.assertTrue((settings / SETTINGS).is_file(), f"no {SETTINGS} in {settings}")

    def test_installed_copy_keeps_settings_and_history_in_the_users_folders(self):
        # Its bin folder may be written (by root, or by the user of a prefix of their own): the
        # marker of the install decides, not the folder's permissions.
        before = files_under(PREFIX)
        with Desktop(ARTIFACTS / "installed") as desk:
            config = pathlib.Path(desk.env["XDG_CONFIG_HOME"]) / "mojikaekko"
            data = pathlib.Path(desk.env["XDG_DATA_HOME"]) / "mojikaekko"
            # Where an earlier version kept the settings: they move, nothing lost.
            data.mkdir(parents=True)
            (data / SETTINGS).write_bytes("[設定]\r\nカタカナ=1\r\n".encode("cp932"))
            self.convert_and_close(desk, PREFIX / "bin" / "mojikaekko", config, data)
            self.assertFalse((data / SETTINGS).exists())
            self.assertIn("カタカナ=1", (config / SETTINGS).read_bytes().decode("cp932"))
        self.assertEqual(files_under(PREFIX), before)

    def test_copy_without_the_marker_keeps_settings_and_history_beside_itself(self):
        folder, program = copy_of_program(self, PREFIX / "bin" / "mojikaekko")
        with Desktop(ARTIFACTS / "portable") as desk:
            self.convert_and_close(desk, program, folder, folder)
            for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
                self.assertFalse((pathlib.Path(desk.env[variable]) / "mojikaekko").exists())


if __name__ == "__main__":
    unittest.main()
