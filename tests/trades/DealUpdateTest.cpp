/*
 * Tags booked trades with a deal number and checks which rows of the trade table changed. The
 * constructor books a small set of trades that differ in one respect at a time, deal() gives a
 * request that is valid as it stands, and each case alters that request before DealUpdate runs it.
 * The rows that carry a remark afterwards are compared as one list, so a trade tagged by mistake
 * fails a test just as a missed one does. The last test fills the same request through the screen,
 * whose lists depend on each other and must be loaded in order.
 */
#include "TestDatabase.h"
#include "trades/DealUpdate.h"
#include "trades/screens/Dealupd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::DealUpdate;
using trades::DealUpdateRequest;

const QDate kDay{2012, 3, 26};
const QDate kMarch{2012, 3, 28};
const QDate kApril{2012, 4, 26};

// CL001's trades of the day: USDINR of March bought at 51.25 and sold (two
// contracts, -2000 units) at 51.5, April bought, and EURINR; the mirror of
// the sale on the broker's account; the same USDINR trade on BSE; one trade
// already tagged; and a trade of the day before.
class DealUpdateTest : public DatabaseTest {
protected:
    // Trade numbers repeat on purpose: number 2 is on both sides of one trade and number 1 is on
    // two exchanges, so a number alone does not pick out a row. Trade 6 matches the usual request
    // in all but its date and must stay untagged throughout.
    DealUpdateTest() {
        trade(1, "NSE", "CL001", "USDINR", kMarch, 51.25, 1000);
        trade(2, "NSE", "CL001", "USDINR", kMarch, 51.5, -2000);
        trade(2, "NSE", "BROKER", "USDINR", kMarch, 51.5, 2000);
        trade(3, "NSE", "CL001", "USDINR", kApril, 51.75, 1000);
        trade(4, "NSE", "CL001", "EURINR", kMarch, 68.1, 1000);
        trade(5, "NSE", "CL001", "USDINR", kMarch, 51.25, 3000, "OLD1");
        trade(1, "BSE", "CL001", "USDINR", kMarch, 51.25, 1000);
        trade(6, "NSE", "CL001", "USDINR", kMarch, 51.25, 1000, nullptr, kDay.addDays(-1));
    }
    void trade(int no, const char* exchange, const char* client, const char* symbol, QDate expiry, double price,
               qint64 qty, const char* remark = nullptr, QDate day = kDay) {
        // A trade without a remark gets a NULL, not an empty text, because tagged() and the reset
        // between cases both tell untagged trades by NULL.
        insert(tables::CUTRNMAST, {{"TRADENO", no},
                                   {"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"TRADEPRICE", price},
                                   {"TRN_QTY", qty},
                                   {"REMARK", remark ? QVariant(QString::fromLatin1(remark)) : QVariant()}});
    }
    // Expiry, price and quantity are left blank, which means no narrowing by them. The date and
    // the numbers are text as a user would type it, so the update itself has to parse and refuse
    // them.
    static DealUpdateRequest deal(const char* no = "D1") {
        DealUpdateRequest r;
        r.exchange = QStringLiteral("NSE");
        r.date = QStringLiteral("26-03-2012");
        r.dealNo = QLatin1String(no);
        r.symbol = QStringLiteral("USDINR");
        r.code = QStringLiteral("CL001");
        return r;
    }
    // "exchange:trade:client=remark" of the tagged trades.
    QStringList tagged() {
        // The columns come back joined by a bar, so the tagged sale reads NSE|2|CL001|D1. The sort
        // order is fixed because the lists are compared position by position.
        return rows(QStringLiteral("SELECT EXCHANGE, TRADENO, CLIENTCODE, REMARK FROM %1 "
                                   "WHERE REMARK IS NOT NULL ORDER BY EXCHANGE, TRADENO, CLIENTCODE")
                        .arg(table(tables::CUTRNMAST)));
    }
};

// One change to the usual request, together with the full list of tagged trades it must leave
// behind, including a remark that was there before.
struct Narrowing {
    const char* name;
    std::function<void(DealUpdateRequest&)> set;
    QStringList tagged;
};

TEST_F(DealUpdateTest, TagsTheClientsTradesOfTheExchangeAsNarrowed) {
    // With the symbol alone, trades 1, 2 and 3 are tagged: 4 is EURINR, 5 already has a remark,
    // and the mirror of 2 belongs to BROKER. Replacing all at 51.25 takes trades 1 and 5, as 5 is
    // then no longer protected by its old remark.
    const Narrowing cases[] = {
        {"symbol only: every expiry and price",
         [](DealUpdateRequest&) {},
         {"NSE|1|CL001|D1", "NSE|2|CL001|D1", "NSE|3|CL001|D1", "NSE|5|CL001|OLD1"}},
        {"expiry",
         [](DealUpdateRequest& r) { r.expiry = QStringLiteral("28-03-2012"); },
         {"NSE|1|CL001|D1", "NSE|2|CL001|D1", "NSE|5|CL001|OLD1"}},
        {"expiry and price",
         [](DealUpdateRequest& r) {
             r.expiry = QStringLiteral("28-03-2012");
             r.price = QStringLiteral("51.5");
         },
         {"NSE|2|CL001|D1", "NSE|5|CL001|OLD1"}},
        {"the quantity is the signed units: 2000 is not the sale",
         [](DealUpdateRequest& r) { r.quantity = QStringLiteral("2000"); },
         {"NSE|5|CL001|OLD1"}},
        {"-2000 is",
         [](DealUpdateRequest& r) { r.quantity = QStringLiteral("-2000"); },
         {"NSE|2|CL001|D1", "NSE|5|CL001|OLD1"}},
        {"replace all",
         [](DealUpdateRequest& r) {
             r.price = QStringLiteral("51.25");
             r.replaceAll = true;
         },
         {"NSE|1|CL001|D1", "NSE|5|CL001|D1"}},
        {"the mirror is the broker's",
         [](DealUpdateRequest& r) { r.code = QStringLiteral("BROKER"); },
         {"NSE|2|BROKER|D1", "NSE|5|CL001|OLD1"}},
        // Older versions tagged the client's trades on every exchange.
        {"another exchange",
         [](DealUpdateRequest& r) { r.exchange = QStringLiteral("BSE"); },
         {"BSE|1|CL001|D1", "NSE|5|CL001|OLD1"}},
        {"a price no trade has", [](DealUpdateRequest& r) { r.price = QStringLiteral("99"); }, {"NSE|5|CL001|OLD1"}},
    };
    for (const Narrowing& c : cases) {
        // The cases share one set of rows, so the remarks are put back before each. Trade 5 needs
        // its own statement because the case that replaces all overwrites OLD1 with D1.
        db().execute(QStringLiteral("UPDATE %1 SET REMARK = NULL WHERE TRADENO <> 5").arg(table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("UPDATE %1 SET REMARK = 'OLD1' WHERE TRADENO = 5").arg(table(tables::CUTRNMAST)));
        DealUpdateRequest r = deal();
        c.set(r);
        const RunResult result = DealUpdate(session).run(r);
        EXPECT_EQ(result.outcome, Outcome::Done) << c.name;
        // The number in the message follows from the list: the tagged trades less an untouched
        // OLD1. The first case gives 4 - 1 = 3, replacing all gives 2 - 0 = 2, and a price no
        // trade has gives 1 - 1 = 0, which still ends as Done.
        const qsizetype updated = c.tagged.size() - c.tagged.count(QStringLiteral("NSE|5|CL001|OLD1"));
        EXPECT_EQ(result.message.text, QStringLiteral(" Deal Updated     \n\n%1 trade(s) updated.").arg(updated))
            << c.name;
        EXPECT_EQ(tagged(), c.tagged) << c.name;
    }
}

// From the clearing start date on, EXCHANGE holds the clearing house and
// EXCH_NEW the trading exchange: the lists and the update go by the latter.
TEST_F(DealUpdateTest, TradesClearedThroughTheClearingHouseGoByTheirTradingExchange) {
    // Both assignments read the row as it was before the update, so EXCH_NEW receives the old
    // exchange although EXCHANGE is overwritten in the same statement.
    db().execute(QStringLiteral("UPDATE %1 SET EXCH_NEW = EXCHANGE, EXCHANGE = 'NCL'").arg(table(tables::CUTRNMAST)));
    DealUpdate update(session);
    EXPECT_EQ(update.symbols(QStringLiteral("BSE"), kDay), QStringList{"USDINR"});
    EXPECT_EQ(update.clientCodes(QStringLiteral("NSE"), kDay), (QStringList{"BROKER", "CL001"}));
    DealUpdateRequest r = deal();
    r.exchange = QStringLiteral("BSE");
    const RunResult result = update.run(r);
    EXPECT_EQ(result.message.text, QStringLiteral(" Deal Updated     \n\n1 trade(s) updated."));
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCH_NEW, TRADENO, REMARK FROM %1 WHERE REMARK IS NOT NULL "
                                  "ORDER BY EXCH_NEW, TRADENO")
                       .arg(table(tables::CUTRNMAST))),
              (QStringList{"BSE|1|D1", "NSE|5|OLD1"}));
    // Every row now has NCL in EXCHANGE, so a match on that column would find trades. Zero updates
    // shows that it is not consulted for these rows.
    r.exchange = QStringLiteral("NCL");
    EXPECT_EQ(update.run(r).message.text, QStringLiteral(" Deal Updated     \n\n0 trade(s) updated."));
}

