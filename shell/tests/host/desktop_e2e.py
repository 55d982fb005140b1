#!/usr/bin/env python3
"""Desktop end-to-end test: the real quorvelant binary, driven by WebKitWebDriver.

Starts the driver, which starts quorvelant with --automation; checks that window "main"
shows the entry page, makes bridge round trips, hands a second start to it, and saves a screenshot.
Run under a display and a session bus (CTest wraps it in xvfb-run and dbus-run-session).
"""
import argparse
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Driver:
    def __init__(self, port):
        self.base = f"http://127.0.0.1:{port}"
        self.session = None

    def request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=60) as response:
                return json.loads(response.read())["value"]
        except urllib.error.HTTPError as error:
            raise AssertionError(f"{method} {path}: {error.code} {error.read().decode()}")

    def wait_ready(self, deadline):
        while time.time() < deadline:
            try:
                return self.request("GET", "/status")
            except (OSError, AssertionError):
                time.sleep(0.2)
        raise AssertionError("WebKitWebDriver did not start")

    def start(self, binary):
        options = {"binary": binary, "args": ["--automation"]}
        value = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": options}}})
        self.session = value["sessionId"]

    def call(self, method, path, body=None):
        return self.request(method, f"/session/{self.session}{path}", body)

    def run_async(self, script, *args):
        return self.call("POST", "/execute/async", {"script": script, "args": list(args)})


INVOKE = """
const [cmd, args, done] = arguments;
window.__QUORVELANT__.invoke(cmd, args).then(
  (value) => done({ ok: true, value }),
  (error) => done({ ok: false, error, type: typeof error }));
"""


def wait_for_entry_page(driver, deadline):
    while time.time() < deadline:
        state = driver.call("POST", "/execute/sync", {"script": """
            return { ready: document.readyState, title: document.title,
                     root: !!document.getElementById("root"),
                     inside: typeof window.__QUORVELANT__ !== "undefined",
                     label: window.__QUORVELANT__ && window.__QUORVELANT__.windowLabel,
                     url: location.href };""", "args": []})
        if state["ready"] == "complete" and state["root"]:
            return state
        time.sleep(0.2)
    raise AssertionError("the entry page did not load")


LISTEN = """
const [event, done] = arguments;
window.__received = [];
window.__QUORVELANT__.listen(event, (e) => window.__received.push(e.payload));
window.__QUORVELANT__.invoke("plugin:event|listen", { event }).then(() => done(true), done);
"""


def check_second_start(driver, binary, env, check):
    """A second start hands its link to the running instance and ends."""
    link = "quorvelant-app://auth/callback?session_id=e2e"
    driver.run_async(LISTEN, "deep-link://new-url")
    second = subprocess.run([binary, link], env=env, timeout=30)
    check(second.returncode == 0, "the second start ends with 0")
    received = []
    deadline = time.time() + 10
    while not received and time.time() < deadline:
        received = driver.call("POST", "/execute/sync",
                               {"script": "return window.__received;", "args": []})
        time.sleep(0.2)
    print("open-url events:", received)
    check(received == [[link]], "the running instance got the open-url event")
    current = driver.run_async(INVOKE, "plugin:deep-link|get_current", {})
    check(current == {"ok": True, "value": [link]}, "the current deep link")


def check_fetch_keeps_cookies(driver, home, check):
    """plugin:http|fetch against loopback: the second request carries the first's cookie,
    and the cookie lands in ".cookies" in the local data folder."""
    seen = []

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            seen.append(self.headers.get("Cookie"))
            self.send_response(200)
            self.send_header("Set-Cookie", "session=e2e; Path=/; Max-Age=3600")
            self.send_header("Content-Type", "text/plain")
            self.end_headers()
            self.wfile.write(b"pong")

        def log_message(self, *args):
            pass

    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 5173), Handler)
    except OSError:
        print("port 5173 is busy (a dev server?): fetch round trip not checked")
        return
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        request = {"url": "http://localhost:5173/ping", "method": "GET", "headers": {}}
        first = driver.run_async(INVOKE, "plugin:http|fetch", request)
        second = driver.run_async(INVOKE, "plugin:http|fetch", request)
        print("plugin:http|fetch ->", first)
        check(first["ok"] and first["value"]["status"] == 200 and first["value"]["body"] == "pong"
              and first["value"]["statusText"] == "OK", "fetch round trip")
        check(second["ok"] and seen == [None, "session=e2e"], f"cookie sent back, saw {seen}")
        jar = os.path.join(home, "data", "com.jexa.quorvelant", ".cookies")
        check(os.path.exists(jar) and "session" in open(jar).read(), "cookies persisted in .cookies")
    finally:
        server.shutdown()


