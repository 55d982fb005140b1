#!/usr/bin/env python3
"""Desktop end-to-end test: the real quorvelant binary, driven by WebKitWebDriver.

Starts the driver, which starts quorvelant with --automation; checks that window "main"
shows the entry page, makes bridge round trips through the allow-lists and grants, and saves
a screenshot. Run under a display and a session bus (CTest gives it a virtual display of its own).
"""
import http.server
import os
import threading
import time

from desktop_driver import run_test, save_screenshot, wait_for_entry_page, wait_until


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
        first = driver.invoke("plugin:http|fetch", request)
        second = driver.invoke("plugin:http|fetch", request)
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
    opened = driver.invoke("plugin:webview|create_webview_window",
                           {"label": "timezest-scheduler", "url": "/scheduler", "title": "TimeZest"})
    check(opened == {"ok": True, "value": None}, f"open a second window: {opened}")
    others = [h for h in driver.call("GET", "/window/handles") if h != main_handle]
    check(len(others) == 1, "WebDriver sees the second window")
    if not others:
        return
    driver.call("POST", "/window", {"handle": others[0]})
    wait_for_entry_page(driver)
    label = driver.run_sync("return window.__QUORVELANT__.windowLabel;")
    check(label == "timezest-scheduler", "the second window's label")
    for cmd in ["plugin:event|emit", "plugin:os|platform", "get_token"]:
        answer = driver.invoke(cmd, {"event": "x", "service": "s", "key": "k"})
        print("timezest-scheduler", cmd, "->", answer)
        check(not answer["ok"] and "not allowed" in answer["error"], f"{cmd} refused in the scheduler")
    driver.call("POST", "/window", {"handle": main_handle})
    closed = driver.invoke("plugin:window|close", {"label": "timezest-scheduler"})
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
        prevented = driver.run_sync(CLICK, href, target)
        check(prevented == taken, f"click on {href} target={target!r}: intercepted={prevented}")
        time.sleep(0.3)
        where = driver.run_sync("return location.href")
        check(where == "quorvelant://localhost/", f"the app stays after a click on {href}: {where}")


SCRIPT_POLICY = """
const [remote, done] = arguments;
const refused = [];
document.addEventListener("securitypolicyviolation", (e) => refused.push(`${e.effectiveDirective} ${e.blockedURI}`));
const script = document.createElement("script");
script.src = remote;
script.onload = () => finish("ran");
script.onerror = () => finish("refused");
document.head.appendChild(script);
function finish(outcome) {
  const code = URL.createObjectURL(new Blob(["onmessage = (e) => postMessage(e.data + 1);"]));
  const worker = new Worker(code);
  worker.onmessage = (e) => done({ outcome, refused, worker: e.data, ran: window.remoteScriptRan === true });
  worker.onerror = () => done({ outcome, refused, worker: "failed", ran: window.remoteScriptRan === true });
  worker.postMessage(41);
}
"""


def check_script_policy(driver, check):
    """The pages run no script from another origin (the entry page's content security policy);
    workers the page makes from blob addresses (the update-check timer) still start."""
    asked = []

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            asked.append(self.path)
            self.send_response(200)
            self.send_header("Content-Type", "text/javascript")
            self.end_headers()
            self.wfile.write(b"window.remoteScriptRan = true;")

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        remote = f"http://127.0.0.1:{server.server_address[1]}/payload.js"
        result = driver.run_async(SCRIPT_POLICY, remote)
        print("remote script ->", result)
        check(result["outcome"] == "refused" and not result["ran"] and asked == [],
              "a script from another origin is refused before it is asked for")
        check(result["refused"] == [f"script-src-elem {remote}"], "the policy names the refused script")
        check(result["worker"] == 42, "a worker from a blob address runs")
    finally:
        server.shutdown()


SOURCED_LISTEN = """
const done = arguments[0];
window.__sourced = [];
window.__QUORVELANT__.listen("e2e-sourced", (e) => window.__sourced.push(e));
window.__QUORVELANT__.invoke("plugin:event|listen", { event: "e2e-sourced" }).then(() => done(true), done);
"""


def check_events_name_their_window(driver, check):
    """A page's event reaches listeners with the label of the window and the origin of the page
    it came from."""
    driver.run_async(SOURCED_LISTEN)
    driver.invoke("plugin:event|emit", {"event": "e2e-sourced", "payload": {"n": 1}})
    got = wait_until(lambda: driver.run_sync("return window.__sourced"), "the page's own event")
    print("e2e-sourced ->", got)
    check(got == [{"event": "e2e-sourced", "payload": {"n": 1}, "windowLabel": "main",
                   "origin": "quorvelant://localhost"}],
          "an emitted event carries the emitting window's label and page origin")


def check_entry_page(session, check, options):
    driver = session.driver
    state = wait_for_entry_page(driver)
    print("entry page:", state)
    check(state["inside"], "the bridge is not in the page")
    check(state["label"] == "main", "the page is not in window main")
    check(state["url"] == "quorvelant://localhost/", "the entry page opens at the local root")
    check(state["title"] == "Quorvelant", "entry page title")

    version = driver.invoke("plugin:app|version")
    print("plugin:app|version ->", version)
    check(version == {"ok": True, "value": "0.3.17"}, "bridge round trip for the version")

    refused = driver.invoke("plugin:window|set_always_on_top", {"value": True})
    print("plugin:window|set_always_on_top ->", refused)
    check(not refused["ok"] and refused["type"] == "string"
          and "not allowed" in refused["error"], "always-on-top must be refused")

    # Allow-lists, through the real bridge (nothing leaves the machine).
    for cmd, args, text in [
            ("plugin:opener|open_url", {"url": "file:///etc/passwd"}, "Not allowed to open url"),
            ("plugin:http|fetch", {"url": "https://example.com/", "method": "GET"},
             "url not allowed on the configured scope")]:
        answer = driver.invoke(cmd, args)
        print(cmd, "->", answer)
        check(not answer["ok"] and text in answer["error"], f"{cmd} must be refused")

    size = driver.invoke("plugin:window|inner_size")
    print("plugin:window|inner_size ->", size)
    check(size["ok"] and size["value"]["width"] > 0, "window main has a size")

    check_events_name_their_window(driver, check)
    check_script_policy(driver, check)
    check_link_interception(driver, check)
    check_window_without_grants(driver, check)
    check_fetch_keeps_cookies(driver, session.home, check)
    save_screenshot(options.artifacts, "desktop-e2e.png", check)


if __name__ == "__main__":
    run_test(check_entry_page)
