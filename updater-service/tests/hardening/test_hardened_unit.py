"""The updater service's hardened unit: its exposure as systemd rates it, and a signed fake
installer run through the service under the unit's restrictions.

Under a running systemd (PID 1) the service starts as a transient unit with every setting of
the unit's [Service] section but its paths (systemd-run). Without one, as on machines whose
PID 1 is not systemd, the restrictions a mount namespace and the capability calls can give are
applied by hand (unshare, setpriv): private /tmp, hidden homes, a private /dev, read-only
kernel tunables and control groups, no new privileges and the unit's capability bounding set;
the seccomp ones (address families, namespaces, realtime, set-user-ID files, personality,
architectures) are left to systemd-analyze's reading of the unit. Either way the fake installer
reports what it was given and installs a file the way a package does (chown, chmod).

Environment (CTest sets it): QUORVELANT_UNIT (the configured unit file), UPDATER_SERVICE_BINARY,
UPDATER_TEST_FIXTURES.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "integration"))
from support import (SERVICE, TEST_PUBLIC_KEY_TEXT, ServiceManager, UpdateServer, exchange, sign,  # noqa: E402
                     wait_until)

UNIT = os.environ.get("QUORVELANT_UNIT", "")
# Where the test puts what the service must see: the sandbox hides /home, /root and /tmp
# (so also a clone of the repository there), and socket paths must stay short.
STAGING = "/var/lib"
# Settings of the unit that only place the deployed service; the test gives its own.
PLACEMENT = {"ExecStart", "Environment", "Restart", "RuntimeDirectory", "RuntimeDirectoryMode",
             "RuntimeDirectoryPreserve", "CacheDirectory", "CacheDirectoryMode"}
LIFECYCLE = {"Type", "KillSignal", "KillMode", "TimeoutStopSec", "UMask"}
# Applied through seccomp (or with it): only systemd gives them.
SECCOMP = {"RestrictAddressFamilies", "RestrictNamespaces", "RestrictRealtime", "RestrictSUIDSGID",
           "LockPersonality", "SystemCallArchitectures", "ProtectClock", "ProtectKernelModules",
           "ProtectKernelLogs", "ProtectHostname", "PrivateMounts"}
CAPABILITY_BITS = {"CAP_CHOWN": 0, "CAP_DAC_OVERRIDE": 1, "CAP_DAC_READ_SEARCH": 2, "CAP_FOWNER": 3,
                   "CAP_FSETID": 4, "CAP_KILL": 5, "CAP_SETGID": 6, "CAP_SETUID": 7}
REQUIRED = {"NoNewPrivileges": "yes", "ProtectHome": "yes", "PrivateTmp": "yes", "ProtectKernelTunables": "yes",
            "ProtectKernelModules": "yes", "ProtectControlGroups": "yes", "ProtectClock": "yes",
            "RestrictNamespaces": "yes", "RestrictRealtime": "yes", "RestrictSUIDSGID": "yes",
            "LockPersonality": "yes", "SystemCallArchitectures": "native",
            "RestrictAddressFamilies": "AF_UNIX AF_INET AF_INET6"}

# Reports what the installer was given, then installs a file as a package does.
FAKE_INSTALLER = b"""#!/bin/sh
{
  echo "args $*"
  grep -E '^(CapBnd|NoNewPrivs):' /proc/self/status | tr '\t' ' '
  echo "home $(ls -A /home /root 2>/dev/null | grep -c -v -e ':$' -e '^$')"
  echo "host-tmp $(test -e "$HOST_TMP_MARKER" && echo seen || echo hidden)"
  echo "devices $(ls /dev | tr '\\n' ' ')"
} > "$FAKE_INSTALLER_RECORD"
mkdir -p "$FAKE_PREFIX/bin"
cp "$0" "$FAKE_PREFIX/bin/tool"
chown 65534:65534 "$FAKE_PREFIX/bin/tool"
chmod 0750 "$FAKE_PREFIX/bin/tool"
"""


def service_settings(path):
    """The [Service] section: (key, value) in order."""
    settings, section = [], None
    with open(path) as unit:
        for line in unit:
            line = line.strip()
            if line.startswith("["):
                section = line
            elif section == "[Service]" and line and not line.startswith("#"):
                key, _, value = line.partition("=")
                settings.append((key, value))
    return settings


def systemd_runs():
    return os.path.isdir("/run/systemd/system")


class HardenedUnitTest(unittest.TestCase):
    def test_the_unit_has_its_settings_and_systemd_rates_it_5_or_less(self):
        settings = dict(service_settings(UNIT))
        for key, value in REQUIRED.items():
            self.assertEqual(settings.get(key), value, key)
        rated = subprocess.run(["systemd-analyze", "security", "--offline=true", "--no-pager", UNIT],
                               capture_output=True, text=True, timeout=60)
        exposure = re.search(r"Overall exposure level for \S+: (\d+\.\d+)", rated.stdout)
        self.assertIsNotNone(exposure, rated.stdout + rated.stderr)
        print("exposure", exposure[1])
        self.assertLessEqual(float(exposure[1]), 5.0, rated.stdout)


@unittest.skipUnless(os.geteuid() == 0, "starting the service under the unit's restrictions needs root")
class HardenedServiceTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quorvelant-hardened-", dir=STAGING)
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        # The test's own temporary files (the notify socket among them) must stay visible.
        tempfile.tempdir = self.folder
        self.addCleanup(setattr, tempfile, "tempdir", None)
        self.settings = service_settings(UNIT)
        self.service = os.path.join(self.folder, "quorvelant-updater-service")
        shutil.copy2(SERVICE, self.service)
        self.runtime_dir = os.path.join(self.folder, "run")
        self.record = os.path.join(self.folder, "installer-record.txt")
        self.prefix = os.path.join(self.folder, "prefix")
        self.host_tmp_marker = tempfile.mkstemp(prefix="quorvelant-hardened-", dir="/tmp")[1]
        self.addCleanup(os.remove, self.host_tmp_marker)
        version_file = os.path.join(self.folder, "installed-version")
        with open(version_file, "w") as f:
            f.write("1.0.0\n")
        self.server = UpdateServer()
        self.addCleanup(self.server.close)
        self.env = {
            "QUORVELANT_RUNTIME_DIR": self.runtime_dir,
            "QUORVELANT_INSTALLER_DIR": os.path.join(self.folder, "installers"),
            "QUORVELANT_VERSION_FILE": version_file,
            "QUORVELANT_TEST_TIMINGS": "log_write_delay=0ms,installer_start_delay=50ms,installer_poll_interval=50ms",
            "UPDATE_ENDPOINT": self.server.url("/api/updater"),
            "FAKE_INSTALLER_RECORD": self.record,
            "FAKE_PREFIX": self.prefix,
            "HOST_TMP_MARKER": self.host_tmp_marker,
            "PATH": "/usr/sbin:/usr/bin:/sbin:/bin",
        }

    def start_under_systemd(self):
        name = "quorvelant-hardened-test-" + uuid.uuid4().hex[:12]
        properties = [f"--property={k}={v}" for k, v in self.settings if k not in PLACEMENT]
        variables = [f"--setenv={k}={v}" for k, v in self.env.items()]
        subprocess.run(["systemd-run", "--quiet", "--collect", "--unit", name, *properties, *variables, self.service],
                       check=True, timeout=60)
        self.addCleanup(subprocess.run, ["systemctl", "stop", name], timeout=60)

    def start_in_namespaces(self):
        settings = dict(self.settings)
        known = PLACEMENT | LIFECYCLE | SECCOMP | {
            "NoNewPrivileges", "ProtectHome", "PrivateTmp", "PrivateDevices", "ProtectKernelTunables",
            "ProtectControlGroups", "CapabilityBoundingSet"}
        self.assertEqual(set(settings) - known, set(), "settings this test does not know how to apply")
        print("not applied without systemd:", " ".join(sorted(k for k in settings if k in SECCOMP)))
        script = ["set -e"]
        if settings.get("PrivateTmp") == "yes":
            script += ["mount -t tmpfs tmpfs /tmp", "mount -t tmpfs tmpfs /var/tmp"]
        if settings.get("ProtectHome") == "yes":
            script += [f"if [ -d {d} ]; then mount -t tmpfs -o mode=000 tmpfs {d}; fi" for d in ("/home", "/root", "/run/user")]
        if settings.get("PrivateDevices") == "yes":
            dev = os.path.join(self.folder, "dev")
            script += [f"mkdir {dev}", f"mount -t tmpfs -o mode=755 tmpfs {dev}",
                       f"for n in null zero full random urandom tty; do touch {dev}/$n; mount --bind /dev/$n {dev}/$n; done",
                       f"mkdir {dev}/shm {dev}/pts", f"ln -s /proc/self/fd {dev}/fd", f"mount --move {dev} /dev"]
        if settings.get("ProtectKernelTunables") == "yes":
            script += ["mount --bind /proc/sys /proc/sys", "mount -o remount,bind,ro /proc/sys",
                       "mount --bind /sys /sys", "mount -o remount,bind,ro /sys"]
        if settings.get("ProtectControlGroups") == "yes" and settings.get("ProtectKernelTunables") != "yes":
            script += ["mount --bind /sys/fs/cgroup /sys/fs/cgroup", "mount -o remount,bind,ro /sys/fs/cgroup"]
        setpriv = ["exec setpriv"]
        if settings.get("NoNewPrivileges") == "yes":
            setpriv.append("--nnp")
        if "CapabilityBoundingSet" in settings:
            keep = ",".join("+" + c.removeprefix("CAP_").lower() for c in settings["CapabilityBoundingSet"].split())
            setpriv.append("--bounding-set -all," + keep)
        script.append(" ".join(setpriv) + ' -- "$@"')
        previous = os.umask(int(settings.get("UMask", "0022"), 8))
        self.addCleanup(os.umask, previous)
        command = ["unshare", "--mount", "--propagation", "private", "--", "sh", "-c", "\n".join(script), "sh",
                   self.service]
        manager = ServiceManager(command, env=self.env, log_path=os.path.join(self.folder, "service.log"))
        manager.start()
        self.addCleanup(manager.close)

    def request(self, body):
        reply = exchange(os.path.join(self.runtime_dir, "quorvelant-updater-service.sock"), json.dumps(body))
        return json.loads(reply)

    def status(self):
        return self.request({"request_type": {"GetUpdateStatus": None}})

    def test_a_signed_fake_installer_runs_through_the_service_under_the_restrictions(self):
        os.makedirs(self.runtime_dir)
        if systemd_runs():
            self.start_under_systemd()
        else:
            print("systemd is not PID 1 here: the restrictions are applied with unshare and setpriv")
            self.start_in_namespaces()

        signature = sign(self.folder, FAKE_INSTALLER)
        self.server.routes["/installer"] = (200, FAKE_INSTALLER)
        self.server.routes["/api/updater"] = (200, json.dumps({
            "version": "2.0.0", "notes": "", "pub_date": "2026-12-01T00:00:00Z",
            "platforms": {"linux-x86_64": {"url": self.server.url("/installer"), "signature": signature}}}).encode())
        check = {"request_type": {"CheckForUpdate": {"current_version": "1.0.0", "endpoints": [self.server.url("/api/updater")],
                                                     "pub_key": TEST_PUBLIC_KEY_TEXT}}}
        self.assertTrue(self.request(check)["success"])
        self.assertTrue(wait_until(lambda: self.status()["message"] == "Update to version 2.0.0 is available"))
        started = self.request({"request_type": {"DownloadAndInstall": {
            "version": "2.0.0", "url": self.server.url("/installer"), "signature": signature}}})
        self.assertEqual(started["message"], "Download started in background")
        done = wait_until(lambda: (lambda s: s if s["message"].startswith(("Update installed", "Failed")) else None)(
            self.status()), timeout=30)
        self.assertEqual((done["success"], done["message"]), (True, "Update installed successfully"), done)

        with open(self.record) as f:
            record = dict((line.rstrip("\n") + " ").split(" ", 1) for line in f)
        record = {key: value.strip() for key, value in record.items()}
        print("installer saw:", record)
        wanted = dict(self.settings)["CapabilityBoundingSet"].split()
        bits = sum(1 << CAPABILITY_BITS[c] for c in wanted)
        self.assertEqual(record["args"], "/S /UPDATE /P /CLEANUP /ST")
        self.assertEqual(int(record["CapBnd:"], 16), bits)
        self.assertEqual(record["NoNewPrivs:"], "1")
        self.assertEqual(record["home"], "0")
        self.assertEqual(record["host-tmp"], "hidden")
        self.assertNotRegex(record["devices"], r"\b(sd[a-z]|vd[a-z]|nvme\d|mem|kmsg)\b")
        tool = os.stat(os.path.join(self.prefix, "bin/tool"))
        self.assertEqual((tool.st_uid, tool.st_gid, tool.st_mode & 0o7777), (65534, 65534, 0o750))


if __name__ == "__main__":
    unittest.main()
