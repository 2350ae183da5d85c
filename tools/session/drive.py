#!/usr/bin/env python3
"""Random sessions through the program's real window on a private Xvfb.

    drive.py --binary build/dolvane --minutes 60 --seed 7 --out /tmp/session
    drive.py --binary build/dolvane --replay /tmp/session/actions.jsonl --out /tmp/again

Every action is one JSON line in the log, so a session can be replayed with the same
actions at the same pace. A crash (the program ended by a signal) or a hang (no answer
to pings for 10 s) is reported with the last actions, the core file and a backtrace;
the exit status is 1 when any happened.
"""
import argparse
import collections
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import a11y  # noqa: E402
import actions  # noqa: E402
import fixtures  # noqa: E402
import sandbox  # noqa: E402
import watch  # noqa: E402
import windows  # noqa: E402
import xproto  # noqa: E402

WINDOW_TIMEOUT = 30.0
MENU_TIMEOUT = 30.0
LAST_ACTIONS = 20


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", required=True, help="the dolvane executable (a copy is run)")
    length = p.add_mutually_exclusive_group()
    length.add_argument("--minutes", type=float)
    length.add_argument("--seconds", type=float)
    p.add_argument("--seed", type=int, default=None, help="seed of the action generator (default: random)")
    p.add_argument("--log", help="action log to write (default: OUT/actions.jsonl)")
    p.add_argument("--replay", help="an action log to repeat instead of drawing actions")
    p.add_argument("--out", help="folder for the log, program output, cores and the summary")
    p.add_argument("--pace", type=float, default=1.0,
                   help="scale the pauses between actions (0.3: about three times brisker)")
    p.add_argument("--keep", action="store_true", help="keep the session's temporary folder")
    args = p.parse_args(argv)
    args.duration = args.seconds if args.seconds is not None else 60 * (args.minutes or 2.0)
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 31)
    return args


class Journal:
    """The JSON-lines log: actions and events, each stamped with session seconds."""

    def __init__(self, path, started):
        self.file = open(path, "w", buffering=1)
        self.started = started
        self.recent = collections.deque(maxlen=LAST_ACTIONS)

    def now(self):
        return round(time.monotonic() - self.started, 3)

    def action(self, number, run, action, stamp):
        line = {"t": stamp, "n": number, "run": run, **action}
        self.recent.append(line)
        self.file.write(json.dumps(line) + "\n")

    def event(self, name, **fields):
        line = {"t": self.now(), "event": name, **fields}
        self.file.write(json.dumps(line) + "\n")
        return line


def read_actions(path):
    with open(path) as f:
        lines = [json.loads(line) for line in f if line.strip()]
    header = next((line for line in lines if line.get("event") == "session"), {})
    return header, [line for line in lines if "kind" in line]


