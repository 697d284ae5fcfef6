#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "trades/positions/PositionImport.h"
#include "trades/positions/PositionMatch.h"

#include <QTemporaryDir>

// The generated days' position files against their trade files: each day's
// PS03 file, brought forward from the days before, imported as the batch
// imports it, and the trade book's mirror of every client trade under the
// member's own clearing code matching it contract for contract.
namespace velto::test {
namespace {

class PositionMatchDayTest : public DatabaseTest {
protected:
    PositionMatchDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
    }
    static constexpr qint64 kTrades = 2000;
    QTemporaryDir folder;
};

TEST_F(PositionMatchDayTest, EachDaysPositionFileMatchesTheBookForEverySymbolAndExpiry) {
    const QList<QDate> days = demo::tradingDays(3, demo::DemoDay::kFirstDay);
    for (const QDate& date : days) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const demo::DemoDay day(21, kTrades, date);
        const demo::DayFiles files = day.writeFiles(folder.filePath(date.toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        ASSERT_EQ(road.importMasters().outcome, Outcome::Done);
        ASSERT_EQ(road.importClosingPrices().outcome, Outcome::Done);
        const trades::TradeImportResult imported = road.importTrades();
        ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();

        trades::PositionImportRequest r;
        r.layout = trades::nsePositionLayout();
        r.date = date;
        r.path = files.positions;
        r.batchMode = true;
        r.userId = session.vars.loginUserId;
        const trades::PositionImportResult positions = trades::PositionImport(session).run(r, [] { return false; });
        ASSERT_EQ(positions.outcome, Outcome::Done) << positions.message.text.toStdString();
        ASSERT_GT(positions.rows, 0);

        const QList<trades::PositionMatchRow> rows =
            trades::PositionMatch(session).rows({QStringLiteral("NSE"), date, trades::MatchMode::Position, QString()});
        ASSERT_FALSE(rows.isEmpty());
        for (const trades::PositionMatchRow& row : rows) {
            SCOPED_TRACE((row.symbol + u' ' + row.expiry.toString(Qt::ISODate)).toStdString());
            EXPECT_GT(row.our, 0);
            EXPECT_EQ(row.diff(), 0);
        }
        // Nothing of a contract expired before the day is listed.
        EXPECT_TRUE(std::all_of(rows.cbegin(), rows.cend(),
                                [&](const trades::PositionMatchRow& row) { return row.expiry >= date; }));
    }
}

}  // namespace
}  // namespace velto::test
