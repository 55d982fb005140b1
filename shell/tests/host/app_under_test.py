"""The web app in the test build of quorvelant against the web tests' fake back end.

`FakeBackend` runs web/e2e/serveDesktopBackend.mjs and records the calls it answers; the page
helpers read what the app shows and click as a user would.
"""
import json
import subprocess
import threading

from desktop_driver import wait_for_entry_page, wait_until


class FakeBackend:
    """web/e2e/serveDesktopBackend.mjs as a process: its origin and the calls it answered."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        self.origin = None
        self.requests = []
        self.ready = threading.Event()
        threading.Thread(target=self._read, daemon=True).start()
        if not self.ready.wait(60) or not self.origin:
            self.close()
            raise AssertionError("the fake back end did not start")

    def _read(self):
        for line in self.process.stdout:
            kind, _, rest = line.rstrip("\n").partition(" ")
            if kind == "ORIGIN":
                self.origin = rest
                self.ready.set()
            elif kind == "REQUEST":
                self.requests.append(json.loads(rest))
        self.ready.set()

    def calls(self, prefix):
        return [r for r in list(self.requests) if r["path"].startswith(prefix)]

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def page(driver):
    return driver.run_sync("return { path: location.pathname, text: document.body.innerText };")


def page_showing(driver, path_prefix, text):
    shown = page(driver)
    return shown if shown["path"].startswith(path_prefix) and text in shown["text"] else None


COVER = """
const node = document.evaluate(arguments[0], document, null, 9, null).singleNodeValue;
if (!node) return "missing";
const box = node.getBoundingClientRect();
const top = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
return node.contains(top) ? null : (top ? top.outerHTML.slice(0, 120) : "nothing");"""


def click(driver, xpath, what):
    """A real pointer click through WebDriver (the menu opens on pointer down), once nothing
    (a toast, say) covers the element."""
    cover = [None]

    def clickable():
        cover[0] = driver.run_sync(COVER, xpath)
        return cover[0] is None
    try:
        wait_until(clickable, what, 20)
    except AssertionError:
        raise AssertionError(f"{what} is not clickable: {cover[0]}")
    element = driver.call("POST", "/element", {"using": "xpath", "value": xpath})
    driver.call("POST", f"/element/{next(iter(element.values()))}/click", {})


# The fake back end's address for the test build, and today's first automatic update check
# marked done, so the only check is the one the test starts.
POINT_AT_BACKEND = """
localStorage.setItem("e2e_api_url", arguments[0]);
localStorage.setItem("updater_session_start", String(Date.now()));
localStorage.setItem("updater_initial_check_done", "true");
location.assign("/login");"""


def open_sign_in_page(driver, origin):
    wait_for_entry_page(driver)
    driver.run_sync(POINT_AT_BACKEND, origin)
    wait_until(lambda: page_showing(driver, "/login", "Sign in with Microsoft"),
               "the sign-in page on the fake back end", 30)
