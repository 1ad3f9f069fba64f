#!/usr/bin/env python3
"""The teacher's view in its real window, against a class on a real PostgreSQL server.

Starts a class of 40 learners on a throwaway server (nrgs_class_demo), then `nrgs --teacher`
with the class file the demo wrote; waits for the class's rows (the amber marks of the
learners who have not practised this week, counted below the table), sorts by practice time,
turns to the month, clicks the first learner's row and waits for that learner's charts, goes
back to the class with Esc and closes with Esc. Screenshots of each step are left in the shots folder.

usage: teacher.py <nrgs executable> <nrgs_class_demo executable> <folder for screenshots>
"""
import os
import subprocess
import sys
import tempfile
import time

import session
from session import Failure, Shot, keys, run

TIMEOUT = 20.0
IDLE = (255, 190, 90)          # the amber of a learner who has not practised this week
FOOTER = (20, 344, 380, 366)   # "이번 주에 연습하지 않은 학생 n명", in amber
HEADINGS = (18, 50, 584, 70)
ACCURACY = (12, 212, 384, 310)  # a learner's accuracy chart, over the table's lower rows


def amber_points(shot):
    pixels = shot.region(FOOTER)
    return sum(1 for i in range(0, len(pixels), 3)
               if abs(pixels[i] - IDLE[0]) < 30 and abs(pixels[i + 1] - IDLE[1]) < 40
               and pixels[i + 2] < 140)


def until(what, test, origin):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        shot = Shot(origin)
        if test(shot):
            return shot
        time.sleep(0.1)
    raise Failure("timed out waiting until " + what)


def main(program, demo_program, shots):
    os.makedirs(shots, exist_ok=True)
    session.WIDTH, session.HEIGHT = (int(n) for n in run("xdotool", "getdisplaygeometry").split())
    work = tempfile.mkdtemp(prefix="nrgs-teacher-")
    demo = subprocess.Popen([demo_program, os.path.join(work, "xdg")], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE)
    nrgs = None
    try:
        if demo.stdout.readline().strip() != b"ready":
            raise Failure("the class's server did not start")
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "xdg"),
                   QT_QPA_PLATFORM="xcb")
        nrgs = subprocess.Popen([program, "--teacher"], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        s = session.Session(program, shots)
        s.process = nrgs
        window = s.wait_window("^나래글판 - 반 1반$")
        geometry = dict(line.split("=") for line in
                        run("xdotool", "getwindowgeometry", "--shell", str(window)).decode().split())
        origin = (int(geometry["X"]), int(geometry["Y"]))
        session.SCALE = int(geometry["WIDTH"]) / 600
        session.xdo("mousemove", origin[0] + 5, origin[1] + 5)
        week = until("the class's rows show", lambda shot: amber_points(shot) > 0, origin)
        week.save_png(os.path.join(shots, "1-week.png"))
        keys("Tab space")  # by practice time, the most first
        by_time = until("the rows are sorted by practice time",
                        lambda shot: shot.region(HEADINGS) != week.region(HEADINGS), origin)
        by_time.save_png(os.path.join(shots, "2-by-time.png"))
        keys("Right")
        month = until("the month's rows show", lambda shot: shot.region((12, 46, 588, 306))
                      != by_time.region((12, 46, 588, 306)) and amber_points(shot) > 0, origin)
        month.save_png(os.path.join(shots, "3-month.png"))
        x, y = session.at(100, 80)  # the first learner's row
        session.xdo("mousemove", origin[0] + x, origin[1] + y, "click", 1)
        # The charts take the table's place and the footer goes: no amber below, the
        # accuracy chart where the lower rows were.
        learner = until("the learner's charts show", lambda shot: amber_points(shot) == 0
                        and shot.region(ACCURACY) != month.region(ACCURACY), origin)
        learner.save_png(os.path.join(shots, "4-learner.png"))
        keys("Escape")
        until("the class's rows are back", lambda shot: amber_points(shot) > 0, origin)
        keys("Escape")
        if nrgs.wait(TIMEOUT) != 0:
            raise Failure("the view ended with %d" % nrgs.returncode)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print("FAILED:", failure, "(screenshots in %s)" % shots)
        return 1
    finally:
        if nrgs and nrgs.poll() is None:
            nrgs.kill()
        demo.stdin.close()
        demo.wait(TIMEOUT)
    print("passed; screenshots in", shots)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
