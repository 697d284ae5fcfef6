/*
 * Fills the test database with clients, contracts and trades whose confirmations are easily told
 * apart, and offers the helpers that wrote them to the tests for rows of their own. The
 * constructor sets the exchanges' parameters, then adds clients, contracts and trades through
 * client(), contract() and trade(). week() gives the matching request, which tests take as a start
 * and alter. Changing a row here moves expected names, counts and amounts in the tests built on
 * it.
 */
#pragma once

#include "TestDatabase.h"
#include "contracts/TradeConfirmationQuery.h"

namespace velto::contracts {

// A week of trades to confirm, 20 to 26 March 2024 (the 26th the March
// expiry): C1 buys 5 lots and sells 3 of USDINR on NSE (brokerage charged)
// and has a trade the exchange marked PS03 and one in a contract the master
// lacks; C2 buys EURUSD at a reference rate and has a brought-forward
// position; on MCX, C3 trades on the expiry day and closes out, and the
// member's own clearing code OWN1 trades.
class ConfirmationFixture : public test::DatabaseTest {
protected:
    static inline const QDate kFrom{2024, 3, 20};
    // Besides ending the week, this is the expiry date trade() writes on each row, even for trades
    // that a test dates later.
    static inline const QDate kExpiry{2024, 3, 26};

    ConfirmationFixture() {
        // An UPDATE changes existing rows and adds none, so the rows of both exchanges must be
        // there before this constructor runs. OWN1 is the member's code on MCX, and NSE is left
        // with none.
        db().execute(
            QStringLiteral("UPDATE %1 SET COMCMID = 'OWN1' WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)));
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
        client("C1", "Charge", "G1", "c1@clients.test");
        client("C2", "Ignore", "G2", "c2@clients.test");
        client("C3", "Pay", "G1", {});
        client("OWN1", "Ignore", {}, {});
        // USDINR is in the master on both exchanges and EURUSD on NSE alone. FUTCURNOCONTRACT is
        // left out on purpose for trade 5.
        for (const char* exchange : {"NSE", "MCX"})
            contract(exchange, "FUTCURUSDINR26MAR2024", 1000);
        contract("NSE", "FUTCUREURUSD26MAR2024", 1000);
        // A positive quantity buys and a negative one sells, counted in units and not lots: 5000
        // at a lot of 1000 makes 5 lots.
        trade(1, "C1", "NSE", kFrom, "10:00:00", "FUTCURUSDINR26MAR2024", 5000, 83, 10);
        trade(2, "C1", "NSE", kFrom, "10:05:00", "FUTCURUSDINR26MAR2024", -3000, 83, 6);
        // The {} stands in the place of the status and passes a null pointer; it does not bring
        // back the default "11". The same holds for the next trade.
        trade(3, "C2", "NSE", kFrom, "10:10:00", "FUTCUREURUSD26MAR2024", 1000, 1.0875, 2, {}, 83.1);
        trade(4, "C1", "NSE", kFrom, "10:15:00", "FUTCURUSDINR26MAR2024", -1000, 83.5, 2, {}, 0, "PS03");
        trade(5, "C1", "NSE", kFrom, "10:20:00", "FUTCURNOCONTRACT", 1000, 83, 2);
        trade(6, "OWN1", "MCX", kFrom, "10:25:00", "FUTCURUSDINR26MAR2024", 1000, 83, 0);
        trade(7, "C3", "MCX", kExpiry, "11:00:00", "FUTCURUSDINR26MAR2024", 2000, 83.2, 4);
        // Sells the 2000 bought in trade 7, so C3 ends the expiry day with nothing open.
        trade(8, "C3", "MCX", kExpiry, "15:30:00", "FUTCURUSDINR26MAR2024", -2000, 83.25, 0, "CL");
        trade(9, "C2", "NSE", kFrom, "09:00:00", "FUTCURUSDINR26MAR2024", 1000, 82.9, 0, "BF");
    }

    // Writes the client and his settings for both exchanges with the same brokerage method. The
    // name is always "CLIENT" and the code, which the tests search for in files and mails. An
    // empty group or email is stored as null.
    void client(const char* code, const char* method, const QVariant& group, const QVariant& email) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", QStringLiteral("CLIENT %1").arg(QLatin1String(code))},
                                    {"GROUPCLIENT", group},
                                    {"EMAILNO", email}});
        for (const char* exchange : {"NSE", "MCX"})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", method}});
    }

    void contract(const char* exchange, const char* name, int lot) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", name}, {"MKTLOT", lot}});
    }

    // Adds one trade to the ordinary book, or to the one given last. Numbers derive from the
    // serial: serial 31 has trade number 7031 and order number 9031, so a test should give each
    // trade its own.
    void trade(int serial, const char* client, const char* exchange, const QDate& day, const char* time,
               const char* contract, int qty, double price, double brokerage, const char* status = "11",
               double refPrice = 0, const char* remark = nullptr, const schema::Table& book = tables::CUTRNMAST) {
        // The symbol is cut from the contract name, six characters after the six of FUTCUR:
        // FUTCURUSDINR26MAR2024 gives USDINR, and the shorter FUTCURGRID gives GRID. A reference
        // price of 0 is stored as null.
        insert(book, {{"TRN_SLNO", serial},
                      {"CLIENTCODE", client},
                      {"EXCHANGE", exchange},
                      {"TRADE_DATE", day},
                      {"TRADE_TIME", time},
                      {"INSTRUMENT_TYPE", "FUTCUR"},
                      {"SYMBOL", QString::fromLatin1(contract).mid(6, 6)},
                      {"EXPIRYDATE", kExpiry},
                      {"SECURITYNAME", contract},
                      {"TRADESTATUS", status},
                      {"TRN_QTY", qty},
                      {"TRADEPRICE", price},
                      {"NETPRICE", price},
                      {"REF_PRICE", refPrice == 0 ? QVariant() : QVariant(refPrice)},
                      {"MULTIPLIER", 1},
                      {"TRN_BROK", brokerage},
                      {"TRADENO", 7000 + serial},
                      {"ORDERNO", 9000 + serial},
                      {"USERID", "U1"},
                      {"REMARK", remark ? QVariant(QLatin1String(remark)) : QVariant()}});
    }

    // Sets the dates and the exchange and no client codes, so the request is not narrowed to any
    // client. "All" asks for every exchange.
    ConfirmationRequest week(const char* exchange = "NSE") const {
        ConfirmationRequest r;
        r.from = kFrom;
        r.to = kExpiry;
        r.exchange = QLatin1String(exchange);
        return r;
    }
};

}  // namespace velto::contracts
