#!/usr/bin/env python3
"""A learner's whole session, driven through the program's real window.

Starts the built program on its own virtual X server (Xvfb), in a temporary working
folder, and drives it with real X key and mouse events (xdotool). Each step is checked by
the pixels that matter, read from screenshots (ImageMagick's import); nrgs.cfg and the
records are checked at the end. Standard library only.

usage: session.py <nrgs executable> <folder for the step screenshots> [window size in %]

With a window size, the program is told that size through its own settings file, and every
place below is looked for at that scale.
"""
import ctypes
import os
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WIDTH, HEIGHT = 800, 600  # the X screen's, read again at start
SCALE = 1.0               # the window's size over 600 x 380
TIMEOUT = 10.0  # seconds any one step may take on a busy machine

# The practice texts this session types, put into the working folder before the program
# first starts: the program copies in only the files it lacks, so these stay.
PROVERB = "하늘 나라"                                   # 한글속담, every sentence the same
PROVERB_KEYS = "g k s m f space s k f k Return"
PROVERB_TYPO_START = "g j s m f space"                  # 허늘: the first syllable wrong
PROVERB_TYPO_END = "s k f k Return"
COP_LINES = ["the cat sat", "on a mat", "and the dog", "ran far off", "in the rain", "at dusk"]
AESOP_LINES = ["Once a fox", "saw some grapes", "high on a vine"]

# Places on the 600 x 380 screens, right and bottom edges outside.
SHORT_BUTTON = (147, 149, 259, 187)
LONG_BUTTON = (268, 149, 384, 188)
SETUP_BUTTON = (67, 208, 183, 250)
TITLE = (200, 10, 570, 130)
SHORT_MARKS = (70, 126, 530, 140)          # the strip of error rings under the short field
SHORT_CURRENT = (365, 298, 440, 322)       # 현재타수
SHORT_ERRORS = (255, 326, 320, 350)        # 오타수
LONG_FIRST_LINE = (68, 62, 530, 82)
LONG_AVERAGE = (255, 325, 320, 349)        # 평균타수
LONG_SELECT = (398, 316, 487, 350)         # 문장선택


class Failure(Exception):
    pass


def run(*args, **kw):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE, **kw).stdout


def xdo(*args):
    run("xdotool", *[str(a) for a in args])


def keys(names, delay_ms=60):
    xdo("key", "--delay", delay_ms, *names.split())


class Shot:
    """One screenshot of the whole X screen, as RGB bytes."""

    def __init__(self, origin):
        self.rgb = run("import", "-window", "root", "-depth", "8", "rgb:-")
        self.origin = origin
        if len(self.rgb) != WIDTH * HEIGHT * 3:
            raise Failure("unexpected screenshot size %d" % len(self.rgb))

    def region(self, rect):
        left, top, right, bottom = scaled(rect)
        x0, y0 = self.origin
        rows = []
        for y in range(top + y0, bottom + y0):
            start = (y * WIDTH + left + x0) * 3
            rows.append(self.rgb[start:start + (right - left) * 3])
        return b"".join(rows)

    def changed_points(self, before, rect):
        """The points of rect (screen coordinates of the window) that differ from before,
        in the window's pixels."""
        left, top, right, bottom = scaled(rect)
        now, old = self.region(rect), before.region(rect)
        width = right - left
        return [(left + (i // 3) % width, top + (i // 3) // width)
                for i in range(0, len(now), 3) if now[i:i + 3] != old[i:i + 3]]

    def save_png(self, path):
        rows = b"".join(b"\0" + self.rgb[y * WIDTH * 3:(y + 1) * WIDTH * 3] for y in range(HEIGHT))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))


def scaled(rect):
    """A rectangle of the 600 x 380 screens in the window's pixels, covering it."""
    left, top, right, bottom = rect
    return (int(left * SCALE), int(top * SCALE), -int(-right * SCALE), -int(-bottom * SCALE))


