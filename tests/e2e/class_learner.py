#!/usr/bin/env python3
"""A learner's computer in a class, in the real window, against a real PostgreSQL server.

Starts a throwaway class server (nrgs_class_server) and the program with the class file it
wrote. A line typed in 장문연습 reaches the server once, under the id it has in the
learner's records file; with the server stopped, a line typed waits in the outbox across a
restart of the program and arrives once the server is back; with a server that accepts and
never answers, the program still ends at once. 환경설정 with the class joined is left as a
screenshot.

usage: class_learner.py <nrgs> <nrgs_class_server> <folder for screenshots> [size in %] [ko|en]
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

import session
from session import Failure, expect, keys, run

COP_LINES = ["the cat sat", "on a mat", "and the dog", "ran far off"]
SILENT_EXIT = 5.0  # seconds: far below the sender's 10 s to connect, so a wait would show


class Server:
    def __init__(self, program, folder):
        self.process = subprocess.Popen([program, folder], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise Failure("the class's server did not start")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def ids(self):
        return [i.replace("-", "") for i in self.ask("ids").split(",") if i]

    def close(self):
        self.process.stdin.close()
        self.process.wait(30)


def local_ids(s):
    with sqlite3.connect(s.own("records.db")) as db:
        return sorted(row[0] for row in db.execute("SELECT uid FROM record"))


def outbox(s):
    with sqlite3.connect(s.own("records.db")) as db:
        return db.execute("SELECT count(*) FROM class_outbox").fetchone()[0]


def type_a_line(s, text):
    start = s.shot()
    keys("Tab Tab Tab Return")  # 낱말연습, 단문연습, 장문연습
    s.wait_window("^장문연습 글선택$")
    keys("Tab Tab Tab Tab Down Up Return")  # the English list's first title
    s.wait_gone("^장문연습 글선택$")
    s.until("the long practice screen", lambda x: x.region(session.TITLE) != start.region(session.TITLE))
    session.xdo("type", "--delay", 60, text)
    keys("Return")
    keys("Escape")
    s.until("back on the start screen", lambda x: x.region(session.TITLE) == start.region(session.TITLE))


def wait_for(what, test, found=lambda: ""):
    deadline = time.time() + 30
    while not test():
        if time.time() > deadline:
            raise Failure("not seen: %s %s" % (what, found()))
        time.sleep(0.1)


def settings_shot(s, name):
    s.click(session.SETUP_BUTTON)
    s.wait_window("^환경설정$")
    time.sleep(1.0)  # the status line's next look at the sender
    run("import", "-window", "root", os.path.join(s.shots, name))
    keys("Escape")
    s.wait_gone("^환경설정$")


def body(server_program, lang):
    def run_body(s):
        xdg = os.path.join(s.work, "xdg")
        os.environ["XDG_CONFIG_HOME"] = xdg
        server = Server(server_program, xdg)
        try:
            s.write_text("cop.nrg", COP_LINES)
            # Typed with the server up: on the server once, under its own id.
            s.start()
            type_a_line(s, COP_LINES[0])
            wait_for("the line on the server", lambda: server.ids() == local_ids(s) != [])
            settings_shot(s, "settings-class-%s.png" % lang)
            s.close()
            # Typed with the server stopped: it waits in the outbox, across a restart.
            expect(server.ask("stop") == "ok", "the server did not stop")
            s.start()
            type_a_line(s, COP_LINES[0])
            wait_for("the line in the outbox", lambda: outbox(s) == 1,
                     lambda: "%d in the outbox, %r kept" % (outbox(s), local_ids(s)))
            settings_shot(s, "settings-class-down-%s.png" % lang)
            s.close()
            expect(outbox(s) == 1, "the outbox lost its record at the end of the program")
            expect(server.ask("start") == "ok", "the server did not start again")
            s.start()
            wait_for("both lines on the server, once each",
                     lambda: server.ids() == local_ids(s) and len(local_ids(s)) == 2)
            wait_for("the outbox emptied", lambda: outbox(s) == 0)
            s.close()
            # A server that accepts and never answers holds up nothing: the line typed wakes
            # the sender, which is still waiting for the server's answer as the window closes.
            expect(server.ask("silent") == "ok", "the class file was not pointed at the silent server")
            s.start()
            type_a_line(s, COP_LINES[0])
            wait_for("the line in the outbox", lambda: outbox(s) == 1)
            begun = time.time()
            s.close()
            took = time.time() - begun
            expect(took < SILENT_EXIT, "the program took %.1f s to end with a silent server" % took)
            print("ended %.2f s after its window was closed, the server silent" % took)
        finally:
            server.close()
    return run_body


if __name__ == "__main__":
    program, server_program, shots = sys.argv[1:4]
    percent = int(sys.argv[4]) if len(sys.argv) > 4 else None
    lang = sys.argv[5] if len(sys.argv) > 5 else "ko"
    sys.exit(session.run_script(program, shots, percent, body(server_program, lang),
                                   "language=en\n" if lang == "en" else ""))
