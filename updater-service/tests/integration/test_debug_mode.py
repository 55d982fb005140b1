import json
import os
import signal
import socket
import subprocess
import time

from support import SERVICE, ServiceTestCase, socket_path, wait_until


class DebugModeTest(ServiceTestCase):
    def start_debug(self):
        with open(self.log, "wb") as log:
            process = subprocess.Popen([SERVICE, "--debug"], env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        path = socket_path(self.runtime_dir, "quorvelant-updater-debug")
        self.assertTrue(wait_until(lambda: "Waiting for client to connect" in self.log_text()))
        return process, path

    def test_the_debug_endpoint_echoes_the_request_and_ends_on_ctrl_c(self):
        process, path = self.start_debug()
        request = '{"request_type":{"GetUpdateStatus":null}} l\'été "quoted"'
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.connect(path)
        client.sendall(request.encode())
        client.settimeout(5)
        reply = client.recv(4096)
        expected = ('{"success":true,"message":"Pong from debug pipe server! Received: '
                    + request.replace('"', '\\"') + '"}').encode()
        self.assertEqual(reply, expected)
        self.assertEqual(json.loads(reply)["message"], "Pong from debug pipe server! Received: " + request)
        second = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        with self.assertRaises(OSError):
            second.connect(path)
        second.close()

        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=5), 0)
        client.close()
        log = self.log_text()
        self.assertIn("Ctrl+C received, shutting down...", log)
        self.assertIn("Standalone debug mode exiting", log)
        self.assertFalse(os.path.exists(path))

    def test_ctrl_c_before_any_client_ends_the_program(self):
        process, _ = self.start_debug()
        time.sleep(0.1)
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=5), 0)
        self.assertIn("Ctrl+C received. Disconnecting client and closing debug pipe.", self.log_text())
