/*
 * Checks the repair of stock-ledger sides and the search for ledger codes without master data,
 * first through the functions and then through the TrialChk window. The helpers post ledger and
 * stock lines on one shared date; a test then runs prepareStockSideRepair ahead of the first
 * repairStockSides and reads the tables back as net paise. A daily MTM bill is turned when the
 * client's net and the stock net are the same amount on the same side.
 */
#include "GridCells.h"
#include "TestDatabase.h"
#include "accounts/TrialCheck.h"
#include "accounts/screens/TrialChk.h"
#include "common/DataLock.h"
#include "common/LedgerAmounts.h"

#include <QComboBox>
#include <QRadioButton>

namespace velto::test {
namespace {

// Daily MTM bills as older bill runs left them: ledger lines of the client,
// stock-ledger lines of the same bill, some standing on the client's side.
class TrialCheckTest : public DatabaseTest {
protected:
    void ledger(const char* code, const char* bill, double debit, double credit, const char* exchange = "NSE") {
        insert(tables::PARTYTRN, {{"PARTY_CD", code},
                                  {"WDATE", kDay},
                                  {"BILLNO", bill},
                                  {"EXCHANGE", exchange},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit}});
    }
    void stock(const char* code, const char* bill, double debit, double credit, const char* exchange = "NSE") {
        insert(tables::CUSTOCKTRN, {{"CLIENTCODE", code},
                                    {"WDATE", kDay},
                                    {"BILLNO", bill},
                                    {"EXCHANGE", exchange},
                                    {"DEBIT", debit},
                                    {"CREDIT", credit}});
    }
    // The stock ledger's net of a bill, credit positive.
    Paise stockNet(const char* bill) {
        // Filters by bill number alone, so the lines of all exchanges and clients under that
        // number are summed into one figure.
        return {value(QStringLiteral("SELECT %1 FROM %2 WHERE BILLNO = ?")
                          .arg(balancePaiseSql(db().dialect()), table(tables::CUSTOCKTRN)),
                      {QString::fromLatin1(bill)})
                    .toLongLong()};
    }
    // Also serves as the block date in the locked case, which shows that the block date itself
    // counts as locked.
    static inline const QDate kDay{2024, 4, 2};
};

// DLYMTM01 has 500 debit in the ledger and 300 + 200 = 500 debit in stock, so both stock lines
// become credits and the net goes from -500 to 500. DLYMTM03 keeps its -400 because 400 is not
// 500, and OPTDLY04 keeps its -100 although its amounts agree, since it is an option bill.
TEST_F(TrialCheckTest, StockSidesThatStandWithTheClientAreTurned) {
    struct Bill {
        const char* bill;
        const char* code;
        double ledgerDebit, ledgerCredit;
        QList<std::pair<double, double>> stock;
        const char* why;
        double netAfter;  // the stock ledger's, credit positive
    } bills[] = {
        {"DLYMTM01", "C1", 500, 0, {{300, 0}, {200, 0}}, "a debit of 500 on both sides: turned", 500},
        {"DLYEXP02", "C2", 500, 0, {{0, 500}}, "already against the client", 500},
        {"DLYMTM03", "C3", 500, 0, {{400, 0}}, "500 against 400", -400},
        {"OPTDLY04", "C4", 100, 0, {{100, 0}}, "an option bill", -100},
        {"DLYMTM05", "C5", 100, 100, {{50, 50}}, "nil in the ledger", 0},
    };
    for (const Bill& b : bills) {
        ledger(b.code, b.bill, b.ledgerDebit, b.ledgerCredit);
        for (const auto& [debit, credit] : b.stock)
            stock(b.code, b.bill, debit, credit);
    }
    // One bill over two exchanges is one bill.
    ledger("C6", "DLYMTM06", 300, 0);
    // Neither 200 nor 100 matches the ledger's 300 alone; the bill is found only if its exchanges
    // are added up before comparing.
    stock("C6", "DLYMTM06", 200, 0, "NSE");
    stock("C6", "DLYMTM06", 100, 0, "BSE");

    accounts::prepareStockSideRepair(session);
    // Counts bills, not lines: DLYMTM01 and DLYMTM06 make two, though four stock lines are turned.
    EXPECT_EQ(accounts::repairStockSides(session), 2);
    for (const Bill& b : bills) {
        SCOPED_TRACE(b.why);
        EXPECT_EQ(stockNet(b.bill), Paise::fromAmount(b.netAfter));
    }
    EXPECT_EQ(stockNet("DLYMTM06"), Paise::fromAmount(300));
    // Turning moves the amount across within the line: the BSE line's debit of 100 is now 0, and
    // its credit carries the 100.
    EXPECT_EQ(value(QStringLiteral("SELECT DEBIT FROM %1 WHERE BILLNO = 'DLYMTM06' AND EXCHANGE = 'BSE'")
                        .arg(table(tables::CUSTOCKTRN)))
                  .toDouble(),
              0);
    // The turned bills now stand at 500 against a ledger net of -500, so they no longer match the
    // condition and are not turned back.
    EXPECT_EQ(accounts::repairStockSides(session), 0) << "a second run finds none";

    accounts::TrialChk window(session);
    window.Command3_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Updation Completed....."));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Message"));
}

