#!/usr/bin/env python3
"""The typing test (타자 검정) driven through the program's real window.

The learner's file of passages had lists every passage of the language but one, so the test
gives that one. A 1-minute test is typed from it with real X key events: whole lines, one
syllable or letter mistyped and left, one mistyped and mended with BackSpace, each line ended
with a space, for as many lines as fit well inside the minute. The figures the result shows
and the records keep are checked against what was typed; keys after the end change nothing;
the certificate is saved through its file dialog with a name typed in, and the PDF's text,
read back with pdftotext, is checked, its check code worked out as a teacher would. A second
test is left for another window after a few keys: it ends at once and is kept as left. Screens
of each step are left in the shots folder, the certificate's page among them. Uses the
session script's program driver.

usage: exam.py <nrgs executable> <folder for the step screenshots> [window size in %] [ko|en]
"""
import hashlib
import math
import os
import shutil
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402
from session import Failure, expect, keys, xdo  # noqa: E402

EXAM_BUTTON = (393, 149, 473, 188)
RECORDS_BUTTON = (488, 149, 568, 188)
BAND = (64, 59, 536, 278)            # the chooser, the rows, the result or the certificate
CLOCK = (44, 312, 84, 334)           # 남은 시간
PASSAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "exam")
TARGET = {"ko": "ko07.nrg", "en": "en02.nrg"}
DELAY_MS = 110                       # between keys: one key a tick of the program's clock
TYPING_SECONDS = 44                  # lines are typed while they end well inside the minute

# Dubeolsik: the keys of each initial, vowel and final, as US-QWERTY characters.
INITIALS = "rRseEfaqQtTdwWczxvg"
VOWELS = ["k", "o", "i", "O", "j", "p", "u", "P", "h", "hk", "ho", "hl", "y", "n", "nj", "np",
          "nl", "b", "m", "ml", "l"]
FINALS = ["", "r", "R", "rt", "s", "sw", "sg", "e", "f", "fr", "fa", "fq", "ft", "fx", "fv", "fg",
          "a", "q", "qt", "t", "T", "d", "w", "c", "z", "x", "v", "g"]


