"""Peer of WriteFileFromCSVDatabase: Python's csv.writer writing the same
records as the project's BM_WriteFileFromCSVDatabase (ten fields, CR LF line
ends, Windows-1252) to a file. Prints the mean time in milliseconds and the
file's size in bytes.

    python3 csv_write.py RECORDS FILE
"""
import csv
import os
import sys

from timing import mean_milliseconds

FIELDS = 10


def records(count):
    rows = []
    for r in range(1, count + 1):
        row = [
            str(r),
            "Name %d" % r,
            "Street %d, Town" % (r % 977),
            'say "hi"' if r % 10 == 0 else "x",
            "%.2f" % (r * 0.25),
        ]
        row += ["value %d.%d" % (r, f) for f in range(6, FIELDS)]
        row.append("")
        rows.append(row)
    return rows


def write(path, names, rows):
    with open(path, "w", newline="", encoding="cp1252") as file:
        writer = csv.writer(file, lineterminator="\r\n")
        writer.writerow(names)
        writer.writerows(rows)


def main():
    count = int(sys.argv[1])
    path = sys.argv[2]
    names = ["Field %d" % f for f in range(1, FIELDS + 1)]
    rows = records(count)
    milliseconds = mean_milliseconds(lambda: write(path, names, rows))
    print("%.3f %d" % (milliseconds, os.path.getsize(path)))


if __name__ == "__main__":
    main()
