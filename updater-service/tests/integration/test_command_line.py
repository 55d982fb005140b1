"""--help and --version answer without a service manager and exit 0."""
import subprocess

from support import DEPLOYED_SERVICE, SERVICE, ServiceTestCase

SERVICE_MANAGER_VARIABLES = ("INVOCATION_ID", "NOTIFY_SOCKET", "JOURNAL_STREAM", "DISPLAY", "WAYLAND_DISPLAY")


class CommandLineTest(ServiceTestCase):
    def test_help_and_version_answer_at_once(self):
        env = {k: v for k, v in self.env.items() if k not in SERVICE_MANAGER_VARIABLES}
        for binary in (SERVICE, DEPLOYED_SERVICE):
            for switch, expected in (("--help", "Usage: quorvelant-updater-service [--debug | --help | --version]\n"),
                                     ("--version", "quorvelant-updater-service ")):
                with self.subTest(binary=binary, switch=switch):
                    run = subprocess.run([binary, switch], env=env, capture_output=True, text=True, timeout=10)
                    self.assertEqual((run.returncode, run.stderr), (0, ""))
                    self.assertTrue(run.stdout.startswith(expected), run.stdout)
                    if switch == "--version":
                        self.assertRegex(run.stdout, r"^quorvelant-updater-service \d+\.\d+\.\d+\S*\n$")
        # Only the first argument counts, as for --debug.
        run = subprocess.run([SERVICE, "x", "--version"], env=env, capture_output=True, text=True, timeout=10)
        self.assertEqual(run.returncode, 1)
