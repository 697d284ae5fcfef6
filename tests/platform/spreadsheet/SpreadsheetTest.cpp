/*
 * Writes workbooks in two ways and has openpyxl, run through a Python script, say what they hold,
 * so the writer is not judged by its own reader. Workbook is filled sheet by sheet and then saved,
 * while SheetWriter takes rows in order and puts the file in place at finish. The other tests make
 * a save fail or leave it unfinished, and check that an earlier file keeps its bytes with no stray
 * file beside it.
 */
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
    // The script hands openpyxl an open file and not a path, because openpyxl refuses a path
    // ending in .xls whatever the file holds. Values pass through str, so numbers and dates are
    // compared as text.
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
    // Output that is not JSON gives an empty object, which then fails the caller's comparisons.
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
    // Rows and columns count from zero, so (1, 0) is cell A2 and (1, 2) below is C2. The rupee
    // sign lies outside Latin-1 and shows that text keeps its full Unicode.
    ledger.setText(1, 0, QStringLiteral("C1 \u20B9"));
    ledger.setNumber(1, 1, 1234.5, {.numberFormat = QStringLiteral("0.00")});
    ledger.setDate(1, 2, QDate(2024, 4, 5));
    ledger.setColumnWidth(0, 30);
    book.addSheet(QStringLiteral("Empty"));
    const QString path = dir.filePath(QStringLiteral("ledger.xls"));
    book.save(path);
    EXPECT_EQ(test::fileMode(path), 0600) << "a workbook of clients' figures: its user's alone";

    const QJsonObject read = readBack(path);
    // QJsonObject sorts its keys, so Empty comes first although it was added second. This checks
    // the names, not the sheet order.
    EXPECT_EQ(read.keys(), (QStringList{QStringLiteral("Empty"), QStringLiteral("Ledger")}));
    const QJsonObject cells = read[QStringLiteral("Ledger")][QStringLiteral("cells")].toObject();
    EXPECT_EQ(cells[QStringLiteral("A1")].toArray(),
              (QJsonArray{QStringLiteral("Client"), QStringLiteral("s"), true, QStringLiteral("General")}));
    EXPECT_EQ(cells[QStringLiteral("A2")].toArray()[0].toString(), QStringLiteral("C1 \u20B9"));
    EXPECT_EQ(cells[QStringLiteral("B2")].toArray(),
              (QJsonArray{QStringLiteral("1234.5"), QStringLiteral("n"), false, QStringLiteral("0.00")}));
    // No style was given for the date, so dd-mm-yyyy is the writer's own default. openpyxl returns
    // a date and time, hence the midnight in the text.
    EXPECT_EQ(
        cells[QStringLiteral("C2")].toArray(),
        (QJsonArray{QStringLiteral("2024-04-05 00:00:00"), QStringLiteral("d"), false, QStringLiteral("dd-mm-yyyy")}));
    EXPECT_NEAR(read[QStringLiteral("Ledger")][QStringLiteral("widthA")].toDouble(), 30, 1);
}

TEST(Spreadsheets, AFailedSaveLeavesNothingBehindAndTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    {
        // The inner block closes the file, so the old bytes are on disk before the save is tried.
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
    // Hidden files are counted too, so a temporary file with a leading dot would show up as a
    // second entry.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    sheet::Workbook good;
    good.addSheet(QStringLiteral("Ledger")).setText(0, 0, QStringLiteral("x"));
    try {
        good.save(QStringLiteral("/nonexistent-velto-folder/book.xlsx"));
        ADD_FAILURE() << "saved into a folder that does not exist";
    } catch (const sheet::SpreadsheetError& e) {
        // The message has to name the path, so that a user can tell which save failed.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("/nonexistent-velto-folder/book.xlsx")));
    }
}

TEST(SheetWriters, RowsWrittenOneByOneOpenWithMergedTitlesAndTypedNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("C1_FinLedger.xlsx"));
    {
        // The block limits the writer's life: the workbook is finished and the writer gone before
        // Python opens the file.
        sheet::SheetWriter out(path);
        out.setColumnWidth(0, 30);
        // The arguments are row, first column and last column: 0, 0, 7 covers A1 to H1, which the
        // merged range below confirms.
        out.merge(0, 0, 7, QStringLiteral("ACME FX BROKING"), {.bold = true, .numberFormat = {}, .fontPoints = 11});
        out.setText(1, 0, QStringLiteral("Date"), {.bold = true, .numberFormat = {}});
        // Five thousand rows, zero-based 2 to 5001, are enough to show that earlier rows have left
        // the writer by the time row 3 is tried again.
        for (int row = 2; row < 5002; ++row) {
            out.setText(row, 0, QStringLiteral("Line %1").arg(row));
            out.setNumber(row, 1, row * 0.25, {.numberFormat = QStringLiteral("0.00")});
        }
        out.setDate(5002, 2, QDate(2024, 4, 5));
        EXPECT_THROW(out.setText(3, 0, QStringLiteral("late")), sheet::SpreadsheetError);  // row 4 is written out
        EXPECT_FALSE(QFile::exists(path)) << "nothing is in place before the workbook is finished";
        out.finish();
    }
    const QJsonObject read = QJsonDocument::fromJson(test::python(QLatin1String(R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(open(sys.argv[1], "rb")).worksheets[0]
c = lambda at: [str(sheet[at].value), sheet[at].data_type, bool(sheet[at].font.b), sheet[at].number_format,
                float(sheet[at].font.sz or 0)]
print(json.dumps({"merged": [str(r) for r in sheet.merged_cells.ranges], "rows": sheet.max_row,
                  "A1": c("A1"), "A2": c("A2"), "B5001": c("B5001"), "C5003": c("C5003"),
                  "widthA": sheet.column_dimensions["A"].width}))
)"),
                                                                  {path}))
                                 .object();
    EXPECT_EQ(read[QStringLiteral("merged")].toArray(), (QJsonArray{QStringLiteral("A1:H1")}));
    // The date went to zero-based row 5002, which is row 5003 in the sheet and its last.
    EXPECT_EQ(read[QStringLiteral("rows")].toInt(), 5003);
    EXPECT_EQ(read[QStringLiteral("A1")].toArray(), (QJsonArray{QStringLiteral("ACME FX BROKING"), QStringLiteral("s"),
                                                                true, QStringLiteral("General"), 11.0}));
    EXPECT_TRUE(read[QStringLiteral("A2")].toArray()[2].toBool());
    // B5001 is zero-based row 5000, and 5000 * 0.25 = 1250, a whole number that str shows without
    // decimals. The 0.00 format is checked apart from the value.
    EXPECT_EQ(read[QStringLiteral("B5001")].toArray()[0].toString(), QStringLiteral("1250"));
    EXPECT_EQ(read[QStringLiteral("B5001")].toArray()[1].toString(), QStringLiteral("n"));
    EXPECT_EQ(read[QStringLiteral("B5001")].toArray()[3].toString(), QStringLiteral("0.00"));
    EXPECT_EQ(read[QStringLiteral("C5003")].toArray()[0].toString(), QStringLiteral("2024-04-05 00:00:00"));
    EXPECT_NEAR(read[QStringLiteral("widthA")].toDouble(), 30, 1);
}

TEST(SheetWriters, AnUnfinishedWorkbookLeavesTheOldFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        // The writer is destroyed at the end of this block without finish, which must drop its
        // work and leave the path alone.
        sheet::SheetWriter out(path);
        out.setText(0, 0, QStringLiteral("never finished"));
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
