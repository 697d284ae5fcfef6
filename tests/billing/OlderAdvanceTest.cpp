/*
 * Checks the keeping and deleting of an advance brokerage scheme, the amount a client pays ahead
 * for a period. saveOlderAdvance takes the form as text, checks its boxes, stores the scheme,
 * opens an advance account under the client's code with an X in front, and writes a pair of ledger
 * lines for each exchange ticked. deleteOlderAdvance takes the same form and removes the scheme
 * with its lines. The last test carries a saved scheme on into AdvanceBrokerage, which charges the
 * day's brokerage against it.
 */
#include "BillingTest.h"
#include "billing/AdvanceBrokerage.h"
#include "billing/advance/OlderAdvance.h"

using namespace velto;
using namespace velto::billing;

namespace {

class OlderAdvanceTest : public test::BillingTest {
protected:
    OlderAdvanceTest() {
        client(QStringLiteral("K01"));
        db().execute(
            QStringLiteral("UPDATE %1 SET PAR_NAME = 'Kamal' WHERE PAR_CODE = 'K01'").arg(table(tables::CUPARTYMST)));
        // The contra account has to be set before a scheme can be saved; one test empties it again
        // to see the refusal.
        parameters({{"ADV_BROK_CONTRA", "ADVCONTRA"}});
        // The login name is what the saved scheme and its ledger lines carry as USERID.
        session.vars.loginName = QStringLiteral("clerk");
    }
    // Dates and the amount are passed as the user would type them, so that faulty text can be
    // tried too. The one flag all ticks or clears the three exchanges together.
    static OlderAdvanceForm form(const char* from = "01-01-2024", const char* to = "31-03-2024",
                                 const char* amount = "5000.00", bool all = true) {
        return {QStringLiteral("K01"),
                QString::fromLatin1(from),
                QString::fromLatin1(to),
                QString::fromLatin1(amount),
                all,
                all,
                all};
    }
    // Within an exchange the larger credit sorts first, which puts the advance account's line
    // ahead of its contra.
    QStringList lines() {
        return rows(QStringLiteral("SELECT EXCHANGE, PARTY_CD, WDATE, VALUE_DATE, NARR, DEBIT, CREDIT, BILLNO, USERID, "
                                   "TRN_TYPE FROM %1 WHERE BILLNO = 'ADV-K01' ORDER BY EXCHANGE, CREDIT DESC")
                        .arg(table(tables::PARTYTRN)));
    }
};

TEST_F(OlderAdvanceTest, ASchemeCreditsTheAdvanceAccountOncePerExchange) {
    const OlderAdvanceResult saved = saveOlderAdvance(session, form());
    EXPECT_EQ(saved.message.text, QStringLiteral(" RECORD INSERTED."));
    EXPECT_EQ(saved.message.icon, ui::Icon::None);
    EXPECT_TRUE(saved.done);
    // Both lines are dated on the first day of the period. The advance account is credited with
    // 5,000 and the contra account debited with the same, so each exchange balances by itself.
    const QString advance = QStringLiteral(
        "|XK01|2024-01-01 00:00:00|2024-01-01 00:00:00|Advance Brok. Chrg. From 01-01-2024 to "
        "31-03-2024|0|5000|ADV-K01|clerk|V");
    const QString contra = QStringLiteral(
        "|ADVCONTRA|2024-01-01 00:00:00|2024-01-01 00:00:00|Advance Brok. Chrg. (K01) From "
        "01-01-2024 to 31-03-2024|5000|0|ADV-K01|clerk|V");
    QStringList expected;
    // Listed alphabetically, because lines() sorts by exchange.
    for (const char* covered : {"MCX", "NSE", "USE"})
        expected << QLatin1String(covered) + advance << QLatin1String(covered) + contra;
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(rows(QStringLiteral("SELECT PAR_NAME, CONTRACT, GROUPCODE, GROUPLEVEL1 FROM %1 WHERE PAR_CODE = 'XK01'")
                       .arg(table(tables::CUPARTYMST))),
              QStringList{"ADV-Kamal|N|Sundry Debtors/Creditors|Sundry Debtors/Creditors"});
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, OPBAL FROM %1 WHERE PARTY_CD = 'XK01' ORDER BY EXCHANGE")
                       .arg(table(tables::CUPARTYMST_FIXES))),
              (QStringList{"MCX|0", "NSE|0", "USE|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT AMOUNT, USERID, NSE, MCX, USE FROM %1").arg(table(tables::ADV_BROK_MST))),
              QStringList{"5000|clerk|Y|Y|Y"});
    // One control number, the scheme's, on every line.
    const QString number =
        value(QStringLiteral("SELECT CONTROLNO FROM %1").arg(table(tables::ADV_BROK_MST))).toString();
    // Three exchanges with two lines each make six, and a line with another control number would
    // lower the count.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("BILLNO = 'ADV-K01' AND CONTROLNO = ?"), {number.toDouble()}), 6);

    // The same period again is refused and writes nothing; another period,
    // overlapping, is kept without a second advance account.
    EXPECT_EQ(saveOlderAdvance(session, form()).message.text,
              QStringLiteral("This record already in database. Please Delete it then Insert"));
    EXPECT_EQ(lines().size(), 6);
    // The period runs from February to April and so overlaps the first scheme, yet only an
    // identical period is refused.
    EXPECT_TRUE(saveOlderAdvance(session, form("01-02-2024", "30-04-2024", "100", false)).done);
    EXPECT_EQ(count(tables::ADV_BROK_MST), 2);
    EXPECT_EQ(lines().size(), 6) << "no exchange ticked: no lines";
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = 'XK01'")), 1);
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, QStringLiteral("PARTY_CD = 'XK01'")), 3);

    // Deleting takes the scheme's own lines alone.
    EXPECT_EQ(deleteOlderAdvance(session, form()).message.text, QStringLiteral("1 Row Deleted."));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(count(tables::ADV_BROK_MST), 1);
    EXPECT_EQ(deleteOlderAdvance(session, form()).message.text, QStringLiteral("No Record Deleted."));
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = 'XK01'")), 1) << "the account stays";
}

