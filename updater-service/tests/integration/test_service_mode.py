import json
import os
import re
import socket
import subprocess
import time

from support import DEPLOYED_SERVICE, SERVICE, ServiceManager, ServiceManagerError, ServiceTestCase

NULLS = '"update_version":null,"update_url":null,"update_signature":null,"update_body":null,"update_date":null}'
TIME = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3}|\.\d{6}|\.\d{9})?[+-]\d\d:\d\d"


class ServiceModeTest(ServiceTestCase):
    def test_requests_are_answered_byte_for_byte(self):
        self.start_service()
        idle = self.request('{"request_type":{"GetUpdateStatus":null}}').decode()
        self.assertRegex(idle, r'^\{"success":true,"message":"No active update process","update_available":false,'
                               r'"update_version":null,"update_url":null,"update_signature":null,'
                               r'"update_body":"Status: Idle \(as of ' + TIME + r'\)","update_date":null\}$')
        self.assertEqual(self.request('{"request_type":{"CheckForUpdate":{"current_version":"1.0.0",'
                                      '"endpoints":[]}}}').decode(),
                         '{"success":false,"message":"No endpoints provided","update_available":null,' + NULLS)
        self.assertEqual(
            self.request('{"request_type":{"DownloadAndInstall":{"version":"2.0.0","url":"http://x/i",'
                         '"signature":"c2ln"}}}').decode(),
            '{"success":false,"message":"Maximum security enabled: Cannot install update without a public key '
            'for verification","update_available":null,' + NULLS)

    def test_parse_errors_name_line_and_column(self):
        self.start_service()
        cases = {
            "{}": "missing field `request_type` at line 1 column 2",
            '{"request_type":"CheckForUpdate"}': "invalid type: unit variant, expected struct variant at line 1 column 33",
            '{\n "request_type": {"checkForUpdate": null}}': "unknown variant `checkForUpdate`, expected one of "
                                                            "`CheckForUpdate`, `DownloadAndInstall`, `GetUpdateStatus` "
                                                            "at line 2 column 34",
        }
        for request, description in cases.items():
            with self.subTest(request=request):
                self.assertEqual(self.request(request).decode(),
                                 '{"success":false,"message":"Failed to parse request: ' + description +
                                 '","update_available":null,' + NULLS)

    def test_an_oversized_request_still_gets_its_whole_reply(self):
        self.start_service()
        request = '{"request_type":"GetUpdateStatus","padding":"' + "x" * 20000 + '"}'
        reply = json.loads(self.request(request))
        self.assertEqual(reply["message"], "Failed to parse request: EOF while parsing a string at line 1 column 16384")

    def connect(self):
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.connect(self.socket())
        self.addCleanup(client.close)
        return client

    def test_a_silent_client_is_cut_off_after_the_time_limit(self):
        self.start_service()
        silent = self.connect()
        silent.settimeout(10)
        self.assertEqual(silent.recv(100), b"")
        self.assertIn("recv failed: Error timed out", self.wait_for_log("recv failed"))

    def test_silent_and_slow_clients_do_not_hold_up_a_status_request(self):
        self.env["QUORVELANT_TEST_TIMINGS"] = self.timings.replace("client_io_timeout=2s", "client_io_timeout=60s")
        self.start_service()
        silent = [self.connect() for _ in range(3)]
        slow = self.connect()  # sends its request only after the status request has its answer
        self.assertTrue(json.loads(self.request('{"request_type":"GetUpdateStatus"}', timeout=10))["success"])
        for client in silent + [slow]:
            client.setblocking(False)
            with self.assertRaises(BlockingIOError, msg="a waiting client was answered or cut off"):
                client.recv(100)
        slow.setblocking(True)
        slow.settimeout(10)
        slow.sendall(b'{"request_type":"GetUpdateStatus"}')
        self.assertIn(b'"message":"No active update process"', slow.recv(4096))

    def test_a_client_that_stays_connected_after_its_reply_does_not_hold_the_server(self):
        self.env["QUORVELANT_TEST_TIMINGS"] = self.timings.replace("client_io_timeout=2s", "client_io_timeout=60s")
        self.start_service()
        lingering = self.connect()
        lingering.settimeout(10)
        lingering.sendall(b'{"request_type":"GetUpdateStatus"}')
        reply = b""
        while chunk := lingering.recv(4096):
            reply += chunk
        self.assertTrue(json.loads(reply)["success"])
        self.assertIn("Client disconnected from service pipe", self.wait_for_log("Client disconnected"))
        self.assertTrue(json.loads(self.request('{"request_type":"GetUpdateStatus"}', timeout=10))["success"])

    def test_ready_is_reported_only_once_the_socket_accepts(self):
        for start in range(3):
            with self.subTest(start=start):
                manager = self.start_service()
                client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                with client:
                    client.connect(self.socket())  # no retry: READY promised a listening socket
                self.assertEqual(manager.stop().exit_code, 0)

    def test_a_file_that_is_not_a_socket_is_left_in_place_and_the_start_fails(self):
        os.makedirs(self.runtime_dir)
        with open(self.socket(), "w") as f:
            f.write("not a socket")
        manager = ServiceManager([SERVICE], env=self.env, log_path=self.log)
        with self.assertRaises(ServiceManagerError):
            manager.start()
        self.addCleanup(manager.close)
        self.assertEqual(manager.process.returncode, 1)
        with open(self.socket()) as f:
            self.assertEqual(f.read(), "not a socket")
        self.assertIn("Failed to start service: " + self.socket() + " is not a socket; it is left in place",
                      self.log_text())

    def test_a_second_instance_exits_while_the_first_serves_on(self):
        self.start_service()
        second_log = os.path.join(self.folder, "second.log")
        second = ServiceManager([SERVICE], env=self.env, log_path=second_log)
        with self.assertRaises(ServiceManagerError):
            second.start()
        self.addCleanup(second.close)
        self.assertEqual(second.process.returncode, 1)
        self.assertFalse([n for n in second.notifications if "READY=1" in n])
        with open(second_log, encoding="utf-8", errors="replace") as f:
            self.assertIn("Failed to start service: another instance serves the socket " + self.socket(), f.read())
        self.assertTrue(json.loads(self.request('{"request_type":"GetUpdateStatus"}'))["success"])

    def socket(self):
        from support import socket_path
        return socket_path(self.runtime_dir)

    def test_a_leftover_endpoint_of_an_ended_service_is_taken_over(self):
        os.makedirs(self.runtime_dir)
        leftover = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        leftover.bind(self.socket())
        leftover.close()
        self.start_service()
        self.assertTrue(json.loads(self.request('{"request_type":"GetUpdateStatus"}'))["success"])

    def test_sigterm_stops_within_five_seconds_with_exit_code_zero(self):
        manager = self.start_service()
        self.request('"ignored"')
        result = manager.stop(timeout=5.0)
        self.assertEqual(result.exit_code, 0)
        self.assertTrue(result.stopping_notified)
        self.assertLess(result.seconds, 5.0)
        self.assertIn("Service stopped normally", self.log_text())

    def test_a_stop_answers_every_client_it_accepted_and_removes_the_socket(self):
        manager = self.start_service()
        burst = []
        for _ in range(60):
            client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.addCleanup(client.close)
            client.connect(self.socket())
            client.sendall(b'{"request_type":"GetUpdateStatus"}')
            burst.append(client)
        result = manager.stop(timeout=5.0)
        self.assertEqual((result.exit_code, result.stopping_notified), (0, True))
        self.assertFalse(os.path.exists(self.socket()))
        for client in burst:
            client.settimeout(5)
            reply = b""
            while chunk := client.recv(4096):
                reply += chunk
            self.assertTrue(json.loads(reply)["success"])
        log = self.log_text()
        # The service pipe server served alone from the start: no fallback was tried.
        self.assertNotIn("falling back", log)
        self.assertNotIn("IPC server failed", log)
        for line in ("Unix socket API pipe server exited normally", "IPC server completed successfully",
                     "Service stopped normally"):
            self.assertIn(line, log)

    def test_start_outside_the_service_manager_fails_with_exit_code_one(self):
        for binary in (SERVICE, DEPLOYED_SERVICE):
            env = {k: v for k, v in self.env.items() if k not in ("INVOCATION_ID", "NOTIFY_SOCKET")}
            run = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=10)
            self.assertEqual(run.returncode, 1)
            # Printed and logged, the start line is written once on Linux.
            self.assertEqual(run.stdout.count("Starting QuorvelantUpdaterService service"), 1)
            self.assertIn("Failed to start service: ", run.stderr)
            self.assertIn("Error: ServiceManager", run.stderr)

    def wait_for_log(self, text, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            log = self.log_text()
            if text in log:
                return log
            time.sleep(0.05)
        return self.log_text()
