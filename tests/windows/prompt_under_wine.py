#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""`tarvel` typed at wine's interactive cmd, as a user types it: --help prints before the next
prompt, and a usage error's status reaches %errorlevel%. An interactive cmd, unlike `cmd /c`,
does not wait for a windowed program, so this is where tarvel.exe alone would print after the
prompt. A terminal of its own makes wine's console; the test waits for each prompt before typing.
    prompt_under_wine.py WINE_RUN BIN_DIR"""

import os
import pty
import re
import select
import sys
import time
import tty

ESCAPES = re.compile(r"\x1b\][^\x07]*\x07|\x1b\[[0-9;?]*[a-zA-Z]")
# A prompt at the end of what the console shows, as "Z:\path\bin>".
PROMPT = re.compile(r"(^|\n)[A-Za-z]:\\[^\n>]*>$")
TIMEOUT = 120


class Console:
    def __init__(self, wine_run, folder):
        self.pid, self.terminal = pty.fork()
        if self.pid == 0:
            # Raw from the start, as wine's console sets it once it runs: a CR typed before then
            # would reach it as a line feed.
            tty.setraw(sys.stdin.fileno())
            os.chdir(folder)
            os.execvp(wine_run, [wine_run, "cmd"])
        self.shown = ""

    def read_until_prompt(self):
        """What the console shows up to the next prompt, without control sequences and CRs."""
        start = len(self.shown)
        deadline = time.monotonic() + TIMEOUT
        while not PROMPT.search(self.shown[start:].rstrip(" ")):
            if time.monotonic() > deadline:
                sys.exit(f"FAIL: no prompt after: {self.shown[start:]!r}")
            ready, _, _ = select.select([self.terminal], [], [], 1)
            if ready:
                chunk = os.read(self.terminal, 4096).decode("utf-8", "replace")
                self.shown = ESCAPES.sub("", self.shown + chunk).replace("\r", "")
        return self.shown[start:]

    def type(self, line):
        os.write(self.terminal, line.encode() + b"\r")
        return self.read_until_prompt()


def main(wine_run, folder):
    console = Console(wine_run, folder)
    console.read_until_prompt()
    shown = console.type("tarvel --help")
    # What stands between the command and the next prompt: the help, whole.
    if "Usage:" not in shown or "--version" not in shown:
        sys.exit(f"FAIL: the help did not come before the prompt: {shown!r}")
    console.type("tarvel --no-such-option")
    shown = console.type("echo status %errorlevel%")
    if "status 2" not in shown:
        sys.exit(f"FAIL: a usage error's status did not reach cmd: {shown!r}")
    os.write(console.terminal, b"exit\r")
    os.waitpid(console.pid, 0)
    print("tarvel --help prints before the prompt; its status reaches cmd")


if __name__ == "__main__":
    main(*sys.argv[1:])
