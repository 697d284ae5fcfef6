#include "ShellSession.h"
#include "shell/BatchClock.h"
#include "shell/Main.h"
#include "shell/StatusLine.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

using namespace velto;
using namespace velto::shell;

namespace {

struct ClockCase {
    const char* batchTime;
    QTime now;
    bool due;
};

class BatchClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(BatchClock, IsDueInItsOneSecond) {
    EXPECT_EQ(isBatchTime(QString::fromLatin1(GetParam().batchTime), GetParam().now), GetParam().due)
        << GetParam().batchTime << " at " << GetParam().now.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchClock,
                         ::testing::Values(ClockCase{"18:30:00", QTime(18, 30, 0), true},
                                           ClockCase{"18:30:00", QTime(18, 30, 1), false},
                                           ClockCase{"18:30:00", QTime(6, 30, 0), false},  // a 24-hour clock
                                           ClockCase{"9:05:00", QTime(9, 5, 0), true},
                                           ClockCase{"0", QTime(0, 0, 0), false},  // no batch time set
                                           ClockCase{"", QTime(0, 0, 0), false}));

class StatusLineTest : public test::ShellSession {
protected:
    void deletion(const char* remark, const QDate& trade, const QDate& day, const char* time, const char* exchange) {
        db().execute(QStringLiteral("INSERT INTO %1 (CHNGDATE, CHNGTIME, USERID, MACHINEIP, REMARK, TRADEDATE, STATUS, "
                                    "EXCHANGE) VALUES (?, ?, 'ADMIN', 'pc1', ?, ?, 'DELETION', ?)")
                         .arg(table("CURRENT_STATUS")),
                     {day, QLatin1String(time), QLatin1String(remark), trade, QLatin1String(exchange)});
    }
};

TEST_F(StatusLineTest, TheLatestBillDeletion) {
    EXPECT_EQ(latestBillDeletion(session).panel, QString());
    EXPECT_EQ(latestBillDeletion(session).about, QString());
    deletion("MTMBILL", QDate(2024, 3, 4), QDate(2024, 3, 6), "09:00:00", "BSE");
    deletion("OPTBILL", QDate(2024, 3, 5), QDate(2024, 3, 6), "10:15:30", "NSE");
    deletion("OTHER", QDate(2024, 3, 5), QDate(2024, 3, 7), "10:00:00", "NSE");
    const BillDeletionLine line = latestBillDeletion(session);
    EXPECT_EQ(line.panel, QStringLiteral("OPT Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)"));
    EXPECT_EQ(line.about, QStringLiteral("OPTBILL Bill Deleted of: 05-03-2024 by ADMIN on 06-03-2024(10:15:30)(NSE)"));
}

TEST_F(StatusLineTest, TheStatusTimerRefreshesOnEveryTenthTick) {
    Main main(QDir::tempPath());
    main.session().con3 = std::move(session.con3);
    main.session().user = owner();
    main.statusCountdown = 10;
    auto check = database.connect();
    check->execute(QStringLiteral("INSERT INTO %1 (CHNGDATE, CHNGTIME, USERID, REMARK, TRADEDATE) VALUES (?, '11:00:00', "
                                  "'CLERK', 'MTMBILL', ?)")
                       .arg(table("CURRENT_STATUS")),
                   {QDate(2024, 3, 6), QDate(2024, 3, 5)});
    for (int tick = 1; tick < 10; ++tick)
        main.TradeTimer_Timer();
    EXPECT_EQ(main.panels[3]->text(), QString());
    main.TradeTimer_Timer();
    EXPECT_EQ(main.panels[3]->text(), QStringLiteral("MTM Bill Deleted of: 05-03-2024 by CLERK on 06-03-2024(11:00:00)"));
    EXPECT_EQ(main.statusCountdown, 10);
}

TEST(MainTimers, TheTickerScrollsUnlessTheCompanyKeepsItStill) {
    Main main(QDir::tempPath());
    const QString text = main.Label1->text();
    main.Timer1_Timer();
    EXPECT_EQ(main.Label1->text(), text.mid(1) + text.left(1));
    main.session().vars.companyName = QStringLiteral("YKUT CAPITAL");
    main.Timer1_Timer();
    EXPECT_EQ(main.Label1->text(), text.trimmed());
}

TEST(MainTimers, TheBatchStartsOnceAtItsTime) {
    Main main(QDir::tempPath());
    int started = 0;
    main.setDailyBatch([&](Session&) { ++started; });
    main.session().vars.batchTime = QStringLiteral("0");
    main.Timer2->start();
    main.Timer2_Timer();
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(main.Timer2->isActive());
    // The clock may pass a second between reading it and the tick.
    for (int attempt = 0; attempt < 3 && started == 0; ++attempt) {
        main.session().vars.batchTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        main.Timer2_Timer();
    }
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(main.Timer2->isActive());
}

}  // namespace
