/*
 * Runs the trade book window on a small test database and reads back its two grids. SetUp stores
 * two clients and four trades; a test then fills the window's fields, calls its handlers directly
 * and compares the cells. Messages the window shows are collected in dialogs, so a test can check
 * for a certain one or for none.
 */
#include "TestDatabase.h"
#include "platform/grids/Grid.h"
#include "trades/screens/TradeBook.h"

#include <QLineEdit>

using namespace velto;
using namespace velto::test;

namespace {

class TradeBookTest : public DatabaseTest {
protected:
    void SetUp() override {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "Meera Iyer"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "Kabir Shah"}});
        // C1 buys two lots and sells one, C2 sells three; one trade of the day before.
        trade(1, "C1", QDate(2012, 3, 27), 2000, 51.25, 20);
        trade(2, "C1", QDate(2012, 3, 27), -1000, 51.5, 10);
        trade(3, "C2", QDate(2012, 3, 27), -3000, 51.3, 22.5);
        trade(4, "C2", QDate(2012, 3, 26), 5000, 51.1, 50);
    }
    // The sign of units makes the side: 2000 is bought, -1000 is sold. The number serves as trade
    // and serial number, the price as trade and net price.
    void trade(qint64 no, const char* client, const QDate& day, qint64 units, double price, double brokerage) {
        insert(tables::CUTRNMAST, {{"EXCHANGE", "NSE"},
                                   {"TRADENO", no},
                                   {"TRN_SLNO", no},
                                   {"TRADE_DATE", day},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SECURITYNAME", "FUTCURUSDINR28MAR2012"},
                                   {"TRN_QTY", units},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price},
                                   {"TRN_BROK", brokerage}});
    }
    static QStringList column(const grid::Grid& g, int col) {
        QStringList out;
        // Row 0 holds the headings, so the cells begin at row 1.
        for (int r = 1; r < g.rows(); ++r)
            out << g.displayText(r, col);
        return out;
    }
};

TEST_F(TradeBookTest, ShowsEachClientsDayWithItsBrokerageAndThePickedClientsTrades) {
    trades::TradeBook window(session);
    window.Exchange->setCurrentText(QStringLiteral("NSE"));
    window.Day->setText(QStringLiteral("27032012"));
    window.Show_Click();
    EXPECT_EQ(column(*window.Clients, 1), (QStringList{"C1", "C2"}));
    EXPECT_EQ(column(*window.Clients, 3), (QStringList{"2", "1"}));
    EXPECT_EQ(column(*window.Clients, 4), (QStringList{"2000", "0"}));
    EXPECT_EQ(column(*window.Clients, 5), (QStringList{"1000", "3000"}));
    // C1's brokerage is summed over his two trades of the day, 20 + 10 = 30. The 50 of the day
    // before must not reach C2's row.
    EXPECT_EQ(window.Clients->number(1, 7), 30);
    EXPECT_EQ(window.Clients->number(2, 7), 22.5);
    EXPECT_EQ(window.Trades->rows() - 1, 3) << "the day's trades, not the day before's";

    // Row 2 is C2, and the click narrows the trades from three to his one sale.
    window.Clients_Click(2);
    EXPECT_EQ(column(*window.Trades, 1), (QStringList{"C2"}));
    EXPECT_EQ(column(*window.Trades, 7), (QStringList{"Sell"}));
    EXPECT_EQ(window.Trades->number(1, 11), 22.5);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TradeBookTest, ADateThatIsNoDayIsRefused) {
    trades::TradeBook window(session);
    window.Day->setText(QStringLiteral("31-02-2012"));
    window.Show_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
    // Just the heading row is there: nothing was listed.
    EXPECT_EQ(window.Clients->rows(), 1);
}

}  // namespace
