import base64
import json
import os
import time

from support import FAKE_INSTALLER, TEST_PUBLIC_KEY_TEXT, ServiceTestCase, UpdateServer, make_key, sign, wait_until


class UpdateFlowTest(ServiceTestCase):
    def setUp(self):
        super().setUp()
        self.server = UpdateServer()
        self.addCleanup(self.server.close)
        # The loopback server is this service's configured update host.
        self.env["UPDATE_ENDPOINT"] = self.server.url("/api/updater")
        self.install_version("1.0.0")
        self.start_service()

    def publish(self, signature, version="2.0.0", installer=FAKE_INSTALLER, url=None):
        if installer is not None:
            self.server.routes["/installer.exe"] = (200, installer)
        manifest = {"version": version, "notes": "Fixes", "pub_date": "2026-12-01T00:00:00Z",
                    "platforms": {"linux-x86_64": {"url": url or self.server.url("/installer.exe"),
                                                   "signature": signature}}}
        self.server.routes["/api/updater"] = (200, json.dumps(manifest).encode())

    def status(self):
        return json.loads(self.request('{"request_type":{"GetUpdateStatus":null}}'))

    def check(self, current_version="1.0.0", endpoint=None):
        request = {"request_type": {"CheckForUpdate": {"current_version": current_version,
                                                       "endpoints": [endpoint or self.server.url("/api/updater")],
                                                       "pub_key": TEST_PUBLIC_KEY_TEXT}}}
        return json.loads(self.request(json.dumps(request)))

    def install(self, signature, url=None, version="2.0.0"):
        request = {"request_type": {"DownloadAndInstall": {"version": version,
                                                           "url": url or self.server.url("/installer.exe"),
                                                           "signature": signature}}}
        return json.loads(self.request(json.dumps(request)))

    def check_until_available(self, version="2.0.0", current_version="1.0.0"):
        first = self.check(current_version)
        self.assertEqual(first["message"], "Update check started in background")
        available = wait_until(lambda: self.status()["message"] == "Update to version %s is available" % version)
        self.assertTrue(available, self.status())
        return self.check(current_version)

    def check_outcome(self, current_version="1.0.0", endpoint=None):
        """The status a fresh check ends in."""
        self.assertTrue(self.check(current_version, endpoint)["success"])
        return wait_until(lambda: (lambda s: s if not s["message"].startswith("Checking") else None)(self.status()))

    def final_status(self):
        return wait_until(lambda: (lambda s: s if s["message"].startswith(("Update installed", "Failed")) else None)(
            self.status()), timeout=15)

    def test_signed_installers_are_installed_with_the_pipe_switches(self):
        for legacy in (False, True):
            with self.subTest(legacy=legacy):
                if os.path.exists(self.record):
                    os.remove(self.record)
                signature = sign(self.folder, FAKE_INSTALLER, legacy=legacy)
                self.publish(signature)
                offered = self.check_until_available()
                self.assertEqual((offered["message"], offered["update_version"], offered["update_signature"],
                                  offered["update_body"], offered["update_date"]),
                                 ("Update available", "2.0.0", signature, "Fixes", "2026-12-01T00:00:00Z"))
                started = self.install(signature)
                self.assertEqual((started["message"], started["update_version"]),
                                 ("Download started in background", "2.0.0"))
                done = self.final_status()
                self.assertEqual((done["success"], done["message"]), (True, "Update installed successfully"))
                with open(self.record) as f:
                    self.assertEqual(f.read().split(), ["/S", "/UPDATE", "/P", "/CLEANUP", "/ST"])
        log = self.log_text()
        for stage in ("Downloading update...", "Verifying update signature...", "Creating installer file...",
                      "Installer completed successfully"):
            self.assertIn(stage, log)

    def test_refused_installers_never_run_and_the_status_says_why(self):
        signature = sign(self.folder, FAKE_INSTALLER)
        other_key = make_key(self.folder, "other")
        edited = base64.b64decode(signature).replace(b"trusted comment: quorvelant", b"trusted comment: Quorvelant")
        cases = [
            ("tampered file", signature, FAKE_INSTALLER + b"\n", "Signature verification failed: InvalidSignature"),
            ("edited trusted comment", base64.b64encode(edited).decode(), FAKE_INSTALLER,
             "Signature verification failed: InvalidSignature"),
            ("another key", sign(self.folder, FAKE_INSTALLER, key=other_key), FAKE_INSTALLER,
             "Signature verification failed: UnexpectedKeyId"),
        ]
        for name, used_signature, served, reason in cases:
            with self.subTest(name):
                self.publish(used_signature, installer=served)
                self.check_until_available()
                self.assertTrue(self.install(used_signature)["success"])
                done = self.final_status()
                self.assertEqual(done["message"],
                                 "Failed to install update: Signature verification error: " + reason)
                self.assertFalse(os.path.exists(self.record))
        before = self.status()["message"]
        missing = json.loads(self.request(
            '{"request_type":{"DownloadAndInstall":{"version":"2.0.0","url":"http://127.0.0.1/i"}}}'))
        self.assertEqual(missing["message"], "Maximum security enabled: Cannot install update without a signature")
        self.assertEqual(self.status()["message"], before)
        self.assertFalse(os.path.exists(self.record))

    def test_two_installs_requested_together_run_one_after_the_other(self):
        slow_installer = b"""#!/bin/sh
echo start >> "$FAKE_INSTALLER_RECORD"
sleep 1
echo end >> "$FAKE_INSTALLER_RECORD"
"""
        signature = sign(self.folder, slow_installer)
        self.publish(signature, installer=slow_installer)
        self.check_until_available()
        self.assertTrue(self.install(signature)["success"])
        # Each install needs a check of its own; the second is asked for while the first runs.
        self.assertTrue(wait_until(lambda: os.path.exists(self.record)))
        self.assertTrue(self.check()["success"])
        self.assertTrue(wait_until(lambda: self.install(signature)["success"]))
        lines = wait_until(lambda: os.path.exists(self.record) and
                           (lambda text: text if text.count("end") == 2 else None)(open(self.record).read()))
        self.assertEqual(lines.split(), ["start", "end", "start", "end"])

    def test_a_check_against_a_missing_manifest_ends_in_error(self):
        request = {"request_type": {"CheckForUpdate": {"current_version": "1.0.0",
                                                       "endpoints": [self.server.url("/missing")]}}}
        self.assertTrue(json.loads(self.request(json.dumps(request)))["success"])
        status = wait_until(lambda: (lambda s: s if not s["message"].startswith("Checking") else None)(self.status()))
        self.assertEqual(status["message"], "Failed to check for updates: HTTP 404 Not Found")

    def test_a_check_naming_a_host_the_service_does_not_know_fetches_nothing(self):
        foreign = UpdateServer()
        self.addCleanup(foreign.close)
        foreign.routes["/internal-only/manifest"] = (200, b'{"version":"9.9.9","notes":"","platforms":{}}')
        endpoint = foreign.url("/internal-only/manifest")
        request = {"request_type": {"CheckForUpdate": {"current_version": "1.0.0", "endpoints": [endpoint],
                                                       "pub_key": TEST_PUBLIC_KEY_TEXT}}}
        reply = json.loads(self.request(json.dumps(request)))
        self.assertEqual((reply["success"], reply["message"]),
                         (False, "Update endpoint is not a known update host: " + endpoint))
        self.assertEqual(self.status()["message"], "No active update process")
        self.assertEqual((foreign.requests, self.server.requests), ([], []))

    def test_an_install_of_anything_but_the_checked_update_downloads_nothing(self):
        signature = sign(self.folder, FAKE_INSTALLER)
        self.publish(signature)
        self.check_until_available()
        self.server.routes["/old-installer.exe"] = (200, FAKE_INSTALLER)
        fetched_by_check = list(self.server.requests)
        refused = "Cannot install update: only the update found by the last update check can be installed"
        reply = self.install(signature, url=self.server.url("/old-installer.exe"))
        self.assertEqual((reply["success"], reply["message"]), (False, refused))
        status = self.status()
        self.assertEqual((status["success"], status["message"]), (True, "Update to version 2.0.0 is available"))
        time.sleep(0.3)
        self.assertEqual(self.server.requests, fetched_by_check)
        self.assertFalse(os.path.exists(self.record))

    def test_a_client_cannot_claim_its_way_to_an_older_installer(self):
        signature = sign(self.folder, FAKE_INSTALLER)
        self.publish(signature, version="2.0.0")
        # A claim can only raise the installed version; the desktop client sends 0.0.0 when it
        # cannot read its own.
        cases = [("3.0.0", "0.0.1", "No active update process"),
                 ("1.0.0", "5.0.0", "No active update process"),
                 ("1.0.0", "0.0.0", "Update to version 2.0.0 is available")]
        for installed, claimed, outcome in cases:
            with self.subTest(installed=installed, claimed=claimed):
                self.install_version(installed)
                self.assertEqual(self.check_outcome(claimed)["message"], outcome)
        self.assertIn("Update check thread: Current version 3.0.0 is up to date", self.log_text())

        # The installed version moved on after the check: the install is refused before anything runs.
        self.install_version("3.0.0")
        reply = self.install(signature)
        self.assertEqual((reply["success"], reply["message"]),
                         (False, "Cannot install update: version 2.0.0 is not newer than the installed version 3.0.0"))
        os.remove(self.version_file)
        self.assertTrue(self.install(signature)["message"].startswith("Failed to read installed version: "))
        self.assertEqual(self.status()["message"], "Update to version 2.0.0 is available")
        self.assertFalse(os.path.exists(self.record))

    def test_nothing_is_fetched_off_the_known_update_hosts(self):
        foreign = UpdateServer()
        self.addCleanup(foreign.close)
        signature = sign(self.folder, FAKE_INSTALLER)
        foreign.routes["/installer.exe"] = (200, FAKE_INSTALLER)
        foreign.routes["/manifest"] = (200, json.dumps({
            "version": "99.0.0", "notes": "", "platforms": {
                "linux-x86_64": {"url": foreign.url("/installer.exe"), "signature": signature}}}).encode())
        known = self.server.url("/api/updater")

        self.server.redirect("/api/updater", foreign.url("/manifest"))
        self.assertEqual(self.check_outcome()["message"],
                         "Failed to check for updates: error following redirect for url (%s): redirect to %s: "
                         "not a known update host" % (known, foreign.url("/manifest")))

        self.publish(signature, url=foreign.url("/installer.exe"))
        self.assertEqual(self.check_outcome()["message"],
                         "Update installer URL is not on a known update host: " + foreign.url("/installer.exe"))

        # Redirects between known addresses are followed; the installer's leads off them.
        self.publish(signature, installer=None)
        self.server.redirect("/installer.exe", foreign.url("/installer.exe"), status=307)
        self.server.redirect("/moved", known, status=301)
        self.assertTrue(self.check(endpoint=self.server.url("/moved"))["success"])
        self.assertTrue(wait_until(lambda: self.status()["message"] == "Update to version 2.0.0 is available"))
        self.assertTrue(self.install(signature)["success"])
        self.assertEqual(self.final_status()["message"],
                         "Failed to install update: Failed to download update: error following redirect for url (%s): "
                         "redirect to %s: not a known update host"
                         % (self.server.url("/installer.exe"), foreign.url("/installer.exe")))
        self.assertEqual(foreign.requests, [])
        self.assertFalse(os.path.exists(self.record))

    def test_one_check_allows_one_install(self):
        counting_installer = b"""#!/bin/sh
echo run >> "$FAKE_INSTALLER_RECORD"
"""
        signature = sign(self.folder, counting_installer)
        self.publish(signature, installer=counting_installer)
        refused = "Cannot install update: only the update found by the last update check can be installed"
        for check in range(2):
            with self.subTest(check=check):
                self.check_until_available()
                replies = [self.install(signature)["message"] for _ in range(3)]
                self.assertEqual(replies, ["Download started in background", refused, refused])
                self.assertEqual(self.final_status()["message"], "Update installed successfully")
                self.assertEqual(self.install(signature)["message"], refused)
                with open(self.record) as f:
                    self.assertEqual(f.read().split(), ["run"] * (check + 1))
        # A failed install uses up its check as well.
        self.publish(signature, installer=counting_installer + b"\n")
        self.check_until_available()
        self.assertTrue(self.install(signature)["success"])
        self.assertTrue(self.final_status()["message"].startswith("Failed to install update: Signature"))
        self.assertEqual(self.install(signature)["message"], refused)

    def test_refused_installs_leave_the_status_everyone_reads(self):
        signature = sign(self.folder, FAKE_INSTALLER)
        self.publish(signature)
        self.check_until_available()
        before = self.status()
        refusals = [
            ({"signature": None}, "Maximum security enabled: Cannot install update without a signature"),
            ({"url": self.server.url("/other.exe")},
             "Cannot install update: only the update found by the last update check can be installed"),
            ({"version": "0.9.0"}, "Cannot install update: version 0.9.0 is not newer than the installed version 1.0.0"),
        ]
        for change, message in refusals:
            with self.subTest(message=message):
                fields = dict({"version": "2.0.0", "url": self.server.url("/installer.exe"), "signature": signature},
                              **change)
                reply = json.loads(self.request(json.dumps({"request_type": {"DownloadAndInstall": fields}})))
                self.assertEqual((reply["success"], reply["message"]), (False, message))
                self.assertEqual(self.status(), before)
        self.assertFalse(os.path.exists(self.record))
