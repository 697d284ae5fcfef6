/*
 * Edits trades that are already in the trade book and checks what the listing offers, what a save
 * or a change of client code writes, and when they are refused. The constructor lists the
 * contract, gives CL002 his codes and books three trades. listing() then reads what the editor
 * would show, and TradeEditSave or ClientCodeReplacement works from that listing. Written values
 * are read back from the tables, and one test drives the same steps through the screen.
 */
#include "FilterCases.h"
#include "Modal.h"
#include "TradeFixture.h"

#include "platform/db/Dialect.h"
#include "platform/grids/Grid.h"
#include "trades/editing/TradeEditSave.h"
#include "trades/editing/TradeSelection.h"
#include "trades/screens/TradeEditNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::ClientCodeReplacement;
using trades::TradeEditLine;
using trades::TradeEditRequest;
using trades::TradeEditResult;
using trades::TradeEditSave;
using trades::TradeFilter;
using trades::TradeListing;
using trades::TradeSelection;
using Col = trades::TradeEditor::Column;

const QString kNse = QStringLiteral("NSE");

// A day transferred into the trade book: two clients' trades and a mirror on
// the clearing member's code; CL002 has a branch, a relationship manager and states.
class TradeEditAfterTransferTest : public TradeFixture {
protected:
    TradeEditAfterTransferTest() {
        session.exchanges = {kNse, QStringLiteral("BSE")};
        session.currentExchange = kNse;
        contract();
        db().execute(QStringLiteral("UPDATE %1 SET BRANCHIND = 'BR1', RMCODE = 'RM1', STATECODE = 'MH', "
                                    "GSTSTATECODE = '27' WHERE PAR_CODE = 'CL002'")
                         .arg(table(tables::CUPARTYMST)));
        // The client's own state is 27 and his branch lies in 29: a trade takes the first as
        // CLIENT_STATECD and the second as DEALING_STATECD.
        insert(tables::BRANCHMST, {{"CODE", "BR1"}, {"STCODE", "29"}});
        book({{"CLIENTCODE", "CL001"}, {"CTCLID", "1111222233334444"}, {"REMARK", "R1"}, {"TRADE_TIME", "10:00:01"}});
        book({{"CLIENTCODE", "CL002"}, {"UNIT", -1}, {"TRN_QTY", -1000}, {"TRADE_TIME", "10:00:02"}});
        book({{"CLIENTCODE", "BROKER"}, {"TRADE_TIME", "10:00:03"}});
        TradeEditSave::prepare(session);
    }