def at(x, y):
    """A point of the 600 x 380 screens in the window's pixels."""
    return int(x * SCALE), int(y * SCALE)


def close_window(window):
    """Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW)."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XCloseDisplay(display)  # flushes


class Session:
    def __init__(self, program, shots):
        self.program = program
        self.shots = shots
        self.work = tempfile.mkdtemp(prefix="nrgs-e2e-")
        self.process = None
        self.window = None
        self.origin = (0, 0)
        self.step = 0

    # --- the program ---------------------------------------------------------------------

    def start(self):
        env = dict(os.environ, HOME=self.work, QT_QPA_PLATFORM="xcb", NRGS_RANDOM_SEED="1")
        env.pop("NRGS_HOME", None)
        self.process = subprocess.Popen([self.program, "--data-dir", self.work], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.window = self.wait_window("^나래글판 v1.04$")
        self.find_picture()
        xdo("mousemove", self.origin[0] + 5, self.origin[1] + 5)
        self.until("the start screen is painted", lambda s: s.region(TITLE) != bytes(len(s.region(TITLE))))

    def find_picture(self):
        """Where the 600 x 380 picture lies and at what scale: the program chooses its window's
        size for the screen unless told, and centres the picture in it on whole pixels."""
        global SCALE
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", str(self.window)).decode().split())
        left, top = int(geometry["X"]), int(geometry["Y"])
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        SCALE = min(width / 600, height / 380)
        self.origin = (left + (width - round(600 * SCALE)) // 2, top + (height - round(380 * SCALE)) // 2)

    def close(self):
        close_window(self.window)
        try:
            code = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end when its window was closed")
        output = self.process.stdout.read().decode(errors="replace")
        if code != 0:
            raise Failure("the program ended with %d:\n%s" % (code, output))

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()

    # --- waiting and looking ---------------------------------------------------------------

    def wait_window(self, name):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
            if found:
                return int(found[-1])
            if self.process.poll() is not None:
                raise Failure("the program ended early:\n" + self.process.stdout.read().decode(errors="replace"))
            time.sleep(0.05)
        raise Failure("no window named %s" % name)

    def wait_gone(self, name):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
                return
            time.sleep(0.05)
        raise Failure("window %s stayed open" % name)

    def shot(self):
        return Shot(self.origin)

    def until(self, what, test):
        """Screenshots until test(shot) holds; saves the last one under the step's name."""
        deadline = time.time() + TIMEOUT
        while True:
            shot = self.shot()
            if test(shot):
                break
            if time.time() > deadline:
                self.save(shot, what)
                raise Failure("not seen: " + what)
            time.sleep(0.05)
        self.save(shot, what)
        return shot

    def save(self, shot, what):
        self.step += 1
        name = "".join(c if c.isalnum() else "-" for c in what.lower())
        shot.save_png(os.path.join(self.shots, "%02d-%s.png" % (self.step, name)))

    def click(self, rect):
        x, y = at((rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2)
        xdo("mousemove", self.origin[0] + x, self.origin[1] + y, "click", 1)

    def point(self, x, y):
        dx, dy = at(x, y)
        xdo("mousemove", self.origin[0] + dx, self.origin[1] + dy)

    # --- the working folder ----------------------------------------------------------------

    def path(self, name):
        return os.path.join(self.work, name)

    def own(self, name):
        """A file of the first learner's own: records, drill state, settings."""
        return os.path.join(self.work, "learners", "1", name)

    def write_text(self, name, lines):
        with open(self.path(name), "wb") as f:
            f.write("\r\n".join(lines).encode("cp949"))  # no empty line after the last

    def config_lines(self):
        with open(self.path("nrgs.cfg"), "rb") as f:
            return f.read().split(b"\r\n")

    def wait_settings(self, first_two):
        """The settings are saved after their window has gone: waits for the file to show them."""
        deadline = time.time() + TIMEOUT
        while self.config_lines()[:2] != first_two and time.time() < deadline:
            time.sleep(0.05)
        return self.config_lines()


def catalogue_bytes(groups):
    """The catalogue file listing the groups: [(header, [(title, file name)])], 30 sentences
    a run, in code page 949 with CR LF as the program reads it."""
    lines = ["1", "30"]
    for header, entries in groups:
        lines.append(header)
        for title, name in entries:
            lines += [title, name]
    return ("\r\n".join(lines) + "\r\n").encode("cp949")


def expect(condition, what):
    if not condition:
        raise Failure(what)


def short_practice(s, start_shot):
    plain = start_shot.region(SHORT_BUTTON)
    s.point(200, 165)
    hovered = s.until("the pointer lights 단문연습", lambda x: x.region(SHORT_BUTTON) != plain).region(SHORT_BUTTON)
    s.point(5, 5)
    s.until("moving off puts it out", lambda x: x.region(SHORT_BUTTON) == plain)
    keys("Tab Tab")  # 낱말연습 first, then 단문연습
    s.until("Tab twice lights 단문연습 as the pointer does", lambda x: x.region(SHORT_BUTTON) == hovered)

    keys("Return")
    s.wait_window("^단문연습 문장선택$")
    keys("Tab Tab Tab Down Up Down Return")  # past 글 추가 (글 빼기 is off), the Korean list's second title: 한글속담
    s.wait_gone("^단문연습 문장선택$")
    practice = s.until("the short practice screen", lambda x: x.region(TITLE) != start_shot.region(TITLE))

    keys(PROVERB_KEYS)
    first = s.until("a first sentence typed shows its speed",
                    lambda x: x.region(SHORT_CURRENT) != practice.region(SHORT_CURRENT))
    keys(PROVERB_TYPO_START)
    marked = s.until("a ring under the wrong syllable", lambda x: x.changed_points(first, SHORT_MARKS))
    ring = marked.changed_points(first, SHORT_MARKS)
    expect(all(75 * SCALE <= x < (75 + 16) * SCALE for x, _ in ring),
           "the ring is not under the first syllable: %s" % ring[:5])
    keys(PROVERB_TYPO_END)
    s.until("the error counted", lambda x: x.region(SHORT_ERRORS) != first.region(SHORT_ERRORS))
    keys(PROVERB_KEYS)
    s.wait_window("^당신의 선택은\\?$")
    s.save(s.shot(), "the continue prompt after three sentences")
    keys("Escape")  # 아니오
    s.wait_gone("^당신의 선택은\\?$")
    s.until("back on the start screen, 단문연습 still lit", lambda x: x.region(SHORT_BUTTON) == hovered)


def settings(s):
    before = s.shot().region(SETUP_BUTTON)
    keys("Tab Tab Tab Tab")  # past 장문연습, 검정 and 기록, the end of the top row
    s.until("Tab four times lights 환경설정", lambda x: x.region(SETUP_BUTTON) != before)
    keys("Return")
    s.wait_window("^환경설정$")
    keys("Tab Tab space Tab 5 Return")  # sound off, 5 sentences, 설정
    s.wait_gone("^환경설정$")
    lines = s.wait_settings([b"0", b"5"])
    expect(lines[:2] == [b"0", b"5"], "nrgs.cfg begins %r" % lines[:2])


def long_practice(s, start_shot):
    keys("shift+Tab shift+Tab shift+Tab Return")  # from 환경설정, lit again, back past 기록 and 검정 to 장문연습
    s.wait_window("^장문연습 글선택$")
    keys("Tab Tab Tab Tab Down Up Return")  # the English list's first title
    s.wait_gone("^장문연습 글선택$")
    page1 = s.until("the long practice screen", lambda x: x.region(TITLE) != start_shot.region(TITLE))
    for line in COP_LINES[:3]:
        xdo("type", "--delay", 60, line)
        keys("Return")
    page2 = s.until("a page typed turns to the next",
                    lambda x: x.region(LONG_FIRST_LINE) != page1.region(LONG_FIRST_LINE)
                    and x.region(LONG_AVERAGE) != page1.region(LONG_AVERAGE))

    s.click(LONG_SELECT)
    s.wait_window("^장문연습 글선택$")
    keys("Tab Tab Tab Tab Down Up Down Return")  # the English list's second title
    s.wait_gone("^장문연습 글선택$")
    s.until("문장선택 shows another text",
            lambda x: x.region(LONG_FIRST_LINE) not in (page1.region(LONG_FIRST_LINE),
                                                        page2.region(LONG_FIRST_LINE)))
    keys("Escape")  # 시작화면
    s.until("Esc goes back to the start screen", lambda x: x.region(TITLE) == start_shot.region(TITLE))


def check_records(s):
    # Three sentences, one of them mistyped, and the long text's first page; the text
    # changed midway finishes no line.
    expect(os.path.exists(s.own("records.db")), "no records were kept")
    with sqlite3.connect(s.own("records.db")) as db:
        counts = dict(db.execute("SELECT practice, COUNT(*) FROM record GROUP BY practice"))
        expect(counts == {1: 3, 2: 3}, "records kept per practice: %r" % counts)
        errors = [row[0] for row in db.execute("SELECT errors FROM record WHERE practice = 1 ORDER BY id")]
        expect(errors[0] == 0 and errors[1] >= 1 and errors[2] == 0, "short errors recorded: %r" % errors)


def open_session(program, shots, percent=None, more_settings=""):
    """A session in a new working folder, on the X screen as it is: the window at percent of
    600 x 380 (None: the program's own choice), with more lines of settings.ini if given."""
    global WIDTH, HEIGHT, SCALE
    WIDTH, HEIGHT = (int(n) for n in run("xdotool", "getdisplaygeometry").split())
    SCALE = percent / 100 if percent else 1.0
    os.makedirs(shots, exist_ok=True)
    s = Session(program, shots)
    settings_ini = ("screen-size=%d\n" % percent if percent else "") + more_settings
    if settings_ini:
        with open(s.path("settings.ini"), "w") as f:
            f.write(settings_ini)
    return s


def run_script(program, shots, percent, body, more_settings=""):
    """Runs body on a session as open_session makes it; prints how it went and returns the
    exit code: 0 when it passed, 1 on a failure."""
    s = open_session(program, shots, percent, more_settings)
    try:
        body(s)
    except Failure as failure:
        print("FAILED:", failure, "(screenshots in %s)" % shots)
        return 1
    finally:
        s.kill()
    print("passed; screenshots in", shots)
    return 0


def whole_session(s):
    # The first start creates nrgs.cfg; a run of three sentences makes the session short.
    s.write_text("commonk.nrg", [PROVERB] * 3)
    s.write_text("cop.nrg", COP_LINES)
    s.write_text("aesopl.nrg", AESOP_LINES)
    s.start()
    s.close()
    expect(os.path.exists(s.path("error.wav")), "the shipped files were not copied")
    lines = s.config_lines()
    expect(lines[:2] == [b"1", b"30"], "a new nrgs.cfg begins %r" % lines[:2])
    with open(s.path("nrgs.cfg"), "wb") as f:
        f.write(b"\r\n".join([b"1", b"3"] + lines[2:]))

    s.start()
    start_shot = s.shot()
    short_practice(s, start_shot)
    settings(s)
    long_practice(s, start_shot)
    s.close()
    expect(s.config_lines() == [b"0", b"5"] + lines[2:], "nrgs.cfg changed beyond its two settings")
    with open(s.path("commonk.nrg"), "rb") as f:
        expect(f.read().startswith(PROVERB.encode("cp949")), "a file of the learner's was overwritten")
    check_records(s)


if __name__ == "__main__":
    sys.exit(run_script(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else None,
                        whole_session))
