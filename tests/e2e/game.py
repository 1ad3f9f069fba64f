#!/usr/bin/env python3
"""The falling-words game played through the program's real window.

Starts the built program on a virtual X server in a temporary working folder whose
Korean proverbs are one word only, so that every word of the game is 하늘. A scripted
player opens 게임 from the start screen, chooses that text, and types the word with real
key events (xdotool) until the level rises; it pauses, goes on, then stops typing and the
game ends. A second game, of English words, is left alone and ends by itself. Each game's
score is checked in the records; screenshots of every step are kept.

usage: game.py <nrgs executable> <folder for the screenshots> [window size in %]
"""
import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session as e2e  # noqa: E402  the shared window, screenshot and key helpers
from session import expect, keys  # noqa: E402

GAME_BUTTON = (255, 209, 330, 250)
HUD = (236, 8, 588, 38)            # score, level and lives
PLAY = (12, 44, 588, 314)          # where the words fall
PAUSE_PANEL = (190, 110, 410, 240)
OVER_PANEL = (30, 46, 570, 318)
WORD_KEYS = "g k s m f Return"     # 하늘 on dubeolsik, then Enter
# The colours of coloured words' boxes: slow, clear, life.
SPECIAL_COLOURS = (bytes((150, 205, 255)), bytes((255, 196, 90)), bytes((255, 160, 200)))
GAME_OVER_WAIT = 90.0              # seconds five words take to land, with room to spare


def has_special(shot):
    play = shot.region(PLAY)
    for colour in SPECIAL_COLOURS:
        at = play.find(colour)
        while at >= 0:
            if at % 3 == 0:
                return True
            at = play.find(colour, at + 1)
    return False


def wait_long(s, what, test):
    old, e2e.TIMEOUT = e2e.TIMEOUT, GAME_OVER_WAIT
    try:
        return s.until(what, test)
    finally:
        e2e.TIMEOUT = old


def settled(s, rect, shot):
    """The rectangle shows the same a moment later: nothing moves in it."""
    time.sleep(0.15)
    return s.shot().region(rect) == shot.region(rect)


def play_korean(s, start_shot):
    s.click(GAME_BUTTON)
    chooser = s.until("게임 opens the word-set chooser",
                      lambda x: x.region(e2e.TITLE) != start_shot.region(e2e.TITLE))
    keys("Up Return")  # round to the last set, 내 글의 낱말
    s.wait_window("^단문연습 문장선택$")
    keys("Tab Tab Tab Down Up Down Return")  # the Korean list's second title: 한글속담
    s.wait_gone("^단문연습 문장선택$")
    s.until("a 하늘 falls", lambda x: x.region(PLAY) != chooser.region(PLAY))
    hud = s.shot().region(HUD)
    effect_seen = False
    # A word a second and a bit: as fast as they come at the first levels.
    for n in range(30):
        shot = s.shot()
        if n == 20:
            s.save(shot, "mid-level, words falling")
        special = not effect_seen and has_special(shot)
        keys(WORD_KEYS, 40)
        if special:
            s.save(s.shot(), "a coloured word's effect")
            effect_seen = True
        time.sleep(0.8)
    mid = s.until("the score has risen", lambda x: x.region(HUD) != hud)
    s.save(mid, "mid-level, the words typed")
    keys("Escape")
    paused = s.until("Esc pauses: the words hide under the pause",
                     lambda x: x.region(PAUSE_PANEL) != mid.region(PAUSE_PANEL))
    expect(settled(s, PLAY, paused), "something moved while paused")
    keys("Return")  # 계속하기
    s.until("계속하기 goes on", lambda x: x.region(PAUSE_PANEL) != paused.region(PAUSE_PANEL))
    return wait_long(s, "nothing typed, the game ends with its summary",
                     lambda x: x.region(OVER_PANEL) != mid.region(OVER_PANEL)
                     and settled(s, OVER_PANEL, x))


def play_english_untouched(s, over):
    keys("Return")  # 다시 하기: the chooser again
    chooser = s.until("다시 하기 opens the chooser",
                      lambda x: x.region(OVER_PANEL) != over.region(OVER_PANEL))
    keys("Up Up Up Return")  # from 내 글의 낱말 up to 짧은 낱말 (English)
    s.until("English words fall", lambda x: x.region(PLAY) != chooser.region(PLAY))
    wait_long(s, "a game left alone ends by itself",
              lambda x: x.region(OVER_PANEL) != chooser.region(OVER_PANEL)
              and settled(s, OVER_PANEL, x))
    keys("Escape")  # back to the start screen


def check_scores(s):
    with sqlite3.connect(s.own("records.db")) as db:
        rows = list(db.execute("SELECT word_set, words, level, score FROM game_score ORDER BY id"))
    expect(len(rows) == 2, "game scores kept: %r" % rows)
    own, english = rows
    expect(own[0] == "own" and own[1] >= 10 and own[2] >= 2 and own[3] > 0,
           "the typed game's score: %r" % (own,))
    expect(english[0] == "en-short" and english[1] == 0 and english[3] == 0,
           "the untouched game's score: %r" % (english,))


def game_session(s):
    s.write_text("commonk.nrg", ["하늘 하늘"] * 3)
    s.start()
    start_shot = s.shot()
    over = play_korean(s, start_shot)
    play_english_untouched(s, over)
    s.until("back on the start screen",
            lambda x: x.region(e2e.TITLE) == start_shot.region(e2e.TITLE))
    s.close()
    check_scores(s)


if __name__ == "__main__":
    sys.exit(e2e.run_script(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else None,
                            game_session))
