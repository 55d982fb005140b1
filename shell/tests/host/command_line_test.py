#!/usr/bin/env python3
"""quorvelant --help and --version answer with no display, session bus or service manager,
exit 0, and leave nothing behind (no log file, no launcher)."""
import os
import re
import subprocess
import sys
import tempfile

CASES = [  # switch, what standard output must match
    ("--help", r"^Usage: quorvelant \[quorvelant-app://LINK \| --update-app \| --help \| --version\]\n(.*\n)+$"),
    ("--version", r"^quorvelant \d+\.\d+\.\d+\S*\n$"),
]


def main(binary):
    failures = []
    for switch, expected in CASES:
        with tempfile.TemporaryDirectory(prefix="quorvelant-cli-") as home:
            env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_STATE_HOME": f"{home}/state",
                   "XDG_DATA_HOME": f"{home}/data", "XDG_CONFIG_HOME": f"{home}/config"}
            run = subprocess.run([binary, switch], env=env, capture_output=True, text=True, timeout=30)
            left = [os.path.join(d, f) for d, _, files in os.walk(home) for f in files]
            if run.returncode != 0 or run.stderr or not re.match(expected, run.stdout) or left:
                failures.append(f"{switch}: exit {run.returncode}, stdout {run.stdout!r}, "
                                f"stderr {run.stderr!r}, files {left}")
    print("\n".join(failures) or "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
