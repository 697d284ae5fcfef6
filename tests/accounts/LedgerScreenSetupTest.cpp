/*
 * Checks the settings a ledger screen opens with and the value put on a client's deposited
 * securities, first through the plain functions and then through the ledger window. The fixture
 * leaves two parameter rows, one per exchange, with different years and value-date switches, so a
 * result shows which row was read. The company prefix in the session steers both functions, so
 * each test sets it before the call or before the window is built.
 */
#include "TestDatabase.h"
#include "accounts/LedgerScreenSetup.h"
#include "accounts/screens/ClFinLed_New.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace velto::test {
namespace {

class LedgerScreenSetupTest : public DatabaseTest {
protected:
    LedgerScreenSetupTest() {
        // Rows already in the table are removed first, so that NSE and BSE are the only exchanges
        // with parameters and a lookup for MCX finds nothing.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUPARA)));
        // The two rows differ in both year and switch. A start of 01-04-2023 can only come from
        // the NSE row, whose switch is null, and 01-04-2024 only from the BSE row, whose switch is
        // N.
        insert(tables::CUPARA, {{"EXCHANGE", "NSE"},
                                {"FINYRFROM", QDate(2023, 4, 1)},
                                {"FINYRTO", QDate(2024, 3, 31)},
                                {"VALDATEINFIN", QVariant()}});
        insert(tables::CUPARA, {{"EXCHANGE", "BSE"},
                                {"FINYRFROM", QDate(2024, 4, 1)},
                                {"FINYRTO", QDate(2025, 3, 31)},
                                {"VALDATEINFIN", "N"}});
    }
};

TEST_F(LedgerScreenSetupTest, TheCompanysSwitchesAndYearAsItsPrefixSays) {
    struct Case {
        const char* prefix;
        bool sibling, margin;
        const char* caption;
        QDate from;
        bool valueDates;
    };
    // Every case asks for BSE, yet KWO, HOJ and QOX expect the year of the NSE row, and with it
    // value dates on, because a null switch counts as on. ABC and EJU get the BSE row, where N
    // turns them off.
    for (const Case& c : {Case{"ABC", false, true, "Show Margin", {2024, 4, 1}, false},
                          Case{"KWO", true, true, "Show Margin", {2023, 4, 1}, true},
                          Case{"EJU", false, false, "Margin", {2024, 4, 1}, false},
                          Case{"HOJ", false, true, "Show Margin", {2023, 4, 1}, true},
                          Case{"QOX", false, true, "Show Margin", {2023, 4, 1}, true}}) {
        SCOPED_TRACE(c.prefix);
        session.vars.compPrefix = QString::fromLatin1(c.prefix);
        const auto setup = accounts::ledgerScreenSetup(session, "BSE");
        EXPECT_EQ(setup.includeSibling, c.sibling);
        EXPECT_EQ(setup.showMargin, c.margin);
        EXPECT_EQ(setup.marginCaption, QLatin1String(c.caption));
        EXPECT_EQ(setup.from, c.from);
        EXPECT_EQ(setup.valueDates, c.valueDates);
    }
    session.vars.compPrefix = "ABC";
    EXPECT_FALSE(accounts::ledgerScreenSetup(session, "MCX").from) << "no parameter row: the year stays";
}

TEST_F(LedgerScreenSetupTest, SecurityValueOfNetHoldingsAtTheirPricesAndHaircuts) {
    // The variance is the percentage of the price that counts: 80 turns 110 into 88. A null
    // variance counts the full price, so it must not be read as zero.
    insert(tables::SHAREMST, {{"SH_CODE", "S1"}, {"VARIANCE", 80}});
    insert(tables::SHAREMST, {{"SH_CODE", "S2"}, {"VARIANCE", QVariant()}});
    insert(tables::SHAREMST, {{"SH_CODE", "S3"}, {"VARIANCE", 50}});
    // S1 has two prices up to the valuation date of 31-03-2024 and one after it. The late 999 is
    // still among the three that the refusal counts, but must not reach the dated valuation.
    for (const auto& [scrip, price, day] :
         {std::tuple{"S1", 100.0, QDate(2024, 3, 1)}, std::tuple{"S1", 110.0, QDate(2024, 3, 10)},
          std::tuple{"S2", 50.0, QDate(2024, 3, 10)}, std::tuple{"S3", 10.0, QDate(2024, 3, 10)},
          std::tuple{"S1", 999.0, QDate(2024, 4, 5)}})
        insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", scrip}, {"CLOSPRICE", price}, {"VALUEDATE", day}});
    // Holdings are credits less debits up to the valuation date: S1 has 10 - 2 = 8, S2 has 3 and
    // S3 has 4 - 4 = 0.
    for (const auto& [scrip, credit, debit, day] :
         {std::tuple{"S1", 10, 0, QDate(2024, 2, 1)}, std::tuple{"S1", 0, 2, QDate(2024, 2, 15)},
          std::tuple{"S1", 5, 0, QDate(2024, 4, 1)},  // after the date: not held yet
          std::tuple{"S2", 3, 0, QDate(2024, 3, 5)}, std::tuple{"S3", 4, 0, QDate(2024, 1, 5)},
          std::tuple{"S3", 0, 4, QDate(2024, 1, 9)}})  // nothing left: no value
        insert(
            tables::SECURITYDEPOSIT,
            {{"CLIENTCD", "C1"}, {"SCRIPCD", scrip}, {"DQTYCREDIT", credit}, {"DQTYDEBIT", debit}, {"TRXDATE", day}});
    const QDate to(2024, 3, 31);
    session.vars.compPrefix = "ABC";
    // Every price row of a scrip takes part: S1's three would count its
    // holding three times, so the value is refused by name.
    const auto twice = accounts::securityValue(session, "C1", to);
    EXPECT_EQ(twice.refusals, QStringList{"Scrip S1 has 3 prices in SECURITYVALUEPRICE"});
    session.vars.compPrefix = "KWO";
    // The prices of 10-03-2024 only, one a scrip: 8 × 110 × 0.8, the second scrip at no haircut.
    const auto dated = accounts::securityValue(session, "C1", to);
    EXPECT_TRUE(dated.refusals.isEmpty());
    EXPECT_DOUBLE_EQ(dated.value, 704 + 150);
    // A client without deposits is worth zero.
    EXPECT_DOUBLE_EQ(accounts::securityValue(session, "C2", to).value, 0);

    ScreenRegistry windows;
    session.currentExchange = "BSE";
    session.vars.compPrefix = "ABC";
    // The window takes its dates and hidden columns from the session while it is being built, so
    // the exchange and prefix have to be set before this line.
    accounts::ClFinLed_New ledger(session, windows);
    EXPECT_TRUE(ledger.Grid1->colHidden(5)) << "VALDATEINFIN N hides the value dates";
    EXPECT_EQ(ledger.Text11->text(), "01-04-2024");
    ledger.Text1->setText("C1");
    ledger.Text11->setText("01-04-2023");
    ledger.Text12->setText("31-03-2024");
    ledger.Check6->setChecked(true);
    // A refused valuation does not stop the ledger: Show still returns true, the value box stays
    // empty and the reason appears as a message.
    ASSERT_TRUE(ledger.Command2_Click());
    EXPECT_EQ(ledger.Text18->text(), "");
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Scrip S1 has 3 prices in SECURITYVALUEPRICE");

    // With only the 110 price left, S1 has one price row and the same window can value it: 8 × 110
    // × 0.8 + 3 × 50 = 854.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE SCRIPCD = 'S1' AND CLOSPRICE <> 110")
                     .arg(table(tables::SECURITYVALUEPRICE)));
    ASSERT_TRUE(ledger.Command2_Click());
    EXPECT_EQ(ledger.Text18->text(), "854");
}

}  // namespace
}  // namespace velto::test
