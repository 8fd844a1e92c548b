"""Peer of reading a record file: Python's csv.reader over the whole file,
keeping every record as a caller of the project's read gets it (a list of rows
of strings, the names line first), and the count of records and the widest
record, as the size pass gives them.

    python3 csv_read.py FILE
"""
import csv
import sys


def main():
    with open(sys.argv[1], newline="", encoding="cp1252") as file:
        records = [record for record in csv.reader(file) if record]
    columns = max((len(record) for record in records), default=0)
    print(len(records), columns)


if __name__ == "__main__":
    main()
