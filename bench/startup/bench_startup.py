#!/usr/bin/env python3
"""Start-up benchmark: quorvelant vs Chromium --app on the same built web files.

Measures, per run, the time from starting the program to the first paint of the app's
content (the page reports it: through the bridge in quorvelant, with fetch in Chromium)
and the resident memory of the program's whole process tree once loaded. Prints medians.
"""
import argparse
import http.server
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

PORT = 5173  # in the fetch allow-list of window "main"


class Reports:
    def __init__(self):
        self.event = threading.Event()
        self.value = None


def serve(dist, reports):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=dist, **kwargs)

        def do_GET(self):
            parsed = urllib.parse.urlparse(self.path)
            if parsed.path == "/first-paint":
                reports.value = float(urllib.parse.parse_qs(parsed.query)["t"][0])
                reports.event.set()
                self.send_response(204)
                self.end_headers()
                return
            if not os.path.exists(os.path.join(dist, parsed.path.lstrip("/"))):
                self.path = "/index.html"  # the app's routes, as the host serves them
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def tree(pid):
    """pid and all its descendants."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    ppid = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    found, todo = [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(children.get(current, []))
    return found


def memory_kib(pid):
    rss = pss = 0
    for member in tree(pid):
        try:
            with open(f"/proc/{member}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            pass
    return rss, pss


def measure(command, env, reports, settle):
    reports.event.clear()
    start = time.time() * 1000
    process = subprocess.Popen(command, env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not reports.event.wait(60):
            raise RuntimeError(f"no first paint from {command[0]}")
        first_paint = reports.value - start
        time.sleep(settle)
        rss, pss = memory_kib(process.pid)
        return first_paint, rss, pss
    finally:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorvelant", required=True, help="built with --dist embedded")
    parser.add_argument("--dist", required=True, help="the same web files, with the probe")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=2.0, help="seconds before reading memory")
    options = parser.parse_args()

    reports = Reports()
    server = serve(options.dist, reports)
    results = {"quorvelant": [], "chromium --app": []}
    scratch = tempfile.mkdtemp(prefix="quorvelant-bench-")
    try:
        for run in range(options.runs):
            home = os.path.join(scratch, f"q{run}")
            env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                       XDG_CACHE_HOME=f"{home}/cache")
            results["quorvelant"].append(measure([options.quorvelant], env, reports, options.settle))
            profile = os.path.join(scratch, f"c{run}")
            chromium = [options.chromium, f"--app=http://localhost:{PORT}/", f"--user-data-dir={profile}",
                        "--no-first-run", "--no-default-browser-check", "--no-sandbox", "--password-store=basic",
                        "--disable-background-networking", "--disable-component-update",
                        "--disable-sync", "--window-size=1440,900"]
            results["chromium --app"].append(measure(chromium, dict(os.environ), reports, options.settle))
    finally:
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)

    print(f"{'program':<16}{'first paint ms':>16}{'RSS MiB':>10}{'PSS MiB':>10}   (median of {options.runs})")
    medians = {}
    for name, samples in results.items():
        paint = statistics.median(s[0] for s in samples)
        rss = statistics.median(s[1] for s in samples) / 1024
        pss = statistics.median(s[2] for s in samples) / 1024
        medians[name] = (paint, rss, pss)
        print(f"{name:<16}{paint:>16.0f}{rss:>10.0f}{pss:>10.0f}")
    q, c = medians["quorvelant"], medians["chromium --app"]
    print(f"ratio quorvelant/chromium: first paint {q[0] / c[0]:.2f}, RSS {q[1] / c[1]:.2f}, "
          f"PSS {q[2] / c[2]:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
