#!/usr/bin/python3
"""Writes use-cp.xls, the USE "CP" price workbook the closing-price tests read:
an Excel 97-2003 file whose first sheet has a heading row, then per row the
trade date, the series, the code (symbol then kind), the expiry (a date cell,
or text month/day/year as some days' sheets carry it), the closing price, the
strike and the option letter. Run it again after changing a row:
    /usr/bin/python3 tests/data/prices/use-cp.py
"""
import datetime
import os

import xlwt

book = xlwt.Workbook()
sheet = book.add_sheet("CP")
dates = xlwt.easyxf(num_format_str="DD-MM-YYYY")
for column, heading in enumerate(["TRADE DATE", "SERIES", "CODE", "EXPIRY", "CLOSE", "STRIKE", "OPTION"]):
    sheet.write(0, column, heading)
rows = [
    ("USDFUT", datetime.date(2012, 3, 26), 51.25, "", ""),
    ("USDFUT", datetime.date(2012, 4, 26), 51.8, "", ""),
    ("USDOPT", datetime.date(2012, 3, 26), 0.35, 51.5, "C"),
    ("EURFUT", "4/26/2012", 68.1, "", ""),
    ("USDOPT", datetime.date(2012, 4, 26), 0.4, "52.5", "P"),
]
for number, (code, expiry, close, strike, letter) in enumerate(rows, start=1):
    # A sheet of another day: its rows are the screen's day's all the same.
    sheet.write(number, 0, datetime.date(2012, 3, 23), dates)
    sheet.write(number, 1, "S%d" % number)
    sheet.write(number, 2, code)
    if isinstance(expiry, datetime.date):
        sheet.write(number, 3, expiry, dates)
    else:
        sheet.write(number, 3, expiry)
    sheet.write(number, 4, close)
    if strike != "":
        sheet.write(number, 5, strike)
    if letter:
        sheet.write(number, 6, letter)
sheet2 = book.add_sheet("NOTES")
sheet2.write(0, 0, "Only the first sheet is read.")
book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "use-cp.xls"))
