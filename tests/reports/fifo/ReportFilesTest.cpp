/*
 * Pins the bytes of the FIFO report's CSV and the path it is saved under. reportCsv, reportFolder
 * and reportFile are called on plain values, with no session.
 */
#include "reports/fifo/ReportFiles.h"

#include <gtest/gtest.h>

using namespace velto::reports::fifo;

namespace {

// A name keeps its comma in its own column, and one that reads as a formula
// stays a text.
TEST(ReportFilesTest, EveryRowIsSeventeenFieldsEachInItsColumn) {
    ReportGrid grid;
    // Headings count from 1, so the fifteen left unset between 1 and 17 show as sixteen commas in
    // a row.
    grid.headings[1] = QStringLiteral("Client Code ");
    grid.headings[17] = QStringLiteral("Opt PL");
    grid.rows.push_back(
        {{QStringLiteral("C1"), QStringLiteral("Sharma, R\u00e9my"), QStringLiteral("-1.50")}, false, false});
    grid.rows.push_back({{QStringLiteral("C2"), QStringLiteral("=cmd|' /C calc'!A0")}, false, false});
    grid.rows.emplace_back();
    grid.rows.push_back({QStringList(20, QStringLiteral("9")), true, false});  // columns past 17 are not written
    // \xe9 is a single byte, not UTF-8's two. -1.50 stays bare, while the text that begins with =
    // gets an apostrophe and quotes.
    const QByteArray expected =
        "Client Code ,,,,,,,,,,,,,,,,Opt PL\r\n"
        "C1,\"Sharma, R\xe9my\",-1.50,,,,,,,,,,,,,,\r\n"
        "C2,\"'=cmd|' /C calc'!A0\",,,,,,,,,,,,,,,\r\n"
        ",,,,,,,,,,,,,,,,\r\n"
        "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\r\n";
    EXPECT_EQ(reportCsv(grid), expected);
}

TEST(ReportFilesTest, TheDaysFolderAndTheFileNameOfEachKind) {
    const QString folder = reportFolder(QStringLiteral("/srv/velto"), QDate(2024, 6, 3));
    EXPECT_EQ(folder, QStringLiteral("/srv/velto/CURJDFLAG/03062024"));
    // The flag picks the kind: true names the intraday file, false the tax one.
    EXPECT_EQ(reportFile(folder, true, QStringLiteral("A01")),
              QStringLiteral("/srv/velto/CURJDFLAG/03062024/FIFOReport_Intraday_A01.csv"));
    EXPECT_EQ(reportFile(folder, false, QStringLiteral("ALL")),
              QStringLiteral("/srv/velto/CURJDFLAG/03062024/FIFOReport_AllClient_Tax_ALL.csv"));
}

}  // namespace
