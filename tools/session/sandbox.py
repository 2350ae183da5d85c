"""A private X server and a private home for the program, and the program's process.

Everything the program may write lands under one temporary folder: its settings
(XDG_CONFIG_HOME), its home, its working folder (where a core file goes) and its own
folder (the program keeps its custom part sets beside the executable, so the driver
runs a copy of the executable placed in the temporary folder). When the driver runs as
root the program runs as "nobody", so a stray write outside that folder fails instead
of landing in someone's files.
"""
import os
import pwd
import resource
import select
import shutil
import signal
import subprocess
import time

SCREEN = "1280x900x24"


def start_xvfb(log_path):
    """Starts Xvfb on the first free display number; returns (process, ":N")."""
    read_end, write_end = os.pipe()
    with open(log_path, "ab") as log:
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 15
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        proc.kill()
        raise RuntimeError("Xvfb did not report a display number")
    return proc, ":" + number.decode().strip()


def stop(proc, grace=5.0):
    """Ends a helper process the driver started (never the program under test)."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def _unprivileged_user():
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam("nobody")
    except KeyError:
        return None


class Sandbox:
    """The temporary folder tree and the environment the program runs in."""

    def __init__(self, root, binary, display):
        self.root = os.path.abspath(root)
        self.display = display
        self.user = _unprivileged_user()
        self.dirs = {name: os.path.join(self.root, name)
                     for name in ("bin", "home", "config", "cache", "data", "runtime", "work", "files")}
        for path in self.dirs.values():
            os.makedirs(path, exist_ok=True)
        self.extra_env = {}
        self.binary = os.path.join(self.dirs["bin"], "dolvane")
        shutil.copy2(binary, self.binary)
        os.chmod(self.dirs["runtime"], 0o700)
        self.hand_over()

    def hand_over(self):
        """Gives the folder tree to the unprivileged user, if there is one."""
        if not self.user:
            return
        os.chown(self.root, self.user.pw_uid, self.user.pw_gid)
        os.chmod(self.root, 0o755)
        for top, subdirs, files in os.walk(self.root):
            for name in subdirs + files:
                os.chown(os.path.join(top, name), self.user.pw_uid, self.user.pw_gid)

    def environment(self):
        # Sanitizer options pass through, so a sanitizer build can be driven as well.
        env = {key: value for key, value in os.environ.items()
               if key in ("PATH", "LANG", "LC_ALL", "TZ") or key.endswith("SAN_OPTIONS")}
        env.update(DISPLAY=self.display, HOME=self.dirs["home"], XDG_CONFIG_HOME=self.dirs["config"],
                   XDG_CACHE_HOME=self.dirs["cache"], XDG_DATA_HOME=self.dirs["data"],
                   XDG_RUNTIME_DIR=self.dirs["runtime"], QT_QPA_PLATFORM="xcb")
        env.update(self.extra_env)
        return env

    def preexec(self):
        """Runs in the child before exec: cores on, then drop to the unprivileged user."""
        resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        if self.user:
            os.setgroups([])
            os.setgid(self.user.pw_gid)
            os.setuid(self.user.pw_uid)

    def core_files(self):
        work = self.dirs["work"]
        return sorted(os.path.join(work, n) for n in os.listdir(work) if n.startswith("core"))


class Program:
    """One run of the program: start, poll, memory, and its end."""

    def __init__(self, sandbox, run_number, out_dir):
        self.sandbox = sandbox
        self.run_number = run_number
        self.log_path = os.path.join(out_dir, "program-%d.log" % run_number)
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen([sandbox.binary], cwd=sandbox.dirs["work"], env=sandbox.environment(),
                                         preexec_fn=sandbox.preexec, stdin=subprocess.DEVNULL,
                                         stdout=log, stderr=log, start_new_session=True)
        self.pid = self.proc.pid
        self.started = time.monotonic()

    def exit_status(self):
        """None while running; the return code (negative: killed by that signal) after."""
        return self.proc.poll()

    def _proc_file(self, name):
        try:
            with open("/proc/%d/%s" % (self.pid, name)) as f:
                return f.read()
        except OSError:
            return ""

    def rss_kb(self):
        for line in self._proc_file("status").splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
        return None

    def state(self):
        """The /proc state letter and CPU seconds used so far, or (None, None) once gone."""
        stat = self._proc_file("stat")
        if not stat:
            return None, None
        fields = stat[stat.rindex(")") + 2:].split()
        ticks = os.sysconf("SC_CLK_TCK")
        return fields[0], (int(fields[11]) + int(fields[12])) / ticks

    def abort(self):
        """Ends a hung run with SIGABRT so that it leaves a core to read."""
        if self.proc.poll() is None:
            os.kill(self.pid, signal.SIGABRT)
            # A stopped process only acts on the abort once it runs again.
            os.kill(self.pid, signal.SIGCONT)
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                os.kill(self.pid, signal.SIGKILL)
                self.proc.wait()