def syllable(ch):
    """(initial, vowel, final) indexes of a Hangul syllable; None for anything else."""
    n = ord(ch) - 0xAC00
    return (n // 588, n % 588 // 28, n % 28) if 0 <= n < 11172 else None


def keys_of(ch):
    """The keys that type a character: a syllable's jamo on dubeolsik, anything else itself."""
    parts = syllable(ch)
    return INITIALS[parts[0]] + VOWELS[parts[1]] + FINALS[parts[2]] if parts else ch


def passage_lines(name):
    with open(os.path.join(PASSAGES, name), "rb") as f:
        return f.read().decode("cp949").split("\r\n")


class Line:
    """What is typed for one line of the passage: runs of characters and single keys, and the
    line as the field ends up holding it."""

    def __init__(self, target):
        self.target = target
        self.typed = target
        self.actions = []  # ("type", keys) or ("key", name)

    def plant(self, kind):
        """One character mistyped and left ("left"), or mistyped and mended ("mended")."""
        letters = [i for i, ch in enumerate(self.target) if syllable(ch) or ch.isalpha()]
        at = letters[4] if kind == "left" else letters[2]
        ch = self.target[at]
        before = "".join(keys_of(c) for c in self.target[:at])
        after = "".join(keys_of(c) for c in self.target[at + 1:])
        parts = syllable(ch)
        if kind == "left":
            wrong = self.wrong(ch)
            self.typed = self.target[:at] + wrong + self.target[at + 1:]
            self.actions = [("type", before + keys_of(wrong) + after)]
        elif parts:  # the initial and a wrong vowel, BackSpace, then the right vowel on
            right = keys_of(ch)
            bad = "j" if parts[1] != 4 else "k"
            self.actions = [("type", before + INITIALS[parts[0]] + bad), ("key", "BackSpace"),
                            ("type", right[1:] + after)]
        else:
            self.actions = [("type", before + "q"), ("key", "BackSpace"), ("type", ch + after)]
        return self

    @staticmethod
    def wrong(ch):
        parts = syllable(ch)
        if not parts:
            return "x" if ch.lower() != "x" else "z"
        vowel = 0 if parts[1] == 4 else 4  # ㅏ, or ㅓ where it was ㅏ
        return chr(0xAC00 + (parts[0] * 21 + vowel) * 28 + parts[2])

    def keys(self):
        if not self.actions:
            self.actions = [("type", "".join(keys_of(c) for c in self.target))]
        return self.actions + [("key", "space")]

    def key_count(self):
        return sum(len(what) if kind == "type" else 1 for kind, what in self.keys())

    def tally(self):
        """(characters typed, of them right, strokes of those right), the line's end one."""
        right = [t for t, g in zip(self.typed, self.target) if t == g]
        return len(self.typed) + 1, len(right) + 1, sum(len(keys_of(c)) for c in right) + 1

    def type(self, end=True):
        """Types the line, and the space that ends it unless end is False."""
        for kind, what in self.keys()[:None if end else -1]:
            if kind == "type":
                xdo("type", "--delay", DELAY_MS, what)
            else:
                xdo("key", "--delay", DELAY_MS, what)
            time.sleep(DELAY_MS / 1000)


def plan(lang):
    lines = [Line(text) for text in passage_lines(TARGET[lang])]
    lines[1].plant("left")
    lines[2].plant("mended")
    return lines


def expected_figures(typed_lines):
    strokes = sum(line.key_count() for line in typed_lines)
    chars = right = right_strokes = 0
    for line in typed_lines:
        c, r, rs = line.tally()
        chars, right, right_strokes = chars + c, right + r, right_strokes + rs
    accuracy = math.floor(100 * right / chars * 10 + 1e-9) / 10
    return dict(strokes=strokes, typed=chars, correct=right, correct_strokes=right_strokes,
                speed=strokes, correct_speed=right_strokes, accuracy=accuracy, wpm=chars // 5,
                net_wpm=max(0, chars - 5 * (chars - right)) // 5)


def exam_rows(s):
    if not os.path.exists(s.own("records.db")):
        return []
    with sqlite3.connect(s.own("records.db")) as db:
        db.row_factory = sqlite3.Row
        try:
            return [dict(row) for row in db.execute("SELECT * FROM exam ORDER BY id")]
        except sqlite3.OperationalError as e:  # the program is still making the file
            if "no such table" in str(e):
                return []
            raise


def wait_for(what, test, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    raise Failure("not seen: " + what)


def take_test(s, lang):
    start = s.shot()
    s.click(EXAM_BUTTON)
    chooser = s.until("검정 opens on its chooser", lambda x: x.region(BAND) != start.region(BAND))
    if lang == "en":
        keys("Right")
        chooser = s.until("English chosen", lambda x: x.region(BAND) != chooser.region(BAND))
    keys("Return")
    ready = s.until("the passage is shown, the clock waits for the first key",
                    lambda x: x.region(BAND) != chooser.region(BAND))

    lines = plan(lang)
    typed = []
    began = time.time()
    for n, line in enumerate(lines):
        # A key takes its delay and about as long again for xdotool to send it.
        if time.time() - began + line.key_count() * DELAY_MS * 2 / 1000 > TYPING_SECONDS:
            break
        line.type(end=n != 1)
        typed.append(line)
        if n == 1:  # the ring under the character left wrong shows until the line ends
            s.until("the test running, a ring under the character left wrong",
                    lambda x: x.region(CLOCK) != ready.region(CLOCK))
            keys("space")
    expect(len(typed) >= 3, "only %d lines typed in the time" % len(typed))
    expected = expected_figures(typed)
    running = s.shot()

    rows = wait_for("the test recorded when its minute is up", lambda: exam_rows(s), 75)
    result = s.until("the result with its grade", lambda x: x.region(BAND) != running.region(BAND))
    row = rows[0]
    got = {key: row[key] for key in expected}
    # Two keys within one tick of the program's clock are one stroke, as everywhere.
    expect(expected["strokes"] - 3 <= got["strokes"] <= expected["strokes"]
           and got["speed"] == got["strokes"],
           "strokes: typed %d, counted %d (a minute: 타수 %d)"
           % (expected["strokes"], got["strokes"], got["speed"]))
    for key in ("typed", "correct", "correct_strokes", "correct_speed", "accuracy", "wpm",
                "net_wpm"):
        expect(got[key] == expected[key], "%s: expected %r, recorded %r" % (key, expected[key], got[key]))
    expect(row["lang"] == lang and row["minutes"] == 1 and row["left_window"] == 0,
           "the test recorded as %r" % row)
    expect(row["passages"].startswith(TARGET[lang]), "passages given: %r" % row["passages"])

    keys("g k s space")  # after the end: nothing counts, nothing changes
    time.sleep(1)
    expect(len(exam_rows(s)) == 1 and exam_rows(s)[0]["strokes"] == row["strokes"],
           "keys after the end changed the records")
    expect(s.shot().region(BAND) == result.region(BAND), "keys after the end changed the result")
    return row, result


def check_code(row, name):
    when = time.strftime("%Y-%m-%d %H:%M", time.localtime(row["at_ms"] / 1000))
    words = ["나래글판 타자 검정", name, when, "한글" if row["lang"] == "ko" else "English",
             "%d분" % row["minutes"], "타수 %d" % row["speed"], "정타수 %d" % row["correct_speed"],
             "정확도 %.1f%%" % row["accuracy"]]
    if row["lang"] == "en":
        words += ["WPM %d" % row["wpm"], "순 WPM %d" % row["net_wpm"]]
    words.append(row["grade"])
    digest = hashlib.sha256("|".join(words).encode()).hexdigest()[:8].upper()
    return when, digest[:4] + "-" + digest[4:]


def certificate(s, row, result, lang):
    name, name_keys = ("홍길동", "g h d r l f e h d") if lang == "ko" else ("Ada Lovelace",
                                                                          None)
    keys("F3")
    cert = s.until("the certificate, its name to type", lambda x: x.region(BAND) != result.region(BAND))
    if name_keys:
        keys(name_keys)
    else:
        xdo("type", "--delay", 60, name)
    named = s.until("the name on the certificate", lambda x: x.region(BAND) != cert.region(BAND))
    keys("Return")
    s.wait_window("^인증서 저장$")
    pdf = s.path("certificate-%s.pdf" % lang)
    time.sleep(0.5)
    xdo("key", "ctrl+a")
    xdo("type", "--delay", 20, pdf)
    keys("Return")
    s.wait_window("^나래글판$")
    s.save(s.shot(), "the certificate saved, where it went")
    keys("Return")
    s.wait_gone("^나래글판$")
    png = pdf[:-4] + ".png"
    expect(os.path.exists(pdf) and os.path.exists(png), "the certificate's files are missing")

    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], check=True,
                          stdout=subprocess.PIPE).stdout.decode()
    when, code = check_code(row, name)
    for word in ["타자 검정 인증서", name, when, "%d" % row["speed"], "%d" % row["correct_speed"],
                 "%.1f%%" % row["accuracy"], row["grade"], "Typed on 나래글판",
                 "확인 코드 Check code: " + code]:
        expect(word in text, "the certificate's text lacks %r:\n%s" % (word, text))
    # The page as it prints, for a look.
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf,
                    os.path.join(s.shots, "%02d-the-certificate-page" % (s.step + 1))], check=True)
    s.step += 1
    shutil.copy(png, os.path.join(s.shots, "%02d-the-certificate-as-png.png" % (s.step + 1)))
    s.step += 1
    return named


