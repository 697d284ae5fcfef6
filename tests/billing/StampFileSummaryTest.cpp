/*
 * Condenses the stamp detail records of a day into one rounded row per client, then spreads those
 * rows over the day's bills. The first two tests insert detail records, build the summary and read
 * it back, including repeated and single-client builds. The last one inserts summary rows directly
 * and applies them to bills of every type, so it does not depend on the build. Both operations run
 * inside a transaction that the caller opens and commits.
 */
#include "BillingTest.h"
#include "billing/StampFileSummary.h"

using namespace velto;
using namespace velto::billing;

namespace {

class StampFileSummaryTest : public test::BillingTest {
protected:
    // A detail record of the clearing corporation's file.
    void record(const QString& client, const QString& member, const QString& instrument, const QDate& expiry,
                double stamp, const QVariant& ofExchange = QStringLiteral("NSE")) {
        // The exchange is passed as a QVariant so that a test can leave the column NULL.
        insert(tables::CUSTAMPFILE, {{"RECORDTYPE", "30"},
                                     {"STAMPDATE", day},
                                     {"TYPE", "E"},
                                     {"EXCHANGE", ofExchange},
                                     {"TRADINGMEM_CODE", member},
                                     {"ORGCLIENTCODE", client},
                                     {"CLIENTCODE", client},
                                     {"INSTRUMENT_TYPE", instrument},
                                     {"EXPIRYDATE", expiry},
                                     {"TOTALSTAMP", stamp}});
    }
    int build(const QString& client = {}, const QString& ofExchange = {}) {
        db::Transaction work(db());
        // An empty exchange means the fixture's own, and an empty client means all clients of the
        // day.
        const int written =
            StampFileSummary(session).BuildStampFileSummary(ofExchange.isEmpty() ? exchange : ofExchange, day, client);
        work.commit();
        return written;
    }
    // CLIENTCODE, TOTALSTAMP and its four parts of the day's summary rows.
    QStringList summary(const QString& ofExchange = QStringLiteral("NSE")) {
        // Summary rows live in the same table as the detail records and are told apart by their
        // NULL RECORDTYPE. Without that condition the "30" records would be listed too.
        return rows(
            QStringLiteral("SELECT CLIENTCODE, TOTALSTAMP, STAMP_FUTURES, STAMP_OPTION, STAMP_FUTEXP, STAMP_OPEXP "
                           "FROM %1 WHERE RECORDTYPE IS NULL AND TYPE = 'E' AND STAMPDATE = ? AND EXCHANGE = ? "
                           "ORDER BY CLIENTCODE")
                .arg(table(tables::CUSTAMPFILE)),
            {day, ofExchange});
    }
};

TEST_F(StampFileSummaryTest, EachMembersGroupRoundedThenTheClientsTotal) {
    const QDate later = day.addMonths(1);
    // C1's records come from two members and so form two groups, each rounded to the rupee before
    // they are added.
    record(QStringLiteral("C1"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), later, 10.40);
    record(QStringLiteral("C1"), QStringLiteral("TM2"), QStringLiteral("OPTCUR"), later, 5.40);
    // C2's records share one member: 2.60 + 1.30 + 1.00 + 1.20 = 6.10 gives a total of 6. The
    // parts are rounded by themselves, 1.30 to 1 and 2.60 to 3, and need not add up to the total.
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), day, 2.60);  // expiring today
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), later, 1.30);
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("OTHER"), later, 1.00);  // in the total only
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), {}, 1.20);    // no expiry: total only
    // Its exchange is NULL, so it must stay out of the first build, which therefore returns 2
    // clients and not 3.
    record(QStringLiteral("C3"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), later, 4, QVariant());
    EXPECT_EQ(build(), 2);
    const QStringList expected = {"C1|15|10|5|0|0", "C2|6|1|0|3|0"};
    EXPECT_EQ(summary(), expected) << "10.40 and 5.40 make 10 + 5 = 15, not 16";
    // The earlier summary rows have to be replaced, and the build must not read them as input, or
    // the totals would grow with each call.
    EXPECT_EQ(build(), 2);
    EXPECT_EQ(summary(), expected) << "a second call gives the same rows, not doubled ones";
    EXPECT_EQ(count(tables::CUSTAMPFILE, QStringLiteral("RECORDTYPE = '30'")), 7) << "the detail records stay";

    EXPECT_EQ(build({}, QStringLiteral("NFO")), 1) << "a record without an exchange is of NFO";
    EXPECT_EQ(summary(QStringLiteral("NFO")), QStringList{"C3|4|4|0|0|0"});
}

