/*
 * Runs whole client saves against the database and reads back the rows they leave in the tables
 * involved. The longest test follows one client from creation on BSE, through a change on NSE, to
 * a refused delete, so each part needs the state left by the one before. The other two run saves
 * from two sessions, to show that one code becomes one client and that codes differing only in
 * case cannot both exist.
 */
#include "ClientFixture.h"
#include "clients/ClientDelete.h"
#include "clients/ClientStatusStamp.h"
#include "common/VoucherNumbers.h"

using namespace velto;

namespace {

using ClientSaveTest = test::ClientFixture;
using clients::ClientForm;

TEST_F(ClientSaveTest, ANewClientOnBseWithAnOpeningBalanceAtABranchThatCharges) {
    ClientForm form = newClient(QStringLiteral("AB01"));
    // The balance is entered on BSE, so further down the 500 must appear on the BSE row and in one
    // ledger entry.
    form.insert(QStringLiteral("Text9"), QStringLiteral("500"));
    const clients::Outcome outcome = save(form);
    ASSERT_EQ(outcome.kind, clients::Outcome::Kind::Done) << outcome.message.text.toStdString();
    EXPECT_EQ(outcome.message.text, QStringLiteral("Client Details Saved Successfully"));
    EXPECT_EQ(outcome.message.title, QStringLiteral("Message"));
    EXPECT_EQ(outcome.message.icon, ui::Icon::Information);

    // Built from the server's date, so that it matches the posting even if this machine's clock
    // shows another day.
    const QString journal = QStringLiteral("JV1-") + db().serverDate().toString(QStringLiteral("ddMM"));
    // One save makes three accounts: the client, C plus his code named SM-, and D plus his code
    // named DM-. The companions share group and branch but have CONTRACT N. OPNCHG is left out
    // because it is the control account of the charges and not a result of this save.
    EXPECT_EQ(rows(QStringLiteral("SELECT PAR_CODE, PAR_NAME, GROUPCODE, BRANCHIND, CONTRACT FROM %1 "
                                  "WHERE PAR_CODE <> 'OPNCHG' ORDER BY PAR_CODE")
                       .arg(table(tables::CUPARTYMST))),
              (QStringList{"AB01|CLIENT AB01|Sundry Debtors/Creditors|BR1|Y",
                           "CAB01|SM-CLIENT AB01|Sundry Debtors/Creditors|BR1|N",
                           "DAB01|DM-CLIENT AB01|Sundry Debtors/Creditors|BR1|N"}));
    // The client gets a row for each of four exchanges, though he was saved on BSE alone; only the
    // BSE row holds the balance. The companions get just the row of the exchange saved.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, OPBAL, CASHMARGINACCOUNTCODE, BROKERAGEMETHOD FROM %1 "
                                  "ORDER BY PARTY_CD, EXCHANGE")
                       .arg(table(tables::CUPARTYMST_FIXES))),
              (QStringList{"AB01|BSE|500|CAB01|Charge", "AB01|MCX|~|CAB01|Charge", "AB01|NSE|~|CAB01|Charge",
                           "AB01|USE|~|CAB01|Charge", "CAB01|BSE|0|~|~", "DAB01|BSE|0|~|~"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, NAME, BRANCH, ODIN_EXP FROM %1").arg(table(tables::CLIENT_LIST))),
              QStringList{"AB01|CLIENT AB01|BR1|~"});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT CLIENTCODE, BANKACNO, BANKNAME, AC_TYPE FROM %1").arg(table(tables::BANKDETAILS))),
        QStringList{"AB01|12345|STATE BANK|Saving"});
    // The charge is a balanced pair: 250 debited to the client and credited to OPNCHG under one
    // journal number. The positive opening balance is a single credit entry, marked OPN and type
    // O, outside that journal.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, NARR, DEBIT, CREDIT, EXCHANGE, BILLNO, TRN_TYPE, SEGMENT FROM %1 "
                                  "ORDER BY NARR, PARTY_CD")
                       .arg(table(tables::PARTYTRN))),
              (QStringList{"AB01|A/c Opening Charges|250|0|BSE|" + journal + "|V|BSE-SX",
                           "OPNCHG|A/c Opening Charges|0|250|BSE|" + journal + "|V|BSE-SX",
                           "AB01|Op.Balance|0|500|BSE|OPN|O|BSE-SX"}));
    // Both sides of the charge must share one control number, which is what ties them together as
    // one voucher.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT CONTROLNO) FROM %1 WHERE NARR = 'A/c Opening Charges'")
                        .arg(table(tables::PARTYTRN)))
                  .toInt(),
              1);
    // The two sides of the charge are copied here; the opening balance is not.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, VOUTYPE, VOUNO, DEBIT, CREDIT, USERID, EXCHANGE FROM %1 "
                                  "ORDER BY CLIENTCODE")
                       .arg(table(tables::VOUFILE))),
              (QStringList{"AB01|JV|" + journal + "|250|0|ADMIN|BSE", "OPNCHG|JV|" + journal + "|0|250|ADMIN|BSE"}));
    // The copies carry the control number of the ledger rows, so a voucher can be followed from
    // one table to the other.
    EXPECT_EQ(count(tables::VOUFILE, "CONTROLNO = (SELECT MIN(CONTROLNO) FROM " + table(tables::PARTYTRN) +
                                         " WHERE NARR = 'A/c Opening Charges')"),
              2);
    EXPECT_TRUE(test::isNearNow(db().queryRow("SELECT MIN(ENTRYDATE) FROM " + table(tables::VOUFILE))->dateTime(0)))
        << "the voucher copies keep the time of the posting";
    // One log row, for the client himself: the companion accounts are not logged.
    EXPECT_EQ(rows(QStringLiteral("SELECT PAR_CODE, STATUS, LOGIN_USERID, MACHINEIP FROM %1")
                       .arg(table(tables::CUPARTYMST_LOG))),
              QStringList{"AB01|ADD|ADMIN|10.1.2.3"});
    // Four exchange rows were written for the client, but the log takes only the one of the
    // exchange being saved.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CD, EXCHANGE, OPBAL, STATUS FROM %1")
                       .arg(table(tables::CUPARTYMST_FIXES_LOG))),
              QStringList{"AB01|BSE|500|ADD"});
    EXPECT_TRUE(
        test::isNearNow(db().queryRow("SELECT CHNGDATE FROM " + table(tables::CUPARTYMST_FIXES_LOG))->dateTime(0)))
        << "the change logs keep the time of day";
    EXPECT_EQ(rows(QStringLiteral("SELECT CODE, STATUS, USERID, MACHINEIP, REMARK, EXCHANGE FROM %1")
                       .arg(table(tables::CUPARTYMST_STATUS))),
              QStringList{"AB01|ADD|ADMIN|10.1.2.3|CUPARTYMST|BSE"});

    // Leaving the code shows him again, with the status line; a change on NSE
    // writes "CHANGE" copies of the NSE row and charges nothing more.
    ClientForm again = shown(QStringLiteral("AB01"), QStringLiteral("NSE"));
    EXPECT_EQ(again.value("Text2"), QStringLiteral("CLIENT AB01"));
    EXPECT_EQ(again.value("Text21"), QStringLiteral("CAB01"));
    again.insert(QStringLiteral("Text2"), QStringLiteral("RENAMED AB01"));
    // Combo3 is the brokerage method. It belongs to an exchange, so Pay must reach the NSE row and
    // leave the other three at Charge; the name, in contrast, belongs to the client as a whole.
    again.insert(QStringLiteral("Combo3"), QStringLiteral("Pay"));
    auto change = request(again, false);
    // The shown branch equals the stored one, so this save counts as leaving the branch alone.
    change.shownBranchCode = QStringLiteral("BR1");
    ASSERT_EQ(clients::ClientSave(session).save(change, [](const QString&) { return true; }).kind,
              clients::Outcome::Kind::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, BROKERAGEMETHOD FROM %1 WHERE PARTY_CD = 'AB01' ORDER BY EXCHANGE")
                       .arg(table(tables::CUPARTYMST_FIXES))),
              (QStringList{"BSE|Charge", "MCX|Charge", "NSE|Pay", "USE|Charge"}));
    EXPECT_EQ(
        rows(
            QStringLiteral("SELECT EXCHANGE, STATUS FROM %1 ORDER BY STATUS").arg(table(tables::CUPARTYMST_FIXES_LOG))),
        (QStringList{"BSE|ADD", "NSE|CHANGE"}));
    EXPECT_EQ(count(tables::CUPARTYMST_LOG, "STATUS = 'CHANGE' AND PAR_NAME = 'RENAMED AB01'"), 1);
    EXPECT_EQ(count(tables::VOUFILE), 2) << "an existing client is never charged";
    EXPECT_EQ(count(tables::PARTYTRN, "NARR = 'Op.Balance'"), 2) << "the NSE opening balance joins the BSE one";
    EXPECT_EQ(rows("SELECT NAME, BRANCH FROM " + table(tables::CLIENT_LIST)), QStringList{"RENAMED AB01|BR1"});
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_NAME = 'SM-CLIENT AB01'"), 1) << "a companion is never renamed";
    // The line is compared up to the opening bracket, because the time that follows cannot be
    // known beforehand.
    const QString line = clients::ClientStatusStamp(session).line(QStringLiteral("AB01"));
    EXPECT_TRUE(line.startsWith(QStringLiteral("AB01 Code CHANGE by ADMIN on ") +
                                db().serverDate().toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('(')))
        << line.toStdString();

    // The delete refuses a client with trades, or with ledger entries.
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "AB01"}, {"EXCHANGE", "NSE"}});
    clients::ClientDelete remover(session);
    // The client has both a trade and ledger entries at this point, and the trade is reported
    // first. The trade must go before the second reason can show.
    EXPECT_EQ(remover.remove(QStringLiteral("AB01"), "CAB01", "DAB01").message.text,
              QStringLiteral("Transactions Exists for this client!"));
    db().execute("DELETE FROM " + table(tables::CUTRNMAST));
    // The code is passed with spaces around it and still finds his entries, so the delete trims
    // it.
    EXPECT_EQ(remover.remove(QStringLiteral(" AB01 "), "CAB01", "DAB01").message.text,
              QStringLiteral("Financial Entries Exists for this client!"));
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 1);
}

