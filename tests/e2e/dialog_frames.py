#!/usr/bin/env python3
"""The program's dialogs under a real window manager (Openbox): each has a title and a close
box but neither a minimise nor a maximise box, and takes the keys as it opens.

Starts Openbox on the virtual X server, then the program; opens 환경설정 and the short
practice's text chooser, reads the actions Openbox allows each (_NET_WM_ALLOWED_ACTIONS, which
it writes from the boxes it gives the frame), screenshots them, and closes each with Esc.

usage: dialog_frames.py <nrgs executable> <folder for the screenshots> [window size in %]
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session as e2e  # noqa: E402
from session import expect, keys  # noqa: E402

DIALOGS = [("^환경설정$", e2e.SETUP_BUTTON), ("^단문연습 문장선택$", e2e.SHORT_BUTTON)]
BOXES = ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")


def start_openbox():
    """Openbox with its shipped settings, once it manages the screen."""
    env = dict(os.environ, HOME=tempfile.mkdtemp(prefix="nrgs-openbox-"))
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + e2e.TIMEOUT
    while b"window id" not in e2e.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
        if time.time() > deadline or wm.poll() is not None:
            raise e2e.Failure("Openbox did not start")
        time.sleep(0.1)
    return wm


def allowed_actions(window):
    """The actions Openbox allows the window, once it has written them."""
    deadline = time.time() + e2e.TIMEOUT
    while time.time() < deadline:
        out = e2e.run("xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS").decode()
        if "_NET_WM_ACTION_CLOSE" in out:
            return out
        time.sleep(0.1)
    raise e2e.Failure("Openbox wrote no actions for window %d" % window)


def place_under_frame(s):
    """Where the picture lies, from the window's absolute place: under a reparenting window
    manager xdotool adds the frame's title bar to the window's top once more."""
    info = e2e.run("xwininfo", "-id", str(s.window)).decode()
    left = int(info.split("Absolute upper-left X:")[1].split()[0])
    top = int(info.split("Absolute upper-left Y:")[1].split()[0])
    width = int(info.split("Width:")[1].split()[0])
    height = int(info.split("Height:")[1].split()[0])
    s.origin = (left + (width - round(600 * e2e.SCALE)) // 2,
                top + (height - round(380 * e2e.SCALE)) // 2)


def check_dialogs(s):
    s.start()
    place_under_frame(s)
    for name, button in DIALOGS:
        s.click(button)
        window = s.wait_window(name)
        actions = allowed_actions(window)
        s.save(s.shot(), "dialog %s under Openbox" % name.strip("^$"))
        expect(not any(box in actions for box in BOXES),
               "%s offers to minimise or maximise: %s" % (name, actions))
        keys("Escape")  # the dialog has the keys
        s.wait_gone(name)
    s.close()


def main():
    program, shots = sys.argv[1], sys.argv[2]
    percent = int(sys.argv[3]) if len(sys.argv) > 3 else None
    wm = start_openbox()
    try:
        return e2e.run_script(program, shots, percent, check_dialogs)
    finally:
        wm.kill()
        wm.wait()


if __name__ == "__main__":
    sys.exit(main())
