"""The Debian package: packed by scripts/deb.sh from the tests' own build folder (so nothing is
compiled again; scripts/deb.sh alone builds the Release package of build-deb with Debian's
flags), checked by lintian, installed with apt-get, run from /usr/bin and once on a desktop, and
purged without a trace. It installs into the system, so it runs only as root or with
passwordless sudo, and not where mojikaekko is installed already."""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

from desktop import Desktop, wait_exit, wait_for

BUILD = pathlib.Path(os.environ["MOJIKAEKKO_BUILD"])
CMAKE = os.environ.get("MOJIKAEKKO_CMAKE", "cmake")
ARTIFACTS = pathlib.Path(os.environ["MOJIKAEKKO_ARTIFACTS"])
SOURCE = pathlib.Path(__file__).resolve().parents[2]
VERSION = "1.4.0.7"
SETTINGS = "りゅっく.ini"
# Loaded by the program at run time, where no scan of the binaries finds them.
RUN_TIME_DEPENDS = ("qt6-qpa-plugins", "fonts-ipafont-gothic", "qt6-translations-l10n")
RECOMMENDS = "libmecab2, mecab-ipadic-utf8"  # MeCab is opened with dlopen; its dictionary
MARKER = "/usr/share/mojikaekko/installed"
AS_ROOT = [] if os.geteuid() == 0 else ["sudo", "-n"]


def run(command, timeout=60, check=True, **options):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout, **options)
    if check and result.returncode != 0:
        raise AssertionError(f"{command} failed ({result.returncode}): {result.stdout}"
                             f"{result.stderr}")
    return result


def installed(package):
    result = run(["dpkg-query", "-W", "-f=${Status}", package], check=False)
    return result.stdout.endswith(" installed")


def apt_get(*arguments):
    """apt-get as root, one at a time with the other users of this machine's package tools."""
    return run([*AS_ROOT, "env", "DEBIAN_FRONTEND=noninteractive", "flock", "/tmp/apt.lock",
                "apt-get", "-q", "-y", "-o", "DPkg::Lock::Timeout=120", *arguments],
               timeout=300)


def setUpModule():
    global PACKAGE
    if AS_ROOT and run(["sudo", "-n", "true"], check=False).returncode != 0:
        raise unittest.SkipTest("installing the package needs root or passwordless sudo")
    if installed("mojikaekko"):
        raise unittest.SkipTest("mojikaekko is installed on this machine; the test would "
                                "replace it and remove it")
    shutil.rmtree(ARTIFACTS, ignore_errors=True)
    ARTIFACTS.mkdir(parents=True)
    for old in BUILD.glob("mojikaekko_*.deb"):
        old.unlink()
    built = run([SOURCE / "scripts/deb.sh", BUILD], timeout=300)
    PACKAGE = pathlib.Path(built.stdout.split()[-1]).resolve()


def package_files():
    """The regular files of the package, as absolute paths."""
    lines = run(["dpkg-deb", "-c", PACKAGE]).stdout.splitlines()
    return sorted(line.split(None, 5)[5].removeprefix(".") for line in lines
                  if line.startswith("-"))


class PackageTest(unittest.TestCase):
    def test_file_name_and_fields(self):
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        self.assertEqual(PACKAGE.name, f"mojikaekko_{VERSION}_{arch}.deb")
        fields = {}
        for field in ("Package", "Version", "Depends", "Recommends"):
            fields[field] = run(["dpkg-deb", "-f", PACKAGE, field]).stdout.strip()
        self.assertEqual((fields["Package"], fields["Version"]), ("mojikaekko", VERSION))
        depends = {re.sub(r"\s*\(.*\)", "", d.strip()) for d in fields["Depends"].split(",")}
        # The libraries come from dpkg-shlibdeps on the binaries, the rest from the package's
        # own list.
        for package in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                        *RUN_TIME_DEPENDS):
            with self.subTest(depends=package):
                self.assertIn(package, depends)
        self.assertEqual(fields["Recommends"], RECOMMENDS)

    def test_lintian_has_no_error_and_no_warning(self):
        # Without the package's overrides, so that not even an overridden error passes.
        bare = run(["lintian", "--no-override", PACKAGE], check=False, timeout=120)
        self.assertNotRegex(bare.stdout, r"(?m)^E: ", bare.stdout)
        self.assertEqual(bare.stderr.replace("running with root privileges is not recommended!\n",
                                             ""), "")
        checked = run(["lintian", PACKAGE], check=False, timeout=120)
        self.assertNotRegex(checked.stdout, r"(?m)^[EW]: ", checked.stdout)
        (ARTIFACTS / "lintian.txt").write_text(bare.stdout)

        # An override of a warning says why, in a comment just above it.
        overrides = "/usr/share/lintian/overrides/mojikaekko"
        if overrides in package_files():
            text = run(["sh", "-c", f'dpkg-deb --fsys-tarfile "$1" | tar -xOf - ".{overrides}"',
                        "sh", PACKAGE]).stdout
            previous = ""
            for line in text.splitlines():
                if line.strip() and not line.startswith("#"):
                    with self.subTest(override=line):
                        self.assertTrue(previous.startswith("#"), "no reason given")
                previous = line

    def test_package_holds_what_the_install_rules_install_in_debians_layout(self):
        prefix = pathlib.Path(tempfile.mkdtemp(prefix="mojikaekko-deb-prefix-"))
        self.addCleanup(shutil.rmtree, prefix, ignore_errors=True)
        run([CMAKE, "--install", BUILD, "--prefix", prefix])
        expected = set()
        for path in prefix.rglob("*"):
            if path.is_dir():
                continue
            name = "/usr/" + str(path.relative_to(prefix))
            if name == "/usr/share/doc/mojikaekko/LICENSE":
                name = "/usr/share/doc/mojikaekko/copyright"  # the same terms in Debian's format
            elif re.search(r"/share/man/man\d/[^/]+\.\d$", name):
                name += ".gz"
            expected.add(name)
        expected.add("/usr/share/doc/mojikaekko/changelog.gz")
        self.assertEqual(package_files(), sorted(expected))

        with tempfile.TemporaryDirectory() as unpacked:
            run(["dpkg-deb", "-x", PACKAGE, unpacked])
            copyright_text = pathlib.Path(unpacked, "usr/share/doc/mojikaekko/copyright").read_text(
                encoding="utf-8")
            licence = (SOURCE / "LICENSE").read_text(encoding="utf-8")
            holders = re.search(r"(?m)^Copyright \(c\) (.+)$", licence).group(1)
            self.assertIn(f"\nCopyright: {holders}\nLicense: MIT\n", copyright_text)
            # Every word of the licence, in the copyright file's indented lines.
            self.assertEqual(licence.split()[licence.split().index("Permission"):],
                             [w for w in copyright_text.split("\nLicense: MIT\n")[-1].split()
                              if w != "."])


