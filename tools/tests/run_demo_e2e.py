#!/usr/bin/env python3
"""`make run`'s demo end to end: tools/run-desktop.sh as `make run` starts it without a display
(Xvfb, the demo back end, its keyring, the updater service), with the program started through
WebKitWebDriver so the test can read the page. The app opens signed in on the inbox with the demo
tickets and the demo badge, a chat arrives while it is open, "Check for Updates" finds the demo's
newer version through the updater service, the screenshot is saved, and Ctrl+C ends the program,
the service and the back end cleanly.
"""
import argparse
import contextlib
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shell", "tests", "host"))
from app_under_test import click  # noqa: E402
from desktop_driver import Checks, Driver, free_port, wait_until  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
INBOX = "/dashboard/inbox/my-tickets"
TICKETS = ["VPN drops every few minutes since the router swap", "New starter needs a laptop and accounts by Friday",
           "Label printer in dispatch prints blank labels", "Shared mailbox for invoices stopped syncing",
           "Request: second monitor for the planning desk", "Outlook asks for the password again and again"]
ARRIVING = "Ken Watanabe has requested a new chat"

PAGE = """
const bar = document.querySelector('[data-testid="titlebar"]');
return { path: location.pathname, text: document.body.innerText, titlebar: bar ? bar.innerText : null };"""


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def backend_calls(artifacts):
    return [json.loads(line[len("REQUEST "):]) for line in read(os.path.join(artifacts, "run-backend.log")).splitlines()
            if line.startswith("REQUEST ")]


def start_run(options, artifacts, port):
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QUORVELANT_RUN_WEBDRIVER_PORT=str(port), QUORVELANT_RUN_ARTIFACTS=artifacts)
    output = open(os.path.join(artifacts, "run-output.txt"), "w")
    # As from a terminal: Ctrl+C must reach the script (a background job would ignore it).
    run = subprocess.Popen([os.path.join(ROOT, "tools", "run-desktop.sh"), options.binary, options.service],
                           env=env, stdout=output, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                           preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
    return run, output


def check_demo(check, driver, artifacts):
    shown = wait_until(lambda: (lambda page: page if page["path"] == INBOX and all(t in page["text"] for t in TICKETS)
                                else None)(driver.run_sync(PAGE)), "the inbox with the demo tickets", 60)
    check(shown["titlebar"] is not None and "Demo" in shown["titlebar"], f"the title bar says Demo: {shown['titlebar']!r}")
    calls = backend_calls(artifacts)
    check(any(c["path"] == "/v1/token/refresh" for c in calls), "the session was restored with the keyring's refresh token")
    check(all(c["bearer"] for c in calls if c["path"] in ("/me", "/tickets/my-tickets")),
          f"the inbox's calls carried the access token: {calls}")
    arrived = wait_until(lambda: ARRIVING in driver.run_sync(PAGE)["text"], "a chat arriving", 60)
    check(arrived, "the new chat's toast")
    wait_until(lambda: os.path.exists(os.path.join(artifacts, "run-screenshot.png")), "the screenshot", 30)

    click(driver, "//button[@aria-label='Account menu']", "the account menu")
    click(driver, "//*[@role='menuitem' and normalize-space()='Check for Updates']", "the Check for Updates item")
    service_log = os.path.join(artifacts, "run-updater-service.log")
    wait_until(lambda: "Newer version 0.4.0 available" in read(service_log), "the service to find the demo's update", 60)


def stop_run(check, run, driver, artifacts):
    origin = next((line.split()[-1] for line in read(os.path.join(artifacts, "run-backend.log")).splitlines()
                   if line.startswith("ORIGIN ")), None)
    if driver.session:
        with contextlib.suppress(OSError, AssertionError):
            driver.request("DELETE", f"/session/{driver.session}")
    run.send_signal(signal.SIGINT)
    try:
        code = run.wait(timeout=60)
    except subprocess.TimeoutExpired:
        run.kill()
        code = "still running after 60 s"
    check(code == 0, f"run-desktop.sh ends with {code} after Ctrl+C")
    output = read(os.path.join(artifacts, "run-output.txt"))
    check("Stopping the desktop program and the updater service..." in output, "the stop was announced")
    check("Service stopped normally" in read(os.path.join(artifacts, "run-updater-service.log")),
          "the updater service stopped normally")
    try:
        urllib.request.urlopen(f"{origin}/api/me", timeout=5)
        check(False, f"the demo back end still answers at {origin}")
    except (urllib.error.URLError, OSError, ValueError):
        pass
    return output


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--artifacts", required=True)
    options = parser.parse_args()
    artifacts = tempfile.mkdtemp(prefix="run-demo-", dir=os.makedirs(options.artifacts, exist_ok=True) or options.artifacts)
    check = Checks()
    port = free_port()
    run, output = start_run(options, artifacts, port)
    driver = Driver(port)
    try:
        driver.wait_ready(time.time() + 120)
        driver.start(os.path.abspath(options.binary))
        check_demo(check, driver, artifacts)
    except AssertionError as error:
        check(False, str(error))
    finally:
        if run.poll() is None:
            stop_run(check, run, driver, artifacts)
        output.close()
        print("---- run-desktop.sh ----")
        print(read(os.path.join(artifacts, "run-output.txt")))
    print("logs and screenshot in", artifacts)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
