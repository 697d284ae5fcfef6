#include "InterestFixture.h"
#include "accounts/interest/InterestPosting.h"
#include "platform/db/Dialect.h"

using namespace velto;

namespace {

const QString kCapital = QStringLiteral("CAPMKT");

class InterestCollateralTest : public test::InterestFixture {
protected:
    void capitalMarket() {
        test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, kCapital);
        test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("CAPLINK"), kCapital);
        session.siblings = SiblingDatabases::read(session);
        db().dialect().addColumn(db(), kCapital, QStringLiteral("SHAREMST"),
                                 db::parseColumnList(QStringLiteral("(PLEDGEABLE VARCHAR2(1))")).first());
        const QDate day(2024, 7, 1);
        test::insertInto(db(), kCapital, QStringLiteral("SETTFILE"), {{"SETTNO", "NN001"}, {"PERIODFROM", day}});
        test::insertInto(db(), kCapital, QStringLiteral("SETTFILE"), {{"SETTNO", "BR001"}, {"PERIODFROM", day}});
        const auto scrip = [&](const char* code, const QVariant& variance, const QVariant& pledgeable) {
            test::insertInto(db(), kCapital, QStringLiteral("SHAREMST"),
                             {{"SH_CODE", code}, {"VARIANCE", variance}, {"PLEDGEABLE", pledgeable}});
        };
        const auto rate = [&](const char* code, const QVariant& close, const QVariant& variance) {
            test::insertInto(db(), kCapital, QStringLiteral("RATEFILE"),
                             {{"RATE_CODE", code}, {"RATE_SETTNO", "NN001"}, {"CLOS", close}, {"RATE_VAR", variance}});
        };
        const auto clearing = [&](const char* code, const QVariant& price, const QVariant& variance) {
            test::insertInto(
                db(), kCapital, QStringLiteral("CLGRATE"),
                {{"CLG_SCRIPCD", code}, {"CLG_SETTNO", "BR001"}, {"CLG_RATE", price}, {"RATE_VAR", variance}});
        };
        scrip("X1", {}, "Y");
        rate("X1", 500, 60);
        scrip("X2", {}, {});
        rate("X2", 100, 60);
        scrip("X3", {}, {});
        rate("X3", 100, {});
        clearing("X3", 90, 80);  // the NSE price first, the clearing rate's variance after its own
        scrip("X4", 75, {});
        rate("X4", 100, {});
        scrip("X5", {}, {});
        rate("X5", 100, {});
        scrip("X6", {}, {});
        clearing("X6", 200, {});
        rate("X9", 100, {});  // not in the scrip master: counts nothing
    }
    void client(const QString& code, double margin) {
        InterestFixture::client(code);
        fixes(code, 18);
        move(code, QDate(2024, 6, 28), -100000);
        margins(code, margin, QStringLiteral("MG13"));
    }
    void margins(const QString& code, double margin, const QVariant& fileType) {
        insert(tables::CUMARGIN, {{"WDATE", QDate(2024, 7, 1)},
                                  {"EXCHANGE", "NSE"},
                                  {"FILETYPE", fileType},
                                  {"CLIENTCD", code},
                                  {"MARGIN", margin}});
    }
    void deposit(const QString& code, const char* scrip, const QDate& day, double in, double out = 0) {
        insert(tables::SECURITYDEPOSIT,
               {{"CLIENTCD", code}, {"SCRIPCD", scrip}, {"TRXDATE", day}, {"DQTYCREDIT", in}, {"DQTYDEBIT", out}});
    }
    QString valued(const QString& code, const QDate& day = QDate(2024, 7, 2)) {
        return detail(code, day, QStringLiteral("MARGIN, SECURITY, SECVALUE, INTT"));
    }
};

