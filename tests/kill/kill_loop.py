#!/usr/bin/env python3
"""Kills writes with SIGKILL at random moments and checks what they leave.

`dolvane random --characters` and Save Custom Set (through custom_set_saver) are
started over and over into the same folders and killed partway. After every kill
each target must be byte for byte either the old file or the complete new one,
and a custom set may mix its old and new files only while it renames them, which
is quick. The next run into a folder removes the temporaries that a killed run
left there and says so once on standard error; after it none is left.

Usage: kill_loop.py DOLVANE CUSTOM_SET_SAVER [--kills N] [--seed S]
(100 kills of each by default; the test suite runs fewer.)"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

TEMPORARY = re.compile(r"^\.dolvane-(\d+)-[a-z0-9]{6}-.*\.tmp$")
COUNT = 300  # characters per run: enough files that kills land among the writes
ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def files_in(folder):
    """The folder's files by name, temporaries apart."""
    found, temporaries = {}, []
    for name in sorted(os.listdir(folder)):
        if TEMPORARY.match(name):
            temporaries.append(name)
        else:
            with open(os.path.join(folder, name), "rb") as f:
                found[name] = f.read()
    return found, temporaries


def random_command(program, top, seed):
    return [program, "random", "--count", str(COUNT), "--seed", str(seed), "-o", os.path.join(top, "out", "crowd.png"),
            "--characters", os.path.join(top, "characters")]


def make_folders(top):
    for sub in ("out", "characters"):
        os.makedirs(os.path.join(top, sub), exist_ok=True)
    return [os.path.join(top, "out"), os.path.join(top, "characters")]


def run_whole(command):
    started = time.monotonic()
    done = subprocess.run(command, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed: {done.stderr.decode()}")
    return time.monotonic() - started, done.stderr.decode()


def check_next_start(command, folders, what):
    """The next whole run removes what killed runs left, and says so, once per folder."""
    left = {os.path.realpath(f): files_in(f)[1] for f in folders}
    _, told = run_whole(command)
    for folder, temporaries in left.items():
        line = f'dolvane: removed {len(temporaries)} temporary {"file" if len(temporaries) == 1 else "files"} ' \
               f'left in "{folder}" by a run that was stopped'
        if temporaries and told.count(line) != 1:
            fail(f"{what}: the next start did not say {line!r} once; it said {told!r}")
        if not temporaries and f'left in "{folder}"' in told:
            fail(f"{what}: the next start told of removing files where there were none: {told!r}")
        now = files_in(folder)[1]
        if now:
            fail(f"{what}: temporaries left after the next start in {folder}: {now}")
    return sum(len(t) for t in left.values())


def check_targets(folders, versions, what):
    """Every target is one of its complete versions; gives the version each matched,
    for the targets whose versions differ."""
    matched = []
    for folder in folders:
        found, _ = files_in(folder)
        for name, expected in versions[folder].items():
            bytes_now = found.get(name)
            if bytes_now is None:
                fail(f"{what}: {name} is missing")
            elif bytes_now not in expected:
                fail(f"{what}: {name} is neither the old file nor a complete new one ({len(bytes_now)} bytes)")
            elif expected[0] != expected[1]:
                matched.append(expected.index(bytes_now))
    return matched


def kill_loop(start, kills, delay, folders, versions, what, restore):
    """Starts and kills until `kills` kills landed; gives (kills that left temporaries,
    kills that left old and new files side by side, runs that ended first). After a
    mix, `restore` writes one whole version again, so each kill starts from one."""
    landed = left_temporaries = mixed = finished = 0
    while landed < kills:
        proc, ready = start()
        time.sleep(delay())
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            landed += 1
        else:
            finished += 1
        proc.wait()
        if proc.stdout:
            proc.stdout.close()
        if not ready:
            continue
        label = f"{what}, kill {landed}"
        matched = check_targets(folders, versions, label)
        if len(set(matched)) > 1:
            mixed += 1
            restore()
        temporaries = sum(len(files_in(f)[1]) for f in folders)
        left_temporaries += temporaries > 0
        most = 2 * sum(len(v) for v in versions.values())
        if temporaries > most:
            fail(f"{label}: {temporaries} temporaries pile up (more than {most})")
        if finished > 10 * kills + 20:
            fail(f"{what}: the runs end before the kills land; no kill tested")
            break
    return left_temporaries, mixed, finished


def command_line_loop(program, top, kills):
    references = {}
    for seed in (1, 2):
        folders = make_folders(os.path.join(top, f"seed{seed}"))
        duration, _ = run_whole(random_command(program, os.path.join(top, f"seed{seed}"), seed))
        references[seed] = [files_in(f)[0] for f in folders]
    work = os.path.join(top, "work")
    folders = make_folders(work)
    run_whole(random_command(program, work, 1))
    versions = {folder: {name: [references[1][i][name], references[2][i][name]] for name in references[1][i]}
                for i, folder in enumerate(folders)}

    def start():
        proc = subprocess.Popen(random_command(program, work, random.choice((1, 2))), env=ENV,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return proc, True

    # Most of a run is building the characters; the writes come at its end.
    left, mixed, finished = kill_loop(start, kills, lambda: random.uniform(0.3, 1.1) * duration, folders, versions,
                                      "random --characters", lambda: run_whole(random_command(program, work, 1)))
    removed = check_next_start(random_command(program, work, 1), folders, "random --characters")
    print(f"random --characters: {kills} kills ({finished} runs ended first), {left} left temporaries, "
          f"{mixed} left old and new files side by side; the last start removed {removed}")


def custom_set_loop(saver, top, kills):
    references = []
    for name in ("a", "b"):
        folder = os.path.join(top, "set-" + name)
        os.makedirs(folder)
        run_whole([saver, folder, name, "1"])
        references.append(files_in(folder)[0])
    if len(references[0]) != 240 or references[0] == references[1]:
        sys.exit("the saver did not write two different sets of 240 files")
    work = os.path.join(top, "set-work")
    os.makedirs(work)
    run_whole([saver, work, "a", "1"])
    versions = {work: {name: [references[0][name], references[1][name]] for name in references[0]}}
    timed = subprocess.Popen([saver, work, "b", "4"], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    timed.stdout.readline()  # ready
    started = time.monotonic()
    timed.communicate(timeout=120)
    one_save = (time.monotonic() - started) / 4

    def start():
        proc = subprocess.Popen([saver, work, random.choice("ab")], env=ENV, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL)
        return proc, proc.stdout.readline().strip() == b"ready"

    left, mixed, _ = kill_loop(start, kills, lambda: random.uniform(0, 3 * one_save), [work], versions,
                               "Save Custom Set", lambda: run_whole([saver, work, "a", "1"]))
    removed = check_next_start([saver, work, "a", "1"], [work], "Save Custom Set")
    print(f"Save Custom Set ({one_save * 1000:.0f} ms a set): {kills} kills, {left} left temporaries, {mixed} left a mix of two sets; "
          f"the last start removed {removed}")
    # Files are renamed in one quick pass after all are written, so a mix is rare.
    if mixed > kills // 2:
        fail(f"Save Custom Set: {mixed} of {kills} kills left a mix of two sets")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dolvane")
    parser.add_argument("saver")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    random.seed(seed)
    print(f"kill loop seed {seed}")
    with tempfile.TemporaryDirectory() as top:
        command_line_loop(args.dolvane, top, args.kills)
        custom_set_loop(args.saver, top, args.kills)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