    // Books a buy of 2 contracts, 2000 units, with the given columns in place of the defaults.
    // Nothing here ties UNIT to TRN_QTY, so a trade of another size gives both.
    void book(const Values& values, const schema::Table& t = tables::CUTRNMAST) {
        // A braced list is evaluated from left to right: TRADENO raises the counter, and ORDERNO
        // and TRN_SLNO take the raised value. The first trade gets 1, 1100000000000001 and 1.
        Values row{{"TRADE_DATE", kDay},
                   {"EXCHANGE", kNse},
                   {"SECURITYNAME", kContract},
                   {"INSTRUMENT_TYPE", "FUTCUR"},
                   {"SYMBOL", "USDINR"},
                   {"EXPIRYDATE", kExpiry},
                   {"OPTIONTYPE", "FX"},
                   {"UNIT", 2},
                   {"TRN_QTY", 2000},
                   {"TRADEPRICE", 51.25},
                   {"NETPRICE", 51.25},
                   {"TRN_BROK", 1},
                   {"TRADESTATUS", "11"},
                   {"TRADENO", ++tradeNo_},
                   {"ORDERNO", 1100000000000000LL + tradeNo_},
                   {"TRN_SLNO", tradeNo_}};
        insert(t, overridden(row, values));
    }
    TradeListing listing(const TradeFilter& f = {}) { return TradeSelection::bookTrades(session, kNse, kDay, f); }
    // Cells come back joined by a bar, with ~ for a null. The order is by trade number, so a line
    // saved without one stands before trade 1.
    QStringList stored(const char* columns) {
        return rows(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY TRADENO").arg(QLatin1String(columns), table(tables::CUTRNMAST)));
    }

    int tradeNo_ = 0;
};

TEST_F(TradeEditAfterTransferTest, TheBookFilters) {
    checkFilters(
        {
            {"the clearing member's own trades hidden", {}, {"CL001", "CL002"}},
            {"a CTCL id by its first twelve characters",
             [](TradeFilter& f) { f.ctclId = QStringLiteral("111122223333"); },
             {"CL001"}},
            {"thirteen characters compare nothing on NSE",
             [](TradeFilter& f) { f.ctclId = QStringLiteral("1111222233334"); },
             {}},
            {"the expiry month", [](TradeFilter& f) { f.expiryMonth = QStringLiteral("MAR"); }, {"CL001", "CL002"}},
            {"another expiry month", [](TradeFilter& f) { f.expiryMonth = QStringLiteral("APR"); }, {}},
            {"the expiry date", [](TradeFilter& f) { f.expiry = kExpiry; }, {"CL001", "CL002"}},
            {"a quantity searched in contracts",
             [](TradeFilter& f) {
                 // After transfer a search by Qty compares UNIT: -1 finds the sale whose TRN_QTY
                 // is -1000.
                 f.searchField = QStringLiteral("Qty");
                 f.searchValue = QStringLiteral("-1");
             },
             {"CL002"}},
            {"a remark",
             [](TradeFilter& f) {
                 f.searchField = QStringLiteral("Remarks");
                 f.searchValue = QStringLiteral("R1");
             },
             {"CL001"}},
            {"puts", [](TradeFilter& f) { f.optionType = QStringLiteral("PE"); }, {}},
        },
        [&](const TradeFilter& f) { return listing(f); });
    // One firm hides its trading-member accounts instead of the clearing member's code.
    db().execute(QStringLiteral("UPDATE %1 SET CATG = 'TM' WHERE PAR_CODE = 'CL001'").arg(table(tables::CUPARTYMST)));
    // The company name switches the rule: CL001, now of category TM, disappears, and BROKER,
    // hidden before, is listed.
    session.vars.companyName = QStringLiteral("CORAL FOREX");
    EXPECT_EQ(listedClients(listing()), (QStringList{"CL002", "BROKER"}));
}

TEST_F(TradeEditAfterTransferTest, AChangedClientTakesHisCodesAndTheContractItsMultiplier) {
    TradeEditRequest r;
    r.listing = listing();
    // The trade of CL001 goes to CL002 and takes his branch, manager and states from the masters,
    // not from the line.
    TradeEditLine moved = r.listing.lines[0];
    moved.client = QStringLiteral("CL002");
    moved.multiplier = QStringLiteral("7");  // never written after transfer: the contract's counts
    // The client stays the same here, so his codes are not filled in: BR9 is stored as typed and
    // the manager and states stay null.
    TradeEditLine kept = r.listing.lines[1];
    kept.branch = QStringLiteral("BR9");  // typed by the user on a trade that keeps its client
    // A new line has no row of the book behind it. Its 3 contracts become 3 * 1000 = 3000 units,
    // and it gets its client's codes like a moved trade.
    TradeEditLine added;
    added.line = 5;
    added.client = QStringLiteral("CL002");
    added.contract = kContract;
    added.optionType = QStringLiteral("FX");
    added.qty = QStringLiteral("3");
    added.flag = QStringLiteral("11");
    added.tradePrice = added.netPrice = QStringLiteral("51.5");
    added.brok = QStringLiteral("0");
    r.lines = {moved, kept, added};
    // The callback stands for the user's answer to the question before saving.
    EXPECT_EQ(TradeEditSave(session).save(r, [] { return true; }).outcome, Outcome::Done);
    EXPECT_EQ(stored("CLIENTCODE, MULTIPLIER, BRCODE, RM_CODE, CLIENT_STATECD, DEALING_STATECD, TRN_QTY"),
              (QStringList{"CL002|1|BR1|RM1|27|29|3000", "CL002|1|BR1|RM1|27|29|2000", "CL002|1|BR9|~|~|~|-1000",
                           "BROKER|~|~|~|~|~|2000"}));
}

// "&Update" moves the listed trades with the new client's branch,
// relationship manager and states; the journal tells what each was.
TEST_F(TradeEditAfterTransferTest, UpdateGivesTheTradesTheNewClientsCodes) {
    db().execute(QStringLiteral("UPDATE %1 SET BRCODE = 'BR0', RM_CODE = 'RM0', CLIENT_STATECD = '24', "
                                "DEALING_STATECD = '24' WHERE CLIENTCODE = 'CL001'")
                     .arg(table(tables::CUTRNMAST)));
    const TradeListing l = listing();
    // The row ids pick the trades. CL002's own trade is not among them and keeps its null codes,
    // although the client has some.
    const TradeEditResult result = ClientCodeReplacement(session).run(l, {l.lines[0].rowId}, QStringLiteral("CL002"));
    EXPECT_EQ(result.message.text, QStringLiteral("1 Codes Updated!"));
    EXPECT_EQ(stored("CLIENTCODE, BRCODE, RM_CODE, CLIENT_STATECD, DEALING_STATECD"),
              (QStringList{"CL002|BR1|RM1|27|29", "CL002|~|~|~|~", "BROKER|~|~|~|~"}));
    // The journal has one detail row for each changed column, tied to its log entry by LOG_ID. The
    // old codes are those set at the start of the test.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT D.COL_NAME, D.OLD_VALUE, D.NEW_VALUE FROM %1 D JOIN %2 M ON M.LOG_ID = "
                            "D.LOG_ID WHERE M.LOG_TABLE_NAME = 'CUTRNMAST' AND M.LOG_ACTION = 'U' ORDER BY D.COL_NAME")
                 .arg(table(QStringLiteral("MASTER_LOG_DETAIL")), table(QStringLiteral("MASTER_LOG")))),
        (QStringList{"BRCODE|BR0|BR1", "CLIENTCODE|CL001|CL002", "CLIENT_STATECD|24|27", "DEALING_STATECD|24|29",
                     "RM_CODE|RM0|RM1"}));
}

