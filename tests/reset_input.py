#!/usr/bin/env python3
"""Runs wesole -n all - with standard input a TCP connection on the
loopback that gives 100 integers and then is reset, so that the read after
them fails (ECONNRESET), and checks that what came before the failure was
written, and the message and exit status of a failed read.

    reset_input.py COMMAND...

Exit status 0: as it should be; 1: not, with the reason on standard error.
"""
import fcntl
import socket
import struct
import subprocess
import sys
import termios
import time

TRACE_7 = ".....1\t"
COUNT = 100


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    sender = socket.create_connection(listener.getsockname())
    receiver, _ = listener.accept()
    listener.close()
    program = subprocess.Popen(sys.argv[1:] + ["-n", "all", "-"], stdin=receiver, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    sender.sendall(b"7\n" * COUNT)
    # until the program has read all of it, which leaves its socket empty
    deadline = time.monotonic() + 10
    while struct.unpack("i", fcntl.ioctl(receiver, termios.FIONREAD, b"\0" * 4))[0] > 0:
        if time.monotonic() > deadline:
            fail("the program read nothing in 10 s")
        time.sleep(0.01)
    time.sleep(0.2)  # and waits in its next read
    receiver.close()
    sender.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sender.close()  # a reset
    out, err = program.communicate(timeout=10)
    if program.returncode != 1:
        fail(f"exit status {program.returncode}, standard error {err!r}")
    if out.decode() != TRACE_7 * COUNT:
        fail(f"standard output is not the {COUNT} integers' trace: {out[-40:]!r}")
    if err.decode() != "wesole: standard input: Connection reset by peer\n":
        fail(f"standard error: {err!r}")
    print(f"PASS: the trace of the {COUNT} integers before the reset, then its message")


main()