def check_window_without_grants(driver, check):
    """A "timezest-scheduler" window opened by main: its page may call nothing."""
    main_handle = driver.call("GET", "/window")
    opened = driver.run_async(INVOKE, "plugin:webview|create_webview_window",
                              {"label": "timezest-scheduler", "url": "/scheduler", "title": "TimeZest"})
    check(opened == {"ok": True, "value": None}, f"open a second window: {opened}")
    others = [h for h in driver.call("GET", "/window/handles") if h != main_handle]
    check(len(others) == 1, "WebDriver sees the second window")
    if not others:
        return
    driver.call("POST", "/window", {"handle": others[0]})
    wait_for_entry_page(driver, time.time() + 30)
    label = driver.call("POST", "/execute/sync",
                        {"script": "return window.__QUORVELANT__.windowLabel;", "args": []})
    check(label == "timezest-scheduler", "the second window's label")
    for cmd in ["plugin:event|emit", "plugin:os|platform", "get_token"]:
        answer = driver.run_async(INVOKE, cmd, {"event": "x", "service": "s", "key": "k"})
        print("timezest-scheduler", cmd, "->", answer)
        check(not answer["ok"] and "not allowed" in answer["error"], f"{cmd} refused in the scheduler")
    driver.call("POST", "/window", {"handle": main_handle})
    closed = driver.run_async(INVOKE, "plugin:window|close", {"label": "timezest-scheduler"})
    check(closed["ok"], "main closes the scheduler window")


CLICK = """
const [href, target] = arguments;
const link = document.createElement("a");
link.href = href;
if (target) link.target = target;
link.textContent = "link";
document.body.appendChild(link);
const click = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
link.dispatchEvent(click);
link.remove();
return click.defaultPrevented;
"""


def check_link_interception(driver, check):
    """Links leaving the app go to the system's handler; the app's own links stay; no click
    replaces the app (a plain tel: link would otherwise leave an error page)."""
    for href, target, taken in [("tel:+15551234", "_blank", True),
                                ("/dashboard/support", "_blank", False),
                                ("file:///etc/hosts", "_blank", False),
                                ("tel:+15551234", "", False)]:
        prevented = driver.call("POST", "/execute/sync", {"script": CLICK, "args": [href, target]})
        check(prevented == taken, f"click on {href} target={target!r}: intercepted={prevented}")
        time.sleep(0.3)
        where = driver.call("POST", "/execute/sync", {"script": "return location.href", "args": []})
        check(where == "quorvelant://localhost/", f"the app stays after a click on {href}: {where}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--driver", default="/usr/bin/WebKitWebDriver")
    parser.add_argument("--screenshot", required=True)
    options = parser.parse_args()

    home = tempfile.mkdtemp(prefix="quorvelant-e2e-")
    env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
               XDG_CACHE_HOME=f"{home}/cache")
    port = free_port()
    driver_process = subprocess.Popen([options.driver, f"--port={port}"], env=env)
    driver = Driver(port)
    failures = []
    try:
        driver.wait_ready(time.time() + 30)
        driver.start(os.path.abspath(options.binary))
        state = wait_for_entry_page(driver, time.time() + 30)
        print("entry page:", state)
        check = lambda ok, what: ok or failures.append(what)
        check(state["inside"], "the bridge is not in the page")
        check(state["label"] == "main", "the page is not in window main")
        check(state["url"] == "quorvelant://localhost/", "the entry page opens at the local root")
        check(state["title"] == "Quorvelant", "entry page title")

        version = driver.run_async(INVOKE, "plugin:app|version", {})
        print("plugin:app|version ->", version)
        check(version == {"ok": True, "value": "0.3.17"}, "bridge round trip for the version")

        refused = driver.run_async(INVOKE, "plugin:window|set_always_on_top", {"value": True})
        print("plugin:window|set_always_on_top ->", refused)
        check(not refused["ok"] and refused["type"] == "string"
              and "not allowed" in refused["error"], "always-on-top must be refused")

        # Allow-lists, through the real bridge (nothing leaves the machine).
        for cmd, args, text in [
                ("plugin:opener|open_url", {"url": "file:///etc/passwd"}, "Not allowed to open url"),
                ("plugin:http|fetch", {"url": "https://example.com/", "method": "GET"},
                 "url not allowed on the configured scope")]:
            answer = driver.run_async(INVOKE, cmd, args)
            print(cmd, "->", answer)
            check(not answer["ok"] and text in answer["error"], f"{cmd} must be refused")

        size = driver.run_async(INVOKE, "plugin:window|inner_size", {})
        print("plugin:window|inner_size ->", size)
        check(size["ok"] and size["value"]["width"] > 0, "window main has a size")

        check_link_interception(driver, check)
        check_window_without_grants(driver, check)
        check_second_start(driver, options.binary, env, check)
        check_fetch_keeps_cookies(driver, home, check)

        # The X server's own picture of the screen (WebDriver's snapshot needs the
        # DMA-BUF renderer, which the host leaves off on machines without a GPU).
        os.makedirs(os.path.dirname(options.screenshot), exist_ok=True)
        subprocess.run(["import", "-window", "root", options.screenshot], check=True, timeout=30)
        print("screenshot saved to", options.screenshot)
        with open(options.screenshot, "rb") as shot:
            check(shot.read(4) == b"\x89PNG", "screenshot is a PNG")
    except AssertionError as error:
        failures.append(str(error))
    finally:
        if driver.session:
            try:
                driver.request("DELETE", f"/session/{driver.session}")
            except (OSError, AssertionError):
                pass
        driver_process.terminate()
        driver_process.wait(timeout=10)
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
