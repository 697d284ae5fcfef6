/*
 * Fills the test database with one NSE day of trades for two clients and the charge rows that go
 * with them, so that the tests built on it work from known figures. The constructor puts in the
 * company settings, branch and clients first, then trades, then charges. Trades and charges are
 * stored apart and describe the same contract by client, contract name, strike and option type, so
 * a new trade needs a charge row spelt the same way. The day starts without contract numbers;
 * numberTheDay() gives them, and the numbered lines can be read after that.
 */
#pragma once

#include "TestDatabase.h"
#include "contracts/custodian/CustodianNoteReport.h"
#include "contracts/custodian/CustodianNumbering.h"

namespace velto::contracts::custodian {

// A custodial day of NSE, 12-08-2023: the client "A & B <Traders>, Pune"
// with options bought in three trades and sold in one, a future without
// charges and a closed-out trade; B02 with a sold future.
class CustodianFixture : public test::DatabaseTest {
protected:
    // Inline, so that the test files including this header share one definition.
    static inline const QDate kDay{2023, 8, 12};

    CustodianFixture() {
        session.currentExchange = QStringLiteral("NSE");
        db().execute(
            QStringLiteral("UPDATE %1 SET DEF_STCODE = '27', PANNO = 'AAACV1234F'").arg(table(tables::CUPARA)));
        insert(tables::BRANCHMST, {{"CODE", "HO"}});
        client("A01", "A & B <Traders>, Pune");
        client("B02", "SHAH \"SONS\"");
        const QDate options(2023, 8, 25), futures(2023, 8, 29);
        // A negative quantity is a sale. The first three trades buy 20 at an average of (5 x 0.25
        // + 5 x 0.2625 + 10 x 0.27) / 20 = 0.263125, which the BUY charge row below holds as
        // 0.2631; the fourth sells the same 20.
        trade("A01", 101, "OPTCUR", "USDINR", options, 82.5, "CE", 5, 0.25, "1234567890123456");
        trade("A01", 102, "OPTCUR", "USDINR", options, 82.5, "CE", 5, 0.2625, "1234567890123457");
        trade("A01", 103, "OPTCUR", "USDINR", options, 82.5, "CE", 10, 0.27, "1234567890120001");
        trade("A01", 104, "OPTCUR", "USDINR", options, 82.5, "CE", -20, 0.3, "1234567890120002");
        trade("A01", 105, "FUTCUR", "EURINR", futures, 0, "XX", 2, 89.1234, "1234567890120003");
        trade("A01", 106, "OPTCUR", "USDINR", options, 82.5, "CE", 3, 0.28, "1234567890120004", "CL");
        trade("B02", 107, "FUTCUR", "USDINR", futures, 0, "XX", -4, 82.9075, "1234567890120005");
        // The book keeps no strike for a future; the charge rows and the register 0.
        db().execute(
            QStringLiteral("UPDATE %1 SET STRIKEPRICE = NULL WHERE TRADENO = 107").arg(table(tables::CUCTRNMAST)));
        // The amounts hang together: 20 x 0.2631 x 1000 = 5262 of turnover, and 10 of brokerage
        // with 1.80 of STAX, itself CGST 0.90 and SGST 0.90, is the debit of 11.80. Change one and
        // the expected notes change with it.
        charges("A01", "USDINR", 82.5, "CE", "BUY",
                {{"CUST_QTY", 20},
                 {"MKTRATE", 0.2631},
                 {"TURNOVER", 5262},
                 {"BROK", 10},
                 {"DEBIT", 11.8},
                 {"STAX", 1.8},
                 {"CUST_TRXN", 0.5},
                 {"CUST_SEBI", 0.02},
                 {"CUST_STAMP", 0.01},
                 {"CGST", 0.9},
                 {"SGST", 0.9},
                 {"TRXN_CHRG_CGST", 0.05},
                 {"TRXN_CHRG_SGST", 0.04},
                 {"SEBI_CHRG_CGST", 0.01}});
        // A charge row the posting left without its brokerage GST.
        charges("A01", "USDINR", 82.5, "CE", "SELL",
                {{"CUST_QTY", 20},
                 {"MKTRATE", 0.3},
                 {"TURNOVER", 6000},
                 {"BROK", 12},
                 {"DEBIT", 12},
                 {"CUST_TRXN", 0.6},
                 {"CUST_SEBI", 0.02},
                 {"CUST_STAMP", 0}});
        // B02 pays IGST where A01 pays CGST and SGST, so both kinds of GST are covered: 40 + 7.20
        // = 47.20 of debit.
        charges("B02", "USDINR", 0, "XX", "SELL",
                {{"CUST_QTY", 4},
                 {"MKTRATE", 82.9075},
                 {"TURNOVER", 331630},
                 {"BROK", 40},
                 {"DEBIT", 47.2},
                 {"STAX", 7.2},
                 {"CUST_TRXN", 1.25},
                 {"CUST_SEBI", 0.33},
                 {"CUST_STAMP", 0.66},
                 {"IGST", 7.2},
                 {"TRXN_CHRG_IGST", 0.23},
                 {"TRXN_CHRG_UTT", 0.01},
                 {"SEBI_CHRG_IGST", 0.06},
                 {"SEBI_CHRG_UTT", 0.02}});
    }