TEST_F(StampFileSummaryTest, AGivenClientsRowAloneIsRebuilt) {
    record(QStringLiteral("C1"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), day.addMonths(1), 3);
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), day.addMonths(1), 4);
    build();
    // Both clients get a further record after the first build, so a rebuild that reaches too far
    // would move C2 as well.
    record(QStringLiteral("C1"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), day.addMonths(1), 2);
    record(QStringLiteral("C2"), QStringLiteral("TM1"), QStringLiteral("FUTCUR"), day.addMonths(1), 2);
    EXPECT_EQ(build(QStringLiteral("C1")), 1);
    // C1 becomes 3 + 2 = 5, while C2 keeps its earlier 4 although its records now add up to 6.
    EXPECT_EQ(summary(), (QStringList{"C1|5|5|0|0|0", "C2|4|4|0|0|0"}));
}

TEST_F(StampFileSummaryTest, TheDaysBillsShareTheRoundedTotalAndTheirServiceTaxFollows) {
    parameters({{"STAMPDUTYCONTROL", "STMP"}, {"STAXPER", 0}});
    // The tax of 0.34 on a stamp of 3.4 is 10 %, so it comes from this rate and not from the
    // STAXPER of 0 set above.
    staxRate(QStringLiteral("STMP"), 10, day.addDays(-1), day.addDays(1));
    client(QStringLiteral("C1"), {{"STAXSTAMPFLAG", QVariant()}});  // empty: charged
    client(QStringLiteral("C2"), {{"STAXSTAMPFLAG", "N"}});
    client(QStringLiteral("C3"), {{"STAXSTAMPFLAG", "C"}});
    // C3 is left out on purpose. The parts, 3.40 + 6.45 = 9.85, fall 0.15 short of the total of
    // 10, and that difference has to land on one of the bills.
    for (const QString& code : {QStringLiteral("C1"), QStringLiteral("C2")})
        insert(tables::CUSTAMPFILE, {{"STAMPDATE", day},
                                     {"TYPE", "E"},
                                     {"EXCHANGE", exchange},
                                     {"CLIENTCODE", code},
                                     {"TOTALSTAMP", 10},
                                     {"STAMP_FUTURES", 3.40},
                                     {"STAMP_OPTION", 6.45},
                                     {"STAMP_FUTEXP", 0},
                                     {"STAMP_OPEXP", 0}});
    // Every bill starts with a stamp of 99 and a tax of 9.9, so an amount left standing is noticed
    // even where the right result is 0 or NULL.
    for (BillType type : kBillTypes)
        for (const QString& code : {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")})
            insert(tables::CUBILL, {{"BDATE", day},
                                    {"CLIENTID", code},
                                    {"BILLNO", billNumber(type, code, day)},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", billTypeCode(type)},
                                    {"STAMP", 99},
                                    {"STAX_STAMP", 9.9}});
    const BillDay billDay = BillDay::load(session, day, exchange);
    db::Transaction work(db());
    StampFileSummary stamps(session);
    for (BillType type : kBillTypes)
        EXPECT_EQ(stamps.ApplyStampFile(billDay, type), 3);
    work.commit();
    // The option bills take 6.45 + 0.15 = 6.6, so 3.4 + 6.6 is the whole 10. A "~" marks a NULL
    // stamp; the tax next to it is 0, not NULL.
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTID, BILLTYPE, STAMP, STAX_STAMP FROM %1 ORDER BY CLIENTID, BILLNO")
                       .arg(table(tables::CUBILL))),
              (QStringList{"C1|DLYEXP|0|0", "C1|DLYMTM|3.4|0.34", "C1|OPTDLY|6.6|0.66", "C1|OPTEXP|0|0",
                           "C2|DLYEXP|0|0", "C2|DLYMTM|3.4|0", "C2|OPTDLY|6.6|0", "C2|OPTEXP|0|0", "C3|DLYEXP|~|0",
                           "C3|DLYMTM|~|0", "C3|OPTDLY|~|0", "C3|OPTEXP|~|0"}))
        << "the option bill carries the rounding; a client without a summary row gets no stamp";
}

}  // namespace