TEST_F(InterestCollateralTest, TheLowerOfMarginAndCollateralOffsetsTheDebit) {
    capitalMarket();
    const QDate before(2024, 6, 20);
    client("K1", 30000);  // 100 X1 at 500, 60 %: 30,000, equal to the margin
    deposit("K1", "X1", before, 100);
    client("K2", 1000);  // 10 X2 at 100, 60 %: 600 below the margin
    deposit("K2", "X2", before, 10);
    client("K3", 1e6);  // no RATE_VAR: the clearing rate's 80 %
    deposit("K3", "X3", before, 10);
    client("K4", 1e6);  // the scrip master's 75 %
    deposit("K4", "X4", before, 10);
    client("K5", 1e6);  // no variance anywhere: the full value
    deposit("K5", "X5", before, 10);
    client("K6", 1e6);  // priced only by the clearing rate of the BR settlement
    deposit("K6", "X6", before, 10);
    client("K7", 1e6);  // deposited on the third
    deposit("K7", "X2", QDate(2024, 7, 3), 10);
    client("K8", 1e6);  // 20 in, 5 withdrawn on the second
    deposit("K8", "X2", before, 20);
    deposit("K8", "X2", QDate(2024, 7, 2), 0, 5);
    client("K9", 0);  // MG16 and MG17 do not count, a row without a file type does
    margins("K9", 500, QStringLiteral("MG16"));
    margins("K9", 500, QStringLiteral("MG17"));
    margins("K9", 300, {});
    deposit("K9", "X2", before, 100);
    client("K10", 100);  // margin below the collateral
    deposit("K10", "X2", before, 10);
    client("K11", 100);  // a scrip outside the scrip master, no deposit of any other
    deposit("K11", "X9", before, 10);
    accounts::InterestRequest r = july();
    r.to = QDate(2024, 7, 3);
    r.collateral = true;
    calculate(r);
    const struct {
        const char* code;
        QDate day;
        const char* expected;  // MARGIN|SECURITY|SECVALUE|INTT
    } cases[] = {
        {"K1", QDate(2024, 7, 2), "30000|30000|30000|-34.52"},  // not -49.32
        {"K2", QDate(2024, 7, 2), "1000|600|600|-49.02"},      {"K3", QDate(2024, 7, 2), "1000000|800|800|-48.92"},
        {"K4", QDate(2024, 7, 2), "1000000|750|750|-48.95"},   {"K5", QDate(2024, 7, 2), "1000000|1000|1000|-48.82"},
        {"K6", QDate(2024, 7, 2), "1000000|2000|2000|-48.33"}, {"K7", QDate(2024, 7, 2), "1000000|0|0|-49.32"},
        {"K7", QDate(2024, 7, 3), "1000000|600|600|-49.02"},   {"K8", QDate(2024, 7, 1), "1000000|1200|1200|-48.72"},
        {"K8", QDate(2024, 7, 2), "1000000|900|900|-48.87"},   {"K9", QDate(2024, 7, 2), "300|6000|300|-49.17"},
        {"K10", QDate(2024, 7, 2), "100|600|100|-49.27"},      {"K11", QDate(2024, 7, 2), "100|0|0|-49.32"},
    };
    const auto expectCases = [&](const char* how) {
        for (const auto& c : cases)
            EXPECT_EQ(valued(QString::fromLatin1(c.code), c.day), QString::fromLatin1(c.expected))
                << c.code << " " << c.day.toString(Qt::ISODate).toStdString() << how;
    };
    expectCases("");
    // Valued again in place over a calculation without it, as the screen's
    // own collateral step does: the same rows, the interest with them.
    r.collateral = false;
    calculate(r);
    {
        db::Transaction work(db());
        accounts::InterestCalculation(session).collateral(r);
        work.commit();
    }
    expectCases(", valued in place");
    // A posting without collateral leaves its client-days to its spans
    // until something reads them: the step in place then values the days
    // the posting worked out, and a calculation with collateral after it
    // shows its own offsets, not the posting's days.
    db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ? WHERE EXCHANGE = 'NSE'")
                     .arg(session.table(tables::CUPARA)),
                 {QDate(2024, 4, 1), QDate(2025, 3, 31)});
    account("INTT", "INTEREST RECEIVED", "Revenue", "Interest");
    const accounts::InterestPostingRequest posting{QStringLiteral("15-07-2024"), QStringLiteral("Interest"),
                                                   QStringLiteral("INTT"), QStringLiteral("0")};
    ASSERT_EQ(accounts::postInterest(session, r, posting).outcome, Outcome::Done);
    {
        db::Transaction work(db());
        accounts::InterestCalculation(session).collateral(r);
        work.commit();
    }
    expectCases(", valued in place after a posting");
    ASSERT_EQ(accounts::postInterest(session, r, posting).outcome, Outcome::Done);
    r.collateral = true;
    calculate(r);
    expectCases(", calculated after a posting");

    r.collateral = true;
    r.pledgeable = true;
    calculate(r);
    EXPECT_EQ(valued("K1"), "30000|25000|25000|-36.99") << "pledgeable at half the market value, no haircut";
    EXPECT_EQ(valued("K2"), "1000|0|0|-49.32") << "not pledgeable";
}

