#!/usr/bin/env python3
"""Writes the records of the table-page benchmark: RECORDS lines of 8 fields
after a names line, the same file for the same count on every run.

Usage: table_records.py RECORDS FILE

Fields: id, "Surname, Given", city, category, price with two decimals,
quantity, ISO date, and a note with commas and quotes, in every 500th record
over two lines. CR LF after every record, values quoted where they must be.
"""
import csv
import datetime
import random
import sys

SURNAMES = ["Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies",
            "Robinson", "Wright", "Thompson", "Evans", "Walker", "White", "Roberts", "Green",
            "Hall", "Wood", "Jackson", "Clarke", "O'Neill", "Müller", "García", "Ngata"]
GIVEN = ["Anna", "Ben", "Clara", "David", "Emma", "Felix", "Grace", "Hugo", "Iris", "Jack",
         "Kate", "Liam", "Mia", "Noah", "Olivia", "Paul"]
CITIES = ["Leeds", "York", "Hull", "Bristol", "Bath", "Derby", "Exeter", "Durham", "Ely",
          "Wells", "Truro", "Ripon"]
CATEGORIES = ["Books", "Music", "Garden", "Tools", "Toys", "Food & Drink", "Office"]
NAMES = ["Id", "Name", "City", "Category", "Price", "Quantity", "Date", "Note"]


def main():
    records, path = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(20110101)
    start = datetime.date(2000, 1, 1)
    with open(path, "w", newline="", encoding="utf-8") as file:
        writer = csv.writer(file, lineterminator="\r\n")
        writer.writerow(NAMES)
        for n in range(1, records + 1):
            note = 'Order %d, %s, said "%s"' % (n, rng.choice(CITIES), rng.choice(GIVEN))
            if n % 500 == 0:
                note += "\nsecond line"
            writer.writerow([
                n,
                "%s, %s" % (rng.choice(SURNAMES), rng.choice(GIVEN)),
                rng.choice(CITIES),
                rng.choice(CATEGORIES),
                "%.2f" % rng.uniform(0.5, 999.0),
                rng.randint(1, 500),
                (start + datetime.timedelta(days=rng.randint(0, 9000))).isoformat(),
                note,
            ])


if __name__ == "__main__":
    main()