class Session:
    def __init__(self, args, out):
        self.args = args
        self.out = out
        self.started = time.monotonic()
        self.root = tempfile.mkdtemp(prefix="dolvane-session-")
        self.xvfb, self.display = sandbox.start_xvfb(os.path.join(out, "xvfb.log"))
        self.box = sandbox.Sandbox(self.root, args.binary, self.display)
        fixtures.write_all(self.box.dirs["files"])
        self.box.hand_over()
        # One session bus for all runs, as the program's user; its accessibility bus shows
        # each run's menus.
        self.bus = a11y.Bus(self.root, self.box.environment(), self.box.preexec, os.path.join(out, "bus.log"))
        self.bus.start_accessibility()
        self.box.extra_env = self.bus.environment()
        self.link = xproto.WindowManagerLink(self.display)
        self.performer = actions.Performer(self.display, self.link, self.root)
        self.performer.locate_entry = self.locate_entry
        self.journal = Journal(args.log or os.path.join(out, "actions.jsonl"), self.started)
        self.watchdog = watch.Watchdog(self.link)
        self.memory = watch.MemorySampler()
        self.program = None
        self.main_id = None
        self.runs = 0
        self.count = 0
        self.crashes, self.hangs, self.bad_exits = [], [], []
        self.menus, self.tree, self.menu_failures, self.menus_logged = [], None, [], None
        self.coverage = Coverage()

    # --- the program's runs -------------------------------------------------------------

    def start_program(self):
        self.runs += 1
        self.program = sandbox.Program(self.box, self.runs, self.out)
        self.main_id = None
        self.menus, self.tree = [], a11y.Tree(self.bus, self.program.pid)
        self.coverage.new_run()
        self.watchdog.reset()
        self.journal.event("start", run=self.runs, pid=self.program.pid)
        deadline = time.monotonic() + WINDOW_TIMEOUT
        while time.monotonic() < deadline and self.program.exit_status() is None:
            main = self.main_window(self.windows())
            if main:
                self.main_id = main.wid
                time.sleep(0.3)
                self.memory.sample(self.program, self.session_time(), force=True)
                self.read_menus()
                return True
            time.sleep(0.1)
        if self.program.exit_status() is None:
            self.record_hang("no main window %d s after start" % WINDOW_TIMEOUT)
        return False

    def windows(self):
        return windows.visible_windows(self.display, self.program.pid) or []

    def read_menus(self):
        """The main window's menus from its accessibility tree; a run without them is a fault."""
        deadline = time.monotonic() + MENU_TIMEOUT
        why = "no menu bar in the tree"
        while time.monotonic() < deadline and self.program.exit_status() is None:
            try:
                self.menus = self.tree.menu_bar(windows.MAIN_TITLE) or []
            except Exception as e:  # noqa: BLE001 - dbus errors while the program starts
                why = str(e)
                self.menus = []
            if self.menus:
                described = a11y.describe(self.menus)
                if described != self.menus_logged:
                    self.journal.event("menus", run=self.runs, menus=described)
                    self.menus_logged = described
                return
            time.sleep(0.5)
        if self.program.exit_status() is None:
            self.menu_failures.append({"run": self.runs, "why": why})
            self.journal.event("menus_unread", run=self.runs, why=why)
            print("run %d: menus not read from the window: %s" % (self.runs, why), flush=True)

    def locate_entry(self, menu, entry):
        """Where an entry of the open menu is on screen now, from the tree; None unless a
        menu is shown there within 2 s (a loaded machine may be slow to open it)."""
        title = next((t for t in self.menus if t.name == menu), None)
        item = next((e for e in title.entries if e.name == entry), None) if title else None
        deadline = time.monotonic() + 2.0
        while item is not None and time.monotonic() < deadline:
            try:
                x, y, w, h = self.tree.extents(item.node)
            except Exception:  # noqa: BLE001 - the menu closed or the program went
                return None
            shown = [p for p in self.windows() if p.kind == "popup"]
            if any(p.contains(x + w // 2, y + h // 2) for p in shown):
                return [x, y, w, h]
            time.sleep(0.1)
        return None

    @staticmethod
    def main_window(found):
        return next((w for w in found if w.kind == "main"), None)

    def session_time(self):
        return time.monotonic() - self.started

    def check_program(self):
        """Notes an exit and restarts; returns False when the run ended (a new one is up)."""
        status = self.program.exit_status()
        if status is None:
            if self.watchdog.hung(self.main_id):
                self.record_hang("no answer to pings for %d s" % watch.HANG_SECONDS)
            else:
                self.memory.sample(self.program, self.session_time())
                return True
        else:
            self.record_exit(status)
        self.start_program()
        return False

    def record_exit(self, status):
        self.journal.event("exit", run=self.runs, status=status)
        if status < 0:
            self.record_crash(-status)
        elif status != 0:
            self.bad_exits.append({"run": self.runs, "status": status})
            print("run %d exited with status %d" % (self.runs, status), flush=True)

    def collect_core(self, label):
        cores = self.box.core_files()
        if not cores:
            return None
        kept = os.path.join(self.out, "core.%s" % label)
        shutil.move(cores[-1], kept)
        for extra in cores[:-1]:
            os.remove(extra)
        return kept

    def backtrace(self, target, label, core=None):
        """All threads' stacks from a core (or a live process), written beside the log."""
        path = os.path.join(self.out, "backtrace.%s.txt" % label)
        argv = ["gdb", "-batch", "-nx", "-ex", "set pagination off", "-ex", "thread apply all bt full"]
        argv += [self.box.binary, core] if core else ["-p", str(target)]
        try:
            with open(path, "w") as f:
                subprocess.run(argv, stdout=f, stderr=subprocess.STDOUT, timeout=120)
        except (OSError, subprocess.TimeoutExpired) as e:
            with open(path, "a") as f:
                f.write("gdb failed: %s\n" % e)
        return path

    def record_crash(self, signum):
        label = "run%d.%s" % (self.runs, signal.Signals(signum).name)
        # Give the kernel a moment to finish writing the core.
        time.sleep(1.0)
        core = self.collect_core(label)
        report = {"run": self.runs, "signal": signal.Signals(signum).name, "core": core,
                  "after_seconds": round(time.monotonic() - self.program.started, 1),
                  "backtrace": self.backtrace(None, label, core) if core else None,
                  "last_actions": list(self.journal.recent)}
        self.crashes.append(report)
        self.journal.event("crash", **{k: v for k, v in report.items() if k != "last_actions"})
        print_report("CRASH", report)

    def record_hang(self, why):
        state, cpu = self.program.state()
        time.sleep(1.0)
        _, cpu_later = self.program.state()
        label = "run%d.hang" % self.runs
        report = {"run": self.runs, "why": why, "proc_state": state,
                  "cpu_percent": round(100 * (cpu_later - cpu), 1) if cpu is not None and cpu_later is not None else None,
                  "backtrace": self.backtrace(self.program.pid, label),
                  "last_actions": list(self.journal.recent)}
        self.program.abort()
        time.sleep(1.0)
        report["core"] = self.collect_core(label)
        self.hangs.append(report)
        self.journal.event("hang", **{k: v for k, v in report.items() if k != "last_actions"})
        print_report("HANG", report)

    def finish_program(self):
        """Closes the program the way a user would, topmost window first."""
        if not self.program:
            return
        if self.program.exit_status() is not None:
            # It ended after the last look: a crash in the session's last moments counts too.
            self.record_exit(self.program.exit_status())
            return
        deadline = time.monotonic() + 30
        while self.program.exit_status() is None and time.monotonic() < deadline:
            found = self.windows()
            if found and found[0].kind == "popup":
                self.performer.xdotool("key", "Escape")
            elif found:
                self.link.request_close(found[0].wid)
            time.sleep(0.5)
        if self.program.exit_status() is None:
            self.record_hang("did not close within 30 s")
        else:
            self.record_exit(self.program.exit_status())

    # --- actions ------------------------------------------------------------------------

    def do(self, action, found=None):
        if found is None and (action.get("focus") or action["kind"] == "close"):
            found = self.windows()
        target = windows.find_like(found or [], action.get("win"))
        self.count += 1
        self.coverage.action(action)
        self.journal.action(self.count, self.runs, action, self.journal.now())
        self.performer.perform(action, target)

    def drive(self, rng):
        deadline = self.started + self.args.duration
        while time.monotonic() < deadline:
            if not self.check_program():
                continue
            found = self.windows()
            if not found:
                time.sleep(0.1)
                continue
            self.coverage.seen(found)
            ctx = actions.Context(rng, found, fixtures.DIALOG_NAMES, self.menus)
            self.do(actions.plan(ctx), found)
            time.sleep(self.args.pace * pause(rng))

    def replay(self, logged):
        """Repeats logged actions keeping the gaps between them; restarts come as they come."""
        previous_t, previous_start = (logged[0]["t"] if logged else 0.0), time.monotonic()
        for action in logged:
            wait = previous_start + action["t"] - previous_t - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            previous_t, previous_start = action["t"], time.monotonic()
            while not self.check_program():
                pass
            self.do({k: v for k, v in action.items() if k not in ("t", "n", "run")})

    def close(self):
        self.finish_program()
        self.link.close()
        self.bus.stop()
        sandbox.stop(self.xvfb)
        if not self.args.keep:
            shutil.rmtree(self.root, ignore_errors=True)

    def summary(self):
        s = {"duration_s": round(self.session_time(), 1), "actions": self.count, "program_runs": self.runs,
             "crashes": len(self.crashes), "hangs": len(self.hangs), "bad_exits": len(self.bad_exits),
             "menus_unread": len(self.menu_failures),
             "seed": None if self.args.replay else self.args.seed, "binary": os.path.abspath(self.args.binary)}
        s.update(self.memory.figures())
        s.update(self.coverage.figures())
        s["menu_entries_not_on_screen"] = self.performer.entries_not_found
        return s


class Coverage:
    """What the actions reached: each menu entry, each window opened and after which entry,
    and how many actions went to each kind of window."""

    def __init__(self):
        self.entries = collections.Counter()
        self.ways = collections.Counter()
        self.opened = collections.Counter()
        self.opened_after = collections.Counter()
        self.actions_in = collections.Counter()
        self.new_run()

    def new_run(self):
        self.known, self.last_entry = set(), None

    @staticmethod
    def entry_label(action):
        return action["menu"] + (" > " + action["entry"] if action.get("entry") else "")

    def action(self, action):
        if action["kind"] == "menu":
            self.last_entry = self.entry_label(action)
            self.entries[self.last_entry] += 1
            self.ways[action.get("way", "click")] += 1
        described = action.get("win")
        if described:
            self.actions_in[window_label(described["kind"], described["title"])] += 1

    def seen(self, found):
        for w in found:
            if w.wid in self.known:
                continue
            self.known.add(w.wid)
            if w.kind in ("main", "popup"):
                continue
            label = window_label(w.kind, w.title)
            self.opened[label] += 1
            self.opened_after["%s -> %s" % (self.last_entry, label)] += 1

    def figures(self):
        ordered = lambda c: dict(sorted(c.items()))  # noqa: E731
        return {"menu_entries": ordered(self.entries), "menu_ways": ordered(self.ways),
                "windows_opened": ordered(self.opened), "opened_after_entry": ordered(self.opened_after),
                "actions_by_window": ordered(self.actions_in)}


def window_label(kind, title):
    return "%s (%s)" % (title, kind) if title else kind


def pause(rng):
    """Time between actions: mostly brisk, sometimes a user reading the screen."""
    return rng.choice([0.02, 0.04, 0.06, 0.1, 0.15, 0.25]) if rng.random() < 0.95 else rng.uniform(0.5, 2.0)


def print_report(title, report):
    print("==== %s in run %d ====" % (title, report["run"]), flush=True)
    for key, value in report.items():
        if key != "last_actions":
            print("  %s: %s" % (key, value))
    print("  last actions:")
    for line in report["last_actions"]:
        print("    " + json.dumps(line))
    sys.stdout.flush()


def main(argv=None):
    args = parse_args(argv)
    if not a11y.available():
        print("the driver reads the menus over D-Bus: run it with the system python3 (Debian's python3-dbus)",
              file=sys.stderr)
        return 2
    out = os.path.abspath(args.out or tempfile.mkdtemp(prefix="dolvane-drive-"))
    os.makedirs(out, exist_ok=True)
    session = Session(args, out)
    replayed = read_actions(args.replay) if args.replay else None
    session.journal.event("session", seed=None if args.replay else args.seed, binary=os.path.abspath(args.binary),
                          display=session.display, root=session.root,
                          replay=os.path.abspath(args.replay) if args.replay else None)
    try:
        session.start_program()
        if replayed:
            session.replay(replayed[1])
        else:
            session.drive(random.Random(args.seed))
    finally:
        session.close()
    summary = session.summary()
    session.journal.event("summary", **summary)
    session.memory.write_csv(os.path.join(out, "rss.csv"))
    with open(os.path.join(out, "summary.json"), "w") as f:
        json.dump(summary, f, indent=2)
    print("summary: " + json.dumps(summary), flush=True)
    print("log: %s" % (args.log or os.path.join(out, "actions.jsonl")))
    return 1 if session.crashes or session.hangs or session.bad_exits or session.menu_failures else 0


if __name__ == "__main__":
    sys.exit(main())
