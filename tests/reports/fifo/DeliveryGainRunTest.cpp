#include "DeliveryGainFixture.h"
#include "reports/fifo/DeliveryGainWork.h"

#include <stdexcept>

namespace velto::test {
namespace {

using DeliveryGainRunTest = DeliveryGainFixture;

TEST_F(DeliveryGainRunTest, BothMethodsFlagTheWorkInTheDatabaseAsInMemory) {
    trade("C1", kDay1, 10, 100, "10:00:00");
    trade("C1", kDay2, 10, 110, "10:00:00");
    trade("C1", kDay2, -10, 120, "11:00:00");
    struct Case {
        FifoMethod method;
        QStringList flags;
    } cases[] = {{FifoMethod::AcrossDays, {"NN", "DL", "NN"}}, {FifoMethod::SameDayFirst, {"DL", "NN", "NN"}}};
    for (const Case& c : cases) {
        const auto result = DeliveryGainRun(session, range(c.method)).proceed();
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(result.message.text, "Brokerage Flag Successfully Updated");
        EXPECT_EQ(result.message.title, "Message");
        EXPECT_EQ(rows(QStringLiteral("SELECT JDFLAG1 FROM CUTRN_JDFLAG1 ORDER BY TRADE_DATE, TRADE_TIME")), c.flags);
    }
}

TEST_F(DeliveryGainRunTest, ACutRowsRestIsACopyWithItsOwnSerialAndNoTimeOrUser) {
    trade("C1", kDay1, 5, 100, "09:00:00");
    trade("C1", kDay2, 5, 101, "09:00:00");
    trade("C1", kDay3, -7, 102, "09:00:00");
    const qint64 before = db().nextVal(owner(), QStringLiteral("SYSDBSEQUENCE"));
    for (qint64 chunk : {1, 1000}) {
        SCOPED_TRACE(chunk);
        const auto result = DeliveryGainRun(session, range(), {}, chunk).proceed();
        EXPECT_EQ(result.remainders, 1);
        EXPECT_EQ(result.rows, 4);
        EXPECT_EQ(workCount(QStringLiteral("JDFLAG1 = 'DL' AND TRN_QTY = 3 AND TRADEPRICE = "
                                           "101 AND TRADE_TIME IS NULL AND USERID IS NULL "
                                           "AND TRN_SLNO > ? AND TRADENO = 5002"),
                            {before}),
                  1);
        EXPECT_EQ(workCount(QStringLiteral("JDFLAG1 = 'NN' AND TRN_QTY = 2 AND USERID = 'U1'")), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT SUM(TRN_QTY) FROM CUTRN_JDFLAG1 WHERE JDFLAG1 = 'NN'")).toLongLong(), 0);
    }
}

TEST_F(DeliveryGainRunTest, OnlyTheSelectionsTradesComeIn) {
    trade("C1", kDay1, 10, 100);
    trade("C1", kDay1, 4, 100, {}, kFuture, "BF");  // the bill posting's brought position
    trade("C1", kDay1, 6, 100, {}, kFuture, {});    // imported, no status
    trade("C2", kDay2, -3, 100);
    trade("C3", kDay2, 7, 100);
    trade("NOBODY", kDay2, 9, 100);  // not in the client master
    trade("C1", kBefore, 8, 100);    // before the range
    struct Case {
        const char* name;
        std::function<void(DeliveryGainRequest&)> select;
        QStringList net;  // client|sum
    } cases[] = {
        {"the range", [](DeliveryGainRequest&) {}, {"C1|16", "C2|-3", "C3|7"}},
        {"one client", [](DeliveryGainRequest& r) { r.client = "C2"; }, {"C2|-3"}},
        {"a branch, not pooled",
         [](DeliveryGainRequest& r) {
             r.branch = "B1";
             r.summary = false;
         },
         {"C1|16", "C2|-3"}},
        {"a branch pooled", [](DeliveryGainRequest& r) { r.branch = "B1"; }, {"B1|13"}},
        {"the head office, for clients of no branch", [](DeliveryGainRequest& r) { r.branch = "HO"; }, {"HO|7"}},
        {"options only", [](DeliveryGainRequest& r) { r.instrument = InstrumentChoice::Options; }, {}},
        {"the expiry floor alone",
         [](DeliveryGainRequest& r) {
             r.dateFrom = r.dateTo = {};
             r.expiryFloor = kExpiry;
         },
         {"C1|24", "C2|-3", "C3|7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeliveryGainRequest r = range();
        c.select(r);
        EXPECT_EQ(DeliveryGainRun(session, r).proceed().outcome, Outcome::Done);
        EXPECT_EQ(
            rows(QStringLiteral("SELECT CLIENTCODE, SUM(TRN_QTY) FROM CUTRN_JDFLAG1 GROUP BY CLIENTCODE ORDER BY 1")),
            c.net);
    }
}

TEST_F(DeliveryGainRunTest, PositionsBroughtInAreValuedAtThePreviousClose) {
    closing(QDate(2024, 5, 30), kFuture, 82);
    closing(kBefore, kFuture, 83.5);
    trade("C1", QDate(2024, 5, 20), 10, 80);
    trade("C1", QDate(2024, 5, 21), -4, 81);
    trade("C2", QDate(2024, 5, 20), 10, 80);  // squared off before the range: brings nothing
    trade("C2", QDate(2024, 5, 21), -10, 81);
    trade("C3", QDate(2024, 5, 20), -2, 80, {}, kYen);  // no closing price: at 0
    trade("C1", kDay1, -6, 84, "10:00:00");
    DeliveryGainRequest r = range();
    r.firstBf = true;
    const auto result = DeliveryGainRun(session, r).proceed();
    EXPECT_EQ(result.previousClosingDate, kBefore);
    const QString opening = day(kBefore);
    EXPECT_EQ(work(), (QStringList{"C1|" + opening + "|6|83.5|~|~|NN", "C1|" + day(kDay1) + "|-6|84|10:00:00|U1|NN",
                                   "C3|" + opening + "|-2|0|~|~|DL"}));
    EXPECT_EQ(reports::fifo::deliveryGainWorkInfo(session)->previousClosingDate, kBefore);

    // A later run without "First BF" keeps no earlier run's closing date.
    EXPECT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    EXPECT_FALSE(reports::fifo::deliveryGainWorkInfo(session)->previousClosingDate.isValid());
    EXPECT_FALSE(reports::fifo::deliveryGainWorkInfo(session)->request.firstBf);
}

TEST_F(DeliveryGainRunTest, AnIncompleteRangeIsRefusedAndTheWorkKept) {
    trade("C1", kDay1, 10, 100);
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    const QStringList kept = work();
    struct Case {
        const char* name;
        QDate from, to, expiry;
    } cases[] = {
        {"no date at all", {}, {}, {}},      {"from alone", kDay1, {}, {}},
        {"to alone", {}, kDay3, {}},         {"from alone, with an expiry floor", kDay1, {}, kExpiry},
        {"from after to", kDay3, kDay1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeliveryGainRequest r = range();
        r.dateFrom = c.from;
        r.dateTo = c.to;
        r.expiryFloor = c.expiry;
        const auto result = DeliveryGainRun(session, r).proceed();
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, "Missing or Invalid Date Range!");
        EXPECT_EQ(result.message.title, "Validate");
        EXPECT_EQ(work(), kept);
    }
}

TEST_F(DeliveryGainRunTest, ARunThatFailsLeavesTheLastCompleteWork) {
    trade("C1", kDay1, 10, 100);
    trade("C2", kDay1, -10, 100);
    ASSERT_EQ(DeliveryGainRun(session, range()).proceed().outcome, Outcome::Done);
    const QStringList kept = work();
    trade("C3", kDay2, 5, 100);
    int chunks = 0;
    auto failing = [&](const QString&, const QString&) {
        if (++chunks == 2)
            throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(DeliveryGainRun(session, range(), failing, 1).proceed(), std::runtime_error);
    EXPECT_EQ(work(), kept);
    EXPECT_EQ(workCount(QStringLiteral("JDFLAG1 IS NULL")), 0);
}

}  // namespace
}  // namespace velto::test
