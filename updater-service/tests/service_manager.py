#!/usr/bin/env python3
"""Plays the service manager (systemd) for quorvelant-updater-service in tests.

It starts the program the way systemd starts a Type=notify service: with NOTIFY_SOCKET
(a datagram socket it listens on) and INVOCATION_ID set, waits for READY=1, and stops it
with SIGTERM, expecting STOPPING=1 and exit code 0 within the stop limit.

As a program:
    service_manager.py [--ready-timeout S] [--stop-timeout S] [--log FILE]
                       [--env NAME=VALUE ...] -- PROGRAM [ARGS...]
It prints "READY pid=<pid>" once the service reports ready, then waits until a line
"stop" (or end of input) arrives on its standard input, or it gets SIGTERM/SIGINT itself.
It then stops the service and prints
"STOPPED exit=<code> seconds=<time> stopping=<yes|no>". Its exit code is 0 only for a
clean stop (exit 0, STOPPING=1 seen, within the limit); 1 otherwise; 2 when the service
never became ready.

As a module: ServiceManager(argv, env=..., log_path=...).start() ... .stop().
"""
import argparse
import os
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import uuid


class ServiceManagerError(Exception):
    pass


class StopResult:
    def __init__(self, exit_code, seconds, stopping_notified):
        self.exit_code = exit_code
        self.seconds = seconds
        self.stopping_notified = stopping_notified

    @property
    def clean(self):
        return self.exit_code == 0 and self.stopping_notified


class ServiceManager:
    def __init__(self, argv, env=None, log_path=None, ready_timeout=10.0):
        self.argv = list(argv)
        self.env = dict(os.environ if env is None else env)
        self.log_path = log_path
        self.ready_timeout = ready_timeout
        self.notifications = []
        self.process = None
        self._folder = tempfile.TemporaryDirectory(prefix="service-manager-")
        self._notify_path = os.path.join(self._folder.name, "notify")
        self._socket = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        self._socket.bind(self._notify_path)
        self._log_file = None

    def start(self):
        env = dict(self.env)
        env["NOTIFY_SOCKET"] = self._notify_path
        env["INVOCATION_ID"] = uuid.uuid4().hex
        output = subprocess.DEVNULL
        if self.log_path:
            self._log_file = open(self.log_path, "ab")
            output = self._log_file
        self.process = subprocess.Popen(self.argv, env=env, stdout=output, stderr=subprocess.STDOUT)
        if not self._wait_for("READY=1", self.ready_timeout):
            self.process.kill()
            self.process.wait()
            raise ServiceManagerError("service did not report READY=1 within %.1f s" % self.ready_timeout)
        return self

    def stop(self, timeout=5.0):
        began = time.monotonic()
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            exit_code = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            exit_code = None
        seconds = time.monotonic() - began
        self._drain()
        self.close()
        return StopResult(exit_code, seconds, any("STOPPING=1" in n for n in self.notifications))

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self._log_file:
            self._log_file.close()
            self._log_file = None
        self._socket.close()
        self._folder.cleanup()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.stop()
        else:
            self.close()

    def _wait_for(self, state, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(state in n for n in self.notifications):
                return True
            if self.process.poll() is not None:
                return False
            self._socket.settimeout(0.05)
            try:
                self.notifications.append(self._socket.recv(4096).decode("utf-8", "replace"))
            except socket.timeout:
                pass
        return False

    def _drain(self):
        self._socket.setblocking(False)
        while True:
            try:
                self.notifications.append(self._socket.recv(4096).decode("utf-8", "replace"))
            except (BlockingIOError, OSError):
                return


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ready-timeout", type=float, default=10.0)
    parser.add_argument("--stop-timeout", type=float, default=5.0)
    parser.add_argument("--log")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("give the program to start after --")
    env = dict(os.environ)
    for item in options.env:
        name, _, value = item.partition("=")
        env[name] = value

    manager = ServiceManager(command, env=env, log_path=options.log, ready_timeout=options.ready_timeout)
    try:
        manager.start()
    except ServiceManagerError as error:
        print("NOT READY: %s" % error, flush=True)
        return 2
    print("READY pid=%d" % manager.process.pid, flush=True)

    stop_requested = threading.Event()
    for number in (signal.SIGTERM, signal.SIGINT):
        signal.signal(number, lambda *_: stop_requested.set())

    def watch_input():
        for line in sys.stdin:
            if line.strip() == "stop":
                break
        stop_requested.set()

    threading.Thread(target=watch_input, daemon=True).start()
    while not stop_requested.wait(0.1):
        if manager.process.poll() is not None:
            break
    result = manager.stop(timeout=options.stop_timeout)
    try:
        print("STOPPED exit=%s seconds=%.2f stopping=%s"
              % (result.exit_code, result.seconds, "yes" if result.stopping_notified else "no"), flush=True)
    except BrokenPipeError:
        pass
    return 0 if result.clean else 1


if __name__ == "__main__":
    sys.exit(main())
