/*
 * Exercises TmCloseOut, which moves a member's open positions on an exchange to a reversal code,
 * against a small book that the fixture's constructor writes for each test. The first test runs it
 * through and reads back what it wrote. The second upsets the book, the prices or the input one
 * way at a time and expects a refusal that leaves the book as it was. The third reaches the same
 * run through the button of its window.
 */
#include "TradeFixture.h"

#include "common/screens/ScreenRegistry.h"
#include "trades/editing/TmCloseOut.h"
#include "trades/screens/AttachScreens.h"
#include "trades/screens/FrmFAndOTradeImport.h"
#include "trades/screens/FrmTmOpenAndClosed.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace velto::test {
namespace {

using trades::TmCloseOut;
using trades::TmCloseOutRequest;

const QString kOption = QStringLiteral("OPTCURUSDINR28MAR2012");

// TM1 holds 5 futures and 5 calls on NSE; its futures' carried-forward row
// of the day is there (the daily MTM bill was posted).
class TmCloseOutTest : public TradeFixture {
protected:
    TmCloseOutTest() {
        // The futures net to 3000 + 2000 = 5000, which the carry-forward row below offsets with
        // -5000. The two rows that belong to BSE, 7000 and 4000, would make it 16000 if they were
        // taken in.
        trade({{"TRN_QTY", 3000}, {"UNIT", 3}, {"TRADE_DATE", kDay.addDays(-3)}});
        trade({{"TRN_QTY", 2000}, {"UNIT", 2}});
        trade({{"SECURITYNAME", kOption},
               {"INSTRUMENT_TYPE", "OPTCUR"},
               {"OPTIONTYPE", "CE"},
               {"STRIKEPRICE", 52},
               {"TRN_QTY", 5000},
               {"UNIT", 5}});
        trade({{"TRN_QTY", -5000}, {"UNIT", -5}, {"TRADESTATUS", "CF"}});  // the MTM bill's carry-forward
        trade({{"TRN_QTY", 7000}, {"UNIT", 7}, {"EXCHANGE", "BSE"}});      // another exchange: not NSE's to close
        // Nor once NSE's clearing house clears it.
        trade({{"TRN_QTY", 4000}, {"UNIT", 4}, {"EXCH_NEW", "BSE"}});
        // This contract expires on the day itself and gets no price below, so the close-out has to
        // pass over it; a contract that it does close is refused without a price.
        trade({{"TRN_QTY", 1000}, {"UNIT", 1}, {"EXPIRYDATE", kDay}, {"SECURITYNAME", "FUTCURUSDINR26MAR2012"}});
        price(kContract, 51.5);
        price(kOption, 0.75, "CE", 52);
    }

    void trade(const Values& values) {
        Values row{{"TRADE_DATE", kDay},  {"EXCHANGE", "NSE"},         {"CLIENTCODE", "TM1"},
                   {"TRADESTATUS", "11"}, {"SECURITYNAME", kContract}, {"INSTRUMENT_TYPE", "FUTCUR"},
                   {"SYMBOL", "USDINR"},  {"EXPIRYDATE", kExpiry},     {"OPTIONTYPE", "FX"},
                   {"STRIKEPRICE", 0},    {"MULTIPLIER", 1},           {"TRADEPRICE", 51}};
        insert(tables::CUTRNMAST, overridden(row, values));
    }
    // Adds a row at each call and replaces none, so a second call for a contract gives it the two
    // prices that the close-out refuses.
    void price(const QString& contract, double close, const char* option = "FX", double strike = 0) {
        insert(tables::CUDAILYPRICE, {{"WDATE", kDay},
                                      {"EXCHANGE", "NSE"},
                                      {"CONTNAME", contract},
                                      {"EXPIRYDATE", kExpiry},
                                      {"OPTIONTYPE", option},
                                      {"STRIKEPRICE", strike},
                                      {"CLOSPRICE", close}});
    }
    // The default is in lower case while the book has TM1, so a run with it also shows that the
    // code is matched whatever its case.
    RunResult close(const char* tm = "tm1") {
        return TmCloseOut(session).run({kDay, kDay, QString::fromLatin1(tm), QStringLiteral("REV")});
    }
    // Each code's open quantity per contract traded on NSE.
    QStringList positions() {
        // Rows marked BF or CF carry a position over and are no trades: counted in, the -5000
        // would hide the 5000 open futures before any close-out. EXCH_NEW, where it is set,
        // outranks EXCHANGE.
        return rows(QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, SUM(TRN_QTY) FROM %1 WHERE TRADESTATUS NOT IN "
                                   "('BF', 'CF') AND COALESCE(EXCH_NEW, EXCHANGE) = 'NSE' AND EXPIRYDATE > ? GROUP BY "
                                   "CLIENTCODE, SECURITYNAME ORDER BY CLIENTCODE, SECURITYNAME")
                        .arg(table(tables::CUTRNMAST)),
                    {kDay});
    }
};