// Both sessions ask to add the same code. Whichever comes second must find the client already
// there and go on as a change, so both report Done but one ADD and one CHANGE are logged. The test
// does not depend on which session wins.
TEST_F(ClientSaveTest, TwoProgramsSavingOneNewCodeAtOnceMakeOneClientChargedOnce) {
    const ClientForm form = newClient(QStringLiteral("AB01"));
    clients::Outcome::Kind kinds[2] = {};
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        // The second argument's sessions are separate from the fixture's, so the login values are
        // copied in before saving.
        s.vars = session.vars;
        auto r = request(form);
        // The two requests differ in name only, so the later save has something to change.
        r.form.insert(QStringLiteral("Text2"), QStringLiteral("CLIENT OF PROGRAM %1").arg(i));
        // Each run writes its own element, so the two need no lock between them.
        kinds[i] = clients::ClientSave(s).save(r, [](const QString&) { return true; }).kind;
    });
    EXPECT_EQ(kinds[0], clients::Outcome::Kind::Done);
    EXPECT_EQ(kinds[1], clients::Outcome::Kind::Done);
    EXPECT_EQ(count(tables::CUPARTYMST, "PAR_CODE = 'AB01'"), 1);
    EXPECT_EQ(rows("SELECT STATUS FROM " + table(tables::CUPARTYMST_LOG) + " ORDER BY STATUS"),
              (QStringList{"ADD", "CHANGE"}))
        << "the later program changes the client the first added";
    // Two rows are the debit and credit of a single charge; a second charge would make four.
    EXPECT_EQ(count(tables::VOUFILE), 2) << "and charges him nothing more";
    EXPECT_EQ(count(tables::CUPARTYMST_FIXES, "PARTY_CD = 'AB01'"), 4);
}

