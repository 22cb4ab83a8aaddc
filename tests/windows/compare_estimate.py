#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tarvel-estimate.exe under wine against the Linux build, byte for byte: standard output,
standard error and exit status, for every format and language, on a large set of rating texts
read from standard input and a few given as arguments.

compare_estimate.py LINUX_ESTIMATE WINE_RUN WINDOWS_ESTIMATE
"""
import random
import subprocess
import sys
import tempfile


def rating_texts(count):
    """Texts of every kind the command meets: good ones, spelt loosely, and broken ones."""
    chance = random.Random(20261217)
    for number in range(count):
        ratings = [chance.randint(-4, 4) for _ in range(15)]
        kind = number % 10
        if kind <= 4:
            fields = [str(r) for r in ratings]
        elif kind == 5:
            fields = [f" {'+' if r > 0 else ''}{r:03d} " for r in ratings]
        elif kind == 6:
            fields = [str(r) for r in ratings[: chance.randint(0, 16)]]
        elif kind == 7:
            fields = [str(r) for r in ratings]
            fields[chance.randrange(15)] = chance.choice(["x", "5", "-9", "ж", "1.5", "", "\t"])
        elif kind == 8:
            fields = [str(r) for r in ratings]
            yield ("|".join(fields) + "\r\n").encode()
            continue
        else:
            yield chance.choice([b"\n", b"  \t\n", "Дон Кихот|0\n".encode(), b"\xff\xfe0|0\n"])
            continue
        yield ("|".join(fields) + "\n").encode()


def run(command, text, arguments):
    with tempfile.TemporaryFile() as source:
        source.write(text)
        source.seek(0)
        done = subprocess.run(command + arguments, stdin=source, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


def main():
    linux, wine_run, windows = sys.argv[1:4]
    text = b"\xef\xbb\xbf" + b"".join(rating_texts(20000)) + b"0" * 70000 + b"\n0|0\n"
    runs = [
        (options, text, [])
        for options in (["--format=text"], ["--format=tsv"], ["--format=json"])
        for options in (options + ["--language=ru"], options + ["--language=en"])
    ]
    runs.append((["--", "-4|3|2|1|0|0|0|0|0|0|0|0|0|0|1", "4|4", "ж|0"], b"", []))
    runs.append((["--help"], b"", []))
    failures = 0
    for options, stdin, extra in runs:
        expected = run([linux], stdin, options + extra)
        actual = run([wine_run, windows], stdin, options + extra)
        for name, want, got in zip(("exit status", "standard output", "standard error"),
                                   expected, actual):
            if want != got:
                failures += 1
                print(f"{' '.join(options)}: {name} differs", file=sys.stderr)
        print(f"{' '.join(options)}: {len(expected[1])} bytes out, {len(expected[2])} bytes "
              f"of errors, status {expected[0]}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
