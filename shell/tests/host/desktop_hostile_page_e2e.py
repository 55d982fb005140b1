#!/usr/bin/env python3
"""Desktop end-to-end test: a hostile remote page in the sign-in window.

Window "main" opens "microsoft-auth" on a plain-http page of the test's own, which no grant
covers. The page replaces the globals the bridge uses before calling it and must learn nothing
of its window's nonce. Then, standing in for a page that learnt the nonce anyway, the test reads
it from the program's memory and has the page post raw messages with it: 300,000 levels deep,
oversized, malformed. Each is refused, the program lives, and the bridge answers the next call
in both windows.
"""
import http.server
import os
import re
import threading

from desktop_driver import run_test, wait_for_entry_page, wait_until
from x11_windows import X11

TITLE = "Jexa Helpdesk v0.3.17"
LABEL = "microsoft-auth"
REFUSED_GET_TOKEN = f'Command get_token not allowed on window "{LABEL}" for this page'
INVALID = "invalid bridge message"

REMOTE_PAGE = b"<!doctype html><title>Sign in</title><p>A page of another site</p>"

# Replaces what the bridge might use on its way to the host, calls it, and reports what the
# replacements were handed (as text, once they are taken away again).
WATCH_THE_BRIDGE = """
const done = arguments[0];
const seen = [];
const real = { stringify: JSON.stringify, parse: JSON.parse, String, then: Promise.prototype.then,
               post: window.webkit.messageHandlers.quorvelant.postMessage };
JSON.stringify = function (...args) { seen.push(args); return real.stringify.apply(JSON, args); };
JSON.parse = function (...args) { seen.push(args); return real.parse.apply(JSON, args); };
window.String = function (...args) { seen.push(args); return real.String(...args); };
Object.defineProperty(Object.prototype, "toJSON", {
  get() { seen.push(this); return undefined; }, configurable: true });
window.webkit.messageHandlers.quorvelant.postMessage = function (...args) {
  seen.push(args); return real.post.apply(this, args); };
Promise.prototype.then = function (...args) { seen.push(this); return real.then.apply(this, args); };
JSON.stringify({ probe: "the hooks record" });
const restore = () => {
  Object.assign(JSON, { stringify: real.stringify, parse: real.parse });
  window.String = real.String;
  Promise.prototype.then = real.then;
  delete Object.prototype.toJSON;
  window.webkit.messageHandlers.quorvelant.postMessage = real.post;
};
window.__QUORVELANT__.invoke("get_token", { service: "quorvelant", key: "access_token" })
  .catch((error) => { restore(); done({ error, seen: JSON.stringify(seen) }); });
"""

# Posts raw texts straight to the message handler, as any page can; answers each host reply.
# A text is [head, repeat, times, tail], built in the page.
POST_RAW = """
const [texts, done] = arguments;
const answers = [];
(async () => {
  for (const [head, repeat, times, tail] of texts) {
    try {
      await window.webkit.messageHandlers.quorvelant.postMessage(head + repeat.repeat(times) + tail);
      answers.push("resolved");
    } catch (reply) {
      try { answers.push(JSON.parse(reply.message).error); } catch { answers.push(String(reply)); }
    }
  }
  done(answers);
})();
"""

# The nonce is the one 32-digit hex text in a window's bridge script, which ends with its label.
NONCE_IN_SCRIPT = re.compile(rb'"([0-9a-f]{32})"')
WINDOW_LABEL = re.compile(rb'windowLabel: "([a-z-]+)"')
PAGE = os.sysconf("SC_PAGE_SIZE")


