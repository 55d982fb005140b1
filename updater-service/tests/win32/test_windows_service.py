"""The Windows service and its platform layer under Wine: service control manager, pipes,
registry, download and installer run. Needs WINDOWS_BUILD_DIR (the cross build's folder,
see tools/windows-test.sh); LINUX_SERVICE_BINARY adds the Linux side of the conformance table."""
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from protocol_conformance import CASES, check_reply, masked  # noqa: E402
from wine_prefix import WinePrefix, windows_path  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "fixtures")
BUILD = os.path.join(os.environ.get("WINDOWS_BUILD_DIR", ""), "updater-service")
PROGRAMS = os.path.join(BUILD, "tests", "win32")
SERVICE = os.path.join(PROGRAMS, "quorvelant-updater-service-test.exe")
DEPLOYED_SERVICE = os.path.join(BUILD, "quorvelant-updater-service.exe")
CLIENT = os.path.join(PROGRAMS, "pipe_client.exe")
PROBE = os.path.join(PROGRAMS, "platform_probe.exe")
UNIT_TESTS = os.path.join(PROGRAMS, "updater_service_unit_tests.exe")
SERVICE_NAME = "QuorvelantUpdaterService"
SERVICE_PIPE = r"\\.\pipe\quorvelant-updater-service"
DEBUG_PIPE = r"\\.\pipe\quorvelant-updater-debug"
VERSION_KEY = r"HKLM\SOFTWARE\quorvelant\Jexa Helpdesk"
with open(os.path.join(FIXTURES, "test-signing.pub"), "rb") as key_file:
    TEST_PUBLIC_KEY = base64.b64encode(key_file.read()).decode()


def until(condition, limit=20.0, step=0.2):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return condition()


# Redirects the update server answers: one to a relative address on the same host, one to
# a host the service does not know.
REDIRECTS = {"/moved/installer.exe": "/installer.exe", "/away.exe": "http://127.0.0.1:9/installer.exe"}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):  # noqa: N802
        if self.path in REDIRECTS:
            self.send_response(302)
            self.send_header("Location", REDIRECTS[self.path])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *arguments):
        pass


