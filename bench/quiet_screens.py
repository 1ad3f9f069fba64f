#!/usr/bin/env python3
"""How often the program wakes on each screen left idle, and how soon a wrong key's ring shows,
in a real window on a virtual X server.

Wake-ups: the voluntary context switches of all the program's threads (from
/proc/PID/task/*/status) over a few seconds with nobody typing, on every screen: start, short
and long practice, key practice, word practice (chooser, typing, summary), the game (chooser,
paused, over), the records and the settings dialog; and over 10 s of the game while words
fall, beside them in the same run.

Key → ring: a key that cannot be right (1) is sent with XTest and the ring strip under the
field is read back from the X server until the ring shows; Backspace takes it away again and
the next key comes after a pause of a random length, on the word screen and on the short
screen in the same run.

usage: tests/e2e/on_xvfb.sh 1920x1080x24 bench/quiet_screens.py <nrgs executable> [size %, 100] [rings, 40]
"""
import ctypes
import os
import random
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import session as e2e  # noqa: E402
import game  # noqa: E402
from session import keys  # noqa: E402

WORDS_BUTTON = (26, 149, 138, 187)
SHORT_BUTTON = (147, 149, 259, 187)
LONG_BUTTON = e2e.LONG_BUTTON
RECORDS_BUTTON = (488, 149, 568, 188)
GAME_BUTTON = game.GAME_BUTTON
KEYS_BUTTON = (280, 300, 320, 340)
SHORT_MARKS = (70, 126, 530, 140)
WORD_MARKS = (176, 216, 426, 228)
WORD_BAND = (40, 52, 560, 250)
GAME_PLAY = (12, 44, 588, 314)
RUN_WORDS = 3
SECONDS = 4.0


def settled(s, rect, shot):
    time.sleep(0.3)
    return s.shot().region(rect) == shot.region(rect)


def catalogue():
    return e2e.catalogue_bytes([("[단문한글]", [("낱말", "wordsk.nrg")]),
                                ("[단문영어]", [("words", "wordse.nrg")]),
                                ("[장문한글]", [("글", "wordsk.nrg")]),
                                ("[장문영어]", [("text", "wordse.nrg")])])


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime


