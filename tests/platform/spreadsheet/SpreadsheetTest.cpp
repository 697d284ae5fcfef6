#include "TestFiles.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {
// The workbook as openpyxl reads it: per sheet, its cells with value, type,
// boldness and number format, and its column widths.
QJsonObject readBack(const QString& path) {
    static const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(open(sys.argv[1], "rb"))
out = {}
for sheet in book.worksheets:
    cells = {c.coordinate: [str(c.value), c.data_type, bool(c.font.b), c.number_format]
             for row in sheet.iter_rows() for c in row if c.value is not None}
    out[sheet.title] = {"cells": cells, "widthA": sheet.column_dimensions["A"].width}
print(json.dumps(out))
)";
    return QJsonDocument::fromJson(test::python(QLatin1String(script), {path})).object();
}
}  // namespace

TEST(Spreadsheets, AWorkbookOpensInASpreadsheetReaderWithItsValuesAndLooks) {
    QTemporaryDir dir;
    sheet::Workbook book;
    sheet::Sheet& ledger = book.addSheet(QStringLiteral("Ledger"));
    sheet::CellStyle bold;
    bold.bold = true;
    ledger.setText(0, 0, QStringLiteral("Client"), bold);
    ledger.setText(1, 0, QStringLiteral("C1 \u20B9"));
    ledger.setNumber(1, 1, 1234.5, {.numberFormat = QStringLiteral("0.00")});
    ledger.setDate(1, 2, QDate(2024, 4, 5));
    ledger.setColumnWidth(0, 30);
    book.addSheet(QStringLiteral("Empty"));
    const QString path = dir.filePath(QStringLiteral("ledger.xls"));
    book.save(path);

    const QJsonObject read = readBack(path);
    EXPECT_EQ(read.keys(), (QStringList{QStringLiteral("Empty"), QStringLiteral("Ledger")}));
    const QJsonObject cells = read[QStringLiteral("Ledger")][QStringLiteral("cells")].toObject();
    EXPECT_EQ(cells[QStringLiteral("A1")].toArray(), (QJsonArray{QStringLiteral("Client"), QStringLiteral("s"), true, QStringLiteral("General")}));
    EXPECT_EQ(cells[QStringLiteral("A2")].toArray()[0].toString(), QStringLiteral("C1 \u20B9"));
    EXPECT_EQ(cells[QStringLiteral("B2")].toArray(), (QJsonArray{QStringLiteral("1234.5"), QStringLiteral("n"), false, QStringLiteral("0.00")}));
    EXPECT_EQ(cells[QStringLiteral("C2")].toArray(),
              (QJsonArray{QStringLiteral("2024-04-05 00:00:00"), QStringLiteral("d"), false, QStringLiteral("dd-mm-yyyy")}));
    EXPECT_NEAR(read[QStringLiteral("Ledger")][QStringLiteral("widthA")].toDouble(), 30, 1);
}

TEST(Spreadsheets, AFailedSaveLeavesNothingBehindAndTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    {
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write("previous workbook");
    }
    sheet::Workbook bad;
    bad.addSheet(QStringLiteral("Ledger: April/May"));  // a name Excel does not allow
    EXPECT_THROW(bad.save(path), sheet::SpreadsheetError);
    QFile old(path);
    old.open(QIODevice::ReadOnly);
    EXPECT_EQ(old.readAll(), QByteArray("previous workbook"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    sheet::Workbook good;
    good.addSheet(QStringLiteral("Ledger")).setText(0, 0, QStringLiteral("x"));
    try {
        good.save(QStringLiteral("/nonexistent-velto-folder/book.xlsx"));
        ADD_FAILURE() << "saved into a folder that does not exist";
    } catch (const sheet::SpreadsheetError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("/nonexistent-velto-folder/book.xlsx")));
    }
}
