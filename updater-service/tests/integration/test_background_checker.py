import json
import os
import shutil
import subprocess

from support import FAKE_INSTALLER, ServiceTestCase, UpdateServer, sign, wait_until

BACKGROUND_TIMINGS = ",check_interval=300ms,background_loop_period=100ms"


class BackgroundCheckerTest(ServiceTestCase):
    timings = ServiceTestCase.timings + BACKGROUND_TIMINGS

    def setUp(self):
        super().setUp()
        self.server = UpdateServer()
        self.addCleanup(self.server.close)
        signature = sign(self.folder, FAKE_INSTALLER)
        self.server.routes["/installer.exe"] = (200, FAKE_INSTALLER)
        manifest = {"version": "2.0.0", "notes": "n", "platforms": {
            "linux-x86_64": {"url": self.server.url("/installer.exe"), "signature": signature}}}
        self.server.routes["/api/updater"] = (200, json.dumps(manifest).encode())
        self.env["UPDATE_ENDPOINT"] = self.server.url("/api/updater")
        # A name of this test's own: the real desktop program may run beside the tests.
        self.desktop_name = "quorvelant-desktop-under-test-%d" % os.getpid()
        self.env["QUORVELANT_TEST_DESKTOP_NAMES"] = "%s,%s" % (self.desktop_name.upper(), self.desktop_name)
        with open(self.version_file, "w") as f:
            f.write("1.0.0\n")

    def test_skips_while_the_desktop_program_runs(self):
        desktop = os.path.join(self.folder, self.desktop_name)
        shutil.copy("/bin/sleep", desktop)
        running = subprocess.Popen([desktop, "30"])
        self.addCleanup(lambda: (running.kill(), running.wait()))
        self.start_service()
        self.assertTrue(wait_until(lambda: "Main application is running - skipping" in self.log_text()))
        self.assertIn("Found running process: " + self.desktop_name, self.log_text())
        self.assertFalse(os.path.exists(self.record))

    def test_installs_silently_without_the_st_switch(self):
        self.start_service()
        self.assertTrue(wait_until(lambda: os.path.exists(self.record) and "Update status set to Complete"
                                   in self.log_text(), timeout=15), self.log_text()[-3000:])
        with open(self.record) as f:
            self.assertEqual(f.read().split(), ["/S", "/UPDATE", "/P", "/CLEANUP"])
        status = json.loads(self.request('{"request_type":"GetUpdateStatus"}'))
        self.assertEqual((status["message"], status["update_version"]), ("Update installed successfully", "2.0.0"))