def switches(pid):
    """The times the program's threads went to sleep (voluntary context switches), each
    followed by a wake-up: Qt's painting and X threads wake as well as the main thread."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, task)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def wakeups(s, screen, rows, seconds=SECONDS):
    time.sleep(1.0)  # whatever opening the screen started has settled
    pid = s.process.pid
    n0, c0, t0 = switches(pid), cpu_seconds(pid), time.time()
    time.sleep(seconds)
    n1, c1, t1 = switches(pid), cpu_seconds(pid), time.time()
    rows.append((screen, (n1 - n0) / (t1 - t0), 100 * (c1 - c0) / (t1 - t0)))
    print("%-28s %6.1f wake-ups/s %5.1f %% CPU" % rows[-1], flush=True)


class X:
    """Keys through XTest and pixels read straight from the server."""

    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int)]

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.t = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.d = self.x.XOpenDisplay(None)
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.root = self.x.XDefaultRootWindow(self.d)
        self.x.XGetImage.restype = ctypes.POINTER(X.Image)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(X.Image)]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

    def pixels(self, rect):
        left, top, width, height = rect
        image = self.x.XGetImage(self.d, self.root, left, top, width, height, 0xFFFFFFFF, 2)
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        self.x.XDestroyImage(image)
        return data

    def key(self, keysym):
        code = self.x.XKeysymToKeycode(self.d, keysym)
        self.t.XTestFakeKeyEvent(self.d, code, 1, 0)
        self.t.XTestFakeKeyEvent(self.d, code, 0, 0)
        self.x.XSync(self.d, 0)


def ring_times(s, marks, count):
    """Milliseconds from a wrong key sent to its ring read back, count times."""
    x = X()
    left, top, right, bottom = e2e.scaled(marks)
    rect = (s.origin[0] + left, s.origin[1] + top, right - left, bottom - top)
    clean = x.pixels(rect)
    times = []
    for _ in range(count):
        time.sleep(random.uniform(0.3, 0.6))
        sent = time.perf_counter()
        x.key(0x31)  # 1
        while x.pixels(rect) == clean:
            if time.perf_counter() - sent > 2:
                raise e2e.Failure("no ring after the key")
        times.append(1000 * (time.perf_counter() - sent))
        x.key(0xFF08)  # BackSpace
        deadline = time.perf_counter() + 2
        while x.pixels(rect) != clean and time.perf_counter() < deadline:
            time.sleep(0.002)
    return times


def back_to_start(s, start):
    keys("Escape")
    s.until("back on the start screen", lambda x: x.region(e2e.TITLE) == start.region(e2e.TITLE))


def changed(s, before, what):
    return s.until(what, lambda x: x.region(e2e.TITLE) != before.region(e2e.TITLE))


def measure(s, rings):
    rows, ring_rows = [], []
    with open(s.path("nrgs.cfg"), "wb") as f:
        f.write(catalogue())
    s.write_text("wordsk.nrg", ["하늘 나라"] * 3)
    s.write_text("wordse.nrg", ["sky sun"] * 3)
    s.start()
    start = s.shot()
    wakeups(s, "start screen", rows)

    s.click(SHORT_BUTTON)
    s.wait_window("^단문연습 문장선택$")
    keys("Tab Tab Tab Return")  # every sentence 하늘 나라
    s.wait_gone("^단문연습 문장선택$")
    changed(s, start, "short practice")
    wakeups(s, "short practice", rows)
    ring_rows.append(("short practice", ring_times(s, SHORT_MARKS, rings)))
    wakeups(s, "short practice, after rings", rows)
    back_to_start(s, start)

    s.click(LONG_BUTTON)
    s.wait_window("^장문연습 글선택$")
    keys("Return")
    s.wait_gone("^장문연습 글선택$")
    changed(s, start, "long practice")
    wakeups(s, "long practice", rows)
    back_to_start(s, start)

    s.click(KEYS_BUTTON)
    changed(s, start, "key practice")
    wakeups(s, "key practice", rows)
    back_to_start(s, start)

    s.click(WORDS_BUTTON)
    chooser = changed(s, start, "word chooser")
    wakeups(s, "word practice: chooser", rows)
    keys("Return")
    s.until("a word run", lambda x: x.region(e2e.TITLE) != chooser.region(e2e.TITLE))
    wakeups(s, "word practice: typing", rows)
    ring_rows.append(("word practice", ring_times(s, WORD_MARKS, rings)))
    wakeups(s, "word practice, after rings", rows)
    typing = s.shot()
    for _ in range(RUN_WORDS):
        keys("g k s m f space")  # 하늘 or, for 나라, as many letters
    s.until("the run's summary", lambda x: x.region(WORD_BAND) != typing.region(WORD_BAND)
            and settled(s, WORD_BAND, x))
    wakeups(s, "word practice: summary", rows)
    back_to_start(s, start)

    s.click(GAME_BUTTON)
    chooser = changed(s, start, "game chooser")
    wakeups(s, "game: chooser", rows)
    keys("Up Return")  # the words of a text
    s.wait_window("^단문연습 문장선택$")
    keys("Tab Tab Tab Return")
    s.wait_gone("^단문연습 문장선택$")
    s.until("words fall", lambda x: x.region(GAME_PLAY) != chooser.region(GAME_PLAY))
    wakeups(s, "game: words falling (not idle)", rows, 10.0)
    keys("Escape")
    time.sleep(0.5)
    wakeups(s, "game: paused", rows)
    keys("Return")
    e2e.TIMEOUT = 120  # five words landing
    s.until("the game's summary", lambda x: settled(s, GAME_PLAY, x))
    e2e.TIMEOUT = 10
    wakeups(s, "game: over", rows)
    keys("Escape")
    s.until("back on the start screen", lambda x: x.region(e2e.TITLE) == start.region(e2e.TITLE))

    s.click(RECORDS_BUTTON)
    changed(s, start, "records")
    wakeups(s, "records", rows)
    back_to_start(s, start)

    s.click(e2e.SETUP_BUTTON)
    s.wait_window("^환경설정$")
    wakeups(s, "settings dialog", rows)
    keys("Escape")
    s.kill()

    print("\n| screen | wake-ups a second | CPU |\n| --- | --- | --- |")
    for row in rows:
        print("| %s | %.1f | %.1f %% |" % row)
    print("\n| screen | key → ring, median | 90th percentile | keys |\n| --- | --- | --- | --- |")
    for screen, times in ring_rows:
        times.sort()
        print("| %s | %.1f ms | %.1f ms | %d |" % (screen, statistics.median(times),
                                                 times[int(0.9 * len(times))], len(times)))


def main():
    program = sys.argv[1]
    percent = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rings = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    s = e2e.open_session(program, "/tmp/nrgs-quiet-shots", percent, "word-run=%d\n" % RUN_WORDS)
    try:
        measure(s, rings)
    finally:
        s.kill()


if __name__ == "__main__":
    main()
