#include "DemoBook.h"
#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QTemporaryDir>

// The day's road end to end, as the daily batch drives it: generated NSE
// days of about two thousand trades into a fresh company, one step per
// stage, the books checked against figures worked out here from the files
// and the clients' slabs alone.
namespace velto::test {
namespace {

class DemoDayTest : public DatabaseTest {
protected:
    DemoDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
    }

    static constexpr qint64 kTrades = 2000;

    demo::DayFiles write(const demo::DemoDay& day) {
        return day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
    }

    demo::DayRoad road(const demo::DemoDay& day, const demo::DayFiles& files) {
        return demo::DayRoad(session, day, files, folder.filePath(QStringLiteral("work")));
    }
    static void expectDone(const RunResult& result) {
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    }
    // The prices and rates a day's trades are valued at.
    static void importMasters(demo::DayRoad& road) {
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importContracts()));
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importClosingPrices()));
        ASSERT_NO_FATAL_FAILURE(expectDone(road.importReferenceRates()));
    }
    static void priceDay(demo::DayRoad& road) {
        const brokerage::RecalcResult recalculated = road.recalculateBrokerage();
        ASSERT_EQ(recalculated.outcome, Outcome::Done) << recalculated.error.toStdString();
        const brokerage::SchemeResult scheme = road.schemeBrokerage();
        ASSERT_TRUE(scheme.lotCalculated()) << scheme.lotRefusal.toStdString();
        ASSERT_GT(scheme.lotTrades, 0);
    }

    Book booked(const QDate& day) { return DemoTradeBook(session).booked(day); }
    void expectBooked(const demo::DemoDay& day, const demo::DayFiles& files) {
        DemoTradeBook(session).expectBooked(day, files);
    }

    QTemporaryDir folder;
};

TEST_F(DemoDayTest, TheDaysRoadBooksEveryFigureToThePaisa) {
    demo::DemoDay day(21, kTrades);
    day.setLateClientTrades(true);
    const demo::DayFiles files = write(day);
    demo::DayRoad road = this->road(day, files);
    ASSERT_NO_FATAL_FAILURE(importMasters(road));

    // A code the client master lacks: reported, and the transfer of the whole
    // file cancelled, so that nothing of the day is half-booked; the day's
    // trades wait staged.
    const trades::TradeImportResult refused = road.importTrades();
    ASSERT_TRUE(refused.reader && refused.reader->validation) << refused.message.text.toStdString();
    EXPECT_EQ(refused.reader->imported, day.size());
    EXPECT_EQ(refused.reader->validation->outcome, trades::TransferOutcome::Cancelled);
    EXPECT_TRUE(refused.reader->validation->missing.join(u' ').contains(demo::DemoDay::kUnmapped))
        << refused.reader->validation->missing.join(u'\n').toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), 0);

    // Once his account is opened, the next run of the file stages nothing
    // again and takes the waiting day into the books whole.
    demo::openAccount(session, day.lateClient());
    const trades::TradeImportResult first = road.importTrades();
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    ASSERT_TRUE(first.reader && first.reader->validation);
    EXPECT_EQ(first.reader->imported, 0);
    EXPECT_EQ(first.reader->validation->outcome, trades::TransferOutcome::Transferred);
    EXPECT_EQ(first.reader->validation->transferred, day.size());

    ASSERT_NO_FATAL_FAILURE(priceDay(road));
    ASSERT_NO_FATAL_FAILURE(expectBooked(day, files));
    // The day had what the figures above were meant to try: lots squared off
    // at the same-day rate, cross-pair trades valued at the bank's rate, yen
    // and option trades, and a client without settings, priced all the same.
    const auto rowsWhere = [this](const QString& condition, const db::Params& params = {}) {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(tables::CUTRNMAST), condition),
                     params)
            .toLongLong();
    };
    EXPECT_GT(rowsWhere(QStringLiteral("BROKFLAG = 'SD'")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("SYMBOL = 'EURUSD' AND REF_PRICE > 50")), 0);
    EXPECT_EQ(rowsWhere(QStringLiteral("SYMBOL = 'EURUSD' AND REF_PRICE IS NULL")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("SYMBOL = 'JPYINR'")), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("INSTRUMENT_TYPE = 'OPTCUR'")), 0);
    const demo::DemoClient& unset = day.clients()[4];
    ASSERT_FALSE(unset.settingsRow);
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, QStringLiteral("PARTY_CD = ?"), {unset.code}), 0);
    EXPECT_GT(rowsWhere(QStringLiteral("CLIENTCODE = ? AND TRN_BROK > 0"), {unset.code}), 0);

    // The same files again: nothing booked twice.
    const Book got = booked(day.day());
    const qint64 rows = count(tables::CUTRNMAST);
    const trades::TradeImportResult again = road.importTrades();
    ASSERT_NE(again.outcome, Outcome::Failed) << again.message.text.toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST), rows);
    EXPECT_EQ(booked(day.day()), got);
}

// An ordinary day, the March expiry and the day after it, one after the
// other into the same books: each day's figures are its own, and the day
// after the expiry trades no March contract.
TEST_F(DemoDayTest, ThreeDaysInARowBookEachDayToThePaisa) {
    const QList<QDate> days = demo::tradingDays(3, demo::DemoDay::kFirstDay);
    ASSERT_EQ(days, (QList<QDate>{QDate(2012, 3, 27), QDate(2012, 3, 28), QDate(2012, 3, 29)}));
    for (const QDate& date : days) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const demo::DemoDay day(21, kTrades, date);
        const demo::DayFiles files = write(day);
        demo::DayRoad road = this->road(day, files);
        ASSERT_NO_FATAL_FAILURE(importMasters(road));
        const trades::TradeImportResult imported = road.importTrades();
        ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();
        ASSERT_TRUE(imported.reader && imported.reader->validation);
        EXPECT_EQ(imported.reader->validation->transferred, day.size());
        ASSERT_NO_FATAL_FAILURE(priceDay(road));
        ASSERT_NO_FATAL_FAILURE(expectBooked(day, files));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TRADE_DATE = ? AND EXPIRYDATE < ?")
                        .arg(table(tables::CUTRNMAST)),
                    {days[2], days[2]})
                  .toLongLong(),
              0);
}

}  // namespace
}  // namespace velto::test