// Once NSE's clearing house clears every exchange, the book holds BSE's
// trades under NSE: each exchange lists and saves the trades done on it,
// and an edit of BSE's waits for no house bill posting in progress.
TEST_F(TradeEditAfterTransferTest, EachExchangeEditsTheTradesDoneOnItWhoeverClearsThem) {
    db().execute(QStringLiteral("UPDATE %1 SET CLEARING_STARTDATE = ?, CLEARING_HOUSE = 'NSE' WHERE EXCHANGE = 'NSE'")
                     .arg(table(tables::CUPARA)),
                 {kDay});
    contract(QStringLiteral("BSE"));
    // EXCHANGE stays NSE, the clearing house, and EXCH_NEW tells that the trade was done on BSE.
    // Hence CL001 appears once in NSE's listing and not twice.
    book({{"CLIENTCODE", "CL001"}, {"EXCH_NEW", "BSE"}, {"TRADE_TIME", "10:00:04"}});
    EXPECT_EQ(listedClients(listing()), (QStringList{"CL001", "CL002"}));
    const TradeListing bse = TradeSelection::bookTrades(session, QStringLiteral("BSE"), kDay, {});
    ASSERT_EQ(listedClients(bse), QStringList{"CL001"});
    TradeEditRequest r;
    r.listing = bse;
    TradeEditLine edited = bse.lines[0];
    edited.qty = QStringLiteral("5");
    r.lines = {edited};
    // The lock held is that of NSE, the house that clears the trade, and it refuses the edit of a
    // BSE trade. A second connection holds it, as in a posting on another workstation. Connection
    // and transaction both end with the block, so the save after it goes through.
    if (testEngine() == db::Engine::Postgres) {
        std::unique_ptr<db::Connection> other = database.connect();
        db::Transaction posting(*other);
        ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("bills:NSE")));
        EXPECT_EQ(TradeEditSave(session).save(r, [] { return true; }).message.text,
                  QStringLiteral("Bill Posting of NSE is in progress on another workstation!"));
    }
    const TradeEditResult saved = TradeEditSave(session).save(r, [] { return true; });
    EXPECT_EQ(saved.outcome, Outcome::Done);
    EXPECT_TRUE(saved.notSaved.isEmpty());
    EXPECT_EQ(stored("CLIENTCODE, EXCH_NEW, UNIT"),
              (QStringList{"CL001|~|2", "CL002|~|-1", "BROKER|~|2", "CL001|BSE|5"}));
}

