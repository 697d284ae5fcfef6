#include "FuturesBillRunTest.h"

using namespace velto;
using namespace velto::billing;

namespace {

// A day trade with the day's charges, each posted from the bill to its
// account, the bill's lines balancing: 1000 bought at 83.10 and sold at
// 83.25 with 500 brokerage each side.
class FuturesBillChargesTest : public test::FuturesBillRunTest {
protected:
    FuturesBillChargesTest() {
        parameters({{"STAXPER", 12}, {"STAXPAY", "STXP"}, {"SBCCONTROLCODE", "SBC"}, {"SBCAPPDATE", day.addDays(-1)}});
        insert(tables::SBCSTAXMST, {{"SBCTAXTYPE", "SBC"},
                                    {"EXCHANGE", exchange},
                                    {"DATEFROM", day.addDays(-10)},
                                    {"DATETO", day.addDays(10)},
                                    {"SBCTAXPER", 0.5}});
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE IN ('CGST', 'SGST', 'IGST', 'UTT')")
                         .arg(table(tables::STAXMST)));
        for (const char* type : {"CGST", "SGST", "UTT"})
            staxRate(QString::fromLatin1(type), 9, day.addDays(-10), day.addDays(10));
        staxRate(QStringLiteral("IGST"), 18, day.addDays(-10), day.addDays(10));
        insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
        for (const auto& [type, gst] : {std::pair{"TRXNTAX", "Y"}, std::pair{"STAMP", "N"}, std::pair{"TAX1", "Y"}})
            insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", type}, {"GST", gst}});
        rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0019}});
        rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}});
        rate(QStringLiteral("TAX1"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}});
        closing(83.35);
        futures(QStringLiteral("C001"), 1000, 83.10, 500);
        futures(QStringLiteral("C001"), -1000, 83.25, 500);
    }

    QString billed(const QString& columns) {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTID = 'C001'").arg(columns, table(tables::CUBILL)))
            .value(0);
    }
};

TEST_F(FuturesBillChargesTest, EveryChargeGoesToItsAccountAndTheBillBalances) {
    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.trialDifference, 0);
    // Turnover 166,350: turnover tax 3.16 at 0.0019 %, stamp 3.327 up to 4,
    // TAX1 1.66; service tax 12 % of 1000, its SBC cess 0.5 / 12 of it; GST
    // 9 % twice of brokerage, turnover tax and TAX1 (1004.82).
    EXPECT_EQ(billed("GROSSAMT, BROK, STAX, NSETAX, STAMP, TAX1, SBC_STAX, TOTAL_CHRG, CGST, SGST, NETAMT"),
              QStringLiteral("150|1000|120|3.16|4|1.66|5|1004.82|90.43|90.43|-1164.68"));
    EXPECT_EQ(ledger(), (QStringList{
                            "C001|1164.68|0|DLYMTM/C001-0506|Daily Future MTM Bill(NSECDS) - 05-06-2024",
                            "CGST-27|0|90.43|DLYMTM/C001-0506|C001 name",
                            "SBC|0|5|DLYMTM/C001-0506|C001 name",
                            "SGST-27|0|90.43|DLYMTM/C001-0506|C001 name",
                            "STAX|0|120|DLYMTM/C001-0506|C001 name",
                            "STMP|0|4|DLYMTM/C001-0506|STAMP DUTY-C001 name",
                            "T1|0|1.66|DLYMTM/C001-0506|TAX1-C001 name",
                            "TRXN|0|3.16|DLYMTM/C001-0506|C001 name",
                        }));
    // The stock line holds the trades' value with their brokerage: -150
    // and 1000, credited as the client's debit less the charges' credits.
    EXPECT_EQ(stock(), QStringList{"C001|0|850|DLYMTM/C001-0506|MTM Bill(NSE)-C001-05-06-2024"});
    // What each line carries beside its amount.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, BROK, STAX, WNSETAX, ETAX_CLIENT, USERID, BRCODE, "
                                  "DEALING_STATECD FROM %1 WHERE PARTY_CD IN ('C001', 'TRXN', 'SBC', 'CGST-27') "
                                  "ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"C001|1000|120|3.16|~|ADMIN|HO|27", "CGST-27|1004.82|90.43|0|C001|~|HO|27",
                           "SBC|1000|5|0|C001|~|HO|27", "TRXN|3.16|0|3.16|C001|ADMIN|HO|27"}));
}

