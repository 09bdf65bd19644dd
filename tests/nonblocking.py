#!/usr/bin/env python3
"""Runs wesole with a non-blocking standard input or output, as some
parents leave them, and prints what it wrote, its standard error and its
exit status.

    nonblocking.py input WESOLE...    a writer that sends "7\\n" three
                                      times, 0.2 s apart, into a
                                      non-blocking pipe read as "-" with
                                      -n 3, and closes it only once the
                                      answer has come, or 10 s have gone
    nonblocking.py output WESOLE...   standard output a non-blocking pipe
                                      of 4 KiB whose reader starts 0.5 s
                                      late; liczby.txt read
"""
import fcntl
import os
import subprocess
import sys
import time


def non_blocking(fd):
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)


def main():
    how, command = sys.argv[1], sys.argv[2:]
    read_end, write_end = os.pipe()
    if how == "input":
        non_blocking(read_end)
        child = subprocess.Popen(command + ["-n", "3", "-"], stdin=read_end, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)
        os.close(read_end)
        for _ in range(3):
            time.sleep(0.2)
            os.write(write_end, b"7\n")
        # as a parent that talks to the program would: the pipe stays open
        # until the answer comes, so a program that waits for anything but
        # input to read never gives one
        try:
            out, err = child.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            child.kill()
            out, err = child.communicate()
            err += b"nonblocking.py: no answer in 10 s while the pipe stayed open\n"
        os.close(write_end)
    else:
        fcntl.fcntl(write_end, fcntl.F_SETPIPE_SZ, 4096)
        non_blocking(write_end)
        child = subprocess.Popen(command, stdout=write_end, stderr=subprocess.PIPE)
        os.close(write_end)
        time.sleep(0.5)
        out = b""
        with os.fdopen(read_end, "rb") as reader:
            out = reader.read()
        err = child.stderr.read()
        child.wait()
    sys.stdout.buffer.write(out)
    sys.stderr.buffer.write(err)
    return child.returncode


if __name__ == "__main__":
    sys.exit(main())
