#!/usr/bin/env python3
"""Desktop end-to-end test of sign-in links and "Check for Updates" against real neighbours.

The test build of quorvelant (its web app takes the back-end address from the test) runs
against the web tests' fake back end on loopback and the real quorvelant-updater-service,
started in debug mode or, under the service's test service manager, in service mode:

1. The sign-in page starts a Microsoft sign-in (the sign-in window opens on the fake back
   end); a second start of the program with a sign-in link completes it: one token exchange,
   the tokens in the real Secret Service, the app signed in. A link that came before the
   sign-in was started is ignored.
2. "Check for Updates" in the account menu reaches the service through the relay command
   (the program's and the service's lines show the request) and ends in the dialog the
   service's answer calls for, read through the accessibility bus and answered there: debug
   mode answers every request with a pong, so the app is up to date; service mode fetches the
   fake back end's manifest, which offers a newer version (declined with "Cancel").
"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from app_under_test import FakeBackend, click, open_sign_in_page, page, page_showing
from desktop_driver import line_texts, run_test, save_screenshot, wait_until
from dialog_text import message_dialogs, press
from x11_windows import X11

SESSION_ID = "e2e-link-51c7"
LINK = f"quorvelant-app://auth/callback?session_id={SESSION_ID}"
UNASKED_LINK = "quorvelant-app://auth/callback?session_id=e2e-unasked-0d2e"
OFFERED_VERSION = "0.4.0"
# What the service's answer makes the app show, by the service's mode.
DIALOG_TITLE = {"debug": "No Update Available", "service": "Update Available"}
DIALOG_TEXTS = {
    "debug": {"labels": ["You are on the latest version. Stay awesome!"], "buttons": ["OK"]},
    "service": {"labels": [f"Update to {OFFERED_VERSION} is available!\n\nFaster sign-in links"],
                "buttons": ["Cancel", "Update"]},
}


def read(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def installed_version_file(folder):
    """The installed version as the installer leaves it: the program's own version, which
    the service checks offers against."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
    with open(os.path.join(root, "web", "package.json"), encoding="utf-8") as package:
        version = json.load(package)["version"]
    path = os.path.join(folder, "installed-version")
    with open(path, "w", encoding="utf-8") as file:
        file.write(version + "\n")
    return path


def start_updater_service(options, stack, folder):
    """The real service in the mode under test, on a runtime folder of its own."""
    runtime = os.path.join(folder, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, QUORVELANT_RUNTIME_DIR=runtime,
               QUORVELANT_INSTALLER_DIR=os.path.join(folder, "installers"),
               QUORVELANT_VERSION_FILE=installed_version_file(folder),
               # The fake back end is the service's configured update host.
               UPDATE_ENDPOINT=options.backend.origin + "/api/updater")
    log = os.path.join(folder, "service.log")
    if options.service_mode == "debug":
        with open(log, "wb") as sink:
            service = subprocess.Popen([options.service, "--debug"], env=env, stdout=sink,
                                       stderr=subprocess.STDOUT)

        def stop_debug():
            service.send_signal(signal.SIGINT)
            service.wait(timeout=10)
        stack.callback(stop_debug)
        wait_until(lambda: "Waiting for client to connect" in read(log), "the debug-mode service", 15)
    else:
        sys.path.insert(0, os.path.dirname(os.path.abspath(options.service_manager)))
        from service_manager import ServiceManager
        manager = ServiceManager([options.service], env=env, log_path=log).start()
        stack.callback(manager.stop)
    options.service_log = log
    return runtime


def prepare(options, stack):
    folder = tempfile.mkdtemp(prefix="quorvelant-updater-e2e-")
    stack.callback(lambda: subprocess.run(["rm", "-rf", folder], check=False))
    options.backend = FakeBackend(options.fake_backend)
    stack.callback(options.backend.close)
    runtime = start_updater_service(options, stack, folder)
    # The program checks that the socket's server runs this executable.
    return {"QUORVELANT_RUNTIME_DIR": runtime,
            "QUORVELANT_UPDATER_SERVICE_PROGRAM": os.path.abspath(options.service)}


def start_again_with(session, options, link, check):
    """A second start of the program with a link; answers once the running one has emitted it."""
    mark = session.output.mark()
    second = subprocess.run([os.path.abspath(options.binary), link], env=session.env,
                            cwd=session.home, timeout=30)
    check(second.returncode == 0, f"the second start ends with 0, not {second.returncode}")
    wait_until(lambda: session.output.since(mark).count("Successfully emitted deep-link event") >= 2,
               "the link's two deep-link events", 10)


