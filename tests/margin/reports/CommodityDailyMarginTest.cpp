/*
 * Seeds a test database with trades, closing prices, margin percentages and margin rows, then
 * checks the commodity daily margin report for NCDEX and MCX. Each test first loads one exchange's
 * scenario. Two tests then flatten the report's rows into strings and compare them with
 * hand-worked amounts, and the third drives the window through its previous-day lookup and its
 * export. Many seeded rows are decoys that would shift an expected amount if a join or filter let
 * them in.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "margin/CommodityMarginTables.h"
#include "margin/reports/CommodityDailyMargin.h"
#include "margin/screens/codlymargin.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::margin;

namespace {

// All the expiries fall after k16, so no contract has expired on the days reported.
const QDate k10(2026, 12, 10), k14(2026, 12, 14), k15(2026, 12, 15), k16(2026, 12, 16);
const QDate kChana(2027, 1, 20), kGuar(2027, 2, 20), kSoy(2027, 3, 20), kGold(2027, 2, 5), kSilver(2027, 3, 5);

class CommodityDailyMarginTest : public test::DatabaseTest {
protected:
    // GoogleTest builds a new fixture for each test, so the clients are there before ncdexDay or
    // mcxDay runs. The export test looks for the name "Client M1" made here.
    CommodityDailyMarginTest() {
        for (const char* code : {"N1", "N2", "NX", "M1", "M2", "M3"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("Client ") + code}});
    }
    // The sign of qty gives the side: positive is long, negative short. NCDEX trades leave price
    // at 0 and still show an exposure, because positions are valued at the closing price.
    void trade(const char* exchange, const char* client, const QDate& day, const char* contract, const char* symbol,
               const QDate& expiry, double qty, double multiplier, const char* status = "11", double price = 0) {
        insert(tables::COTRNMAST, {{"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"TRADE_DATE", day},
                                   {"SECURITYNAME", contract},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", expiry},
                                   {"TRN_QTY", qty},
                                   {"MULTIPLIER", multiplier},
                                   {"NETPRICE", price},
                                   {"TRADESTATUS", status}});
    }
    void price(const char* exchange, const QDate& day, const char* contract, double closing) {
        insert(tables::CODAILYPRICE,
               {{"WDATE", day}, {"EXCHANGE", exchange}, {"CONTNAME", contract}, {"CLOSPRICE", closing}});
    }
    // The last three arguments are percentages of a position's value. ADDMARGL applies to long
    // positions and ADDMARGS to short ones, so CHANA's short figure never shows for N1, who is
    // long.
    void daily(const QDate& day, const char* symbol, const QDate& expiry, double pre, double addLong, double addShort) {
        insert(kDlymgn, {{"MDATE", day},
                         {"INSTRUMENT_TYPE", "FUTCOM"},
                         {"SYMBOL", symbol},
                         {"EXPIRYDATE", expiry},
                         {"PREEXP", pre},
                         {"ADDMARGL", addLong},
                         {"ADDMARGS", addShort}});
    }
    // span comes out as the third amount in a rowsOf string and exposure as the fourth, both
    // unchanged.
    void margin(const QDate& day, const char* client, double span, double exposure, const char* exchange = "NCDEX") {
        insert(tables::FOMARGIN, {{"WDATE", day},
                                  {"EXCHANGE", exchange},
                                  {"CLIENTCD", client},
                                  {"FILETYPE", "MG13"},
                                  {"MARGIN", span},
                                  {"MTMVALUE", exposure}});
    }
    // N1 holds CHANA long and GUARSEED short over both days, and SOYBEAN,
    // which has no percentages; N2 buys CHANA on the day; NX has no daily
    // margin row; the exchange's own code and a brought-forward line are
    // never counted; MCX's price and N1's MCX margin row must not join in.
    void ncdexDay() {
        trade("NCDEX", "N1", k14, "FUTCOMCHANA20JAN2027", "CHANA", kChana, 10, 10);
        trade("NCDEX", "N1", k15, "FUTCOMGUARSEED20FEB2027", "GUARSEED", kGuar, -4, 5);
        trade("NCDEX", "N1", k16, "FUTCOMSOYBEAN20MAR2027", "SOYBEAN", kSoy, 3, 10);
        // If this BF line were counted, N1's CHANA position on the 16th would be 110 lots instead
        // of 10.
        trade("NCDEX", "N1", k16, "FUTCOMCHANA20JAN2027", "CHANA", kChana, 100, 10, "BF");
        trade("NCDEX", "N2", k16, "FUTCOMCHANA20JAN2027", "CHANA", kChana, 2, 10);
        trade("NCDEX", "NX", k14, "FUTCOMCHANA20JAN2027", "CHANA", kChana, 1, 10);
        trade("NCDEX", "NCDEX", k14, "FUTCOMCHANA20JAN2027", "CHANA", kChana, 1, 10);
        price("NCDEX", k16, "FUTCOMCHANA20JAN2027", 2500);
        price("NCDEX", k16, "FUTCOMGUARSEED20FEB2027", 3000);
        price("NCDEX", k16, "FUTCOMSOYBEAN20MAR2027", 4000);
        price("NCDEX", k15, "FUTCOMCHANA20JAN2027", 2400);
        price("NCDEX", k15, "FUTCOMGUARSEED20FEB2027", 2900);
        price("MCX", k16, "FUTCOMCHANA20JAN2027", 9999);
        daily(k16, "CHANA", kChana, 2, 3, 1);
        daily(k16, "GUARSEED", kGuar, 0, 1, 4);
        daily(k15, "CHANA", kChana, 0, 2, 1);
        daily(k15, "GUARSEED", kGuar, 0, 1, 2);
        margin(k16, "N1", 5000, 800);
        margin(k16, "N2", 1000, 100);
        margin(k15, "N1", 4000, 700);
        margin(k16, "N1", 7777, 7, "MCX");
        margin(k16, "NX", 1, 1, "MCX");
    }
    // M1 brings 2 GOLD forward and buys 5; M2 sells SILVER, which has no
    // percentages; M3 closes on the day what it brought forward.
    void mcxDay() {
        trade("MCX", "M1", k10, "FUTCOMGOLD05FEB2027", "GOLD", kGold, 2, 1, "11", 59000);
        // M1's 5 lots are valued at the close of 60000, not at this trade price of 60500.
        trade("MCX", "M1", k16, "FUTCOMGOLD05FEB2027", "GOLD", kGold, 5, 1, "11", 60500);
        trade("MCX", "M1", k16, "FUTCOMGOLD05FEB2027", "GOLD", kGold, 50, 1, "BF", 60500);
        trade("MCX", "M2", k16, "FUTCOMSILVER05MAR2027", "SILVER", kSilver, -3, 1, "12", 80000);
        trade("MCX", "M3", k10, "FUTCOMGOLD05FEB2027", "GOLD", kGold, 1, 1, "11", 59000);
        trade("MCX", "M3", k16, "FUTCOMGOLD05FEB2027", "GOLD", kGold, -1, 1, "CL", 60000);
        price("MCX", k16, "FUTCOMGOLD05FEB2027", 60000);
        price("MCX", k16, "FUTCOMSILVER05MAR2027", 80000);
        price("NCDEX", k16, "FUTCOMGOLD05FEB2027", 99999);
        // This row carries no date, unlike the NCDEX percentages. EXPMARGIN at 5 gives MCX its
        // exposure margin, which NCDEX takes from the margin rows instead.
        insert(kDlymgnMcx,
               {{"SYMBOL", "GOLD"}, {"EXPIRYDATE", kGold}, {"EXPMARGIN", 5}, {"ADDMARGL", 2}, {"ADDMARGS", 3}});
    }
    // Leaving out previous passes a null QDate, which stands for no previous margin day.
    static CommodityDailyMarginRequest request(const char* exchange, const QDate& previous = {}) {
        CommodityDailyMarginRequest r;
        r.exchange = QString::fromLatin1(exchange);
        r.day = k16;
        r.previousDay = previous;
        return r;
    }
    // "flag day code: exposure total span expo pre long short".
    QStringList rowsOf(const CommodityDailyMarginRequest& r) {
        QStringList out;
        for (const QVariantList& row : commodityDailyMargin(session, r).rows) {
            QStringList amounts;
            // Fixed notation with two decimals keeps large amounts such as 310000 out of exponent
            // form, so the strings compare exactly.
            for (int i = 4; i <= 10; ++i)
                amounts << QString::number(row[i].toDouble(), 'f', 2);
            out << QStringLiteral("%1 %2 %3: %4")
                       .arg(row[11].toString(), row[1].toDate().toString(QStringLiteral("dd-MM")), row[2].toString(),
                            amounts.join(u' '));
        }
        return out;
    }
};

TEST_F(CommodityDailyMarginTest, NcdexReportsTheDayBesideThePreviousMarginDay) {
    ncdexDay();
    // N1 on the 16th: CHANA 10 x 10 x 2500 = 250000 and GUARSEED 4 x 5 x 3000 = 60000 make 310000.
    // SOYBEAN's 120000 is left out. Pre is 2% of 250000 = 5000, long 3% = 7500, short 4% of 60000
    // = 2400. The total is span, expo, long and short: 5000 + 800 + 7500 + 2400 = 15700, without
    // pre. N2 has no P row, as it first trades on the 16th.
    const QStringList both{
        "C 16-12 N1: 310000.00 15700.00 5000.00 800.00 5000.00 7500.00 2400.00",
        "P 15-12 N1: 298000.00 10660.00 4000.00 700.00 0.00 4800.00 1160.00",
        "C 16-12 N2: 50000.00 2600.00 1000.00 100.00 1000.00 1500.00 0.00",
    };
    EXPECT_EQ(rowsOf(request("NCDEX", k15)), both) << "one row a client and day, MCX's margins and prices left out";
    // Only the P row goes. N1's C row still counts its trades of the 14th and 15th, unlike MCX,
    // where a missing previous day drops earlier positions.
    EXPECT_EQ(rowsOf(request("NCDEX")), (QStringList{both[0], both[2]})) << "no previous day";
    CommodityDailyMarginRequest one = request("NCDEX", k15);
    one.clientFrom = one.clientTo = QStringLiteral("N2");
    EXPECT_EQ(rowsOf(one), QStringList{both[2]});
    EXPECT_TRUE(rowsOf(request("BSE", k15)).isEmpty());

    // Set before the report is built from this session, so the text compared with the stored file
    // does not depend on another company name.
    session.vars.companyName = QStringLiteral("TEST COMMODITY BROKING LTD");
    const test::DataCase c(QStringLiteral("margin/reports/commodity-daily-margin"));
    c.expectText(QStringLiteral("codailymargin.txt"),
                 commodityDailyMarginReport(session, request("NCDEX", k15))->text(kCommodityDailyMarginText));
}

TEST_F(CommodityDailyMarginTest, McxValuesTheDaysTradesWithThePositionsBroughtForward) {
    mcxDay();
    // M1 holds 2 + 5 = 7 lots x 60000 = 420000, with 5% = 21000 and 2% long = 8400, total 29400.
    // M2 keeps its row with zero margins, where NCDEX leaves such a contract out. M3's 1 - 1 nets
    // to nothing, yet its row stays.
    EXPECT_EQ(rowsOf(request("MCX", k15)), (QStringList{
                                               "C 16-12 M1: 420000.00 29400.00 0.00 21000.00 0.00 8400.00 0.00",
                                               "C 16-12 M2: 240000.00 0.00 0.00 0.00 0.00 0.00 0.00",
                                               "C 16-12 M3: 0.00 0.00 0.00 0.00 0.00 0.00 0.00",
                                           }))
        << "SILVER has no percentages; M3 closed its position on the day";
    // M3's closing sale now stands alone as a short of 60000: 5% = 3000 and 3% short = 1800, total
    // 4800.
    EXPECT_EQ(rowsOf(request("MCX")), (QStringList{
                                          "C 16-12 M1: 300000.00 21000.00 0.00 15000.00 0.00 6000.00 0.00",
                                          "C 16-12 M2: 240000.00 0.00 0.00 0.00 0.00 0.00 0.00",
                                          "C 16-12 M3: 60000.00 4800.00 0.00 3000.00 0.00 0.00 1800.00",
                                      }))
        << "without a previous day, the day's trades alone";
}

TEST_F(CommodityDailyMarginTest, TheWindowTakesThePreviousMarginDayAndExports) {
    mcxDay();
    insert(kComargin, {{"WDATE", k10}, {"EXCHANGE", "MCX"}});
    insert(kComargin, {{"WDATE", k15}, {"EXCHANGE", "MCX"}});
    insert(kComargin, {{"WDATE", k15.addDays(-1)}, {"EXCHANGE", "NCDEX"}});
    // The report's own day must not be picked as its previous day; the lookup has to settle on the
    // 15th, the later of the two earlier MCX dates.
    insert(kComargin, {{"WDATE", k16}, {"EXCHANGE", "MCX"}});
    QTemporaryDir site;
    report::setSite({site.path(), site.path(), QString()});
    codlymargin window(session);
    EXPECT_FALSE(window.request()) << "no exchange chosen: View and Export do nothing";
    window.Combo1->setCurrentText(QStringLiteral("MCX"));
    window.Text1->setText(QStringLiteral("16-12-2026"));
    // The lookup needs the exchange and date entered above and leaves its answer in Text4.
    window.lookUpPreviousDay();
    EXPECT_EQ(window.Text4->text(), QStringLiteral("15-12-2026"));
    const QString file = site.filePath(QStringLiteral("margin.txt"));
    // Queued before the export, which takes this path as the chosen file.
    dialogs.files.push_back(file);
    window.dlymargin_export();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Daily Margin Report Successfully Exported"));
    // The site directory is new and empty, so a page file found here could only come from this
    // test.
    EXPECT_FALSE(QFile::exists(report::pageFilePath())) << "the export leaves the page file alone";
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(exported.readAll()).contains(QLatin1String("Client M1")));
    window.Text1->clear();
    // An exchange alone is not enough: without a date there is no request either.
    EXPECT_FALSE(window.request());
    // The site points into a temporary directory that is deleted when the test ends, so it is
    // reset for whatever runs next.
    report::setSite({});
}

}  // namespace
