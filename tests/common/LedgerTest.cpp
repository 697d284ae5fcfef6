#include "BooksFixture.h"
#include "TestDatabase.h"
#include "common/Ledger.h"
#include "common/LedgerAmounts.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <QSet>
#include <thread>

using namespace velto;

namespace {

class LedgerTest : public test::DatabaseTest {
protected:
    void SetUp() override { session.vars.finYrFrom = QDate(2024, 4, 1); }
    QString ledger() const { return test::booksTable(session, tables::PARTYTRN); }
    void post(const char* account, const char* exchange, const QDate& day, double debit, double credit) {
        db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, WDATE, DEBIT, CREDIT) VALUES (?, ?, ?, ?, ?)")
                         .arg(ledger()),
                     {QString::fromLatin1(account), QString::fromLatin1(exchange), day,
                      debit == 0 ? QVariant() : QVariant(debit), credit == 0 ? QVariant() : QVariant(credit)});
    }
    double balance(const char* exchange, const char* from, const char* to) {
        return GetLedgerBalance(session, QStringLiteral("C1"), QString::fromLatin1(exchange), QString::fromLatin1(from),
                                QString::fromLatin1(to));
    }
};

// An amount counts in paise in SQL as the program counts it, whatever
// binary value the engine stored: SQLite keeps 1.005 as 1.00499999...
TEST_F(LedgerTest, AStoredAmountCountsInPaiseAsTheProgramCountsIt) {
    const double amounts[] = {1.005, 0.285, -1.005, -0.285, 2.675, 1234567.845, 801.359999999999, 0.0049999, 0.1 + 0.2};
    for (const double amount : amounts) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(ledger()));
        post("C1", "NSE", QDate(2024, 5, 2), amount, 0);
        post("C1", "NSE", QDate(2024, 5, 2), 0, 0);  // no amount at all counts 0
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM %2")
                            .arg(sumPaiseSql(paiseSql(db().dialect(), QStringLiteral("DEBIT"))), ledger()))
                      .toLongLong(),
                  velto::paise(amount))
            << amount;
        EXPECT_EQ(
            value(QStringLiteral("SELECT %1 FROM %2").arg(balancePaiseSql(db().dialect()), ledger())).toLongLong(),
            -velto::paise(amount))
            << amount;
    }
}

TEST_F(LedgerTest, OpeningBalanceRightsByUserAndGroup) {
    insert(tables::OPBALUSERFILE, {{"USERID", "clerk"}, {"GROUPDES", "SUNDRY DEBTORS"}});
    EXPECT_TRUE(HasOpBalRight(session, QStringLiteral("SUNDRY DEBTORS"), QStringLiteral("CLERK")));
    EXPECT_TRUE(HasOpBalRight(session, QStringLiteral("SUNDRY DEBTORS"), QStringLiteral("Clerk")));
    EXPECT_FALSE(HasOpBalRight(session, QStringLiteral("Sundry Debtors"), QStringLiteral("CLERK")));
    EXPECT_FALSE(HasOpBalRight(session, QStringLiteral("SUNDRY DEBTORS"), QStringLiteral("ADMIN")));
}

TEST_F(LedgerTest, OpeningBalanceIsOneRowChangedInPlace) {
    const struct {
        const char* exchange;
        double amount;
        double debit, credit;
    } posts[] = {
        {"NSE", -250.50, 250.50, 0},
        {"NSE", 250.50, 0, 250.50},
        {"BSE", 0, 0, 0},
        {"NSE", 1.005, 0, 1.01},
    };
    for (const auto& p : posts) {
        PostOpeningBalance(session, QString::fromLatin1(p.exchange), QStringLiteral("C1"), p.amount);
        auto row = db().queryRow(QStringLiteral("SELECT DEBIT, CREDIT, WDATE, VALUE_DATE, TRN_TYPE, BILLNO, SEGMENT, "
                                                "CONTROLNO FROM %1 WHERE PARTY_CD = 'C1' AND EXCHANGE = ? "
                                                "AND NARR = 'Op.Balance'")
                                     .arg(ledger()),
                                 {QString::fromLatin1(p.exchange)});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->number(0), p.debit) << p.amount;
        EXPECT_EQ(row->number(1), p.credit) << p.amount;
        EXPECT_EQ(row->date(2), QDate(2024, 3, 31));
        EXPECT_EQ(row->date(3), QDate(2024, 3, 31));
        EXPECT_EQ(row->text(4), QStringLiteral("O"));
        EXPECT_EQ(row->text(5), QStringLiteral("OPN"));
        EXPECT_EQ(row->text(6), QString::fromLatin1(p.exchange) + QStringLiteral("-SX"));
        EXPECT_FALSE(row->isNull(7));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ledger())).toInt(), 2);
}

