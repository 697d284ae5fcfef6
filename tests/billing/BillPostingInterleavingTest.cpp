#include "FuturesBillRunTest.h"

#include "brokerage/Recalculation.h"
#include "common/TradeDayLock.h"
#include "demo/files/NseTradeFile.h"
#include "trades/TradeImportRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <thread>

namespace velto::test {
namespace {

using namespace billing;

// A bill run that stops after building its bills, before it marks the
// trades posted, until the test lets it go on.
class PausedAnswers : public BillRunAnswers {
public:
    void progress(const QString& caption) override {
        BillRunAnswers::progress(caption);
        if (caption == QLatin1String("Posting Bills")) {
            paused.set_value();
            resume.get_future().wait();
        }
    }
    std::promise<void> paused, resume;
};

// A day's trades imported from the exchange's file, then a bill posting
// paused at its completion while another workstation changes the day.
class BillPostingInterleavingTest : public FuturesBillRunTest {
protected:
    BillPostingInterleavingTest() {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "PRO01"}, {"PAR_NAME", "Own account"}});
        member(QStringLiteral("BROKER"));  // the trades' mirror lines are billed to it
        parameters({{"TRFMAIN", "Y"},
                    {"PROCODE", "PRO01"},
                    {"COMCMID", "BROKER"},
                    {"NSETRDID", "12345"},
                    {"COMCLGBANK", "BANK"}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange},
                                     {"CONTNAME", contract()},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "USDINR"},
                                     {"EXPIRYDATE", expiry},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1000}});
        closing(83.35);
        other.con3 = database.connect();
        other.user = owner();
        other.vars.accUser = owner();
        other.vars.loginUserId = QStringLiteral("ADMIN");
    }

    QString file(const QString& name, std::initializer_list<qint64> tradeNos) {
        const QString path = folder.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        for (qint64 no : tradeNos) {
            demo::NseTradeLine t;
            t.tradeNo = no;
            t.expiry = expiry;
            t.userId = QStringLiteral("777");
            t.quantity = 2;
            t.price = 83.3;
            t.clientCode = QStringLiteral("C001");
            t.tmId = QStringLiteral("12345");
            t.tradeTime = QDateTime(day, QTime(10, 15, 1));
            t.orderNo = QString::number(1100000000000000LL + no);
            t.orderTime = QDateTime(day, QTime(10, 15, 0));
            out.write(demo::nseTradeLine(t) + "\r\n");
        }
        return path;
    }
    trades::TradeImportResult import(Session& s, const QString& path) {
        trades::ImportParams p;
        p.exchange = exchange;
        p.tradeDate = day;
        p.path = path;
        p.proCode = QStringLiteral("PRO01");
        p.brokerCode = QStringLiteral("BROKER");
        p.memberId = QStringLiteral("12345");
        p.workFolder = folder.filePath(QStringLiteral("work"));
        p.batchMode = true;
        return trades::TradeImportRun(s, trades::ImportPricing::none()).run(p);
    }

    // Runs the day's posting on a workstation of its own and, while it waits
    // between its bills and its completion, `meanwhile` on another.
    BillRunResult postWhile(const std::function<void()>& meanwhile) {
        PausedAnswers paused;
        // A connection belongs to the thread that opened it.
        std::future<BillRunResult> posting = std::async(std::launch::async, [&] {
            Session s;
            s.con3 = database.connect();
            s.user = owner();
            s.vars = session.vars;
            return FuturesBillRun(s).run(request(), paused);
        });
        std::future<void> reached = paused.paused.get_future();
        while (reached.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (posting.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                ADD_FAILURE() << "the posting ended before its completion";
                return posting.get();
            }
        meanwhile();
        paused.resume.set_value();
        return posting.get();
    }

    QTemporaryDir folder;
    Session other;
};

