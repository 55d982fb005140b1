#!/usr/bin/env python3
"""Desktop end-to-end test of the program's commands, close-to-hide and deep links.

The real quorvelant, driven by WebKitWebDriver, against a real Secret Service (an unlocked
GNOME Keyring in the test's own D-Bus session): the page calls greet, get_app_version, the
token and pending-notification commands; closing window "main" hides it and the program
lives on; a second start hands its sign-in link over as "deep-link" events. The program's
standard output is checked line by line for the token and deep-link flows.
"""
import datetime
import json
import os
import re
import subprocess
import time

from desktop_driver import LOG_PREFIX, is_running, line_texts, run_test, wait_for_entry_page, wait_until
from x11_windows import X11

TITLE = "Jexa Helpdesk v0.3.17"
SERVICE = "e2e-desk"
# Outside the Basic Multilingual Plane too, so the keyring round trip sees surrogate pairs.
TOKEN = "e2e-token-\U0001F511-4c1d"
SESSION_ID = "e2e-7f3a9c"
LINK = f"quorvelant-app://auth/callback?session_id={SESSION_ID}"
LOGGED_LINK = "quorvelant-app://auth/callback?session_id=[redacted]"

# The web app restores its own session at start and whenever it becomes visible again.
APP_SESSION_LINE = re.compile(r"(service: quorvelant, key: |quorvelant:)(access|refresh)_token\b")
DEEP_LINK_LINES = ("deep link URLs: ", "Emitting deep-link event", "Successfully emitted deep-link",
                   "Error emitting deep-link", "Second instance launched", "Showing main window",
                   "Found deep link URL", "Main window not found")
TIMESTAMP = re.compile(r"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)(?:\.(\d{3}|\d{6}|\d{9}))? UTC")


def check_greet_and_title(session, check, x11):
    driver = session.driver
    greeting = driver.invoke("greet", {"name": "Ada"})
    check(greeting == {"ok": True, "value": "Hello, Ada! You've been greeted from C++!"},
          f"greet: {greeting}")

    main = wait_until(lambda: x11.window_titled(TITLE), "window main titled by the setup step")
    # A stale title on the X window shows that get_app_version retitles it.
    x11.set_title(main, "stale")
    version = driver.invoke("get_app_version")
    check(version == {"ok": True, "value": "0.3.17"}, f"get_app_version: {version}")
    wait_until(lambda: x11.title(main) == TITLE, "get_app_version to retitle window main", 10)
    title = driver.invoke("plugin:window|title")
    check(title == {"ok": True, "value": TITLE}, f"window title operation: {title}")
    return main


def token_lines(session, mark):
    return [line for line in session.output.since(mark)
            if line.startswith("[TOKEN_MANAGER] ") and not APP_SESSION_LINE.search(line)]


def keyring_users(session):
    """The user attribute of every keyring item for our access token, read past the program."""
    found = subprocess.run(["secret-tool", "search", "--all", "target", f"access_token.{SERVICE}"],
                           env=session.env, capture_output=True, text=True, timeout=30)
    return re.findall(r"^attribute\.user = (.*)$", found.stdout + found.stderr, re.MULTILINE)


