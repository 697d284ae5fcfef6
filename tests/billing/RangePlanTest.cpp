#include "FuturesBillRunTest.h"
#include "billing/RangePosting.h"

#include <stdexcept>

using namespace velto;
using namespace velto::billing;

namespace {

const QDate kMonday{2024, 6, 3};
const QDate kTuesday{2024, 6, 4};
const QDate kWednesday{2024, 6, 5};
const QDate kThursday{2024, 6, 6};
const QDate kFriday{2024, 6, 7};
const QList<QDate> kWeek{kMonday, kTuesday, kWednesday, kThursday, kFriday};

// The futures run, failing after its bills of one day are written, as a
// lost connection or a full disk would end it.
class FailingRun : public FuturesBillRun {
public:
    FailingRun(Session& s, const QDate& failOn) : FuturesBillRun(s), failOn_(failOn) {}

protected:
    void completionCharges() override {
        FuturesBillRun::completionCharges();
        if (request().tradeDate == failOn_)
            throw std::runtime_error("the disk is full");
    }

private:
    QDate failOn_;
};

// A long of 1000 bought on Monday and carried through the week, its closing
// price 10 paise up each day.
class RangePlanTest : public test::FuturesBillRunTest {
protected:
    RangePlanTest() {
        futures("C001", 1000, 83.0, 0, "11", kMonday);
        for (qsizetype i = 0; i < kWeek.size(); ++i) {
            closing(83.1 + 0.1 * double(i), "USDINR", {}, kWeek[i]);
            if (kWeek[i] != day)
                insert(tables::RBIREFRATE, {{"TRDATE", kWeek[i]}, {"SYMB", "EURUSD"}, {"REF_RATE", 90.1}});
        }
    }
    static QList<PlannedDay> plan(const QList<QDate>& days) {
        QList<PlannedDay> out;
        for (const QDate& d : days)
            out << PlannedDay{d, false};
        return out;
    }
    RangePostingResult postPlan(const QList<PlannedDay>& days, BillRun& run, bool deleteOnly = false) {
        BillRunRequest base;
        base.exchange = exchange;
        base.deleteOnly = deleteOnly;
        return RangePosting(session, run, answers).post(base, days);
    }
    RangePostingResult postPlan(const QList<PlannedDay>& days, bool deleteOnly = false) {
        FuturesBillRun run(session);
        return postPlan(days, run, deleteOnly);
    }
    QStringList runs(const RangePostingResult& r) {
        QStringList out;
        for (const PostedDay& d : r.days)
            out << d.tradeDate.toString(QStringLiteral("dd-MM ")) + billTypeCode(d.type) +
                       (d.posted() ? QString() : QStringLiteral(" stopped"));
        return out;
    }
    // The books and bills of the days, serials apart.
    QStringList books() {
        QStringList out = ledger() + stock();
        out << rows(QStringLiteral("SELECT BDATE, BILLDATE, CLIENTID, BILLNO, BILLTYPE, GROSSAMT, NETAMT FROM %1 "
                                   "ORDER BY BDATE, BILLNO")
                        .arg(table(tables::CUBILL)));
        out << rows(QStringLiteral("SELECT TRADE_DATE, TRADESTATUS, SECURITYNAME, TRN_QTY, TRADEPRICE, "
                                   "COALESCE(POSTINGFLAG, '-') FROM %1 ORDER BY TRADE_DATE, TRADESTATUS, TRN_QTY")
                        .arg(table(tables::CUTRNMAST)));
        return out;
    }
};

// The range writes what the daily posting writes: posted day by day through
// the futures run, then over the range, then over the range again, the
// books stay the same.
TEST_F(RangePlanTest, TheRangeWritesWhatTheDailyPostingWrites) {
    for (const QDate& d : kWeek.mid(0, 3)) {
        BillRunRequest r = request();
        r.tradeDate = d;
        ASSERT_EQ(post(r).end, BillRunEnd::Committed) << d.toString().toStdString();
    }
    const QStringList daily = books();
    ASSERT_EQ(count(tables::CUBILL), 3);
    answers = {};

    for (int pass = 1; pass <= 2; ++pass) {
        const RangePostingResult r = postPlan(plan(kWeek.mid(0, 3)));
        EXPECT_EQ(runs(r), QStringList({"03-06 DLYMTM", "04-06 DLYMTM", "05-06 DLYMTM"}));
        EXPECT_EQ(r.outcome, Outcome::Done);
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
        EXPECT_EQ(books(), daily) << "pass " << pass;
    }
    EXPECT_TRUE(answers.trialDifferences.isEmpty()) << "a range commits each day unasked";
    EXPECT_TRUE(answers.reminders.isEmpty()) << "the plan posts the expiry bills itself";
}

TEST_F(RangePlanTest, AnEmptyPlanAndACancellation) {
    const RangePostingResult none = postPlan({});
    EXPECT_TRUE(none.days.isEmpty());
    EXPECT_EQ(none.outcome, Outcome::Done);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));

    ASSERT_EQ(postPlan(plan(kWeek.mid(0, 2))).outcome, Outcome::Done);
    ASSERT_EQ(count(tables::CUBILL), 2);
    const RangePostingResult cancelled = postPlan(plan(kWeek.mid(0, 2)), true);
    EXPECT_EQ(runs(cancelled), QStringList({"03-06 DLYMTM", "04-06 DLYMTM"}));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
    EXPECT_EQ(count(tables::CUBILL), 0);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADESTATUS IN ('BF', 'CF')"), 0);
}

