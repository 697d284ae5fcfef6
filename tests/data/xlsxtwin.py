"""The Excel 2007 twin of an Excel 97-2003 workbook written for the tests:
every sheet and cell as xlrd reads them (texts, numbers, booleans, dates
with a date format), saved by openpyxl beside it under the name ending
.xlsx. The workbook reader must read the twin alike, and the xlsx fuzz
target starts from the twins. Called by the scripts that write the
workbooks.
"""
import datetime

import openpyxl
import xlrd


def write(xls):
    book = xlrd.open_workbook(xls)
    twin = openpyxl.Workbook()
    twin.remove(twin.active)
    for sheet in book.sheets():
        out = twin.create_sheet(sheet.name)
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                target = out.cell(row=r + 1, column=c + 1)
                if cell.ctype == xlrd.XL_CELL_DATE:
                    target.value = datetime.datetime(*xlrd.xldate_as_tuple(cell.value, book.datemode))
                    target.number_format = "dd-mm-yyyy"
                elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                    target.value = bool(cell.value)
                else:
                    target.value = cell.value
    twin.save(xls + "x")
