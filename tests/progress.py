#!/usr/bin/env python3
"""Runs wesole -n all on integers that a pipe gives slowly, for longer than
a second, with its standard error on a pseudo-terminal and its standard
output in a file, and checks that the terminal showed the progress line
and that the line is gone at the end; or, with --no-terminal, that standard
error, then a file, shows nothing at all.

    progress.py [--no-terminal] WORDS COMMAND...

WORDS is a pattern (Python's re) that the progress line must hold
("integers read", or r"[0-9],[0-9]{3} integers read"). Exit status
0: as it should be; 1: not, with the reason on standard error; 77: this
system gives no pseudo-terminal.
"""
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

TRACE_7 = ".....1\t"
ROUNDS, LINES = 15, 200  # 200 integers every 0.1 s: 1.5 s in all


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def write_slowly(pipe):
    with pipe:
        for _ in range(ROUNDS):
            pipe.write(b"7\n" * LINES)
            pipe.flush()
            time.sleep(0.1)


def screen(output):
    """The last line of `output` as a terminal leaves it: each carriage
    return takes the cursor back to the line's start."""
    line = []
    column = 0
    for char in output.split("\n")[-1]:
        if char == "\r":
            column = 0
            continue
        if column < len(line):
            line[column] = char
        else:
            line.append(char)
        column += 1
    return "".join(line)


def main():
    arguments = sys.argv[1:]
    terminal = arguments[:1] != ["--no-terminal"]
    if not terminal:
        arguments = arguments[1:]
    words, command = arguments[0], arguments[1:] + ["-n", "all", "-"]
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err_file:
        if terminal:
            try:
                master, slave = pty.openpty()
            except OSError as error:
                print(f"no pseudo-terminal here: {error}")
                sys.exit(77)
            err = slave
        else:
            err = err_file
        program = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=out, stderr=err)
        writer = threading.Thread(target=write_slowly, args=(program.stdin,))
        writer.start()
        shown = b""
        if terminal:
            os.close(slave)
            while True:
                try:
                    chunk = os.read(master, 4096)
                except OSError:  # the terminal closed with the program
                    break
                if not chunk:
                    break
                shown += chunk
            os.close(master)
        writer.join()
        status = program.wait()
        out.seek(0)
        written = out.read().decode()
        err_file.seek(0)
        if not terminal:
            shown = err_file.read()
    count = ROUNDS * LINES
    if status != 0:
        fail(f"exit status {status}, standard error {shown!r}")
    if written != TRACE_7 * count + f"{count}\t{count}":
        fail(f"standard output is not the trace: {written[-40:]!r}")
    text = shown.decode()
    if not terminal:
        if text:
            fail(f"standard error, a file, got {text!r}")
        print("PASS: no progress line in a file")
        return
    if not re.search(words, text):
        fail(f"the terminal never showed '{words}': {text!r}")
    if screen(text).strip():
        fail(f"the progress line stayed: {screen(text)!r}")
    print(f"PASS: the terminal showed '{words}', and the line is gone")


main()
