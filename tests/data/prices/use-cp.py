#!/usr/bin/python3
"""Writes use-cp.xls, the USE "CP" price workbook the closing-price tests read,
and use-cp-faults.xls, the same with a row whose expiry is no date and one
whose price is no number. Excel 97-2003 files whose first sheet has a heading
row, then per row the trade date, the series, the code (symbol then kind), the
expiry (a date cell, or text month/day/year as some days' sheets carry it),
the closing price, the strike and the option letter; beside each, its Excel
2007 twin (xlsxtwin.py). Run it again after changing a row:
    /usr/bin/python3 tests/data/prices/use-cp.py
"""
import datetime
import os
import sys

import xlwt

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import xlsxtwin  # noqa: E402

DATES = xlwt.easyxf(num_format_str="DD-MM-YYYY")
HEADINGS = ["TRADE DATE", "SERIES", "CODE", "EXPIRY", "CLOSE", "STRIKE", "OPTION"]


def workbook(rows, name):
    book = xlwt.Workbook()
    sheet = book.add_sheet("CP")
    for column, heading in enumerate(HEADINGS):
        sheet.write(0, column, heading)
    for number, (code, expiry, close, strike, letter) in enumerate(rows, start=1):
        # A sheet of another day: its rows are the screen's day's all the same.
        sheet.write(number, 0, datetime.date(2012, 3, 23), DATES)
        sheet.write(number, 1, "S%d" % number)
        sheet.write(number, 2, code)
        if isinstance(expiry, datetime.date):
            sheet.write(number, 3, expiry, DATES)
        else:
            sheet.write(number, 3, expiry)
        sheet.write(number, 4, close)
        if strike != "":
            sheet.write(number, 5, strike)
        if letter:
            sheet.write(number, 6, letter)
    book.add_sheet("NOTES").write(0, 0, "Only the first sheet is read.")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    book.save(path)
    xlsxtwin.write(path)


ROWS = [
    ("USDFUT", datetime.date(2012, 3, 26), 51.25, "", ""),
    ("USDFUT", datetime.date(2012, 4, 26), 51.8, "", ""),
    ("USDOPT", datetime.date(2012, 3, 26), 0.35, 51.5, "C"),
    ("EURFUT", "4/26/2012", 68.1, "", ""),
    ("USDOPT", datetime.date(2012, 4, 26), 0.4, "52.5", "P"),
]
workbook(ROWS, "use-cp.xls")
workbook([ROWS[0], ("USDFUT", "31/31/2012", 51.8, "", ""), ("EURFUT", datetime.date(2012, 4, 26), "n/a", "", "")],
         "use-cp-faults.xls")
