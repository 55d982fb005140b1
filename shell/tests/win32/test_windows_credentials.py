"""The Credential Manager store under Wine (see credential_manager_test.cpp)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "updater-service", "tests", "win32"))
from wine_prefix import WinePrefix  # noqa: E402

TEST = os.path.join(os.environ.get("WINDOWS_BUILD_DIR", ""), "shell", "credential_manager_test.exe")


@unittest.skipUnless(os.path.isfile(TEST), "set WINDOWS_BUILD_DIR to the cross build's folder")
class CredentialManagerTest(unittest.TestCase):
    def test_round_trip_layout_and_bad_blobs(self):
        wine = WinePrefix()
        try:
            answer = wine.run(TEST)
        finally:
            wine.close()
        self.assertEqual(answer.returncode, 0, answer.stdout + answer.stderr)
        self.assertIn(" passed, 0 failed", answer.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