TEST_F(OlderAdvanceTest, TheBoxesAreCheckedInTheirOrder) {
    struct Case {
        OlderAdvanceForm form;
        const char* message;
        OlderAdvanceField focus;
    } cases[] = {
        {{QString(), "01-01-2024", "31-03-2024", "5000", true}, "Code Should Not Blank", OlderAdvanceField::Code},
        {form("32-01-2024"), "Invalid or blank from date", OlderAdvanceField::From},
        {form("01-01-2024", ""), "Invalid or blank to date", OlderAdvanceField::To},
        // A period ending before it starts: no bill day could draw on it.
        {form("01-04-2024", "31-03-2024"), "Invalid or blank to date", OlderAdvanceField::To},
        {form("01-01-2024", "31-03-2024", "0.00"), "Amount Must be greater then 0", OlderAdvanceField::Amount},
        {form("01-01-2024", "31-03-2024", "abc"), "Amount Must be greater then 0", OlderAdvanceField::Amount},
    };
    // Saving and deleting are held to the same checks. The braced list compiles only while both
    // functions have the same signature.
    for (const Case& c : cases)
        for (const auto& act : {saveOlderAdvance, deleteOlderAdvance}) {
            const OlderAdvanceResult r = act(session, c.form);
            EXPECT_EQ(r.message.text, QString::fromLatin1(c.message)) << c.message;
            EXPECT_EQ(r.focus, c.focus) << c.message;
        }
    EXPECT_EQ(count(tables::ADV_BROK_MST), 0);
    // The period includes both its ends, so equal dates are accepted where an end before the start
    // is refused.
    EXPECT_TRUE(saveOlderAdvance(session, form("01-01-2024", "01-01-2024")).done) << "a period of one day";
}

TEST_F(OlderAdvanceTest, WithoutAContraAccountNothingIsKept) {
    parameters({{"ADV_BROK_CONTRA", QVariant()}});
    // No exchange is ticked, so no contra line would be written, and still the save is refused.
    // The missing parameter is therefore enough to stop the scheme and the XK01 account from being
    // created.
    EXPECT_EQ(saveOlderAdvance(session, form("01-01-2024", "31-03-2024", "100", false)).message.text,
              QStringLiteral("Advance Brok. Contra Code Not Found. Please Update Parameters"));
    EXPECT_EQ(count(tables::ADV_BROK_MST), 0);
    EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = 'XK01'")), 0);
}

TEST_F(OlderAdvanceTest, TheFuturesBillRunDrawsOnTheAdvanceKept) {
    ASSERT_TRUE(saveOlderAdvance(session, form("01-01-2024", "31-03-2024", "300")).done);
    test::TestTrade t;
    t.client = QStringLiteral("K01");
    t.brok = 500;
    trade(t);
    // The scheme is saved before this transaction opens; the charge then works inside it and is
    // kept by the commit.
    db::Transaction work(db());
    AdvanceBrokerage charge(session, work);
    ASSERT_TRUE(charge.PostAdvBrokCharge(exchange, day, day, {})) << charge.lastError().toStdString();
    work.commit();
    // The charge has a bill number of its own with the exchange in it, which keeps it apart from
    // the scheme's ADV-K01 lines. The lesser of the 300 advance and the 500 brokerage is moved:
    // the client is credited and the advance account debited.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT FROM %1 WHERE BILLNO = 'ADV-NSE-K01' "
                                  "ORDER BY PARTY_CD")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"K01|0|300", "XK01|300|0"}))
        << "the whole advance of the exchange, capped by the day's brokerage";
}

}  // namespace
