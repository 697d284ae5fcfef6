#include "TestDatabase.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QTemporaryDir>

#include <cmath>

// The deposits of a generated margin day, once its margins are posted: each
// client's deposit is his ledger as it stood before the day's margin block,
// read here from the ledger lines alone and capped at his margin.
namespace velto::test {
namespace {

class DepositsStageTest : public DatabaseTest {
protected:
    DepositsStageTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, 50));
    }

    QTemporaryDir folder;
};

qint64 paise(double rupees) { return std::llround(rupees * 100); }

TEST_F(DepositsStageTest, EachClientsDepositIsHisLedgerBeforeTheDaysMarginCappedAtTheMargin) {
    const demo::DemoDay day(21, 50, demo::DemoDay::kFirstDay);
    demo::DayRoad road(session, day, day.writeFiles(folder.path()), folder.filePath(QStringLiteral("work")));
    ASSERT_EQ(road.importAndPostMargin().outcome, Outcome::Done);

    // The client the company keeps without NSE settings, and the firm's own
    // code, are refused by name.
    QStringList codes;
    for (const demo::DemoClient& c : day.clients())
        if (!c.settingsRow)
            codes << c.code;
    ASSERT_FALSE(codes.isEmpty());
    codes << demo::DemoDay::kProCode;
    QStringList unset;
    for (const QString& code : codes)
        unset << QStringLiteral("Client %1 has no settings for NSE").arg(code);
    const margin::DepositResult refused = road.computeDeposits();
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.refusals, unset);

    for (const QString& code : codes)
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}});
    const margin::DepositResult computed = road.computeDeposits();
    ASSERT_EQ(computed.outcome, Outcome::Done) << computed.message.text.toStdString();
    EXPECT_GT(computed.rows, 0);
    int capped = 0;
    for (const demo::DemoClient& c : day.clients()) {
        const double before = value(QStringLiteral("SELECT COALESCE(SUM(CREDIT - DEBIT), 0) FROM %1 WHERE PARTY_CD = ? "
                                                   "AND EXCHANGE = 'NSE' AND NOT (BILLNO = 'CDSMarg' AND DEBIT > 0)")
                                        .arg(table(tables::PARTYTRN)),
                                    {c.code})
                                  .toDouble();
        for (const QString& line : rows(QStringLiteral("SELECT MARGIN, DEPOSITMARGIN, CASHCR FROM %1 WHERE "
                                                       "CLIENTCD = ? AND WDATE = ? AND FILETYPE = 'MG13'")
                                            .arg(table(tables::CUMARGIN)),
                                        {c.code, day.day()})) {
            const QStringList f = line.split(u'|');
            const double margin = f[0].toDouble();
            EXPECT_EQ(paise(f[2].toDouble()), paise(before)) << c.code.toStdString();
            EXPECT_EQ(paise(f[1].toDouble()), paise(std::min(before, margin))) << c.code.toStdString();
            capped += before > margin;
        }
    }
    EXPECT_GT(capped, 0);
}

}  // namespace
}  // namespace velto::test
