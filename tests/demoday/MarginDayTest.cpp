#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "margin/penalty/PenaltyChecks.h"
#include "margin/penalty/ProvisionalPenaltyRun.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cmath>

// The margin stage of the day's road: two generated days' NSE margin files
// imported and posted one after the other, the ledger checked against the
// files alone, read here by the exchange's documented fields.
namespace velto::test {
namespace {

qint64 paise(double rupees) { return std::llround(rupees * 100); }

struct FileMargin {
    qint64 postedPaise = 0;  // the total less the obligation, as the posting takes it
    qint64 peakPaise = 0;
};

// MG13 of the new format: day, code, initial, further, exposure, obligation,
// total, peak.
QMap<QString, FileMargin> marginsIn(const QString& path) {
    QMap<QString, FileMargin> out;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        out.insert(QString::fromLatin1(f[1]),
                   {paise(f[6].toDouble()) - paise(f[5].toDouble()), paise(f[7].toDouble())});
    }
    return out;
}

class MarginDayTest : public DatabaseTest {
protected:
    MarginDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, 50));
    }

    demo::DayFiles postDay(const QDate& date) {
        const demo::DemoDay day(21, 50, date);
        const demo::DayFiles files = day.writeFiles(folder.filePath(date.toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        const RunResult posted = road.importAndPostMargin();
        EXPECT_EQ(posted.outcome, Outcome::Done) << posted.message.text.toStdString();
        return files;
    }

    // An account's margin lines, debit less credit, in paise.
    qint64 net(const QString& account, const QString& more = {}) {
        return paise(value(QStringLiteral("SELECT COALESCE(SUM(DEBIT - CREDIT), 0) FROM %1 WHERE BILLNO = 'CDSMarg' "
                                          "AND PARTY_CD = ? %2")
                               .arg(table(tables::PARTYTRN), more),
                           {account})
                         .toDouble());
    }

    QTemporaryDir folder;
};

TEST_F(MarginDayTest, TwoDaysPostedLeaveEachClientWithTheSecondDaysMargin) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    postDay(days[0]);
    const demo::DayFiles second = postDay(days[1]);

    // Every line of the three files stored and given its client.
    const demo::DemoDay day(21, 50, days[1]);
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("WDATE = ? AND FILETYPE = 'MG13'"), {days[1]}),
              day.clients().size() + 1);
    EXPECT_GT(count(tables::CUMARGIN, QStringLiteral("WDATE = ? AND FILETYPE = 'MG18'"), {days[1]}), 0);
    EXPECT_GT(count(tables::CUMARGIN, QStringLiteral("WDATE = ? AND FILETYPE = 'MG12'"), {days[1]}), 0);
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("CLIENTCD IS NULL")), 0);
    EXPECT_EQ(count(tables::CUMARGIN, QStringLiteral("ACTUALCODE = ? AND CLIENTCD = ?"),
                    {demo::DemoDay::kProCode, demo::DemoDay::kProCode}),
              2);

    // The first day reversed: each client carries the second day's margin
    // alone, the control account the other side of them all; a client
    // without settings for the exchange gets no margin line.
    const QMap<QString, FileMargin> margins = marginsIn(second.margin.mg13);
    qint64 total = 0, peaks = 0;
    for (const demo::DemoClient& c : day.clients()) {
        const qint64 want = c.settingsRow ? margins.value(c.code).postedPaise : 0;
        EXPECT_EQ(net(c.code, QStringLiteral("AND CHQNO IS NULL")), want) << c.code.toStdString();
        EXPECT_EQ(net(c.code, QStringLiteral("AND CHQNO LIKE 'PEAK%'")), 0) << c.code.toStdString();
        total += want;
        peaks += c.settingsRow && margins.value(c.code).peakPaise != 0;
    }
    EXPECT_GT(total, 0);
    EXPECT_EQ(net(demo::DemoDay::kMarginControl), -total);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("PARTY_CD = ?"), {day.clients()[4].code}), 0);
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("VALUE_DATE = ? AND CHQNO = 'PEAKN'"), {days[1]}), 2 * peaks);

    // Each line has its contra under its control number.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONTROLNO FROM %1 GROUP BY CONTROLNO "
                                  "HAVING ABS(SUM(DEBIT) - SUM(CREDIT)) > 0.001")
                       .arg(table(tables::PARTYTRN))),
              QStringList{});
}

// The demo's first margin day takes the provisional shortfall penalties the
// window proposes: the control account is the demo's parameter.
TEST_F(MarginDayTest, TheDemoPostsShortfallPenaltiesToItsControlAccount) {
    postDay(demo::DemoDay::kFirstDay);
    // The demo's financial year, as its creation sets it.
    db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                 {QDate(2011, 4, 1), QDate(2012, 3, 31)});
    margin::penalty::ProvisionalPenaltyRequest r;
    r.exchange = QStringLiteral("NSE");
    r.tradeDate = r.postingDate = demo::DemoDay::kFirstDay;
    r.controlAccount = margin::penalty::penaltyControlAccount(session, r.exchange);
    EXPECT_EQ(r.controlAccount, demo::DemoDay::kPenaltyControl);
    const RunResult posted = margin::penalty::ProvisionalPenaltyRun(session).run(r);
    EXPECT_FALSE(posted.failed()) << posted.message.text.toStdString();
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = ?"), {demo::DemoDay::kPenaltyControl}), 1)
        << "an account of the client master, in the trial balance's groups";
}

}  // namespace
}  // namespace velto::test
