"""The desktop program's Windows pieces under Wine: the Credential Manager store
(credential_manager_test.cpp), the URL scheme registration (url_scheme_registration_test.cpp)
and the updater pipe client's server check against the Windows service under the service
manager (pipe_server_check_test.cpp)."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "updater-service", "tests", "win32"))
from wine_prefix import WinePrefix, windows_path  # noqa: E402

BUILD = os.environ.get("WINDOWS_BUILD_DIR", "")
CREDENTIAL_TEST = os.path.join(BUILD, "shell", "credential_manager_test.exe")
PIPE_TEST = os.path.join(BUILD, "shell", "pipe_server_check_test.exe")
SCHEME_TEST = os.path.join(BUILD, "shell", "url_scheme_registration_test.exe")
SERVICE = os.path.join(BUILD, "updater-service", "quorvelant-updater-service.exe")
SERVICE_NAME = "QuorvelantUpdaterService"


@unittest.skipUnless(os.path.isfile(CREDENTIAL_TEST), "set WINDOWS_BUILD_DIR to the cross build's folder")
class WindowsShellTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WinePrefix()

    @classmethod
    def tearDownClass(cls):
        cls.wine.close()

    def assert_all_checks_pass(self, answer):
        self.assertEqual(answer.returncode, 0, answer.stdout + answer.stderr)
        self.assertRegex(answer.stdout, r"(^|\n)[1-9][0-9]* passed, 0 failed\n$")

    def test_credential_round_trip_layout_and_bad_blobs(self):
        self.assert_all_checks_pass(self.wine.run(CREDENTIAL_TEST))

    def test_url_scheme_registration(self):
        self.assert_all_checks_pass(self.wine.run(SCHEME_TEST))

    def test_pipe_client_checks_which_program_serves_the_pipe(self):
        self.wine.run("sc", "create", SERVICE_NAME, "binPath=", windows_path(SERVICE), "start=", "demand")
        self.wine.run("sc", "start", SERVICE_NAME)
        try:
            deadline = time.monotonic() + 20
            while "RUNNING" not in self.wine.run("sc", "query", SERVICE_NAME).stdout and time.monotonic() < deadline:
                time.sleep(0.2)
            self.assert_all_checks_pass(self.wine.run(PIPE_TEST, windows_path(SERVICE)))
        finally:
            self.wine.run("sc", "stop", SERVICE_NAME)
            self.wine.run("sc", "delete", SERVICE_NAME)


if __name__ == "__main__":
    unittest.main(verbosity=2)
