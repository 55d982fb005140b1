#!/usr/bin/env python3
"""Desktop end-to-end test: only the back end's own page may end a Microsoft sign-in.

Any https page reached in the sign-in window may emit events, so the host stamps each page
event with the origin of the page that emitted it and the app believes the success event only
from the back end's origin. The test build of quorvelant runs against the web tests' fake back
end behind an https front of the test's own (the back end's origin); the sign-in window's page
leads to a page of another https origin, which announces a forged session id, and then back to
the back end's page, which announces the genuine one. The forged id signs nobody in; the
genuine one does.
"""
import http.client
import http.server
import os
import ssl
import subprocess
import tempfile
import threading
import time
import urllib.parse

from app_under_test import FakeBackend, click, open_sign_in_page, page, page_showing
from desktop_driver import run_test, wait_until

FORGED_ID = "e2e-forged-6b1d"
GENUINE_ID = "e2e-genuine-93ae"

ANNOUNCE = """<!doctype html><title>Sign in with Microsoft</title><p>%s</p><script>
window.__QUORVELANT__.invoke("plugin:event|emit",
  { event: "microsoft-auth-success", payload: { sessionId: %r } })
  .finally(() => fetch("/emitted", { cache: "no-store" }))
  .then(%s);
</script>"""

# Waits for the test's word, then goes back to the back end's page.
PROCEED = """async () => {
  while (!(await fetch("/proceed", { cache: "no-store" })).ok) {
    await new Promise((done) => setTimeout(done, 200));
  }
  location.assign(%r);
}"""

HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "content-length"}


def make_certificate(folder):
    """A self-signed certificate for both test origins; the session accepts it."""
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                    "-keyout", key, "-out", cert], check=True, capture_output=True, timeout=60)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


class HttpsSite:
    """A small https server on loopback; answer(handler) serves each request."""

    def __init__(self, host, tls, answer):
        site = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def handle_one(self):
                site.paths.append(urllib.parse.urlsplit(self.path).path)
                answer(self)

            do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = do_OPTIONS = handle_one

        self.paths = []
        self.server = http.server.ThreadingHTTPServer((host, 0), Handler)
        self.server.socket = tls.wrap_socket(self.server.socket, server_side=True)
        self.origin = f"https://{host}:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def send(handler, status, body=b"", content_type="text/html; charset=utf-8"):
    handler.send_response(status)
    handler.send_header("Content-Type", content_type)
    handler.send_header("Content-Length", str(len(body)))
    handler.send_header("Cache-Control", "no-store")
    handler.end_headers()
    handler.wfile.write(body)


def proxy(handler, target):
    """Passes the request on to the fake back end and its answer back."""
    length = int(handler.headers.get("Content-Length") or 0)
    body = handler.rfile.read(length) if length else None
    upstream = http.client.HTTPConnection(target.hostname, target.port, timeout=30)
    headers = {k: v for k, v in handler.headers.items() if k.lower() not in HOP_BY_HOP | {"host"}}
    upstream.request(handler.command, handler.path, body=body, headers=headers)
    answer = upstream.getresponse()
    data = answer.read()
    handler.send_response(answer.status)
    for key, value in answer.getheaders():
        if key.lower() not in HOP_BY_HOP:
            handler.send_header(key, value)
    handler.send_header("Content-Length", str(len(data)))
    handler.end_headers()
    handler.wfile.write(data)
    upstream.close()


def prepare(options, stack):
    folder = tempfile.mkdtemp(prefix="quorvelant-signin-origin-")
    stack.callback(lambda: subprocess.run(["rm", "-rf", folder], check=False))
    tls = make_certificate(folder)
    options.backend = FakeBackend(options.fake_backend)
    stack.callback(options.backend.close)
    upstream = urllib.parse.urlsplit(options.backend.origin)
    options.proceed = threading.Event()
    sites = {}

    def foreign_page(handler):
        path = urllib.parse.urlsplit(handler.path).path
        if path == "/consent":
            script = PROCEED % (sites["backend"].origin + "/signed-in")
            send(handler, 200, (ANNOUNCE % ("Another site", FORGED_ID, script)).encode())
        elif path == "/proceed":
            send(handler, 200 if options.proceed.is_set() else 404)
        else:
            send(handler, 204)

    def backend_page(handler):
        path = urllib.parse.urlsplit(handler.path).path
        if path == "/api/microsoft-login":
            send(handler, 200, f'<script>location.replace("{sites["foreign"].origin}/consent")</script>'.encode())
        elif path == "/signed-in":
            send(handler, 200, (ANNOUNCE % ("Signed in", GENUINE_ID, "() => {}")).encode())
        elif path == "/emitted":
            send(handler, 204)
        else:
            proxy(handler, upstream)

    sites["foreign"] = HttpsSite("localhost", tls, foreign_page)
    stack.callback(sites["foreign"].close)
    sites["backend"] = HttpsSite("127.0.0.1", tls, backend_page)
    stack.callback(sites["backend"].close)
    options.sites = sites
    return {}


def check_sign_in_origin(session, check, options):
    driver, backend, sites = session.driver, options.backend, options.sites
    open_sign_in_page(driver, sites["backend"].origin)
    click(driver, "//button[normalize-space()='Sign in with Microsoft']", "the Microsoft button")

    # Once emitted, a believed event would close the window before the page reports it.
    wait_until(lambda: "/emitted" in sites["foreign"].paths or backend.calls("/retrieve-oauth-tokens/"),
               "the other site's success event", 30)
    time.sleep(1)
    check(not backend.calls("/retrieve-oauth-tokens/"),
          f"the other site's session id was exchanged: {backend.calls('/retrieve-oauth-tokens/')}")
    check(page(driver)["path"] == "/login", f"the app left the sign-in page: {page(driver)['path']}")

    options.proceed.set()
    signed_in = wait_until(lambda: page_showing(driver, "/dashboard", ""), "the app signed in", 30)
    print("signed in at", signed_in["path"])
    exchanges = [r["path"] for r in backend.calls("/retrieve-oauth-tokens/")]
    check(exchanges == [f"/retrieve-oauth-tokens/{GENUINE_ID}"], f"token exchanges: {exchanges}")
    check("/signed-in" in sites["backend"].paths, "the back end's page was reached")


def add_arguments(parser):
    parser.add_argument("--fake-backend", nargs="+", required=True, help="command that serves the fake back end")


if __name__ == "__main__":
    run_test(check_sign_in_origin, add_arguments, prepare, {"acceptInsecureCerts": True})