def resident_runs(pid, start, end):
    """The runs of pages in [start, end) that the process has in memory, as (address, length):
    its reservations run to tens of GiB, nearly all untouched."""
    runs = []
    with open(f"/proc/{pid}/pagemap", "rb", 0) as pagemap:
        for chunk_start in range(start, end, PAGE * (1 << 20)):
            chunk_end = min(end, chunk_start + PAGE * (1 << 20))
            pagemap.seek(chunk_start // PAGE * 8)
            raw = pagemap.read((chunk_end - chunk_start) // PAGE * 8)
            entries = memoryview(raw).cast("Q")
            last = -1
            # Untouched pages have all-zero entries: look only at the others, once each.
            for found in re.finditer(rb"[^\x00]", raw):
                index = found.start() // 8
                if index == last or not entries[index] >> 63:  # bit 63: in memory
                    continue
                last = index
                address = chunk_start + index * PAGE
                if runs and runs[-1][0] + runs[-1][1] == address:
                    runs[-1] = (runs[-1][0], runs[-1][1] + PAGE)
                else:
                    runs.append((address, PAGE))
    return runs


def nonce_from_memory(pid, label):
    """The nonce in the bridge script of window `label`, found in the program's writable memory."""
    with open(f"/proc/{pid}/maps") as maps:
        regions = [line.split()[0] for line in maps if line.split()[1].startswith("rw")]
    with open(f"/proc/{pid}/mem", "rb", 0) as mem:
        for region in regions:
            start, end = (int(part, 16) for part in region.split("-"))
            for address, length in resident_runs(pid, start, end):
                try:
                    mem.seek(address)
                    data = mem.read(length)
                except OSError:
                    continue
                for found in NONCE_IN_SCRIPT.finditer(data):
                    owner = WINDOW_LABEL.search(data, found.end(), found.end() + 8000)
                    if owner and owner[1].decode() == label:
                        return found[1].decode()
    return None


def serve_remote_page():
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(REMOTE_PAGE)))
            self.end_headers()
            self.wfile.write(REMOTE_PAGE)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_sign_in_window(driver, origin, check):
    main_handle = driver.call("GET", "/window")
    opened = driver.invoke("plugin:webview|create_webview_window",
                           {"label": LABEL, "url": origin + "/", "title": "Sign in"})
    check(opened == {"ok": True, "value": None}, f"main opens the sign-in window: {opened}")
    others = wait_until(lambda: [h for h in driver.call("GET", "/window/handles") if h != main_handle],
                        "WebDriver to see the sign-in window", 20)
    driver.call("POST", "/window", {"handle": others[0]})
    state = wait_until(lambda: driver.run_sync(
        "return document.readyState === 'complete' && window.__QUORVELANT__ && "
        "{ label: window.__QUORVELANT__.windowLabel, url: location.href };"), "the remote page", 30)
    check(state == {"label": LABEL, "url": origin + "/"}, f"the remote page in the sign-in window: {state}")
    return main_handle


def raw_messages(nonce):
    deep = 300_000
    get_token = '{"nonce":"%s","cmd":"get_token","args":' % nonce
    return [
        ("300,000 arrays deep", [get_token, "[", deep, "]" * deep + "}"]),
        ("300,000 arrays deep, never closed", [get_token, "[", deep, ""]),
        ("300,000 objects deep", [get_token, '{"a":', deep, "0" + "}" * deep + "}"]),
        ("300,000 deep without the nonce", ['{"cmd":"get_token","args":', "[", deep, "]" * deep + "}"]),
        ("17 MiB", [get_token + '{"key":"', "x", 17 * 1024 * 1024, '"}}']),
        ("a number for the nonce", ['{"nonce":1,"cmd":"get_token"}', "", 0, ""]),
        ("an object for the command", ['{"nonce":"%s","cmd":{}}' % nonce, "", 0, ""]),
    ]


def check_hostile_page(session, check, options):
    driver = session.driver
    wait_for_entry_page(driver)
    x11 = X11()
    pid = x11.pid(wait_until(lambda: x11.window_titled(TITLE), "window main"))
    server = serve_remote_page()
    try:
        origin = f"http://127.0.0.1:{server.server_address[1]}"
        main_handle = open_sign_in_window(driver, origin, check)

        watched = driver.run_async(WATCH_THE_BRIDGE)
        check(watched["error"] == REFUSED_GET_TOKEN, f"get_token from the remote page: {watched['error']}")
        check("the hooks record" in watched["seen"], "the page's replacements were called")

        nonce = nonce_from_memory(pid, LABEL)
        check(nonce is not None, "the sign-in window's nonce in the program's memory")
        if nonce is None:
            return
        check(nonce not in watched["seen"] and "nonce" not in watched["seen"],
              f"the page's replacements saw the nonce: {watched['seen'][:300]}")

        messages = raw_messages(nonce)
        answers = driver.run_async(POST_RAW, [text for _, text in messages])
        print("raw messages ->", answers)
        for (what, _), answer in zip(messages, answers):
            check(answer == INVALID, f"{what}: {answer}")

        # The program lives and its bridge answers the next call, in both windows.
        again = driver.invoke("get_token", {"service": "quorvelant", "key": "access_token"})
        check(again == {"ok": False, "error": REFUSED_GET_TOKEN, "type": "string"},
              f"the remote page's next call: {again}")
        driver.call("POST", "/window", {"handle": main_handle})
        version = driver.invoke("get_app_version")
        check(version == {"ok": True, "value": "0.3.17"}, f"get_app_version in main afterwards: {version}")
        crashes = [line for line in session.output.lines()
                   if re.search(r"terminate called|Segmentation|Aborted|panic", line)]
        check(crashes == [], f"the program reported a crash: {crashes}")
    finally:
        server.shutdown()


if __name__ == "__main__":
    run_test(check_hostile_page)
