#!/usr/bin/env python3
"""Kills the real program (SIGKILL) while it writes its settings at close, again and again.

Usage: settings_kill_loop.py PROGRAM [KILLS]   (default 100)

Each round starts the program under a private Xvfb on a settings file whose folder
entry lacks its final "/" (the program writes it back with one, so every close has
a change to write) and whose other group is large enough that the write takes a
few milliseconds. It chooses File > Exit, waits for the settings lock to appear and
kills the program a random moment later. After each kill the settings file must be
the old file or the new one, whole; after the next start no lock may be left.
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

KEPT = "x" * (700 * 1024)
OLD = "[Kept]\nbig=" + KEPT + "\n\n[Settings]\ncustomSetPath=/tmp/kill-loop-parts\n"


def start_x(work):
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out:
        # -displayfd: the number comes once the server takes connections, and two runs never
        # meet; -noreset: the next start must not find the server resetting after a kill.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", "1280x900x24",
                                 "-noreset", "-nolisten", "tcp"], pass_fds=(out.fileno(),),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        with open(display_file) as f:
            number = f.readline().strip()
        if number:
            return xvfb, ":" + number
        time.sleep(0.1)
    sys.exit("Xvfb did not start")


def find_window(env, process):
    for _ in range(600):
        if process.poll() is not None:
            sys.exit("the program ended at start with status %d: %s"
                     % (process.returncode, process.stderr.read().decode(errors="replace")))
        # Only a window that is shown: Qt also makes an unmapped one of the same name.
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Dolvane$"], env=env,
                               capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    sys.exit("no window titled Dolvane")


def choose_exit(window, env):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--window", window, "alt+f"], env=env, check=True)
    time.sleep(0.3)
    # The program may be gone before the key's release reaches its window.
    subprocess.run(["xdotool", "key", "--window", window, "x"], env=env, stderr=subprocess.DEVNULL)


def close_and_wait(app, window, env):
    """File > Exit, chosen again while the program is still there: on a loaded machine
    the menu may not be open yet when its key arrives."""
    for _ in range(20):
        choose_exit(window, env)
        try:
            app.wait(timeout=3)
            return
        except subprocess.TimeoutExpired:
            pass
    sys.exit("the program did not close after File > Exit")


def temporaries(folder):
    return {n for n in os.listdir(folder) if n.startswith("Dolvane.conf.") and not n.endswith("lock")}


def locks(folder):
    """The lock and the guard of its removal."""
    return {n for n in os.listdir(folder) if n.endswith("lock")}


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return None


def main():
    program = sys.argv[1]
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    work = tempfile.mkdtemp()
    xvfb, display = start_x(work)
    env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=os.path.join(work, "config"), QT_QPA_PLATFORM="xcb")
    folder = os.path.join(env["XDG_CONFIG_HOME"], "Dolvane")
    conf = os.path.join(folder, "Dolvane.conf")
    lock = conf + ".lock"
    os.makedirs(folder)
    app = None
    counts = dict.fromkeys(["ended before the kill", "old", "new", "lock left by the kill (killed in the write)",
                            "guard of a lock's removal left by the kill", "temporaries left by the kill",
                            "lock removed by the next start"], 0)
    failures = []

    def start():
        with open(conf, "w") as f:
            f.write(OLD)
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return process, find_window(env, process)

    try:
        # One close without a kill gives the new file.
        app, window = start()
        close_and_wait(app, window, env)
        new = read(conf)
        if new is None or new == OLD or "customSetPath=/tmp/kill-loop-parts/\n" not in new:
            sys.exit("a close without a kill did not write the new settings: %r" % (new or "")[-80:])
        seen = temporaries(folder)
        rng = random.Random(int(os.environ.get("KILL_LOOP_SEED", "1")))
        for round_ in range(1, kills + 1):
            left = locks(folder)
            app, window = start()
            if locks(folder):
                failures.append("round %d: after the start, %s" % (round_, " ".join(sorted(locks(folder)))))
            elif left:
                counts["lock removed by the next start"] += 1
            choose_exit(window, env)
            deadline = time.monotonic() + 10
            while not os.path.exists(lock) and app.poll() is None and time.monotonic() < deadline:
                pass
            # The write holds the lock for a few milliseconds here.
            time.sleep(rng.uniform(0, 0.005))
            if app.poll() is not None:
                counts["ended before the kill"] += 1
            app.send_signal(signal.SIGKILL)
            app.wait()
            app.stderr.close()
            after = read(conf)
            if after == OLD:
                counts["old"] += 1
            elif after == new:
                counts["new"] += 1
            else:
                failures.append("round %d: the settings file is neither the old nor the new one (%s bytes)"
                                % (round_, "no" if after is None else len(after)))
            if os.path.exists(lock):
                counts["lock left by the kill (killed in the write)"] += 1
            if os.path.exists(lock + ".rmlock"):
                counts["guard of a lock's removal left by the kill"] += 1
            now = temporaries(folder)
            counts["temporaries left by the kill"] += len(now - seen)
            seen = now
        # The start after the last kill.
        app, window = start()
        if locks(folder):
            failures.append("after the last start, " + " ".join(sorted(locks(folder))))
        close_and_wait(app, window, env)
        err = app.stderr.read().decode(errors="replace")
        if locks(folder):
            failures.append("a normal close left " + " ".join(sorted(locks(folder))))
        if read(conf) != new:
            failures.append("the last normal close did not write the new settings: " + err)
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        xvfb.kill()
        xvfb.wait()
        subprocess.run(["rm", "-rf", work])
    print("%d kills: %s" % (kills, ", ".join("%s %d" % kv for kv in counts.items())))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
