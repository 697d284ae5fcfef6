#include "DemoBillsTest.h"
#include "KillPoints.h"
#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

// A day's trade import killed part-way, as kill -9 ends it: at each of its
// steps and, on the embedded engine, at each write it makes. What it staged
// goes with it; the next import books the day whole, once.
namespace velto::test {
namespace {

const ChildBody importing("trade-import", [] {
    Session s;
    s.con3 = connectTo(childArgument("source"));
    s.user = testCompany().owner;
    s.vars.accUser = s.user;
    s.vars.loginUserId = QStringLiteral("ADMIN");
    s.vars.batchMode = true;
    countSqliteWrites();
    const QDate day = QDate::fromString(childArgument("day"), Qt::ISODate);
    trades::TradeImportRun(s, trades::ImportPricing::none())
        .run(
            demo::DayRoad::tradeImport(day, childArgument("file"), childArgument("work")),
            {[] { return true; }, [](const auto&) { return true; }}, [](const QString&) { killPoint(); },
            [](qint64, qint64) { killPoint(); });
});

class KilledImportDayTest : public DemoBillsTest {
protected:
    static constexpr qint64 kDayTrades = 80;

    KilledImportDayTest() : day(21, kDayTrades), files(day.writeFiles(folder.filePath(QStringLiteral("given")))) {
        EXPECT_EQ(road().importMasters().outcome, velto::Outcome::Done);
    }

    demo::DayRoad road() { return {session, day, files, work()}; }
    QString work() const { return folder.filePath(QStringLiteral("work")); }
    bool killedAt(int point) {
        return runKilledAt("trade-import", point,
                           {{QStringLiteral("source"), database.dataSourceText()},
                            {QStringLiteral("day"), day.day().toString(Qt::ISODate)},
                            {QStringLiteral("file"), files.trades},
                            {QStringLiteral("work"), work()}});
    }
    QString dayTable() const { return trades::tradeDayTable(QStringLiteral("NSE"), day.day()); }
    // The day's book and its staging table, as "book rows|staged rows|waiting rows".
    QString state() {
        const bool staged = db().dialect().tableExists(db(), session.user, dayTable());
        return QStringLiteral("%1|%2|%3")
            .arg(count(tables::CUTRNMAST, QStringLiteral("TRADE_DATE = ?"), {day.day()}))
            .arg(staged ? count(dayTable()) : 0)
            .arg(staged ? count(dayTable(), QStringLiteral("IMP_FLAG IS NULL")) : 0);
    }
    QStringList book() {
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRADENO, TRADESTATUS, TRN_QTY, TRADEPRICE, "
                                   "TRN_BROK FROM %1 WHERE TRADE_DATE = ? ORDER BY 1, 2, 3, 4, 5, 6, 7")
                        .arg(table(tables::CUTRNMAST)),
                    {day.day()});
    }

    const demo::DemoDay day;
    const demo::DayFiles files;
};

TEST_F(KilledImportDayTest, WhatAKilledImportStagedGoesWithItAndTheNextImportBooksTheDayOnce) {
    ASSERT_EQ(road().importTrades().outcome, velto::Outcome::Done);
    const QString whole = state();
    const QStringList booked = book();
    ASSERT_FALSE(booked.isEmpty());
    const auto forget = [&] {
        db().execute(QStringLiteral("DELETE FROM %1 WHERE TRADE_DATE = ?").arg(table(tables::CUTRNMAST)), {day.day()});
        db().execute(QStringLiteral("DROP TABLE %1").arg(db::qualified(session.user, dayTable())));
    };
    forget();
    const QString none = QStringLiteral("0|0|0");
    for (int point = 1;; ++point) {
        ASSERT_LT(point, 2000) << "the import never ran to its end";
        const bool killed = killedAt(point);
        const QString now = state();
        if (!killed) {
            EXPECT_EQ(now, whole);
            break;
        }
        // Before its commit nothing of the run stays, no row staged and
        // waiting among them; after it the day is whole.
        ASSERT_TRUE(now == none || now == whole) << "killed at point " << point << ": " << now.toStdString();
        if (now == whole)
            forget();
        // The next import finds nothing of the killed one: the day once.
        if (point % 16 == 1) {
            ASSERT_EQ(road().importTrades().outcome, velto::Outcome::Done) << "after point " << point;
            EXPECT_EQ(book(), booked) << "after point " << point;
            forget();
        }
    }
}

}  // namespace
}  // namespace velto::test
