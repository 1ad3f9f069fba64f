#!/usr/bin/env python3
"""The game's share of one core while it is played, in a real window on a virtual X server.

Starts the program as the end-to-end game test does (every word 하늘), opens a game and
types a word about once a second for a minute, and reads the program's CPU time from
/proc/<pid>/stat before and after: user and system time over the minute's wall time.

usage: tests/e2e/on_xvfb.sh 1920x1080x24 bench/game_cpu.py <nrgs executable> [seconds] [size %, 100]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import session as e2e  # noqa: E402
import game  # noqa: E402
from quiet_screens import cpu_seconds  # noqa: E402


def main():
    program = sys.argv[1]
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    percent = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    s = e2e.open_session(program, "/tmp/nrgs-game-cpu-shots", percent)
    try:
        s.write_text("commonk.nrg", ["하늘 하늘"] * 3)
        s.start()
        start_shot = s.shot()
        s.click(game.GAME_BUTTON)
        s.until("the chooser", lambda x: x.region(e2e.TITLE) != start_shot.region(e2e.TITLE))
        e2e.keys("Up Return")
        s.wait_window("^단문연습 문장선택$")
        e2e.keys("Tab Tab Tab Down Up Down Return")
        s.wait_gone("^단문연습 문장선택$")
        time.sleep(1)
        pid = s.process.pid
        cpu0, wall0 = cpu_seconds(pid), time.time()
        while time.time() - wall0 < seconds:
            e2e.keys(game.WORD_KEYS, 40)
            time.sleep(0.8)
        cpu1, wall1 = cpu_seconds(pid), time.time()
        print("CPU %.2f s over %.1f s: %.1f %% of one core" %
              (cpu1 - cpu0, wall1 - wall0, 100 * (cpu1 - cpu0) / (wall1 - wall0)))
        s.close()
        # A game's end is the only thing that writes the records here.
        ended = os.path.exists(s.own("records.db"))
        print("the game ended during the measurement" if ended else "the game was played throughout")
    finally:
        s.kill()


if __name__ == "__main__":
    main()