// A day is one transaction: a failure on day 3 of 5 leaves days 1 and 2
// posted and nothing of day 3, and the days after it are not run, since
// their brought-forward trades would copy carried positions rolled back.
TEST_F(RangePlanTest, AFailureOnTheThirdDayLeavesTheFirstTwoPostedAndNothingOfIt) {
    FailingRun run(session, kWednesday);
    const RangePostingResult r = postPlan(plan(kWeek), run);
    EXPECT_EQ(runs(r), QStringList({"03-06 DLYMTM", "04-06 DLYMTM", "05-06 DLYMTM stopped"}));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.notRun, QList<QDate>({kThursday, kFriday}));
    const QString text = dialogs.last().text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Bills Posted for: 03-06-2024 DLYMTM, 04-06-2024 DLYMTM\n"
                                       "Not Posted: 05-06-2024 DLYMTM (")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(")\nNot Run: 06-06-2024, 07-06-2024"))) << text.toStdString();
    EXPECT_EQ(count(tables::CUBILL, "BDATE = ?", {kWednesday}), 0);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS IN ('BF', 'CF')", {kWednesday}), 0);
    EXPECT_EQ(count(tables::PARTYTRN, "BILLNO LIKE ?", {"%-0506"}), 0);
    EXPECT_EQ(count(tables::CUBILL, "BDATE IN (?, ?)", {kMonday, kTuesday}), 2);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS = 'CF'", {kTuesday}), 1);
}

TEST_F(RangePlanTest, ADayWithoutThePriceOfACarriedPositionStopsThePlan) {
    // Tuesday has prices, but not of the position carried into it: carried
    // forward without one, it would drop out of every later bill.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE WDATE = ?").arg(table(tables::CUDAILYPRICE)), {kTuesday});
    closing(90.1, "EURINR", {}, kTuesday);
    const RangePostingResult r = postPlan(plan(kWeek.mid(0, 3)));
    EXPECT_EQ(runs(r), QStringList({"03-06 DLYMTM", "04-06 DLYMTM stopped"}));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Bills Posted for: 03-06-2024 DLYMTM\nNot Posted: 04-06-2024 DLYMTM (Closing Rates Not "
                             "Found For:") +
                  contract() + QStringLiteral(" at Line No: 11)\nNot Run: 05-06-2024"));
    EXPECT_EQ(count(tables::CUBILL, "BDATE > ?", {kMonday}), 0);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE > ?", {kMonday}), 0);
}

// An expiry day too: posted by the daily screen's runs, daily then expiry,
// and then by the range, the books are the same.
TEST_F(RangePlanTest, AnExpiryDayPostedByTheDailyRunsAndByTheRangeAlike) {
    futures("C001", 2000, 83.0, 0, "11", kMonday, "USDINR", kTuesday);
    closing(83.05, "USDINR", kTuesday, kMonday);
    closing(83.15, "USDINR", kTuesday, kTuesday);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", kTuesday}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.2}});
    for (const auto& [on, type] : {std::pair{kMonday, BillType::DlyMtm}, std::pair{kTuesday, BillType::DlyMtm},
                                   std::pair{kTuesday, BillType::DlyExp}}) {
        BillRunRequest r = request(type);
        r.tradeDate = on;
        r.brokerageOnExpiry = true;
        ASSERT_EQ(post(r).end, BillRunEnd::Committed) << on.toString().toStdString();
    }
    const QStringList daily = books();
    ASSERT_EQ(count(tables::CUBILL, "BILLTYPE = 'DLYEXP'"), 1);
    const RangePostingResult r = postPlan({PlannedDay{kMonday, false}, PlannedDay{kTuesday, true}});
    EXPECT_EQ(runs(r), QStringList({"03-06 DLYMTM", "04-06 DLYMTM", "04-06 DLYEXP"}));
    EXPECT_EQ(books(), daily);
}

// Positions carried into their expiry without a trade of the day: the
// daily run brings them forward, and the expiry bills close them out even
// on a day the plan did not mark.
TEST_F(RangePlanTest, APositionBroughtForwardIntoItsExpiryGetsItsExpiryBill) {
    futures("C001", 2000, 83.0, 0, "11", kMonday, "USDINR", kTuesday);
    closing(83.05, "USDINR", kTuesday, kMonday);
    closing(83.15, "USDINR", kTuesday, kTuesday);
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", kTuesday}, {"EXCHANGE", exchange}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 83.2}});
    const RangePostingResult r = postPlan(plan({kMonday, kTuesday, kWednesday}));
    EXPECT_EQ(runs(r), QStringList({"03-06 DLYMTM", "04-06 DLYMTM", "04-06 DLYEXP", "05-06 DLYMTM"}));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Posting Done"));
    EXPECT_EQ(count(tables::CUBILL, "BDATE = ? AND BILLTYPE = 'DLYEXP'", {kTuesday}), 1);
    EXPECT_EQ(count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS = 'CL'", {kTuesday}), 1);
    EXPECT_EQ(
        count(tables::CUTRNMAST, "TRADE_DATE = ? AND TRADESTATUS = 'BF' AND EXPIRYDATE = ?", {kWednesday, kTuesday}),
        0);
}

}  // namespace
