#!/usr/bin/env python3
"""Desktop end-to-end test: deep links carrying control characters and broken bytes.

The real quorvelant starts with hostile deep links as its arguments (ESC, CR, LF, C1 controls,
U+2028, a lone 0x9B byte), then each link comes again through a second start, which hands it
to the running program. Nothing aborts, every second start ends with 0, and every log line about
a deep link shows those characters escaped. The program is started directly, not through
WebDriver, whose capabilities cannot carry a byte that is not UTF-8.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

from desktop_driver import LOG_PREFIX, Checks, wait_until

# link, and how the "Found deep link URL" lines show it
LINKS = [
    (b"quorvelant-app://auth?hostile=esc\x1b[2J\x1b]0;owned\x07", r"quorvelant-app://auth?hostile=esc\u{1b}[2J\u{1b}]0;owned\u{7}"),
    (b"quorvelant-app://auth?hostile=cr\rforged", r"quorvelant-app://auth?hostile=cr\rforged"),
    (b"quorvelant-app://auth?hostile=lf\nSuccessfully emitted deep-link event",
     r"quorvelant-app://auth?hostile=lf\nSuccessfully emitted deep-link event"),
    ("quorvelant-app://auth?hostile=c1\u009b31m\u0085next".encode(), r"quorvelant-app://auth?hostile=c1\u{9b}31m\u{85}next"),
    ("quorvelant-app://auth?hostile=ls\u2028next".encode(), r"quorvelant-app://auth?hostile=ls\u{2028}next"),
    (b"quorvelant-app://auth?hostile=byte\x9b31m", r"quorvelant-app://auth?hostile=byte\x9b31m"),
]
LATER = b"quorvelant-app://auth/callback?hostile=none"

DEEP_LINK_LINES = (b"deep link URLs: ", b"Emitting deep-link event", b"Successfully emitted deep-link",
                   b"Error emitting deep-link", b"Second instance launched", b"Showing main window",
                   b"Found deep link URL", b"Main window not found")
RAW_CONTROL = re.compile(rb"[\x00-\x1f\x7f]|\xc2[\x80-\x9f]|\xe2\x80[\xa8\xa9]")
CRASH = re.compile(rb"terminate called|Aborted|Segmentation|NoReply|panic")


# Each line starts with its time and level; the checks read the text after it.
LOG_PREFIX_BYTES = re.compile(LOG_PREFIX.pattern.encode())


def lines(path):
    with open(path, "rb") as output:
        return [LOG_PREFIX_BYTES.sub(b"", line, count=1) for line in output.read().split(b"\n")]


def check_log(path, check, expected_found):
    every = lines(path)
    check(not [line for line in every if CRASH.search(line)], "a crash in the program's output")
    for line in every:
        if b"hostile=" in line:  # a line with one of the links in it
            check(line.startswith(DEEP_LINK_LINES), f"a link's text began a line of its own: {line!r}")
        if line.startswith(DEEP_LINK_LINES):
            check(not RAW_CONTROL.search(line), f"a raw control character in {line!r}")
            try:
                line.decode("utf-8")
            except UnicodeDecodeError:
                check(False, f"a byte that is not UTF-8 in {line!r}")
    found = [line.decode("utf-8", "replace") for line in every if line.startswith(b"Found deep link URL")]
    check(found == expected_found, "deep-link lines:\n  " + "\n  ".join(found))


def second_start(binary, link, env, home):
    try:
        return subprocess.run([binary, link], env=env, cwd=home, capture_output=True, timeout=30)
    except subprocess.TimeoutExpired as expired:
        raise AssertionError(f"a second start with {link!r} did not end: {expired.stdout!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    options = parser.parse_args()
    binary = os.path.abspath(options.binary)
    check = Checks()
    home = tempfile.mkdtemp(prefix="quorvelant-deep-link-input-")
    env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
               XDG_CACHE_HOME=f"{home}/cache")
    output = os.path.join(home, "stdout.txt")
    with open(output, "wb") as sink:
        first = subprocess.Popen([binary, *(link for link, _ in LINKS)], env=env, cwd=home, stdout=sink,
                                 stderr=subprocess.STDOUT)
    try:
        def emitted(count):
            done = sum(line == b"Successfully emitted deep-link event" for line in lines(output))
            return done >= count or first.poll() is not None
        wait_until(lambda: emitted(len(LINKS)), "the first start's deep-link events", 60)
        if not check(first.poll() is None, f"the first start ended with {first.returncode}"):
            raise AssertionError("no running program to hand the links to")
        expected = [f"Found deep link URL in command line args: {shown}" for _, shown in LINKS]

        for link, shown in LINKS + [(LATER, LATER.decode())]:
            second = second_start(binary, link, env, home)
            check(second.returncode == 0, f"a second start with {link!r} ended with {second.returncode}: "
                                          f"{second.stdout[-300:]!r} {second.stderr[-300:]!r}")
            check(not CRASH.search(second.stdout + second.stderr), f"the second start with {link!r} failed")
            check(first.poll() is None, f"the program ended after a second start with {link!r}")
            expected.append(f"Found deep link URL in second instance: {shown}")
        # The last one is handed over only once all before it were.
        wait_until(lambda: any(line.startswith(b"Found deep link URL in second instance: " + LATER)
                               for line in lines(output)) or first.poll() is not None, "the last hand-over", 30)
        check_log(output, check, expected)
    except AssertionError as error:
        check.failures.append(str(error))
    finally:
        if first.poll() is None:
            first.terminate()
        first.wait(timeout=30)
        print("---- program output ----")
        for line in lines(output):
            # As Python writes bytes: a raw control here would act on the terminal reading this.
            print(line.decode("ascii") if line.isascii() and not RAW_CONTROL.search(line) else line)
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(check.report())


if __name__ == "__main__":
    main()
