#!/usr/bin/env python3
"""Peer of the index-sort benchmark: Python's sorted over the same keys.

Usage: sorts_peer.py KIND FILE REPEATS
KIND is numeric, date or text; FILE holds one value a line (numbers, dates
as milliseconds since the epoch, texts). The pointers 1 to N are ordered by
their values (texts case-folded, ties by pointer, as a stable sort leaves
them); prints the best time of REPEATS runs in seconds.
"""
import datetime
import sys
import time


def main():
    kind, path, repeats = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with open(path, encoding="utf-8", newline="\n") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if kind == "numeric":
        values = [0.0] + [float(x) for x in lines]
    elif kind == "date":
        utc = datetime.timezone.utc
        values = [None] + [datetime.datetime.fromtimestamp(int(x) / 1000, tz=utc) for x in lines]
    elif kind == "text":
        values = [""] + lines
    else:
        sys.exit("unknown kind " + kind)
    count = len(values) - 1
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        if kind == "text":
            order = sorted(range(1, count + 1), key=lambda p: values[p].casefold())
        else:
            order = sorted(range(1, count + 1), key=values.__getitem__)
        best = min(best, time.perf_counter() - start)
    assert len(order) == count
    print(best)


if __name__ == "__main__":
    main()
