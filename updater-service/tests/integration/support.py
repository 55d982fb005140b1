"""Shared pieces of the loopback integration tests: the service under the test service
manager, a socket client, an update server and minisign signing."""
import base64
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from service_manager import ServiceManager, ServiceManagerError  # noqa: E402,F401

SERVICE = os.environ.get("UPDATER_SERVICE_BINARY", "")
DEPLOYED_SERVICE = os.environ.get("UPDATER_SERVICE_DEPLOYED_BINARY", "")
FIXTURES = os.environ.get("UPDATER_TEST_FIXTURES", os.path.join(os.path.dirname(__file__), "..", "fixtures"))
TEST_KEY = os.path.join(FIXTURES, "test-signing.key")
TEST_PUBLIC_KEY_TEXT = base64.b64encode(open(os.path.join(FIXTURES, "test-signing.pub"), "rb").read()).decode()

FAST_TIMINGS = ("log_write_delay=0ms,installer_start_delay=50ms,installer_poll_interval=50ms,"
                "completion_wait=300ms,accept_tick=100ms,client_io_timeout=2s")

FAKE_INSTALLER = b"""#!/bin/sh
printf '%s\\n' "$@" > "$FAKE_INSTALLER_RECORD"
exit 0
"""


def socket_path(runtime_dir, name="quorvelant-updater-service"):
    return os.path.join(runtime_dir, name + ".sock")


def exchange(path, request, timeout=10.0):
    """One request, one reply read until the service closes; the client never half-closes."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            client.settimeout(timeout)
            client.connect(path)
            break
        except (FileNotFoundError, ConnectionRefusedError):
            client.close()
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)
    with client:
        client.sendall(request if isinstance(request, bytes) else request.encode())
        reply = b""
        while True:
            chunk = client.recv(65536)
            if not chunk:
                return reply
            reply += chunk


def wait_until(predicate, timeout=10.0, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


class UpdateServer:
    """Serves fixed answers on loopback: path -> (status, bytes) or (status, bytes, headers)."""

    def __init__(self):
        self.routes = {}
        self.requests = []
        routes = self.routes
        requests = self.requests

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):  # noqa: N802
                requests.append(self.path)
                status, body, *headers = routes.get(self.path, (404, b"not found"))
                self.send_response(status)
                for name, value in (headers[0] if headers else {}).items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server.server_address[1], path)

    def redirect(self, path, target, status=302):
        self.routes[path] = (status, b"", {"Location": target})

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def sign(folder, data, key=TEST_KEY, legacy=False, trusted_comment="quorvelant test installer"):
    """The minisign signature file of `data`, as the base64 text the manifest carries."""
    path = os.path.join(folder, "signed.bin")
    with open(path, "wb") as f:
        f.write(data)
    command = ["minisign", "-S", "-s", key, "-m", path, "-x", path + ".minisig", "-t", trusted_comment]
    if legacy:
        command.insert(2, "-l")
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    with open(path + ".minisig", "rb") as f:
        return base64.b64encode(f.read()).decode()


def make_key(folder, name):
    subprocess.run(["minisign", "-G", "-W", "-p", os.path.join(folder, name + ".pub"),
                    "-s", os.path.join(folder, name + ".key")], check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL)
    return os.path.join(folder, name + ".key")


class ServiceTestCase(unittest.TestCase):
    """A fresh runtime folder, installer folder and version file for every test."""

    timings = FAST_TIMINGS

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="updater-it-")
        self.runtime_dir = os.path.join(self.folder, "run")
        self.installer_dir = os.path.join(self.folder, "installers")
        self.record = os.path.join(self.folder, "installer-arguments.txt")
        self.version_file = os.path.join(self.folder, "installed-version")
        self.log = os.path.join(self.folder, "service.log")
        self.env = dict(os.environ)
        self.env.update({
            "QUORVELANT_RUNTIME_DIR": self.runtime_dir,
            "QUORVELANT_INSTALLER_DIR": self.installer_dir,
            "QUORVELANT_VERSION_FILE": self.version_file,
            "QUORVELANT_TEST_TIMINGS": self.timings,
            "FAKE_INSTALLER_RECORD": self.record,
            "UPDATE_ENDPOINT": "http://127.0.0.1:9/none",
        })

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def install_version(self, version):
        """The installed version as the installer leaves it for the service to read."""
        with open(self.version_file, "w") as f:
            f.write(version + "\n")

    def log_text(self):
        with open(self.log, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def start_service(self, binary=None):
        manager = ServiceManager([binary or SERVICE], env=self.env, log_path=self.log)
        manager.start()
        self.addCleanup(manager.close)
        return manager

    def request(self, text, timeout=10.0):
        return exchange(socket_path(self.runtime_dir), text, timeout)