def check_token_flow(session, check):
    driver = session.driver
    mark = session.output.mark()
    token = {"service": SERVICE, "key": "access_token"}
    steps = [  # command, arguments, answer, lines
        ("store_token", dict(token, value=TOKEN), None, [
            f"store_token called - service: {SERVICE}, key: access_token",
            f"Token cached successfully for {SERVICE}:access_token",
            f"Token stored in keyring for service: {SERVICE}, key: access_token"]),
        ("get_token", token, TOKEN, [
            f"get_token called - service: {SERVICE}, key: access_token",
            f"Returning cached token for {SERVICE}:access_token"]),
        ("clear_token_cache", {}, None, [
            "clear_token_cache called",
            "Token cache cleared - removed 1 entries"]),
        ("get_token", token, TOKEN, [
            f"get_token called - service: {SERVICE}, key: access_token",
            f"No cached token for {SERVICE}:access_token, will fetch from keyring",
            f"Token retrieved from keyring for service: {SERVICE}, key: access_token"]),
        ("delete_token", token, None, [
            f"delete_token called - service: {SERVICE}, key: access_token",
            f"Token removed from cache for {SERVICE}:access_token",
            f"Token deleted from keyring for service: {SERVICE}, key: access_token"]),
        ("get_token", token, None, [
            f"get_token called - service: {SERVICE}, key: access_token",
            f"No cached token for {SERVICE}:access_token, will fetch from keyring",
            f"No token found in keyring for service: {SERVICE}, key: access_token"]),
        ("delete_token", token, None, [
            f"delete_token called - service: {SERVICE}, key: access_token",
            f"Token removed from cache for {SERVICE}:access_token",
            f"Token was not in keyring (already deleted): service: {SERVICE}, key: access_token"]),
    ]
    expected_lines = []
    for step, (command, args, answer, lines) in enumerate(steps):
        got = driver.invoke(command, args)
        check(got == {"ok": True, "value": answer}, f"token step {step} {command}: {got}")
        expected_lines += ["[TOKEN_MANAGER] " + line for line in lines]
        if step == 0:
            check(keyring_users(session) == ["access_token"], "the keyring holds the stored token")
    check(keyring_users(session) == [], "the keyring no longer holds the deleted token")

    got_lines = token_lines(session, mark)
    check(got_lines == expected_lines, "token lines:\n  " + "\n  ".join(got_lines))
    check(not any(TOKEN in line for line in session.output.lines()), "a token value was printed")


def check_pending_notification(session, check):
    driver = session.driver
    data = json.dumps({"ticketId": 42, "title": "Printer <down> & out"})
    mark = session.output.mark()
    for command, args, answer in [("store_pending_notification", {"data": data}, None),
                                  ("get_pending_notification", {}, data),
                                  ("get_pending_notification", {}, data),
                                  ("clear_pending_notification", {}, None),
                                  ("get_pending_notification", {}, None)]:
        got = driver.invoke(command, args)
        check(got == {"ok": True, "value": answer}, f"{command}: {got}")
    lines = [line for line in session.output.since(mark) if "pending notification" in line]
    check(lines == [f"Storing pending notification: {data}",
                    "Successfully stored pending notification in memory",
                    "Getting pending notification from memory storage",
                    f"Found pending notification in memory: {data}",
                    "Getting pending notification from memory storage",
                    f"Found pending notification in memory: {data}",
                    "Clearing pending notification from memory storage",
                    "Successfully cleared pending notification from memory",
                    "Getting pending notification from memory storage",
                    "No pending notification found in memory"],
          "pending notification lines:\n  " + "\n  ".join(lines))


def check_close_hides(session, check, x11, main, close, how):
    """Closing window "main" only hides it; the program stays in the tray."""
    pid = x11.pid(main)
    check(pid is not None and is_running(pid), "window main names a running process")
    check(x11.is_mapped(main), f"window main is shown before {how}")
    close()
    wait_until(lambda: not x11.is_mapped(main), f"window main to hide after {how}", 10)
    # The page's own close-request handler closes once more 100 ms later; still only hidden.
    time.sleep(0.5)
    visible = session.driver.invoke("plugin:window|is_visible")
    check(visible == {"ok": True, "value": False}, f"is_visible after {how}: {visible}")
    check(is_running(pid), f"the program ended after {how}")
    check(not x11.is_mapped(main), f"window main is shown again after {how}")


def click_title_bar_close(driver):
    # A script click: WebDriver's pointer click waits on a window that is gone by then.
    clicked = driver.run_sync("""
        const button = document.getElementById("titlebar-close");
        if (button) button.click();
        return !!button;""")
    if not clicked:
        raise AssertionError("the title bar has no close button")


def logged_payload(event):
    return "Emitting deep-link event with payload: " + json.dumps(
        dict(event, url=event["url"].replace(f"session_id={SESSION_ID}", "session_id=[redacted]")),
        separators=(",", ":"), sort_keys=True)


def emitted_at(timestamp):
    match = TIMESTAMP.fullmatch(timestamp)
    if not match:
        return None
    moment = datetime.datetime.strptime(match[1], "%Y-%m-%d %H:%M:%S")
    micros = int((match[2] or "0").ljust(9, "0")[:6])
    return moment.replace(microsecond=micros, tzinfo=datetime.timezone.utc)