class InstalledPackageTest(unittest.TestCase):
    def test_installs_runs_from_usr_bin_and_purges_without_a_trace(self):
        self.addCleanup(self.purge_if_installed)
        apt_get("install", PACKAGE)
        self.assertTrue(installed("mojikaekko"))
        listed = run(["dpkg", "-L", "mojikaekko"]).stdout.splitlines()
        files = [p for p in listed if os.path.isfile(p)]
        self.assertEqual(sorted(files), package_files())

        for program in ("mojikaekko", "albhed"):
            with self.subTest(program=program):
                result = run([f"/usr/bin/{program}", "--version"], env={"PATH": "/usr/bin:/bin"})
                self.assertEqual(result.stdout, f"{program} {VERSION}\n")

        # By the marker an installed copy keeps its files in the user's folders; without it,
        # root would write them into /usr/bin.
        self.assertTrue(os.path.isfile(MARKER), MARKER)
        self.convert_once_on_a_desktop()

        apt_get("purge", "mojikaekko")
        self.assertFalse(installed("mojikaekko"))
        self.assertEqual([p for p in listed if os.path.lexists(p) and not os.path.isdir(p)], [])
        for own in ("/usr/share/doc/mojikaekko", "/usr/share/mojikaekko"):
            self.assertFalse(os.path.lexists(own), own)

    def convert_once_on_a_desktop(self):
        """Starts the installed program on a file named like an option, converts it, closes the
        window, and looks where the settings and the history went."""
        with Desktop(ARTIFACTS / "desktop") as desk:
            self.convert_a_file_named_like_an_option_and_close(desk)
            config = pathlib.Path(desk.env["XDG_CONFIG_HOME"]) / "mojikaekko"
            data = pathlib.Path(desk.env["XDG_DATA_HOME"]) / "mojikaekko"
            self.assertTrue((config / SETTINGS).is_file(), f"no {SETTINGS} in {config}")
            self.assertEqual(sorted(p.name for p in data.iterdir()), ["History"])
        for beside in (SETTINGS, "History"):
            self.assertFalse(os.path.lexists(f"/usr/bin/{beside}"), beside)

    def convert_a_file_named_like_an_option_and_close(self, desk):
        data = pathlib.Path(desk.env["XDG_DATA_HOME"]) / "mojikaekko"
        folder = desk.home / "texts"
        folder.mkdir()
        (folder / "--help").write_text("かきく\n", encoding="utf-8")
        process = desk.start("/usr/bin/mojikaekko", "./--help", cwd=folder)
        window = desk.wait_window("^もじかえっこ", pid=process.pid)
        window.activate()
        desk.key("shift+Return")  # the focus is in the input box when the window opens
        history = data / "History" / "Hist000.bak"
        wait_for("a history file", history.is_file)
        desk.screenshot("converted")
        self.assertIn("かきく", wait_for("the text in the history file",
                                        lambda: history.read_bytes().decode("cp932")))
        window.close()
        self.assertEqual(wait_exit(process, "the program to end when its window closed"), 0)

    def purge_if_installed(self):
        if installed("mojikaekko"):
            apt_get("purge", "mojikaekko")


if __name__ == "__main__":
    unittest.main()
