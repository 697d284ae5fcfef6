/*
 * Puts one day's bills for two clients into the tables, with their ledger lines, stock lines,
 * summaries and trades, cancels one bill type of that day and compares what is left. The fixture's
 * constructor writes the same rows for both tests, which then run BillCancellation through a
 * LedgerJournal on an open transaction. The first test lets each case roll back so that the next
 * starts from the same rows; the second commits and reads the log. Expected rows are the columns
 * joined by |, with ~ for a null.
 */
#include "BillingTest.h"
#include "BooksFixture.h"
#include "billing/BillCancellation.h"
#include "common/LedgerPosting.h"

using namespace velto;
using namespace velto::billing;

namespace {

// An earlier day of both futures bill types, an option bill and the lines,
// summaries and trades that came of them.
class BillCancellationTest : public test::BillingTest {
protected:
    const QDate far = day.addDays(20);

    // C1 has bills of several types and C2 a DlyMtm bill alone, so a filter that misses the type
    // or the client shows as a row too many or too few.
    BillCancellationTest() {
        bill("C1", BillType::DlyMtm, {{"NETAMT", 450}});
        bill("C2", BillType::DlyMtm);
        bill("C1", BillType::DlyExp);
        // Written by hand because its prefix differs from those of the other bills: it stays when
        // DlyMtm is cancelled and goes together with the DlyExp bills.
        insert(tables::CUBILL,
               {{"BDATE", day}, {"CLIENTID", "C1"}, {"BILLNO", "MTMEDY/C1-0501"}, {"EXCHANGE", exchange}});
        bill("C1", BillType::OptDly);
        const QString mtm1 = billNumber(BillType::DlyMtm, "C1", day), mtm2 = billNumber(BillType::DlyMtm, "C2", day);
        line("C1", mtm1);
        line("C2", mtm2);
        line("TAXAC", mtm1, "C1");  // a charge of C1's bill
        line("BANK", mtm1);         // the clearing bank's line of the own code's bill
        line("C1", billNumber(BillType::DlyExp, "C1", day));
        line("C1", billNumber(BillType::OptDly, "C1", day));
        for (const auto& [client, billNo] :
             {std::pair{"C1", mtm1}, {"C2", mtm2}, {"C1", billNumber(BillType::DlyExp, "C1", day)}})
            insert(tables::CUSTOCKTRN,
                   {{"VALUE_DATE", day}, {"EXCHANGE", exchange}, {"CLIENTCODE", client}, {"BILLNO", billNo}});
        for (const auto& [client, instrument] : {std::pair{"C1", "FUTCUR"}, {"C1", "OPTCUR"}, {"C2", "FUTCUR"}})
            insert(
                tables::CUTRNMAST_SUMM,
                {{"TRADE_DATE", day}, {"EXCHANGE", exchange}, {"CLIENTCODE", client}, {"INSTRUMENT_TYPE", instrument}});
        // For futures the expiry date decides what a cancellation touches. DlyMtm clears the mark
        // of the 11 trades expiring later and removes the BF and CF rows; DlyExp clears the mark
        // of the 11 trade expiring on the day and of one CL row, and removes the other CL row.
        deal("C1", "FUTCUR", far, "11");
        deal("C1", "FUTCUR", far, "BF");
        deal("C1", "FUTCUR", far, "CF");
        deal("C1", "OPTCUR", far, "CF");
        deal("C1", "FUTCUR", day, "11");
        deal("C1", "FUTCUR", day, "CL");
        deal("C1", "FUTCUR", day, "CL", "DL");
        deal("C2", "FUTCUR", far, "11");
        deal("C2", "FUTCUR", far, "CF");
        insert(tables::DAYTASK, {{"DDATE", day}, {"EXCHANGE", exchange}, {"DLYMTM", "Y"}});
        session.vars.loginUserId = QStringLiteral("clerk");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
    }
    // Without onBehalfOf the column is null, not an empty string. The TAXAC line names C1 there,
    // while the BANK line can be tied to C1 by its bill number alone.
    void line(const QString& party, const QString& billNo, const QString& onBehalfOf = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party},
                                  {"TR_DATE", day},
                                  {"EXCHANGE", exchange},
                                  {"BILLNO", billNo},
                                  {"ETAX_CLIENT", onBehalfOf.isEmpty() ? QVariant() : QVariant(onBehalfOf)}});
    }
    // Trades start as posted (Y), so a ~ in the result means that the cancellation took the mark
    // back.
    void deal(const QString& client, const QString& instrument, const QDate& expiry, const QString& status,
              const QString& brokType = "V") {
        insert(tables::CUTRNMAST, {{"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"EXPIRYDATE", expiry},
                                   {"TRADESTATUS", status},
                                   {"BROKTYPE", brokType},
                                   {"POSTINGFLAG", "Y"}});
    }
    QStringList all(const QString& columns, const schema::Table& t) {
        return rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns, table(t)));
    }
};

