#!/usr/bin/env python3
"""Runs wesole -n all on integers that a pipe gives slowly, for longer than
a second, with its standard error on a pseudo-terminal and its standard
output in a file, and checks that the terminal showed the progress line
and that the line is gone at the end, no row of it left behind; or, with
--no-terminal, that standard error, then a file, shows nothing at all; or,
with --background, that a background job of that terminal, which stty
tostop would stop at its first write there, runs to its end and draws
nothing, or with --moved-to-background that one drawn in the foreground
and then moved to the background writes nothing more, not even its
erase; or, with --stdout-terminal or --input-terminal, where standard
output or the input is the terminal too, the integers typed there, or with
--without-n, a run of the first 2001 integers only, that the terminal
shows no progress line. The line is drawn at most four
times a second, and leaves the cursor where it found it.

    progress.py [--no-terminal | --background | --moved-to-background | --stdout-terminal |
                 --input-terminal | --without-n | --columns N | --resize N] WORDS COMMAND...

WORDS is a pattern (Python's re) that the progress line must hold
("integers read", or r"[0-9],[0-9]{3} integers read"). --columns makes
the terminal N columns wide (80 otherwise, and where it reports 0), as a
terminal model then draws it; --resize makes it N columns wide once the line has been drawn,
while the writer waits, as a terminal that cuts its rows to the new width
(as xterm does) then draws it. Exit status 0: as it should be; 1: not, with the reason on
standard error; 77: this system gives no pseudo-terminal.
"""
import os
import fcntl
import pty
import select
import re
import signal
import struct
import termios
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


def write_slowly(pipe, lines=LINES, pause=None):
    """Writes the integers, and where `pause` is (WAITING, GO), two events,
    sets WAITING after the 12th round and waits for GO."""
    try:
        with pipe:
            for round in range(ROUNDS * LINES // lines):
                pipe.write(b"7\n" * lines)
                pipe.flush()
                time.sleep(0.1)
                if pause and round == 11:
                    pause[0].set()
                    pause[1].wait()
    except BrokenPipeError:
        pass  # a run of 2001 integers has all it reads


def type_slowly(master):
    for _ in range(ROUNDS):
        os.write(master, b"7\n" * LINES)
        time.sleep(0.1)
    os.write(master, b"\x04")


def screen(output, columns, resize=None):
    """The rows that `output` leaves on a terminal `columns` wide, which
    wraps a line at its last column: a carriage return takes the cursor to
    its row's start, a line feed to the next row; and the cursor's column
    at the end. `resize`, (OFFSET, COLUMNS), makes it COLUMNS wide before
    the character at OFFSET, each row cut to that width."""
    rows, row, column, pending = [[]], 0, 0, False
    for offset, char in enumerate(output):
        if resize and offset == resize[0]:
            columns = resize[1]
            rows = [r[:columns] for r in rows]
            column, pending = min(column, columns - 1), False
        if char == "\r":
            column, pending = 0, False
        elif char == "\n":
            row, column, pending = row + 1, 0, False
        else:
            if pending:
                row, column, pending = row + 1, 0, False
            while len(rows) <= row:
                rows.append([])
            line = rows[row]
            line.extend(" " * (column + 1 - len(line)))
            line[column] = char
            if column + 1 == columns:
                pending = True
            else:
                column += 1
        while len(rows) <= row:
            rows.append([])
    return ["".join(r) for r in rows], column


def background(command, moved=False):
    """Runs `command` as a background job of a terminal of its own, with
    tostop set there, and gives its exit status, or "stopped"; or, where
    `moved`, as the foreground job, which the shell then moves to the
    background once its line is drawn, as Ctrl-Z and bg would."""
    master, slave = pty.openpty()
    name = os.ttyname(slave)
    leader = os.fork()
    if leader == 0:  # a session whose controlling terminal is the pty
        os.close(master)
        os.setsid()
        terminal_fd = os.open(name, os.O_RDWR)
        attributes = termios.tcgetattr(terminal_fd)
        attributes[3] |= termios.TOSTOP
        termios.tcsetattr(terminal_fd, termios.TCSANOW, attributes)
        feed, into = os.pipe()
        go = threading.Event()
        job = os.fork()
        if job == 0:
            os.setpgid(0, 0)  # a job of its own, not the foreground one
            if moved:
                signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                os.tcsetpgrp(terminal_fd, os.getpgrp())
                signal.signal(signal.SIGTTOU, signal.SIG_DFL)
            os.dup2(feed, 0)
            os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
            os.dup2(terminal_fd, 2)
            os.execvp(command[0], command)
        os.close(feed)
        pause = (threading.Event(), threading.Event()) if moved else None
        writer = threading.Thread(target=write_slowly, args=(os.fdopen(into, "wb"), LINES, pause))
        writer.start()
        if moved:  # after 1.2 s, the line drawn: the shell takes the terminal back
            pause[0].wait()
            signal.signal(signal.SIGTTOU, signal.SIG_IGN)
            os.tcsetpgrp(terminal_fd, os.getpgrp())
            pause[1].set()
        writer.join()
        _, status = os.waitpid(job, os.WUNTRACED)
        if os.WIFSTOPPED(status):
            os.kill(job, signal.SIGKILL)
            os._exit(3)
        os._exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 2)
    os.close(slave)
    shown = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    _, status = os.waitpid(leader, 0)
    os.close(master)
    code = os.WEXITSTATUS(status)
    return ("stopped" if code == 3 else code), shown.decode()