// A fixed TAX4 of 25 on the default row replaces the engine's; the parts
// a split TAX4 moved to the control columns go back to their charges, so
// that the control postings add up to the fixed amount.
TEST_F(FuturesBillChargesTest, AFixedTax4ReplacesTheComputedOne) {
    db().execute(QStringLiteral("UPDATE %1 SET TAX4APPLIED = 'C'").arg(table(tables::CUPARTYMST_FIXES)));
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.06}, {"SEP_TAX4", "110"}});
    {
        BillRunRequest r = request();
        ASSERT_EQ(post(r).end, BillRunEnd::Committed);
        const QString computed = billed("TAX4");
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'TAX4'").arg(table(tables::TAXMASTER)));
        rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 25}, {"FIXAMT", "Y"}});
        const BillRunResult fixed = post(r);
        ASSERT_EQ(fixed.end, BillRunEnd::Committed) << fixed.message.text.toStdString();
        EXPECT_NE(computed, QStringLiteral("25"));
        EXPECT_EQ(billed("TAX4, CONTROL_TAX4, CONTROL_STAMP, CONTROL_TRNX, CONTROL_STAX_TAX4, STAMP, NSETAX"),
                  QStringLiteral("25|25|~|~|~|4|3.16"));
        EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, CREDIT FROM %1 WHERE PARTY_CD IN ('T4', 'STMP', 'TRXN') "
                                      "ORDER BY PARTY_CD")
                           .arg(table(tables::PARTYTRN))),
                  (QStringList{"STMP|4", "T4|25", "TRXN|3.16"}));
        EXPECT_EQ(fixed.trialDifference, 0);
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TAXTYPE = 'TAX4'").arg(table(tables::TAXMASTER)));
        rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.06}, {"SEP_TAX4", "110"}});
    }
}

// A fixed TAX4 row under the client's code but marked "BRANCH" is a
// branch's rate, not the client's: his bill keeps the computed TAX4, as
// every other charge passes such a row over.
TEST_F(FuturesBillChargesTest, AFixedTax4RowMarkedBranchIsNoClientsRow) {
    db().execute(QStringLiteral("UPDATE %1 SET TAX4APPLIED = 'C'").arg(table(tables::CUPARTYMST_FIXES)));
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.06}, {"SEP_TAX4", "110"}});
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    const QString computed = billed("TAX4");
    rate(QStringLiteral("TAX4"), QStringLiteral("C001"), {{"CODETYPE", "BRANCH"}, {"FIXAMT", "Y"}, {"TAXPER", 0.90}});
    const BillRunResult again = post();
    ASSERT_EQ(again.end, BillRunEnd::Committed) << again.message.text.toStdString();
    EXPECT_EQ(billed("TAX4"), computed);
    db().execute(
        QStringLiteral("UPDATE %1 SET CODETYPE = 'CLIENT' WHERE CLIENTCD = 'C001'").arg(table(tables::TAXMASTER)));
    ASSERT_EQ(post().end, BillRunEnd::Committed);
    EXPECT_EQ(billed("TAX4"), QStringLiteral("0.9")) << "marked as the client's own, it is his";
}

// A TAX4 of 1.66 holding the stamp of 4 and the turnover tax of 3.16: the
// split keeps its arithmetic (an own share of -5.50 less its service tax at
// 12 %), the books balance, and the run's completion names the bill.
TEST_F(FuturesBillChargesTest, ATax4ShortOfTheChargesItHoldsIsListedAtCompletion) {
    db().execute(QStringLiteral("UPDATE %1 SET TAX4APPLIED = 'C'").arg(table(tables::CUPARTYMST_FIXES)));
    rate(QStringLiteral("TAX4"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.001}, {"SEP_TAX4", "110"}});
    const BillRunResult r = post();
    ASSERT_EQ(r.end, BillRunEnd::Committed) << r.message.text.toStdString();
    EXPECT_EQ(r.trialDifference, 0);
    EXPECT_EQ(billed("TAX4, STAMP, NSETAX, CONTROL_STAMP, CONTROL_TRNX, CONTROL_TAX4, CONTROL_STAX_TAX4"),
              QStringLiteral("1.66|0|0|4|3.16|-4.91|-0.59"));
    EXPECT_EQ(r.tax4Short, QStringList{QStringLiteral("DLYMTM/C001-0506: TAX4 1.66, stamp 4.00, turnover tax "
                                                      "3.16, TAX1 0.00, own share -4.91")});
    EXPECT_EQ(r.message.title, QStringLiteral("Message"));
    EXPECT_TRUE(r.message.text.endsWith(r.tax4Short.first())) << r.message.text.toStdString();

    // Covered, nothing to list: the window's plain end.
    db().execute(QStringLiteral("UPDATE %1 SET TAXPER = 0.06 WHERE TAXTYPE = 'TAX4'").arg(table(tables::TAXMASTER)));
    const BillRunResult covered = post();
    ASSERT_EQ(covered.end, BillRunEnd::Committed);
    EXPECT_TRUE(covered.tax4Short.isEmpty());
    EXPECT_EQ(covered.message.text, QStringLiteral("Bills Posted Successfully"));
}

}  // namespace