TEST_F(BillCancellationTest, ScopeOfEachBillTypeWithAndWithoutAClient) {
    // The lists hold the rows that must survive, not the ones deleted.
    struct Case {
        BillType type;
        QString client;
        QStringList bills, ledger, stock, summary, trades;
    };
    // With client C1 given, C2's bill, ledger line, stock line, summary and marks stay, but the
    // TAXAC and BANK lines of C1's bill still go. Cancelling DlyExp also removes C2's futures
    // summary although C2 has no expiry bill: a summary row carries no expiry date to tell the two
    // apart.
    const QList<Case> cases = {
        {BillType::DlyMtm,
         {},
         {"DLYEXP/C1-0501", "MTMEDY/C1-0501", "OPTDLY/C1-0501"},
         {"C1|DLYEXP/C1-0501", "C1|OPTDLY/C1-0501"},
         {"C1|DLYEXP/C1-0501"},
         {"C1|OPTCUR"},
         // trades: client, instrument, status, posted (options keep their mark; expiring ones too)
         {"C1|FUTCUR|11|~", "C1|FUTCUR|11|Y", "C1|FUTCUR|CL|Y", "C1|FUTCUR|CL|Y", "C2|FUTCUR|11|~"}},
        {BillType::DlyMtm,
         "C1",
         {"DLYEXP/C1-0501", "DLYMTM/C2-0501", "MTMEDY/C1-0501", "OPTDLY/C1-0501"},
         {"C1|DLYEXP/C1-0501", "C1|OPTDLY/C1-0501", "C2|DLYMTM/C2-0501"},
         {"C1|DLYEXP/C1-0501", "C2|DLYMTM/C2-0501"},
         {"C1|OPTCUR", "C2|FUTCUR"},
         {"C1|FUTCUR|11|~", "C1|FUTCUR|11|Y", "C1|FUTCUR|CL|Y", "C1|FUTCUR|CL|Y", "C2|FUTCUR|11|Y", "C2|FUTCUR|CF|Y"}},
        {BillType::DlyExp,
         {},
         {"DLYMTM/C1-0501", "DLYMTM/C2-0501", "OPTDLY/C1-0501"},
         {"BANK|DLYMTM/C1-0501", "C1|DLYMTM/C1-0501", "C1|OPTDLY/C1-0501", "C2|DLYMTM/C2-0501", "TAXAC|DLYMTM/C1-0501"},
         {"C1|DLYMTM/C1-0501", "C2|DLYMTM/C2-0501"},
         {"C1|OPTCUR"},
         {"C1|FUTCUR|11|Y", "C1|FUTCUR|11|~", "C1|FUTCUR|BF|Y", "C1|FUTCUR|CF|Y", "C1|FUTCUR|CL|~", "C1|OPTCUR|CF|Y",
          "C2|FUTCUR|11|Y", "C2|FUTCUR|CF|Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((billTypeCode(c.type) + " " + c.client).toStdString());
        db::Transaction t(db());  // rolled back at the end of each case
        QList<int> lines;
        BillCancellation cancellation{day, exchange, c.type, c.client, [&](int lineNo) { lines << lineNo; }};
        // Declared after the transaction it writes through, so it is destroyed before the
        // rollback.
        LedgerJournal journal(session, t);
        cancellation.cancel(session, journal);
        EXPECT_EQ(lines, QList<int>({50, 51, 52, 53, 55}));
        EXPECT_EQ(all("BILLNO", tables::CUBILL), c.bills);
        EXPECT_EQ(all("PARTY_CD, BILLNO", test::booksTable(tables::PARTYTRN)), c.ledger);
        EXPECT_EQ(all("CLIENTCODE, BILLNO", test::booksTable(tables::CUSTOCKTRN)), c.stock);
        EXPECT_EQ(all("CLIENTCODE, INSTRUMENT_TYPE", tables::CUTRNMAST_SUMM), c.summary);
        QStringList trades = all("CLIENTCODE, INSTRUMENT_TYPE, TRADESTATUS, POSTINGFLAG", tables::CUTRNMAST);
        QStringList expected = c.trades;
        trades.sort();  // where NULL sorts differs by engine
        expected.sort();
        EXPECT_EQ(trades, expected);
        // The day's mark is cleared in each case, also for a single client and for the expiry
        // bills.
        EXPECT_EQ(all("DLYMTM", tables::DAYTASK), QStringList({"~"}));
    }
}

// C2's bill was stored without NETAMT, so its log row shows ~ there, and the user id set as
// "clerk" is logged in upper case. The progress callback is left empty, which cancel has to
// accept.
TEST_F(BillCancellationTest, CancelledBillsAreLoggedAndDeleteOnlyRecordedOnce) {
    {
        db::Transaction t(db());
        LedgerJournal journal(session, t);
        BillCancellation{day, exchange, BillType::DlyMtm, {}, {}}.cancel(session, journal);
        BillCancellation::recordDeletion(session, day, exchange);
        // The repeated call must not add a second row: one status row is expected below.
        BillCancellation::recordDeletion(session, day, exchange);
        t.commit();
    }
    EXPECT_EQ(all("BILLNO, NETAMT, STATUS, LOGIN_USERID, MACHINEIP", tables::CUBILL_LOG),
              QStringList({"DLYMTM/C1-0501|450|DELETE|CLERK|10.0.0.7", "DLYMTM/C2-0501|~|DELETE|CLERK|10.0.0.7"}));
    EXPECT_EQ(count(tables::CUBILL_LOG, "CHNGDATE IS NOT NULL AND CHNGTIME LIKE '__:__:__'"), 2);
    EXPECT_EQ(all("USERID, REMARK, STATUS, EXCHANGE", tables::CURRENT_STATUS),
              QStringList({"CLERK|MTMBILL|DELETION|NSE"}));
}

}  // namespace
