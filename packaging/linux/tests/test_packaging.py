"""What `cmake --install` puts on a system, and the Debian package installed into a scratch
root, removed and purged.

Arguments come from the environment (CTest sets them): QUORVELANT_BUILD_DIR, QUORVELANT_VERSION,
QUORVELANT_INSTALL_PREFIX. The package test needs root (dpkg) and is skipped without it; it
never touches the machine's own package database: dpkg works on a folder of its own, and the
maintainer scripts run with DPKG_ROOT pointing there, as in an image build, so they enable the
unit inside it and leave starting it to a running systemd, which a scratch root has not.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

BUILD = os.environ.get("QUORVELANT_BUILD_DIR", "build")
VERSION = os.environ.get("QUORVELANT_VERSION", "")
PREFIX = os.environ.get("QUORVELANT_INSTALL_PREFIX", "/usr")
UNIT = "quorvelant-updater-service.service"
SCHEME = "x-scheme-handler/quorvelant-app"
# Installed files, relative to the root: path -> symlink target, or None for a file.
INSTALLED = {
    "usr/bin/quorvelant": "../lib/quorvelant/quorvelant",
    "usr/lib/quorvelant/quorvelant": None,
    "usr/lib/quorvelant/quorvelant-updater-service": None,
    "usr/lib/systemd/system/" + UNIT: None,
    "etc/quorvelant/installed-version": None,
    "usr/share/applications/com.jexa.quorvelant.desktop": None,
    "usr/share/metainfo/com.jexa.quorvelant.metainfo.xml": None,
    "usr/share/icons/hicolor/128x128/apps/com.jexa.quorvelant.png": None,
}


def run(*command, env=None, check=True):
    return subprocess.run(command, capture_output=True, text=True, env=env, check=check, timeout=300)


def files_under(root):
    """Every path under root that is not a folder: relative path -> symlink target or None."""
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, root)] = os.readlink(path) if os.path.islink(path) else None
    return found


def tree(root, leave_out):
    """Every path under root, folders too, but those under leave_out."""
    paths = set()
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            relative = os.path.relpath(os.path.join(folder, name), root)
            if not relative.startswith(leave_out):
                paths.add(relative)
    return paths


def with_host_units(root):
    """systemd's own units, so that `systemd-analyze verify --root` finds the targets a
    service is ordered against."""
    shutil.copytree("/usr/lib/systemd/system", os.path.join(root, "usr/lib/systemd/system"), symlinks=True,
                    dirs_exist_ok=True)


def verify_unit(test, root):
    verified = run("systemd-analyze", "verify", "--root=" + root, UNIT, check=False)
    test.assertEqual(verified.returncode, 0, verified.stdout + verified.stderr)


def scheme_handlers(root, scratch):
    """The applications GIO finds for the link scheme in root, after the desktop database's
    trigger has run there (desktop-file-utils' update-desktop-database)."""
    applications = os.path.join(root, "usr/share/applications")
    run("update-desktop-database", applications)
    env = {"PATH": os.path.join(root, "usr/bin") + ":/usr/bin:/bin", "XDG_DATA_DIRS": os.path.join(root, "usr/share"),
           "XDG_DATA_HOME": os.path.join(scratch, "data"), "XDG_CONFIG_HOME": os.path.join(scratch, "config")}
    try:
        return run("gio", "mime", SCHEME, env=env).stdout
    finally:
        os.remove(os.path.join(applications, "mimeinfo.cache"))


class InstallRulesTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="quorvelant-install-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        self.assertEqual(PREFIX, "/usr", "configure with -DCMAKE_INSTALL_PREFIX=/usr (the default)")
        run("cmake", "--install", BUILD, env=dict(os.environ, DESTDIR=self.root))

    def test_the_install_holds_the_programs_the_unit_and_the_desktop_files(self):
        self.assertEqual(files_under(self.root), INSTALLED)
        with open(os.path.join(self.root, "etc/quorvelant/installed-version")) as f:
            self.assertEqual(f.read(), VERSION + "\n")
        with open(os.path.join(self.root, "usr/lib/systemd/system", UNIT)) as f:
            unit = f.read()
        self.assertIn("\nExecStart=/usr/lib/quorvelant/quorvelant-updater-service\n", unit)
        self.assertIn("\nEnvironment=QUORVELANT_VERSION_FILE=/etc/quorvelant/installed-version\n", unit)
        with open(os.path.join(self.root, "usr/share/applications/com.jexa.quorvelant.desktop")) as f:
            launcher = f.read()
        for line in ("Exec=quorvelant %u", "Icon=com.jexa.quorvelant", "MimeType=" + SCHEME + ";"):
            self.assertIn("\n" + line + "\n", launcher)

    def test_the_desktop_files_and_the_unit_pass_their_validators(self):
        share = os.path.join(self.root, "usr/share")
        for command in (["desktop-file-validate", os.path.join(share, "applications/com.jexa.quorvelant.desktop")],
                        ["appstreamcli", "validate", "--no-net", "--pedantic",
                         os.path.join(share, "metainfo/com.jexa.quorvelant.metainfo.xml")]):
            with self.subTest(command[0]):
                checked = run(*command, check=False)
                self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
                self.assertNotRegex(checked.stdout + checked.stderr, r"(?i)\b(error|warning|hint)\b")
        with_host_units(self.root)
        verify_unit(self, self.root)


@unittest.skipUnless(os.geteuid() == 0, "dpkg needs root, even for a scratch root")
class DebianPackageTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="quorvelant-package-")
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.assertEqual(PREFIX, "/usr", "configure with -DCMAKE_INSTALL_PREFIX=/usr (the default)")
        packages = os.path.join(self.scratch, "packages")
        run("cpack", "-G", "DEB", "-B", packages, "--config", os.path.join(BUILD, "CPackConfig.cmake"))
        self.deb = os.path.join(packages, f"quorvelant_{VERSION}_amd64.deb")
        self.assertTrue(os.path.isfile(self.deb), os.listdir(packages))
        # What a Debian system has before the package: dpkg's database, systemd's folders.
        self.root = os.path.join(self.scratch, "root")
        for folder in ("var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers", "etc/systemd/system",
                       "var/lib/systemd", "var/cache"):
            os.makedirs(os.path.join(self.root, folder))
        for name in ("status", "available"):
            open(os.path.join(self.root, "var/lib/dpkg", name), "w").close()
        with_host_units(self.root)

    def dpkg(self, *arguments):
        return run("dpkg", "--root=" + self.root, "--force-depends", "--force-script-chrootless", *arguments)

    def status(self):
        shown = run("dpkg", "--root=" + self.root, "-s", "quorvelant", check=False)
        return re.search(r"^Status: (.*)$", shown.stdout, re.MULTILINE)[1] if shown.returncode == 0 else None

    def enablement(self):
        return run("systemctl", "--root=" + self.root, "is-enabled", UNIT, check=False).stdout.strip()

    def test_install_remove_and_purge(self):
        before = tree(self.root, "var/lib/dpkg")

        self.dpkg("-i", self.deb)
        self.assertEqual(self.status(), "install ok installed")
        installed = files_under(self.root)
        for path, target in INSTALLED.items():
            self.assertEqual(installed.get(path, "missing"), target, path)
        self.assertEqual(self.enablement(), "enabled")
        verify_unit(self, self.root)
        self.assertIn("Registered applications:\n\tcom.jexa.quorvelant.desktop\n",
                      scheme_handlers(self.root, self.scratch))
        for program in ("quorvelant", "quorvelant-updater-service"):
            answered = run(os.path.join(self.root, "usr/lib/quorvelant", program), "--version")
            self.assertEqual(answered.stdout, f"{program} {VERSION}\n")

        self.dpkg("-r", "quorvelant")
        self.assertEqual(self.status(), "deinstall ok config-files")
        left = files_under(self.root)
        self.assertEqual([path for path in INSTALLED if path in left], ["etc/quorvelant/installed-version"])
        self.assertNotEqual(self.enablement(), "enabled")

        self.dpkg("-P", "quorvelant")
        self.assertIsNone(self.status())
        self.assertEqual(tree(self.root, "var/lib/dpkg"), before)


if __name__ == "__main__":
    unittest.main()
