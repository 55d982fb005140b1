"""Local clients that flood, stay silent, split their requests or put control characters
into texts the service logs: every other client is still answered at once, and the
service's own lines stay its own."""
import json
import os
import re
import selectors
import socket
import threading
import time

from support import TEST_PUBLIC_KEY_TEXT, ServiceTestCase, socket_path, wait_until

STATUS = b'{"request_type":"GetUpdateStatus"}'
# Connection threads at most, plus the service's own few.
THREAD_BOUND = 32 + 16


class BlackHole:
    """An update host that accepts connections and never answers; keeps the count of
    connections open at the same time."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.setblocking(False)
        self.most_open = 0
        self.accepted = 0
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def url(self, path="/api/updater"):
        return "http://127.0.0.1:%d%s" % (self.listener.getsockname()[1], path)

    def _run(self):
        selector = selectors.DefaultSelector()
        selector.register(self.listener, selectors.EVENT_READ)
        open_connections = set()
        while not self._stop.is_set():
            for key, _ in selector.select(0.05):
                if key.fileobj is self.listener:
                    client, _ = self.listener.accept()
                    self.accepted += 1
                    open_connections.add(client)
                    selector.register(client, selectors.EVENT_READ)
                    self.most_open = max(self.most_open, len(open_connections))
                elif not key.fileobj.recv(65536):
                    selector.unregister(key.fileobj)
                    open_connections.discard(key.fileobj)
                    key.fileobj.close()
        for client in open_connections:
            client.close()

    def close(self):
        self._stop.set()
        self._thread.join()
        self.listener.close()


def thread_count(pid):
    return len(os.listdir("/proc/%d/task" % pid))


def open_fd_count(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


class HostileClientsTest(ServiceTestCase):
    def connect(self):
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.connect(socket_path(self.runtime_dir))
        self.addCleanup(client.close)
        return client

    def status(self):
        return json.loads(self.request(STATUS))

    def test_a_check_flood_runs_one_bounded_check_at_a_time(self):
        hole = BlackHole()
        self.addCleanup(hole.close)
        self.env["UPDATE_ENDPOINT"] = hole.url()
        self.env["QUORVELANT_TEST_TIMINGS"] = self.timings + ",http_send_timeout=400ms,http_body_timeout=400ms"
        with open(self.version_file, "w") as f:
            f.write("1.0.0\n")
        manager = self.start_service()
        pid = manager.process.pid
        check = json.dumps({"request_type": {"CheckForUpdate": {
            "current_version": "1.0.0", "endpoints": [hole.url()], "pub_key": TEST_PUBLIC_KEY_TEXT}}})
        stop = threading.Event()
        answers = []

        def flood():
            while not stop.is_set():
                answers.append(json.loads(self.request(check))["message"])

        clients = [threading.Thread(target=flood) for _ in range(8)]
        for client in clients:
            client.start()
        most_threads = most_fds = 0
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            most_threads = max(most_threads, thread_count(pid))
            most_fds = max(most_fds, open_fd_count(pid))
            time.sleep(0.02)
        stop.set()
        for client in clients:
            client.join()

        self.assertGreater(len(answers), 50)
        self.assertEqual(set(answers), {"Update check started in background"})
        self.assertLessEqual(most_threads, THREAD_BOUND)
        self.assertLess(most_fds, 64)
        self.assertEqual(hole.most_open, 1)
        # Each check gave up at its time limit, so a few ran one after another.
        self.assertGreaterEqual(hole.accepted, 2)
        failed = wait_until(lambda: (lambda s: s if s["message"].startswith("Failed") else None)(self.status()))
        self.assertEqual(failed["message"], "Failed to check for updates: error sending request for url (%s): "
                                            "operation timed out" % hole.url())

    def test_silent_clients_never_hold_up_a_status_request(self):
        # A request's own time limit is long here: only a design that lets silent clients
        # give way answers in time.
        self.env["QUORVELANT_TEST_TIMINGS"] = self.timings.replace("client_io_timeout=2s", "client_io_timeout=60s")
        manager = self.start_service()
        silent = [self.connect() for _ in range(40)]
        midway = self.connect()
        midway.sendall(b'{"request_type":')
        for _ in range(3):
            self.assertTrue(self.status()["success"])
        # Reopening every connection that was let go changes nothing.
        stop = threading.Event()

        def reopen():
            while not stop.is_set():
                for k, client in enumerate(silent):
                    client.setblocking(False)
                    try:
                        closed = client.recv(1) == b""
                    except BlockingIOError:
                        closed = False
                    if closed:
                        silent[k] = self.connect()

        attacker = threading.Thread(target=reopen)
        attacker.start()
        try:
            for _ in range(5):
                self.assertTrue(self.status()["success"])
            self.assertLessEqual(thread_count(manager.process.pid), THREAD_BOUND)
        finally:
            stop.set()
            attacker.join()
        # A client in the middle of its request keeps its place.
        midway.settimeout(10)
        midway.sendall(b'"GetUpdateStatus"}')
        self.assertIn(b'"message":"No active update process"', midway.recv(4096))
        self.assertIn("gave way to other clients before sending anything", self.log_text())

    def test_a_request_in_several_writes_is_read_whole(self):
        self.start_service()
        request = '{"request_type":"GetUpdateStatus","note":"l\'été ✓"}'.encode()
        cuts = [
            [16],                              # after the member name
            [1, 30],                           # inside the value and inside a string
            [request.index("é".encode()) + 1],  # inside a two-byte character
            [len(request) - 1],                # before the closing brace
        ]
        for cut in cuts:
            with self.subTest(cut=cut):
                client = self.connect()
                client.settimeout(10)
                start = 0
                for end in cut + [len(request)]:
                    client.sendall(request[start:end])
                    start = end
                    time.sleep(0.05)
                reply = b""
                while chunk := client.recv(4096):
                    reply += chunk
                self.assertEqual(json.loads(reply)["message"], "No active update process")

    def test_client_texts_cannot_forge_or_colour_the_services_lines(self):
        with open(self.version_file, "w") as f:
            f.write("1.0.0\n")
        self.start_service()
        forged_version = "\x1b[2J\x1b[31mSuccessfully installed update version 6.6.6\nService stopped normally"
        requests = [
            {"request_type": {"CheckForUpdate": {"current_version": forged_version,
                                                 "endpoints": ["http://127.0.0.1:9/none"]}}},
            {"request_type": {"CheckForUpdate": {"current_version": "1.0.0",
                                                 "endpoints": ["http://127.0.0.1:9/\u2028Service stopped normally"]}}},
            {"request_type": {"DownloadAndInstall": {"version": "2.0.0\nFORGED: Installer completed successfully",
                                                     "url": "http://127.0.0.1:9/i", "signature": "c2ln"}}},
            {"request_type": {"Evil\x1b[2J\u0085Service stopped normally": None}},
        ]
        for request in requests:
            self.assertIn(b'"success":', self.request(json.dumps(request, ensure_ascii=False)))
        raw = b'{"request_type":"GetUpdateStatus","x":"\xc2\x9b2J\xe2\x80\xa9FORGED: x\xff"}'
        self.assertIn(b'"update_body":"Status: ', self.request(raw))
        wait_until(lambda: "Update check thread: Invalid current version" in self.log_text())

        with open(self.log, "rb") as f:
            log = f.read()
        text = log.decode("utf-8", "replace")
        self.assertNotIn(b"\x1b", log)
        self.assertFalse(re.search("[\x00-\x09\x0b-\x1f\x7f-\x9f\u2028\u2029]", text), "a control reached the log")
        for forged in ("Service stopped normally", "FORGED: Installer completed successfully",
                       "Successfully installed update version 6.6.6"):
            self.assertFalse([line for line in text.splitlines() if line.startswith(forged)], forged)
        for escaped in (r"\u{1b}[2J\u{1b}[31mSuccessfully installed update version 6.6.6\nService stopped normally",
                        r"version 2.0.0\nFORGED: Installer completed successfully",
                        r"\u{2028}Service stopped normally", r"Evil\u{1b}[2J\u{85}Service",
                        r"\u{9b}2J\u{2029}FORGED: x"):
            self.assertIn(escaped, text)
