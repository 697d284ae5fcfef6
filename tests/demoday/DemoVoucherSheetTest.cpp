#include "DemoBillsTest.h"
#include "accounts/VoucherImport.h"
#include "platform/spreadsheet/Spreadsheet.h"

// The desk's voucher sheet on the demo company as a new user types it: the
// company ships the voucher series and the clients' bank accounts that such a
// sheet needs, so its checks pass as voucher entry's do.
namespace velto::test {
namespace {

using DemoVoucherSheetTest = DemoBillsTest;

TEST_F(DemoVoucherSheetTest, ABankSheetOfTheDemoYearPassesItsChecks) {
    const demo::DemoDay day(21, kTrades);
    const demo::DemoClient& client = day.clients().at(4);
    const QString account = QStringLiteral("00012") + client.code.right(4) + QStringLiteral("0001");
    sheet::Workbook book;
    sheet::Sheet& rows = book.addSheet(QStringLiteral("Sheet1"));
    const QStringList heading{"BankCode", "Date", "Client", "Chqno",   "Narr",  "filetype",
                              "Amount",   "Exch", "ACNO",   "PURPOSE", "REASON"};
    for (int col = 0; col < heading.size(); ++col)
        rows.setText(0, col, heading[col]);
    rows.setText(1, 0, QStringLiteral("HDFCCLG"));
    rows.setDate(1, 1, QDate(2012, 3, 12));
    rows.setText(1, 2, client.code);
    rows.setNumber(1, 3, 123456);
    rows.setText(1, 4, QStringLiteral("Margin received"));
    rows.setText(1, 5, QStringLiteral("R"));
    rows.setNumber(1, 6, 25000);
    rows.setText(1, 7, QStringLiteral("NSE-SX"));
    rows.setText(1, 8, account);
    const QString path = folder.filePath(QStringLiteral("receipts.xlsx"));
    book.save(path);

    const accounts::VoucherImportResult result =
        accounts::importVoucherSheet(session, {path, accounts::SheetLayout::Bank, false, {}});
    for (const auto* list : {&result.codes, &result.banks})
        for (const accounts::CheckRow& row : *list)
            EXPECT_EQ(row, accounts::CheckRow{}) << row.value.toStdString() << " " << row.reason.toStdString();
    EXPECT_TRUE(result.staged) << (result.message ? result.message->text.toStdString() : std::string());
    EXPECT_EQ(result.records, 1);
}

}  // namespace
}  // namespace velto::test
