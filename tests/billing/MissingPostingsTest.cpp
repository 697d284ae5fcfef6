/*
 * Checks two lists of trouble in the postings: trades not yet posted, and clients whose
 * brought-forward quantity differs from the position they held before the day. Each test inserts
 * bare trade rows with deal(), calls one static query of MissingPostings and compares the result
 * as strings. The posting flag decides the first list, the trade status and signed quantity the
 * second.
 */
#include "BillingTest.h"
#include "billing/MissingPostings.h"

using namespace velto;
using namespace velto::billing;

namespace {

class MissingPostingsTest : public test::BillingTest {
protected:
    // An option row keeps the futures contract name by default, so the kind reported for it can
    // only come from the instrument type.
    void deal(const QDate& date, const QString& client, const QString& instrument, double qty, const QString& status,
              const QVariant& posted, const QString& contract = "FUTCURUSDINR29JAN2024") {
        insert(tables::CUTRNMAST, {{"TRN_SLNO", ++slno_},
                                   {"TRADE_DATE", date},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"SECURITYNAME", contract},
                                   {"TRN_QTY", qty},
                                   {"TRADESTATUS", status},
                                   {"POSTINGFLAG", posted}});
    }
    int slno_ = 0;
};

TEST_F(MissingPostingsTest, UnpostedTradesOncePerDayClientAndKind) {
    const QDate next = day.addDays(3);
    deal(day, "C1", "FUTCUR", 1, "11", QVariant());
    deal(day, "C1", "FUTCUR", 2, "11", "N");
    deal(day, "C1", "OPTCUR", 1, "11", QVariant());
    deal(day, "C2", "FUTCUR", 1, "CF", QVariant());  // generated trades are listed like any other
    deal(day, "C3", "FUTCUR", 1, "11", "Y");
    deal(next, "C1", "FUTCUR", 1, "11", QVariant());
    QStringList got;
    // The range ends on 6 January, so the trade of the 8th stays out. C1's two futures trades, one
    // without a flag and one flagged N, give a single line.
    for (const MissingPostings::Unposted& u : MissingPostings::unposted(session, day, day.addDays(1)))
        got << QStringLiteral("%1 %2 %3 %4").arg(u.tradeDate.toString(Qt::ISODate), u.client, u.exchange, u.kind);
    EXPECT_EQ(got, QStringList({"2024-01-05 C1 NSE FUT", "2024-01-05 C1 NSE OPT", "2024-01-05 C2 NSE FUT"}));
}

TEST_F(MissingPostingsTest, BroughtForwardAgainstOpenPosition) {
    const QDate before = day.addDays(-1);
    deal(before, "C1", "FUTCUR", 3000, "11", "Y");  // carried right
    deal(day, "C1", "FUTCUR", 3000, "BF", "Y");
    deal(before, "C2", "FUTCUR", 1000, "11", "Y");  // not brought forward
    deal(before, "C3", "FUTCUR", 1000, "11", "Y");  // closed before the day
    deal(before, "C3", "FUTCUR", -1000, "11", "Y");
    deal(before, "C3", "FUTCUR", -1000, "CF", "Y");  // generated rows do not count as position
    deal(day, "C4", "FUTCUR", 2000, "BF", "Y");      // brought forward from nothing
    QStringList got;
    for (const MissingPostings::BfMismatch& m : MissingPostings::bfMismatches(session, day))
        got << QStringLiteral("%1 %2 %3 %4").arg(m.client).arg(m.bfQty).arg(m.qty).arg(m.diffQty());
    // The difference is the position less the quantity brought forward: 1000 - 0 for C2 and 0 -
    // 2000 for C4. C3 nets to 1000 - 1000 = 0 and is absent; counting his CF row would leave -1000
    // and list him.
    EXPECT_EQ(got, QStringList({"C2 0 1000 1000", "C4 2000 0 -2000"}));
}

}  // namespace