TEST_F(DealUpdateTest, RefusalsChangeNothing) {
    // Each case spoils one field of a valid request, so the message can only come from that field.
    // The second case clears two fields to fix the order of the checks: the date is asked for
    // before the deal number.
    const std::pair<std::function<void(DealUpdateRequest&)>, const char*> cases[] = {
        {[](DealUpdateRequest& r) { r.date.clear(); }, "Please Enter Trade Date"},
        {[](DealUpdateRequest& r) {
             r.date.clear();
             r.dealNo.clear();
         },
         "Please Enter Trade Date"},
        {[](DealUpdateRequest& r) { r.dealNo.clear(); }, "Please Enter Deal No."},
        {[](DealUpdateRequest& r) { r.symbol.clear(); }, "Please Select Symbol"},
        {[](DealUpdateRequest& r) { r.code.clear(); }, "Please Select Valid Clientcode"},
        {[](DealUpdateRequest& r) { r.date = QStringLiteral("31-02-2012"); }, "Invalid Date"},
        {[](DealUpdateRequest& r) { r.expiry = QStringLiteral("soon"); }, "Invalid Date"},
        {[](DealUpdateRequest& r) { r.price = QStringLiteral("5l.25"); }, "Invalid Price"},
        {[](DealUpdateRequest& r) { r.quantity = QStringLiteral("2K"); }, "Invalid Qty"},
        // REMARK holds six characters, on SQLite as on the server.
        {[](DealUpdateRequest& r) { r.dealNo = QStringLiteral("DEAL007"); }, "REMARK: \"DEAL007\" is longer than 6"},
    };
    for (const auto& [set, says] : cases) {
        DealUpdateRequest r = deal();
        set(r);
        const RunResult result = DealUpdate(session).run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << says;
        // Only the start is compared, since the message on the length of REMARK may go on after
        // the text given here.
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String(says))) << result.message.text.toStdString();
        EXPECT_EQ(result.message.title, ui::applicationTitle());
        // The same list after every refusal shows that the request was turned down before any row
        // was written.
        EXPECT_EQ(tagged(), QStringList{"NSE|5|CL001|OLD1"});
    }
}

