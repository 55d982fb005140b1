#!/usr/bin/env python3
"""Start-up benchmark: quorvelant vs Chromium --app on the same built web files.

Per run: the start-up timeline from starting the program to the first paint of the app's
content (the page reports it: through the bridge in quorvelant, with fetch in Chromium),
then the memory (RSS and PSS) of the program's whole process tree 2 s later. The first
--idle-runs runs of each program also stay 20 s on the first screen of a signed-out start
for the idle memory.
Prints medians.
"""
import argparse
import http.server
import os
import re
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
TICKS = os.sysconf("SC_CLK_TCK")

STEPS = ["main", "context built", "single instance registered", "window shown",
         "web process started", "index.html requested", "entry chunk requested",
         "entry chunk run", "first content rendered", "first paint"]


def now_ms():
    return time.time() * 1000


class Run:
    """What one start reported: its request times and the page's own marks."""

    def __init__(self):
        self.event = threading.Event()
        self.requests = {}  # path -> first request, ms since the epoch
        self.page = {}

    def request(self, path):
        self.requests.setdefault(path, now_ms())


def serve(dist, current):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=dist, **kwargs)

        def do_GET(self):
            parsed = urllib.parse.urlparse(self.path)
            run = current[0]
            if parsed.path == "/first-paint":
                query = urllib.parse.parse_qs(parsed.query)
                run.page = {"first paint": float(query["t"][0]),
                            "entry chunk run": float(query["dcl"][0]),
                            "first content rendered": float(query["content"][0])}
                run.event.set()
                self.send_response(204)
                self.end_headers()
                return
            run.request("/index.html" if parsed.path == "/" else parsed.path)
            if not os.path.exists(os.path.join(dist, parsed.path.lstrip("/"))):
                self.path = "/index.html"  # the app's routes, as the host serves them
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def processes(pid):
    """pid and all its descendants, each as (pid, start in clock ticks, comm, cmdline)."""
    children, found = {}, []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    ppid = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    todo = [pid]
    while todo:
        current = todo.pop()
        todo.extend(children.get(current, []))
        try:
            with open(f"/proc/{current}/stat") as stat:
                text = stat.read()
            with open(f"/proc/{current}/cmdline", "rb") as cmdline:
                args = cmdline.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        comm = text[text.index("(") + 1:text.rindex(")")]
        found.append((current, int(text.rsplit(")", 1)[1].split()[19]), comm, args))
    return found


def kind(comm, args):
    """Which of a program's processes this is: web process, renderer, GPU process..."""
    for arg in " ".join(args).split():  # Chromium rewrites its command line as one string
        if arg.startswith("--type="):
            return arg[len("--type="):]
    return {"WebKitWebProces": "web process", "WebKitNetworkPr": "network process"}.get(comm, "program")