def check_second_start(session, check, binary, x11, main):
    """A second start with a sign-in link, while main is hidden: two "deep-link" events reach
    the page, main comes back, and the second process ends."""
    driver = session.driver
    for event in ["deep-link", "deep-link://new-url"]:
        driver.listen(event)
    mark = session.output.mark()
    before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    second = subprocess.run([binary, LINK], env=session.env, cwd=session.home, timeout=30)
    check(second.returncode == 0, f"the second start ends with 0, not {second.returncode}")
    events = wait_until(lambda: len(driver.received("deep-link")) >= 2 and driver.received("deep-link"),
                        "two deep-link events", 10)
    after = datetime.datetime.now(datetime.timezone.utc)
    print("deep-link events:", events)
    check([(e.get("source"), e.get("url")) for e in events]
          == [("deep_link_extension", LINK), ("second_instance", LINK)], "deep-link sources and urls")
    check(all(sorted(e) == ["source", "timestamp", "url"] for e in events), "deep-link payload keys")
    for e in events:
        moment = emitted_at(e.get("timestamp", ""))
        check(moment is not None and before <= moment <= after, f"timestamp {e.get('timestamp')}")
    check(driver.received("deep-link://new-url") == [[LINK]], "the open-URL event")
    current = driver.invoke("plugin:deep-link|get_current")
    check(current == {"ok": True, "value": [LINK]}, f"the current deep link: {current}")
    wait_until(lambda: x11.is_mapped(main), "the second start to show window main", 10)

    lines = [line for line in session.output.since(mark) if line.startswith(DEEP_LINK_LINES)]
    if len(events) == 2:
        check(lines == [f'deep link URLs: ["{LOGGED_LINK}"]',
                        logged_payload(events[0]),
                        "Successfully emitted deep-link event",
                        f'Second instance launched with arguments: ["{binary}", "{LOGGED_LINK}"], '
                        f"cwd: {session.home}",
                        "Showing main window for second instance",
                        f"Found deep link URL in second instance: {LOGGED_LINK}",
                        logged_payload(events[1]),
                        "Successfully emitted deep-link event"],
              "deep-link lines:\n  " + "\n  ".join(lines))
    check(not any(SESSION_ID in line for line in session.output.lines()), "a session id was printed")


def check_commands(session, check, options):
    binary = os.path.abspath(options.binary)
    driver = session.driver
    wait_for_entry_page(driver)
    x11 = X11()
    main = check_greet_and_title(session, check, x11)
    check_token_flow(session, check)
    check_pending_notification(session, check)
    check_close_hides(session, check, x11, main, lambda: click_title_bar_close(driver),
                      "a click on the title bar's close button")
    shown = driver.invoke("plugin:window|show")
    check(shown["ok"], f"show window main: {shown}")
    wait_until(lambda: x11.is_mapped(main), "window main to show again", 10)
    check_close_hides(session, check, x11, main, lambda: x11.request_close(main),
                      "the window manager's close request")
    check_second_start(session, check, binary, x11, main)
    check_log_file(session, check)


def check_log_file(session, check):
    """The log file holds the program's lines with their time and level, and no secret."""
    path = os.path.join(session.home, "state", "quorvelant", "quorvelant.log")
    with open(path, encoding="utf-8", errors="replace") as log:
        lines = log.read().splitlines()
    check(lines and all(LOG_PREFIX.match(line) for line in lines), "every log file line has its time and level")
    texts = line_texts("\n".join(lines))
    check(f"[TOKEN_MANAGER] store_token called - service: {SERVICE}, key: access_token" in texts,
          "the token lines are in the log file")
    check(any(t.startswith("Emitting deep-link event with payload: ") for t in texts),
          "the deep-link lines are in the log file")
    leaked = [t for t in texts if TOKEN in t or SESSION_ID in t]
    check(not leaked, f"secrets in the log file: {leaked}")
    check(oct(os.stat(path).st_mode & 0o777) == "0o600", "the log file is the user's alone")


if __name__ == "__main__":
    run_test(check_commands)