TEST_F(DealUpdateTest, TheScreenOffersTheDaysTradesAndSendsItsFields) {
    // The session is set before the window is built, because the window takes its exchange from
    // it; the test never chooses one, yet the request at the end holds NSE.
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.currentExchange = QStringLiteral("NSE");
    trades::Dealupd w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Deal Update"));
    EXPECT_EQ(w.txtDate->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(w.cboSymbol->count(), 0) << "nothing traded today";
    // The limit equals the six characters REMARK can hold, so the screen stops a longer deal
    // number before the update has to refuse it.
    EXPECT_EQ(w.txtDealNo->maxLength(), 6);

    // Setting the text from code does not move the focus, so the handler is called by hand. It
    // rewrites 26032012 as 26-03-2012 and loads the symbols and codes of that day.
    w.txtDate->setText(QStringLiteral("26032012"));
    w.txtDate_LostFocus();
    EXPECT_EQ(w.txtDate->text(), QStringLiteral("26-03-2012"));
    QStringList symbols, codes;
    for (int i = 0; i < w.cboSymbol->count(); ++i)
        symbols << w.cboSymbol->itemText(i);
    for (int i = 0; i < w.cboCode->count(); ++i)
        codes << w.cboCode->itemText(i);
    EXPECT_EQ(symbols, (QStringList{"EURINR", "USDINR"}));
    EXPECT_EQ(codes, (QStringList{"BROKER", "CL001"}));
    w.cboSymbol->setCurrentText(QStringLiteral("USDINR"));
    // The lists build on each other: the date gives the symbols, the symbol its expiries, and the
    // expiry its prices. Each handler therefore has to run before the next list is read.
    w.cboSymbol_LostFocus();
    ASSERT_EQ(w.cboExpiry->count(), 2);
    EXPECT_EQ(w.cboExpiry->itemText(0), QStringLiteral("28-03-2012"));
    w.cboExpiry->setCurrentText(QStringLiteral("28-03-2012"));
    w.cboExpiry_LostFocus();
    // March USDINR was traded on NSE at 51.25, 51.5 and 51.25 again; the list offers each price
    // once, so it has two entries.
    ASSERT_EQ(w.cboPrice->count(), 2);
    EXPECT_EQ(w.cboPrice->itemText(1), QStringLiteral("51.5"));

    w.txtDealNo->setText(QStringLiteral("D7"));
    w.cboCode->setCurrentText(QStringLiteral("CL001"));
    w.cboPrice->setCurrentText(QStringLiteral("51.5"));
    w.txtQty->setText(QStringLiteral("-2000"));
    // Replacing all does not reach trade 5 here, because its price of 51.25 and its 3000 units do
    // not fit the request. Only the client's sale, trade 2, is tagged.
    w.chkReplaceAll->setChecked(true);
    const DealUpdateRequest r = w.request();
    EXPECT_EQ(r.exchange, QStringLiteral("NSE"));
    EXPECT_EQ(r.date, QStringLiteral("26-03-2012"));
    EXPECT_EQ(r.dealNo, QStringLiteral("D7"));
    EXPECT_EQ(r.symbol, QStringLiteral("USDINR"));
    EXPECT_EQ(r.code, QStringLiteral("CL001"));
    EXPECT_EQ(r.expiry, QStringLiteral("28-03-2012"));
    EXPECT_EQ(r.price, QStringLiteral("51.5"));
    EXPECT_EQ(r.quantity, QStringLiteral("-2000"));
    EXPECT_TRUE(r.replaceAll);
    w.cmdUpdate->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral(" Deal Updated     \n\n1 trade(s) updated."));
    EXPECT_EQ(tagged(), (QStringList{"NSE|2|CL001|D7", "NSE|5|CL001|OLD1"}));
}

}  // namespace
}  // namespace velto::test
