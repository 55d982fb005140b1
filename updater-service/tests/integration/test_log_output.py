"""The service's lines: a time and a level on a terminal or in a file, the journal's
priority prefix when its output is the journal (JOURNAL_STREAM), printed-and-logged lines
once, and no Windows words."""
import os
import re
import signal
import subprocess

from support import SERVICE, ServiceManager, ServiceManagerError, ServiceTestCase, socket_path, wait_until

PLAIN = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (ERROR|WARN |INFO ) (.*)$")
JOURNAL = re.compile(r"^<([346])>(.*)$")
LEVELS = {"ERROR": "3", "WARN ": "4", "INFO ": "6"}
# Printed (or written on standard error) and logged by the start-up and control steps: once
# for each of the two starts, and once for the one stop.
EACH_START = ("Starting QuorvelantUpdaterService service", "Service main function started",
              "Successfully registered service control handler")
STOP = ("Received stop control event", "Service stopped normally")
WINDOWS_WORDS = ("Windows", "\\\\.\\pipe\\", "Pipe handle", "ReadFile", "registry")


class LogOutputTest(ServiceTestCase):
    def service_lines(self, journal_stream):
        """One start, a refused and an answered request, a second start that is refused, a
        stop: the lines written."""
        open(self.log, "wb").close()
        other = os.path.join(self.folder, "other-stream")
        open(other, "wb").close()
        named = {"own": self.log, "other": other}.get(journal_stream)
        if named:
            info = os.stat(named)
            self.env["JOURNAL_STREAM"] = "%d:%d" % (info.st_dev, info.st_ino)
        manager = ServiceManager([SERVICE], env=self.env, log_path=self.log).start()
        self.request("not json")
        self.request('{"request_type":"GetUpdateStatus"}')
        second = ServiceManager([SERVICE], env=self.env, log_path=self.log)
        with self.assertRaises(ServiceManagerError):
            second.start()
        second.close()
        self.assertTrue(manager.stop().clean)
        manager.close()
        return self.log_text().splitlines()

    def test_lines_carry_time_and_level_or_the_journal_priority(self):
        for journal_stream, form in (("unset", PLAIN), ("own", JOURNAL), ("other", PLAIN)):
            with self.subTest(JOURNAL_STREAM=journal_stream):
                self.env.pop("JOURNAL_STREAM", None)
                lines = self.service_lines(journal_stream)
                parsed = [form.match(line) for line in lines]
                self.assertEqual([line for line, match in zip(lines, parsed) if not match], [])
                texts = [match[2] for match in parsed]
                levels = {text: LEVELS.get(match[1], match[1]) for text, match in zip(texts, parsed)}
                refused = next(t for t in texts if t.startswith("Failed to parse request: "))
                self.assertEqual(levels[refused], "4")
                refused_start = "Failed to start service: another instance serves the socket " + \
                    socket_path(self.runtime_dir)
                self.assertEqual(levels[refused_start], "3")
                self.assertEqual(levels["Service stopped normally"], "6")
                for text in EACH_START:
                    self.assertEqual(texts.count(text), 2, text)
                for text in STOP + (refused_start,):
                    self.assertEqual(texts.count(text), 1, text)
                for word in WINDOWS_WORDS:
                    self.assertEqual([t for t in texts if word in t], [], word)

    def test_debug_mode_speaks_of_sockets_not_pipes_of_windows(self):
        with open(self.log, "wb") as log:
            process = subprocess.Popen([SERVICE, "--debug"], env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        self.assertTrue(wait_until(lambda: "Waiting for client to connect" in self.log_text()))
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(timeout=5), 0)
        texts = [PLAIN.match(line)[2] for line in self.log_text().splitlines()]
        self.assertEqual(texts.count("Starting in standalone debug mode (not as a service)"), 1)
        self.assertIn("Debug mode using pipe: " + socket_path(self.runtime_dir, "quorvelant-updater-debug"), texts)
        self.assertIn("Successfully created pipe with Unix socket API!", texts)
        for word in WINDOWS_WORDS:
            self.assertEqual([t for t in texts if word in t], [], word)