class UpdateServer:
    """Serves the stand-in installer, its signature and a manifest on loopback."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="quorvelant-updates-")
        installer = os.path.join(self.folder, "installer.exe")
        shutil.copy(os.path.join(PROGRAMS, "fake_installer.exe"), installer)
        subprocess.run(["minisign", "-S", "-s", os.path.join(FIXTURES, "test-signing.key"), "-m", installer],
                       check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        with open(installer + ".minisig", "rb") as signature:
            self.signature = base64.b64encode(signature.read()).decode()
        self.signature_file = os.path.join(self.folder, "signature.txt")
        with open(self.signature_file, "w") as out:
            out.write(self.signature)
        handler = functools.partial(QuietHandler, directory=self.folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.base = "http://127.0.0.1:%d" % self.server.server_address[1]
        self.installer_url = self.base + "/installer.exe"
        with open(installer, "rb") as original, open(os.path.join(self.folder, "tampered.exe"), "wb") as tampered:
            tampered.write(original.read() + b"\0")
        self.tampered_url = self.base + "/tampered.exe"
        manifest = {"version": "9.9.9", "notes": "Fixes", "pub_date": "2026-12-01T00:00:00Z",
                    "platforms": {"windows-x86_64": {"url": self.installer_url, "signature": self.signature}}}
        with open(os.path.join(self.folder, "manifest.json"), "w") as out:
            json.dump(manifest, out)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.folder, ignore_errors=True)


@unittest.skipUnless(os.path.isfile(SERVICE), "set WINDOWS_BUILD_DIR to the cross build's folder")
class WindowsServiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.updates = UpdateServer()
        # The loopback server is the service's configured, and so known, update host.
        cls.wine = WinePrefix(system_environment={"UPDATE_ENDPOINT": cls.updates.base + "/manifest.json"})

    @classmethod
    def tearDownClass(cls):
        cls.updates.close()
        cls.wine.close()

    def ask(self, pipe, request, *flags):
        answer = self.wine.run(CLIENT, pipe, request, *flags)
        self.assertEqual(answer.returncode, 0, answer.stderr)
        return answer.stdout

    def sc(self, *arguments):
        return self.wine.run("sc", *arguments).stdout

    def service_state(self):
        return self.sc("query", SERVICE_NAME)

    def installer_log(self):
        path = self.wine.drive_c("quorvelant-test", "installer.log")
        if not os.path.exists(path):
            return []
        with open(path) as log:
            return log.read().splitlines()

    def clear_installer_log(self):
        shutil.rmtree(self.wine.drive_c("quorvelant-test"), ignore_errors=True)

    def test_portable_unit_tables_pass_on_windows(self):
        # Run from a Unix folder: Wine resolves the fixtures' Unix paths on drive Z:.
        answer = self.wine.run(UNIT_TESTS, cwd=HERE, timeout=120)
        self.assertEqual(answer.returncode, 0, answer.stdout[-3000:])
        self.assertIn("[  PASSED  ]", answer.stdout)

    def test_console_start_without_debug_cannot_reach_the_service_manager(self):
        answer = self.wine.run(DEPLOYED_SERVICE)
        self.assertEqual(answer.returncode, 1)
        self.assertEqual(answer.stdout.count("Starting QuorvelantUpdaterService service"), 2)
        self.assertIn("Failed to start service: IO error in winapi call", answer.stdout)
        self.assertIn("Failed to start service: IO error in winapi call", answer.stderr)
        self.assertIn("Error: Winapi(Os { code: 1063", answer.stderr)

    def test_debug_pipe_answers_its_first_client_with_a_pong(self):
        for request in ['{"request_type":"GetUpdateStatus"}', "l'été ✓ not JSON"]:
            with self.subTest(request=request):
                server = self.wine.start(DEPLOYED_SERVICE, "--debug")
                try:
                    reply = until(lambda: self.wine.run(CLIENT, DEBUG_PIPE, request, "--read-once").stdout)
                    self.assertEqual(json.loads(reply),
                                     {"success": True, "message": "Pong from debug pipe server! Received: " + request})
                    # The one instance stays with that client until Ctrl+C.
                    self.assertEqual(self.wine.run(CLIENT, DEBUG_PIPE, request, "--read-once").returncode, 2)
                finally:
                    server.kill()
                    server.communicate()

    def test_installed_version_is_read_from_the_registry(self):
        cases = [
            ("key absent", None, "error: Failed to open registry key: ", "(os error 2)"),
            ("string", ["/t", "REG_SZ", "/d", "2.3.4"], "version: 2.3.4", ""),
            ("expandable string, not expanded", ["/t", "REG_EXPAND_SZ", "/d", "2.3.4-%TEMP%"], "version: 2.3.4-%TEMP%", ""),
            ("number", ["/t", "REG_DWORD", "/d", "7"], "error: Failed to read Version value: ", "(os error 222)"),
        ]
        for name, value, expected_start, expected_end in cases:
            with self.subTest(name):
                if value:
                    self.wine.run("reg", "add", VERSION_KEY, "/v", "Version", *value, "/f")
                line = self.wine.run(PROBE, "installed-version").stdout.strip()
                self.assertTrue(line.startswith(expected_start), line)
                self.assertTrue(line.endswith(expected_end), line)

    def test_process_snapshot_lists_image_names(self):
        names = self.wine.run(PROBE, "processes").stdout.splitlines()
        self.assertIn("platform_probe.exe", names)
        self.assertIn("services.exe", names)
        self.assertFalse([name for name in names if "\\" in name], "names carry no folder")

    def install_version(self, version):
        self.wine.run("reg", "add", VERSION_KEY, "/v", "Version", "/t", "REG_SZ", "/d", version, "/f")

    def test_installer_runs_with_its_switches_and_time_limit(self):
        quick = "installer_start_delay=0ms,installer_poll_interval=100ms,installer_timeout=3s"
        away = self.updates.base + "/away.exe"
        cases = [
            ("not found", "1", self.updates.base + "/missing.exe", {},
             "result: Download failed with status: 404 Not Found", []),
            ("bytes that do not match the signature", "1", self.updates.tampered_url, {},
             "result: Signature verification error: Signature verification failed: InvalidSignature", []),
            ("redirected off the known hosts", "1", away, {},
             "result: Failed to download update: error following redirect for url (%s): redirect to %s: "
             "not a known update host" % (away, REDIRECTS["/away.exe"]), []),
            ("not newer than the installed version", "1", self.updates.installer_url, {"INSTALLED": "9.9.9"},
             "result: Cannot install update: version 9.9.9 is not newer than the installed version 9.9.9", []),
            ("pipe road", "1", self.updates.installer_url, {}, "result: ok", ["/S /UPDATE /P /CLEANUP /ST"]),
            ("background road", "0", self.updates.installer_url, {}, "result: ok", ["/S /UPDATE /P /CLEANUP"]),
            ("exit code 2", "0", self.updates.installer_url, {"FAKE_INSTALLER_EXIT": "2"},
             "result: Installer failed with exit code: Some(2)", ["/S /UPDATE /P /CLEANUP"]),
            ("still running after the limit", "0", self.updates.installer_url, {"FAKE_INSTALLER_SLEEP_MS": "60000"},
             "result: Installer timed out after 10 minutes", ["/S /UPDATE /P /CLEANUP"]),
            ("redirected on the known host", "1", self.updates.base + "/moved/installer.exe", {}, "result: ok",
             ["/S /UPDATE /P /CLEANUP /ST"]),
        ]
        for name, st, url, env, expected, log in cases:
            with self.subTest(name):
                self.clear_installer_log()
                self.install_version(env.pop("INSTALLED", "1.0.0"))
                started = time.monotonic()
                answer = self.wine.run(PROBE, "install", url, windows_path(self.updates.signature_file), st,
                                       env=dict(env, QUORVELANT_TEST_TIMINGS=quick,
                                                UPDATE_ENDPOINT=self.updates.base + "/manifest.json"))
                lines = answer.stdout.strip().splitlines()
                self.assertTrue(lines, f"no output, exit code {answer.returncode}: {answer.stderr}")
                self.assertEqual(lines[-1], expected, answer.stdout)
                self.assertEqual(self.installer_log(), log)
                self.assertLess(time.monotonic() - started, 30)
        left = [name for folder, _, names in os.walk(self.wine.drive_c("users")) for name in names
                if name.startswith("quorvelant_update_")]
        self.assertEqual(len(left), 1, "earlier installers are removed before each download")

    def test_service_under_the_service_manager(self):
        created = self.sc("create", SERVICE_NAME, "binPath=", windows_path(SERVICE), "start=", "demand")
        self.assertNotIn("FAILED", created)
        self.sc("start", SERVICE_NAME)
        self.assertTrue(until(lambda: "RUNNING" in self.service_state()), self.service_state())

        replies = {}
        for name, request in CASES:
            with self.subTest(conformance=name):
                replies[name] = self.ask(SERVICE_PIPE, request)
                check_reply(self, name, replies[name])
        linux = os.environ.get("LINUX_SERVICE_BINARY")
        if linux:
            for name, reply in linux_replies(linux).items():
                with self.subTest(same_on_linux=name):
                    self.assertEqual(masked(reply), masked(replies[name]))

        self.sc("interrogate", SERVICE_NAME)
        self.assertIn("RUNNING", self.service_state())

        # Three clients that stay silent for 12 s: one after another they would hold the
        # pipe for 5 s each, side by side the status request is answered while they wait.
        silent = [self.wine.start(CLIENT, SERVICE_PIPE, "", "--silent", "12000") for _ in range(3)]
        time.sleep(2)
        answered = json.loads(self.ask(SERVICE_PIPE, '{"request_type":"GetUpdateStatus"}'))
        self.assertTrue(answered["update_body"].startswith("Status: "), answered)
        self.assertEqual([client.poll() for client in silent], [None, None, None])
        for client in silent:
            client.communicate(timeout=30)
        # A request that arrives in two writes is read whole.
        split = json.loads(self.ask(SERVICE_PIPE, '{"request_type":"GetUpdateStatus"}', "--split", "200"))
        self.assertTrue(split["update_body"].startswith("Status: "), split)

        self.clear_installer_log()
        # Offers are checked against the installed version in the registry, whatever a client claims.
        self.install_version("1.0.0")
        check = {"CheckForUpdate": {"current_version": "0.0.1", "endpoints": [self.updates.base + "/manifest.json"],
                                    "pub_key": TEST_PUBLIC_KEY}}
        self.assertTrue(json.loads(self.ask(SERVICE_PIPE, json.dumps({"request_type": check})))["success"])
        found = until(lambda: json.loads(self.ask(SERVICE_PIPE, json.dumps({"request_type": check}))).get("update_url"))
        self.assertEqual(found, self.updates.installer_url)
        download = {"DownloadAndInstall": {"version": "9.9.9", "url": self.updates.installer_url,
                                           "signature": self.updates.signature}}
        self.assertTrue(json.loads(self.ask(SERVICE_PIPE, json.dumps({"request_type": download})))["success"])
        status = '{"request_type":"GetUpdateStatus"}'
        done = until(lambda: "Complete" in json.loads(self.ask(SERVICE_PIPE, status))["update_body"], limit=30)
        self.assertTrue(done, self.ask(SERVICE_PIPE, status))
        self.assertEqual(self.installer_log(), ["/S /UPDATE /P /CLEANUP /ST"])

        self.sc("stop", SERVICE_NAME)
        stopped = until(lambda: "STOPPED" in self.service_state(), limit=15)
        self.assertTrue(stopped, self.service_state())
        self.assertIn("WIN32_EXIT_CODE    : 0", self.service_state())
        self.sc("delete", SERVICE_NAME)


def linux_replies(binary):
    """The same cases against the Linux service, run as a systemd service would be."""
    runtime = tempfile.mkdtemp(prefix="quorvelant-linux-")
    env = dict(os.environ, INVOCATION_ID="conformance", QUORVELANT_RUNTIME_DIR=runtime)
    service = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    path = os.path.join(runtime, "quorvelant-updater-service.sock")
    try:
        until(lambda: os.path.exists(path), limit=10)
        replies = {}
        for name, request in CASES:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
                client.settimeout(10)
                client.connect(path)
                client.sendall(request.encode())
                chunks = []
                while chunk := client.recv(4096):
                    chunks.append(chunk)
                replies[name] = b"".join(chunks).decode()
        return replies
    finally:
        service.terminate()
        service.wait(10)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
