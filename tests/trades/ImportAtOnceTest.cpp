#include "TradeFixture.h"

#include "trades/DayTable.h"

#include <QMutex>

namespace velto::test {
namespace {

// Workstations that import the same files together: the first of a day
// makes its table, the others wait for it and then find its trades in, or
// are told that the exchange is being imported elsewhere. None fails, and
// no trade is booked twice.
class ImportAtOnceTest : public TradeFixture {
protected:
    static inline const QDate kNextDay = kDay.addDays(1);
    // A day's three trades, each in the book for its client and mirrored on
    // the member's own account.
    static constexpr qint64 kStaged = 3;
    static constexpr qint64 kBooked = 6;

    QString fileOf(const QDate& day) {
        QList<demo::NseTradeLine> lines;
        for (qint64 no = 1; no <= kStaged; ++no) {
            demo::NseTradeLine t =
                trade(no + day.day() * 100, no % 2 ? QStringLiteral("CL001") : QStringLiteral("CL002"));
            t.tradeTime.setDate(day);
            t.orderTime.setDate(day);
            lines << t;
        }
        return writeFile(lines, day.toString(QStringLiteral("'trades'yyyyMMdd'.txt'")));
    }

    trades::ImportParams paramsOf(const QDate& day) {
        trades::ImportParams p = params(fileOf(day));
        p.tradeDate = day;
        p.batchMode = true;
        return p;
    }

    qint64 bookRowsOf(const QDate& day) { return count(tables::CUTRNMAST, QStringLiteral("TRADE_DATE = ?"), {day}); }
    qint64 stagedRowsOf(const QDate& day) { return count(trades::tradeDayTable(QStringLiteral("NSE"), day)); }
};

TEST_F(ImportAtOnceTest, EightImportsOfTwoDaysEachEndDoneOrRefusedInPlainWords) {
    const std::array<trades::ImportParams, 2> days{paramsOf(kDay), paramsOf(kNextDay)};
    QMutex guard;
    QStringList told;
    int done = 0;
    atOnce(database, owner(), 8, [&](Session& s, int i) {
        s.vars.loginUserId = QStringLiteral("ADMIN");
        const trades::TradeImportResult result =
            trades::TradeImportRun(s, trades::ImportPricing::none()).run(days[i % 2]);
        QMutexLocker locked(&guard);
        if (result.outcome == Outcome::Done)
            ++done;
        else
            told << result.message.text;
    });
    EXPECT_GE(done, 1);
    for (const QString& text : told)
        EXPECT_EQ(text, trades::TradeImportRun::busyMessage(QStringLiteral("NSE")));
    // The exchange is busy for any day: every import of one day may have
    // met an import of the other and been told so. A day is in whole or
    // not at all.
    for (const QDate& day : {kDay, kNextDay}) {
        const qint64 booked = bookRowsOf(day), staged = stagedRowsOf(day);
        EXPECT_TRUE((booked == kBooked && staged == kStaged) || (booked == 0 && staged == 0))
            << qPrintable(day.toString()) << ": " << booked << " booked, " << staged << " staged";
    }

    // One after the other: a day's trades are imported, or found in with
    // none added.
    for (const trades::ImportParams& day : days) {
        const trades::TradeImportResult again = trades::TradeImportRun(session, trades::ImportPricing::none()).run(day);
        EXPECT_EQ(again.outcome, Outcome::Done) << qPrintable(again.message.text);
        EXPECT_EQ(bookRowsOf(day.tradeDate), kBooked) << qPrintable(day.tradeDate.toString());
        EXPECT_EQ(stagedRowsOf(day.tradeDate), kStaged) << qPrintable(day.tradeDate.toString());
    }
}

}  // namespace
}  // namespace velto::test
