#!/usr/bin/env python3
"""The ends of a session the learner does not choose: logout, a hang-up, the display gone.

For each way, starts the built program on a virtual X server of its own (Xvfb), in a fresh
working folder, opens key-position practice and its adaptive drill (F8), strikes keys with
real X events (xdotool) and ends the program at once, before the records of the last keys
are due: by SIGTERM, by SIGHUP, by SIGTERM while a dialog is open, and by killing the X
server under it, with and without a dialog open. The key records and the drill's state must be in their files afterwards.
Standard library only.

usage: ending.py <nrgs executable>
"""
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

TIMEOUT = 10.0  # seconds any one step may take on a busy machine
KEYS = 100
KEYS_BUTTON = (300, 320)  # the keyboard at the bottom of the start screen: 자리연습


class Failure(Exception):
    pass


def wait_for(what, test):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("not seen: " + what)


class Display:
    """A virtual X server of its own, so that it can be killed under the program."""

    def __enter__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()
        return self

    def kill(self):
        self.server.terminate()
        self.server.wait()

    def __exit__(self, *exc):
        if self.server.poll() is None:
            self.kill()


def on_display(display, *args):
    return subprocess.run([str(a) for a in args], env=dict(os.environ, DISPLAY=display.name),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout


def xdo(display, *args):
    return on_display(display, "xdotool", *args)


def window(display, name):
    found = xdo(display, "search", "--onlyvisible", "--name", name).split()
    return int(found[-1]) if found else None


def screen(display):
    return on_display(display, "import", "-window", "root", "-depth", "8", "rgb:-")


def settle(display):
    """Waits until the screen stops changing: the program has taken every key sent."""
    last = screen(display)
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        time.sleep(0.3)  # longer than a struck key's flash
        now = screen(display)
        if now == last:
            return now
        last = now
    raise Failure("the screen never settled")


def step(display, before, what):
    """Waits until the screen shows something else than before, and has settled there."""
    wait_for(what, lambda: screen(display) != before)
    return settle(display)


def practise_and_end(program, way):
    """Runs the program until the drill has its keys and ends it the given way; returns its
    working folder, its exit code and what it printed."""
    work = tempfile.mkdtemp(prefix="nrgs-ending-")
    with Display() as display:
        empty = screen(display)
        env = dict(os.environ, HOME=work, DISPLAY=display.name, QT_QPA_PLATFORM="xcb")
        env.pop("NRGS_HOME", None)
        process = subprocess.Popen([program, "--data-dir", work], env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            main = wait_for("the main window", lambda: window(display, "^나래글판 v1.04$"))
            geometry = dict(line.split("=") for line in xdo(display, "getwindowgeometry", "--shell",
                                                             main).decode().split())
            x, y = int(geometry["X"]), int(geometry["Y"])
            start = step(display, empty, "the start screen painted")
            xdo(display, "mousemove", x + KEYS_BUTTON[0], y + KEYS_BUTTON[1], "click", 1)
            keys = step(display, start, "key-position practice")
            xdo(display, "key", "F8")
            step(display, keys, "the adaptive drill")
            # Quicker than the recorder's two seconds: the last keys are still waiting at the end.
            xdo(display, "key", "--delay", 8, *(["a", "s", "d", "f"] * (KEYS // 4)))
            drilled = settle(display)
            if way.startswith("dialog"):
                xdo(display, "key", "Escape")  # back to the start screen, then 환경설정
                step(display, drilled, "the start screen again")
                xdo(display, "key", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return")
                wait_for("the settings dialog", lambda: window(display, "^환경설정$"))
            if way.endswith("display"):
                display.kill()
            else:
                process.send_signal(signal.SIGHUP if way == "SIGHUP" else signal.SIGTERM)
            try:
                code = process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                raise Failure("%s: the program did not end" % way)
            return work, code, process.stdout.read().decode(errors="replace")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


def check(program, way, expected_code):
    work, code, output = practise_and_end(program, way)
    if code != expected_code:
        raise Failure("%s: the program ended with %d, not %d:\n%s" % (way, code, expected_code, output))
    records = os.path.join(work, "learners", "1", "records.db")
    if not os.path.exists(records):
        raise Failure("%s: no records were kept" % way)
    with sqlite3.connect(records) as db:
        strikes = db.execute("SELECT COALESCE(SUM(strikes), 0) FROM key_day").fetchone()[0]
    if strikes != KEYS:
        raise Failure("%s: %d of %d keys were recorded" % (way, strikes, KEYS))
    drill = os.path.join(work, "learners", "1", "keydrill.txt")
    if not os.path.exists(drill):
        raise Failure("%s: the drill's state was not kept" % way)
    with open(drill) as f:
        state = f.read()
    if " key " not in state:
        raise Failure("%s: the drill's state holds no key:\n%s" % (way, state))
    print("%s: ended with %d, %d keys recorded, the drill's state kept" % (way, code, strikes))


def main():
    program = sys.argv[1]
    try:
        check(program, "SIGTERM", 0)
        check(program, "SIGHUP", 0)
        check(program, "dialog", 0)
        check(program, "display", 1)  # Qt's code for a lost display
        check(program, "dialog, then no display", 1)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
