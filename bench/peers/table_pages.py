#!/usr/bin/env python3
"""Peer of the table-page benchmark: the csv module reads the records and the
same 17 pages are written with Python's standard library: the main page in
record order and, per column, the page sorted up and the page sorted down.

Usage: table_pages.py FILE FOLDER [again]

Column types are inferred from the values: integer, decimal, ISO date, else
case-folded text; sorts are stable; cells are HTML-escaped; header cells link
to the sorted pages. Every run writes into an emptied FOLDER. With "again"
the runs after the first go over its pages as the project's rerun does: the
main page is made and compared with its file, written only when it differs,
and while it is unchanged every sorted page on disk is kept unmade. Prints the
mean time in milliseconds from the read to the last page, and the characters
of the 17 pages.
"""
import csv
import datetime
import html
import os
import re
import shutil
import sys
import time

from timing import MIN_SECONDS

INTEGER = re.compile(r"-?\d+\Z")
DECIMAL = re.compile(r"-?\d+\.\d+\Z")
ISO_DATE = re.compile(r"\d{4}-\d{2}-\d{2}\Z")


def key_of(values):
    if all(INTEGER.match(v) for v in values):
        return int
    if all(INTEGER.match(v) or DECIMAL.match(v) for v in values):
        return float
    if all(ISO_DATE.match(v) for v in values):
        return datetime.date.fromisoformat
    return str.casefold


def page(title, names, links, rows):
    parts = ["<HTML>\r\n<HEAD>\r\n<TITLE>", html.escape(title), "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n",
             "<TABLE>\r\n<TR>\r\n"]
    for name, (up, down) in zip(names, links):
        parts.append('<TD><A HREF="%s">%s</A> <A HREF="%s">v</A></TD>\r\n'
                     % (up, html.escape(name), down))
    parts.append("</TR>\r\n")
    for row in rows:
        parts.append("<TR>\r\n")
        for cell in row:
            parts.append("<TD>%s</TD>\r\n" % cell)
        parts.append("</TR>\r\n")
    parts.append("</TABLE>\r\n</BODY>\r\n</HTML>\r\n")
    return "".join(parts)


def write(path, text):
    with open(path, "w", encoding="cp1252", errors="xmlcharrefreplace", newline="") as out:
        out.write(text)


def unchanged(path, text):
    """The file holds the text already: it is read back as it was written."""
    try:
        with open(path, encoding="cp1252", newline="") as old:
            return old.read() == text.encode("cp1252", "xmlcharrefreplace").decode("cp1252")
    except OSError:
        return False


def run(path, folder, again=False):
    with open(path, newline="", encoding="utf-8") as file:
        records = list(csv.reader(file))
    names, records = records[0], records[1:]
    cells = [[html.escape(v).replace("\n", "<BR>") for v in record] for record in records]
    links = [("t_%d_U.htm" % (c + 1), "t_%d_D.htm" % (c + 1)) for c in range(len(names))]
    size = 0
    text = page("Table", names, links, cells)
    size += len(text)
    main = os.path.join(folder, "t.htm")
    rebuild = not (again and unchanged(main, text))
    if rebuild:
        write(main, text)
    for c in range(len(names)):
        sorted_pages = [os.path.join(folder, "t_%d_%s.htm" % (c + 1, suffix)) for suffix in "UD"]
        # A page on disk is kept while the main page is unchanged.
        kept = [not rebuild and os.path.exists(p) for p in sorted_pages]
        size += sum(os.path.getsize(p) for p, keep in zip(sorted_pages, kept) if keep)
        if all(kept):
            continue
        key = key_of([r[c] for r in records])
        keys = [key(r[c]) for r in records]
        order = sorted(range(len(records)), key=keys.__getitem__)
        for target, keep, items in zip(sorted_pages, kept,
                                       (order, sorted(range(len(records)), key=keys.__getitem__,
                                                      reverse=True))):
            if keep:
                continue
            text = page("Table by " + names[c], names, links, [cells[i] for i in items])
            size += len(text)
            write(target, text)
    return size


def main():
    path, folder = sys.argv[1], sys.argv[2]
    again = sys.argv[3:4] == ["again"]
    # Emptying the folder is not timed: the project's run starts from an
    # empty one too. A rerun starts from the pages of the first run.
    runs, spent, size = 0, 0.0, 0
    first = True
    while first or spent < MIN_SECONDS:
        if first or not again:
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
        start = time.perf_counter()
        size = run(path, folder, again and not first)
        if first:
            first = False  # warm up, as the benchmark library does
            continue
        spent += time.perf_counter() - start
        runs += 1
    print("%.3f %d" % (spent * 1000.0 / runs, size))


if __name__ == "__main__":
    main()
