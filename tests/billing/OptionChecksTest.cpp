/*
 * Checks how option bills are cancelled and what the data checks before an option run report, on
 * an expiry day that already holds the results of earlier runs. The constructor fills the tables
 * through line(), deal() and the inherited helpers, and both tests start from those rows. The
 * cancellation test runs three cases, each in a transaction that is rolled back, and compares what
 * is left in the bill, ledger, summary, trade and day-task tables. The data-check test adds rows
 * as it goes, so its expectations depend on the order of its inserts.
 */
#include "BillingTest.h"
#include "BooksFixture.h"
#include "billing/BillCancellation.h"
#include "billing/FuturesDataChecks.h"
#include "billing/OptionSettlement.h"
#include "common/LedgerPosting.h"

using namespace velto;
using namespace velto::billing;

namespace {

// An option expiry day (and a futures trade beside it) with the bills,
// lines, summaries and generated trades of earlier runs.
class OptionChecksTest : public test::BillingTest {
protected:
    OptionChecksTest() {
        // The literal bill numbers end in the day and month of this date (2901 for 29 January), so
        // they and the expected lists must change with it.
        day = QDate(2024, 1, 29);
        session.vars.loginUserId = QStringLiteral("clerk");
        for (BillType type : {BillType::OptDly, BillType::OptExp, BillType::DlyMtm})
            bill("C1", type);
        // Cancelling the expiry bills of all clients removes this one too, while cancelling the
        // daily bills, or those of OWN alone, leaves it.
        insert(tables::CUBILL,
               {{"BDATE", day}, {"CLIENTID", "C1"}, {"BILLNO", "OPTEDY/C1-2901"}, {"EXCHANGE", exchange}});
        bill("OWN", BillType::OptExp);
        for (const QString& billNo : {billNumber(BillType::OptDly, "C1", day), billNumber(BillType::OptExp, "C1", day),
                                      QStringLiteral("OPTEDY/C1-2901"), billNumber(BillType::DlyMtm, "C1", day)})
            line("C1", billNo);
        line("BANK", billNumber(BillType::OptExp, "OWN", day));  // the own code's bill goes to the clearing bank
        for (const auto& [client, instrument] : {std::pair{"C1", "FUTCUR"}, {"C1", "OPTCUR"}, {"OWN", "OPTCUR"}})
            insert(
                tables::CUTRNMAST_SUMM,
                {{"TRADE_DATE", day}, {"EXCHANGE", exchange}, {"CLIENTCODE", client}, {"INSTRUMENT_TYPE", instrument}});
        // The two C1 option trades with status 11 differ in expiry, this day and a month later.
        // The two futures trades must come through each case unchanged.
        deal("C1", "OPTCUR", day, "11");
        deal("C1", "OPTCUR", day, "EX");
        deal("C1", "OPTCUR", day.addMonths(1), "11");
        deal("OWN", "OPTCUR", day, "AS");
        deal("C1", "FUTCUR", day, "11");
        deal("C1", "FUTCUR", day.addMonths(1), "CF");
        // Both marks start at Y, so the check can tell a cleared option mark from a kept futures
        // mark.
        insert(tables::DAYTASK, {{"DDATE", day}, {"EXCHANGE", exchange}, {"DLYMTM", "Y"}, {"OPTDLY", "Y"}});
    }
    // Party and bill number are separate arguments because a bill's line can stand on another
    // party's account, as OWN's does on BANK.
    void line(const QString& party, const QString& billNo) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party}, {"TR_DATE", day}, {"EXCHANGE", exchange}, {"BILLNO", billNo}});
    }
    // The posting mark starts at Y, so one taken away by the cancellation shows as ~ in the
    // result.
    void deal(const QString& client, const QString& instrument, const QDate& expiry, const QString& status) {
        insert(tables::CUTRNMAST, {{"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"SYMBOL", "USDINR"},
                                   {"EXPIRYDATE", expiry},
                                   {"TRADESTATUS", status},
                                   {"TRN_QTY", 1000},
                                   {"POSTINGFLAG", "Y"}});
    }
    // Reads the table without a filter, so a row wrongly kept and a row wrongly removed both
    // change the result.
    QStringList all(const QString& columns, const schema::Table& t) {
        QStringList out = rows(QStringLiteral("SELECT %1 FROM %2").arg(columns, table(t)));
        out.sort();  // where NULL sorts differs by engine
        return out;
    }
};