TEST_F(TmCloseOutTest, TheMemberIsLeftFlatAndTheReversalCodeHoldsThePositions) {
    const RunResult result = close();
    EXPECT_EQ(result.message.text, QStringLiteral("Position Closed Process Done for TM1"));
    QStringList net;
    // The sum goes through a double, so that 5000 and 5000.0 read the same whichever way the
    // database writes it.
    for (const QString& row : positions())
        net << row.section(QLatin1Char('|'), 0, 1) + QLatin1Char('|') +
                   QString::number(row.section(QLatin1Char('|'), 2).toDouble());
    EXPECT_EQ(net, (QStringList{"REV|FUTCURUSDINR28MAR2012|5000", "REV|OPTCURUSDINR28MAR2012|5000",
                                "TM1|FUTCURUSDINR28MAR2012|0", "TM1|OPTCURUSDINR28MAR2012|0"}));
    // TM1's futures row reads 51, the price the fixture gave the carry-forward row, not the
    // closing price 51.5: that row itself becomes the close-out, turned from CF to CL. REV takes
    // the futures over at 51.5, while the options pass at 0 although their closing price is 0.75.
    const QStringList written = rows(
        QStringLiteral("SELECT CLIENTCODE, SECURITYNAME, TRADEPRICE, TRADESTATUS, FILETYPE FROM %1 WHERE FILETYPE = "
                       "'TMCL' ORDER BY CLIENTCODE, SECURITYNAME")
            .arg(table(tables::CUTRNMAST)));
    QStringList shown;
    for (const QString& row : written) {
        QStringList cells = row.split(QLatin1Char('|'));
        cells[2] = QString::number(cells[2].toDouble());
        shown << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(shown, (QStringList{"REV|FUTCURUSDINR28MAR2012|51.5|CL|TMCL", "REV|OPTCURUSDINR28MAR2012|0|CL|TMCL",
                                  "TM1|FUTCURUSDINR28MAR2012|51|CL|TMCL", "TM1|OPTCURUSDINR28MAR2012|0|CL|TMCL"}));
    // These are the fixture's two BSE rows and nothing more, so the run wrote none for BSE. An NSE
    // row with a null EXCH_NEW makes the condition null and is not counted.
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'TM1' AND 'BSE' IN (EXCHANGE, EXCH_NEW)")), 2);
    // The three trades written (the member's option close-out and the
    // reversal code's two openings) each carry a serial of their own.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT TRN_SLNO) FROM %1 WHERE FILETYPE = 'TMCL' AND "
                                  "(CLIENTCODE = 'REV' OR INSTRUMENT_TYPE = 'OPTCUR')")
                       .arg(table(tables::CUTRNMAST))),
              QStringList{"3|3"});
}