def main():
    arguments = sys.argv[1:]
    mode, columns, resized = "terminal", 80, None
    if arguments[:1] in (["--no-terminal"], ["--background"], ["--moved-to-background"], ["--stdout-terminal"],
                         ["--input-terminal"], ["--without-n"]):
        mode = arguments.pop(0)[2:]
    elif arguments[:1] == ["--columns"]:
        columns = int(arguments[1])
        arguments = arguments[2:]
    elif arguments[:1] == ["--resize"]:
        resized = int(arguments[1])
        arguments = arguments[2:]
    terminal = mode != "no-terminal"
    words, command = arguments[0], arguments[1:] + (["-"] if mode == "without-n" else ["-n", "all", "-"])
    if mode in ("background", "moved-to-background"):
        try:
            status, shown = background(command, mode == "moved-to-background")
        except OSError as error:
            print(f"no pseudo-terminal here: {error}")
            sys.exit(77)
        if status != 0:
            fail(f"the {mode} job ended {status}, standard error {shown!r}")
        if mode == "background" and shown:
            fail(f"the background job drew {shown!r}")
        if mode == "moved-to-background" and not re.search(words, shown):
            fail(f"the job never showed '{words}' in the foreground: {shown!r}")
        print(f"PASS: a job under tostop ({mode}) ran to its end and drew nothing in the background")
        return
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err_file:
        if terminal:
            try:
                master, slave = pty.openpty()
                fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
            except OSError as error:
                print(f"no pseudo-terminal here: {error}")
                sys.exit(77)
            err = slave
        else:
            err = err_file
        stdout = slave if mode == "stdout-terminal" else out
        stdin = slave if mode == "input-terminal" else subprocess.PIPE
        program = subprocess.Popen(command, stdin=stdin, stdout=stdout, stderr=err)
        # 2001 integers, over two seconds, where that is all the run reads;
        # typed at the terminal, line by line, and Ctrl-D at the end
        lines = 100 if mode == "without-n" else LINES
        pause = (threading.Event(), threading.Event()) if resized else None
        if mode == "input-terminal":
            writer = threading.Thread(target=type_slowly, args=(master,))
        else:
            writer = threading.Thread(target=write_slowly, args=(program.stdin, lines, pause))
        started = time.monotonic()
        writer.start()
        shown = b""
        first_draw = None  # when the terminal got its first byte, in seconds from the start
        resize = None  # where in what it showed the terminal changed its width
        if terminal:
            os.close(slave)
            while True:
                # once the writer waits and all that was drawn is read, the
                # terminal takes its new width, and the writer goes on
                if pause and pause[0].is_set() and not pause[1].is_set() and \
                        not select.select([master], [], [], 0.3)[0]:
                    fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, resized, 0, 0))
                    resize = (len(shown.decode()), resized)
                    pause[1].set()
                if not select.select([master], [], [], 0.05)[0]:
                    continue
                try:
                    chunk = os.read(master, 4096)
                except OSError:  # the terminal closed with the program
                    break
                if not chunk:
                    break
                if first_draw is None:
                    first_draw = time.monotonic() - started
                shown += chunk
            os.close(master)
        writer.join()
        status = program.wait()
        ran = time.monotonic() - started
        out.seek(0)
        written = out.read().decode()
        err_file.seek(0)
        if not terminal:
            shown = err_file.read()
    count = 2001 if mode == "without-n" else ROUNDS * LINES
    if mode in ("stdout-terminal", "input-terminal", "without-n"):
        if status != 0:
            fail(f"exit status {status}")
        if re.search(words, shown.decode()):
            fail(f"the terminal showed a progress line: {shown.decode()[-200:]!r}")
        print(f"PASS: no progress line ({mode})")
        return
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
    if resized and resize is None:
        fail("the terminal was never resized: the run had ended")
    # a terminal that reports no width is taken to be 80 wide
    rows, column = screen(text, columns or 80, resize)
    if resize:
        # a row that the narrower terminal cut keeps what stood in its last
        # column, which a line that never reaches that column, lest it
        # wrap, cannot blank: no more than that may be left
        rows = [row[:resized - 1] for row in rows]
    left = [row for row in rows if row.strip()]
    if left:
        fail(f"the progress line left rows behind on {columns} columns{f' resized to {resized}' if resized else ''}: "
             f"{left!r}")
    if column != 0:
        fail(f"the erased line left the cursor at column {column}")
    # at most four times a second, from the first second on, and once more
    # for a draw that the run's end and the timer's share
    draws = len(re.findall("\r[^ \r]", text))
    if not 1 <= draws <= 4 * max(ran - 1, 0) + 2:
        fail(f"the line was drawn {draws} times in a run of {ran:.2f} s")
    if mode == "terminal" and first_draw is not None and first_draw < 0.9:
        fail(f"the line was drawn {first_draw:.2f} s after the start, not after a second")
    print(f"PASS: the terminal of {columns} columns{f', then {resized},' if resized else ''} showed '{words}', "
          "and the line is gone")


main()