TEST_F(InterestCollateralTest, EachDayTakesTheCollateralOfItsMarginDateAndItsOwnBalance) {
    capitalMarket();
    // A second margin date within the cycle, its settlement pricing X2
    // higher at a smaller haircut.
    const QDate second(2024, 7, 3);
    test::insertInto(db(), kCapital, QStringLiteral("SETTFILE"), {{"SETTNO", "NN002"}, {"PERIODFROM", second}});
    test::insertInto(db(), kCapital, QStringLiteral("SETTFILE"), {{"SETTNO", "BR002"}, {"PERIODFROM", second}});
    test::insertInto(db(), kCapital, QStringLiteral("RATEFILE"),
                     {{"RATE_CODE", "X2"}, {"RATE_SETTNO", "NN002"}, {"CLOS", 200}, {"RATE_VAR", 50}});
    client("K1", 1e6);
    insert(tables::CUMARGIN,
           {{"WDATE", second}, {"EXCHANGE", "NSE"}, {"FILETYPE", "MG13"}, {"CLIENTCD", "K1"}, {"MARGIN", 500}});
    deposit("K1", "X2", QDate(2024, 6, 20), 10);
    move("K1", QDate(2024, 7, 2), 40000);  // the balance changes between the margin dates
    accounts::InterestRequest r = july();
    r.from = QDate(2024, 6, 30);
    r.to = QDate(2024, 7, 4);
    r.collateral = true;
    calculate(r);
    const struct {
        QDate day;
        const char* expected;  // BAL|RUNBAL|MARGIN|SECURITY|SECVALUE|INTT
    } cases[] = {
        {QDate(2024, 6, 30), "-100000|-100000|0|0|0|-49.32"},  // before any margin date: no collateral
        {QDate(2024, 7, 1), "~|-100000|1000000|600|600|-49.02"},
        {QDate(2024, 7, 2), "40000|-60000|1000000|600|600|-29.29"},
        {QDate(2024, 7, 3), "~|-60000|500|1000|500|-29.34"},  // the second margin date and its prices
        {QDate(2024, 7, 4), "~|-60000|500|1000|500|-29.34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detail("K1", c.day, QStringLiteral("BAL, RUNBAL, MARGIN, SECURITY, SECVALUE, INTT")),
                  QString::fromLatin1(c.expected))
            << c.day.toString(Qt::ISODate).toStdString();
}

TEST_F(InterestCollateralTest, WithoutTheCapitalMarketTheOffsetIsRefusedNotSkipped) {
    InterestFixture::client("K1");
    move("K1", QDate(2024, 6, 28), -100000);
    accounts::InterestRequest r = july();
    r.collateral = true;
    accounts::InterestCalculation calculation(session);
    const auto refused = calculation.refusal(r);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Validate");
    EXPECT_EQ(refused->text, "\"Margin Vs Security(lower)\" needs the NSE back office, which is not registered");
    EXPECT_THROW(calculation.run(r), std::invalid_argument);
    test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, kCapital);
    test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("CAPLINK"), kCapital);
    session.siblings = SiblingDatabases::read(session);
    r.pledgeable = true;
    EXPECT_TRUE(calculation.refusal(r)->text.startsWith("\"Pledgeable\"")) << "a scrip master without the mark";
}

}  // namespace
