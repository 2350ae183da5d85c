#!/usr/bin/env python3
"""`dolvane random` with more than 1000 characters counts them on a terminal, one
line that overwrites itself and ends at the total; with standard error on a pipe,
or with 1000 or fewer, it writes nothing there. Usage: progress_on_terminal.py DOLVANE"""
import os
import pty
import subprocess
import sys
import tempfile

program = sys.argv[1]
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}


def run(count, on_terminal, folder):
    cmd = [program, "random", "--count", str(count), "--seed", "3", "-o", os.path.join(folder, f"{count}.png")]
    if not on_terminal:
        done = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        return done.returncode, done.stderr.decode()
    main, side = pty.openpty()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=side)
    os.close(side)
    out = b""
    while True:
        try:
            chunk = os.read(main, 4096)
        except OSError:  # the terminal closes when the program ends
            break
        if not chunk:
            break
        out += chunk
    os.close(main)
    return proc.wait(timeout=120), out.decode()


failures = []
with tempfile.TemporaryDirectory() as folder:
    status, text = run(1200, True, folder)
    # The terminal turns the final "\n" into "\r\n".
    counts = [part for part in text.replace("\r\n", "\n").split("\r") if part]
    if status != 0:
        failures.append(f"1200 on a terminal: exit {status}")
    if not counts or counts[-1] != "1200 of 1200 characters\n":
        failures.append(f"1200 on a terminal: the line does not end at the total: {text!r}")
    if "100 of 1200 characters" not in counts:
        failures.append(f"1200 on a terminal: no count on the way: {text!r}")
    for count, on_terminal in ((1200, False), (1000, True)):
        status, text = run(count, on_terminal, folder)
        if status != 0 or text:
            where = "a terminal" if on_terminal else "a pipe"
            failures.append(f"{count} on {where}: exit {status}, standard error {text!r}")
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
