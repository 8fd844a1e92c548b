"""Peer of CreateTable: Python string building of the same table as the
project's BM_CreateTable (the same cells, tags, font and spacer columns, the
same empty-cell rules), so that both build the same text. Prints the mean time
in milliseconds and the table's length in characters.

    python3 create_table.py ROWS
"""
import sys

from timing import mean_milliseconds

COLUMNS = 8
FONT = '<FONT FACE="Arial" SIZE="2">'
TAGS = 'ALIGN="right" BGCOLOR="#eeeeee"'


def cells(rows):
    values = [[""] * (COLUMNS + 1) for _ in range(rows + 1)]
    tags = [[""] * (COLUMNS + 1) for _ in range(rows + 1)]
    for r in range(1, rows + 1):
        for c in range(1, COLUMNS + 1):
            if (r + c) % 7 != 0:
                values[r][c] = "Cell %d.%d &amp; text" % (r, c)
        tags[r][1] = TAGS
    return values, tags


def build(rows, values, tags):
    # The rules of the project's builder for this table, written as a Python
    # programmer would: no cell spans columns and no spacer takes attributes.
    empty_fill = FONT + "&nbsp;</FONT></TD>"
    spacer = "<TD>" + FONT + "&nbsp;&nbsp;</FONT></TD>"
    blank_cells = ["", "<TD></TD>\r\n", "<TD></TD><TD></TD>\r\n"]
    column_written = [False] * (COLUMNS + 1)
    spacer_written = [False] * (COLUMNS + 1)
    parts = ['<TABLE CELLSPACING="0" CELLPADDING="0" BORDER="0">\r\n\r\n']
    append = parts.append
    for r in range(1, rows + 1):
        append("<TR>\r\n")
        row_values = values[r]
        row_tags = tags[r]
        pending = 0
        for c in range(1, COLUMNS + 1):
            value = row_values[c]
            tag = row_tags[c]
            if value or not column_written[c] or tag:
                if pending:
                    append(blank_cells[pending] if pending < 3 else
                           '<TD COLSPAN="%d"></TD>\r\n' % pending)
                    pending = 0
                start = "<TD " + tag + ">" if tag else "<TD>"
                if value:
                    append(start + FONT + value + "</FONT></TD>\r\n")
                    column_written[c] = True
                elif not column_written[c]:
                    append(start + empty_fill)
                    column_written[c] = True
                else:
                    append(start + "</TD>")
            else:
                pending += 1
            if c < COLUMNS:
                if spacer_written[c]:
                    pending += 1
                else:
                    if pending:
                        append(blank_cells[pending] if pending < 3 else
                               '<TD COLSPAN="%d"></TD>\r\n' % pending)
                        pending = 0
                    append(spacer)
                    spacer_written[c] = True
        if pending:
            append(blank_cells[pending] if pending < 3 else
                   '<TD COLSPAN="%d"></TD>\r\n' % pending)
        append("</TR>\r\n\r\n")
    append("</TABLE>")
    return "".join(parts)


def main():
    rows = int(sys.argv[1])
    values, tags = cells(rows)
    milliseconds = mean_milliseconds(lambda: build(rows, values, tags))
    print("%.3f %d" % (milliseconds, len(build(rows, values, tags))))


if __name__ == "__main__":
    main()