    void client(const QString& code, const QString& name) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", name},
                                    {"PAR_ADD1", "12, Mill Lane"},
                                    {"CITY", "PUNE"},
                                    {"PINCODE", "411001"},
                                    {"ITAXNO", "ABCPS1234K"},
                                    {"BRANCHIND", "HO"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"CONTRACTGENERATE", "Y"}});
    }
    // The trade number also gives the times: 101 is traded at 10:01:00 on an order of 09:01:00.
    // Numbers must stay between 100 and 159, or the minutes are no longer a time.
    void trade(const QString& code, int tradeNo, const QString& instrument, const QString& symbol, const QDate& expiry,
               double strike, const QString& option, int qty, double price, const QString& orderNo,
               const QString& status = QStringLiteral("11")) {
        insert(tables::CUCTRNMAST,
               {{"CLIENTCODE", code},
                {"TRADE_DATE", kDay},
                {"EXCHANGE", "NSE"},
                {"TRADESTATUS", status},
                {"TRADENO", tradeNo},
                {"INSTRUMENT_TYPE", instrument},
                {"SYMBOL", symbol},
                {"EXPIRYDATE", expiry},
                {"SECURITYNAME", symbol + expiry.toString("ddMMMyyyy").toUpper() + option},
                {"STRIKEPRICE", strike},
                {"OPTIONTYPE", option},
                {"TRN_QTY", qty},
                {"TRADEPRICE", price},
                {"ORDERNO", orderNo.toLongLong()},
                {"TRADE_TIME", QStringLiteral("10:%1:00").arg(tradeNo - 100, 2, 10, QLatin1Char('0'))},
                {"ORDER_TIME", QStringLiteral("09:%1:00").arg(tradeNo - 100, 2, 10, QLatin1Char('0'))}});
    }
    void charges(const QString& code, const QString& symbol, double strike, const QString& option, const QString& side,
                 Values values) {
        // The expiry follows from the option type, "XX" being a future, and must agree with the
        // constructor's two dates. USDINR with "CE" gives USDINR25AUG2023CE, the name trade()
        // builds for the same contract.
        const QDate expiry = option == QLatin1String("XX") ? QDate(2023, 8, 29) : QDate(2023, 8, 25);
        // The list is taken by value, so the key columns go in front of the caller's amounts
        // without touching the caller's own list. Columns the caller leaves out are not named in
        // the insert.
        values.insert(values.begin(), {{"EXCHANGE", "NSE"},
                                       {"TRADE_DATE", kDay},
                                       {"CLIENTCD", code},
                                       {"CONTNAME", symbol + expiry.toString("ddMMMyyyy").toUpper() + option},
                                       {"STRIKEPRICE", strike},
                                       {"OPTIONTYPE", option},
                                       {"BSFLAG", side}});
        insert(tables::CUST_CUCHARGES, values);
    }
    CustodianDay day(const QString& client = {}) const { return {QStringLiteral("NSE"), kDay, client}; }
    // Four numbers come of seven trades: A01's EURINR future, his USDINR buys, his USDINR sale and
    // B02's sale. A failed ASSERT leaves this function alone, so the calling test still runs on.
    void numberTheDay() { ASSERT_EQ(CustodianNumbering(session).run(day()).rows, 4); }
};

}  // namespace velto::contracts::custodian
