/*
 * Tests storing delivered trades, first by handing rows to the save function and then by filling
 * the grid of the window. The first test pairs a correct row with a faulty one and expects the
 * whole batch to be refused, then stores two correct rows and checks the columns. The second
 * follows a user from an empty grid through adding, checking, looking up a contract and saving.
 * SetUp supplies the one party and one contract that a correct row refers to.
 */
#include "DeskFixture.h"
#include "commodity/delivery/TradeDeliverySave.h"
#include "commodity/screens/delvtrade.h"
#include "common/screens/conthelp.h"
#include "platform/grids/Grid.h"

#include <QPushButton>

using namespace velto;
using commodity::delvtrade;
using commodity::TradeDeliveryRow;

namespace {

class TradeDeliveryTest : public test::DeliveryDeskTest {
protected:
    void SetUp() override {
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C001"}, {"PAR_NAME", "ASHA TRADERS"}});
        insert(tables::COCONTRACTS, {{"EXCHANGE", "MCX"},
                                     {"CONTNAME", kGold},
                                     {"SYMBOL", "GOLD"},
                                     {"EXPIRYDATE", QDate(2027, 2, 5)},
                                     {"COMULTIPLIER", 100}});
    }
    // Ordered by quantity so that the result does not depend on the order of storing. The order is
    // numeric: 3 comes before 10.
    QStringList stored() {
        return rows(QStringLiteral("SELECT PARTY_CD, CONTNAME, ISIN, EXPIRYDATE, QTY, RATE, AMT, MULTIPLIER, VALIDITY, "
                                   "TYPE, SYMBOL FROM %1 ORDER BY QTY")
                        .arg(table(tables::DELTRADE)));
    }
    // The fields are the texts as typed, in the order party, ISIN, contract, expiry, multiplier,
    // quantity, amount, validity and type. They agree with the records of SetUp, so a refusal
    // comes from the one field a case changes.
    static TradeDeliveryRow good(const char* qty = "10") {
        return {"C001", "INE000GOLD01", kGold, "05-02-2027", "100", qty, "5000", "Y", "PHY"};
    }
    static constexpr const char* kGold = "FUTCOMGOLD05FEB2027";
};

TEST_F(TradeDeliveryTest, EveryRowIsCheckedBeforeAnyIsStored) {
    const auto with = [](auto change) {
        TradeDeliveryRow r = good();
        change(r);
        return r;
    };
    const struct {
        // Always the second row of the batch, so the row number in a message must be 2 and a
        // correct row stands before the fault. The short ISIN has 11 characters, and the quantity
        // 1O ends in the letter O, not a zero.
        TradeDeliveryRow second;
        const char* message;
    } cases[] = {
        {with([](auto& r) { r.party.clear(); }), "Party code Missing in Row: 2"},
        {with([](auto& r) { r.isin = "INE000GOLD0"; }), "IsIn Code must be of 12 characters"},
        {with([](auto& r) { r.isin.clear(); }), "IsIn Code is Missing!"},
        {with([](auto& r) { r.qty = "1O"; }), "Quantity must be numeric"},
        {with([](auto& r) { r.amount.clear(); }), "Amount is Missing!"},
        {with([](auto& r) { r.type.clear(); }), "Type is Missing!"},
        // What older versions let through.
        {with([](auto& r) { r.party = "C999"; }), "Party doesn't exist in Row: 2"},
        {with([](auto& r) { r.contract = "FUTCOMGOLD05MAR2027"; }), "Invalid Contract Name in Row: 2"},
        {with([](auto& r) { r.qty = "0"; }), "Qty can not be zero in Row: 2"},
        {with([](auto& r) { r.multiplier = "0"; }), "Multiplier can not be zero in Row: 2"},
        {with([](auto& r) { r.expiry = "31-02-2027"; }), "Invalid Expiry Date in Row: 2"},
    };
    for (const auto& c : cases) {
        const RunResult r = commodity::saveTradeDeliveries(session, {good(), c.second});
        EXPECT_EQ(r.outcome, Outcome::Refused) << c.message;
        EXPECT_EQ(r.message.title, QStringLiteral("Validate"));
        EXPECT_EQ(r.message.text, QString::fromLatin1(c.message));
    }
    // Looked at once after the eleven refusals: not even the correct first rows may have been
    // stored.
    EXPECT_EQ(stored(), QStringList{});

    const RunResult saved = commodity::saveTradeDeliveries(session, {good(), good("3")});
    EXPECT_EQ(saved.outcome, Outcome::Done);
    EXPECT_EQ(saved.message.text, QStringLiteral("Trade successfully delivered"));
    // The rate is not typed but worked out as amount / (quantity x multiplier): 5000 / (10 x 100)
    // is 5, and 5000 / (3 x 100) is 16.67. A zero in either would make the division impossible.
    // The symbol is not typed either and comes from the contract.
    EXPECT_EQ(
        stored(),
        (QStringList{"C001|FUTCOMGOLD05FEB2027|INE000GOLD01|2027-02-05 00:00:00|3|16.6666666666667|5000|100|Y|PHY|GOLD",
                     "C001|FUTCOMGOLD05FEB2027|INE000GOLD01|2027-02-05 00:00:00|10|5|5000|100|Y|PHY|GOLD"}));
}

TEST_F(TradeDeliveryTest, TheGridAddsChecksLooksUpAndSaves) {
    delvtrade w(session);
    EXPECT_FALSE(w.Command1->isEnabled());
    w.Command3->click();
    // The count includes the heading row, so 2 means one row to fill in. A second click adds
    // nothing while that row is still empty.
    ASSERT_EQ(w.Grid1->rows(), 2);
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Can't Insert Null Values"));
    EXPECT_EQ(w.Grid1->rows(), 2);

    w.Grid1->setText(1, delvtrade::PartyColumn, QStringLiteral("C999"));
    // Called by hand to run the check that belongs to leaving a cell, since setting the text from
    // code does not move the user out of it.
    w.leftCell(1, delvtrade::PartyColumn);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Party doesn't exist"));
    w.Grid1->setText(1, delvtrade::PartyColumn, QStringLiteral("C001"));
    w.Grid1->setText(1, delvtrade::IsinColumn, QStringLiteral("INE000GOLD01"));
    {
        // The handler must exist before lookUp opens the modal window, which otherwise would wait
        // for a user. The braces end its life once the contract is picked.
        auto lookup = test::onModal<conthelp>([](conthelp& help) {
            EXPECT_EQ(help.v_book, ContractBook::Commodity);
            help.grid()->cellClicked(1, conthelp::PickColumn);
        });
        w.lookUp(1, delvtrade::ContractColumn);
    }
    // One pick fills three cells: the contract, its expiry date and its multiplier, all from the
    // record made in SetUp.
    EXPECT_EQ(w.Grid1->text(1, delvtrade::ContractColumn), QString::fromLatin1(kGold));
    EXPECT_EQ(w.Grid1->text(1, delvtrade::ExpiryColumn), QStringLiteral("05-02-2027"));
    EXPECT_EQ(w.Grid1->text(1, delvtrade::MultiplierColumn), QStringLiteral("100"));
    w.Grid1->setText(1, delvtrade::QtyColumn, QStringLiteral("10"));
    w.Grid1->setText(1, delvtrade::AmountColumn, QStringLiteral("5000"));
    w.Grid1->setText(1, delvtrade::ValidityColumn, QStringLiteral("Y"));
    w.Grid1->setText(1, delvtrade::TypeColumn, QStringLiteral("DMAT"));
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Trade successfully delivered"));
    EXPECT_EQ(count(tables::DELTRADE), 1);
    EXPECT_EQ(w.Grid1->rows(), 2) << "one empty row again";
    // Saving the fresh empty row is refused. The message calls it row 1, so the headings are not
    // counted there.
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Party code Missing in Row: 1"));
    w.Command4->click();
    EXPECT_FALSE(w.Command1->isEnabled()) << "down to the headings";
}

}  // namespace