def records(s, named):
    keys("Escape")  # back to the result
    s.until("back to the result", lambda x: x.region(BAND) != named.region(BAND))
    keys("Escape")  # the start screen
    time.sleep(0.5)
    before = s.shot()
    s.click(RECORDS_BUTTON)
    s.until("the test on the records screen", lambda x: x.region(BAND) != before.region(BAND))
    keys("Escape")


def leave_window(s):
    before = s.shot()
    s.click(EXAM_BUTTON)
    chooser = s.until("검정 again", lambda x: x.region(BAND) != before.region(BAND))
    keys("Return")
    s.until("another passage", lambda x: x.region(BAND) != chooser.region(BAND))
    keys("g k s")
    other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "another window"])
    try:
        window = s.wait_window("^xmessage$")
        xdo("windowfocus", window)
        rows = wait_for("the test ended by leaving the window", lambda: exam_rows(s)[1:], 10)
        expect(rows[0]["left_window"] == 1 and rows[0]["strokes"] == 3,
               "the test left was kept as %r" % rows[0])
        s.save(s.shot(), "leaving the window ended the test, with a note")
    finally:
        other.kill()
        other.wait()


def exam_session(s, lang):
    others = [line.split("\t")[0] for line in open(os.path.join(PASSAGES, "passages.txt"),
                                                   encoding="utf-8")
              if line.startswith(lang) and not line.startswith(TARGET[lang])]
    with open(s.path("exam-recent.txt"), "w") as f:
        f.write("\n".join(others) + "\n")
    s.start()
    row, result = take_test(s, lang)
    named = certificate(s, row, result, lang)
    records(s, named)
    leave_window(s)
    s.close()
    with open(s.own("exam-recent.txt")) as f:
        latest = [f.readline().strip() for _ in range(2)]
    given = [row["passages"].split(",")[0] for row in reversed(exam_rows(s))]
    expect(latest == given and given[1] == TARGET[lang],
           "passages had, latest first: %r, given: %r" % (latest, given))


if __name__ == "__main__":
    language = sys.argv[4] if len(sys.argv) > 4 else "ko"
    sys.exit(session.run_script(sys.argv[1], sys.argv[2],
                                int(sys.argv[3]) if len(sys.argv) > 3 else 100,
                                lambda s: exam_session(s, language)))
