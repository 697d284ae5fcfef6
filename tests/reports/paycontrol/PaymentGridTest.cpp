/*
 * Feeds held rows, without a database, to the function that builds the payment grid and compares
 * each resulting row as one string. row() supplies the source values, with fixed amounts where a
 * test doesn't care, and texts() flattens the grid for comparison.
 */
#include "reports/paycontrol/PaymentGrid.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::reports::paycontrol;

namespace {

const QStringList kFields{"BRANCH",  "GROUPCLIENT", "PARTY_CD",    "NAME",     "VOUCHER",  "PROFIT_LOSS",
                          "NET_BAL", "INITMARGIN",  "CASH_MARGIN", "TURNOVER", "EXPOSURE", "MTM",
                          "BROK",    "OPBAL",       "DEBIT_DAYS",  "UNRELVOU", "ADDMARGIN"};

// BRANCH, GROUPCLIENT, PARTY_CD, NAME, VOUCHER, PROFIT_LOSS, NET_BAL,
// INITMARGIN, CASH_MARGIN, TURNOVER, EXPOSURE, MTM, BROK, OPBAL, DEBIT_DAYS,
// UNRELVOU, ADDMARGIN.
QVariantList row(const char* branch, const QVariant& group, const char* code, double net, const QVariant& margin,
                 const QVariant& exposure = {}, const QVariant& debitDays = {}) {
    // The order must follow kFields, because the values are matched to the field names by
    // position.
    return {branch, group, code,      QStringLiteral("%1 name").arg(QLatin1String(code)),
            100.5,  -0.25, net,       margin,
            0,      1000,  exposure,  12.345,
            3,      50,    debitDays, QVariant(),
            0};
}

// The number before the colon is the row kind: 0 for a client, 1 for a branch total and 2 for the
// grand total.
QStringList texts(const PaymentGrid& grid) {
    QStringList out;
    for (const PaymentGridRow& r : grid.rows)
        out << QString::number(int(r.kind)) + u':' + r.cells.join(u'|');
    return out;
}

TEST(PaymentGridTest, DataRowsBranchTotalsAndTheGrandTotal) {
    const auto source = report::RowSource::held(
        kFields, {row("B1", "G1", "C001", 1500, 1000, 252000.5, 7), row("B1", QVariant(), "C002", -200, 0),
                  row("Not Def", "Not Def", "C003", 10, QVariant())});
    const PaymentGrid grid = paymentControlGrid(source, QStringLiteral("NSE"));
    EXPECT_EQ(grid.title, QStringLiteral("Payment Control Report    NSE"));
    // C001 has 1500 - 1000 = 500 over its margin and 1500 / 1000 = 150 percent; a margin of 0 or
    // null gives 0.00 percent. Totals add unrounded figures, so two MTMs of 12.345 make 24.69
    // though each shows 12.35. The percent is added as well: B1 shows 150 + 0 = 150, not 1300 /
    // 1000 = 130.
    EXPECT_EQ(
        texts(grid),
        (QStringList{
            "0:B1|G1|C001|C001 name|50.00|100.50|-0.25|1500.00|1000|500.00|150.00|12.35|1000.00|252000.5|3.00|7|0",
            "0:B1|**Not Def**|C002|C002 name|50.00|100.50|-0.25|-200.00|0|-200.00|0.00|12.35|1000.00|0.00|3.00|0|0",
            "1:B1|BranchNet:-|||100|201|-0.5|1300|1000|300|150|24.69|2000|252000.5|6|7|0",
            "0:Not Def|Not Def|C003|C003 name|50.00|100.50|-0.25|10.00|0.00|10.00|0.00|12.35|1000.00|0.00|3.00|0|0",
            "1:Not Def|BranchNet:-|||50|100.5|-0.25|10|0|10|0|12.345|1000|0|3|0|0",
            "2:|Grand Total:-|||150|301.5|-0.75|1310|1000|310|150|37.035|3000|252000.5|9|7|0"}));
    EXPECT_EQ(paymentGridHeadings().size(), 17);
}

TEST(PaymentGridTest, AnEmptyReportHasNoTotalRows) {
    const PaymentGrid grid = paymentControlGrid(report::RowSource::held(kFields, {}), QStringLiteral("All"));
    EXPECT_EQ(grid.title, QStringLiteral("Payment Control Report    All"));
    EXPECT_TRUE(grid.rows.empty());
}

}  // namespace
