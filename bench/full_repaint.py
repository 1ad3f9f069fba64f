#!/usr/bin/env python3
"""What a full repaint of the game's chooser costs, in a real window on a virtual X server:
the program's CPU, the X server's CPU and the wake-ups of the program's threads, each a
repaint. The pointer moves between two sets' rows; each move repaints the whole screen.

Run it once with the program as it is and once with a build that leaves shared memory
(MIT-SHM) on, to compare the two ways the window's pictures reach the X server.

usage: tests/e2e/on_xvfb.sh 1920x1080x24 bench/full_repaint.py <nrgs executable> [size %, 200] [repaints, 300] [label]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import session as e2e  # noqa: E402
import game  # noqa: E402
from quiet_screens import cpu_seconds, switches  # noqa: E402

ROWS = [(150, 99), (150, 121)]  # the first two sets' rows in the chooser


def x_server_pid():
    """The virtual X server on_xvfb.sh started beside this script."""
    shell = os.getppid()
    with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
        for pid in f.read().split():
            with open("/proc/%s/comm" % pid) as comm:
                if comm.read().strip() == "Xvfb":
                    return int(pid)
    raise e2e.Failure("no Xvfb beside this script")


def main():
    program = sys.argv[1]
    percent = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    repaints = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    s = e2e.open_session(program, "/tmp/nrgs-full-repaint-shots", percent)
    try:
        s.start()
        start = s.shot()
        s.click(game.GAME_BUTTON)
        s.until("the chooser", lambda x: x.region(e2e.TITLE) != start.region(e2e.TITLE))
        points = [(s.origin[0] + e2e.at(*p)[0], s.origin[1] + e2e.at(*p)[1]) for p in ROWS]
        time.sleep(1)
        pid, server = s.process.pid, x_server_pid()
        n0, c0, x0 = switches(pid), cpu_seconds(pid), cpu_seconds(server)
        for i in range(repaints):
            e2e.xdo("mousemove", *points[i % 2])
            time.sleep(0.03)  # each move its own repaint
        time.sleep(0.5)
        n1, c1, x1 = switches(pid), cpu_seconds(pid), cpu_seconds(server)
        label = sys.argv[4] if len(sys.argv) > 4 else program
        print("%d %% %s: program %.2f ms CPU, X server %.2f ms CPU, %.1f wake-ups a repaint"
              % (percent, label,
                 1000 * (c1 - c0) / repaints, 1000 * (x1 - x0) / repaints, (n1 - n0) / repaints))
    finally:
        s.kill()


if __name__ == "__main__":
    main()
