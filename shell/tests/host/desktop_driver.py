"""Shared driver of the desktop end-to-end tests: the real quorvelant under WebKitWebDriver.

`desktop_session` starts WebKitWebDriver, which starts quorvelant with --automation in a
fresh data folder; the program's standard output is captured so tests can read its lines.
Pages are reached through `window.__QUORVELANT__`, the bridge the host injects.
"""
import argparse
import contextlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


INVOKE = """
const [cmd, args, done] = arguments;
window.__QUORVELANT__.invoke(cmd, args).then(
  (value) => done({ ok: true, value }),
  (error) => done({ ok: false, error, type: typeof error }));
"""

# Collects the payloads of one event in window.__received[event].
LISTEN = """
const [event, done] = arguments;
window.__received = window.__received || {};
window.__received[event] = [];
window.__QUORVELANT__.listen(event, (e) => window.__received[event].push(e.payload));
window.__QUORVELANT__.invoke("plugin:event|listen", { event }).then(() => done(true), done);
"""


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

    def start(self, binary, capabilities=None):
        options = {"binary": binary, "args": ["--automation"]}
        value = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": options, **(capabilities or {})}}})
        self.session = value["sessionId"]

    def call(self, method, path, body=None):
        return self.request(method, f"/session/{self.session}{path}", body)

    def run_sync(self, script, *args):
        return self.call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        return self.call("POST", "/execute/async", {"script": script, "args": list(args)})

    def invoke(self, cmd, args=None):
        """One bridge call from the page: {ok, value} or {ok: False, error, type}."""
        return self.run_async(INVOKE, cmd, {} if args is None else args)

    def listen(self, event):
        self.run_async(LISTEN, event)

    def received(self, event):
        return self.run_sync("return (window.__received || {})[arguments[0]] || [];", event)


def is_running(pid):
    """Whether the process lives and is not a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def wait_until(probe, what, timeout=30):
    """Polls probe() until it answers something true; returns that answer."""
    deadline = time.time() + timeout
    while True:
        answer = probe()
        if answer:
            return answer
        if time.time() >= deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.2)


PAGE_STATE = """
return { ready: document.readyState, title: document.title,
         root: !!document.getElementById("root"),
         inside: typeof window.__QUORVELANT__ !== "undefined",
         label: window.__QUORVELANT__ && window.__QUORVELANT__.windowLabel,
         url: location.href };"""


def wait_for_entry_page(driver, timeout=30):
    def loaded():
        state = driver.run_sync(PAGE_STATE)
        return state if state["ready"] == "complete" and state["root"] else None
    return wait_until(loaded, "the entry page", timeout)


class Checks:
    """Gathers failed checks so one run reports them all."""

    def __init__(self):
        self.failures = []

    def __call__(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok

    def report(self):
        for failure in self.failures:
            print("FAILED:", failure)
        print("all checks passed" if not self.failures else f"{len(self.failures)} checks failed")
        return 1 if self.failures else 0


# The programs' lines start with their time and level; the tests read the text after it.
LOG_PREFIX = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (?:ERROR|WARN |INFO ) ")


def line_texts(text):
    return [LOG_PREFIX.sub("", line, count=1) for line in text.splitlines()]


class ProgramOutput:
    """The standard output of the driver and the program it started, captured in a file."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as output:
            return line_texts(output.read())

    def mark(self):
        """Where the output stands now; pass it to since() to read what came after."""
        return len(self.lines())

    def since(self, mark):
        return self.lines()[mark:]


class DesktopSession:
    def __init__(self, driver, home, env, output):
        self.driver = driver
        self.home = home
        self.env = env
        self.output = output


@contextlib.contextmanager
def desktop_session(binary, webdriver, extra_env=None, capabilities=None):
    """Starts the program in fresh data folders; the program's output is echoed at the end.
    capabilities: extra WebDriver capabilities of the session (acceptInsecureCerts, say)."""
    home = tempfile.mkdtemp(prefix="quorvelant-e2e-")
    env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
               XDG_CACHE_HOME=f"{home}/cache", XDG_STATE_HOME=f"{home}/state", **(extra_env or {}))
    output = ProgramOutput(os.path.join(home, "stdout.txt"))
    port = free_port()
    with open(output.path, "w") as sink:
        driver_process = subprocess.Popen([webdriver, f"--port={port}"], env=env, stdout=sink)
    driver = Driver(port)
    try:
        driver.wait_ready(time.time() + 30)
        driver.start(os.path.abspath(binary), capabilities)
        yield DesktopSession(driver, home, env, output)
    finally:
        if driver.session:
            with contextlib.suppress(OSError, AssertionError):
                driver.request("DELETE", f"/session/{driver.session}")
        driver_process.terminate()
        driver_process.wait(timeout=10)
        print("---- program output ----")
        print("\n".join(output.lines()))
        shutil.rmtree(home, ignore_errors=True)


def wait_for_paint(driver):
    """Until the page has drawn what its document now holds (two animation frames)."""
    driver.run_async("const done = arguments[0];"
                     "requestAnimationFrame(() => requestAnimationFrame(() => done(true)));")


def save_screenshot(artifacts, name, check):
    """The X server's own picture of the screen (WebDriver's snapshot needs the DMA-BUF
    renderer, which the host leaves off on machines without a GPU)."""
    os.makedirs(artifacts, exist_ok=True)
    path = os.path.join(artifacts, name)
    # Written aside and renamed, so a reader never sees half a picture.
    partial = f"{path}.{os.getpid()}.png"
    subprocess.run(["import", "-window", "root", partial], check=True, timeout=30)
    with open(partial, "rb") as shot:
        check(shot.read(4) == b"\x89PNG", "screenshot is a PNG")
    os.replace(partial, path)
    print("screenshot saved to", path)


def run_test(test, add_arguments=None, prepare=None, capabilities=None):
    """Parses the common arguments (and a test's own: add_arguments(parser)) and runs
    test(session, check, options) in one session. prepare(options, stack), when given, starts
    what the program needs beside it (closed through the ExitStack after the session) and
    answers extra environment variables for the program; capabilities go to the session."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--driver", default="/usr/bin/WebKitWebDriver")
    parser.add_argument("--artifacts", required=True, help="folder for screenshots")
    if add_arguments:
        add_arguments(parser)
    options = parser.parse_args()
    check = Checks()
    try:
        with contextlib.ExitStack() as stack:
            extra_env = prepare(options, stack) if prepare else {}
            session = stack.enter_context(
                desktop_session(options.binary, options.driver, extra_env, capabilities))
            test(session, check, options)
    except AssertionError as error:
        check.failures.append(str(error))
    sys.exit(check.report())
