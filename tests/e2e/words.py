#!/usr/bin/env python3
"""Word practice (낱말연습) driven through the program's real window.

A working folder whose catalogue holds two Korean words and two English ones: the words of a
set then alternate, whichever comes first. A run of four Korean words typed all as 하늘
misses every 나라 (the planted typo); its summary names 나라; the learner's weak words then
bring 나라 back; an English run follows. Each step is checked by the pixels of the word band
and, at the end, by the records. Uses the session script's program driver.

usage: words.py <nrgs executable> <folder for the step screenshots> [window size in %]
"""
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session  # noqa: E402
from session import expect, keys  # noqa: E402

WORDS_BUTTON = (26, 149, 138, 187)
WORD_BAND = (40, 52, 560, 250)       # the word, the chooser or the summary
FIELD = (181, 197, 419, 211)         # inside the typing field
FIELD_MARKS = (176, 216, 426, 228)   # the rings under the typing field
RECENT = (40, 226, 560, 252)         # the words typed, a ring under a word ended short
RUN_WORDS = 4

SKY, LAND = "하늘", "나라"
SKY_KEYS = "g k s m f space"         # 하늘 on dubeolsik, then the space that finishes it
LAND_KEYS = "s k f k space"          # 나라


def catalogue():
    return session.catalogue_bytes([("[단문한글]", [("낱말", "wordsk.nrg")]),
                                    ("[단문영어]", [("words", "wordse.nrg")]),
                                    ("[장문한글]", []), ("[장문영어]", [])])


def has_ring(shot):
    """An error ring's black shows in the row of words typed (their letters are grey or red)."""
    row = shot.region(RECENT)
    return any(max(row[i:i + 3]) < 40 for i in range(0, len(row), 3))


def band_changes(s, before, what):
    return s.until(what, lambda x: x.region(WORD_BAND) != before.region(WORD_BAND))


def type_words(s, word_keys, empty, what, count=RUN_WORDS, first=1):
    """Types the keys for each of count words, each once the word before is done (the field
    empty again and the band changed); returns the last shot."""
    shot = s.shot()
    for n in range(count):
        keys(word_keys)
        before = shot
        shot = s.until("%s, word %d done" % (what, n + first),
                       lambda x: x.region(WORD_BAND) != before.region(WORD_BAND)
                       and x.region(FIELD) == empty)
    return shot


def word_counts(s):
    with sqlite3.connect(s.own("records.db")) as db:
        return {word: (count, missed) for word, count, missed in
                db.execute("SELECT word, count, missed FROM word_total")}


def practise(s):
    start = s.shot()
    s.click(WORDS_BUTTON)
    chooser = band_changes(s, start, "낱말연습 opens on its set chooser")
    keys("Return")  # the frequent Korean words
    first = band_changes(s, chooser, "a run of Korean words starts")

    # The first word typed as 하늘: were it 나라, the ring under 하 shows at once.
    keys("g k s m f")
    typed = s.until("하늘 typed", lambda x: x.region(FIELD_MARKS) != first.region(FIELD_MARKS)
                    or x.region(WORD_BAND) != first.region(WORD_BAND))
    empty = first.region(FIELD)
    keys("space")
    s.until("Korean word 1 done", lambda x: x.region(FIELD) == empty)
    summary = type_words(s, SKY_KEYS, empty, "Korean", RUN_WORDS - 1, first=2)
    counts = word_counts(s)
    expect(counts.get(LAND, (0, 0)) == (2, 2) and counts.get(SKY, (0, 0)) == (2, 0),
           "the Korean run's words in the records: %r" % counts)

    keys("F2 Down Down Down Down Return")  # 내가 틀린 낱말
    band_changes(s, summary, "my weak words start")
    shot = type_words(s, LAND_KEYS, empty, "weak words")
    after = word_counts(s)
    expect(after[LAND][0] > counts[LAND][0],
           "나라, missed before, did not come back: %r then %r" % (counts, after))

    keys("F2 Right Up Up Up Up Return")  # the frequent English words
    english = band_changes(s, shot, "a run of English words starts")
    # Space after one letter ends the word: its missing letters count, and a ring stays
    # under it in the row of words typed.
    keys("s space")
    s.until("Space after one letter ends the word, rung",
            lambda x: x.region(FIELD) == empty and x.region(RECENT) != english.region(RECENT)
            and has_ring(x))
    shot = type_words(s, "s k y space", empty, "English", RUN_WORDS - 1, first=2)
    keys("Escape")
    s.until("Esc goes back to the start screen",
            lambda x: x.region(session.TITLE) == start.region(session.TITLE)
            and x.region(WORD_BAND) != shot.region(WORD_BAND))


def check_records(s):
    counts = word_counts(s)
    english_missed = sum(missed for word, (_, missed) in counts.items() if word in ("sky", "sun"))
    expect(english_missed >= 1, "the English word ended short is not recorded as missed: %r" % counts)
    with sqlite3.connect(s.own("records.db")) as db:
        runs = [row[0] for row in db.execute("SELECT word_set FROM word_run ORDER BY id")]
        expect(runs == ["ko/frequent", "ko/weak-words", "en/frequent"], "runs recorded: %r" % runs)
        words = dict(db.execute("SELECT practice, count FROM day_total"))
        expect(words.get(3) == 3 * RUN_WORDS, "word practice in the day totals: %r" % words)


def word_session(s):
    with open(s.path("nrgs.cfg"), "wb") as f:
        f.write(catalogue())
    s.write_text("wordsk.nrg", ["%s %s" % (SKY, LAND)])
    s.write_text("wordse.nrg", ["sky sun"])  # as long as each other, as the Korean two
    s.start()
    practise(s)
    s.close()
    check_records(s)


if __name__ == "__main__":
    sys.exit(session.run_script(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 100,
                                word_session, "word-run=%d\n" % RUN_WORDS))