// The opening line is the account's of the exchange and opening day with
// TRN_TYPE "O", its narration in any case; where older versions left two,
// one stays. Other days' and types' lines are no opening of this year.
TEST_F(LedgerTest, AnOpeningBalanceFindsItsLineInAnyCaseAndKeepsOne) {
    struct Line {
        const char* narration;
        const char* type;
        QDate day;
    };
    struct Case {
        const char* name;
        QList<Line> before;
        int rowsAfter;  // of the account, the posted one among them
    };
    const QDate opening(2024, 3, 31);
    const Case cases[] = {
        {"in capitals", {{"OP.BALANCE", "O", opening}}, 1},
        {"twice", {{"Op.Balance", "O", opening}, {"OP.BALANCE", "O", opening}}, 1},
        {"another type", {{"Op.Balance", "J", opening}}, 2},
        {"another year", {{"Op.Balance", "O", opening.addYears(-1)}}, 2},
    };
    for (const Case& c : cases) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(ledger()));
        for (const Line& l : c.before)
            db().execute(QStringLiteral("INSERT INTO %1 (PARTY_CD, EXCHANGE, WDATE, NARR, TRN_TYPE, DEBIT, CREDIT) "
                                        "VALUES ('C1', 'NSE', ?, ?, ?, 5, 0)")
                             .arg(ledger()),
                         {l.day, QString::fromLatin1(l.narration), QString::fromLatin1(l.type)});
        PostOpeningBalance(session, QStringLiteral("NSE"), QStringLiteral("C1"), 700);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ledger())).toInt(), c.rowsAfter) << c.name;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE WDATE = ? AND TRN_TYPE = 'O' AND "
                                             "CREDIT = 700 AND DEBIT = 0")
                                  .arg(ledger()),
                              {opening})
                      .toInt(),
                  1)
            << c.name;
    }
}

TEST_F(LedgerTest, TwoProgramsPostingOneOpeningBalanceLeaveOneRow) {
    std::vector<std::thread> programs;
    for (int p = 0; p < 2; ++p)
        programs.emplace_back([&, p] {
            Session s;
            s.con3 = database.connect();
            s.user = session.user;
            s.vars = session.vars;
            for (int n = 0; n < 10; ++n)
                PostOpeningBalance(s, QStringLiteral("NSE"), QString::fromLatin1("C%1").arg(n), 100.0 * (p + 1));
        });
    for (auto& program : programs)
        program.join();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ledger())).toInt(), 10);
}

TEST_F(LedgerTest, BalanceUpToTheToDateCreditsPositive) {
    post("C1", "NSE", QDate(2024, 3, 31), 0, 1000);
    post("C1", "NSE", QDate(2024, 4, 10), 300.10, 0);
    post("C1", "BSE", QDate(2024, 4, 10), 0, 50.20);
    post("C1", "NSE", QDate(2024, 4, 30), 0.10, 0.30);
    post("C1", "NSE", QDate(2024, 5, 2), 999, 0);
    post("C2", "NSE", QDate(2024, 4, 10), 0, 777);
    const struct {
        const char* exchange;
        const char* from;
        const char* to;
        double balance;
    } cases[] = {
        {"All", "01-04-2024", "30-04-2024", 750.30}, {"NSE", "01-04-2024", "30-04-2024", 700.10},
        {"BSE", "01-04-2024", "30-04-2024", 50.20},  {"NSE", "01-04-2024", "29-04-2024", 699.90},
        {"All", "01-04-2024", "31-03-2024", 1000},  // to before from: the balance before from
        {"All", "01-05-2024", "01-04-2024", 750.30}, {"all", "01-04-2024", "30-04-2024", 0},
        {"NSE", "01-04-2023", "31-03-2023", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(balance(c.exchange, c.from, c.to), c.balance) << c.exchange << " " << c.from << " " << c.to;
}

}  // namespace