TEST_F(TmCloseOutTest, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange, undo;
        const char* tm;
        const char* says;
    };
    const QString book = table(tables::CUTRNMAST);
    const QString prices = table(tables::CUDAILYPRICE);
    // The text is copied into the returned lambda, since the parameter refers to a temporary that
    // is gone by the time arrange or undo runs.
    const auto run = [&](const QString& sql) { return [&, sql] { db().execute(sql); }; };
    // The cases share one fixture, so each undo must bring back a book that could be closed, or
    // the next case would be refused for the wrong reason. The futures' price date is restored
    // from the option's row, which kept its own.
    const Case cases[] = {
        {"a code that is no plain code", {}, {}, "TM-1", " Please Enter Valid TM Backoffice Code"},
        {"a future without a price",
         run(QStringLiteral("UPDATE %1 SET WDATE = NULL WHERE OPTIONTYPE = 'FX'").arg(prices)),
         run(QStringLiteral("UPDATE %1 SET WDATE = %2 WHERE WDATE IS NULL")
                 .arg(prices, QStringLiteral("(SELECT MAX(WDATE) FROM %1)").arg(prices))),
         "TM1", "No single closing price of 26-03-2012 for: FUTCURUSDINR28MAR2012"},
        {"an option with two prices", [&] { price(kOption, 0.8, "CE", 52); },
         run(QStringLiteral("DELETE FROM %1 WHERE CLOSPRICE = 0.8").arg(prices)), "TM1",
         "No single closing price of 26-03-2012 for: OPTCURUSDINR28MAR2012 52 CE"},
        {"futures whose MTM bill is not posted",
         run(QStringLiteral("DELETE FROM %1 WHERE TRADESTATUS = 'CF'").arg(book)),
         [&] {
             trade({{"TRN_QTY", -5000}, {"UNIT", -5}, {"TRADESTATUS", "CF"}});
         },
         "TM1", "Post the Daily MTM Bills of this date first!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case arranges nothing, and calling an empty std::function would throw.
        if (c.arrange)
            c.arrange();
        // Taken after arrange, so a difference can only come from the run.
        const QStringList before =
            rows(QStringLiteral("SELECT CLIENTCODE, TRN_QTY, TRADESTATUS FROM %1 ORDER BY ROW_ID").arg(book));
        const RunResult result = close(c.tm);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, QString::fromLatin1(c.says));
        EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, TRN_QTY, TRADESTATUS FROM %1 ORDER BY ROW_ID").arg(book)),
                  before);
        if (c.undo)
            c.undo();
    }
    EXPECT_EQ(TmCloseOut(session).run({{}, kDay, QStringLiteral("TM1"), QStringLiteral("REV")}).message.text,
              QStringLiteral(" Please Enter Last Trade Date"));
    EXPECT_EQ(TmCloseOut(session).run({kDay, kDay, QStringLiteral("TM1"), QString()}).message.text,
              QStringLiteral(" Please Enter Valid Reversal Code"));
}

// The windows of trade editing open where the staff look for them: the
// import screen's two items no longer stay greyed.
TEST_F(TmCloseOutTest, TheEditingWindowsAreAttached) {
    ScreenRegistry registry;
    trades::attachScreens(registry, trades::ImportPricing::none());
    for (const char* name : {"cruser", "TradeEditBFNew", "TradeEditNew", "TrfToMain", "FrmTmOpenAndClosed", "expcf"})
        EXPECT_TRUE(registry.hasWindow(QLatin1String(name))) << name;
    trades::FrmFAndOTradeImport import(session, trades::ImportPricing::none(), &registry);
    EXPECT_TRUE(import.mnuUserId->isEnabled());
    EXPECT_TRUE(import.mnuTmOpenClose->isEnabled());

    trades::FrmTmOpenAndClosed w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TM Open & Closed"));
    // These are the four values that close() puts in its request, in the same order. The click
    // runs the close-out at once, so its message can be read straight afterwards.
    w.Text1->setText(QStringLiteral("26-03-2012"));
    w.Text2->setText(QStringLiteral("26-03-2012"));
    w.Text3->setText(QStringLiteral("TM1"));
    w.Text4->setText(QStringLiteral("REV"));
    w.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Position Closed Process Done for TM1"));
}

}  // namespace
}  // namespace velto::test
