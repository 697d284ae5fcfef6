#include "LedgerBook.h"
#include "accounts/BalanceFile.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

class BalanceFileTest : public LedgerBook {
protected:
    // An account's balance records up to a day, as their readers add them up.
    Paise recorded(const QString& code, const QString& exchange, const QDate& day) {
        return {value(QStringLiteral("SELECT %1 FROM %2 WHERE PARTY_CODE = ? AND EXCHANGE = ? AND BDATE <= ?")
                          .arg(balancePaiseSql(db().dialect()), table(tables::BALANCEFILE)),
                      {code, exchange, day})
                    .toLongLong()};
    }
};

TEST_F(BalanceFileTest, RecordsAddUpToTheLedgerAndARefreshReplacesItsDays) {
    seedChart();
    postYear();
    const QDate yearEnd(2025, 3, 31);
    EXPECT_GT(accounts::refreshBalanceFile(session, QDate(2024, 3, 1), yearEnd), 0);
    for (const QDate& day : {QDate(2024, 3, 31), QDate(2024, 9, 30), yearEnd})
        for (const QString& exchange : kExchanges)
            for (const QString& code : kClients + QStringList{"BANK", "DM-POOL"}) {
                SCOPED_TRACE((code + " " + exchange + " " + day.toString("dd-MM-yyyy")).toStdString());
                EXPECT_EQ(recorded(code, exchange, day),
                          Paise::fromAmount(
                              GetLedgerBalance(session, code, exchange, "01-04-2024", day.toString("dd-MM-yyyy"))));
            }
    // A line posted later into a refreshed day: the refresh of that day alone
    // takes it in, without doubling the other records.
    const qint64 before = count(tables::BALANCEFILE);
    post({2024, 9, 30}, {line("C001", "NSE", 10.25, 0), line("BANK", "NSE", 0, 10.25)});
    accounts::refreshBalanceFile(session, QDate(2024, 9, 30), QDate(2024, 9, 30));
    EXPECT_EQ(recorded("C001", "NSE", yearEnd),
              Paise::fromAmount(GetLedgerBalance(session, "C001", "NSE", "01-04-2024", "31-03-2025")));
    EXPECT_LE(count(tables::BALANCEFILE), before + 2);
}

}  // namespace
}  // namespace velto::test
