/*
 * Checks two sides of the option bill posting window: how its dates, label and bill type follow
 * the chosen option button, and how it posts a range of dates. The fixture adds exchanges and
 * accounts to the shared futures setup, and dayOf gives a day both a trade and a closing price. In
 * a range the window posts the days that have prices and leaves the outcome in rangePosting, runOk
 * and rangeResult(), which the test reads once the click returns.
 */
#include "FuturesBillRunTest.h"
#include "billing/screens/Option_Posting.h"
#include "masters/ContractName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

using namespace velto;
using namespace velto::billing;

namespace {

class OptionPostingScreenTest : public test::FuturesBillRunTest {
protected:
    OptionPostingScreenTest() {
        session.exchanges = {"NSE", "BSE"};
        session.currentExchange = QStringLiteral("NSE");
        for (const char* account : {"CGST", "SGST", "IGST", "UTT"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", account}});
    }
    // C001 buys 1,000 of a call at 0.10 on `on`, and the day's prices.
    void dayOf(const QDate& on) {
        // Each call adds another trade. The close of 83.35 entered after it puts the 83 call 0.35
        // in the money, against the 0.10 paid.
        insert(tables::CUTRNMAST, {{"TRADE_DATE", on},
                                   {"INSTRUMENT_TYPE", "OPTCUR"},
                                   {"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", expiry},
                                   {"STRIKEPRICE", 83},
                                   {"OPTIONTYPE", "CE"},
                                   {"SECURITYNAME", masters::contractName("OPTCUR", "USDINR", expiry)},
                                   {"TRADEPRICE", 0.1},
                                   {"TRN_QTY", 1000},
                                   {"MULTIPLIER", 1},
                                   {"CLIENTCODE", "C001"},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", "11"},
                                   {"TRN_BROK", 0},
                                   {"BROKRECAL", "Y"}});
        closing(83.35, QStringLiteral("USDINR"), {}, on);
    }
};

TEST_F(OptionPostingScreenTest, OpensOnTodayAndFollowsTheBillType) {
    session.vars.newBillSys = QStringLiteral("Y");
    session.vars.companyName = QStringLiteral("ZIRFU CAPITAL");
    Option_Posting w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Bill Posting ( Option+Expiry )"));
    EXPECT_EQ(w.Option1->text(), QStringLiteral("Option MTM"));
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.billType, QStringLiteral("OPTDLY"));
    EXPECT_EQ(w.DTP1->date(), QDate::currentDate());
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());

    parameters({{"MTMDAYS", 1}});
    w.DTP1->setDate(QDate(2024, 6, 6));
    // click() and not setChecked(), because only a click emits clicked().
    w.Option2->click();
    EXPECT_EQ(w.billType, QStringLiteral("OPTEXP"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Expiry Date"));
    // The window is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether this control was hidden itself.
    EXPECT_FALSE(w.DTP2->isVisibleTo(&w));
    // 6 June 2024 is a Thursday. Daily bills fall on Friday the 7th, and the next working day
    // after the weekend is Monday the 10th.
    EXPECT_EQ(w.DTP3->date(), QDate(2024, 6, 10)) << "the working day after the daily bills' Friday";
    w.Option1->click();
    EXPECT_EQ(w.DTP3->date(), QDate(2024, 6, 7));
    EXPECT_EQ(w.DTP9->date(), QDate(2024, 6, 5));
}

// A range over a holiday posts each price day, oldest first, and says so.
TEST_F(OptionPostingScreenTest, ARangePostsEveryPriceDayInOrder) {
    session.vars.batchMode = true;
    const QDate monday(2024, 6, 3), tuesday(2024, 6, 4);  // Wednesday 5th has its own fixture day
    for (const QDate& d : {monday, tuesday, day})
        dayOf(d);
    Option_Posting w(session);
    w.Combo1->setCurrentText(exchange);
    // Three days before Monday 3 June is Friday 31 May, so the range covers six calendar days,
    // three of them with prices.
    w.DTP1->setDate(monday.addDays(-3));  // a Friday without prices
    w.DTP2->setDate(day);
    w.Command4_Click();
    EXPECT_TRUE(w.rangePosting);
    EXPECT_TRUE(w.runOk);
    QList<QDate> posted;
    // Days without prices are not in the result at all: each entry must be posted, and the dates
    // must be exactly the three priced ones.
    for (const PostedDay& d : w.rangeResult().days) {
        EXPECT_TRUE(d.posted()) << d.reason.toStdString();
        posted << d.tradeDate;
    }
    EXPECT_EQ(posted, (QList<QDate>{monday, tuesday, day}));
    // The from-date moves with the run and rests on the last day posted.
    EXPECT_EQ(w.DTP1->date(), day);
    EXPECT_EQ(count(tables::CUBILL, QStringLiteral("BILLTYPE = 'OPTDLY'")), 3);
}

}  // namespace