// Whatever reaches the book while the bills are being posted stays unposted,
// for the next posting to bill and price: a late file's trades, a
// recalculation of the day and a writer that takes no lock at all.
TEST_F(BillPostingInterleavingTest, ATradeIsEitherBilledWithItsBrokerageOrLeftUnposted) {
    ASSERT_EQ(import(other, file(QStringLiteral("early.txt"), {1, 2})).outcome, Outcome::Done);
    // Each trade with its mirror line on the member's own account.
    ASSERT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADE_DATE = ?"), {day}), 4);
    db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = 5").arg(table(tables::CUTRNMAST)));
    const bool embedded = testEngine() == db::Engine::Sqlite;
    if (embedded)  // its writer's lock: no need to wait the half minute
        other.db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));

    const QString late = file(QStringLiteral("late.txt"), {3, 4});
    trades::TradeImportResult imported;
    brokerage::RecalcResult recalculated;
    bool unlockedWriterRefused = false;
    const BillRunResult posted = postWhile([&] {
        imported = import(other, late);
        brokerage::RecalcRequest r;
        r.exchange = exchange;
        r.from = r.to = day;
        r.batchMode = true;
        recalculated = brokerage::BrokerageRecalculation(other, r);
        // An older program that knows nothing of the posting's locks.
        try {
            other.db().execute(
                QStringLiteral("INSERT INTO %1 (TRN_SLNO, TRADENO, TRADE_DATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, "
                               "SECURITYNAME, TRADEPRICE, NETPRICE, TRN_QTY, MULTIPLIER, CLIENTCODE, EXCHANGE, "
                               "TRADESTATUS, TRN_BROK) VALUES (9, 9, ?, 'FUTCUR', 'USDINR', ?, ?, 83.3, 83.3, 1000, "
                               "1, 'C001', ?, '11', 7)")
                    .arg(table(tables::CUTRNMAST)),
                {day, expiry, contract(), exchange});
        } catch (const db::DbError& e) {
            EXPECT_TRUE(embedded) << e.text().toStdString();
            unlockedWriterRefused = true;
        }
    });
    ASSERT_EQ(posted.end, BillRunEnd::Committed) << posted.message.text.toStdString();

    EXPECT_EQ(imported.outcome, Outcome::Refused);
    EXPECT_NE(recalculated.outcome, Outcome::Done);
    if (!embedded) {
        EXPECT_EQ(imported.message.text, billPostingBusyMessage(exchange));
        EXPECT_EQ(recalculated.message.text, billPostingBusyMessage(exchange));
        EXPECT_FALSE(unlockedWriterRefused);
    }
    // The late file, imported once the posting is done.
    ASSERT_EQ(import(other, late).outcome, Outcome::Done);

    // Posted: the trades the bills were built from, with the brokerage they charged.
    QStringList expected{"1|5|Y", "1|5|Y", "2|5|Y", "2|5|Y", "3|0|~", "3|0|~", "4|0|~", "4|0|~"};
    if (!unlockedWriterRefused)
        expected << "9|7|~";
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, TRN_BROK, POSTINGFLAG FROM %1 WHERE TRADE_DATE = ? AND "
                                  "TRADESTATUS = '11' ORDER BY TRADENO, CLIENTCODE")
                       .arg(table(tables::CUTRNMAST)),
                   {day}),
              expected);
    EXPECT_EQ(
        value(QStringLiteral("SELECT SUM(BROK) FROM %1 WHERE BDATE = ?").arg(table(tables::CUBILL)), {day}).toDouble(),
        20);
}

// One posting of a day at a time, and no change of its trades meanwhile;
// other days of the exchange go on.
TEST_F(BillPostingInterleavingTest, APostingHoldsItsDayAlone) {
    if (testEngine() == db::Engine::Sqlite)
        GTEST_SKIP() << "an embedded database's writer holds the whole company";
    {
        db::Transaction importing(other.db());
        ASSERT_TRUE(holdTradeDaysForChange(other, exchange, day, day));
        const BillRunResult refused = post();
        EXPECT_EQ(refused.end, BillRunEnd::Refused);
        EXPECT_EQ(refused.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(refused.message.text,
                  QStringLiteral("Trades of NSE for 05-06-2024 are being imported or priced on another workstation! "
                                 "Try again when that is done."));
    }
    db::Transaction posting(other.db());
    ASSERT_TRUE(holdTradeDayForPosting(other, exchange, day));
    Session third;
    third.con3 = database.connect();
    third.user = owner();
    db::Transaction changing(third.db());
    EXPECT_FALSE(holdTradeDaysForChange(third, exchange, previous, day));
    EXPECT_TRUE(holdTradeDaysForChange(third, exchange, previous, previous));
    db::Transaction changingToo(db());
    EXPECT_TRUE(holdTradeDaysForChange(session, exchange, previous, previous)) << "changes go on side by side";
}

}  // namespace
}  // namespace velto::test
