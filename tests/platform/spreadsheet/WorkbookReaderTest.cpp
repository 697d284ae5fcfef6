#include "DataCase.h"
#include "TestFiles.h"
#include "platform/spreadsheet/Spreadsheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// A cell as [kind, value]: "~" empty, "t" text, "n" number, "d" a date as
// yyyy-mm-dd. Both readers below say their cells this way.
QJsonArray said(const sheet::CellValue& cell) {
    if (const auto* text = std::get_if<QString>(&cell))
        return {QStringLiteral("t"), *text};
    if (const auto* number = std::get_if<double>(&cell))
        return {QStringLiteral("n"), *number};
    if (const auto* date = std::get_if<QDate>(&cell))
        return {QStringLiteral("d"), date->toString(Qt::ISODate)};
    return {QStringLiteral("~"), QString()};
}

QJsonArray ours(const QString& path) {
    sheet::WorkbookReader rows(path);
    QJsonArray sheet;
    sheet::SheetRow row;
    while (rows.next(row)) {
        EXPECT_EQ(row.number, sheet.size() + 1);
        QJsonArray cells;
        for (const sheet::CellValue& cell : row.cells)
            cells.append(said(cell));
        sheet.append(cells);
    }
    return sheet;
}

// The first sheet as xlrd, a reader of its own, sees it.
QJsonArray xlrds(const QString& path) {
    static const char* script = R"(
import datetime, json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
rows = []
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c) if c < sheet.row_len(r) else None
        if cell is None or cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
            cells.append(["~", ""])
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append(["t", cell.value])
        elif cell.ctype == xlrd.XL_CELL_DATE:
            cells.append(["d", datetime.datetime(*xlrd.xldate_as_tuple(cell.value, book.datemode)).date().isoformat()])
        else:
            cells.append(["n", float(cell.value)])
    rows.append(cells)
print(json.dumps(rows))
)";
    return QJsonDocument::fromJson(test::python(QLatin1String(script), {path})).array();
}

// The USE price workbooks the price tests read, written by xlwt: our reader
// sees the first sheet's rows and typed cells as xlrd does, empty cells
// empty, the second sheet unread.
TEST(WorkbookReaderTest, ReadsTheFirstSheetAsAnotherReaderDoes) {
    for (const char* name : {"prices/use-cp.xls", "prices/use-cp-faults.xls"}) {
        const QString path = test::dataFolder(QString::fromLatin1(name));
        const QJsonArray read = ours(path);
        EXPECT_EQ(read, xlrds(path)) << name;
        ASSERT_GE(read.size(), 3) << name;
        EXPECT_EQ(read[0].toArray()[2], (QJsonArray{QStringLiteral("t"), QStringLiteral("CODE")}));
    }
    const QJsonArray read = ours(test::dataFolder(QStringLiteral("prices/use-cp.xls")));
    ASSERT_EQ(read.size(), 6);
    // A date cell, a text, a number, an empty strike; the expiry typed as text.
    EXPECT_EQ(read[1].toArray()[0], (QJsonArray{QStringLiteral("d"), QStringLiteral("2012-03-23")}));
    EXPECT_EQ(read[3].toArray()[5], (QJsonArray{QStringLiteral("n"), 51.5}));
    EXPECT_EQ(read[1].toArray()[5], (QJsonArray{QStringLiteral("~"), QString()}));
    EXPECT_EQ(read[4].toArray()[3], (QJsonArray{QStringLiteral("t"), QStringLiteral("4/26/2012")}));
}

TEST(WorkbookReaderTest, ATextFileIsNoWorkbook) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prices.xls"));
    test::write(path, "26-03-2012,FUTCUR,USDINR\r\n");
    EXPECT_THROW(sheet::WorkbookReader{path}, sheet::SpreadsheetError);
    EXPECT_THROW(sheet::WorkbookReader{folder.filePath(QStringLiteral("none.xls"))}, sheet::SpreadsheetError);
}

}  // namespace