def check_sign_in_link(session, check, options):
    """A sign-in started in the app, completed by a link handed over by a second start; a link
    that arrives while no sign-in is pending is ignored."""
    driver, backend = session.driver, options.backend
    open_sign_in_page(driver, backend.origin)
    start_again_with(session, options, UNASKED_LINK, check)
    time.sleep(1)
    check(page(driver)["path"] == "/login" and not backend.calls("/retrieve-oauth-tokens/"),
          "a sign-in link without a pending sign-in was taken")
    click(driver, "//button[normalize-space()='Sign in with Microsoft']", "the Microsoft button")
    opened = wait_until(lambda: backend.calls("/microsoft-login"), "the sign-in window's page", 20)
    check(opened and opened[0]["method"] == "GET", f"the sign-in window loaded the back end's page: {opened}")

    start_again_with(session, options, LINK, check)
    signed_in = wait_until(lambda: page_showing(driver, "/dashboard", "Successfully signed in with Microsoft"),
                           "the app signed in", 30)
    print("signed in at", signed_in["path"])
    check(signed_in["path"] == "/dashboard/support", f"the page after the link: {signed_in['path']}")
    exchanges = [r["path"] for r in backend.calls("/retrieve-oauth-tokens/")]
    check(exchanges == [f"/retrieve-oauth-tokens/{SESSION_ID}"], f"token exchanges: {exchanges}")
    check(any(r["bearer"] for r in backend.calls("/me")), "GET /me carried the new access token")

    stored = [line for line in session.output.lines()
              if line.startswith("[TOKEN_MANAGER] Token stored in keyring for service: quorvelant")]
    check(any("key: refresh_token" in line for line in stored)
          and any("key: access_token" in line for line in stored), f"tokens in the keyring: {stored}")
    found = subprocess.run(["secret-tool", "search", "--all", "target", "refresh_token.quorvelant"],
                           env=session.env, capture_output=True, text=True, timeout=30)
    check("attribute.user = refresh_token" in found.stdout + found.stderr,
          "the Secret Service holds the refresh token")
    check(not any("session_id=e2e-" in line for line in session.output.lines()), "a session id was printed")


def in_order(lines, patterns):
    """The first pattern (a regular expression) not matched by the lines in order, or None."""
    at = 0
    for pattern in patterns:
        while at < len(lines) and not re.search(pattern, lines[at]):
            at += 1
        if at == len(lines):
            return pattern
        at += 1
    return None


def check_relay_lines(session, check, options, mark):
    check_request = (r'^Request data: \{"request_type":\{"CheckForUpdate":\{"current_version":"0\.3\.17",'
                     r'"endpoints":\["' + re.escape(options.backend.origin) +
                     r'/api/updater"\],"pub_key":"[A-Za-z0-9+/=]{152}"\}\}\}$')
    reached = {
        "debug": [r"^Successfully connected to debug pipe via Unix socket API!$",
                  r"^Received response from debug pipe \(\d+ bytes\): .*Pong from debug pipe server!"],
        "service": [r"^Successfully connected to updater service$",
                    r'^Response: \{"success":true,"message":"Update check started in background"'],
    }[options.service_mode]
    lines = session.output.since(mark)
    missing = in_order(lines, [r"^Local socket connection attempt to updater service$",
                               r"^Adding public key to CheckForUpdate request$", check_request,
                               *reached, r"^Cached response for future identical requests$"])
    check(missing is None, f"relay line {missing!r} missing from:\n  " + "\n  ".join(lines))

    service_lines = line_texts(read(options.service_log))
    served = {
        "debug": [r"^Debug pipe server received \d+ bytes: .*CheckForUpdate"],
        "service": [r"^Service pipe received request", check_request,
                    r"^Update check thread: Making request to " + re.escape(options.backend.origin) + "/api/updater$",
                    r"^Update check thread: Newer version 0\.4\.0 available$",
                    r"^Service pipe received request", r'^Request data: \{"request_type":\{"GetUpdateStatus":null\}\}$'],
    }[options.service_mode]
    missing = in_order(service_lines, served)
    check(missing is None, f"service line {missing!r} missing from:\n  " + "\n  ".join(service_lines))
    if options.service_mode == "service":
        check(options.backend.calls("/updater"), "the service fetched the fake back end's manifest")
        check(not any("DownloadAndInstall" in line for line in service_lines),
              "an install was asked for after Cancel")


def check_for_updates(session, check, options):
    driver, x11 = session.driver, X11()
    mark = session.output.mark()
    click(driver, "//button[@aria-label='Account menu']", "the account menu")
    click(driver, "//*[@role='menuitem' and normalize-space()='Check for Updates']",
          "the Check for Updates item")
    title = DIALOG_TITLE[options.service_mode]
    dialog = wait_until(lambda: x11.window_titled(title), f"the dialog {title!r}", 60)
    application = os.path.basename(options.binary)
    shown = wait_until(lambda: message_dialogs(application), "the dialog's texts", 10)
    print("dialogs:", shown)
    check(shown == [DIALOG_TEXTS[options.service_mode]], f"the dialog {title!r} says: {shown}")
    save_screenshot(options.artifacts, f"desktop-updater-{options.service_mode}-dialog.png", check)

    # "OK", or "Cancel" for the offered update: the check ends and nothing is installed.
    press(application, DIALOG_TEXTS[options.service_mode]["buttons"][0])
    wait_until(lambda: not x11.exists(dialog), "the dialog to close", 10)
    click(driver, "//button[@aria-label='Account menu']", "the account menu again")
    wait_until(lambda: "Check for Updates" in page(driver)["text"]
               and "Checking for Updates..." not in page(driver)["text"],
               "the menu item to be free after the check", 10)
    check_relay_lines(session, check, options, mark)


def check_link_and_update(session, check, options):
    check_sign_in_link(session, check, options)
    check_for_updates(session, check, options)


def add_arguments(parser):
    parser.add_argument("--service-mode", choices=["debug", "service"], required=True)
    parser.add_argument("--service", required=True, help="quorvelant-updater-service")
    parser.add_argument("--service-manager", required=True, help="updater-service/tests/service_manager.py")
    parser.add_argument("--fake-backend", nargs="+", required=True, help="command that serves the fake back end")


if __name__ == "__main__":
    run_test(check_link_and_update, add_arguments, prepare)