def memory_kib(pid):
    """RSS and PSS of the whole tree, and PSS by kind of process."""
    rss = pss = 0
    by_kind = {}
    for member, _, comm, args in processes(pid):
        try:
            with open(f"/proc/{member}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        value = int(line.split()[1])
                        pss += value
                        by_kind[kind(comm, args)] = by_kind.get(kind(comm, args), 0) + value
        except OSError:
            pass
    return rss, pss, by_kind


def cpu_ms(pid):
    """CPU time (user and system) the whole tree has used so far, less sensitive than
    wall time to other load on the machine."""
    ticks = 0
    for member, _, _, _ in processes(pid):
        try:
            with open(f"/proc/{member}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            pass
    return ticks * 1000 / TICKS


def web_process_start(pid):
    """ms from the program's start to the start of its first page process."""
    tree = processes(pid)
    root = next(start for member, start, _, _ in tree if member == pid)
    pages = [start for _, start, comm, args in tree
             if kind(comm, args) in ("web process", "renderer")
             and "--extension-process" not in " ".join(args)]
    return (min(pages) - root) * 1000 / TICKS if pages else None


def read_marks(path):
    """The program's own start-up marks ("startup-mark <ms> <step>"), first of each step."""
    marks = {}
    with open(path, errors="replace") as log:
        for line in log:
            if line.startswith("startup-mark "):
                _, at, step = line.rstrip("\n").split(" ", 2)
                marks.setdefault(step, float(at))
    return marks


def measure(command, env, current, entry, settle, idle):
    run = current[0] = Run()
    log = tempfile.NamedTemporaryFile(prefix="quorvelant-bench-", suffix=".log", delete=False)
    start = now_ms()
    process = subprocess.Popen(command, env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=log)
    try:
        if not run.event.wait(60):
            raise RuntimeError(f"no first paint from {command[0]} (its output: {log.name})")
        cpu = cpu_ms(process.pid)
        web_process = web_process_start(process.pid)
        time.sleep(settle)
        memory = memory_kib(process.pid)
        idle_memory = None
        if idle:
            time.sleep(max(0.0, run.page["first paint"] / 1000 + idle - time.time()))
            idle_memory = memory_kib(process.pid)
    finally:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    log.close()
    marks = {step: at for step, at in read_marks(log.name).items() if not step.startswith("request ")}
    requests = dict(run.requests)
    for step, at in read_marks(log.name).items():
        if step.startswith("request "):
            path = step[len("request "):]
            requests.setdefault("/index.html" if path == "/" else path, at)
    os.unlink(log.name)
    for path, step in (("/index.html", "index.html requested"), (entry, "entry chunk requested")):
        if path in requests:
            marks[step] = requests[path]
    marks.update(run.page)
    timeline = {step: at - start for step, at in marks.items()}
    if web_process is not None:
        timeline["web process started"] = web_process
    return {"timeline": timeline, "cpu": cpu, "memory": memory, "idle": idle_memory}


def entry_chunk(dist):
    with open(os.path.join(dist, "index.html")) as page:
        found = re.search(r'<script type="module"[^>]*src="([^"]+)"', page.read())
    return found.group(1) if found else None


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def mib(kib):
    return kib / 1024


def print_report(results, runs, idle_seconds):
    names = list(results)
    print(f"\nStart-up timeline, ms after the program was started (median of {runs} runs)")
    print(f"{'step':<28}" + "".join(f"{name:>16}" for name in names))
    for step in STEPS:
        cells = []
        for name in names:
            value = median(s["timeline"].get(step) for s in results[name])
            cells.append(f"{'-' if value is None else f'{value:.0f}':>16}")
        print(f"{step:<28}" + "".join(cells))

    print(f"\n{'program':<16}{'first paint ms':>16}{'CPU ms':>8}{'RSS MiB':>10}{'PSS MiB':>10}"
          f"{'idle RSS':>10}{'idle PSS':>10}")
    medians = {}
    for name, samples in results.items():
        idle = [s["idle"] for s in samples if s["idle"]]
        row = (median(s["timeline"]["first paint"] for s in samples),
               mib(median(s["memory"][0] for s in samples)), mib(median(s["memory"][1] for s in samples)),
               mib(median(i[0] for i in idle) or 0), mib(median(i[1] for i in idle) or 0))
        medians[name] = row
        cpu = median(s["cpu"] for s in samples)
        print(f"{name:<16}{row[0]:>16.0f}{cpu:>8.0f}{row[1]:>10.0f}{row[2]:>10.0f}{row[3]:>10.0f}{row[4]:>10.0f}")
        kinds = sorted({k for i in idle for k in i[2]})
        parts = [f"{k} {mib(median(i[2].get(k, 0) for i in idle)):.0f}" for k in kinds]
        if parts:
            print(f"{'':<16}idle PSS by process (MiB): {', '.join(parts)}")
    print(f"(CPU: user and system time of all the program's processes until the first paint; "
          f"memory 2 s after it; idle: the signed-out start screen shown {idle_seconds:.0f} s, "
          f"median of the first runs)")
    q, c = medians[names[0]], medians[names[1]]
    idle_ratio = f", idle PSS {q[4] / c[4]:.2f}" if c[4] else ""
    print(f"ratio {names[0]}/{names[1]}: first paint {q[0] / c[0]:.2f}, RSS {q[1] / c[1]:.2f}, "
          f"PSS {q[2] / c[2]:.2f}{idle_ratio}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorvelant", required=True, help="built with --dist embedded")
    parser.add_argument("--dist", required=True, help="the same web files, with the probe")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--settle", type=float, default=2.0, help="seconds before reading memory")
    parser.add_argument("--idle", type=float, default=20.0, help="seconds on the signed-out start screen")
    parser.add_argument("--idle-runs", type=int, default=3, help="runs that also read idle memory")
    options = parser.parse_args()

    current = [Run()]
    server = serve(options.dist, current)
    entry = entry_chunk(options.dist)
    results = {"quorvelant": [], "chromium --app": []}
    scratch = tempfile.mkdtemp(prefix="quorvelant-bench-")
    try:
        for run in range(options.runs):
            idle = options.idle if run < options.idle_runs else None
            home = os.path.join(scratch, f"q{run}")
            env = dict(os.environ, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
                       XDG_CACHE_HOME=f"{home}/cache")
            results["quorvelant"].append(
                measure([options.quorvelant], env, current, entry, options.settle, idle))
            profile = os.path.join(scratch, f"c{run}")
            chromium = [options.chromium, f"--app=http://localhost:{PORT}/", f"--user-data-dir={profile}",
                        "--no-first-run", "--no-default-browser-check", "--no-sandbox", "--password-store=basic",
                        "--disable-background-networking", "--disable-component-update",
                        "--disable-sync", "--window-size=1440,900"]
            results["chromium --app"].append(
                measure(chromium, dict(os.environ), current, entry, options.settle, idle))
            print(f"run {run + 1}/{options.runs}: first paint "
                  + ", ".join(f"{name} {samples[-1]['timeline']['first paint']:.0f} ms"
                              for name, samples in results.items()), flush=True)
    finally:
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)
    print_report(results, options.runs, options.idle)
    return 0


if __name__ == "__main__":
    sys.exit(main())
