#!/usr/bin/python3
"""Compares what quilllabel-cli shows of an Excel 95-2003 sheet with what xlrd, an independent
reader, reads from the same file. Usage:
  xls_expected.py names FILE            prints the sheet names xlrd lists, one a line
  xls_expected.py compare FILE SHEET    reads the CLI's CSV on stdin; prints each difference
Only spellings are normalised: 3 and 3.0 are the same number (the CLI prints 15 significant
digits, as the list shows numbers), and a date or time cell matches
xlrd's date tuple when the text shows that date (a date format: its day; a time: its time of
day). Exit 0 when they agree, 1 when they differ."""
import csv
import re
import sys

import xlrd


def xlrd_text(cell, datemode):
    """The cell as xlrd reads it: None for empty, or a str / float / date tuple."""
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return cell.value if cell.value != "" else None
    if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_BOOLEAN):
        return float(cell.value)
    if cell.ctype == xlrd.XL_CELL_ERROR:
        return xlrd.error_text_from_code.get(cell.value, "#ERR!")
    try:
        return xlrd.xldate_as_tuple(cell.value, datemode)
    except xlrd.xldate.XLDateError:
        return float(cell.value)


DATE = re.compile(r"^(\d{4})-(\d\d)-(\d\d)$")
DATETIME = re.compile(r"^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$")
TIME = re.compile(r"^(\d\d):(\d\d):(\d\d)$")


def same(expected, shown):
    if expected is None:
        return shown == ""
    if isinstance(expected, tuple):
        for pattern, part in ((DATETIME, slice(0, 6)), (DATE, slice(0, 3)), (TIME, slice(3, 6))):
            m = pattern.match(shown)
            if m:
                return tuple(int(g) for g in m.groups()) == expected[part]
        return False
    if isinstance(expected, float):
        try:
            return float(shown) == float("%.15g" % expected)
        except ValueError:
            return False
    return shown == expected


def compare(path, sheet_name):
    book = xlrd.open_workbook(path)
    sheet = book.sheet_by_name(sheet_name)
    grid = [[xlrd_text(sheet.cell(r, c), book.datemode) for c in range(sheet.ncols)]
            for r in range(sheet.nrows)]
    while grid and all(v is None for v in grid[-1]):
        grid.pop()
    shown = list(csv.reader(sys.stdin))
    problems = []
    if len(shown) != len(grid):
        problems.append("%d rows shown, xlrd reads %d" % (len(shown), len(grid)))
    for r, (want, got) in enumerate(zip(grid, shown)):
        # The header row: an empty cell names its field F<column>.
        for c in range(max(len(want), len(got))):
            w = want[c] if c < len(want) else None
            g = got[c] if c < len(got) else ""
            if r == 0 and w is None:
                w = "F%d" % (c + 1)
            if not same(w, g):
                problems.append("row %d column %d: shown %r, xlrd reads %r" % (r + 1, c + 1, g, w))
    for p in problems[:20]:
        print("%s:%s: %s" % (path, sheet_name, p))
    return 1 if problems else 0


if __name__ == "__main__":
    if sys.argv[1] == "names":
        for s in xlrd.open_workbook(sys.argv[2], on_demand=True).sheet_names():
            print(s)
        sys.exit(0)
    sys.exit(compare(sys.argv[2], sys.argv[3]))