TEST_F(TradeEditAfterTransferTest, ABillRunInProgressRefusesTheEdit) {
    // The lock has to belong to another connection than the one that edits; holding keeps its
    // transaction open to the end of the test.
    std::unique_ptr<db::Connection> other = database.connect();
    db::Transaction holding(*other);
    // SQLite waits up to this many milliseconds for a database locked by another connection, so
    // the refusal comes after a short wait.
    if (testEngine() == db::Engine::Sqlite)
        db().execute(QStringLiteral("PRAGMA busy_timeout = 200"));
    ASSERT_TRUE(other->dialect().tryLock(*other, QStringLiteral("bills:NSE")));
    const TradeListing l = listing();
    const TradeEditResult result = ClientCodeReplacement(session).run(l, {l.lines[0].rowId}, QStringLiteral("CL002"));
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Bill Posting of NSE is in progress on another workstation!"));
}

TEST_F(TradeEditAfterTransferTest, CustodialTradesAreEditedInTheirOwnBook) {
    book({{"CLIENTCODE", "CL001"}}, tables::CUCTRNMAST);
    TradeFilter f;
    // Turns the listing to the custodial book. The listing carries that choice on to the
    // replacement, which is told nothing else about the table.
    f.custodian = true;
    const TradeListing l = listing(f);
    ASSERT_EQ(l.lines.size(), 1);
    EXPECT_EQ(ClientCodeReplacement(session).run(l, {l.lines[0].rowId}, QStringLiteral("CL002")).rows, 1);
    EXPECT_EQ(count(tables::CUCTRNMAST, QStringLiteral("CLIENTCODE = 'CL002'")), 1);
    // The one CL002 row here is the sale booked by the constructor, so no trade of the main book
    // was moved.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002'")), 1);
}

TEST_F(TradeEditAfterTransferTest, TheScreenListsEditsAndSaves) {
    trades::TradeEditNew w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trade Edit After Transfer(New)"));
    EXPECT_EQ(w.Grid1->cols(), 22);
    w.Text10->setText(QStringLiteral("26-03-2012"));
    w.Text10_LostFocus();
    w.Command3->click();
    ASSERT_EQ(w.listing().lines.size(), 2);
    EXPECT_EQ(w.Grid1->text(2, Col::ClientColumn), QStringLiteral("CL002"));
    // The grid shows the codes stored with the trade, none here, and not those of the client
    // master, where CL002 has BR1.
    EXPECT_EQ(w.Grid1->text(2, Col::BranchColumn), QString());
    // The first trade changes hands; its codes follow the new client.
    w.Grid1->setText(1, Col::ClientColumn, QStringLiteral("CL002"));
    bool cancel = false;
    // Leaving the client column is what fills the code columns. cancel comes back true when the
    // cursor has to stay.
    w.Grid1_LeaveCell(1, Col::ClientColumn, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w.Grid1->text(1, Col::BranchColumn), QStringLiteral("BR1"));
    EXPECT_EQ(w.Grid1->text(1, Col::DealingStateColumn), QStringLiteral("29"));
    // An unknown client keeps the cursor, without a word.
    w.Grid1->setText(2, Col::ClientColumn, QStringLiteral("NOBODY"));
    const size_t said = dialogs.messages.size();
    w.Grid1_LeaveCell(2, Col::ClientColumn, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(dialogs.messages.size(), said);
    w.Grid1->setText(2, Col::ClientColumn, QStringLiteral("CL002"));
    // Command7 works on the current row, so row 2 is made current first; trade 2 is missing from
    // the table at the end.
    w.Grid1->setCurrent(2, Col::ClientColumn);
    w.Command7->click();
    // Queued first, because Command6 asks its question during the click.
    dialogs.answers.push_back(ui::Answer::Ok);
    w.Command6->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Save These Entries?"));
    // Trade 1 has moved to CL002 with his branch, trade 2 is gone, and BROKER's trade, which the
    // screen did not list, is as it was.
    EXPECT_EQ(stored("CLIENTCODE, BRCODE"), (QStringList{"CL002|BR1", "BROKER|~"}));
}

}  // namespace
}  // namespace velto::test
