"""A fresh Wine prefix for one test run, kept alive with a persistent wineserver.

Wine ends services about 3 s after the last other Wine process has gone; `wineserver -p`
keeps the server, and with it the service under test, alive until `close`."""
import os
import shutil
import subprocess
import tempfile

WINE = os.environ.get("WINE", "/usr/lib/wine/wine64")
WINESERVER = os.environ.get("WINESERVER", "/usr/lib/wine/wineserver")
SYSTEM_ENVIRONMENT = r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment"


def windows_path(unix_path):
    """Wine maps the Unix root to drive Z:."""
    return "Z:" + os.path.abspath(unix_path).replace("/", "\\")


class WinePrefix:
    def __init__(self, system_environment=None):
        """`system_environment`: machine-wide variables, which services start with. Wine's
        service manager reads them once when it starts, so they are set before it does."""
        self.folder = tempfile.mkdtemp(prefix="quorvelant-wine-")
        self.env = dict(os.environ, WINEPREFIX=self.folder, WINEDEBUG="-all", LANG="C.UTF-8",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("DISPLAY", None)
        subprocess.run([WINE, "wineboot", "--init"], env=self.env, check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for name, value in (system_environment or {}).items():
            subprocess.run([WINE, "reg", "add", SYSTEM_ENVIRONMENT, "/v", name, "/d", value, "/f"], env=self.env,
                           check=True, timeout=60, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The boot's server must have ended (and saved the new prefix) before the
        # persistent one starts.
        subprocess.run([WINESERVER, "-w"], env=self.env, check=True, timeout=60)
        subprocess.run([WINESERVER, "-p"], env=self.env, check=True, timeout=30)
        # The first program starts the prefix's own services, which would inherit and hold
        # the output pipes of whatever test program came first.
        subprocess.run([WINE, "sc", "query", "eventlog"], env=self.env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def drive_c(self, *parts):
        return os.path.join(self.folder, "drive_c", *parts)

    def run(self, *arguments, env=None, timeout=60, cwd=None):
        """Runs a Windows program to its end; returns the completed process (text output)."""
        return subprocess.run([WINE, *arguments], env=dict(self.env, **(env or {})), timeout=timeout, cwd=cwd,
                              capture_output=True, text=True, encoding="utf-8", errors="replace")

    def start(self, *arguments, env=None):
        return subprocess.Popen([WINE, *arguments], env=dict(self.env, **(env or {})), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, encoding="utf-8", errors="replace")

    def close(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, timeout=30, check=False)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=30, check=False)
        shutil.rmtree(self.folder, ignore_errors=True)
