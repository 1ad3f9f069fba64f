#!/usr/bin/env python3
"""Two learners on one computer, driven through the program's real window.

Starts from a data folder the previous version of the program made (tests/e2e/earlier:
records, the drill's state, a record left in the waiting file, settings): the first start
shows the start screen as before, everything moved under the first learner and the waiting
record taken into their records. A second learner, 하늘, is added from the chooser (its name
typed in Hangul); the two learners take turns, switched from the start screen by F2 and by
the mouse: 학습자 1 types a Korean sentence and drill keys, 하늘 an English sentence, drill keys
and a few words of word practice (missed: weak words). A third learner is added, renamed
and removed. Then each learner's records, drill state and weak words hold only their own,
and their records screens differ. The next start shows the chooser with the last learner
highlighted; at 100 % two copies started with --learner side by side each keep their own.
Uses the session script's program driver. Standard library only.

usage: learners.py <nrgs executable> <folder for the step screenshots> [window size in %]
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402
from session import Failure, expect, keys, xdo  # noqa: E402

EARLIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "earlier")
NAME_CHIP = (10, 82, 148, 118)          # the learner's name on the start screen
CHOOSER_ROWS = (166, 94, 434, 318)      # the chooser's names
FIRST_ROW = (166, 94, 434, 122)
ROW = 28
PROMPT = (160, 56, 440, 84)             # 누가 연습하나요?
KEYS_BUTTON = (300, 320)
WORDS_BUTTON = (26, 149, 138, 187)
RECORDS_BUTTON = (488, 149, 568, 188)
RECORDS_BEST = (394, 198, 588, 304)     # the best speed per text
SHORT_FIELD = (70, 104, 530, 124)
ENGLISH = ["sky and sun"] * 3


def row(n):
    return (FIRST_ROW[0], FIRST_ROW[1] + n * ROW, FIRST_ROW[2], FIRST_ROW[3] + n * ROW)


def own(s, n, name):
    return os.path.join(s.work, "learners", str(n), name)


def count(path, sql):
    with sqlite3.connect(path) as db:
        return db.execute(sql).fetchone()[0]


def wait_file(path, test, what):
    deadline = time.time() + session.TIMEOUT
    while time.time() < deadline:
        if test(path):
            return
        time.sleep(0.1)
    raise Failure(what)


def on_start_screen(s, start, what):
    return s.until(what, lambda x: x.region(session.TITLE) == start.region(session.TITLE))


def chooser(s, start, what):
    return s.until(what, lambda x: x.region(session.TITLE) != start.region(session.TITLE)
                   and x.region(PROMPT) != start.region(PROMPT))


def short_sentence(s, start, english):
    """One sentence of 단문연습: 영어속담 (sky and sun) or 한글속담 (하늘 나라)."""
    s.click(session.SHORT_BUTTON)
    chooser = s.wait_window("^단문연습 문장선택$")
    xdo("windowfocus", "--sync", chooser)
    keys("Tab Tab Tab Tab Down Up Down Return" if english else "Tab Tab Tab Down Up Down Return")
    s.wait_gone("^단문연습 문장선택$")
    practice = s.until("the short practice screen", lambda x: x.region(session.TITLE) != start.region(session.TITLE))
    if english:
        xdo("type", "--delay", 60, ENGLISH[0])
        keys("Return")
    else:
        keys(session.PROVERB_KEYS)
    s.until("the sentence finished", lambda x: x.region(session.SHORT_CURRENT) != practice.region(session.SHORT_CURRENT))
    keys("Escape")
    on_start_screen(s, start, "back on the start screen")


def drill_keys(s, start, letters):
    xdo("mousemove", s.origin[0] + int(KEYS_BUTTON[0] * session.SCALE),
        s.origin[1] + int(KEYS_BUTTON[1] * session.SCALE), "click", 1)
    s.until("key practice", lambda x: x.region(session.TITLE) != start.region(session.TITLE))
    keys("F8")
    time.sleep(0.3)
    xdo("key", "--delay", 120, *letters)
    time.sleep(0.3)
    keys("Escape")
    on_start_screen(s, start, "back from key practice")


def missed_words(s, start):
    s.click(WORDS_BUTTON)
    s.until("낱말연습 opens", lambda x: x.region(session.TITLE) != start.region(session.TITLE))
    keys("Return")
    time.sleep(0.5)
    for _ in range(3):
        keys("x x space")  # never the word shown: each one missed
        time.sleep(0.3)
    s.save(s.shot(), "word practice, three words missed")
    keys("Escape")
    on_start_screen(s, start, "back from word practice")


def records_screen(s, start, what):
    s.click(RECORDS_BUTTON)
    shot = s.until(what, lambda x: x.region(session.TITLE) != start.region(session.TITLE))
    time.sleep(0.5)
    shot = s.shot()
    s.save(shot, what)
    keys("Escape")
    on_start_screen(s, start, "back from the records")
    return shot.region(RECORDS_BEST)


def switch_by_key(s, start, rows_down_from_top):
    keys("F2")
    chooser(s, start, "F2 opens the chooser")
    keys("Home" + " Down" * rows_down_from_top + " Return")
    on_start_screen(s, start, "the learner chosen")


def add_learner(s, start, name_keys, what, english=False):
    keys("F2")
    before = chooser(s, start, "the chooser, to add a learner")
    keys("Insert")
    s.wait_window("^학습자 추가$")
    if english:
        keys("shift+space")  # 한/영
    keys(name_keys)
    time.sleep(0.3)
    s.save(s.shot(), what)
    keys("Return")
    s.wait_gone("^학습자 추가$")
    return s.until("the new learner listed", lambda x: x.region(CHOOSER_ROWS) != before.region(CHOOSER_ROWS))


def learners_session(s):
    for name in os.listdir(EARLIER):
        shutil.copy(os.path.join(EARLIER, name), s.path(name))
    s.write_text("commone.nrg", ENGLISH)
    with open(s.path("settings.ini"), "w") as f:
        f.write("screen-size=%d\nword-run=20\n" % round(session.SCALE * 100))
    first_start = time.time()
    s.start()
    box = s.wait_window("^나래글판$")
    s.save(s.shot(), "the waiting record taken into the first learner's records is told")
    xdo("windowfocus", "--sync", box)
    keys("Return")
    s.wait_gone("^나래글판$")
    xdo("windowfocus", "--sync", s.window)
    time.sleep(0.3)
    start = s.shot()
    s.save(start, "one learner: the start screen as before")
    # The previous version's files moved under the first learner, the waiting record taken.
    for name in ("records.db", "keydrill.txt", "settings.ini"):
        expect(os.path.exists(own(s, 1, name)) and not os.path.exists(s.path(name)),
               "%s was not moved into the first learner's folder" % name)
    wait_file(own(s, 1, "records-waiting.txt"), lambda p: not os.path.exists(p) or not os.path.getsize(p),
              "the waiting record stayed")
    expect(count(own(s, 1, "records.db"), "SELECT COUNT(*) FROM record") == 3,
           "the earlier records and the waiting one are not all there")
    print("migrated and shown in %.1f s" % (time.time() - first_start))

    # 학습자 1 types a Korean sentence and drill keys.
    short_sentence(s, start, english=False)
    drill_keys(s, start, ["a", "s", "d", "f"] * 3)

    # 하늘 added (typed in Hangul), chosen, typing English, drill keys and missed words.
    added = add_learner(s, start, "g k s m f", "the add dialog with 하늘 typed")
    s.save(added, "the chooser: 하늘 added and highlighted")
    keys("Return")
    sky_start = on_start_screen(s, start, "하늘's start screen")
    expect(sky_start.region(NAME_CHIP) != start.region(NAME_CHIP), "no name on the start screen")
    short_sentence(s, start, english=True)
    drill_keys(s, start, ["j", "k", "l"] * 3)
    missed_words(s, start)
    sky_records = records_screen(s, start, "하늘's records screen")

    # Back to 학습자 1 by the mouse: the name, then the row.
    s.click(NAME_CHIP)
    chooser(s, start, "a click on the name opens the chooser")
    s.click(row(1))  # 하늘 sorts first, 학습자 1 second
    first = on_start_screen(s, start, "학습자 1 again")
    expect(first.region(NAME_CHIP) != sky_start.region(NAME_CHIP), "학습자 1's name is not shown")
    short_sentence(s, start, english=False)
    first_records = records_screen(s, start, "학습자 1's records screen")
    expect(first_records != sky_records, "the two learners' records screens show the same")

    # A third learner, added in English, renamed, removed.
    add_learner(s, start, "t o m", "the add dialog with tom typed", english=True)
    keys("Home Down Down F2")  # 하늘, 학습자 1, tom
    s.wait_window("^학습자 이름 바꾸기$")
    keys("BackSpace BackSpace BackSpace shift+space shift+t o m")
    s.save(s.shot(), "the rename dialog")
    keys("Return")
    s.wait_gone("^학습자 이름 바꾸기$")
    keys("Delete")
    box = s.wait_window("^나래글판$")
    s.save(s.shot(), "removal asks, naming what goes")
    xdo("windowfocus", "--sync", box)
    keys("shift+Tab space")  # 예, not the 아니오 the question starts on
    time.sleep(0.3)
    box = s.wait_window("^나래글판$")
    s.save(s.shot(), "removal tells where the folder went")
    xdo("windowfocus", "--sync", box)
    keys("Return")
    s.wait_gone("^나래글판$")
    expect(len(os.listdir(os.path.join(s.work, "learners", "removed"))) == 1, "no folder was moved aside")
    keys("Escape")  # back to 학습자 1
    on_start_screen(s, start, "Esc goes back to the learner who was practising")
    switch_by_key(s, start, 0)  # 하늘 last
    s.close()

    # Each learner's records, drill and weak words are their own.
    first_db, sky_db = own(s, 1, "records.db"), own(s, 2, "records.db")
    files = lambda db: {r[0] for r in sqlite3.connect(db).execute("SELECT DISTINCT file FROM record")}
    expect(files(first_db) == {"commonk.nrg"}, "학습자 1's records: %r" % files(first_db))
    expect(files(sky_db) == {"commone.nrg"}, "하늘's records: %r" % files(sky_db))
    expect(count(first_db, "SELECT COUNT(*) FROM word_total") == 0, "학습자 1 has words")
    expect(count(sky_db, "SELECT COUNT(*) FROM word_total WHERE missed > 0") >= 2, "하늘's missed words were not kept")
    expect(count(sky_db, "SELECT SUM(strikes) FROM key_day") == 9, "하늘's drill keys")
    expect(count(first_db, "SELECT SUM(strikes) FROM key_day") == 42 + 12, "학습자 1's drill keys")
    for n in (1, 2):
        expect(os.path.exists(own(s, n, "keydrill.txt")), "learner %d's drill state" % n)

    # The next start asks who practises, the last learner highlighted.
    s.start()
    shot = s.shot()
    s.save(shot, "the chooser at the start, 하늘 highlighted")
    keys("Return")
    on_start_screen(s, start, "Enter starts as 하늘")
    s.close()


class Copy(session.Session):
    """A copy started as a learner, its window at x."""

    def __init__(self, program, shots, work, x, learner):
        super().__init__(program, shots)
        shutil.rmtree(self.work)
        self.work, self.x, self.learner = work, x, learner

    def start(self):
        env = dict(os.environ, HOME=self.work, QT_QPA_PLATFORM="xcb", NRGS_RANDOM_SEED="1")
        env.pop("NRGS_HOME", None)
        before = windows()
        self.process = subprocess.Popen([self.program, "--data-dir", self.work, "--learner", self.learner],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        deadline = time.time() + session.TIMEOUT
        while not windows() - before:
            if self.process.poll() is not None or time.time() > deadline:
                raise Failure("the copy as %s showed no window" % self.learner)
            time.sleep(0.05)
        self.window = (windows() - before).pop()
        xdo("windowmove", "--sync", self.window, self.x, 0)
        self.origin = (self.x, 0)
        xdo("windowfocus", "--sync", self.window)
        return self.until("%s's start screen" % self.learner,
                          lambda x: x.region(session.TITLE) != bytes(len(x.region(session.TITLE))))


def windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^나래글판 v1.04$"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
    return {int(w) for w in found}


def side_by_side(s):
    """Two copies at once, as two learners: each one's sentence goes to their own records."""
    before = {n: count(own(s, n, "records.db"), "SELECT COUNT(*) FROM record") for n in (1, 2)}
    a = Copy(s.program, s.shots, s.work, 0, "하늘")
    b = Copy(s.program, s.shots, s.work, 640, "학습자 1")
    try:
        start_a = a.start()
        start_b = b.start()
        a.save(a.shot(), "two copies side by side as two learners")
        xdo("windowfocus", "--sync", a.window)
        short_sentence(a, start_a, english=True)
        xdo("windowfocus", "--sync", b.window)
        short_sentence(b, start_b, english=False)
        a.close()
        b.close()
    finally:
        a.kill()
        b.kill()
    after = {n: count(own(s, n, "records.db"), "SELECT COUNT(*) FROM record") for n in (1, 2)}
    expect(after == {1: before[1] + 1, 2: before[2] + 1}, "side by side: %r then %r" % (before, after))


def main():
    program, shots = sys.argv[1], sys.argv[2]
    percent = int(sys.argv[3]) if len(sys.argv) > 3 else 100

    def body(s):
        learners_session(s)
        if percent == 100:
            side_by_side(s)
    return session.run_script(program, shots, percent, body)


if __name__ == "__main__":
    sys.exit(main())
