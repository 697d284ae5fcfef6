/*
 * Counts the database statements that the brokerage top-up, stamp-file and GST steps issue, for
 * ten clients and then for a hundred. statements() seeds the clients with their trades, bills and
 * stamp-file rows, runs the steps in one transaction and returns the difference in the
 * connection's counter. The test needs both results to be equal, and then looks at the bills to
 * see that the work was really done.
 */
#include "BillingTest.h"
#include "billing/BillGst.h"
#include "billing/MinimumBrokerage.h"
#include "billing/StampFileSummary.h"
#include "billing/WorkTables.h"

using namespace velto;
using namespace velto::billing;

namespace {

// The top-up, GST and stamp-file steps cost as many statements on a day of
// many clients as on one of few: never one per client.
class ChargeStepStatementsTest : public test::BillingTest {
protected:
    qint64 statements(int clients) {
        db::Transaction seeding(db());
        for (int i = 0; i < clients; ++i) {
            // The code contains the size of the run, such as K10-3 and K100-3, so the second run's
            // clients do not collide with those left by the first.
            const QString code = QStringLiteral("K%1-%2").arg(clients).arg(i);
            client(code, {{"STAXSTAMPFLAG", "C"}}, {}, QStringLiteral("HO"));
            test::TestTrade t;
            t.client = code;
            t.brok = 10;
            trade(t);
            insert(tables::CUBILL, {{"BDATE", day},
                                    {"CLIENTID", code},
                                    {"BILLNO", billNumber(BillType::DlyMtm, code, day)},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", "DLYMTM"},
                                    {"BROK", 10},
                                    {"TURNOVER", 1000}});
            insert(tables::CUSTAMPFILE, {{"RECORDTYPE", "30"},
                                         {"STAMPDATE", day},
                                         {"TYPE", "E"},
                                         {"EXCHANGE", exchange},
                                         {"CLIENTCODE", code},
                                         {"INSTRUMENT_TYPE", "FUTCUR"},
                                         {"EXPIRYDATE", day.addMonths(1)},
                                         {"TOTALSTAMP", 1.5}});
        }
        db().execute(QStringLiteral("UPDATE %1 SET TOT_APPLIED = 'Y'").arg(table(tables::CUPARTYMST)));
        seeding.commit();
        // Loaded before the counter is read, so its own statements stay out of the measurement.
        const BillDay billDay = BillDay::load(session, day, exchange);
        const qint64 before = db().statementCount();
        db::Transaction work(db());
        MinimumBrokerage(session).UpdateBillTot(day, {}, exchange, BillType::DlyMtm);
        // The summary is built first, since applying the stamp file works from it.
        StampFileSummary stamps(session);
        stamps.BuildStampFileSummary(exchange, day);
        stamps.ApplyStampFile(billDay, BillType::DlyMtm);
        BillGst(session).UpdateBillGst(billDay, BillType::DlyMtm);
        work.commit();
        return db().statementCount() - before;
    }
};

TEST_F(ChargeStepStatementsTest, AsManyStatementsForAHundredClientsAsForTen) {
    parameters({{"STAXPER", 0}});
    rate(QStringLiteral("TOTMINBROK"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 50}});
    insert(tables::TAX_DETAIL, {{"EXCHANGE", exchange}, {"TAXTYPE", "TRXNTAX"}, {"GST", "Y"}});
    // Done ahead of the first measurement; inside it, setup would add to the ten-client count
    // alone and the two could not be compared.
    prepareWorkTables(session);
    const qint64 few = statements(10);
    // Just the bills are cleared, so the check at the end sees the hundred new ones.
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUBILL)));
    EXPECT_EQ(statements(100), few);
    // A single group means that all hundred bills got the same amounts: the top-up of 40 lifts
    // brokerage of 10 to the minimum of 50, and the file's stamp of 1.5 is rounded to 2. Equal
    // counts alone would also come from steps that did nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), TOT, STAMP, TOTAL_CHRG FROM %1 GROUP BY TOT, STAMP, TOTAL_CHRG")
                       .arg(table(tables::CUBILL))),
              QStringList{"100|40|2|10"});
}

}  // namespace