// Turning a bill's stock sides changes the books of its date: a locked
// date keeps them as they stand, all of the run's bills alike.
TEST_F(TrialCheckTest, ALockedDateKeepsItsStockSides) {
    ledger("C1", "DLYMTM01", 500, 0);
    stock("C1", "DLYMTM01", 500, 0);
    // On BSE, which stays unlocked below, so this bill could be turned by itself; it shows that
    // one locked bill stops the whole run.
    ledger("C2", "DLYMTM02", 300, 0, "BSE");
    stock("C2", "DLYMTM02", 300, 0, "BSE");
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {kDay});
    accounts::prepareStockSideRepair(session);
    EXPECT_THROW(accounts::repairStockSides(session), DateLocked);
    EXPECT_EQ(stockNet("DLYMTM01"), Paise::fromAmount(-500));
    EXPECT_EQ(stockNet("DLYMTM02"), Paise::fromAmount(-300)) << "nothing turned of the run";

    accounts::TrialChk window(session);
    window.Command3_Click();
    // The window catches DateLocked and shows its message instead of letting it out of the click.
    EXPECT_EQ(dialogs.last().text, QString::fromLatin1(kDataLockedMessage));
    EXPECT_EQ(stockNet("DLYMTM01"), Paise::fromAmount(-500));
}

// C1 is complete for NSE. C2 is in the master but has settings for BSE alone, so for NSE it is
// missing from the settings only. X1 is in neither table and is posted twice, yet must be listed
// once. X2 is posted on BSE and must not show up under NSE.
TEST_F(TrialCheckTest, LedgerCodesMissingFromTheMasterOrTheExchangesSettings) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "ONE"}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "TWO"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}});
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "BSE"}});
    for (const char* code : {"C1", "C2", "X1", "X1"})
        ledger(code, "JV1", 1, 0);
    ledger("X2", "JV2", 1, 0, "BSE");
    EXPECT_EQ(accounts::missingLedgerCodes(session, "NSE", accounts::MissingIn::ClientMaster), QStringList{"X1"});
    EXPECT_EQ(accounts::missingLedgerCodes(session, "NSE", accounts::MissingIn::ClientFixes),
              (QStringList{"C2", "X1"}));
    // Nothing is posted on MCX, and only codes found in the exchange's ledger are examined, so the
    // list is empty.
    EXPECT_TRUE(accounts::missingLedgerCodes(session, "MCX", accounts::MissingIn::ClientFixes).isEmpty());

    session.exchanges = {"NSE", "BSE"};
    session.currentExchange = "BSE";
    accounts::TrialChk window(session);
    EXPECT_EQ(window.Combo1->currentText(), QStringLiteral("BSE"));
    window.Command2_Click();
    EXPECT_EQ(window.Grid1->text(0, 1), QStringLiteral("Code "));
    EXPECT_EQ(gridColumn(window.Grid1, 1), QStringList{"X2"});
    window.Combo1->setCurrentText("NSE");
    // Switches the search from the client master to the exchange's settings, which adds C2 to the
    // list.
    window.Option2->setChecked(true);
    window.Command2_Click();
    EXPECT_EQ(gridColumn(window.Grid1, 1), (QStringList{"C2", "X1"}));
}

}  // namespace
}  // namespace velto::test
