#include "TestDatabase.h"
#include "reports/fifo/DeliveryGainRun.h"
#include "reports/fifo/DeliveryGainWork.h"

#include <stdexcept>

namespace velto::test {
namespace {

using reports::fifo::DeliveryGainRequest;
using reports::fifo::DeliveryGainRun;
using reports::fifo::FifoMethod;
using reports::fifo::InstrumentChoice;

const QDate kDay1(2024, 6, 3), kDay2(2024, 6, 4), kDay3(2024, 6, 5), kBefore(2024, 5, 31), kExpiry(2024, 6, 26);
const char* kFuture = "FUTCUR USDINR 26JUN2024";
const char* kYen = "FUTCUR JPYINR 26JUN2024";

class DeliveryGainRunTest : public DatabaseTest {
protected:
    DeliveryGainRunTest() {
        client("C1", "B1");
        client("C2", "B1");
        client("C3");
    }
    void client(const char* code, const QVariant& branch = {}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}, {"BRANCHIND", branch}});
    }
    void trade(const char* code, const QDate& day, qint64 qty, double price, const QVariant& time = {},
               const char* contract = kFuture, const QVariant& status = "N") {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", code},
                                   {"TRADE_DATE", day},
                                   {"TRN_SLNO", ++serial},
                                   {"TRADENO", 5000 + serial},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price + 0.01},
                                   {"TRADE_TIME", time},
                                   {"USERID", "U1"},
                                   {"TRADESTATUS", status},
                                   {"EXCHANGE", "NSE"},
                                   {"SECURITYNAME", contract},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SYMBOL", QString::fromLatin1(contract).section(u' ', 1, 1)},
                                   {"EXPIRYDATE", kExpiry},
                                   {"OPTIONTYPE", "FX"},
                                   {"STRIKEPRICE", 0},
                                   {"MULTIPLIER", 1000}});
    }
    void closing(const QDate& day, const char* contract, double price) {
        insert(tables::CUDAILYPRICE, {{"WDATE", day},
                                      {"CONTNAME", contract},
                                      {"CLOSPRICE", price},
                                      {"EXCHANGE", "NSE"},
                                      {"OPTIONTYPE", "FX"},
                                      {"STRIKEPRICE", 0}});
    }
    DeliveryGainRequest range(FifoMethod method = FifoMethod::AcrossDays) {
        DeliveryGainRequest r;
        r.exchange = QStringLiteral("NSE");
        r.dateFrom = kDay1;
        r.dateTo = kDay3;
        r.firstBf = false;
        r.method = method;
        return r;
    }
    // client|date|qty|price|time|user|flag, in walk order.
    QStringList work() {
        return rows(
            QStringLiteral("SELECT CLIENTCODE, TRADE_DATE, TRN_QTY, TRADEPRICE, TRADE_TIME, USERID, JDFLAG1 "
                           "FROM CUTRN_JDFLAG1 ORDER BY CLIENTCODE, SECURITYNAME, TRADE_DATE, "
                           "CASE WHEN TRADE_TIME IS NULL THEN 1 ELSE 0 END, TRADE_TIME, ROW_ID"));
    }
    QString day(const QDate& d) { return rows(QStringLiteral("SELECT ? FROM CUTRN_JDFLAG1_RUN"), {d}).value(0); }
    qint64 workCount(const QString& where, const db::Params& params = {}) {
        return value(QStringLiteral("SELECT COUNT(*) FROM CUTRN_JDFLAG1 WHERE ") + where, params).toLongLong();
    }
    qint64 serial = 0;
};

TEST_F(DeliveryGainRunTest, BothMethodsFlagTheWorkInTheDatabaseAsInMemory) {
    trade("C1", kDay1, 10, 100, "10:00:00");
    trade("C1", kDay2, 10, 110, "10:00:00");
    trade("C1", kDay2, -10, 120, "11:00:00");
    const QString d1 = value(QStringLiteral("SELECT MIN(TRADE_DATE) FROM %1").arg(table(tables::CUTRNMAST))).toString();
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