// One code's documents would be taken for the other's where folders fold
// case: the second of two codes that differ only in case is refused by name,
// whether the two saves run together or one after the other.
TEST_F(ClientSaveTest, ACodeThatDiffersFromAnotherOnlyInCaseIsRefused) {
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "together" : "one after the other");
        // Each round has its own pair, AB01 with ab01 and then CD02 with cd02, so rows left by the
        // first round cannot cause the refusal in the second.
        const QString upper = together ? QStringLiteral("AB01") : QStringLiteral("CD02");
        const QString codes[2] = {upper, upper.toLower()};
        const ClientForm forms[2] = {newClient(codes[0]), newClient(codes[1])};
        clients::Outcome outcomes[2];
        const auto saveOne = [&](Session& s, int i) {
            s.vars = session.vars;
            outcomes[i] = clients::ClientSave(s).save(request(forms[i]), [](const QString&) { return true; });
        };
        if (together) {
            test::atOnce(database, owner(), 2, saveOne);
        } else {
            saveOne(session, 0);
            saveOne(session, 1);
        }
        // Run together, either spelling may be first, so the test counts successes and does not
        // name a winner.
        const int done = int(outcomes[0].kind == clients::Outcome::Kind::Done) +
                         int(outcomes[1].kind == clients::Outcome::Kind::Done);
        EXPECT_EQ(done, 1);
        for (const clients::Outcome& o : outcomes)
            if (o.kind != clients::Outcome::Kind::Done) {
                // The text has the capitals first whichever of the two was refused, so the
                // expected wording is the same for both outcomes.
                EXPECT_EQ(o.message.text, QStringLiteral("The client codes %1 and %2 differ only in case: one's "
                                                         "documents would be taken for the other's.")
                                              .arg(codes[0], codes[1]));
                EXPECT_EQ(o.focus, QStringLiteral("Text1"));
            }
        // Comparing in capitals finds either spelling, so a count of 1 shows that the refused code
        // left no row beside the accepted one.
        EXPECT_EQ(count(tables::CUPARTYMST, QStringLiteral("UPPER(PAR_CODE) = ?"), {upper}), 1);
    }
}

}  // namespace