TEST_F(OptionChecksTest, CancellationOfEachOptionBillType) {
    // The lists hold the full contents expected after the cancellation, in text order. An empty
    // client cancels for all clients.
    struct Case {
        BillType type;
        QString client;
        QStringList bills, ledger, summary, trades;
    };
    // Cancelling expiry bills for all clients deletes the EX and AS trades; for OWN alone just the
    // AS trade goes. Expiry is not among the compared columns, so of the two C1 option rows with
    // status 11 the lists show that one lost its mark, not which.
    const QList<Case> cases = {
        {BillType::OptDly,
         {},
         {"DLYMTM/C1-2901", "OPTEDY/C1-2901", "OPTEXP/C1-2901", "OPTEXP/OWN-2901"},
         {"BANK|OPTEXP/OWN-2901", "C1|DLYMTM/C1-2901", "C1|OPTEDY/C1-2901", "C1|OPTEXP/C1-2901"},
         {"C1|FUTCUR"},
         // client, instrument, status, posted: only the non-expiring option trades lose their mark
         {"C1|FUTCUR|11|Y", "C1|FUTCUR|CF|Y", "C1|OPTCUR|11|Y", "C1|OPTCUR|11|~", "C1|OPTCUR|EX|Y", "OWN|OPTCUR|AS|Y"}},
        {BillType::OptExp,
         {},
         {"DLYMTM/C1-2901", "OPTDLY/C1-2901"},
         {"C1|DLYMTM/C1-2901", "C1|OPTDLY/C1-2901"},
         {"C1|FUTCUR"},
         {"C1|FUTCUR|11|Y", "C1|FUTCUR|CF|Y", "C1|OPTCUR|11|Y", "C1|OPTCUR|11|~"}},
        // The own code re-posted alone: his bill line on the clearing bank goes with his bill.
        {BillType::OptExp,
         "OWN",
         {"DLYMTM/C1-2901", "OPTDLY/C1-2901", "OPTEDY/C1-2901", "OPTEXP/C1-2901"},
         {"C1|DLYMTM/C1-2901", "C1|OPTDLY/C1-2901", "C1|OPTEDY/C1-2901", "C1|OPTEXP/C1-2901"},
         {"C1|FUTCUR", "C1|OPTCUR"},
         {"C1|FUTCUR|11|Y", "C1|FUTCUR|CF|Y", "C1|OPTCUR|11|Y", "C1|OPTCUR|11|Y", "C1|OPTCUR|EX|Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((billTypeCode(c.type) + " " + c.client).toStdString());
        db::Transaction t(db());  // rolled back at the end of each case
        QList<int> lines;
        // The journal shares the case's transaction, so its ledger changes roll back too. The
        // checks must stay inside the loop body, while that transaction is open.
        LedgerJournal journal(session, t);
        BillCancellation{day, exchange, c.type, c.client, [&](int lineNo) { lines << lineNo; }}.cancel(session,
                                                                                                       journal);
        // The same numbers, in this order, are expected for either bill type and for a single
        // client.
        EXPECT_EQ(lines, QList<int>({50, 51, 52, 53, 55}));
        EXPECT_EQ(all("BILLNO", tables::CUBILL), c.bills);
        EXPECT_EQ(all("PARTY_CD, BILLNO", test::booksTable(tables::PARTYTRN)), c.ledger);
        EXPECT_EQ(all("CLIENTCODE, INSTRUMENT_TYPE", tables::CUTRNMAST_SUMM), c.summary);
        QStringList trades = c.trades;
        trades.sort();
        EXPECT_EQ(all("CLIENTCODE, INSTRUMENT_TYPE, TRADESTATUS, POSTINGFLAG", tables::CUTRNMAST), trades);
        // The option mark is cleared by the expiry cases as well, even when OWN is cancelled
        // alone.
        EXPECT_EQ(all("DLYMTM, OPTDLY", tables::DAYTASK), QStringList({"Y|~"}));
    }
    // Three calls leave two rows: repeating a deletion adds nothing, and leaving out the remark
    // records MTMBILL.
    inTransaction([&] {
        BillCancellation::recordDeletion(session, day, exchange, QStringLiteral("OPTBILL"));
        BillCancellation::recordDeletion(session, day, exchange, QStringLiteral("OPTBILL"));
        BillCancellation::recordDeletion(session, day, exchange);
    });
    EXPECT_EQ(all("REMARK, STATUS", tables::CURRENT_STATUS), (QStringList{"MTMBILL|DELETION", "OPTBILL|DELETION"}));
}

TEST_F(OptionChecksTest, DataChecksOfTheOptionRun) {
    using namespace FuturesDataChecks;
    // This row has no client code, which is what the first check must find.
    insert(tables::CUTRNMAST, {{"TRADE_DATE", day}, {"EXCHANGE", exchange}, {"INSTRUMENT_TYPE", "OPTCUR"}});
    EXPECT_EQ(blankClientCodes(session, day, exchange, BillType::OptDly),
              QStringLiteral("Blank Client Codes exist in TransacTions!"));
    EXPECT_EQ(blankClientCodes(session, day, exchange), QStringLiteral("Blank Client Codes exist in Transacrions!"));

    // The generated rows carry no recalculated mark: EX and AS are no
    // client's missing brokerage, nor the own code's trades.
    parameters({{"COMCMID", "OWN"}});
    deal("C2", "OPTCUR", day, "11");
    // C1 has several trades that count here but is named once.
    EXPECT_EQ(clientsWithoutBrokerage(session, day, exchange), (QStringList{"C1", "C2"}));

    // Daily option runs need no closing price; the expiry run one for
    // every symbol expiring on the day, and the settlement one for every
    // open position's symbol, bought on an earlier day too.
    EXPECT_EQ(missingClosingRates(session, day, exchange, BillType::OptDly), QString());
    // Traded four days earlier, so the expiry check leaves GBPINR out, but the settlement must ask
    // for its price.
    insert(tables::CUTRNMAST, {{"TRADE_DATE", day.addDays(-4)},
                               {"EXCHANGE", exchange},
                               {"CLIENTCODE", "C3"},
                               {"INSTRUMENT_TYPE", "OPTCUR"},
                               {"SYMBOL", "GBPINR"},
                               {"EXPIRYDATE", day},
                               {"TRN_QTY", 1000}});
    EXPECT_EQ(withoutClosingRate(session, day, exchange, BillType::OptExp), QStringList{"USDINR"});
    OptionSettlement settlement;
    settlement.tradeDate = day;
    settlement.exchange = exchange;
    // heldPrices() reports on the positions held here, so this step comes first. They can still be
    // read after the transaction ends.
    inTransaction([&] { settlement.holdPositions(session, true); });
    EXPECT_EQ(settlement.heldPrices(session).missing, (QStringList{"GBPINR", "USDINR"}));
    insert(tables::CUSYMBOLCLOSPRICE,
           {{"WDATE", day}, {"SYMBOL", "USDINR"}, {"EXCHANGE", exchange}, {"CLOSPRICE", 83}});
    // An empty text means no price is missing. heldPrices() sees the new USDINR price without the
    // positions being held again.
    EXPECT_EQ(missingClosingRates(session, day, exchange, BillType::OptExp), QString());
    EXPECT_EQ(settlement.heldPrices(session).missing, QStringList{"GBPINR"});
}

}  // namespace
