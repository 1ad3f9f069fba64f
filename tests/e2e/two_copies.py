#!/usr/bin/env python3
"""Two copies of the program in one working folder, their records file held by a third.

Both windows side by side on one virtual X server, driven with real X events (xdotool): each
copy finishes words of word practice while the records file is locked, so its words wait;
copy B ends and keeps them in the waiting file; the lock goes and copy A finishes more words
(it must leave B's waiting lines alone); the lock comes back, A finishes more and ends,
keeping them in the waiting file too; then a copy starts again, takes the waiting file and
finishes one more word. After it and one more start, every word finished is counted exactly
once. Uses the session and word scripts' drivers. Standard library only.

usage: two_copies.py <nrgs executable> <folder for the step screenshots>
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402
import words  # noqa: E402
from session import Failure, expect, keys, xdo  # noqa: E402

NAME = "^나래글판 v1.04$"


def windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", NAME],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
    return {int(w) for w in found}


class Copy(session.Session):
    """One copy of the program in the shared folder, its window at x on the screen."""

    def __init__(self, program, shots, work, x):
        super().__init__(program, shots)
        shutil.rmtree(self.work)
        self.work = work
        self.x = x

    def start(self):
        before = windows()
        env = dict(os.environ, HOME=self.work, QT_QPA_PLATFORM="xcb", NRGS_RANDOM_SEED="1")
        env.pop("NRGS_HOME", None)
        self.process = subprocess.Popen([self.program, "--data-dir", self.work], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.time() + session.TIMEOUT
        while not windows() - before:
            if self.process.poll() is not None or time.time() > deadline:
                raise Failure("copy at %d showed no window" % self.x)
            time.sleep(0.05)
        self.window = (windows() - before).pop()
        xdo("windowmove", "--sync", self.window, self.x, 0)
        self.origin = (self.x, 0)
        self.focus()
        self.until("copy at %d shows the start screen" % self.x,
                   lambda s: s.region(session.TITLE) != bytes(len(s.region(session.TITLE))))

    def focus(self):
        xdo("windowfocus", "--sync", self.window)

    def open_words(self):
        self.focus()
        start = self.shot()
        self.click(words.WORDS_BUTTON)
        chooser = words.band_changes(self, start, "낱말연습 opens at %d" % self.x)
        keys("Return")  # the frequent Korean words
        first = words.band_changes(self, chooser, "a run of words starts at %d" % self.x)
        self.empty = first.region(words.FIELD)
        self.done = 0

    def finish_words(self, count):
        self.focus()
        words.type_words(self, words.SKY_KEYS, self.empty, "copy at %d" % self.x, count, self.done + 1)
        self.done += count


class Lock:
    """A third holder of the records file: a write transaction left open."""

    def __init__(self, path):
        self.db = sqlite3.connect(path, isolation_level=None, timeout=0)
        self.db.execute("PRAGMA journal_mode=WAL")

    def take(self):
        self.db.execute("BEGIN IMMEDIATE")

    def release(self):
        self.db.execute("COMMIT")


def own(work, name):
    """A file of the one learner both copies practise as."""
    return os.path.join(work, "learners", "1", name)


def waiting_lines(work):
    path = own(work, "records-waiting.txt")
    if not os.path.exists(path):
        return 0
    with open(path, "rb") as f:
        return sum(1 for line in f if line.strip())


def counted(work):
    with sqlite3.connect(own(work, "records.db")) as db:
        return db.execute("SELECT COALESCE(SUM(count), 0) FROM word_total").fetchone()[0]


def two_copies(program, shots):
    os.makedirs(shots, exist_ok=True)
    session.WIDTH, session.HEIGHT = (int(n) for n in session.run("xdotool", "getdisplaygeometry").split())
    work = os.path.join(shots, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "nrgs.cfg"), "wb") as f:
        f.write(words.catalogue())
    os.makedirs(own(work, ""))
    with open(os.path.join(work, "learners", "list.txt"), "w") as f:
        f.write("1\t학습자 1\nlast\t1\n")
    with open(own(work, "settings.ini"), "w") as f:
        f.write("screen-size=100\nword-run=50\n")
    for name, line in (("wordsk.nrg", "하늘 나라"), ("wordse.nrg", "sky sun")):
        with open(os.path.join(work, name), "wb") as f:
            f.write(line.encode("cp949"))

    lock = Lock(own(work, "records.db"))
    a, b = Copy(program, shots, work, 0), Copy(program, shots, work, 640)
    copies = [a, b]
    try:
        lock.take()
        a.start()
        b.start()
        a.open_words()
        b.open_words()
        a.finish_words(2)
        b.finish_words(2)
        b.close()  # waits for the lock a moment, then keeps its words in the waiting file
        expect(waiting_lines(work) == 2, "B left %d waiting lines, not 2" % waiting_lines(work))

        lock.release()
        a.finish_words(2)  # A writes its four words, and must not touch B's waiting lines
        deadline = time.time() + session.TIMEOUT
        while counted(work) < 4 and time.time() < deadline:
            time.sleep(0.1)
        expect(counted(work) == 4, "A's words counted %d times, not 4" % counted(work))
        expect(waiting_lines(work) == 2, "B's waiting lines: %d of 2 left" % waiting_lines(work))

        lock.take()
        a.finish_words(2)
        a.close()  # its last two words wait too
        expect(waiting_lines(work) == 4, "%d waiting lines, not 4" % waiting_lines(work))
        lock.release()

        c = Copy(program, shots, work, 0)
        copies.append(c)
        c.start()
        box = c.wait_window("^나래글판$")
        c.save(c.shot(), "the next start tells the waiting words written")
        xdo("windowfocus", "--sync", box)
        keys("Return")
        c.wait_gone("^나래글판$")
        c.open_words()
        c.finish_words(1)
        c.close()
        d = Copy(program, shots, work, 640)
        copies.append(d)
        d.start()
        d.save(d.shot(), "both copies ended, one started again")
        d.close()
        expect(counted(work) == 9, "9 words finished, counted %d times" % counted(work))
        expect(waiting_lines(work) == 0, "%d lines still wait" % waiting_lines(work))
        expect(not os.path.exists(own(work, "records-waiting-unreadable.txt")),
               "lines were set aside")
    finally:
        for copy in copies:
            copy.kill()
    print("9 words finished by two copies sharing a locked records file, each counted once")


def main():
    try:
        two_copies(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure, "(screenshots in %s)" % sys.argv[2])
        return 1
    print("passed; screenshots in", sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
