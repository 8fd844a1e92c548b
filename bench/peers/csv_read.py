"""Peer of reading a record file: Python's csv.reader over the whole file,
counting the records and the widest record, as the size pass does.

    python3 csv_read.py FILE
"""
import csv
import sys


def main():
    rows = 0
    columns = 0
    with open(sys.argv[1], newline="", encoding="cp1252") as file:
        for record in csv.reader(file):
            if record:
                rows += 1
                columns = max(columns, len(record))
    print(rows, columns)


if __name__ == "__main__":
    main()
