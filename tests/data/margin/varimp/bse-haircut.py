#!/usr/bin/python3
"""Writes the BSE haircut workbooks the variance import tests read, as the
exchange publishes them: an Excel 97-2003 file whose first sheet has a
heading row, then per row the BSE symbol, the scrip code, the name, the
group and the haircut rate in percent. bse-haircut.xls is sound (a symbol
listed twice, one no scrip carries, a rate kept as text);
bse-haircut-faults.xls has a rate "abc", an empty rate and rates of 150
and -5, outside 0 to 100; beside each,
its Excel 2007 twin (xlsxtwin.py). Run it again after changing a row:
    /usr/bin/python3 tests/data/margin/varimp/bse-haircut.py
"""
import os
import sys

import xlwt

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../.."))
import xlsxtwin  # noqa: E402

HEADINGS = ["Scrip Id", "Scrip Code", "Scrip Name", "Group", "Haircut %"]


def workbook(rows, name):
    book = xlwt.Workbook()
    sheet = book.add_sheet("VAR")
    for column, heading in enumerate(HEADINGS):
        sheet.write(0, column, heading)
    for number, (symbol, code, scrip, group, rate) in enumerate(rows, start=1):
        for column, value in enumerate((symbol, code, scrip, group)):
            sheet.write(number, column, value)
        if rate != "":
            sheet.write(number, 4, rate)
    book.add_sheet("NOTES").write(0, 0, "Only the first sheet is read.")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    book.save(path)
    xlsxtwin.write(path)


workbook([
    ("ABB", 500002, "ABB INDIA LTD", "A", 30),
    ("DRL", 500124, "DR REDDYS LAB", "A", 40),
    ("DRL", 500124, "DR REDDYS LAB", "A", 45),
    ("NOSUCH", 599999, "NO SUCH LTD", "B", 10),
    ("ITC", 500875, "ITC LTD", "A", "22.5"),
], "bse-haircut.xls")
workbook([
    ("DRL", 500124, "DR REDDYS LAB", "A", 40),
    ("ITC", 500875, "ITC LTD", "A", "abc"),
    ("BHEL", 500103, "BHEL", "A", ""),
    ("ABB", 500002, "ABB INDIA LTD", "A", 150),
    ("DRL", 500124, "DR REDDYS LAB", "A", -5),
], "bse-haircut-faults.xls")
